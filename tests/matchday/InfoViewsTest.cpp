// The info area's views as drawn: Recent Overs and Recent Balls from innings
// logs built in the test and from the engine's own log of a real match
// (with the ball-cell table the input handling reads), the current
// partnership, the other live matches and the runs-per-over chart; and a
// picture of each view.
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/MatchText.h"
#include "tests/common/FittedText.h"
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "screens/matchday/InfoViews.h"
#include "shell/gui/ListRow.h"
#include "world/Competition.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace infoviewstest {

namespace {

using fitted_text::FittedFrom;

// Picture positions of the tiles the tests look for.
constexpr int RUN0 = 36;
constexpr int NO_BALL = 60;
constexpr int BOWLED = 62;
constexpr int WIDE = 64;
constexpr int BYE = 65;
constexpr int CEL = 200;
constexpr int CHA = 201;

// The draw calls of one drawing function.
class CDrawn {
public:
    explicit CDrawn(const std::function<void()>& draw)
    {
        g_widgetDrawLog = &mv_calls;
        draw();
        g_widgetDrawLog = nullptr;
    }

    std::vector<std::string> TextsAt(int x, int y) const
    {
        std::vector<std::string> texts;
        for (const CWidgetDrawCall& c : mv_calls)
            if (c.mi_kind == DRAW_TEXT && c.mi_x == x && c.mi_y == y)
                texts.push_back(c.ms_text);
        return texts;
    }
    // The one text at a point; "" when none, "<n texts>" when several.
    std::string TextAt(int x, int y) const
    {
        std::vector<std::string> texts = TextsAt(x, y);
        if (texts.size() > 1)
            return "<" + std::to_string(texts.size()) + " texts>";
        return texts.empty() ? std::string() : texts.front();
    }
    const CWidgetDrawCall* Text(int x, int y) const
    {
        for (const CWidgetDrawCall& c : mv_calls)
            if (c.mi_kind == DRAW_TEXT && c.mi_x == x && c.mi_y == y)
                return &c;
        return nullptr;
    }
    // The tile drawn at a point; -1 for none.
    int TileAt(int x, int y) const
    {
        for (const CWidgetDrawCall& c : mv_calls)
            if (c.mi_kind == DRAW_SPRITE && c.mi_x == x && c.mi_y == y)
                return c.mi_code;
        return -1;
    }
    std::vector<CWidgetDrawCall> Calls(int kind) const
    {
        std::vector<CWidgetDrawCall> out;
        for (const CWidgetDrawCall& c : mv_calls)
            if (c.mi_kind == kind)
                out.push_back(c);
        return out;
    }
    bool HasRect(int kind, int x1, int y1, int x2, int y2, uint32_t colour) const
    {
        for (const CWidgetDrawCall& c : mv_calls)
            if (c.mi_kind == kind && c.mi_x == x1 && c.mi_y == y1 && c.mi_x2 == x2 && c.mi_y2 == y2 &&
                c.mi_colour == colour)
                return true;
        return false;
    }

    std::vector<CWidgetDrawCall> mv_calls;
};

// Log entries, written through the summary's names.
COverSummary Delivery(int over, int ball, int outcome, int runs, int replay, int bowler = 0, int striker = 1)
{
    COverSummary e;
    e.Form() = SUMMARY_BALL;
    e.Over() = over;
    e.BallOfOver() = ball;
    e.Outcome() = outcome;
    e.Runs() = runs;
    e.ReplayIndex() = replay;
    e.Bowler() = bowler;
    e.Striker() = striker;
    e.LengthCode() = 8001;
    e.MovementCode() = 9001;
    e.ShotCode() = 20101;
    return e;
}

COverSummary Marker(int code)
{
    COverSummary e;
    e.Form() = SUMMARY_MARKER;
    e.MarkerCode() = code;
    return e;
}

// The name the match screens give a player of the watched match.
std::string Surname(int player) { return MatchPlayerName(WatchedMatch(), player); }
std::string Initialled(int player)
{
    const CPlayer& p = PlayerOrBlank(player);
    return std::string(p.ms_initials) + " " + p.ms_surname;
}

} // namespace

class InfoViewsTest : public MatchDayScreenTest {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        EnterMatchScreen();
        ASSERT_NE(g_infoScrollBar, nullptr);
        g_scoreboardInnings = 0;
        Log().clear();
    }

    std::vector<COverSummary>& Log() { return Watched().m_innings[0].mv_overSummaries; }

    // The watched match played by computer captains (recorded, no
    // questions), a ball a slice, until it holds `balls` replays or `done`
    // holds.
    void PlayRecorded(size_t balls)
    {
        PlayRecordedUntil([&] { return Watched().mv_replays.size() >= balls; });
    }
    void PlayRecordedUntil(const std::function<bool()>& done) { PlayComputerUntil(done); }

    // Overs first..last of six plain deliveries each (replay index = a
    // running count from `replay`).
    void AddOvers(int first, int last, int replay = 0)
    {
        for (int over = first; over <= last; ++over)
            for (int ball = 1; ball <= 6; ++ball)
                Log().push_back(Delivery(over, ball, BALL_RUNS, 1, replay++));
    }
};

// ------------------------------------------------------------ the log

// The summary's names read the engine's field places: every delivery of a
// real match's first innings agrees with its replay, every end of an over with its tally,
// and the Recent Overs view totals each over as the tally does.
TEST_F(InfoViewsTest, SummaryNamesAgreeWithTheEngineAndOverRunsWithTheTally)
{
    // A whole first innings.
    CMatch& m = Watched();
    PlayRecordedUntil([&] { return m.mi_currentInnings >= 1 || m.mi_status == MATCHSTATUS_FINISHED; });
    const CInnings& in = m.m_innings[0];
    ASSERT_GE(in.mv_overTallies.size(), 15u);
    int deliveries = 0, overEnds = 0, wickets = 0;
    std::vector<int> overRuns(in.mv_overTallies.size() + 1, 0);
    int previousTotal = -1;
    for (const COverSummary& e : in.mv_overSummaries) {
        if (e.IsBall()) {
            ++deliveries;
            ASSERT_GE(e.ReplayIndex(), 0);
            ASSERT_LT(e.ReplayIndex(), static_cast<int>(m.mv_replays.size()));
            const CBallReplay& r = m.mv_replays[static_cast<size_t>(e.ReplayIndex())];
            EXPECT_EQ(e.Over(), r.mi_over);
            EXPECT_EQ(e.BallOfOver(), r.mi_ballOfOver);
            EXPECT_EQ(e.Bowler(), r.mi_bowler);
            EXPECT_EQ(e.Striker(), r.mi_striker);
            EXPECT_GE(e.LengthCode(), 8001);
            EXPECT_LE(e.LengthCode(), 8004);
            EXPECT_GE(e.MovementCode(), 9001);
            EXPECT_LE(e.MovementCode(), 9011);
            EXPECT_NE(OutcomeTile(e.Outcome(), e.Runs()), -1) << e.Outcome() << " " << e.Runs();
            if (e.Over() < static_cast<int>(overRuns.size()))
                overRuns[static_cast<size_t>(e.Over())] +=
                    e.Runs() + (e.Outcome() == BALL_NO_BALL || e.Outcome() == BALL_WIDE ? 1 : 0);
        } else if (e.IsOverEnd()) {
            ++overEnds;
            ASSERT_GE(e.Over(), 0);
            ASSERT_LT(e.Over(), static_cast<int>(in.mv_overTallies.size()));
            const COverTally& tally = in.mv_overTallies[static_cast<size_t>(e.Over())];
            EXPECT_EQ(e.OverRuns(), tally.mi_runs) << e.Over();
            EXPECT_EQ(e.OverBowler(), tally.mi_bowler) << e.Over();
            EXPECT_GE(e.OverTotal(), previousTotal); // a maiden adds nothing
            previousTotal = e.OverTotal();
            EXPECT_NE(e.OverBatsman(0), e.OverBatsman(1));
        } else if (e.IsMarker() && e.MarkerCode() == MARKER_WICKET) {
            ++wickets;
            EXPECT_GE(e.WicketHowOut(), DISMISSAL_BOWLED);
            EXPECT_LE(e.WicketHowOut(), DISMISSAL_RETIRED_OUT);
            EXPECT_NE(Surname(e.WicketBatsman()), "");
        }
    }
    EXPECT_GE(deliveries, 90);
    EXPECT_EQ(overEnds, static_cast<int>(in.mv_overTallies.size()));
    for (size_t k = 0; k < in.mv_overTallies.size(); ++k)
        EXPECT_EQ(overRuns[k], in.mv_overTallies[k].mi_runs) << "over " << k;
    std::printf("real log: %d deliveries, %d overs, %d wickets\n", deliveries, overEnds, wickets);

    // The view's runs of the newest over shown agree with the tally.
    g_infoScrollBar->mi_value = 0;
    CDrawn drawn(MatchScreen_DrawRecentOvers);
    const int newestOver = static_cast<int>(in.mv_overTallies.size()) - 1;
    const bool overOpen = std::any_of(in.mv_overSummaries.begin(), in.mv_overSummaries.end(),
                                      [&](const COverSummary& e) { return e.IsBall() && e.Over() > newestOver; });
    const int row = overOpen ? 1 : 0;
    EXPECT_EQ(drawn.TextAt(920, 516 + 40 * row),
              std::to_string(in.mv_overTallies[static_cast<size_t>(newestOver)].mi_runs));
}

// ------------------------------------------------------------ Recent Overs

TEST_F(InfoViewsTest, OverOrdinals)
{
    const struct {
        int number;
        const char* text;
    } rows[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {10, "10th"},  {11, "11th"},
                {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"},  {101, "101st"},
                {111, "111th"}, {112, "112th"}, {113, "113th"}, {122, "122nd"}};
    for (const auto& r : rows) {
        char text[24];
        FormatOverOrdinal(r.number, text, sizeof text);
        EXPECT_STREQ(text, r.text) << r.number;
    }
    // As drawn: the 13th over (number 12) heads the newest row.
    AddOvers(9, 12);
    CDrawn drawn(MatchScreen_DrawRecentOvers);
    EXPECT_EQ(drawn.TextAt(215, 516), "13th");
    EXPECT_EQ(drawn.TextAt(215, 556), "12th");
    EXPECT_EQ(drawn.TextAt(215, 596), "11th");
    EXPECT_EQ(drawn.TextAt(215, 636), "10th");
}

// An over with extras: every delivery a tile from column 1 on, the cells at
// row + 4 x column up to column 8, the ninth to eleventh deliveries drawn
// but not stored; notes leave no cell; the runs add one only for no balls
// and wides.
TEST_F(InfoViewsTest, RecentOversCellsTilesAndRuns)
{
    AddOvers(0, 1, 100); // replays 100..111
    std::vector<COverSummary>& log = Log();
    // Over 2: eleven deliveries (replays 200..210): a no ball, two wides, a
    // bye delivery (its run already counted), a bowled, runs.
    const int outcomes[11] = {BALL_RUNS, BALL_NO_BALL, BALL_WIDE, 298, BALL_WIDE, BALL_RUNS,
                              BALL_BOWLED, BALL_RUNS, BALL_NO_BALL, BALL_RUNS, BALL_RUNS};
    const int runs[11] = {4, 0, 1, 1, 0, 0, 0, 2, 0, 6, 1};
    for (int k = 0; k < 11; ++k) {
        log.push_back(Delivery(2, std::min(k + 1, 6), outcomes[k], runs[k], 200 + k, 7, 8));
        if (k == 6)
            log.push_back(Marker(MARKER_WICKET)); // a note inside the over
    }
    log.push_back(COverSummary{});
    log.back().Form() = SUMMARY_OVER;
    std::fill(std::begin(g_ballCellReplays), std::end(g_ballCellReplays), 77);

    CDrawn drawn(MatchScreen_DrawRecentOvers);
    // Newest over on row 0: "3rd", the bowler of its newest delivery, the
    // runs 4+0+1+1+0+0+0+2+0+6+1 = 15 and one each for two no balls and
    // two wides: 19 (the bye delivery adds nothing).
    EXPECT_EQ(drawn.TextAt(215, 516), "3rd");
    EXPECT_EQ(drawn.TextAt(280, 516), Surname(7));
    EXPECT_EQ(drawn.TextAt(920, 516), "19");
    EXPECT_EQ(drawn.Text(920, 516)->mi_align, ALIGN_CENTRE);
    EXPECT_EQ(drawn.TextAt(215, 556), "2nd");
    EXPECT_EQ(drawn.TextAt(920, 556), "6");
    EXPECT_EQ(drawn.TextAt(215, 596), "1st");
    EXPECT_EQ(drawn.TextAt(215, 636), ""); // three overs, three rows

    const int tiles[11] = {RUN0 + 4, NO_BALL, WIDE, BYE, WIDE, RUN0, BOWLED, RUN0 + 2, NO_BALL, RUN0 + 6, RUN0 + 1};
    EXPECT_EQ(drawn.TileAt(452, 512), -1); // column 0 stays empty
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(drawn.TileAt(452 + 40 * (k + 1), 512), tiles[k]) << k;
    for (int c = 0; c < 10; ++c) {
        SCOPED_TRACE(c);
        // Column 9 (the ninth delivery) is drawn but not stored: a click
        // reaches columns 0 to 8 only.
        EXPECT_EQ(g_ballCellReplays[0 + 4 * c], c == 0 || c == 9 ? -1 : 200 + c - 1);
        // Rows 1 and 2: overs 1 and 0, six deliveries each.
        EXPECT_EQ(g_ballCellReplays[1 + 4 * c], c >= 1 && c <= 6 ? 106 + c - 1 : -1);
        EXPECT_EQ(g_ballCellReplays[2 + 4 * c], c >= 1 && c <= 6 ? 100 + c - 1 : -1);
        EXPECT_EQ(g_ballCellReplays[3 + 4 * c], -1);
    }
    // The bowled delivery shows the bowled tile; the frame and headings.
    EXPECT_EQ(drawn.TileAt(452 + 40 * 7, 512), BOWLED);
    EXPECT_EQ(drawn.TextAt(215, 490), "Over");
    EXPECT_EQ(drawn.TextAt(280, 490), "Bowler");
    EXPECT_EQ(drawn.TextAt(920, 490), "Runs");
    EXPECT_TRUE(drawn.HasRect(DRAW_BLEND, 272, 508, 890, 546, 0xFF131313u));
    EXPECT_TRUE(drawn.HasRect(DRAW_BLEND, 892, 548, 967, 586, 0xFF0A0A0Au));
    EXPECT_TRUE(drawn.HasRect(DRAW_DIM, 203, 452, 967, 506, 0));
    EXPECT_TRUE(drawn.HasRect(DRAW_DIM, 203, 670, 967, 695, 0));
}

// The scroll bar: disabled (and put back to normal) while the newest over
// number is below 5, the four newest overs shown; from then on enabled with
// its maximum following the overs, a value beyond it lowered, and the rows
// starting that many overs back.
TEST_F(InfoViewsTest, RecentOversScrollBar)
{
    CScrollBar& bar = *g_infoScrollBar;
    AddOvers(0, 4);
    bar.mb_disabled = 0;
    bar.mi_state = WIDGET_HOVER;
    bar.mi_value = 2; // ignored while the bar is disabled
    {
        CDrawn drawn(MatchScreen_DrawRecentOvers);
        EXPECT_EQ(bar.mb_disabled, 1);
        EXPECT_EQ(bar.mi_state, WIDGET_NORMAL);
        EXPECT_EQ(drawn.TextAt(215, 516), "5th");
        EXPECT_EQ(drawn.TextAt(215, 636), "2nd");
    }
    AddOvers(5, 5, 30);
    bar.mi_value = 9;
    {
        CDrawn drawn(MatchScreen_DrawRecentOvers);
        EXPECT_EQ(bar.mb_disabled, 0);
        EXPECT_EQ(bar.mi_maximum, 2);
        EXPECT_EQ(bar.mi_value, 2);
        EXPECT_EQ(drawn.TextAt(215, 516), "4th"); // two overs back from the 6th
        EXPECT_EQ(drawn.TextAt(215, 636), "1st");
        EXPECT_EQ(g_ballCellReplays[0 + 4 * 1], 18); // first ball of over 3
    }
    AddOvers(6, 9, 36);
    bar.mi_value = 1;
    {
        CDrawn drawn(MatchScreen_DrawRecentOvers);
        EXPECT_EQ(bar.mi_maximum, 6);
        EXPECT_EQ(bar.mi_value, 1);
        EXPECT_EQ(drawn.TextAt(215, 516), "9th");
    }
}

TEST_F(InfoViewsTest, EmptyLogShowsNoBallsBowled)
{
    std::fill(std::begin(g_ballCellReplays), std::end(g_ballCellReplays), 5);
    g_infoScrollBar->mb_disabled = 0;
    for (auto draw : {MatchScreen_DrawRecentOvers, MatchScreen_DrawRecentBalls}) {
        CDrawn drawn(draw);
        EXPECT_EQ(drawn.TextAt(574, 516), "No balls bowled");
        EXPECT_EQ(drawn.Text(574, 516)->mi_colour, 0xFFCDCD00u);
        EXPECT_EQ(g_infoScrollBar->mb_disabled, 1);
        for (int32_t cell : g_ballCellReplays)
            EXPECT_EQ(cell, -1);
    }
    // A scorecard innings outside the four records reads as no log.
    AddOvers(0, 0);
    g_scoreboardInnings = 7;
    CDrawn drawn(MatchScreen_DrawRecentBalls);
    EXPECT_EQ(drawn.TextAt(574, 516), "No balls bowled");
}

// ------------------------------------------------------------ Recent Balls

// Each kind of row, newest at the top, and the cell table: a delivery's
// replay index on its row, -1 on every note's row.
TEST_F(InfoViewsTest, RecentBallsRowsOfEachKind)
{
    CMatch& m = Watched();
    const int bowler = m.m_away.m_players[10].mi_player;
    const int batsman = m.m_home.m_players[0].mi_player;
    const int fielder = m.m_away.m_players[3].mi_player;
    CPlayer* player = PlayerByIndex(batsman);
    ASSERT_NE(player, nullptr);
    player->mi_battingHand = 1;

    std::vector<COverSummary>& log = Log();
    COverSummary ball = Delivery(3, 4, BALL_RUNS, 4, 17, bowler, batsman);
    ball.LengthCode() = 8003;
    ball.MovementCode() = 9007;
    ball.ShotCode() = 20104;
    COverSummary wicket = Marker(MARKER_WICKET);
    wicket.WicketBatsman() = batsman;
    wicket.WicketBowler() = bowler;
    wicket.WicketFielder() = fielder;
    wicket.WicketHowOut() = DISMISSAL_CAUGHT;
    wicket.WicketRuns() = 57;
    wicket.WicketBalls() = 80;
    wicket.WicketMinutes() = 102;
    wicket.WicketFours() = 6;
    wicket.WicketSixes() = 1;
    COverSummary over;
    over.Form() = SUMMARY_OVER;
    over.Over() = 3;
    over.OverTotal() = 88;
    over.OverWickets() = 2;
    over.OverRuns() = 1;
    over.OverBatsman(0) = batsman;
    over.OverBatsmanRuns(0) = 31;
    over.OverBatsmanBalls(0) = 40;
    over.OverBatsmanFours(0) = 3;
    over.OverBatsmanSixes(0) = 1;
    over.OverBatsman(1) = fielder;
    over.OverBatsmanRuns(1) = 2;
    over.OverBatsmanBalls(1) = 9;
    over.OverBowler() = bowler;
    over.OverBowlerOvers() = 4;
    over.OverBowlerMaidens() = 1;
    over.OverBowlerRuns() = 12;
    over.OverBowlerWickets() = 2;
    COverSummary lunch = Marker(MARKER_INTERVAL);
    lunch.IntervalKind() = 1;
    // Oldest first: the view shows the newest four, newest on row 0.
    log = {lunch, over, wicket, ball};
    std::fill(std::begin(g_ballCellReplays), std::end(g_ballCellReplays), 9);
    g_infoScrollBar->mi_value = 3; // left by another view: the idle bar counts as 0
    {
        CDrawn drawn(MatchScreen_DrawRecentBalls);
        EXPECT_EQ(g_infoScrollBar->mb_disabled, 1); // four entries
        // Row 0: the delivery.
        EXPECT_EQ(drawn.TextAt(220, 520), "3.4");
        EXPECT_EQ(drawn.TextAt(285, 520), Surname(bowler));
        EXPECT_EQ(drawn.TextAt(450, 520), "to");
        EXPECT_EQ(drawn.Text(450, 520)->mi_colour, YELLOW);
        EXPECT_EQ(drawn.TextAt(485, 520), Surname(batsman));
        EXPECT_EQ(drawn.TileAt(660, 510), 70);  // yorker
        EXPECT_EQ(drawn.TileAt(730, 510), 134); // leg break
        EXPECT_EQ(drawn.TileAt(810, 510), 174); // cover drive, left-handed
        EXPECT_EQ(drawn.TileAt(910, 510), RUN0 + 4);
        EXPECT_EQ(g_ballCellReplays[0], 17);
        // Row 1: the wicket.
        EXPECT_TRUE(drawn.HasRect(DRAW_BLEND, 370, 548, 678, 586, 0xFF040404u));
        EXPECT_EQ(drawn.TextAt(220, 560), Initialled(batsman));
        EXPECT_EQ(drawn.TextAt(380, 560), "c " + Initialled(fielder));
        EXPECT_EQ(drawn.TextAt(520, 560), "b " + Initialled(bowler));
        EXPECT_EQ(drawn.TextAt(740, 553), "57");
        EXPECT_EQ(drawn.Text(740, 553)->m_font, &Game().m_largeFont);
        EXPECT_EQ(drawn.Text(740, 553)->mi_align, ALIGN_RIGHT);
        EXPECT_EQ(drawn.TextAt(800, 560), "80b");
        EXPECT_EQ(drawn.TextAt(845, 560), "102m");
        EXPECT_EQ(drawn.TextAt(960, 560), "(6x4, 1x6)");
        EXPECT_EQ(drawn.Text(960, 560)->mi_colour, YELLOW);
        // Row 2: the end of the over.
        EXPECT_TRUE(drawn.HasRect(DRAW_BLEND, 887, 588, 967, 626, 0xFF040404u));
        EXPECT_EQ(drawn.TextAt(220, 600), "End Of Over 4");
        EXPECT_EQ(drawn.TextAt(401, 600), "1 run");
        EXPECT_EQ(drawn.TextAt(950, 593), "88/2");
        EXPECT_EQ(drawn.TextAt(475, 591), Surname(batsman));
        EXPECT_EQ(drawn.TextAt(570, 591), "31 (40)");
        // The boundaries after the runs, in the tiny font where the small
        // one would reach into the bowler's cell (from x 710), their line's
        // middle kept.
        const CWidgetDrawCall* boundaries = drawn.Text(632, 592);
        ASSERT_NE(boundaries, nullptr);
        EXPECT_EQ(boundaries->ms_text, "(3 x 4, 1 x 6)");
        EXPECT_LE(fitted_text::Extent(*boundaries).right, 708);
        EXPECT_EQ(drawn.TextAt(475, 606), Surname(fielder));
        EXPECT_EQ(drawn.TextAt(570, 606), "2 (9)");
        EXPECT_EQ(drawn.TextAt(632, 606), ""); // no boundaries
        EXPECT_EQ(drawn.TextAt(720, 599), Surname(bowler));
        EXPECT_EQ(drawn.TextAt(825, 599), "4-1-12-2");
        EXPECT_EQ(drawn.Text(825, 599)->m_font, &Game().m_smallFont);
        // Row 3: lunch.
        EXPECT_EQ(drawn.TextAt(593, 640), "Lunch");
        for (int r = 1; r < 4; ++r)
            EXPECT_EQ(g_ballCellReplays[r], -1) << r;
        for (int i = 4; i < BALL_CELL_COUNT; ++i)
            EXPECT_EQ(g_ballCellReplays[i], -1) << i;
    }

    // The how-out texts, the other intervals, the milestones, the boundary
    // forms, a right-hander's shot and an unknown note.
    struct HowOut {
        int code;
        std::string at380;
        bool bowlerLine;
    };
    const HowOut howOuts[] = {{DISMISSAL_BOWLED, "", true},
                              {DISMISSAL_LBW, "lbw", true},
                              {DISMISSAL_STUMPED, "st " + Initialled(fielder), true},
                              {DISMISSAL_RUN_OUT, "Run out", false},
                              {DISMISSAL_HIT_WICKET, "", true}};
    for (const HowOut& h : howOuts) {
        SCOPED_TRACE(h.code);
        wicket.WicketHowOut() = h.code;
        log = {wicket};
        CDrawn drawn(MatchScreen_DrawRecentBalls);
        EXPECT_EQ(drawn.TextAt(220, 520), Initialled(batsman));
        EXPECT_EQ(drawn.TextAt(380, 520), h.at380);
        EXPECT_EQ(drawn.TextAt(520, 520), h.bowlerLine ? "b " + Initialled(bowler) : "");
        EXPECT_EQ(drawn.TextAt(740, 513), h.bowlerLine ? "57" : "");
        EXPECT_EQ(drawn.TextAt(960, 520), h.bowlerLine ? "(6x4, 1x6)" : "");
    }
    COverSummary tea = Marker(MARKER_INTERVAL);
    tea.IntervalKind() = 2;
    COverSummary close = Marker(MARKER_INTERVAL);
    close.IntervalKind() = 3;
    COverSummary runsMilestone = Marker(MARKER_BALL_EVENT);
    runsMilestone.MilestoneValue() = 100;
    runsMilestone.MilestoneBatsman() = batsman;
    runsMilestone.MilestoneBatting() = 1;
    COverSummary wicketsMilestone = Marker(MARKER_BALL_EVENT);
    wicketsMilestone.MilestoneValue() = 5;
    wicketsMilestone.MilestoneBowler() = bowler;
    over.OverRuns() = 7;
    over.OverBatsmanFours(0) = 2;
    over.OverBatsmanSixes(0) = 0;
    over.OverBatsmanSixes(1) = 3;
    ball.Striker() = fielder; // right-handed
    log = {Marker(12), tea, close, runsMilestone, wicketsMilestone, over, ball};
    PlayerByIndex(fielder)->mi_battingHand = 0;
    for (int value : {0, 3}) {
        g_infoScrollBar->mi_value = value;
        CDrawn drawn(MatchScreen_DrawRecentBalls);
        EXPECT_EQ(g_infoScrollBar->mb_disabled, 0);
        EXPECT_EQ(g_infoScrollBar->mi_maximum, 3);
        if (value == 0) {
            EXPECT_EQ(drawn.TileAt(810, 510), 173); // cover drive, right-handed
            EXPECT_EQ(drawn.TextAt(401, 560), "7 runs");
            EXPECT_EQ(drawn.TextAt(632, 551), "(2 x 4)");
            EXPECT_EQ(drawn.TextAt(632, 566), "(3 x 6)");
            EXPECT_EQ(drawn.TextAt(593, 600), "That's 5 wickets for " + Surname(bowler));
            EXPECT_EQ(drawn.TextAt(593, 640), "That's 100 runs for " + Surname(batsman));
            EXPECT_EQ(g_ballCellReplays[0], 17);
        } else {
            // Three back: the unknown note draws nothing on row 3.
            EXPECT_EQ(drawn.TextAt(593, 520), "That's 100 runs for " + Surname(batsman));
            EXPECT_EQ(drawn.TextAt(593, 560), "Close");
            EXPECT_EQ(drawn.TextAt(593, 600), "Tea");
            EXPECT_FALSE(drawn.HasRect(DRAW_BLEND, 208, 628, 967, 666, 0xFF040404u));
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(g_ballCellReplays[r], -1) << r;
        }
    }
}

// The marker over an outcome: celebration before chance, none for a replay
// index the match does not hold; in both ball-by-ball views.
TEST_F(InfoViewsTest, CelebrationAndChanceMarkers)
{
    CMatch& m = Watched();
    m.mv_replays.resize(3);
    m.mv_replays[0].mb_celebration = 1;
    m.mv_replays[0].mb_chance = 1;
    m.mv_replays[1].mb_chance = 1;
    Log() = {Delivery(0, 1, BALL_RUNS, 6, 0), Delivery(0, 2, BALL_RUNS, 0, 1), Delivery(0, 3, BALL_RUNS, 0, 2),
             Delivery(0, 4, BALL_RUNS, 0, 3), Delivery(0, 5, BALL_RUNS, 0, -1)};
    EXPECT_EQ(DeliveryMarkerTile(0), CEL);
    EXPECT_EQ(DeliveryMarkerTile(1), CHA);
    EXPECT_EQ(DeliveryMarkerTile(2), -1);
    EXPECT_EQ(DeliveryMarkerTile(3), -1);
    EXPECT_EQ(DeliveryMarkerTile(-1), -1);
    CDrawn overs(MatchScreen_DrawRecentOvers);
    EXPECT_EQ(overs.TileAt(492 + 2, 512 + 2), CEL);
    EXPECT_EQ(overs.TileAt(532 + 2, 512 + 2), CHA);
    EXPECT_EQ(overs.TileAt(572 + 2, 512 + 2), -1);
    EXPECT_EQ(overs.Calls(DRAW_SPRITE).size(), 7u); // five tiles, two markers
    g_infoScrollBar->mi_value = 0;
    CDrawn balls(MatchScreen_DrawRecentBalls);
    EXPECT_EQ(balls.TileAt(912, 512 + 3 * 40), CHA); // replay 1, three rows down
    EXPECT_EQ(g_ballCellReplays[0], -1);
    EXPECT_EQ(g_ballCellReplays[3], 1);
}

// ------------------------------------------------------------ Partnership

TEST_F(InfoViewsTest, PartnershipOfTheBatsmenAtTheCrease)
{
    PlayRecorded(40);
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    const CPartnership& p = in.m_partnerships[in.CountWickets()];
    ASSERT_EQ(p.mi_state, PARTNERSHIP_IN_PROGRESS);
    const int striker = in.LineAtPosition(m.mi_striker).mi_player;
    g_infoScrollBar->mb_visible = 1;
    CDrawn drawn(MatchScreen_DrawPartnership);
    EXPECT_EQ(g_infoScrollBar->mb_visible, 0);
    EXPECT_EQ(drawn.TextAt(611, 500), "Current Partnership");
    EXPECT_EQ(drawn.Text(611, 500)->m_font, &Game().m_heavyFont);
    EXPECT_EQ(drawn.TextAt(611, 565),
              std::to_string(p.GetRuns()) + " runs from " + std::to_string(p.GetBalls()) + " balls");
    const int players[2] = {p.mi_batsman1, p.mi_batsman2};
    const int xs[2] = {341, 881};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const int x = xs[k];
        const CPlayer& player = PlayerOrBlank(players[k]);
        EXPECT_EQ(drawn.TextAt(x, 500), std::string(player.ms_firstName) + " " + player.ms_surname);
        EXPECT_EQ(drawn.Text(x, 500)->mi_colour, players[k] == striker ? YELLOW : WHITE);
        const CBattingLine& line = in.LineAtPosition(m.mi_batsmanA).mi_player == players[k]
                                       ? in.LineAtPosition(m.mi_batsmanA)
                                       : in.LineAtPosition(m.mi_batsmanB);
        EXPECT_EQ(drawn.TextAt(x, 535), "Overall");
        EXPECT_EQ(drawn.TextAt(x, 555), std::to_string(line.GetRuns()) + " runs");
        EXPECT_EQ(drawn.TextAt(x, 575), std::to_string(line.GetBalls()) + " balls");
        EXPECT_EQ(drawn.TextAt(x, 620), "Contribution");
        EXPECT_EQ(drawn.TextAt(x, 640), std::to_string(p.GetBatsmanRuns(k)) + " runs");
        EXPECT_EQ(drawn.TextAt(x, 660), std::to_string(p.GetBatsmanBalls(k)) + " balls");
    }
    // Exactly one of them is the striker, drawn yellow.
    EXPECT_NE(drawn.Text(341, 500)->mi_colour, drawn.Text(881, 500)->mi_colour);

    // All out: the eleventh partnership never began; only its heading and
    // its (empty) figures show.
    for (int j = 0; j < 10; ++j)
        in.m_batting[j].mi_howOut = DISMISSAL_BOWLED;
    CDrawn allOut(MatchScreen_DrawPartnership);
    EXPECT_EQ(allOut.TextAt(611, 500), "Current Partnership");
    EXPECT_EQ(allOut.TextAt(611, 565), "0 runs from 0 balls");
    EXPECT_EQ(allOut.TextAt(341, 535), "");
    EXPECT_EQ(allOut.TextAt(881, 640), "");
}

// ------------------------------------------------------------ Other Scores

TEST_F(InfoViewsTest, OtherScoresWithOneTwoAndFiveLiveMatches)
{
    CScrollBar& bar = *g_infoScrollBar;
    // Scores in the other matches: match 1 all out, then 3 down in record 1;
    // match 2 in its first innings.
    CMatch& second = *g_LiveMatches[1];
    second.m_innings[0].mb_started = 1;
    for (int j = 0; j < 10; ++j)
        second.m_innings[0].m_batting[j].mi_howOut = DISMISSAL_CAUGHT;
    second.m_innings[0].mi_extras[EXTRAS_BYES] = 150;
    second.m_innings[1].mb_started = 1;
    for (int j = 0; j < 3; ++j)
        second.m_innings[1].m_batting[j].mi_howOut = DISMISSAL_LBW;
    second.m_innings[1].mi_extras[EXTRAS_WIDES] = 42;

    // Five live matches: two more cup matches of the day.
    auto extra = [&](int id) {
        return matchday_fixture::MakeDayMatch(id, matchday_fixture::CUP, 1103, 1104, m_calendar.m_date);
    };
    g_LiveMatches.push_back(extra(4));
    g_LiveMatches.push_back(extra(5));
    g_LiveMatches[3]->mi_competitionId = 503;
    g_LiveMatches[4]->mi_competitionId = 601;
    bar.mi_value = 1;
    bar.mb_visible = 0;
    bar.mb_disabled = 1;
    {
        CDrawn drawn(MatchScreen_DrawOtherScores);
        EXPECT_EQ(bar.mb_visible, 1);
        EXPECT_EQ(bar.mb_disabled, 0);
        EXPECT_EQ(g_otherScoresFirst, 1);
        // Row 0 is live match 1, row 1 live match 2.
        const CGround* ground = FindGround(second.mi_groundId);
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(drawn.TextAt(230, 510), ground->ms_name);
        EXPECT_EQ(drawn.Text(230, 510)->mi_colour, YELLOW);
        const CCompetition* cup = FindCompetition(matchday_fixture::CUP);
        ASSERT_NE(cup, nullptr);
        EXPECT_EQ(drawn.TextAt(630, 510), cup->ms_shortName);
        EXPECT_TRUE(FittedFrom(drawn.TextAt(230, 530), second.GetSideName(second.m_innings[0].mi_battingSide)));
        // A long club name is cut before the score beside it.
        EXPECT_LE(fitted_text::Extent(*drawn.Text(230, 530)).right, 425);
        EXPECT_EQ(drawn.TextAt(430, 530), "150");    // all out: the total alone
        EXPECT_EQ(drawn.TextAt(530, 530), "");       // record 2 not started
        EXPECT_TRUE(FittedFrom(drawn.TextAt(230, 550), second.GetSideName(second.m_innings[0].mi_fieldingSide)));
        EXPECT_EQ(drawn.TextAt(430, 550), "42/3");   // total first, always
        EXPECT_EQ(drawn.TextAt(230, 570), second.GetSituationText());
        EXPECT_EQ(drawn.Text(230, 570)->m_font, &Game().m_smallFont);
        EXPECT_TRUE(FittedFrom(drawn.TextAt(230, 620),
                               g_LiveMatches[2]->GetSideName(g_LiveMatches[2]->m_innings[0].mi_battingSide)));
    }
    bar.mi_value = 3;
    {
        CDrawn drawn(MatchScreen_DrawOtherScores);
        EXPECT_EQ(drawn.TextAt(630, 510), "Tour");
        EXPECT_EQ(drawn.TextAt(630, 600), "Test");
    }
    g_LiveMatches[4]->mi_competitionId = 602;
    {
        CDrawn drawn(MatchScreen_DrawOtherScores);
        EXPECT_EQ(drawn.TextAt(630, 600), "ODI");
    }
    // A value past the list (matches went away): only rows with a match.
    bar.mi_value = 4;
    {
        CDrawn drawn(MatchScreen_DrawOtherScores);
        EXPECT_NE(drawn.TextAt(230, 510), "");
        EXPECT_EQ(drawn.TextAt(230, 600), "");
    }

    // Two: both listed (the watched match too), no scroll bar.
    g_LiveMatches.resize(2);
    bar.mi_state = WIDGET_HOVER;
    {
        CDrawn drawn(MatchScreen_DrawOtherScores);
        EXPECT_EQ(bar.mb_visible, 0);
        EXPECT_EQ(bar.mb_disabled, 1);
        EXPECT_EQ(bar.mi_state, WIDGET_NORMAL);
        EXPECT_EQ(g_otherScoresFirst, 0);
        EXPECT_TRUE(FittedFrom(drawn.TextAt(230, 530), Watched().GetSideName(Watched().m_innings[0].mi_battingSide)));
        EXPECT_EQ(drawn.TextAt(430, 620), "150");
        EXPECT_EQ(drawn.TextAt(574, 516), "");
    }
    // One: only the message.
    g_LiveMatches.resize(1);
    {
        CDrawn drawn(MatchScreen_DrawOtherScores);
        EXPECT_EQ(drawn.TextAt(574, 516), "No other games currently being played");
        EXPECT_EQ(drawn.Calls(DRAW_TEXT).size(), 1u);
        EXPECT_EQ(bar.mb_visible, 0);
    }
}

// ------------------------------------------------------------ Manhatten

// Bars grow with the chart step up to 12 (6 pixels a run), never below 0;
// an over of more than 12 runs gets the blue marker; the second innings in
// green on the upper chart once it is under way; later innings transparent.
TEST_F(InfoViewsTest, ManhattenBarsAndTexts)
{
    CMatch& m = Watched();
    CInnings& first = m.m_innings[0];
    const int runs[6] = {0, 5, 12, 13, 20, -3};
    first.mv_overTallies.clear();
    for (int r : runs)
        first.mv_overTallies.push_back(COverTally{r, 0, 0});
    first.mb_started = 1;
    first.mi_extras[EXTRAS_BYES] = 47;
    first.mi_balls = 36;
    for (int j = 0; j < 4; ++j)
        first.m_batting[j].mi_howOut = DISMISSAL_BOWLED;
    m.mi_currentInnings = 0;

    struct Case {
        int step;
        int heights[6];
    };
    const Case cases[] = {{0, {0, 0, 0, 0, 0, 0}}, {3, {0, 3, 3, 3, 3, 0}}, {12, {0, 5, 12, 12, 12, 0}},
                          {40, {0, 5, 12, 12, 12, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        g_chartStep = c.step;
        CDrawn drawn(MatchScreen_DrawManhatten);
        for (int k = 0; k < 6; ++k) {
            const int x = 380 + 12 * k;
            EXPECT_TRUE(drawn.HasRect(DRAW_FILL, x, 680 - 6 * c.heights[k] - 1, x + 11, 680, 0xFFFF0000u)) << k;
            EXPECT_EQ(drawn.HasRect(DRAW_FILL, x, 605, x + 11, 607, 0xFF0000FFu), runs[k] > 12) << k;
        }
        EXPECT_EQ(drawn.Calls(DRAW_FILL).size(), 8u);
    }
    CDrawn drawn(MatchScreen_DrawManhatten);
    EXPECT_TRUE(drawn.HasRect(DRAW_LINE, 379, 681, 980, 681, WHITE));
    EXPECT_TRUE(drawn.HasRect(DRAW_LINE, 379, 586, 379, 511, WHITE));
    EXPECT_EQ(drawn.TextsAt(680, 685), std::vector<std::string>{"Overs"});
    EXPECT_EQ(drawn.TextAt(680, 590), "Overs");
    EXPECT_TRUE(FittedFrom(drawn.TextAt(230, 600), m.GetSideName(first.mi_battingSide)));
    EXPECT_EQ(drawn.Text(230, 600)->m_font, &Game().m_secondTextFont);
    EXPECT_LE(fitted_text::Extent(*drawn.Text(230, 600)).right, 375); // short of the chart's axis
    EXPECT_EQ(drawn.TextAt(230, 620), std::to_string(first.GetTotal()) + "/4");
    char rate[32];
    std::snprintf(rate, sizeof rate, "Run Rate: %2.2f", static_cast<double>(first.GetRunRate()));
    EXPECT_EQ(drawn.TextAt(230, 640), rate);
    EXPECT_EQ(drawn.TextAt(230, 505), ""); // the second innings has not come

    // The second innings under way: its texts and green bars above; the
    // first innings all out.
    for (int j = 0; j < 10; ++j)
        first.m_batting[j].mi_howOut = DISMISSAL_BOWLED;
    CInnings& second = m.m_innings[1];
    second.mv_overTallies = {COverTally{7, 0, 0}, COverTally{14, 0, 0}};
    second.mb_started = 1;
    m.mi_currentInnings = 1;
    g_chartStep = 12;
    {
        CDrawn d(MatchScreen_DrawManhatten);
        EXPECT_EQ(d.TextAt(230, 620), std::to_string(first.GetTotal()) + " all out");
        EXPECT_TRUE(FittedFrom(d.TextAt(230, 505), m.GetSideName(second.mi_battingSide)));
        EXPECT_EQ(d.TextAt(230, 525), std::to_string(second.GetTotal()) + "/0");
        EXPECT_EQ(d.TextAt(230, 545), "Run Rate: 0.00");
        EXPECT_TRUE(d.HasRect(DRAW_FILL, 380, 585 - 42 - 1, 391, 585, 0xFF00FF00u));
        EXPECT_TRUE(d.HasRect(DRAW_FILL, 392, 585 - 72 - 1, 403, 585, 0xFF00FF00u));
        EXPECT_TRUE(d.HasRect(DRAW_FILL, 392, 510, 403, 512, 0xFF0000FFu));
    }
    // A third innings (a two-innings match): its bars are recorded in the
    // transparent colour on the lower chart and leave the surface alone.
    CInnings& third = m.m_innings[2];
    third.mv_overTallies = {COverTally{9, 0, 0}, COverTally{9, 0, 0}};
    m.mi_currentInnings = 2;
    {
        CDrawn d(MatchScreen_DrawManhatten);
        EXPECT_TRUE(d.HasRect(DRAW_FILL, 380, 680 - 54 - 1, 391, 680, 0x00000000u));
    }
    System().Canvas().Clear(0xFF102030u);
    MatchScreen_DrawManhatten();
    EXPECT_EQ(System().Canvas().At(395, 670), 0xFFFF0000u); // the first innings' bar still shows
    EXPECT_EQ(System().Canvas().At(385, 660), 0xFF102030u); // nothing where only the third's stands
    // A long innings: overs past the surface's right edge are not drawn.
    first.mv_overTallies.assign(80, COverTally{4, 0, 0});
    m.mi_currentInnings = 0;
    CDrawn wide(MatchScreen_DrawManhatten);
    EXPECT_EQ(wide.Calls(DRAW_FILL).size(), 54u); // x = 380 + 12k below 1024
}

// ------------------------------------------------------------ screenshots

namespace {

// The screen with a view chosen. The info area draws the view by
// g_infoView; where it has not yet done so the view is drawn onto the
// rendered screen, as the info area would.
void ShootView(CGame& game, CSystem& system, int32_t view, void (*draw)(), const char* caption, const char* name)
{
    g_infoView = view;
    g_infoViewList->SetCaption(caption);
    // The scroll bar as the view list leaves it.
    g_infoScrollBar->mb_visible = view == SCOREVIEW_RECENT_OVERS || view == SCOREVIEW_RECENT_BALLS ||
                                  view == SCOREVIEW_OTHER_SCORES;
    std::vector<CWidgetDrawCall> calls;
    g_widgetDrawLog = &calls;
    game.Render();
    std::vector<CWidgetDrawCall> own;
    g_widgetDrawLog = &own;
    draw();
    g_widgetDrawLog = nullptr;
    bool drawnByTheArea = !own.empty();
    for (const CWidgetDrawCall& c : own) {
        const bool found = std::any_of(calls.begin(), calls.end(), [&](const CWidgetDrawCall& d) {
            return d.mi_kind == c.mi_kind && d.mi_x == c.mi_x && d.mi_y == c.mi_y && d.ms_text == c.ms_text;
        });
        if (!found) {
            drawnByTheArea = false;
            break;
        }
    }
    if (drawnByTheArea) {
        game.Render();
    } else {
        game.Render();
        draw();
    }
    const std::string path = matchday_shots::ShotPath(name);
    EXPECT_TRUE(matchday_shots::SavePng(system.Canvas(), path)) << path;
    std::printf("screenshot: %s%s\n", path.c_str(), drawnByTheArea ? "" : " (view drawn over the frame)");
}

} // namespace

TEST_F(InfoViewsTest, Screenshots)
{
    // A limited-overs day: the user's match as a 50-over match, played by
    // the computer captains into the second innings, the user's club
    // batting first.
    CMatch& m = Watched();
    m.mi_matchType = MATCHTYPE_ONE_DAY;
    m.mi_length = 12;
    m.m_conditions.mi_oversPerBowler = 3;
    PlayRecordedUntil([&] { return m.mi_currentInnings >= 1 && m.m_innings[1].mi_balls >= 45; });
    ASSERT_EQ(m.mi_currentInnings, 1);
    ASSERT_NE(m.mi_status, MATCHSTATUS_FINISHED);
    Game().SwitchScreen(MAIN_SCREEN);
    EnterMatchScreen();
    // The other matches in play too.
    for (size_t i = 1; i < g_LiveMatches.size(); ++i) {
        CMatch& other = *g_LiveMatches[i];
        g_simulatedMatch = static_cast<int>(i);
        for (int s = 0; s < 300 && other.mi_status != MATCHSTATUS_FINISHED; ++s) {
            other.UpdateTimeSlice();
            if (other.mi_status == MATCHSTATUS_CLOSE_OF_PLAY)
                break;
        }
    }
    g_simulatedMatch = 0;
    g_scoreboardInnings = m.CurrentInningsSlot();
    g_infoScrollBar->mi_value = 0;
    std::printf("innings %d: %zu and %zu log entries, %zu replays, status %d\n", m.CurrentInningsSlot(),
                m.m_innings[0].mv_overSummaries.size(), m.m_innings[1].mv_overSummaries.size(), m.mv_replays.size(),
                m.mi_status);
    ShootView(Game(), System(), SCOREVIEW_RECENT_OVERS, MatchScreen_DrawRecentOvers, "Recent Overs",
              "match_recent_overs");
    ShootView(Game(), System(), SCOREVIEW_RECENT_BALLS, MatchScreen_DrawRecentBalls, "Recent Balls",
              "match_recent_balls");
    ShootView(Game(), System(), SCOREVIEW_PARTNERSHIP, MatchScreen_DrawPartnership, "Partnership",
              "match_partnership");
    ShootView(Game(), System(), SCOREVIEW_OTHER_SCORES, MatchScreen_DrawOtherScores, "Other Scores",
              "match_other_scores");
    g_chartStep = MAX_CHART_STEP;
    ShootView(Game(), System(), SCOREVIEW_MANHATTEN, MatchScreen_DrawManhatten, "Manhatten", "match_manhatten");
    // The chart's red and green bars are on the surface.
    bool red = false, green = false;
    for (int x = 380; x < 520; ++x) {
        red = red || System().Canvas().At(x, 678) == 0xFFFF0000u;
        green = green || System().Canvas().At(x, 583) == 0xFF00FF00u;
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(green);
}

} // namespace infoviewstest
