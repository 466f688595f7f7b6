// The column texts of the fixtures, results and statistics lists.
#include "MatchListFixture.h"

#include "world/International.h"

#include <cstring>
#include <string>
#include <vector>

namespace listtextstest {

using ListTextsTest = ListWorldTest;

namespace {

// Builds a row by hand, without the row builder, so a test controls each id. The default match id
// of -1 stands for a row with no match. The fixture index is not set here, so a played-fixture row
// must get its own before its result is read.
CMatchListRow RowBetween(int kind, int32_t competition, int32_t first, int32_t second, int32_t matchId = -1)
{
    CMatchListRow row;
    row.mi_kind = kind;
    row.mi_competitionId = competition;
    row.mi_firstTeamId = first;
    row.mi_secondTeamId = second;
    row.mi_matchId = matchId;
    row.mi_groundId = 101;
    return row;
}

// Writes the four result fields straight into the match and checks nothing: one test below passes
// ids, a kind and a margin that fit no real result. The match status is left alone, so a live
// match needs its status set separately.
void SetResult(CMatch& m, int32_t winner, int32_t loser, int kind, int margin)
{
    m.mi_winnerId = winner;
    m.mi_loserId = loser;
    m.mi_resultKind = kind;
    m.mi_margin = margin;
}

} // namespace

TEST_F(ListTextsTest, DateRanges)
{
    struct Case {
        CDate start;
        CDate end;
        const char* text;
    };
    // The month is printed once when both dates share it, and twice when the range crosses a month
    // end. Only a single-day match shows the year; a range over New Year, 30 December to 1
    // January, shows none.
    const std::vector<Case> cases = {
        {Day(30, 1, 2008), Day(3, 2, 2008), "30 Jan - 03 Feb"},
        {Day(5, 1, 2008), Day(9, 1, 2008), "05 - 09 Jan"},
        {Day(5, 1, 2008), Day(5, 1, 2008), "05 Jan 2008"},
        {Day(30, 12, 2007), Day(1, 1, 2008), "30 Dec - 01 Jan"},
    };
    for (const Case& c : cases) {
        CMatchListRow row;
        row.m_start = c.start;
        row.m_end = c.end;
        EXPECT_EQ(row.DateRangeText(), c.text);
    }
    // Through the builder: a Test fixture from 30 January.
    AddFixtureRecord(COMPID_TEST_RANKING, AUS, ENG, Day(30, 1, 2008), FIXTURE_SCHEDULED);
    std::vector<CMatchListRow> rows;
    // The builder works out the end date itself: a Test takes five days, so 30 January runs over
    // 31 January, 1 and 2 February to 3 February.
    CollectMatchListRows(CMatchFilter(), rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].DateRangeText(), "30 Jan - 03 Feb");
}

TEST_F(ListTextsTest, CompetitionColumn)
{
    AddCompetition(505, "Group Cup", "GRP", MATCHTYPE_ODI, 50);
    struct Case {
        int32_t id;
        const char* text;
    };
    // A record's own short text is shown where there is one, as for 505 added above. Ids 502 to
    // 504 share one word, 601 and 602 read like the two ranking competitions, and an unknown or
    // negative id gives "-".
    const std::vector<Case> cases = {
        {CUP, "KBC"},    {COMPID_TEST_RANKING, "Test"}, {COMPID_ODI_RANKING, "ODI"}, {502, "Tour"},
        {503, "Tour"},   {504, "Tour"},                 {509, "INTT20"},             {505, "GRP"},
        {506, "-"},      {601, "Test"},                 {602, "ODI"},                {99, "-"},
        {-4, "-"},
    };
    // Only the competition id changes from case to case, so a differing text can come from nothing
    // else in the row. The id is streamed out to name the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(RowBetween(MATCHROW_FIXTURE, c.id, AUS, ENG).CompetitionText(), c.text) << c.id;
}

TEST_F(ListTextsTest, TeamsVenueAndNames)
{
    struct Case {
        int32_t competition;
        int32_t first;
        int32_t second;
        const char* teams;
    };
    // Each side is looked up on its own, so the unknown 1199 becomes "-" while Victoria keeps its
    // name. The two ranking competitions expect an empty text, not "-", although both of their
    // sides are known.
    const std::vector<Case> cases = {
        {CUP, NSW, QLD, "New South Wales v Queensland"},
        {COMPID_TOUR_3DAY, NSW, ENG, "New South Wales v England"},
        {COMPID_TOUR_4DAY, VIC, AUS, "Victoria v Australia"},
        {601, AUS, ENG, "Australia v England"},
        {COMPID_TEST_RANKING, AUS, ENG, ""},
        {COMPID_ODI_RANKING, AUS, ENG, ""},
        {CUP, VIC, 1199, "Victoria v -"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowBetween(MATCHROW_FIXTURE, c.competition, c.first, c.second).TeamsText(), c.teams)
            << c.competition;

    CMatchListRow row = RowBetween(MATCHROW_FIXTURE, COMPID_TOUR_3DAY, NSW, ENG);
    EXPECT_EQ(row.VenueText(), "Harbour Oval, Sydney");
    EXPECT_EQ(row.CityText(), "Sydney");
    EXPECT_EQ(row.FirstTeamName(), "New South Wales");
    EXPECT_EQ(row.SecondTeamName(), "England");
    // The ids are changed in the same row and the texts follow, so they must be looked up at each
    // call and not stored. A missing ground gives a single "-" for the venue, not one for the
    // ground and one for the city.
    row.mi_groundId = 999;
    row.mi_secondTeamId = 77;
    EXPECT_EQ(row.VenueText(), "-");
    EXPECT_EQ(row.CityText(), "-");
    EXPECT_EQ(row.SecondTeamName(), "-");
}

TEST_F(ListTextsTest, StatusWords)
{
    // The references to these three matches are used again further down, after more matches have
    // been added, so the list behind them must keep its elements in place as it grows.
    CMatch& won = AddFinished(1, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    SetResult(won, NSW, QLD, RESULT_WON_RUNS, 40);
    CMatch& lost = AddFinished(2, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    SetResult(lost, QLD, NSW, RESULT_WON_WICKETS, 3);
    CMatch& drawn = AddFinished(3, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    SetResult(drawn, -1, -1, RESULT_DRAWN, 0);
    CFixture& played = AddFixtureRecord(CUP, VIC, NSW, Day(3, 11, 2007), FIXTURE_PLAYED);
    // The winner is the side listed second. The status word is read from the first side's view, so
    // this row must say "lost to".
    played.mi_winnerId = NSW;
    played.mi_resultKind = RESULT_WON_RUNS;
    CMatchListRow playedRow = RowBetween(MATCHROW_PLAYED_FIXTURE, CUP, VIC, NSW);
    playedRow.mi_fixtureIndex = 0;
    // Copied after the index was set, so the two rows differ in their fixture index alone.
    CMatchListRow lostFixture = playedRow;
    lostFixture.mi_fixtureIndex = 5; // no such fixture

    struct Case {
        const char* what;
        CMatchListRow row;
        const char* word;
    };
    // A row without a match id and a row whose match cannot be found are different cases. With id
    // -1 a live or finished row says "are playing"; a finished row with id 42, which no match here
    // has, says "-". The live row with id 9 says "vs" although no match 9 is added.
    const std::vector<Case> cases = {
        {"fixture", RowBetween(MATCHROW_FIXTURE, CUP, NSW, QLD), "vs"},
        {"live", RowBetween(MATCHROW_LIVE, CUP, NSW, QLD, 9), "vs"},
        {"live without a match", RowBetween(MATCHROW_LIVE, CUP, NSW, QLD), "are playing"},
        {"finished without a match", RowBetween(MATCHROW_FINISHED, CUP, NSW, QLD), "are playing"},
        {"home side won", FinishedRow(won), "beat"},
        {"home side lost", FinishedRow(lost), "lost to"},
        {"drawn", FinishedRow(drawn), "drew with"},
        {"played fixture, away side won", playedRow, "lost to"},
        {"finished match gone", RowBetween(MATCHROW_FINISHED, CUP, NSW, QLD, 42), "-"},
        {"played fixture gone", lostFixture, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.row.StatusWord(), c.word) << c.what;
}

TEST_F(ListTextsTest, FixtureAndLiveRowsHaveNoResultYet)
{
    const CMatchListRow fixture = RowBetween(MATCHROW_FIXTURE, CUP, NSW, QLD);
    EXPECT_EQ(fixture.StatusWord(), "vs");
    EXPECT_EQ(fixture.ResultText(), "-");
    EXPECT_EQ(fixture.OutcomeForTeam(NSW), "-");
    EXPECT_EQ(fixture.WinnerText(), "-");
    // No match 8 is added in this test, yet the row reads "In progress": for a live row the id is
    // enough. The next row, with the id left at -1, falls back to "-".
    const CMatchListRow live = RowBetween(MATCHROW_LIVE, CUP, NSW, QLD, 8);
    EXPECT_EQ(live.ResultText(), "In progress");
    EXPECT_EQ(live.OutcomeForTeam(NSW), "In progress");
    EXPECT_EQ(live.WinnerText(), "In progress");
    const CMatchListRow nothing = RowBetween(MATCHROW_LIVE, CUP, NSW, QLD);
    EXPECT_EQ(nothing.OutcomeForTeam(NSW), "-");
    EXPECT_EQ(nothing.WinnerText(), "-");
    // A finished row whose match is not in the list.
    const CMatchListRow gone = RowBetween(MATCHROW_FINISHED, CUP, NSW, QLD, 42);
    EXPECT_EQ(gone.ResultText(), "-");
    EXPECT_EQ(gone.OutcomeForTeam(NSW), "-");
    EXPECT_EQ(gone.WinnerText(), "-");
}

TEST_F(ListTextsTest, ResultsOfAnOdiATestAndAOneDayTie)
{
    CMatch& odi = AddFinished(1, COMPID_ODI_RANKING, AUS, ENG, Day(5, 1, 2008), MATCHTYPE_ODI, 50);
    SetResult(odi, AUS, ENG, RESULT_WON_WICKETS, 4);
    const CMatchListRow odiRow = FinishedRow(odi);
    EXPECT_EQ(odiRow.ResultText(), "Australia beat England by 4 wickets");
    // The winner text shortens "wickets" to "wkts", while the result sentence and the team outcome
    // spell the word out. The expected strings differ on purpose and should not be made alike.
    EXPECT_EQ(odiRow.WinnerText(), "Australia won by 4 wkts");
    EXPECT_EQ(odiRow.OutcomeForTeam(AUS), "Won by 4 wickets");
    EXPECT_EQ(odiRow.OutcomeForTeam(ENG), "Lost by 4 wickets");

    // England is listed first but Australia wins. The result sentence puts the winner first
    // whatever the listing, while the status word keeps the row's order and so reads "lost to".
    CMatch& test = AddFinished(2, COMPID_TEST_RANKING, ENG, AUS, Day(30, 1, 2008), MATCHTYPE_TEST, 5);
    SetResult(test, AUS, ENG, RESULT_WON_INNINGS, 12);
    const CMatchListRow testRow = FinishedRow(test);
    EXPECT_EQ(testRow.ResultText(), "Australia beat England by an innings and 12 runs");
    EXPECT_EQ(testRow.WinnerText(), "Australia won by an inns and 12 runs");
    EXPECT_EQ(testRow.OutcomeForTeam(AUS), "Won by an inns and 12 runs");
    EXPECT_EQ(testRow.OutcomeForTeam(ENG), "Lost by an inns and 12 runs");
    EXPECT_EQ(testRow.StatusWord(), "lost to");
    EXPECT_EQ(testRow.CompetitionText(), "Test");

    // A limited-overs tie names no winner: both sides come from the row.
    CMatch& tie = AddFinished(3, 602, ENG, AUS, Day(7, 1, 2008), MATCHTYPE_ODI, 50);
    SetResult(tie, 0, 0, RESULT_TIED, 0);
    const CMatchListRow tieRow = FinishedRow(tie);
    EXPECT_EQ(tieRow.ResultText(), "England tied with Australia");
    // The winner text has a capital in "Tied" and the team outcome below has not. The comparison
    // is exact, so both spellings must stay. The status word has no form of its own for a tie and
    // uses the one for a draw.
    EXPECT_EQ(tieRow.WinnerText(), "Match Tied");
    EXPECT_EQ(tieRow.OutcomeForTeam(AUS), "Match tied");
    EXPECT_EQ(tieRow.StatusWord(), "drew with");
}

// A match that ended today stays live until the evening's booking, but its
// row shows the result at once; one still being played reads "In progress".
TEST_F(ListTextsTest, AMatchThatEndedTodayShowsItsResult)
{
    CMatch& ended = AddLive(4, 602, ENG, AUS, Day(15, 1, 2008), MATCHTYPE_ODI, 50);
    ended.mi_status = MATCHSTATUS_FINISHED;
    SetResult(ended, ENG, AUS, RESULT_WON_RUNS, 31);
    // The row is filled from the match as if it were finished and then turned into a live row, so
    // the texts have to reach the match by the path for live rows.
    CMatchListRow row = FinishedRow(ended);
    row.mi_kind = MATCHROW_LIVE;
    EXPECT_EQ(row.ResultText(), "England beat Australia by 31 runs");
    EXPECT_EQ(row.WinnerText(), "England won by 31 runs");
    EXPECT_EQ(row.OutcomeForTeam(AUS), "Lost by 31 runs");
    EXPECT_EQ(row.StatusWord(), "beat");

    // Only the match status changes; the row is not rebuilt and the match still names England as
    // winner. The status alone therefore decides whether a live row may show the result, and it is
    // read at each call.
    ended.mi_status = MATCHSTATUS_CLOSE_OF_PLAY;
    EXPECT_EQ(row.ResultText(), "In progress");
    EXPECT_EQ(row.OutcomeForTeam(AUS), "In progress");
    EXPECT_EQ(row.StatusWord(), "vs");
}

// Every result kind of a multi-day and a one-day finished match and of a
// played fixture, in the three result texts (A won, B lost); a margin of
// one names its wicket or run in the singular.
TEST_F(ListTextsTest, ResultKindsInTheThreeTexts)
{
    // The first two arrays follow the order of the calls in the loop: result text, winner text,
    // outcome for Australia, outcome for England. The fixture array starts at the winner text,
    // because the loop expects "-" as the result text for each kind.
    struct Case {
        int kind;
        int margin;
        const char* multiDay[4];   // result, winner, won, lost
        const char* oneDay[4];
        const char* fixture[3];    // winner, won, lost (a fixture row has no result sentence)
    };
    // The wording depends on where the result is kept as well as on its kind. An innings win by 5
    // runs is "an inns" in the winner text of a finished match but "an innings" in that of a
    // played fixture. An innings win or a draw has no one-day form, so all four texts are "-".
    const std::vector<Case> cases = {
        {RESULT_WON_RUNS, 30,
         {"Australia beat England by 30 runs", "Australia won by 30 runs", "Won by 30 runs", "Lost by 30 runs"},
         {"Australia beat England by 30 runs", "Australia won by 30 runs", "Won by 30 runs", "Lost by 30 runs"},
         {"Australia won by 30 runs", "Won by 30 runs", "Lost by 30 runs"}},
        {RESULT_WON_INNINGS, 5,
         {"Australia beat England by an innings and 5 runs", "Australia won by an inns and 5 runs",
          "Won by an inns and 5 runs", "Lost by an inns and 5 runs"},
         {"-", "-", "-", "-"},
         {"Australia won by an innings and 5 runs", "Won by an inns and 5 runs", "Lost by an inns and 5 runs"}},
        // A margin of one: one wicket, one run.
        {RESULT_WON_WICKETS, 1,
         {"Australia beat England by 1 wicket", "Australia won by 1 wkt", "Won by 1 wicket", "Lost by 1 wicket"},
         {"Australia beat England by 1 wicket", "Australia won by 1 wkt", "Won by 1 wicket", "Lost by 1 wicket"},
         {"Australia won by 1 wkt", "Won by 1 wicket", "Lost by 1 wicket"}},
        {RESULT_WON_WICKETS, 2,
         {"Australia beat England by 2 wickets", "Australia won by 2 wkts", "Won by 2 wickets", "Lost by 2 wickets"},
         {"Australia beat England by 2 wickets", "Australia won by 2 wkts", "Won by 2 wickets", "Lost by 2 wickets"},
         {"Australia won by 2 wkts", "Won by 2 wickets", "Lost by 2 wickets"}},
        {RESULT_WON_RUNS, 1,
         {"Australia beat England by 1 run", "Australia won by 1 run", "Won by 1 run", "Lost by 1 run"},
         {"Australia beat England by 1 run", "Australia won by 1 run", "Won by 1 run", "Lost by 1 run"},
         {"Australia won by 1 run", "Won by 1 run", "Lost by 1 run"}},
        {RESULT_WON_INNINGS, 1,
         {"Australia beat England by an innings and 1 run", "Australia won by an inns and 1 run",
          "Won by an inns and 1 run", "Lost by an inns and 1 run"},
         {"-", "-", "-", "-"},
         {"Australia won by an innings and 1 run", "Won by an inns and 1 run", "Lost by an inns and 1 run"}},
        {RESULT_DRAWN, 0,
         {"Match Drawn", "Match Drawn", "Match Drawn", "Match Drawn"},
         {"-", "-", "-", "-"},
         {"Match Drawn", "Match Drawn", "Match Drawn"}},
        {RESULT_TIED, 0,
         {"Match Tied", "Match Tied", "Match Tied", "Match Tied"},
         {"Australia tied with England", "Match Tied", "Match tied", "Match tied"},
         {"Match Tied", "Match Tied", "Match Tied"}},
        {RESULT_NO_RESULT, 0,
         {"Match Abandoned", "-", "-", "-"},
         {"Match Abandoned", "No result", "No result", "No result"},
         {"-", "No result", "No result"}},
        {RESULT_NONE, 0, {"-", "-", "-", "-"}, {"-", "-", "-", "-"}, {"-", "-", "-"}},
    };
    for (const Case& c : cases) {
        CMatch& multi = AddFinished(1, 601, AUS, ENG, Day(5, 1, 2008), MATCHTYPE_TEST, 5);
        // Australia and England are stored as winner and loser for each kind, even a draw, a tie
        // or no result. The texts must therefore go by the kind first; testing for a winner id
        // would make a draw read as a win.
        SetResult(multi, AUS, ENG, c.kind, c.margin);
        CMatch& one = AddFinished(2, 602, AUS, ENG, Day(5, 1, 2008), MATCHTYPE_ODI, 50);
        SetResult(one, AUS, ENG, c.kind, c.margin);
        CFixture& f = AddFixtureRecord(601, AUS, ENG, Day(5, 1, 2008), FIXTURE_PLAYED);
        f.mi_winnerId = AUS;
        f.mi_resultKind = c.kind;
        f.mi_margin = c.margin;
        CMatchListRow played = RowBetween(MATCHROW_PLAYED_FIXTURE, 601, AUS, ENG);
        // Index 0 is right in each pass only because the fixture list is emptied at the end of the
        // one before.
        played.mi_fixtureIndex = 0;

        const CMatchListRow multiRow = FinishedRow(multi);
        const CMatchListRow oneRow = FinishedRow(one);
        // Runs, innings and wickets each occur twice in the table with different margins. The
        // messages on the checks give the kind alone, so this trace is what tells the two cases
        // apart.
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", margin " << c.margin);
        EXPECT_EQ(multiRow.ResultText(), c.multiDay[0]) << "kind " << c.kind;
        EXPECT_EQ(multiRow.WinnerText(), c.multiDay[1]) << "kind " << c.kind;
        EXPECT_EQ(multiRow.OutcomeForTeam(AUS), c.multiDay[2]) << "kind " << c.kind;
        EXPECT_EQ(multiRow.OutcomeForTeam(ENG), c.multiDay[3]) << "kind " << c.kind;
        EXPECT_EQ(oneRow.ResultText(), c.oneDay[0]) << "kind " << c.kind;
        EXPECT_EQ(oneRow.WinnerText(), c.oneDay[1]) << "kind " << c.kind;
        EXPECT_EQ(oneRow.OutcomeForTeam(AUS), c.oneDay[2]) << "kind " << c.kind;
        EXPECT_EQ(oneRow.OutcomeForTeam(ENG), c.oneDay[3]) << "kind " << c.kind;
        EXPECT_EQ(played.ResultText(), "-") << "kind " << c.kind;
        EXPECT_EQ(played.WinnerText(), c.fixture[0]) << "kind " << c.kind;
        EXPECT_EQ(played.OutcomeForTeam(AUS), c.fixture[1]) << "kind " << c.kind;
        EXPECT_EQ(played.OutcomeForTeam(ENG), c.fixture[2]) << "kind " << c.kind;
        // Each pass reuses match ids 1 and 2 and fixture index 0, so leftovers would let a row
        // find an earlier pass's result. The references taken in this pass end here and must not
        // be used after it.
        g_FinishedMatches.clear();
        g_Fixtures.clear();
    }
}

TEST_F(ListTextsTest, WinsOnASpecialRule)
{
    // The margin can hold a special code in place of a number of runs or wickets, and the text
    // then names the rule that decided the match. The losing side has a separate column for
    // fixtures because one rule is worded differently there.
    struct Case {
        int margin;
        const char* result;
        const char* winner;
        const char* won;
        const char* lost;
        const char* fixtureLost;
    };
    // For fewer wickets the loser reads "more wickets down" in a finished match but "number of
    // wickets down" in a played fixture. The last case, -7, is a negative margin with no wording:
    // the result sentence becomes "-", while the other texts still say who won or lost, without a
    // reason.
    const std::vector<Case> cases = {
        {MARGIN_RUN_RATE, "Queensland beat New South Wales by better run rate", "Queensland won on better run rate",
         "Won on better run rate", "Lost on worse run rate", "Lost on worse run rate"},
        {MARGIN_FEWER_WICKETS, "Queensland beat New South Wales by less wickets lost",
         "Queensland won by less wickets down", "Won on less wickets down", "Lost on more wickets down",
         "Lost on number of wickets down"},
        {MARGIN_FIRST_INNINGS, "Queensland beat New South Wales on first innings total",
         "Queensland won first innings total", "Won on first innings total", "Lost on first innings total",
         "Lost on first innings total"},
        {MARGIN_FIRST_INNINGS_RUN_RATE, "Queensland beat New South Wales on first innings run rate",
         "Queensland won first innings run rate", "Won on first innings run rate", "Lost on first innings run rate",
         "Lost on first innings run rate"},
        {-7, "-", "Queensland won", "Won", "Lost", "Lost"},
    };
    for (const Case& c : cases) {
        // Both match types expect the same strings, so a special margin is worded without regard
        // to the type, unlike the innings win in the test above.
        for (int type : {MATCHTYPE_MULTI_DAY, MATCHTYPE_ONE_DAY}) {
            CMatch& m = AddFinished(1, CUP, NSW, QLD, Day(5, 1, 2008), type, 4);
            // The kind says wickets here and runs for the fixture below, yet the winner text is
            // the same. A special margin must be checked before the kind, or its code would be
            // printed as a count.
            SetResult(m, QLD, NSW, RESULT_WON_WICKETS, c.margin);
            const CMatchListRow row = FinishedRow(m);
            EXPECT_EQ(row.ResultText(), c.result) << c.margin;
            EXPECT_EQ(row.WinnerText(), c.winner) << c.margin;
            EXPECT_EQ(row.OutcomeForTeam(QLD), c.won) << c.margin;
            EXPECT_EQ(row.OutcomeForTeam(NSW), c.lost) << c.margin;
            // Cleared inside the inner loop because both match types use id 1; otherwise the
            // second type could be answered by the first match.
            g_FinishedMatches.clear();
        }
        CFixture& f = AddFixtureRecord(CUP, NSW, QLD, Day(5, 1, 2008), FIXTURE_PLAYED);
        f.mi_winnerId = QLD;
        f.mi_resultKind = RESULT_WON_RUNS;
        f.mi_margin = c.margin;
        CMatchListRow played = RowBetween(MATCHROW_PLAYED_FIXTURE, CUP, NSW, QLD);
        played.mi_fixtureIndex = 0;
        EXPECT_EQ(played.WinnerText(), c.winner) << c.margin;
        EXPECT_EQ(played.OutcomeForTeam(QLD), c.won) << c.margin;
        EXPECT_EQ(played.OutcomeForTeam(NSW), c.fixtureLost) << c.margin;
        g_Fixtures.clear();
    }
}

TEST_F(ListTextsTest, StatisticsRowTexts)
{
    AddFinished(1, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    CStatRow row;
    row.mi_playerId = 1;
    row.mi_matchId = 1;
    row.mi_teamId = NSW;
    row.mi_value = 77;
    // One field serves two texts. The runs text takes a 1 as not out and gives "77*"; the figures
    // text takes the same 1 as wickets and gives "1/77".
    row.mi_second = 1;
    EXPECT_EQ(row.PlayerNameText(), "B. Player1");
    EXPECT_EQ(row.TeamNameText(), "New South Wales");
    EXPECT_EQ(row.RunsText(), "77*");
    EXPECT_EQ(row.FiguresText(), "1/77");
    // The venue in a statistics row is the ground alone, without the city that a match list row
    // adds.
    EXPECT_EQ(row.VenueText(), "Harbour Oval");
    EXPECT_EQ(row.MatchText(), "New South Wales v Queensland");
    EXPECT_EQ(row.DateText(), "03 Jan 2008");
    row.mi_second = 0;
    EXPECT_EQ(row.RunsText(), "77");
    // England does not play in match 1 but is still named, so the name comes from the row's own
    // team id and not from the sides of the match.
    row.mi_teamId = ENG;
    EXPECT_EQ(row.TeamNameText(), "England");

    // Missing values.
    CStatRow empty;
    EXPECT_EQ(empty.PlayerNameText(), "-");
    EXPECT_EQ(empty.TeamNameText(), "-"); // team 0 names no side
    // A row with nothing filled in shows "-" for runs, not "0", but its figures are an empty
    // string. Code that joins or tests these texts must allow for both forms.
    EXPECT_EQ(empty.RunsText(), "-");
    EXPECT_EQ(empty.FiguresText(), "");
    EXPECT_EQ(empty.VenueText(), "-");
    EXPECT_EQ(empty.MatchText(), "-");
    EXPECT_EQ(empty.DateText(), "-");
    // The value of 77 stays in the row; only the three ids now lead nowhere, and each text that
    // needs one of them falls back to "-".
    row.mi_playerId = 9999;
    row.mi_matchId = 55;
    row.mi_teamId = -1;
    EXPECT_EQ(row.PlayerNameText(), "-");
    EXPECT_EQ(row.TeamNameText(), "-");
    EXPECT_EQ(row.VenueText(), "-");
    EXPECT_EQ(row.MatchText(), "-");
    EXPECT_EQ(row.DateText(), "-");
}

// The averages of the statistics tables: "%1.2f", or "-" for a batsman
// never out (58 runs in 2 innings, 2 not out) and for a bowler without a
// wicket, as every other page of the game shows a missing average.
TEST_F(ListTextsTest, StatisticsAveragesWithoutADismissalOrAWicket)
{
    struct BattingCase {
        int runs, innings, notOuts;
        const char* text;
    };
    // The divisor is innings less not outs: 58 in 3 innings with 2 not outs is 58 / 1 = 58.00, and
    // 100 / 3 gives 33.33. No runs for one dismissal is a real average of 0.00. With 1 innings and
    // 3 not outs the divisor is -2, so the guard must catch negative values as well as zero.
    const BattingCase batting[] = {
        {58, 2, 2, "-"},    {0, 0, 0, "-"},      {58, 3, 2, "58.00"}, {7, 2, 0, "3.50"},
        {0, 2, 1, "0.00"},  {100, 3, 0, "33.33"}, {12, 1, 3, "-"},     // more not outs than innings
    };
    for (const BattingCase& c : batting) {
        CStatRow row;
        row.mi_value = c.runs;
        row.mi_innings = c.innings;
        row.mi_notOuts = c.notOuts;
        EXPECT_EQ(row.BattingAverageText(), c.text) << c.runs << " in " << c.innings << ", " << c.notOuts << " n.o.";
    }
    struct BowlingCase {
        int runsConceded, wickets;
        const char* text;
    };
    // Runs conceded divided by wickets: 43 / 2 = 21.50, and 0 / 1 is a real 0.00. The wicket count
    // of -1 must also give "-", so a test for zero alone would not do.
    const BowlingCase bowling[] = {
        {30, 0, "-"}, {0, 0, "-"}, {43, 2, "21.50"}, {0, 1, "0.00"}, {10, -1, "-"},
    };
    for (const BowlingCase& c : bowling) {
        CStatRow row;
        // The balls are the same in each case, so a "-" here comes from the wickets and not from a
        // bowler who has not bowled. The wickets go into the same field that marks a not out in a
        // batting row.
        row.mi_balls = 24;
        row.mi_runsConceded = c.runsConceded;
        row.mi_second = c.wickets;
        EXPECT_EQ(row.BowlingAverageText(), c.text) << c.runsConceded << " for " << c.wickets;
    }
}

TEST_F(ListTextsTest, TeamTotalTexts)
{
    AddFinished(1, CUP, NSW, QLD, Day(5, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    AddFinished(2, COMPID_TOUR_3DAY, VIC, ENG, Day(9, 1, 2008), MATCHTYPE_MULTI_DAY, 3);
    CTeamTotalRow row;
    row.mi_matchId = 1;
    row.mi_teamId = QLD;
    row.mi_runs = 245;
    row.mi_wickets = 10;
    // With all ten wickets down the total stands alone; with fewer, the wickets follow a slash.
    EXPECT_EQ(TeamTotalText(row), "245");
    row.mi_wickets = 7;
    EXPECT_EQ(TeamTotalText(row), "245/7");
    EXPECT_EQ(FinishedMatchDateText(row), "05 Jan 2008");
    EXPECT_EQ(FinishedMatchTeamName(row), "Queensland");
    EXPECT_EQ(FinishedMatchTitle(row), "New South Wales v Queensland");

    // A touring side's match: the host club and the nation, each by its own table.
    row.mi_matchId = 2;
    row.mi_teamId = ENG;
    EXPECT_EQ(FinishedMatchTitle(row), "Victoria v England");
    EXPECT_EQ(FinishedMatchTeamName(row), "England");
    row.mi_teamId = VIC;
    EXPECT_EQ(FinishedMatchTeamName(row), "Victoria");

    row.mi_matchId = 3; // no such match
    EXPECT_EQ(FinishedMatchDateText(row), "-");
    EXPECT_EQ(FinishedMatchTeamName(row), "-");
    EXPECT_EQ(FinishedMatchTitle(row), "-");
    // The row still holds 245 runs and 7 wickets, but a negative match id alone turns the total
    // into "-".
    row.mi_matchId = -1;
    EXPECT_EQ(TeamTotalText(row), "-");
    // The match can be found again, so this "-" is due to the team id and not to the match.
    row.mi_matchId = 1;
    row.mi_teamId = -1;
    EXPECT_EQ(FinishedMatchTeamName(row), "-");
}

TEST_F(ListTextsTest, ShortNamesAndLowerCase)
{
    EXPECT_EQ(GetTeamShortName(NSW), "NSW");
    EXPECT_EQ(GetTeamShortName(ENG), "ENG");
    EXPECT_EQ(GetTeamShortName(-1), "-");
    EXPECT_EQ(GetTeamShortName(77), "-");
    EXPECT_EQ(GetTeamShortName(1199), "-");
    // A name that fills its field to the last byte is read to its end.
    std::memset(g_Teams[0].ms_shortName, 'X', sizeof g_Teams[0].ms_shortName);
    EXPECT_EQ(GetTeamShortName(NSW), "XXXXXX");

    // Only A to Z may change. The characters @ and [ stand just outside that range in ASCII, and `
    // and { just outside a to z, so a bound that is off by one shows up. The two bytes above 127
    // must come back unchanged, whatever the locale.
    const std::string from = "AZaz09 @[`{\xC4\xE4";
    const std::string to = "azaz09 @[`{\xC4\xE4";
    for (size_t i = 0; i < from.size(); ++i)
        EXPECT_EQ(ToLowerChar(from[i]), to[i]) << "character " << i;
}

// A match from a damaged save: players 9999 and -5 in the sides and lines,
// a blank bowling line, an unknown ground, side and competition. Every
// category and every text goes through it (the sanitizer build checks the
// reads).
TEST_F(ListTextsTest, DamagedMatchGoesThroughEveryCategoryAndText)
{
    CMatch& m = AddFinished(1, 77, 1999, -3, Day(40, 13, 2008), 99, -8);
    m.mi_groundId = 555;
    m.m_home.m_players[0].mi_player = 9999;
    m.m_away.m_players[1].mi_player = -5;
    m.m_innings[0].m_batting[0].mi_player = 9999;
    // These 130 runs not out lead the highest-score rows further down, where they are expected as
    // "130*" under player 9999.
    Bat(m.m_innings[0].m_batting[0], 130, DISMISSAL_NOT_OUT, 10, 5);
    m.m_innings[0].m_bowling[1].mi_player = -5;
    Bowl(m.m_innings[0].m_bowling[1], 12, 20, 2);
    m.m_innings[0].m_bowling[2] = CBowlingLine(); // blank: player 0, nothing bowled
    // Only the last of the three entries is filled in. The first two keep their default state, so
    // code that walks the overs also meets blank entries.
    m.m_innings[1].mv_overSummaries.resize(3);
    m.m_innings[1].mv_overSummaries[2].Form() = SUMMARY_OVER;
    m.m_innings[1].mv_overSummaries[2].OverRuns() = 9;
    SetResult(m, 1999, -3, 42, -33);

    // The loop counts from one constant to the other, so it covers each category only while their
    // values run without gaps between these two. A category numbered outside them would not be
    // tried here.
    for (int category = STATS_HIGHEST_SCORE; category <= STATS_MOST_WICKETS; ++category) {
        std::vector<CStatRow> rows;
        // An empty pair of id lists does not shut the match out: the same call with highest scores
        // must return rows further down.
        BuildStatRows(CIdListPair(), rows, category, 5);
        for (const CStatRow& r : rows) {
            // Joining the texts makes each of them run on the damaged ids. The check itself asks
            // only that they are not all empty, since the figures text may be empty by itself.
            const std::string all = r.PlayerNameText() + r.TeamNameText() + r.RunsText() + r.FiguresText() +
                                    r.VenueText() + r.MatchText() + r.DateText();
            EXPECT_FALSE(all.empty()) << category;
        }
        std::vector<CTeamTotalRow> totals;
        BuildTeamTotalRows(CIdListPair(), totals, category, 5);
        for (const CTeamTotalRow& t : totals) {
            EXPECT_EQ(FinishedMatchTitle(t), "- v -");
            EXPECT_EQ(FinishedMatchTeamName(t), "-");
            EXPECT_FALSE(TeamTotalText(t).empty());
            EXPECT_FALSE(FinishedMatchDateText(t).empty());
        }
    }
    std::vector<CStatRow> scores;
    BuildStatRows(CIdListPair(), scores, STATS_HIGHEST_SCORE, 5);
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores[0].mi_playerId, 9999); // kept, and shown as missing
    EXPECT_EQ(scores[0].PlayerNameText(), "-");
    EXPECT_EQ(scores[0].RunsText(), "130*");
    std::vector<CStatRow> bowling;
    BuildStatRows(CIdListPair(), bowling, STATS_BOWLING_AVERAGES, 5);
    // One row exactly: the line of player -5 is kept although no such player exists, while the
    // blank line beside it adds none.
    ASSERT_EQ(bowling.size(), 1u);
    EXPECT_EQ(bowling[0].mi_playerId, -5);
    EXPECT_EQ(bowling[0].PlayerNameText(), "-");

    std::vector<CMatchListRow> rows;
    // The only match is a finished one, and it still gives a row despite its impossible date,
    // competition and sides. The builder must not drop a match because its ids lead nowhere.
    CollectMatchListRows(CMatchFilter(), rows);
    ASSERT_EQ(rows.size(), 1u);
    const CMatchListRow& row = rows[0];
    const std::string texts[] = {row.DateRangeText(), row.TeamsText(),      row.VenueText(),
                                 row.CityText(),      row.FirstTeamName(),  row.SecondTeamName(),
                                 row.CompetitionText(), row.StatusWord(),   row.ResultText(),
                                 row.OutcomeForTeam(1999), row.WinnerText()};
    for (const std::string& text : texts)
        EXPECT_FALSE(text.empty());
    EXPECT_EQ(row.VenueText(), "-");
    EXPECT_EQ(row.CompetitionText(), "-");
    EXPECT_EQ(row.TeamsText(), "- v -");
    EXPECT_EQ(row.ResultText(), "-");
    // Team 1999 has no name to show, but its id equals the stored winner id, and that is enough
    // for "Won". The unknown kind and margin add no reason, while the result sentence gives up
    // with "-".
    EXPECT_EQ(row.OutcomeForTeam(1999), "Won");
}

} // namespace listtextstest

namespace listtextstest {

// A triangular tournament is played on its host's grounds: of its three
// sides only the host is at home, whichever side a fixture lists first; the
// two visitors' match is at home for neither. Other competitions keep the
// fixture's home side.
TEST_F(ListTextsTest, OnlyTheHostOfATournamentPlaysAtHome)
{
    constexpr int32_t IND = 3;
    constexpr int32_t TRIANGULAR = 620;
    CTriangularTournament t;
    t.mi_id = TRIANGULAR;
    t.mi_host = AUS;
    t.mv_teams = {AUS, ENG, IND};
    // The tournament has to be in the global list before the calls below, which get only an id and
    // look the host up there.
    g_TriangularTournaments.push_back(t);

    // The answer is the host's team id. Zero means the competition has no tournament host, both
    // for an unknown id and for an ordinary competition such as the cup.
    EXPECT_EQ(TournamentHostNation(TRIANGULAR), AUS);
    EXPECT_EQ(TournamentHostNation(622), 0);   // no such tournament
    EXPECT_EQ(TournamentHostNation(CUP), 0);

    // The home value is the side the fixture lists first; the side value is the one being asked
    // about. The last case asks about side 0, which is no team and so is never at home.
    struct Case {
        int32_t competition, home, side;
        bool atHome;
    } cases[] = {
        {TRIANGULAR, ENG, ENG, false}, // England v India at Melbourne
        {TRIANGULAR, ENG, IND, false},
        {TRIANGULAR, AUS, AUS, true},
        {TRIANGULAR, AUS, ENG, false},
        {621, ENG, ENG, true},          // a Test series in England
        {CUP, NSW, NSW, true},
        {CUP, NSW, QLD, false},
        {TRIANGULAR, ENG, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.competition) + " " + std::to_string(c.home) + " " + std::to_string(c.side));
        // In the tournament the side is compared with the host, elsewhere with the fixture's home
        // side. England listed at home in 620 is false because the host is Australia; the same
        // pair in 621, which is no tournament here, is true.
        EXPECT_EQ(SidePlaysAtHome(c.competition, c.home, c.side), c.atHome);
    }
}

} // namespace listtextstest
