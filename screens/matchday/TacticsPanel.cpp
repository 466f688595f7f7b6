// The tactics side panel of the match screen. It reads the watched match
// afresh every frame and keeps nothing: the arrows, the lock boxes and the
// hot spots over the names are the screen's widgets, drawn over the panel
// afterwards, and every change they make is the screen's input handling.
#include "screens/matchday/MatchText.h"
#include "screens/matchday/TacticsPanel.h"

#include "engine/Match.h"
#include "screens/matchday/MatchFlow.h"
#include "screens/matchday/MatchScreen.h"
#include "shell/Game.h"
#include "shell/gui/Widget.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

constexpr uint32_t FITNESS_BAND = 0xFF141414u;
constexpr uint32_t AGGRESSION_BAND = 0xFF232323u;
constexpr uint32_t PLAN_BAND = 0xFF1E1E1Eu;
constexpr uint32_t NAME_BAND = 0xFF000000u;
// Names from data are fitted to the room their row leaves by the pages'
// rule: a batsman's name ends short of his runs centred at x 160 (in the
// small font where the title font cannot hold it whole), "vs <bowler>"
// short of the settling squares from x 140, a bowler's name at the end of
// his band; "Bowl plan to <batsman>" ends short of the plan counter centred
// at x 175, its words giving way to "vs" before the batsman's name does,
// and the plan's name, centred at x 95, stays between the arrow buttons
// (x 10-40 and 150-180).
constexpr int TEXT_LEFT = 10;
constexpr int BATSMAN_NAME_WIDTH = 130;
constexpr int VERSUS_WIDTH = 126;
constexpr int BOWLER_NAME_WIDTH = 166;
constexpr int COUNTER_X = 175;
constexpr int COUNTER_GAP = 4;
constexpr int PLAN_NAME_X = 95;
constexpr int PLAN_NAME_WIDTH = 110;
// The plan row's label and its shorter form, the batting rows' word.
const screenkit::CNameForms PLAN_LABEL{{"Bowl plan to", "vs"}};

// A bar's length in whole pixels: the value truncated toward zero. A value
// from a damaged save that does not compare draws nothing, and a huge one
// is held well inside the int before it is converted.
int Pixels(float value)
{
    if (!(value == value))
        return 0;
    if (value > 10000.0f)
        return 10000;
    if (value < -10000.0f)
        return -10000;
    return static_cast<int>(value);
}

// A player's names as the match screens give them.
screenkit::CNameForms Names(int playerIndex) { return screenkit::MatchPlayerNames(WatchedMatch(), playerIndex); }

bool IsSlot(int slot) { return slot >= 0 && slot < SIDE_PLAYERS; }

// A plan row's counter: the bowler's plan against the batsman at that
// batting-order position, counted from 1, of the plans of his list.
std::string PlanCounter(const CMatchPlayer& bowler, int position)
{
    const long long shown = static_cast<long long>(bowler.GetPlanAgainst(position)) + 1;
    char text[48];
    std::snprintf(text, sizeof text, "%lld/%d", shown, static_cast<int>(bowler.PlanList().size()));
    return text;
}

// A fitness bar: a black track 100 pixels long and 5 high from (x, y), and
// the fill from its left end as long as the energy, at least one pixel.
void FitnessBar(int x, int y, float energy)
{
    FillWidgetRect(x, y, x + 100, y + 5, TACTICS_TRACK);
    FillWidgetRect(x, y, x + Pixels(energy), y + 5, FitnessColour(energy));
}

// One row of a batsman's aggression and settling against a bowler, its top
// at r.
void AggressionRow(int r, const CMatchPlayer& batsman, int bowlerSlot, int bowlerPlayer)
{
    const float aggression = batsman.mf_aggression[bowlerSlot];
    const float settling = batsman.mf_confidence[bowlerSlot];
    const screenkit::CNameForms bowler = Names(bowlerPlayer);
    BlendWidgetRect(5, r + 1, 180, r + 13, AGGRESSION_BAND);
    DrawNames(TEXT_LEFT, r, ALIGN_LEFT, WHITE, {SmallFont()}, VERSUS_WIDTH, "vs " + bowler.Whole(), {bowler});
    FillWidgetRect(43, r + 23, 45, r + 33, TACTICS_BAR);
    FillWidgetRect(45, r + 23, 145, r + 33, TACTICS_BAR_TRACK);
    FillWidgetRect(45, r + 23, 45 + Pixels(aggression), r + 33, TACTICS_BAR);
    // Five squares light up as he settles in against the bowler, one for
    // each two points of settling from 0 up.
    for (int k = 0; k < 5; ++k) {
        const int x = 140 + 10 * k;
        const bool lit = settling >= static_cast<float>(2 * k);
        FillWidgetRect(x, r + 2, x + 5, r + 12, lit ? TACTICS_SETTLED : TACTICS_UNSETTLED);
    }
    if (const char* level = AggressionLevelName(aggression))
        DrawMatchText(95, r + 21, ALIGN_CENTRE, WHITE, SmallFont(), "%s", level);
}

// The batting side's and the fielding side's match records of the current
// innings: the home side's when the innings names the home id, else the
// away side's.
const CMatchSide& SideOf(const CMatch& m, int sideId) { return sideId == m.mi_homeId ? m.m_home : m.m_away; }
const CMatchSide& OtherSide(const CMatch& m, const CMatchSide& side)
{
    return &side == &m.m_home ? m.m_away : m.m_home;
}

void DrawBattingLayout(const CMatch& m)
{
    const CInnings& in = m.CurrentInnings();
    const CMatchSide& batting = SideOf(m, in.mi_battingSide);
    const CMatchSide& fielding = OtherSide(m, batting);
    const int bowlers[2] = {m.mi_bowler1, m.mi_bowler2};

    // The second block sits 204 pixels lower, but its "Fitness" text and
    // bar sit 2 and 5 pixels higher against its band than the first's.
    struct Block {
        int position;
        int top;
        int fitnessTextY;
        int fitnessBarY;
    };
    const Block blocks[2] = {{m.mi_batsmanA, 113, 158, 163}, {m.mi_batsmanB, 317, 360, 362}};
    for (const Block& b : blocks) {
        const int line = in.LineIndexAtPosition(b.position);
        const CBattingLine& battingLine = in.m_batting[line];
        const CMatchPlayer& batsman = batting.m_players[line];
        const int t = b.top;
        DrawMatchText(10, t, ALIGN_LEFT, WHITE, SmallFont(), "Batsman");
        DrawMatchText(160, t, ALIGN_CENTRE, WHITE, SmallFont(), "Runs");
        DrawMatchText(10, t + 60, ALIGN_LEFT, WHITE, SmallFont(), "Aggression Levels");
        DrawMatchText(10, t + 165, ALIGN_LEFT, WHITE, SmallFont(), "Lock aggression");
        DrawPlayerName(TEXT_LEFT, t + 15, ALIGN_LEFT, b.position == m.mi_striker ? YELLOW : WHITE,
                       {TitleFont(), SmallFont()}, BATSMAN_NAME_WIDTH, battingLine.mi_player);
        DrawMatchText(160, t + 15, ALIGN_CENTRE, WHITE, TitleFont(), "%d", battingLine.GetRuns());
        BlendWidgetRect(5, t + 40, 180, t + 60, FITNESS_BAND);
        DrawMatchText(10, b.fitnessTextY, ALIGN_LEFT, WHITE, SmallFont(), "Fitness");
        FitnessBar(70, b.fitnessBarY, batsman.mf_energy);
        for (int k = 0; k < 2; ++k) {
            // A bowler slot outside the eleven (a damaged save) has no row.
            if (IsSlot(bowlers[k]))
                AggressionRow(t + 78 + 40 * k, batsman, bowlers[k], fielding.m_players[bowlers[k]].mi_player);
        }
    }
}

void DrawFieldingLayout(const CMatch& m)
{
    const CInnings& in = m.CurrentInnings();
    const CMatchSide& fielding = SideOf(m, in.mi_fieldingSide);
    const int bowlers[2] = {m.mi_bowler1, m.mi_bowler2};
    const int batsmen[2] = {m.mi_batsmanA, m.mi_batsmanB};

    // The plans first: the counter of his plan against the batsman among
    // the plans of his list, and the plan's name, red when it breaks the
    // fielding restrictions, else yellow for a plan of the user's own. An
    // index that names no plan of his list keeps its counter as it stands
    // ("0/0" for an empty list) and shows no name.
    for (int b = 0; b < 2; ++b) {
        if (!IsSlot(bowlers[b]))
            continue;
        const CMatchPlayer& bowler = fielding.m_players[bowlers[b]];
        for (int k = 0; k < 2; ++k) {
            const int r = 191 + 204 * b + 40 * k;
            DrawMatchText(COUNTER_X, r, ALIGN_CENTRE, WHITE, SmallFont(), "%s", PlanCounter(bowler, batsmen[k]).c_str());
            const CBowlingPlan* plan = bowler.FindPlanAgainst(batsmen[k]);
            if (!plan)
                continue;
            const uint32_t colour =
                !g_planAllowed[2 * b + k] ? TACTICS_RESTRICTED_PLAN : plan->mb_edited ? TACTICS_USER_PLAN : WHITE;
            DrawMatchTextFitted(PLAN_NAME_X, r + 20, ALIGN_CENTRE, colour, SmallFont(), PLAN_NAME_WIDTH, "%.*s",
                                static_cast<int>(sizeof plan->ms_name), plan->ms_name);
        }
    }

    // Then each bowler's block; its bands blend over the counters drawn
    // before them.
    for (int b = 0; b < 2; ++b) {
        if (!IsSlot(bowlers[b]))
            continue;
        const int d = 204 * b;
        BlendWidgetRect(5, 127 + d, 180, 149 + d, NAME_BAND);
        DrawPlayerName(TEXT_LEFT, 128 + d, ALIGN_LEFT, WHITE, {TitleFont(), SmallFont()}, BOWLER_NAME_WIDTH,
                       in.m_bowling[bowlers[b]].mi_player);
        const CMatchPlayer& bowler = fielding.m_players[bowlers[b]];
        for (int k = 0; k < 2; ++k) {
            const int r = 191 + d + 40 * k;
            const screenkit::CNameForms batsman = Names(in.LineAtPosition(batsmen[k]).mi_player);
            BlendWidgetRect(5, r + 1, 180, r + 13, PLAN_BAND);
            // The label ends short of the counter's left end.
            const int counterLeft =
                COUNTER_X - std::max(0, MeasureWidgetText(SmallFont(), PlanCounter(bowler, batsmen[k]).c_str())) / 2;
            DrawNames(TEXT_LEFT, r, ALIGN_LEFT, WHITE, {SmallFont()}, counterLeft - COUNTER_GAP - TEXT_LEFT,
                      "Bowl plan to " + batsman.Whole(), {PLAN_LABEL, batsman}, screenkit::EGiveWay::IN_ORDER);
        }
        BlendWidgetRect(5, 158 + d, 180, 178 + d, FITNESS_BAND);
        DrawMatchText(10, 163 + d, ALIGN_LEFT, WHITE, SmallFont(), "Fitness");
        FitnessBar(70, 168 + d, fielding.m_players[bowlers[b]].mf_energy);
    }
}

} // namespace

const char* AggressionLevelName(float aggression)
{
    if (aggression < 20.0f)
        return "Ultra Defensive";
    if (aggression < 40.0f)
        return "Defensive";
    if (aggression < 60.0f)
        return "Normal";
    if (aggression < 80.0f)
        return "Aggressive";
    if (aggression <= 100.0f)
        return "All out attack";
    return nullptr;
}

uint32_t FitnessColour(float energy)
{
    if (energy > 70.0f)
        return TACTICS_FIT;
    if (energy > 45.0f)
        return TACTICS_TIRING;
    return TACTICS_TIRED;
}

void MatchScreen_DrawTacticsPanel()
{
    // While a delivery plays in the Highlights window the panel is hidden,
    // and while the screen still shows an innings that has ended.
    if (g_highlightsWindow && g_highlightsWindow->mb_visible)
        return;
    const CMatch* m = WatchedMatch();
    if (!m || MatchScreen_ShowsEndedInnings(*m))
        return;
    if (g_userRole == USERROLE_BATTING)
        DrawBattingLayout(*m);
    else if (g_userRole == USERROLE_FIELDING)
        DrawFieldingLayout(*m);
}
