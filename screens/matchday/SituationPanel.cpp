// The situation panel of the match overview, the condition icons and the
// Pitch Analysis view.
#include "screens/matchday/MatchText.h"
#include "screens/matchday/SituationPanel.h"

#include "engine/Conditions.h"
#include "engine/Match.h"
#include "screens/matchday/MatchFlow.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/WidgetClicks.h"
#include "shell/Game.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/System.h"
#include "world/Date.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

constexpr uint32_t OVERVIEW_SHADE = 0xFF0F0F0Fu;

// Names are fitted to their cells by the pages' rule: a player's name to
// the name cell from x 28 (its shadow one pixel inside the cell's end at
// 198), in the title font where the large one cannot hold it whole. The
// batting side's name from x 58 has the header up to the room the widest
// total keeps at its end; the total stands at x 310, or follows a name that
// reaches past it.
constexpr int NAME_LEFT = 28;
constexpr int NAME_WIDTH = 169;
constexpr int SIDE_NAME_LEFT = 58;
constexpr int TOTAL_X = 310;
constexpr int TOTAL_GAP = 8;
constexpr int HEADER_RIGHT = 408;
constexpr const char* WIDEST_TOTAL = "888/8";
// A player's figures end here, right-aligned; the name stops this far short
// of their left end when they reach into its cell.
constexpr int FIGURES_RIGHT = 250;
constexpr int FIGURES_GAP = 6;

// The room of a player's surname: its cell, less what his figures (drawn
// right-aligned at FIGURES_RIGHT in the font) take of it.
int NameRoom(CFont* font, const std::string& figures)
{
    const int figuresLeft = FIGURES_RIGHT - std::max(0, MeasureWidgetText(font, figures.c_str()));
    return std::min(NAME_WIDTH, figuresLeft - FIGURES_GAP - NAME_LEFT);
}

// The red-ball tiles, new to dead, and the white-ball tiles, new to oldish.
constexpr int RED_BALL_TILES[6] = {0, 1, 2, 3, 4, 5};
constexpr int WHITE_BALL_TILES[4] = {175, 176, 177, 178};

// The red ball is used in the multi-day types.
bool RedBall(int matchType) { return IsMultiDayType(matchType); }

// The ground's record, or null for a ground the world does not know (the
// weather then shows nothing).
const CGround* MatchGround(const CMatch& m) { return FindGround(m.mi_groundId); }

// One batsman row of the situation panel, top at (x, y + top).
void DrawBatsmanRow(const CShownCrease& c, const CInnings& in, int position, int x, int y, int top)
{
    const CBattingLine& line = in.LineAtPosition(position);
    if (c.mi_striker == position)
        DrawTile(TILE_ICON_BAT, x + 5, y + top + 5);
    const std::string runs = std::to_string(line.GetRuns());
    DrawPlayerName(x + NAME_LEFT, y + top, ALIGN_LEFT, WHITE, {LargeFont(), TitleFont()}, NameRoom(LargeFont(), runs),
                   line.mi_player);
    DrawWidgetText(x + FIGURES_RIGHT, y + top, ALIGN_RIGHT, WHITE, LargeFont(), runs.c_str());
    DrawMatchText(x + 295, y + top + 5, ALIGN_LEFT, GREY, TitleFont(), "%s", CountText(line.GetBalls(), "ball", "balls").c_str());
}

// The bowler of the current over, when he is one of the two bowlers in use.
void DrawBowlerRow(const CShownCrease& c, const CInnings& in, int x, int y)
{
    DrawTile(TILE_ICON_BALL, x + 5, y + 149);
    int slot = -1;
    if (c.mi_bowler1 == c.mi_currentBowler)
        slot = c.mi_bowler1;
    else if (c.mi_bowler2 == c.mi_currentBowler)
        slot = c.mi_bowler2;
    if (!IsSideIndex(slot))
        return;
    const CBowlingLine& line = in.m_bowling[slot];
    // Three-figure runs do not fit the large font beside the name.
    const bool small = line.mi_runs >= 100;
    CFont* figuresFont = small ? TitleFont() : LargeFont();
    char figures[32];
    std::snprintf(figures, sizeof figures, "%d/%d", line.mi_wickets, line.mi_runs);
    DrawPlayerName(x + NAME_LEFT, y + 144, ALIGN_LEFT, WHITE, {LargeFont(), TitleFont()},
                   NameRoom(figuresFont, figures), line.mi_player);
    DrawWidgetText(x + FIGURES_RIGHT, y + (small ? 149 : 144), ALIGN_RIGHT, WHITE, figuresFont, figures);
    DrawMatchText(x + 295, y + 149, ALIGN_LEFT, GREY, TitleFont(), "%d.%d overs", line.GetOvers(), line.mi_balls % 6);
}

} // namespace

int SituationHeaderNameWidth()
{
    return HEADER_RIGHT - MeasureWidgetText(LargeFont(), WIDEST_TOTAL) - TOTAL_GAP - SIDE_NAME_LEFT;
}

namespace {

// The header: the batting side's name (clubs only) short of the total, in
// the form the match screen names the sides in, its badge and the total.
void DrawHeader(const CMatch& m, const CInnings& in, int x, int y)
{
    const int side = in.mi_battingSide;
    int totalX = TOTAL_X;
    if (side >= FIRST_TEAM_ID) {
        const std::string name = FitWidgetText(
            LargeFont(), screenkit::SideNameIn(m, side, MatchScreenShortSides(m)).c_str(), SituationHeaderNameWidth());
        DrawWidgetText(x + SIDE_NAME_LEFT, y + 10, ALIGN_LEFT, WHITE, LargeFont(), name.c_str());
        totalX = std::max(TOTAL_X, SIDE_NAME_LEFT + MeasureWidgetText(LargeFont(), name.c_str()) + TOTAL_GAP);
    }
    // Only the clubs with a badge picture get one; the log names its tile.
    DrawTeamBadge(side, 0, x + 18, y + 10, 32, 32);
    const std::string score = InningsScoreText(in.GetTotal(), in.CountWickets(), false, AustralianScores());
    DrawWidgetText(x + totalX, y + 10, ALIGN_LEFT, WHITE, LargeFont(), score.c_str());
}

void DrawStatusLine(const CMatch& m, int innings, int x, int y)
{
    const CInnings& in = m.m_innings[innings];
    const int ty = y + 180;
    DrawMatchText(x + 243, ty, ALIGN_LEFT, GREY, TitleFont(), "Run Rate");
    DrawMatchText(x + 313, ty, ALIGN_LEFT, GREY, TitleFont(), "%2.2f", static_cast<double>(in.GetRunRate()));
    if (RedBall(m.mi_matchType)) {
        DrawMatchText(x + 28, ty, ALIGN_LEFT, GREY, TitleFont(), "Day");
        DrawMatchText(x + 58, ty, ALIGN_LEFT, GREY, TitleFont(), "%d of %d", m.mi_dayIndex + 1, m.mi_length);
        DrawMatchText(x + 118, ty, ALIGN_LEFT, GREY, TitleFont(), "Time");
        DrawMatchText(x + 158, ty, ALIGN_LEFT, GREY, TitleFont(), "%s", FormatClockTime(m.m_clock));
        return;
    }
    // The over being bowled; an innings that has used its last over stays on
    // it rather than counting one past the end.
    const int over = std::min(in.mi_balls / 6 + 1, m.mi_length);
    DrawMatchText(x + 18, ty, ALIGN_LEFT, GREY, TitleFont(), "Over %d/%d", over, m.mi_length);
    // Once the match is over nothing is required any more.
    if (innings == 1 && m.mi_status != MATCHSTATUS_FINISHED) {
        const float rate = m.GetRequiredRunRate();
        DrawMatchText(x + 118, ty, ALIGN_LEFT, GREY, TitleFont(), "R.R. Req");
        DrawMatchText(x + 188, ty, ALIGN_LEFT, GREY, TitleFont(), "%2.2f", rate > 0.0f ? static_cast<double>(rate) : 0.0);
    }
}

// The four cells of a player row from top to bottom.
void DimRowCells(int x, int y, int top, int bottom)
{
    static const int CELLS[4][2] = {{1, 23}, {25, 198}, {200, 258}, {260, 409}};
    for (const auto& cell : CELLS)
        DimWidgetRect(x + cell[0], y + top, x + cell[1], y + bottom);
}

} // namespace

void DrawTile(int tile, int x, int y)
{
    if (tile < 0)
        return; // no picture for this value
    if (!g_pSystem)
        return;
    // A tile beyond the list is still logged, by its number.
    const CSprite* sprite = nullptr;
    if (g_pGame && tile < static_cast<int>(g_pGame->mv_loadedSprites.size()))
        sprite = g_pGame->mv_loadedSprites[static_cast<size_t>(tile)].get();
    g_pSystem->DrawSprite(sprite, x, y, tile);
}

int BallAgeTile(int matchType, int ageOvers)
{
    int step = 0;
    if (ageOvers >= 65)
        step = 5;
    else if (ageOvers >= 50)
        step = 4;
    else if (ageOvers >= 35)
        step = 3;
    else if (ageOvers >= 20)
        step = 2;
    else if (ageOvers >= 10)
        step = 1;
    if (RedBall(matchType))
        return RED_BALL_TILES[step];
    return WHITE_BALL_TILES[step > 3 ? 3 : step];
}

int RainTile(float rain)
{
    if (rain > 60.0f)
        return TILE_RAIN_HEAVY;
    if (rain < 15.0f)
        return TILE_RAIN_LIGHT;
    return TILE_RAIN_MEDIUM;
}

const char* RainText(float rain)
{
    if (rain > 60.0f)
        return "Raining Hard";
    if (rain < 15.0f)
        return "Light Rain";
    return "Raining Steadily";
}

std::string InningsScoreText(int total, int wickets, bool declared, bool australian)
{
    char text[48];
    if (declared) {
        if (australian)
            std::snprintf(text, sizeof text, "%d dec/%d", wickets, total);
        else
            std::snprintf(text, sizeof text, "%d/%d dec", total, wickets);
    } else if (wickets >= 10) {
        std::snprintf(text, sizeof text, "%d", total);
    } else if (australian) {
        std::snprintf(text, sizeof text, "%d/%d", wickets, total);
    } else {
        std::snprintf(text, sizeof text, "%d/%d", total, wickets);
    }
    return text;
}

bool AustralianScores()
{
    return g_pGame && g_pGame->mb_australianScores != 0;
}

void MatchScreen_DrawOverview()
{
    if (Visible(g_highlightsWindow) || Visible(g_playerPanel) || Visible(g_planEditorWindow) ||
        Visible(g_fieldEditorWindow))
        return;
    MatchScreen_DrawSituation(371, 138);
    BlendWidgetRect(203, 123, 1019, 448, OVERVIEW_SHADE);
}

void MatchScreen_DrawSituation(int x, int y)
{
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    const CShownCrease crease = MatchScreen_ShownCrease(*m);
    const CInnings& in = m->m_innings[ClampIndex(crease.mi_innings, INNINGS_SLOTS)];

    // The frame.
    DimWidgetRect(x + 1, y + 1, x + 409, y + 48);
    DimWidgetRect(x + 1, y + 50, x + 409, y + 65);
    DimRowCells(x, y, 67, 95);
    DimRowCells(x, y, 97, 125);
    DimWidgetRect(x + 1, y + 127, x + 409, y + 142);
    DimRowCells(x, y, 144, 172);
    DimWidgetRect(x + 1, y + 174, x + 409, y + 202);
    DimWidgetRect(x + 1, y + 204, x + 409, y + 299);

    DrawMatchText(x + 20, y + 50, ALIGN_LEFT, GREY, SmallFont(), "BATTING");
    DrawMatchText(x + 20, y + 127, ALIGN_LEFT, GREY, SmallFont(), "BOWLING");

    DrawBallAgeIcon(x + 110, y + 210);
    DrawMatchText(x + 20, y + 220, ALIGN_LEFT, WHITE, SmallFont(), "Ball State:");
    DrawWeatherIcon(x + 280, y + 210);
    DrawMatchText(x + 170, y + 220, ALIGN_LEFT, WHITE, SmallFont(), "Weather:");
    DrawPitchBounceIcon(x + 110, y + 250);
    DrawMatchText(x + 20, y + 260, ALIGN_LEFT, WHITE, SmallFont(), "Ball Bounce:");
    DrawPitchTurnIcon(x + 280, y + 250);
    DrawMatchText(x + 170, y + 260, ALIGN_LEFT, WHITE, SmallFont(), "Ball Turn:");

    DrawBatsmanRow(crease, in, crease.mi_batsmanA, x, y, 67);
    DrawBatsmanRow(crease, in, crease.mi_batsmanB, x, y, 97);
    DrawBowlerRow(crease, in, x, y);
    DrawHeader(*m, in, x, y);
    DrawStatusLine(*m, ClampIndex(crease.mi_innings, INNINGS_SLOTS), x, y);
}

void DrawBallAgeIcon(int x, int y)
{
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    DrawTile(BallAgeTile(m->mi_matchType, m->mi_ballAge), x, y);
    DrawMatchText(x + 14, y + 5, ALIGN_CENTRE, RedBall(m->mi_matchType) ? WHITE : YELLOW, TitleFont(), "%d", m->mi_ballAge);
}

void DrawPitchTurnIcon(int x, int y)
{
    if (const CMatch* m = WatchedMatch())
        DrawTile(GetPitchTurnIcon(m->m_pitch.mf_turn), x, y);
}

void DrawPitchBounceIcon(int x, int y)
{
    if (const CMatch* m = WatchedMatch())
        DrawTile(GetPitchBounceIcon(m->m_pitch.mf_bounce), x, y);
}

void DrawWeatherIcon(int x, int y)
{
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    if (m->mi_sessionState != SESSION_PLAY) {
        DrawTile(RainTile(m->m_pitch.mf_rain), x, y);
        return;
    }
    if (const CGround* ground = MatchGround(*m))
        DrawTile(ground->GetWeatherIcon(m->m_pitch.mf_weather, false), x, y);
}

void MatchScreen_DrawConditions()
{
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    DrawPitchBounceIcon(330, 500);
    DrawPitchTurnIcon(330, 540);
    DrawBallAgeIcon(330, 580);
    DrawWeatherIcon(330, 620);
    DrawMatchText(400, 505, ALIGN_LEFT, WHITE, TitleFont(), "%s", GetPitchBounceText(m->m_pitch.mf_bounce));
    DrawMatchText(400, 545, ALIGN_LEFT, WHITE, TitleFont(), "%s", GetPitchTurnText(m->m_pitch.mf_turn));
    DrawMatchText(400, 585, ALIGN_LEFT, WHITE, TitleFont(), "%s", GetBallConditionText(m->mf_ballCondition));
    if (m->mi_sessionState != SESSION_PLAY) {
        DrawMatchText(400, 625, ALIGN_LEFT, WHITE, TitleFont(), "%s", RainText(m->m_pitch.mf_rain));
        return;
    }
    if (const CGround* ground = MatchGround(*m))
        DrawMatchText(400, 625, ALIGN_LEFT, WHITE, TitleFont(), "%s",
             GetWeatherText(ground->GetWeatherCategory(m->m_pitch.mf_weather)));
}
