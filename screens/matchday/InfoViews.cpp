// The views of the info area's lower half: recent overs and balls, the
// current partnership, the other live matches and the runs-per-over chart.
// Every view reads the watched match afresh each frame; the ball-by-ball
// views note which delivery each cell shows, so that a click can replay it.
#include "screens/matchday/MatchText.h"
#include "screens/matchday/SituationPanel.h"
#include "screens/matchday/InfoViews.h"

#include "engine/Match.h"
#include "screens/matchday/MatchFlow.h"
#include "screens/matchday/MatchScreen.h"
#include "shell/Game.h"
#include "shell/gui/ListRow.h"
#include "shell/platform/System.h"
#include "world/Competition.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int32_t g_ballCellReplays[BALL_CELL_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t g_otherScoresFirst = 0;

namespace {

constexpr uint32_t NOTE_COLOUR = 0xFFCDCD00u;
constexpr uint32_t EVEN_ROW = 0xFF131313u;
constexpr uint32_t ODD_ROW = 0xFF0A0A0Au;
constexpr uint32_t NOTE_ROW = 0xFF040404u;

// The Recent Overs cells a click reaches: columns 0 to 8 of the four rows.
constexpr int LAST_CLICKABLE_COLUMN = 8;

// Positions in the game's loaded-picture list.
constexpr int TILE_RUN0 = 36; // RUN0 .. RUN6 follow
constexpr int TILE_NO_BALL = 60;
constexpr int TILE_LBW = 61;
constexpr int TILE_BOWLED = 62;
constexpr int TILE_CAUGHT = 63;
constexpr int TILE_WIDE = 64;
constexpr int TILE_BYE = 65;
constexpr int TILE_STUMPED = 66;
constexpr int TILE_RUN_OUT = 67;
constexpr int TILE_CELEBRATION = 200;
constexpr int TILE_CHANCE = 201;

// Outcome codes the views know beyond the engine's own list.
constexpr int OUTCOME_BYES = 298;
constexpr int OUTCOME_STUMPED = 345;
constexpr int OUTCOME_RUN_OUT_OTHER = 492;

// A side's name, fitted short of the figures beside it: the clubs' full
// names are longer than the room the views leave them.
void SideName(int x, int y, int rightEdge, uint32_t colour, CFont* font, const char* name)
{
    DrawWidgetTextFitted(x, y, ALIGN_LEFT, colour, font, rightEdge - x, name);
}

// Rooms of the names in the ball rows (fitted by the pages' rule, each font
// stepping down to its smaller one first): each ends a few pixels short of
// what follows it on its row.
constexpr int DELIVERY_BOWLER_WIDTH = 160;  // x 285, "to" at 450
constexpr int DELIVERY_STRIKER_WIDTH = 170; // x 485, the pitch tile at 660
constexpr int WICKET_BATSMAN_WIDTH = 145;   // x 220, his cell ends at 368
constexpr int WICKET_FIELDER_WIDTH = 136;   // x 380, the bowler at 520
constexpr int WICKET_BOWLER_WIDTH = 155;    // x 520, the cell ends at 678
constexpr int MILESTONE_WIDTH = 750;        // centred at 593 in the row 208-967
constexpr int OVER_BATSMAN_WIDTH = 92;      // x 475, his runs at 570
constexpr int OVER_BOWLER_WIDTH = 102;      // x 720, his figures at 825
constexpr int BATSMAN_CELL_END = 706;       // the batsmen's cell of an over's end, 465-708
constexpr int BOUNDARIES_GAP = 4;
constexpr int OVERS_BOWLER_WIDTH = 205;     // x 280, the first ball at 492
constexpr int PARTNER_NAME_WIDTH = 260;     // centred at 341 and 881, short of the heading centred at 611

// A name field of a player record, which a damaged record may fill to its
// end without a terminating zero.
template <size_t N>
int FieldLength(const char (&field)[N])
{
    return static_cast<int>(strnlen(field, N));
}

const CPlayer& Player(int index) { return PlayerOrBlank(index); }

// A player's names as the match screens give them.
screenkit::CNameForms Names(int index) { return screenkit::MatchPlayerNames(WatchedMatch(), index); }

// The innings log the ball-by-ball views show (innings record
// g_scoreboardInnings of the watched match); null without one.
const std::vector<COverSummary>* ShownLog(const CMatch* m)
{
    if (!m || g_scoreboardInnings < 0 || g_scoreboardInnings >= INNINGS_SLOTS)
        return nullptr;
    return &m->m_innings[g_scoreboardInnings].mv_overSummaries;
}

void ClearCells() { std::fill(std::begin(g_ballCellReplays), std::end(g_ballCellReplays), -1); }

// The info scroll bar out of use: disabled and in its normal state.
void RestScrollBar()
{
    if (!g_infoScrollBar)
        return;
    g_infoScrollBar->mb_disabled = 1;
    g_infoScrollBar->mi_state = WIDGET_NORMAL;
}

// The scroll bar in use up to `maximum`: enabled, the maximum taken when it
// lies above the minimum, the value lowered to the maximum. Its value, or 0
// when it is not positive (or there is no bar).
int RangeScrollBar(int maximum)
{
    if (!g_infoScrollBar)
        return 0;
    g_infoScrollBar->mb_disabled = 0;
    g_infoScrollBar->SetMax(maximum);
    if (g_infoScrollBar->mi_value > g_infoScrollBar->mi_maximum)
        g_infoScrollBar->mi_value = g_infoScrollBar->mi_maximum;
    return std::max(g_infoScrollBar->mi_value, 0);
}

// The frame both ball-by-ball views share: four striped rows (in three cells
// for Recent Overs, one for Recent Balls), the scroll bar's column, the strip
// at the left, and the dimmed heading and foot bands.
void DrawBallViewFrame(bool threeCells)
{
    for (int r = 0; r < 4; ++r) {
        const int y1 = 508 + 40 * r;
        const int y2 = 546 + 40 * r;
        const uint32_t colour = r % 2 == 0 ? EVEN_ROW : ODD_ROW;
        if (threeCells) {
            BlendWidgetRect(208, y1, 270, y2, colour);
            BlendWidgetRect(272, y1, 890, y2, colour);
            BlendWidgetRect(892, y1, 967, y2, colour);
        } else {
            BlendWidgetRect(208, y1, 967, y2, colour);
        }
    }
    BlendWidgetRect(969, 452, 1019, 695, EVEN_ROW);
    BlendWidgetRect(203, 508, 206, 666, EVEN_ROW);
    DimWidgetRect(203, 452, 967, 506);
    DimWidgetRect(203, 670, 967, 695);
}

void DrawNoBallsBowled()
{
    DrawMatchText(574, 516, ALIGN_CENTRE, NOTE_COLOUR, TitleFont(), "No balls bowled");
}

// A delivery's outcome tile at (x, y) and its marker 2 pixels right and below.
void DrawOutcomeAndMarker(const COverSummary& e, int x, int y)
{
    DrawTile(OutcomeTile(e.Outcome(), e.Runs()), x, y);
    DrawTile(DeliveryMarkerTile(e.ReplayIndex()), x + 2, y + 2);
}

// ------------------------------------------------------- Recent Balls rows

void DrawDeliveryRow(const COverSummary& e, int r)
{
    const int y = 520 + 40 * r;
    const int iconY = 510 + 40 * r;
    DrawMatchText(220, y, ALIGN_LEFT, WHITE, TitleFont(), "%d.%d", e.Over(), e.BallOfOver());
    DrawPlayerName(285, y, ALIGN_LEFT, WHITE, {TitleFont(), SmallFont()}, DELIVERY_BOWLER_WIDTH, e.Bowler());
    DrawMatchText(450, y, ALIGN_LEFT, YELLOW, TitleFont(), "to");
    DrawPlayerName(485, y, ALIGN_LEFT, WHITE, {TitleFont(), SmallFont()}, DELIVERY_STRIKER_WIDTH, e.Striker());
    DrawTile(LengthTile(e.LengthCode()), 660, iconY);
    DrawTile(MovementTile(e.MovementCode()), 730, iconY);
    DrawTile(ShotTile(e.ShotCode(), Player(e.Striker()).mi_battingHand != 0), 810, iconY);
    DrawOutcomeAndMarker(e, 910, iconY);
    g_ballCellReplays[r] = e.ReplayIndex();
}

void DrawWicketRow(const COverSummary& e, int r)
{
    const int y1 = 508 + 40 * r;
    const int y2 = 546 + 40 * r;
    const int y = 520 + 40 * r;
    BlendWidgetRect(208, y1, 368, y2, NOTE_ROW);
    BlendWidgetRect(370, y1, 678, y2, NOTE_ROW);
    BlendWidgetRect(680, y1, 967, y2, NOTE_ROW);
    const screenkit::CNameForms batsman = screenkit::InitialledPlayerNames(e.WicketBatsman());
    DrawNames(220, y, ALIGN_LEFT, YELLOW, {TitleFont(), SmallFont()}, WICKET_BATSMAN_WIDTH, batsman.Whole(), {batsman});
    const screenkit::CNameForms fielder = screenkit::InitialledPlayerNames(e.WicketFielder());
    switch (e.WicketHowOut()) {
    case DISMISSAL_RUN_OUT:
        // A run out has no bowler's credit and shows nothing further.
        DrawMatchText(380, y, ALIGN_LEFT, YELLOW, TitleFont(), "Run out");
        return;
    case DISMISSAL_CAUGHT:
        DrawNames(380, y, ALIGN_LEFT, YELLOW, {TitleFont(), SmallFont()}, WICKET_FIELDER_WIDTH, "c " + fielder.Whole(),
                  {fielder});
        break;
    case DISMISSAL_STUMPED:
        DrawNames(380, y, ALIGN_LEFT, YELLOW, {TitleFont(), SmallFont()}, WICKET_FIELDER_WIDTH, "st " + fielder.Whole(),
                  {fielder});
        break;
    case DISMISSAL_LBW:
        DrawMatchText(380, y, ALIGN_LEFT, YELLOW, TitleFont(), "lbw");
        break;
    default:
        break;
    }
    const screenkit::CNameForms bowler = screenkit::InitialledPlayerNames(e.WicketBowler());
    DrawNames(520, y, ALIGN_LEFT, YELLOW, {TitleFont(), SmallFont()}, WICKET_BOWLER_WIDTH, "b " + bowler.Whole(),
              {bowler});
    DrawMatchText(740, 513 + 40 * r, ALIGN_RIGHT, YELLOW, LargeFont(), "%d", e.WicketRuns());
    DrawMatchText(800, y, ALIGN_LEFT, YELLOW, TitleFont(), "%db", e.WicketBalls());
    DrawMatchText(845, y, ALIGN_LEFT, YELLOW, TitleFont(), "%dm", e.WicketMinutes());
    DrawMatchText(960, y, ALIGN_RIGHT, YELLOW, TitleFont(), "(%dx4, %dx6)", e.WicketFours(), e.WicketSixes());
}

void DrawIntervalRow(const COverSummary& e, int r)
{
    BlendWidgetRect(208, 508 + 40 * r, 967, 546 + 40 * r, NOTE_ROW);
    static const char* const NAMES[3] = {"Lunch", "Tea", "Close"};
    const int kind = e.IntervalKind();
    if (kind >= 1 && kind <= 3)
        DrawMatchText(593, 520 + 40 * r, ALIGN_CENTRE, YELLOW, TitleFont(), "%s", NAMES[kind - 1]);
}

void DrawMilestoneRow(const COverSummary& e, int r)
{
    BlendWidgetRect(208, 508 + 40 * r, 967, 546 + 40 * r, NOTE_ROW);
    const int y = 520 + 40 * r;
    const bool batting = e.MilestoneBatting() == 1;
    const screenkit::CNameForms name = Names(batting ? e.MilestoneBatsman() : e.MilestoneBowler());
    const std::string text = "That's " + std::to_string(e.MilestoneValue()) + (batting ? " runs for " : " wickets for ") +
                             name.Whole();
    DrawNames(593, y, ALIGN_CENTRE, YELLOW, {TitleFont()}, MILESTONE_WIDTH, text, {name});
}

// One batsman's line of an end-of-over row, at y in the small font.
void DrawOverBatsman(const COverSummary& e, int which, int y)
{
    DrawPlayerName(475, y, ALIGN_LEFT, YELLOW, {SmallFont(), TinyFont()}, OVER_BATSMAN_WIDTH, e.OverBatsman(which));
    const std::string runs = std::to_string(e.OverBatsmanRuns(which)) + " (" + std::to_string(e.OverBatsmanBalls(which)) + ")";
    DrawWidgetText(570, y, ALIGN_LEFT, YELLOW, SmallFont(), runs.c_str());
    const int fours = e.OverBatsmanFours(which);
    const int sixes = e.OverBatsmanSixes(which);
    char boundaries[64] = "";
    if (fours > 0 && sixes > 0)
        std::snprintf(boundaries, sizeof boundaries, "(%d x 4, %d x 6)", fours, sixes);
    else if (fours > 0)
        std::snprintf(boundaries, sizeof boundaries, "(%d x 4)", fours);
    else if (sixes > 0)
        std::snprintf(boundaries, sizeof boundaries, "(%d x 6)", sixes);
    // The boundaries follow the runs, in the tiny font where the small one
    // would reach into the bowler's cell.
    const int x = std::max(632, 570 + MeasureWidgetText(SmallFont(), runs.c_str()) + BOUNDARIES_GAP);
    if (boundaries[0])
        DrawNames(x, y, ALIGN_LEFT, YELLOW, {SmallFont(), TinyFont()}, BATSMAN_CELL_END - x, boundaries, {});
}

void DrawOverEndRow(const COverSummary& e, int r)
{
    const int y1 = 508 + 40 * r;
    const int y2 = 546 + 40 * r;
    const int y = 520 + 40 * r;
    BlendWidgetRect(208, y1, 333, y2, NOTE_ROW);
    BlendWidgetRect(335, y1, 463, y2, NOTE_ROW);
    BlendWidgetRect(465, y1, 708, y2, NOTE_ROW);
    BlendWidgetRect(710, y1, 885, y2, NOTE_ROW);
    BlendWidgetRect(887, y1, 967, y2, NOTE_ROW);
    DrawMatchText(220, y, ALIGN_LEFT, YELLOW, TitleFont(), "End Of Over %d", e.Over() + 1);
    DrawMatchText(401, y, ALIGN_CENTRE, YELLOW, TitleFont(), "%s", CountText(e.OverRuns(), "run", "runs").c_str());
    DrawMatchText(950, 513 + 40 * r, ALIGN_RIGHT, YELLOW, LargeFont(), "%d/%d", e.OverTotal(), e.OverWickets());
    DrawOverBatsman(e, 0, 511 + 40 * r);
    DrawOverBatsman(e, 1, 526 + 40 * r);
    DrawPlayerName(720, 519 + 40 * r, ALIGN_LEFT, YELLOW, {SmallFont(), TinyFont()}, OVER_BOWLER_WIDTH, e.OverBowler());
    DrawMatchText(825, 519 + 40 * r, ALIGN_LEFT, YELLOW, SmallFont(), "%d-%d-%d-%d", e.OverBowlerOvers(),
         e.OverBowlerMaidens(), e.OverBowlerRuns(), e.OverBowlerWickets());
}

// ---------------------------------------------------------- Other Scores

// A score as Other Scores and the chart write it: total first; only the
// total once ten wickets are down.
void DrawTotalFirstScore(const CInnings& in, int x, int y)
{
    if (!in.mb_started)
        return;
    const int wickets = in.CountWickets();
    if (wickets >= 10)
        DrawMatchText(x, y, ALIGN_LEFT, WHITE, HintFont(), "%d", in.GetTotal());
    else
        DrawMatchText(x, y, ALIGN_LEFT, WHITE, HintFont(), "%d/%d", in.GetTotal(), wickets);
}

void DrawOtherScoresRow(const CMatch& m, int i)
{
    const int a = 440 + 90 * i;
    const CGround* ground = FindGround(m.mi_groundId);
    if (ground)
        DrawMatchText(230, a + 70, ALIGN_LEFT, YELLOW, HeavyFont(), "%.*s", FieldLength(ground->ms_name), ground->ms_name);
    const int id = m.mi_competitionId;
    if (id < 500) {
        if (const CCompetition* c = FindCompetition(id))
            DrawMatchText(630, a + 70, ALIGN_LEFT, YELLOW, HeavyFont(), "%.*s", FieldLength(c->ms_shortName), c->ms_shortName);
    } else if (id >= 502 && id <= 504) {
        DrawMatchText(630, a + 70, ALIGN_LEFT, YELLOW, HeavyFont(), "Tour");
    } else {
        DrawMatchText(630, a + 70, ALIGN_LEFT, YELLOW, HeavyFont(), "%s", id % 2 == 1 ? "Test" : "ODI");
    }
    const CInnings& first = m.m_innings[0];
    SideName(230, a + 90, 425, WHITE, HintFont(), m.GetSideName(first.mi_battingSide));
    DrawTotalFirstScore(m.m_innings[0], 430, a + 90);
    DrawTotalFirstScore(m.m_innings[2], 530, a + 90);
    SideName(230, a + 110, 425, WHITE, HintFont(), m.GetSideName(first.mi_fieldingSide));
    DrawTotalFirstScore(m.m_innings[1], 430, a + 110);
    DrawTotalFirstScore(m.m_innings[3], 530, a + 110);
    DrawMatchText(230, a + 130, ALIGN_LEFT, WHITE, SmallFont(), "%s", m.GetSituationText());
}

// ------------------------------------------------------------- the chart

// One bar or marker of the chart. A colour without alpha (the later
// innings' bars) leaves the screen as it is; the call is still recorded.
void FillChartRect(int x1, int y1, int x2, int y2, uint32_t colour)
{
    if ((colour >> 24) != 0) {
        FillWidgetRect(x1, y1, x2, y2, colour);
        return;
    }
    RecordDrawRect(DRAW_FILL, x1, y1, x2, y2, colour);
}

void DrawChartSide(const CMatch& m, int record, int y)
{
    const CInnings& in = m.m_innings[record];
    SideName(230, y, 375, WHITE, SecondTextFont(), m.GetSideName(in.mi_battingSide));
    const int wickets = in.CountWickets();
    if (wickets > 9)
        DrawMatchText(230, y + 20, ALIGN_LEFT, WHITE, SecondTextFont(), "%d all out", in.GetTotal());
    else
        DrawMatchText(230, y + 20, ALIGN_LEFT, WHITE, SecondTextFont(), "%d/%d", in.GetTotal(), wickets);
    DrawMatchText(230, y + 40, ALIGN_LEFT, WHITE, SecondTextFont(), "Run Rate: %2.2f", static_cast<double>(in.GetRunRate()));
}

} // namespace

// ------------------------------------------------------------ tiles

void FormatOverOrdinal(int number, char* buffer, size_t size)
{
    const int lastTwo = (number % 100 + 100) % 100;
    const int last = lastTwo % 10;
    const char* suffix = "th";
    if (lastTwo < 10 || lastTwo > 19) {
        if (last == 1)
            suffix = "st";
        else if (last == 2)
            suffix = "nd";
        else if (last == 3)
            suffix = "rd";
    }
    std::snprintf(buffer, size, "%d%s", number, suffix);
}

int OutcomeTile(int outcome, int runs)
{
    switch (outcome) {
    case BALL_NO_BALL: return TILE_NO_BALL;
    case BALL_WIDE: return TILE_WIDE;
    case OUTCOME_BYES: return TILE_BYE;
    case BALL_BOWLED: return TILE_BOWLED;
    case BALL_LBW: return TILE_LBW;
    case OUTCOME_STUMPED: return TILE_STUMPED;
    case BALL_CAUGHT: return TILE_CAUGHT;
    case BALL_RUN_OUT_STRIKER:
    case BALL_RUN_OUT_NON_STRIKER:
    case OUTCOME_RUN_OUT_OTHER: return TILE_RUN_OUT;
    default: break;
    }
    if (runs >= 1 && runs <= 6)
        return TILE_RUN0 + runs;
    if (outcome == BALL_RUNS && runs == 0)
        return TILE_RUN0;
    return -1;
}

int LengthTile(int lengthCode)
{
    static const int TILES[4] = {68, 69, 70, 71}; // good length, short, yorker, bouncer
    return lengthCode >= 8001 && lengthCode <= 8004 ? TILES[lengthCode - 8001] : -1;
}

int MovementTile(int movementCode)
{
    // straight, in, out, off cutter, leg cutter, slower ball, leg break,
    // off break, straight one, wrong'un, special
    static const int TILES[11] = {72, 73, 74, 75, 76, 77, 134, 133, 135, 136, 137};
    return movementCode >= 9001 && movementCode <= 9011 ? TILES[movementCode - 9001] : -1;
}

int ShotTile(int shotCode, bool leftHanded)
{
    // By shot code from the leave (20100) to the drive (20112): the right-
    // and left-handed tiles; the defensive shots and the straight drive look
    // the same from either side, and 20110 has no tile.
    static const int RIGHT[13] = {170, 161, 162, 172, 173, 83, 81, 80, 79, 82, -1, 84, 78};
    static const int LEFT[13] = {171, 161, 162, 172, 174, 166, 163, 168, 165, 169, -1, 167, 164};
    if (shotCode < 20100 || shotCode > 20112)
        return -1;
    return (leftHanded ? LEFT : RIGHT)[shotCode - 20100];
}

int DeliveryMarkerTile(int replayIndex)
{
    const CMatch* m = WatchedMatch();
    if (!m || replayIndex < 0 || replayIndex >= static_cast<int>(m->mv_replays.size()))
        return -1;
    const CBallReplay& replay = m->mv_replays[static_cast<size_t>(replayIndex)];
    if (replay.mb_celebration == 1)
        return TILE_CELEBRATION;
    if (replay.mb_chance == 1)
        return TILE_CHANCE;
    return -1;
}

// ------------------------------------------------------------ the views

void InfoViews_ForgetMatch()
{
    ClearCells();
    std::fill(std::begin(g_bowlingRowSlots), std::end(g_bowlingRowSlots), -1);
    g_otherScoresFirst = 0;
}

void MatchScreen_DrawRecentOvers()
{
    ClearCells();
    DrawBallViewFrame(true);
    DrawMatchText(215, 490, ALIGN_LEFT, WHITE, SmallFont(), "Over");
    DrawMatchText(280, 490, ALIGN_LEFT, WHITE, SmallFont(), "Bowler");
    DrawMatchText(920, 490, ALIGN_CENTRE, WHITE, SmallFont(), "Runs");

    const std::vector<COverSummary>* log = ShownLog(WatchedMatch());
    int newest = -1;
    if (log)
        for (int i = static_cast<int>(log->size()) - 1; i >= 0 && newest < 0; --i)
            if ((*log)[static_cast<size_t>(i)].IsBall())
                newest = i;
    const int v = newest >= 0 ? (*log)[static_cast<size_t>(newest)].Over() : 0;

    // The first shown over: the newest, or s overs back from it once there
    // are enough overs to scroll through.
    int skip = 0;
    if (v < 5)
        RestScrollBar();
    else
        skip = RangeScrollBar(v - 3);
    if (newest < 0) {
        DrawNoBallsBowled();
        return;
    }
    const std::vector<COverSummary>& entries = *log;
    int start = newest;
    for (int i = newest - 1, over = entries[static_cast<size_t>(newest)].Over(); i >= 0 && skip > 0; --i) {
        const COverSummary& e = entries[static_cast<size_t>(i)];
        if (!e.IsBall() || e.Over() == over)
            continue;
        over = e.Over();
        start = i;
        --skip;
    }

    // Back from there, each over number opens the next of four rows; a row
    // gathers the over's deliveries newest first.
    std::vector<int> rows[4];
    int row = -1;
    int rowOver = 0;
    for (int i = start; i >= 0; --i) {
        const COverSummary& e = entries[static_cast<size_t>(i)];
        if (!e.IsBall())
            continue;
        if (row < 0 || e.Over() != rowOver) {
            if (row == 3)
                break;
            ++row;
            rowOver = e.Over();
        }
        rows[row].push_back(i);
    }

    for (int r = 0; r <= row; ++r) {
        const std::vector<int>& balls = rows[r];
        const COverSummary& newestBall = entries[static_cast<size_t>(balls.front())];
        const int y = 516 + 40 * r;
        char ordinal[24];
        FormatOverOrdinal(newestBall.Over() + 1, ordinal, sizeof ordinal);
        DrawMatchText(215, y, ALIGN_LEFT, WHITE, TitleFont(), "%s", ordinal);
        DrawPlayerName(280, y, ALIGN_LEFT, WHITE, {TitleFont(), SmallFont()}, OVERS_BOWLER_WIDTH, newestBall.Bowler());
        // The over's runs as its tally counts them: the runs of each
        // delivery and the one extra run of a no ball or a wide.
        int runs = 0;
        for (int i : balls) {
            const COverSummary& e = entries[static_cast<size_t>(i)];
            runs += e.Runs();
            if (e.Outcome() == BALL_NO_BALL || e.Outcome() == BALL_WIDE)
                runs += 1;
        }
        DrawMatchText(920, y, ALIGN_CENTRE, WHITE, TitleFont(), "%d", runs);

        // Left to right as bowled: the first delivery in column 1. Only the
        // columns a click can reach (0 to 8) keep their delivery; the ninth
        // delivery on and any beyond are drawn only.
        const int n = static_cast<int>(balls.size());
        for (int k = 0; k < n; ++k) {
            const COverSummary& e = entries[static_cast<size_t>(balls[static_cast<size_t>(n - 1 - k)])];
            const int c = k + 1;
            DrawOutcomeAndMarker(e, 452 + 40 * c, 512 + 40 * r);
            if (c <= LAST_CLICKABLE_COLUMN)
                g_ballCellReplays[r + 4 * c] = e.ReplayIndex();
        }
    }
}

void MatchScreen_DrawRecentBalls()
{
    ClearCells();
    DrawBallViewFrame(false);
    DrawMatchText(285, 490, ALIGN_LEFT, WHITE, SmallFont(), "Bowler");
    DrawMatchText(485, 490, ALIGN_LEFT, WHITE, SmallFont(), "Batsman");
    DrawMatchText(675, 490, ALIGN_CENTRE, WHITE, SmallFont(), "Pitch");
    DrawMatchText(745, 490, ALIGN_LEFT, WHITE, SmallFont(), "Movement");
    DrawMatchText(825, 490, ALIGN_LEFT, WHITE, SmallFont(), "Shot");
    DrawMatchText(925, 490, ALIGN_LEFT, WHITE, SmallFont(), "Outcome");

    const std::vector<COverSummary>* log = ShownLog(WatchedMatch());
    const int n = log ? static_cast<int>(log->size()) : 0;
    // A bar out of use counts as unscrolled, whatever value another view
    // left in it.
    int skip = 0;
    if (n >= 5)
        skip = RangeScrollBar(n - 4);
    else
        RestScrollBar();
    if (n == 0) {
        DrawNoBallsBowled();
        return;
    }
    const int newest = std::max(n - 1 - skip, 0);
    for (int r = 0; r < 4 && newest - r >= 0; ++r) {
        const COverSummary& e = (*log)[static_cast<size_t>(newest - r)];
        if (e.IsBall()) {
            DrawDeliveryRow(e, r);
        } else if (e.IsMarker()) {
            switch (e.MarkerCode()) {
            case MARKER_WICKET: DrawWicketRow(e, r); break;
            case MARKER_INTERVAL: DrawIntervalRow(e, r); break;
            case MARKER_BALL_EVENT: DrawMilestoneRow(e, r); break;
            default: break;
            }
        } else if (e.IsOverEnd()) {
            DrawOverEndRow(e, r);
        }
    }
}

void MatchScreen_DrawPartnership()
{
    if (g_infoScrollBar)
        g_infoScrollBar->mb_visible = 0;
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    const CShownCrease crease = MatchScreen_ShownCrease(*m);
    const CInnings& in = m->m_innings[ClampIndex(crease.mi_innings, INNINGS_SLOTS)];
    const CPartnership& p = in.m_partnerships[ClampIndex(in.CountWickets(), SIDE_PLAYERS)];
    DrawMatchText(611, 500, ALIGN_CENTRE, YELLOW, HeavyFont(), "Current Partnership");
    DrawMatchText(611, 565, ALIGN_CENTRE, WHITE, TitleFont(), "%s from %s", CountText(p.GetRuns(), "run", "runs").c_str(),
                  CountText(p.GetBalls(), "ball", "balls").c_str());
    // A partnership that has not begun (all out) has no batsmen to show.
    if (p.mi_state == PARTNERSHIP_NOT_BEGUN)
        return;
    const int striker = in.LineAtPosition(crease.mi_striker).mi_player;
    const CBattingLine& lineA = in.LineAtPosition(crease.mi_batsmanA);
    const CBattingLine& lineB = in.LineAtPosition(crease.mi_batsmanB);
    const int players[2] = {p.mi_batsman1, p.mi_batsman2};
    const int columnX[2] = {341, 881};
    for (int k = 0; k < 2; ++k) {
        const int x = columnX[k];
        const int player = players[k];
        DrawMatchText(x, 535, ALIGN_CENTRE, YELLOW, HeavyFont(), "Overall");
        const screenkit::CNameForms name = screenkit::FullPlayerNames(player);
        DrawNames(x, 500, ALIGN_CENTRE, player == striker ? YELLOW : WHITE, {TitleFont()}, PARTNER_NAME_WIDTH,
                  name.Whole(), {name});
        const CBattingLine* line = lineA.mi_player == player ? &lineA : lineB.mi_player == player ? &lineB : nullptr;
        if (line) {
            DrawMatchText(x, 555, ALIGN_CENTRE, WHITE, TitleFont(), "%s", CountText(line->GetRuns(), "run", "runs").c_str());
            DrawMatchText(x, 575, ALIGN_CENTRE, WHITE, TitleFont(), "%s",
                          CountText(line->GetBalls(), "ball", "balls").c_str());
        }
        DrawMatchText(x, 620, ALIGN_CENTRE, YELLOW, HeavyFont(), "Contribution");
        DrawMatchText(x, 640, ALIGN_CENTRE, WHITE, TitleFont(), "%s",
                      CountText(p.GetBatsmanRuns(k), "run", "runs").c_str());
        DrawMatchText(x, 660, ALIGN_CENTRE, WHITE, TitleFont(), "%s",
                      CountText(p.GetBatsmanBalls(k), "ball", "balls").c_str());
    }
}

void MatchScreen_DrawOtherScores()
{
    g_otherScoresFirst = 0;
    const int live = static_cast<int>(g_LiveMatches.size());
    int rows = live;
    if (live > 2) {
        if (g_infoScrollBar) {
            g_infoScrollBar->mb_visible = 1;
            g_infoScrollBar->mb_disabled = 0;
            g_otherScoresFirst = g_infoScrollBar->mi_value;
        }
        rows = 2;
    } else {
        RestScrollBar();
        if (g_infoScrollBar)
            g_infoScrollBar->mb_visible = 0;
        if (live == 1) {
            DrawMatchText(574, 516, ALIGN_CENTRE, NOTE_COLOUR, TitleFont(), "No other games currently being played");
            return;
        }
    }
    for (int i = 0; i < rows; ++i) {
        const int index = g_otherScoresFirst + i;
        if (index < 0 || index >= live || !g_LiveMatches[static_cast<size_t>(index)])
            continue;
        DrawOtherScoresRow(*g_LiveMatches[static_cast<size_t>(index)], i);
    }
}

void MatchScreen_DrawManhatten()
{
    DrawWidgetLine(379, 681, 980, 681, WHITE);
    DrawWidgetLine(379, 681, 379, 606, WHITE);
    DrawWidgetLine(379, 586, 980, 586, WHITE);
    DrawWidgetLine(379, 586, 379, 511, WHITE);
    DrawMatchText(680, 685, ALIGN_CENTRE, WHITE, SmallFont(), "Overs");
    DrawMatchText(680, 590, ALIGN_CENTRE, WHITE, SmallFont(), "Overs");
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    const int current = m->CurrentInningsSlot();
    DrawChartSide(*m, 0, 600);
    if (current > 0)
        DrawChartSide(*m, 1, 505);

    const int step = std::clamp(g_chartStep, 0, MAX_CHART_STEP);
    for (int j = 0; j <= current; ++j) {
        const int base = j == 1 ? 585 : 680;
        const uint32_t colour = j == 0 ? 0xFFFF0000u : j == 1 ? 0xFF00FF00u : 0x00000000u;
        const std::vector<COverTally>& overs = m->m_innings[j].mv_overTallies;
        for (size_t k = 0; k < overs.size(); ++k) {
            const int x = 380 + 12 * static_cast<int>(k);
            // Overs past the right edge of the surface are not drawn.
            if (x >= 1024)
                break;
            const int runs = overs[k].mi_runs;
            const int h = std::max(std::min(runs, step), 0);
            FillChartRect(x, base - 6 * h - 1, x + 11, base, colour);
            if (runs > MAX_CHART_STEP)
                FillWidgetRect(x, base - 75, x + 11, base - 73, 0xFF0000FFu);
        }
    }
}
