// The booking of a finished series match: the result into the schedule
// entry and the tally, the series sentence, the record books by match type,
// the sides' playing-today marks, and the match moved to the finished list
// without its replays.
#include "tests/matchday/MatchDayFixture.h"

#include "career/CareerProblems.h"
#include "career/Series.h"
#include "engine/ReplayStore.h"
#include "world/RecordBooks.h"
#include "world/SeriesState.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <string>
#include <vector>

namespace seriesmatchendtest {

class SeriesMatchEndTest : public MatchDayWorldTest {
protected:
    void SetUp() override
    {
        MatchDayWorldTest::SetUp();
        if (HasFatalFailure())
            return;
        std::swap(m_savedFinished, g_FinishedMatches);
        m_savedSchedule = g_seriesSchedule;
        m_savedIndex = g_seriesMatchIndex;
        m_savedCount = g_seriesMatchCount;
        m_savedTally[0] = g_seriesHomeWins;
        m_savedTally[1] = g_seriesAwayWins;
        m_savedTally[2] = g_seriesDraws;
        m_savedTally[3] = g_seriesTies;
        g_seriesSchedule.assign(5, CSeriesMatch{});
        g_seriesMatchIndex = 0;
        for (CSeriesMatch& e : g_seriesSchedule)
            e.mi_state = SERIESMATCHSTATE_NOTPLAYED;
        g_seriesSchedule[0].mi_state = SERIESMATCHSTATE_STARTED;
        g_seriesStatusText[0] = '\0';
        ClearCareerProblems();
    }

    void TearDown() override
    {
        g_FinishedMatches.clear();
        std::swap(m_savedFinished, g_FinishedMatches);
        g_seriesSchedule = m_savedSchedule;
        g_seriesMatchIndex = m_savedIndex;
        g_seriesMatchCount = m_savedCount;
        g_seriesHomeWins = m_savedTally[0];
        g_seriesAwayWins = m_savedTally[1];
        g_seriesDraws = m_savedTally[2];
        g_seriesTies = m_savedTally[3];
        g_seriesStatusText[0] = '\0';
        g_newRecords.clear();
        ClearCareerProblems();
        MatchDayWorldTest::TearDown();
    }

    void SetTally(int count, int home, int away, int draws, int ties)
    {
        g_seriesMatchCount = count;
        g_seriesHomeWins = home;
        g_seriesAwayWins = away;
        g_seriesDraws = draws;
        g_seriesTies = ties;
    }

    // The watched match ends with this winner (an id, or -1) and result kind.
    void Outcome(int32_t winner, int32_t kind)
    {
        CMatch& m = Watched();
        m.mi_status = MATCHSTATUS_FINISHED;
        m.mi_winnerId = winner;
        m.mi_resultKind = kind;
    }

    std::string SideName(int32_t id) { return Watched().GetSideName(id); }

    std::vector<std::unique_ptr<CMatch>> m_savedFinished;
    std::vector<CSeriesMatch> m_savedSchedule;
    int32_t m_savedIndex = 0;
    int32_t m_savedCount = 0;
    int32_t m_savedTally[4] = {};
};

// The sentence cases: who leads or won, a level or drawn series, draws and
// ties completing the series without entering the score, and the result
// code of each outcome. A match with no result counts nothing and keeps the
// entry's code, and does not complete the series.
TEST_F(SeriesMatchEndTest, ResultCodesTallyAndSentence)
{
    const int32_t home = Watched().mi_homeId;
    const int32_t away = Watched().mi_awayId;
    const std::string homeName = SideName(home);
    const std::string awayName = SideName(away);
    struct Row {
        const char* what;
        int count, h, a, d, t;   // the series before this match
        int32_t winner, kind;    // this match
        int32_t code;            // the entry's result code afterwards
        int h2, a2, d2, t2;      // the tally afterwards
        std::string sentence;
    };
    const std::vector<Row> rows = {
        {"one match won by the home side", 1, 0, 0, 0, 0, home, RESULT_WON_RUNS, SERIESRESULT_HOMEWIN, 1, 0, 0, 0,
         homeName + " won the 1 match series 1-0"},
        {"one match drawn", 1, 0, 0, 0, 0, -1, RESULT_DRAWN, SERIESRESULT_DRAW, 0, 0, 1, 0,
         "The 1 match series was drawn 0-0"},
        {"third of five, away side two up", 5, 0, 1, 1, 0, away, RESULT_WON_WICKETS, SERIESRESULT_AWAYWIN, 0, 2, 1,
         0, awayName + " lead the 5 match series 2-0"},
        {"one win each and a tie", 3, 1, 1, 0, 0, -1, RESULT_TIED, SERIESRESULT_TIE, 1, 1, 0, 1,
         "The 3 match series was drawn 1-1"},
        {"home side one up of three", 3, 0, 0, 0, 0, home, RESULT_WON_INNINGS, SERIESRESULT_HOMEWIN, 1, 0, 0, 0,
         homeName + " lead the 3 match series 1-0"},
        {"level after two of three", 3, 0, 1, 0, 0, home, RESULT_WON_RUNS, SERIESRESULT_HOMEWIN, 1, 1, 0, 0,
         "The 3 match series is level at 1-1"},
        {"away side wins the series", 2, 0, 1, 0, 0, away, RESULT_WON_RUNS, SERIESRESULT_AWAYWIN, 0, 2, 0, 0,
         awayName + " won the 2 match series 2-0"},
        // The winner is tested before the result kind.
        {"a winner whatever the kind", 1, 0, 0, 0, 0, away, RESULT_DRAWN, SERIESRESULT_AWAYWIN, 0, 1, 0, 0,
         awayName + " won the 1 match series 1-0"},
        {"no result", 1, 0, 0, 0, 0, -1, RESULT_NO_RESULT, 7, 0, 0, 0, 0, "The 1 match series is level at 0-0"},
        {"no result in a series already won", 2, 1, 0, 0, 0, -1, RESULT_NONE, 7, 1, 0, 0, 0,
         homeName + " lead the 2 match series 1-0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetTally(r.count, r.h, r.a, r.d, r.t);
        g_seriesSchedule[0].mi_state = SERIESMATCHSTATE_STARTED;
        g_seriesSchedule[0].mi_result = 7; // a code no outcome writes
        Outcome(r.winner, r.kind);
        // Booking moves the match away: it goes back to the front each time.
        FinishSeriesMatch();
        ASSERT_FALSE(g_FinishedMatches.empty());
        g_LiveMatches.insert(g_LiveMatches.begin(), std::move(g_FinishedMatches.back()));
        g_FinishedMatches.pop_back();

        EXPECT_EQ(g_seriesSchedule[0].mi_state, SERIESMATCHSTATE_FINISHED);
        EXPECT_EQ(g_seriesSchedule[0].mi_result, r.code);
        EXPECT_EQ(g_seriesHomeWins, r.h2);
        EXPECT_EQ(g_seriesAwayWins, r.a2);
        EXPECT_EQ(g_seriesDraws, r.d2);
        EXPECT_EQ(g_seriesTies, r.t2);
        EXPECT_EQ(std::string(g_seriesStatusText), r.sentence);
    }
}

// The first live match moves to the end of the finished list and the others
// move up; its replays are gone with their storage and the replay on the
// screen no longer names it; both sides stop playing today.
TEST_F(SeriesMatchEndTest, MatchMovedWithoutReplays)
{
    SetTally(3, 0, 0, 0, 0);
    g_FinishedMatches.push_back(std::make_unique<CMatch>());
    CMatch* booked = g_LiveMatches[0].get();
    CMatch* second = g_LiveMatches[1].get();
    booked->mv_replays.resize(3);
    booked->mv_replays[0].mi_tag = 301;
    g_currentReplay = CReplayRef::InMatch(*booked, 1);
    ASSERT_TRUE(g_currentReplay.IsSet());
    CTeam* home = FindTeam(booked->mi_homeId);
    CTeam* away = FindTeam(booked->mi_awayId);
    ASSERT_TRUE(home && away);
    home->mb_playsToday = away->mb_playsToday = 1;
    Outcome(booked->mi_homeId, RESULT_WON_RUNS);

    FinishSeriesMatch();

    ASSERT_EQ(g_LiveMatches.size(), 2u);
    EXPECT_EQ(g_LiveMatches[0].get(), second);
    ASSERT_EQ(g_FinishedMatches.size(), 2u);
    EXPECT_EQ(g_FinishedMatches.back().get(), booked);
    EXPECT_TRUE(booked->mv_replays.empty());
    EXPECT_EQ(booked->mv_replays.capacity(), 0u);
    EXPECT_FALSE(g_currentReplay.IsSet());
    EXPECT_EQ(home->mb_playsToday, 0);
    EXPECT_EQ(away->mb_playsToday, 0);
    EXPECT_TRUE(CareerProblems().empty());
}

// The playing-today marks by the match's side kinds: clubs, nations, a club
// at home to a nation; an unknown kind clears nothing and is noted.
TEST_F(SeriesMatchEndTest, PlayingTodayBySideKinds)
{
    ASSERT_GE(g_Countries.size(), 2u);
    const int32_t club1 = matchday_fixture::USER_CLUB;
    const int32_t club2 = matchday_fixture::USER_OPPONENT;
    const int32_t nation1 = g_Countries[0].mi_id;
    const int32_t nation2 = g_Countries[1].mi_id;
    struct Row {
        int32_t kinds, home, away;
        bool homeNation, awayNation;
        bool cleared;
    };
    const Row rows[] = {
        {SIDEKINDS_CLUBS, club1, club2, false, false, true},
        {SIDEKINDS_NATIONS, nation1, nation2, true, true, true},
        {SIDEKINDS_TOUR, club1, nation2, false, true, true},
        {9, club1, club2, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kinds);
        uint8_t& homeMark = r.homeNation ? FindCountry(r.home)->mb_playsToday : FindTeam(r.home)->mb_playsToday;
        uint8_t& awayMark = r.awayNation ? FindCountry(r.away)->mb_playsToday : FindTeam(r.away)->mb_playsToday;
        homeMark = awayMark = 1;
        CMatch& m = Watched();
        m.mi_sideKinds = r.kinds;
        m.mi_homeId = r.home;
        m.mi_awayId = r.away;
        SetTally(5, 0, 0, 0, 0);
        Outcome(-1, RESULT_DRAWN);
        FinishSeriesMatch();
        g_LiveMatches.insert(g_LiveMatches.begin(), std::move(g_FinishedMatches.back()));
        g_FinishedMatches.pop_back();
        EXPECT_EQ(homeMark, r.cleared ? 0 : 1);
        EXPECT_EQ(awayMark, r.cleared ? 0 : 1);
    }
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems().front().find("unknown side kinds 9"), std::string::npos);
}

// The record books a match enters, in order, by its type: a Test the Test
// book then the first-class book, a one-day international the ODI book then
// List A; the twenty-over match and unknown types none.
TEST_F(SeriesMatchEndTest, RecordBooksByMatchType)
{
    CMatch& m = Watched();
    m.mb_homeHuman = m.mb_awayHuman = 0; // the computer plays on without stopping
    RunSlices(m, [&m] { return m.CurrentInnings().mi_balls >= 120; }, 5000);
    ASSERT_GE(m.CurrentInnings().mi_balls, 60);
    struct Row {
        int32_t type;
        std::vector<int32_t> books;
    };
    const Row rows[] = {
        {MATCHTYPE_TEST, {RECORDBOOK_TEST, RECORDBOOK_FIRST_CLASS}},
        {MATCHTYPE_MULTI_DAY, {RECORDBOOK_FIRST_CLASS}},
        {MATCHTYPE_ODI, {RECORDBOOK_ODI, RECORDBOOK_LIST_A}},
        {MATCHTYPE_ONE_DAY, {RECORDBOOK_LIST_A}},
        {MATCHTYPE_20_OVERS, {}},
        {MATCHTYPE_5, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        // Empty books take every entry, so each book leaves notes.
        for (int kind = 1; kind <= 4; ++kind) {
            g_RecordBooks[kind - 1] = CRecordBook{};
            g_RecordBooks[kind - 1].mi_kind = kind;
        }
        g_newRecords.clear();
        SetTally(5, 0, 0, 0, 0);
        m.mi_matchType = r.type;
        Outcome(m.mi_homeId, RESULT_WON_RUNS);
        FinishSeriesMatch();
        g_LiveMatches.insert(g_LiveMatches.begin(), std::move(g_FinishedMatches.back()));
        g_FinishedMatches.pop_back();

        // The books in the order their notes came.
        std::vector<int32_t> order;
        for (const CNewRecordNote& note : g_newRecords)
            if (order.empty() || order.back() != note.Value(3))
                order.push_back(note.Value(3));
        EXPECT_EQ(order, r.books);
    }
}

// Nothing to book: nothing changes, not even the schedule entry. A schedule
// index that names no entry still books the match and counts its result.
TEST_F(SeriesMatchEndTest, EmptyListAndMissingEntry)
{
    g_LiveMatches.clear();
    SetTally(3, 1, 0, 0, 0);
    std::snprintf(g_seriesStatusText, sizeof g_seriesStatusText, "%s", "before");
    FinishSeriesMatch();
    EXPECT_EQ(g_seriesSchedule[0].mi_state, SERIESMATCHSTATE_STARTED);
    EXPECT_EQ(g_seriesHomeWins, 1);
    EXPECT_STREQ(g_seriesStatusText, "before");
    EXPECT_TRUE(g_FinishedMatches.empty());

    using namespace matchday_fixture;
    g_LiveMatches.push_back(MakeDayMatch(9, CUP, USER_CLUB, USER_OPPONENT, m_calendar.m_date));
    g_seriesMatchIndex = 5;
    const std::string homeName = SideName(USER_CLUB);
    Outcome(-1, RESULT_DRAWN);
    FinishSeriesMatch();
    EXPECT_TRUE(g_LiveMatches.empty());
    EXPECT_EQ(g_FinishedMatches.size(), 1u);
    EXPECT_EQ(g_seriesDraws, 1);
    EXPECT_EQ(std::string(g_seriesStatusText), homeName + " lead the 3 match series 1-0");
    EXPECT_EQ(CareerProblems().size(), 1u);
    for (const CSeriesMatch& e : g_seriesSchedule)
        EXPECT_NE(e.mi_state, SERIESMATCHSTATE_FINISHED);
}

} // namespace seriesmatchendtest
