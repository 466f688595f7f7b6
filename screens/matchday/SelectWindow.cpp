// The captain's decisions on the match screen (see SelectWindow.h): the
// Select window that names the bowler of the next over or the next batsman,
// declaring, the follow-on, the new ball and the powerplay.
//
// Everything reads the watched match afresh and checks each slot and
// batting position it takes from it: the match may come from a damaged
// saved game, and a value outside the eleven draws nothing there and
// changes nothing.
#include "screens/matchday/SelectWindow.h"

#include "engine/Match.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/SituationPanel.h"
#include "screens/matchday/WidgetClicks.h"
#include "shell/gui/Widget.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <algorithm>
#include <string>

namespace {

constexpr uint32_t DIM_GREY = 0xFF9B9B9Bu;
constexpr uint32_t BAR_TRACK = 0xFF000000u;
constexpr uint32_t FIT = 0xFF00E600u;
constexpr uint32_t TIRING = 0xFFDDA91Bu;
constexpr uint32_t TIRED = 0xFFFF0000u;

// Row i of the list: its text line and its icon.
constexpr int ROW_TEXT_TOP = 92;
constexpr int ROW_ICON_TOP = 93;
constexpr int ROW_STEP = 25;
constexpr int ICON_X = 10;

// A limit on a bowler's overs that the list greys him at: one a match can
// really set (a twenty-over match allows four, a fifty-over match ten).
constexpr int MOST_OVERS_PER_BOWLER = 14;

const CMatchSide& SideOf(const CMatch& m, int sideId) { return sideId == m.mi_homeId ? m.m_home : m.m_away; }
CMatchSide& SideOf(CMatch& m, int sideId) { return sideId == m.mi_homeId ? m.m_home : m.m_away; }

// "%s %s": a player's initials and surname.
void DrawName(int x, int y, uint32_t colour, int playerIndex, const char* suffix = "")
{
    const CPlayer& p = PlayerOrBlank(playerIndex);
    DrawMatchText(x, y, ALIGN_LEFT, colour, TitleFont(), "%.*s %.*s%s", static_cast<int>(sizeof p.ms_initials),
                  p.ms_initials, static_cast<int>(sizeof p.ms_surname), p.ms_surname, suffix);
}

// ------------------------------------------------------------ bowlers

// The overs a bowler may bowl in this innings; 0 when the match sets no
// limit (every multi-day match, whatever its conditions say).
int OversPerBowler(const CMatch& m)
{
    return IsLimitedOversType(m.mi_matchType) ? std::max(0, m.m_conditions.mi_oversPerBowler) : 0;
}

// The fitness bar: a black box 50 pixels wide, filled half a pixel for
// each point of energy, green while he is fresh, amber as he tires, red
// when he is spent.
void DrawFitnessBar(int x, int y, float energy)
{
    // Energy outside 0 to 100 (a damaged save) stays inside the box.
    const int v = energy == energy ? static_cast<int>(std::clamp(energy, 0.0f, 100.0f)) : 0;
    FillWidgetRect(x, y, x + 50, y + 21, BAR_TRACK);
    const uint32_t colour = energy > 70.0f ? FIT : energy > 45.0f ? TIRING : TIRED;
    FillWidgetRect(x + 1, y + 1, x - 1 + v / 2, y + 20, colour);
}

// Overs, maidens, runs and wickets of this innings, centred in their
// columns and parted by grey dashes; the wickets move right as the runs
// take more digits.
void DrawFigures(int wx, int y, uint32_t colour, const CBowlingLine& line)
{
    const int balls = line.mi_balls;
    if (balls % 6 == 0)
        DrawMatchText(wx + 380, y, ALIGN_CENTRE, colour, TitleFont(), "%d", balls / 6);
    else
        DrawMatchText(wx + 380, y, ALIGN_CENTRE, colour, TitleFont(), "%d.%d", balls / 6, balls % 6);
    DrawMatchText(wx + 395, y, ALIGN_CENTRE, GREY, TitleFont(), "-");
    DrawMatchText(wx + 410, y, ALIGN_CENTRE, colour, TitleFont(), "%d", line.mi_maidens);
    DrawMatchText(wx + 425, y, ALIGN_CENTRE, GREY, TitleFont(), "-");
    DrawMatchText(wx + 440, y, ALIGN_CENTRE, colour, TitleFont(), "%d", line.mi_runs);
    const int shift = line.mi_runs < 10 ? 0 : line.mi_runs < 100 ? 3 : 7;
    DrawMatchText(wx + 455 + shift, y, ALIGN_CENTRE, GREY, TitleFont(), "-");
    DrawMatchText(wx + 470 + shift, y, ALIGN_CENTRE, colour, TitleFont(), "%d", line.mi_wickets);
}

void DrawBowlerList(const CMatch& m, int wx, int wy)
{
    const CInnings& in = m.CurrentInnings();
    const int limit = OversPerBowler(m);
    if (limit >= 1)
        DrawMatchText(wx + 300, wy + 40, ALIGN_LEFT, WHITE, TitleFont(), "%s per bowler maximum in this innings",
                      CountText(limit, "over", "overs").c_str());
    DrawMatchText(wx + 300, wy + 65, ALIGN_LEFT, WHITE, TitleFont(), "Type");
    DrawMatchText(wx + 380, wy + 65, ALIGN_LEFT, WHITE, TitleFont(), "Figures");
    DrawMatchText(wx + 650, wy + 65, ALIGN_LEFT, WHITE, TitleFont(), "Fitness %%");
    DrawMatchText(wx + 560, wy + 65, ALIGN_CENTRE, WHITE, TitleFont(), "Skill");

    const CMatchSide& fielding = SideOf(m, in.mi_fieldingSide);
    const int keeper = fielding.GetKeeperPosition(m.CurrentInningsSlot());
    const bool greyAtLimit = limit >= 1 && limit <= MOST_OVERS_PER_BOWLER;
    for (int i = 0; i < SIDE_PLAYERS; ++i) {
        const int y = wy + ROW_TEXT_TOP + ROW_STEP * i;
        const int iconY = wy + ROW_ICON_TOP + ROW_STEP * i;
        const CMatchPlayer& bowler = fielding.m_players[i];
        if (i == keeper) {
            // The wicket-keeper cannot bowl, even when he is one of the
            // two bowlers in use.
            DrawTile(GetPlayerRoleIcon(bowler.mi_player), wx + ICON_X, iconY);
            DrawName(wx + 35, y, DIM_GREY, bowler.mi_player);
            DrawMatchText(wx + 300, y, ALIGN_LEFT, DIM_GREY, TitleFont(), "Cannot bowl");
            continue;
        }
        const CBowlingLine& line = in.m_bowling[i];
        // A bowler the engine would not take for this over is grey.
        const bool atLimit = greyAtLimit && line.mi_balls / 6 >= limit;
        const uint32_t colour = atLimit || !m.MayChooseBowler(i) ? GREY : WHITE;
        const CPlayer& p = PlayerOrBlank(bowler.mi_player);
        DrawTile(GetPlayerRoleIconNoKeeper(bowler.mi_player), wx + ICON_X, iconY);
        DrawName(wx + 35, y, colour, bowler.mi_player,
                 i == m.mi_bowler1 ? " (B1)" : i == m.mi_bowler2 ? " (B2)" : "");
        // His bowling, whatever else he does: a second keeper who plays as a
        // batsman is a bowler here like any other.
        DrawMatchText(wx + 300, y, ALIGN_LEFT, colour, TitleFont(), "%s", p.GetBowlingTypeAbbrev());
        DrawFitnessBar(wx + 650, y, bowler.mf_energy);
        if (line.mi_balls > 0)
            DrawFigures(wx, y, colour, line);
        DrawMatchText(wx + 560, y, ALIGN_CENTRE, colour, TitleFont(), "%d", p.mi_bowlingSkill);
    }
}

// ------------------------------------------------------------ batsmen

// The career statistics whose batting average the list shows for a match
// type: Test, one-day international, first-class or List A; -1 for a type
// that shows none (the twenty-over match among them).
int AverageBlock(int matchType)
{
    switch (matchType) {
    case MATCHTYPE_TEST:
        return STATS_TEST;
    case MATCHTYPE_ODI:
        return STATS_ODI;
    case MATCHTYPE_MULTI_DAY:
    case MATCHTYPE_5:
        return STATS_FIRST_CLASS;
    case MATCHTYPE_ONE_DAY:
    case MATCHTYPE_6:
        return STATS_LIST_A;
    default:
        return -1;
    }
}

const char* AverageHeading(int matchType)
{
    switch (AverageBlock(matchType)) {
    case STATS_TEST:
        return "Test Ave";
    case STATS_ODI:
        return "ODI Ave";
    case STATS_FIRST_CLASS:
        return "FC Ave";
    case STATS_LIST_A:
        return "List-A Ave";
    default:
        return nullptr;
    }
}

// How a batsman was out, as the list reads it; "" for the ways it does not
// name.
void DrawDismissal(const CInnings& in, const CBattingLine& line, int x, int y)
{
    const int bowler = in.m_bowling[ClampIndex(line.mi_bowlerSlot, SIDE_PLAYERS)].mi_player;
    const std::string bowlerText = MatchPlayerName(WatchedMatch(), bowler);
    const char* b = bowlerText.c_str();
    switch (line.mi_howOut) {
    case DISMISSAL_BOWLED:
        DrawMatchText(x, y, ALIGN_LEFT, GREY, TitleFont(), "%s %s", "b", b);
        break;
    case DISMISSAL_LBW:
        DrawMatchText(x, y, ALIGN_LEFT, GREY, TitleFont(), "%s b %s", "lbw", b);
        break;
    case DISMISSAL_CAUGHT:
        DrawMatchText(x, y, ALIGN_LEFT, GREY, TitleFont(), "%s %s b %s", "c",
                      MatchPlayerName(WatchedMatch(), line.mi_fielder).c_str(), b);
        break;
    case DISMISSAL_STUMPED:
        DrawMatchText(x, y, ALIGN_LEFT, GREY, TitleFont(), "st %s b %s",
                      MatchPlayerName(WatchedMatch(), line.mi_fielder).c_str(), b);
        break;
    case DISMISSAL_RUN_OUT:
        DrawMatchText(x, y, ALIGN_LEFT, GREY, TitleFont(), "run out");
        break;
    default:
        break;
    }
}

void DrawBatsmanList(const CMatch& m, int wx, int wy)
{
    const CInnings& in = m.CurrentInnings();
    DrawMatchText(wx + 250, wy + 60, ALIGN_LEFT, WHITE, TitleFont(), "Position");
    DrawMatchText(wx + 450, wy + 60, ALIGN_LEFT, WHITE, TitleFont(), "Skill");
    const char* heading = AverageHeading(m.mi_matchType);
    if (heading)
        DrawMatchText(wx + 650, wy + 60, ALIGN_LEFT, WHITE, TitleFont(), "%s", heading);
    const int block = AverageBlock(m.mi_matchType);

    const int keeper = SideOf(m, in.mi_battingSide).GetKeeperPosition(m.CurrentInningsSlot());
    for (int i = 0; i < SIDE_PLAYERS; ++i) {
        const int y = wy + ROW_TEXT_TOP + ROW_STEP * i;
        const CBattingLine& line = in.LineAtPosition(i);
        const int player = line.mi_player;
        DrawTile(i == keeper ? GetPlayerRoleIcon(player) : GetPlayerRoleIconNoKeeper(player), wx + ICON_X,
                 wy + ROW_ICON_TOP + ROW_STEP * i);
        if (line.mi_howOut == DISMISSAL_NOT_OUT) {
            DrawName(wx + 30, y, YELLOW, player);
        } else if (line.mi_howOut == DISMISSAL_DID_NOT_BAT) {
            const CPlayer& p = PlayerOrBlank(player);
            DrawName(wx + 30, y, WHITE, player);
            DrawMatchText(wx + 250, y, ALIGN_LEFT, WHITE, TitleFont(), "%s (%s)", p.GetBattingOrderText(),
                          p.GetBattingHandText());
            DrawMatchText(wx + 450, y, ALIGN_LEFT, WHITE, TitleFont(), "%s", p.GetBattingRatingText());
            if (block >= 0) {
                const float average = p.m_stats[block].mf_battingAverage;
                // No completed innings (or a value that is no average) reads "-".
                if (average >= 0.0f)
                    DrawMatchText(wx + 650, y, ALIGN_LEFT, WHITE, TitleFont(), "%2.2f", static_cast<double>(average));
                else
                    DrawMatchText(wx + 650, y, ALIGN_LEFT, WHITE, TitleFont(), "-");
            }
        } else if (line.mi_howOut > 0) {
            DrawName(wx + 30, y, GREY, player);
            DrawDismissal(in, line, wx + 250, y);
        }
    }
}

// ------------------------------------------------------------ decisions

// The Select window's bowler row i: the engine takes him for the next over
// or refuses him (his quota bowled, the bowler of the last over, the
// keeper), and then the window stays for another choice.
void ChooseBowler(CMatch& m, int row)
{
    // The computer chooses its own bowlers.
    if (!UserFields(m))
        return;
    if (m.ChooseNextBowler(row) && g_selectWindow)
        g_selectWindow->Hide();
}

// Cancel on the bowler's choice. The bowlers in use stay when the over can
// go on with them; when it cannot (the bowler's quota bowled, the other
// end's man, the keeper, or exhausted) the assistant brings on the best
// bowler by skill whom the engine accepts, so that the over always has a
// bowler. With nobody to accept the window stays for the user's choice.
void CancelBowlerChoice(CMatch& m)
{
    if (!UserFields(m) || m.CanBowlerContinue() == 0) {
        if (g_selectWindow)
            g_selectWindow->Hide();
        return;
    }
    const CMatchSide& fielding = SideOf(m, m.CurrentInnings().mi_fieldingSide);
    int order[SIDE_PLAYERS];
    for (int i = 0; i < SIDE_PLAYERS; ++i)
        order[i] = i;
    std::stable_sort(order, order + SIDE_PLAYERS, [&fielding](int a, int b) {
        return PlayerOrBlank(fielding.m_players[a].mi_player).mi_bowlingSkill >
               PlayerOrBlank(fielding.m_players[b].mi_player).mi_bowlingSkill;
    });
    for (int slot : order)
        if (m.ChooseNextBowler(slot)) {
            if (g_selectWindow)
                g_selectWindow->Hide();
            return;
        }
}

// The Select window's batsman row i: the batsman at batting position i
// comes in next.
//
// By the time the window is open the engine has sent in the batsman at the
// next position in the order (wickets + 1): he has taken the dismissed
// man's place at the crease, and he stays there. The choice is the batsman
// who follows him: the chosen one exchanges his place in the order with the
// first position from the top whose batsman has not batted, so he comes in
// at the next wicket, and the man he displaces takes his place among those
// yet to bat. The ends and the strike stay as the engine left them.
void ChooseBatsman(CMatch& m, int row)
{
    CInnings& in = m.CurrentInnings();
    const int next = NextBatsmanPosition(m);
    // The computer sends in its own batsmen.
    if (next < 0 || !IsSideIndex(row) || !UserBats(m))
        return;
    if (in.LineAtPosition(row).mi_howOut != DISMISSAL_DID_NOT_BAT)
        return; // he has batted or is batting: the row is not a choice

    if (row != next) {
        std::swap(in.mi_battingOrder[row], in.mi_battingOrder[next]);
        // The captain and the keeper keep their marks as they move.
        const int slot = m.CurrentInningsSlot();
        CMatchSide& side = SideOf(m, in.mi_battingSide);
        auto follow = [row, next](int position) {
            return position == row ? next : position == next ? row : position;
        };
        side.SetCaptainPosition(slot, follow(side.GetCaptainPosition(slot)));
        side.SetKeeperPosition(slot, follow(side.GetKeeperPosition(slot)));
    }

    // The partnership for this wicket begins with the two at the crease.
    CPartnership& partnership = in.m_partnerships[ClampIndex(in.CountWickets(), SIDE_PLAYERS)];
    partnership.mi_state = PARTNERSHIP_IN_PROGRESS;
    partnership.mi_batsman1 = in.LineAtPosition(m.mi_batsmanA).mi_player;
    partnership.mi_batsman2 = in.LineAtPosition(m.mi_batsmanB).mi_player;

    if (g_selectWindow)
        g_selectWindow->Hide();
}

// The user declares, from the confirmation window or from the Select
// window. Refused, nothing changes. Accepted, the next innings has begun
// and the match waits for Continue.
void DeclareInnings(bool fromSelectWindow)
{
    CMatch* m = WatchedMatch();
    // Only the user's own innings is his to close.
    if (!m || !UserBats(*m) || !m->Declare())
        return;
    DisableNormal(g_mainButton);
    DisableNormal(g_declareButton);
    DisableNormal(g_bowlerButton);
    DisableNormal(g_mainScreenButton);
    SetVisible(g_mainScreenButton, false);
    SetVisible(g_continueButton, true);
    Enable(g_continueButton);
    if (fromSelectWindow) {
        DisableNormal(g_autoplayButton);
        if (g_selectWindow)
            g_selectWindow->Hide();
    }
    MatchScreen_QueueEvent(POPUP_DECLARED, 0, 0, 0);
}

void HandleSelectWindow()
{
    CMatch* m = WatchedMatch();
    if (!m) {
        g_selectWindow->Hide();
        return;
    }
    if (g_selectMode != SELECTMODE_BOWLER && NextBatsmanPosition(*m) < 0) {
        // Nobody is left to come in after those at the crease, and the
        // window would have no row to offer.
        g_selectWindow->Hide();
        return;
    }
    if (TakeClick(g_selectDeclareButton)) {
        DeclareInnings(true);
        return;
    }
    if (TakeClick(g_selectCancelButton)) {
        if (g_selectMode == SELECTMODE_BOWLER)
            CancelBowlerChoice(*m);
        return;
    }
    for (int i = 0; i < SIDE_PLAYERS; ++i) {
        if (!TakeClick(g_selectRowSpots[i]))
            continue;
        if (g_selectMode == SELECTMODE_BOWLER)
            ChooseBowler(*m, i);
        else
            ChooseBatsman(*m, i);
        return;
    }
}

void HandleDeclareWindow()
{
    if (TakeClick(g_declareNoButton)) {
        g_declareWindow->Hide();
    } else if (TakeClick(g_declareYesButton)) {
        g_declareWindow->Hide();
        DeclareInnings(false);
    }
}

void HandleFollowOnWindow()
{
    const bool yes = TakeClick(g_followOnYesButton);
    const bool no = !yes && TakeClick(g_followOnNoButton);
    if (!yes && !no)
        return;
    g_followOnWindow->Hide();
    CMatch* m = WatchedMatch();
    // The window stands for the engine's question, whose flag the match
    // flow took down when it opened the window; while the match still
    // waits at that innings break the question is open, and the engine
    // takes the answer as it takes any answer to a question it asked.
    if (!m || m->mi_status != MATCHSTATUS_INNINGS_BREAK)
        return;
    m->mb_askFollowOn = 1;
    m->AnswerFollowOn(yes);
}

} // namespace

int NextBatsmanPosition(const CMatch& m)
{
    const CInnings& in = m.CurrentInnings();
    for (int position = 0; position < SIDE_PLAYERS; ++position)
        if (in.LineAtPosition(position).mi_howOut == DISMISSAL_DID_NOT_BAT)
            return position;
    return -1;
}

void SelectBowlerPanel_Draw()
{
    const CMatch* m = WatchedMatch();
    if (!m || !g_selectWindow)
        return;
    const int wx = g_selectWindow->mi_x;
    const int wy = g_selectWindow->mi_y;
    if (g_selectMode == SELECTMODE_BOWLER)
        DrawBowlerList(*m, wx, wy);
    else
        DrawBatsmanList(*m, wx, wy);
}

bool MatchScreen_HandleDecisionWindows()
{
    if (Visible(g_selectWindow)) {
        HandleSelectWindow();
        return true;
    }
    if (Visible(g_declareWindow)) {
        HandleDeclareWindow();
        return true;
    }
    if (Visible(g_followOnWindow)) {
        HandleFollowOnWindow();
        return true;
    }
    return false;
}

void MatchScreen_HandleDecisionButtons()
{
    CMatch* m = WatchedMatch();
    // Each of these buttons decides for one side; a press left over a side
    // the computer plays only stops play.
    const bool fields = m && UserFields(*m);
    if (TakeClick(g_bowlerButton)) {
        MatchScreen_StopPlay();
        if (fields)
            MatchScreen_OpenSelectBowler();
    }
    if (TakeClick(g_declareButton)) {
        MatchScreen_StopPlay();
        if (g_declareWindow && m && UserBats(*m))
            g_declareWindow->Show(true);
    }
    if (TakeClick(g_newBallButton)) {
        MatchScreen_StopPlay();
        if (fields) {
            m->mb_offerNewBall = 0;
            m->AnswerNewBall(true);
            SetVisible(g_newBallButton, false);
        }
    }
    if (TakeClick(g_powerPlayButton)) {
        MatchScreen_StopPlay();
        // While a powerplay is in force the press only stops play.
        if (fields && !m->CurrentInnings().IsPowerplayActive()) {
            m->CurrentInnings().StartPowerplay();
            DisableNormal(g_powerPlayButton);
        }
    }
}
