// The end of the day: date and clock, the booking of finished matches (their
// competitions, gate money, record books, the move to the finished list),
// the news of records broken today and the autosave.
#include "CompetitionFixture.h"

#include "career/SaveSeam.h"
#include "engine/Match.h"
#include "engine/ReplayStore.h"
#include "world/RecordBooks.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>


namespace endofdaytest {

namespace {

// An id below 500, so AddLiveMatch marks the sides of a league match as clubs.
constexpr int32_t LEAGUE = 10;

// Fixture for the end-of-day tests. The match lists, the record notes, today's fixtures and the
// saved-game writer are globals that outlive a test, so they are cleared both before and after
// each one. A test fills them, calls BookEndOfDay on m_calendar and then reads the same globals
// back.
class EndOfDayTest : public CompetitionWorldTest {
protected:
    void SetUp() override
    {
        CompetitionWorldTest::SetUp();
        ClearMatchLists();
        g_newRecords.clear();
        g_TodaysFixtures.clear();
        g_lastNewsItemId = 0;
        // Without a writer the end of the day saves nothing, so a test that wants an autosave has
        // to install its own, as AutosaveTest does.
        SetSavedGameWriter({});
        SetSavesFolder("");
        // BookEndOfDay leaves the step at DAYSTEP_START, so a test that ends a second day on the
        // same calendar sets DAYSTEP_END again first.
        m_calendar.mi_dayStep = DAYSTEP_END;
    }
    void TearDown() override
    {
        ClearMatchLists();
        g_newRecords.clear();
        g_TodaysFixtures.clear();
        // AutosaveTest installs a writer that captures its own fixture object. Dropping it here
        // keeps the global from calling into a fixture that has been destroyed.
        SetSavedGameWriter({});
        SetSavesFolder("");
        CompetitionWorldTest::TearDown();
    }

    // Empty books, one of each kind.
    static void ClearRecordBooks()
    {
        // Book numbers start at 1 and array places at 0, so the book at place k gets number k + 1.
        // This is why lookups by a RECORDBOOK_ value subtract 1.
        for (size_t k = 0; k < std::size(g_RecordBooks); ++k)
            g_RecordBooks[k] = CRecordBook(static_cast<int32_t>(k) + 1);
    }

    // Writes a note's entry into its book at the note's place, as the
    // book's entry routine would have (only the fields a place is found by).
    static void PutInBook(const CNewRecordNote& n)
    {
        // Value(3) is the book number and Value(2) the rank, both counted from 1: rank 2 lands in
        // row 1 of its table. The rank is not checked here, so a note needs one from 1 up to the
        // length of its table. For a partnership the rank is the wicket.
        CRecordBook& book = g_RecordBooks[n.Value(3) - 1];
        const size_t at = static_cast<size_t>(n.Value(2) - 1);
        // The three team tables share one row type, so one routine fills whichever of them the
        // switch passes in.
        auto team = [&](CRecordTeamRow* rows) {
            rows[at].m_match.mi_matchId = n.Value(4);
            rows[at].m_team.mi_teamId = n.Value(5);
            rows[at].mi_value = n.Value(6);
        };
        // Value(5) is a player or a team, depending on the kind. A partnership has its second
        // player in Value(6), so its runs are read from Value(7), while the other kinds have their
        // figure in Value(6).
        switch (n.Value(1)) {
        case RECORDS_PARTNERSHIPS:
            book.m_partnerships[at].m_match.mi_matchId = n.Value(4);
            book.m_partnerships[at].m_first.mi_playerIndex = n.Value(5);
            book.m_partnerships[at].mi_runs = n.Value(7);
            break;
        case RECORDS_HIGHEST_SCORE:
            book.m_highestScores[at].m_match.mi_matchId = n.Value(4);
            book.m_highestScores[at].m_player.mi_playerIndex = n.Value(5);
            book.m_highestScores[at].mi_value = n.Value(6);
            break;
        case RECORDS_INNINGS_MARGIN: team(book.m_inningsMargins); break;
        case RECORDS_RUNS_MARGIN: team(book.m_runsMargins); break;
        case RECORDS_HIGHEST_TOTAL: team(book.m_highestTotals); break;
        // Other kinds, such as the 99 used in one test, leave the books as they are.
        default: break;
        }
    }

    // Works from g_newRecords, so the notes must be set before the call. The books are emptied
    // first, which leaves them holding just the entries of these notes.
    static void PutNotesInBooks()
    {
        ClearRecordBooks();
        for (const CNewRecordNote& n : g_newRecords)
            if (n.Value(3) >= 1 && n.Value(3) <= 4)
                PutInBook(n);
    }

    static void ClearMatchLists()
    {
        // This is a plain pointer that may refer to a match in either list, so it is reset before
        // the lists destroy their matches.
        g_scorecardMatch = nullptr;
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
    }

    // A live match of the current season with no players; finished matches
    // carry a home win by 5 wickets.
    CMatch& AddLiveMatch(int32_t matchId, int32_t competitionId, int32_t matchType, int32_t home, int32_t away,
                         int32_t status = MATCHSTATUS_FINISHED)
    {
        // The match is filled in completely before it joins g_LiveMatches, which then owns it.
        auto match = std::make_unique<CMatch>();
        match->mi_matchId = matchId;
        match->mi_competitionId = competitionId;
        match->mi_matchType = matchType;
        match->mi_homeId = home;
        match->mi_awayId = away;
        // The kind of sides follows from the competition id: below 500 are clubs (10 or 44), 502
        // to 504 are a tour, and 500, 501 and anything from 505 up are nations.
        match->mi_sideKinds = competitionId < 500                         ? SIDEKINDS_CLUBS
                              : competitionId >= 502 && competitionId <= 504 ? SIDEKINDS_TOUR
                                                                            : SIDEKINDS_NATIONS;
        // The season has to be the current one: booking treats a match of an earlier season
        // differently and folds its result into its fixture.
        match->mi_seasonId = m_calendar.m_date.mi_seasonId;
        match->mi_status = status;
        // A match with another status, such as close of play, keeps the default result fields, as
        // it has no winner yet.
        if (status == MATCHSTATUS_FINISHED) {
            match->mi_winnerId = home;
            match->mi_loserId = away;
            match->mi_resultKind = RESULT_WON_WICKETS;
            match->mi_margin = 5;
        }
        g_LiveMatches.push_back(std::move(match));
        // The list holds pointers, so this reference stays good when more matches are added, and
        // also after booking has moved the match to the finished list.
        return *g_LiveMatches.back();
    }

    // Adds up all the months, so a test need not know under which month the booking put the money.
    // The club must exist, as the result of FindTeam is used unchecked.
    static float GateReceipts(int32_t club)
    {
        float sum = 0.0f;
        for (float month : FindTeam(club)->mf_gateReceipts)
            sum += month;
        return sum;
    }

    // Keeps the order of the list, so comparing the result checks the order of the matches as well
    // as which ones are there.
    static std::vector<int32_t> Ids(const std::vector<std::unique_ptr<CMatch>>& list)
    {
        std::vector<int32_t> ids;
        for (const auto& m : list)
            ids.push_back(m->mi_matchId);
        return ids;
    }
};

// ----------------------------------------------------------- the day itself

TEST_F(EndOfDayTest, TheDateMovesOnToQuarterToNineAndTheHomePageOpens)
{
    // A late, odd time shows that the clock is set to 8:45 and not moved on by a fixed number of
    // hours.
    m_calendar.m_date.mi_hours = 22;
    m_calendar.m_date.mi_minutes = 45;
    g_TodaysFixtures.resize(3);
    m_calendar.BookEndOfDay();
    EXPECT_EQ(m_calendar.m_date.mi_day, 11);
    EXPECT_EQ(m_calendar.m_date.mi_month, 5);
    EXPECT_EQ(m_calendar.m_date.mi_dayNumber, 40);
    EXPECT_EQ(m_calendar.m_date.mi_hours, 8);
    EXPECT_EQ(m_calendar.m_date.mi_minutes, 45);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
    EXPECT_EQ(ShellCurrentScreen(), MAIN_SCREEN);
    EXPECT_TRUE(g_TodaysFixtures.empty());
    // A plain clear() would keep the room for the three fixtures. Zero capacity shows that the
    // memory itself is given back.
    EXPECT_EQ(g_TodaysFixtures.capacity(), 0u);

    // During a holiday the holiday screen stays up.
    ShellSwitchScreen(AUTOSIM_SCREEN);
    m_calendar.mb_holiday = 1;
    m_calendar.mi_dayStep = DAYSTEP_END;
    m_calendar.BookEndOfDay();
    EXPECT_EQ(ShellCurrentScreen(), AUTOSIM_SCREEN);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
    EXPECT_EQ(m_calendar.m_date.mi_day, 12);
}

// ---------------------------------------------------------------- booking

TEST_F(EndOfDayTest, GateMoneyByMatchTypeAndSides)
{
    // One row of the gate money table. A lowest gate of 0 goes with the rows in which neither side
    // is paid.
    struct Case {
        const char* name;
        int32_t competition;
        int32_t matchType;
        int32_t away;           // a club, or a touring nation below 1000
        int32_t lowestGate;     // the gate before the clubs' shares
        bool homePaid;
        bool awayPaid;
    };
    const Case cases[] = {
        {"three-day domestic match", LEAGUE, MATCHTYPE_MULTI_DAY, 1002, 1601, true, true},
        {"one-day domestic match", LEAGUE, MATCHTYPE_ONE_DAY, 1002, 1851, true, true},
        {"tour match: the touring nation has no balance", COMPID_TOUR_3DAY, MATCHTYPE_MULTI_DAY, 7, 1601, true,
         false},
        {"Test", LEAGUE, MATCHTYPE_TEST, 1002, 0, false, false},
        {"one-day international", LEAGUE, MATCHTYPE_ODI, 1002, 0, false, false},
        {"twenty-over match", LEAGUE, MATCHTYPE_20_OVERS, 1002, 0, false, false},
    };
    for (const Case& c : cases) {
        // The gate is drawn at random, so several seeds are tried to test the range with more than
        // one draw.
        for (uint32_t seed : {1u, 2u, 3u, 17u, 99u, 1234u}) {
            SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
            // Receipts add up over time and the last round left a finished match behind, so each
            // seed starts from an empty world and empty lists.
            ResetWorld();
            ClearMatchLists();
            AddClub(1001);
            AddClub(1002);
            AddNation(7);
            LayOutTable(AddCompetition(LEAGUE, {1001, 1002}));
            AddLiveMatch(1, c.competition, c.matchType, 1001, c.away);
            // Seeded right before the booking, so nothing drawn while the world was built can
            // shift the gate.
            GameSrand(seed);
            m_calendar.BookEndOfDay();

            const float home = GateReceipts(1001);
            const float away = GateReceipts(1002);
            if (!c.homePaid) {
                EXPECT_EQ(home, 0.0f);
                EXPECT_EQ(away, 0.0f);
                continue;
            }
            // Both shares come from one whole-numbered gate of 200 values.
            const float gate = std::round(home / 0.85f);
            // Dividing the home share by 0.85 and rounding gives back the whole gate. For a
            // multi-day match it lies from 1601 to 1800, for a one-day match from 1851 to 2050.
            EXPECT_GE(gate, static_cast<float>(c.lowestGate));
            EXPECT_LE(gate, static_cast<float>(c.lowestGate + 199));
            // The exact comparison works because the booking and the test multiply the same whole
            // number by the same float constant. Working the share out another way, for instance
            // as the gate less the away share, could differ in the last bit and fail here.
            EXPECT_EQ(home, gate * 0.85f);
            EXPECT_EQ(away, c.awayPaid ? gate * 0.15f : 0.0f);
            if (c.matchType == MATCHTYPE_MULTI_DAY) {
                // The ends of the range worked out: 1601 * 0.85 = 1360.85 and 1800 * 0.85 = 1530.
                // The away shares below are 1601 * 0.15 = 240.15 and 1800 * 0.15 = 270.
                EXPECT_GE(home, 1360.85f);
                EXPECT_LE(home, 1530.0f);
                if (c.awayPaid) {
                    EXPECT_GE(away, 240.15f);
                    EXPECT_LE(away, 270.0f);
                }
            }
            EXPECT_TRUE(CareerProblems().empty());
        }
    }
}

TEST_F(EndOfDayTest, FinishedMatchesMoveToTheFinishedListInOrderAndCloseOfPlayStaysLive)
{
    AddClub(1001);
    AddClub(1002);
    AddClub(1003);
    AddClub(1004);
    LayOutTable(AddCompetition(LEAGUE, {1001, 1002, 1003, 1004}));
    // The flags are raised by hand so that the booking has something to clear.
    for (int32_t id : {1001, 1002, 1003, 1004})
        FindTeam(id)->mb_playsToday = 1;
    AddLiveMatch(5, LEAGUE, MATCHTYPE_MULTI_DAY, 1001, 1002);
    AddLiveMatch(6, LEAGUE, MATCHTYPE_MULTI_DAY, 1003, 1004);
    // Clubs 1004 and 1001 also play in the two finished matches, so their plays-today flags are
    // cleared by those bookings although this match goes on.
    CMatch& overnight = AddLiveMatch(7, LEAGUE, MATCHTYPE_MULTI_DAY, 1004, 1001, MATCHSTATUS_CLOSE_OF_PLAY);
    // The tally so far should be carried over as the tally before today, even though the match
    // itself is not booked.
    overnight.m_home.m_players[0].mf_matchTally = 30.0f;
    // A match finished on an earlier day. The new ones must be appended behind it, which gives the
    // order 2, 5, 6.
    g_FinishedMatches.push_back(std::make_unique<CMatch>());
    g_FinishedMatches.back()->mi_matchId = 2;
    m_calendar.BookEndOfDay();

    // The two neighbours are both booked, the second not skipped.
    EXPECT_EQ(Ids(g_FinishedMatches), (std::vector<int32_t>{2, 5, 6}));
    EXPECT_EQ(Ids(g_LiveMatches), (std::vector<int32_t>{7}));
    EXPECT_EQ(overnight.mi_status, MATCHSTATUS_CLOSE_OF_PLAY);
    EXPECT_EQ(overnight.m_home.m_players[0].mf_tallyBeforeToday, 30.0f);
    // Both results are in the table, and the booked sides no longer play.
    const CCompetition& league = *FindCompetition(LEAGUE);
    // Each booked match gives one side a win and the other a loss, so two matches add up to 4. A
    // total of 2 would mean that one of them was missed.
    int played = 0;
    for (const CTableRow& row : league.mv_table)
        played += row.mi_wins + row.mi_losses;
    EXPECT_EQ(played, 4);
    for (int32_t id : {1001, 1002, 1003, 1004})
        EXPECT_EQ(FindTeam(id)->mb_playsToday, 0) << id;
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(EndOfDayTest, TwentyOverInternationalsToursAndRankingsChangeNoTable)
{
    AddClub(1001);
    AddNation(3);
    AddNation(4);
    // All three sides get a row in each table, so a result booked there by mistake would have a
    // row to change and would show up below.
    for (int32_t id : {LEAGUE, int32_t{COMPID_TEST_RANKING}, int32_t{COMPID_TOUR_3DAY}, int32_t{COMPID_INT_T20}})
        LayOutTable(AddCompetition(id, {1001, 3, 4}));
    AddLiveMatch(1, COMPID_INT_T20, MATCHTYPE_20_OVERS, 3, 4);
    AddLiveMatch(2, COMPID_TOUR_3DAY, MATCHTYPE_MULTI_DAY, 1001, 4);
    AddLiveMatch(3, COMPID_TEST_RANKING, MATCHTYPE_TEST, 3, 4);
    m_calendar.BookEndOfDay();
    // The matches are still booked and moved; just the tables stay untouched.
    EXPECT_EQ(g_FinishedMatches.size(), 3u);
    for (const CCompetition& c : g_Competitions) {
        for (const CTableRow& row : c.mv_table)
            EXPECT_EQ(row.mi_wins + row.mi_losses + row.mi_points, 0) << c.mi_id << " " << row.mi_teamId;
    }
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(EndOfDayTest, MissingRecordsAreReportedAndTheMatchIsStillBooked)
{
    AddClub(1001);
    // Competition 44 and club 1009 do not exist; nation 8 neither.
    AddLiveMatch(1, 44, MATCHTYPE_MULTI_DAY, 1001, 1009);
    // A tour match, so the away side is looked up as a nation and the report names nation 8, not a
    // club.
    AddLiveMatch(2, COMPID_TOUR_ONEDAY, MATCHTYPE_ONE_DAY, 1001, 8);
    m_calendar.BookEndOfDay();
    EXPECT_EQ(Ids(g_FinishedMatches), (std::vector<int32_t>{1, 2}));
    // The home club gets its share even though its opponent cannot be found.
    EXPECT_GT(GateReceipts(1001), 0.0f);
    const std::vector<std::string>& lines = CareerProblems();
    // Both texts must be in the same line, so a report about club 1009 counts just for the step
    // that it names.
    auto mentions = [&](const char* a, const char* b) {
        for (const std::string& line : lines) {
            if (line.find(a) != std::string::npos && line.find(b) != std::string::npos)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(mentions("competition 44", "Match 1"));
    EXPECT_TRUE(mentions("club 1009", "gate money"));
    EXPECT_TRUE(mentions("club 1009", "plays-today"));
    EXPECT_TRUE(mentions("nation 8", "Match 2"));
    // Together with the four checks above, the count shows that each missing record is reported
    // once per step and that nothing else is reported.
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(EndOfDayTest, BookingReleasesTheBallByBallDetailAndKeepsTheScorecard)
{
    AddClub(1001);
    AddClub(1002);
    LayOutTable(AddCompetition(LEAGUE, {1001, 1002}));
    CMatch& match = AddLiveMatch(1, LEAGUE, MATCHTYPE_20_OVERS, 1001, 1002);
    // The vectors are filled first, since the checks for zero capacity would prove nothing on
    // vectors that never held anything.
    match.mv_replays.resize(3);
    match.mv_replays[0].mv_events.resize(4);
    match.m_innings[0].mv_overSummaries.resize(5);
    match.m_innings[1].mv_overTallies.resize(6);
    match.m_innings[0].mi_balls = 120;
    // Refers to a replay inside this match. The booking frees the replays, so it must also unset
    // this reference or it would point at freed memory.
    g_currentReplay = CReplayRef::InMatch(match, 1);
    // The address is kept to show that the finished list receives the same object and not a copy,
    // which keeps other pointers such as g_scorecardMatch valid.
    const CMatch* booked = &match;
    g_scorecardMatch = &match;
    m_calendar.BookEndOfDay();

    ASSERT_EQ(g_FinishedMatches.size(), 1u);
    EXPECT_EQ(g_FinishedMatches[0].get(), booked);
    EXPECT_EQ(g_scorecardMatch, booked); // moved, not freed
    EXPECT_TRUE(booked->mv_replays.empty());
    EXPECT_EQ(booked->mv_replays.capacity(), 0u);
    EXPECT_FALSE(g_currentReplay.IsSet());
    for (const CInnings& innings : booked->m_innings) {
        EXPECT_EQ(innings.mv_overSummaries.capacity(), 0u);
        EXPECT_EQ(innings.mv_overTallies.capacity(), 0u);
    }
    // The innings figures and the result are what the scorecard needs, and they outlast the
    // detail.
    EXPECT_EQ(booked->m_innings[0].mi_balls, 120);
    EXPECT_EQ(booked->mi_winnerId, 1001);
}

// A match still live when the season changed is folded into its fixture
// when it is booked, whatever the day; this season's matches are not.
TEST_F(EndOfDayTest, AMatchOfTheSeasonBeforeFoldsItsResultIntoItsFixture)
{
    AddClub(1001);
    AddClub(1002);
    LayOutTable(AddCompetition(LEAGUE, {1001, 1002}));
    // Two fixtures that differ just in number and match id: 40 gets number 1 and 41 gets number 2,
    // since the number is the size of the list before the push plus 1.
    for (int32_t matchId : {40, 41}) {
        CFixture fixture;
        fixture.mi_homeId = 1001;
        fixture.mi_awayId = 1002;
        fixture.mi_competitionId = LEAGUE;
        fixture.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
        fixture.mi_status = FIXTURE_MATCH_CREATED;
        fixture.mi_matchId = matchId;
        g_Fixtures.push_back(fixture);
    }
    CMatch& old = AddLiveMatch(40, LEAGUE, MATCHTYPE_MULTI_DAY, 1001, 1002);
    // The season alone makes the booking fold this match. Match 41 has the same sides and
    // competition but belongs to the current season.
    old.mi_seasonId = m_calendar.m_date.mi_seasonId - 1;
    // An away win by 37 runs differs from the home win by 5 wickets that AddLiveMatch fills in, so
    // the fixture must have taken its result from this match.
    old.mi_winnerId = 1002;
    old.mi_resultKind = RESULT_WON_RUNS;
    old.mi_margin = 37;
    AddLiveMatch(41, LEAGUE, MATCHTYPE_MULTI_DAY, 1001, 1002);
    m_calendar.BookEndOfDay();

    EXPECT_EQ(g_Fixtures[0].mi_status, FIXTURE_PLAYED);
    // The fixture now carries the result itself and lets go of the match.
    EXPECT_EQ(g_Fixtures[0].mi_matchId, -1);
    EXPECT_EQ(g_Fixtures[0].mi_winnerId, 1002);
    EXPECT_EQ(g_Fixtures[0].mi_resultKind, RESULT_WON_RUNS);
    EXPECT_EQ(g_Fixtures[0].mi_margin, 37);
    // Match 41 is finished and booked as well, yet its fixture keeps the link and has no result of
    // its own.
    EXPECT_EQ(g_Fixtures[1].mi_status, FIXTURE_MATCH_CREATED);
    EXPECT_EQ(g_Fixtures[1].mi_matchId, 41);
    EXPECT_EQ(g_Fixtures[1].mi_resultKind, 0);
}

// ---------------------------------------------------------- record news

TEST_F(EndOfDayTest, RecordNewsReachesTheFirstCoachAtOnceWithTheTablesFields)
{
    // A second coach is added to show that the news goes to the first one alone.
    AddObserver(900);
    AddObserver(901);
    // Note values 1..8: kind, rank, book, match, then by kind.
    g_newRecords = {
        {{RECORDS_PARTNERSHIPS, 4, RECORDBOOK_FIRST_CLASS, 77, 31, 32, 250, 0}},
        {{RECORDS_HIGHEST_SCORE, 2, RECORDBOOK_LIST_A, 78, 33, 187, 0, 0}},
        {{RECORDS_HIGHEST_SCORE, 5, RECORDBOOK_LIST_A, 78, 34, 150, 1, 0}},
        {{RECORDS_INNINGS_MARGIN, 1, RECORDBOOK_TEST, 79, 3, 212, 4, 0}},
        {{RECORDS_HIGHEST_TOTAL, 3, RECORDBOOK_ODI, 80, 1001, 401, 6, 5}},
        {{99, 1, RECORDBOOK_TEST, 81, 1, 2, 3, 4}}, // no news for this kind
    };
    // The news is checked against the books, and a note whose entry is in no book makes no item.
    // The entries must therefore be in place before the day ends.
    PutNotesInBooks();
    m_calendar.BookEndOfDay();
    EXPECT_TRUE(g_newRecords.empty());
    EXPECT_TRUE(g_UserCoaches[1].mv_inbox.empty());
    EXPECT_TRUE(g_UserCoaches[1].mv_pendingNews.empty());
    const CUserCoach& coach = g_UserCoaches[0];
    EXPECT_TRUE(coach.mv_pendingNews.empty());
    // Six notes give five items, as kind 99 makes none. The assertion also stops the test before
    // the loop below could read past the end of the inbox.
    ASSERT_EQ(coach.mv_inbox.size(), 5u);

    // (The delivery binds a player subject into the first subject field.)
    struct Expected {
        // The fields of an item as the table below lists them. For a partnership number1 is the
        // wicket and number2 the runs, with position 0; for the other kinds number1 is the figure
        // and position the rank.
        int32_t type;
        int32_t number1, out, number2, subject1, subject2, matchId, recordsLink, position, recordClass, subject3;
        std::vector<CNewsBinding> bindings;
    };
    // For an innings, value 7 of the note is a not-out flag and `out` is its opposite: 187 with 0
    // gives out 1, 150 with 1 gives out 0. For a total, value 7 becomes number2 (6) and value 8
    // the other side (5). The thousands digit of each link matches the record class, as in 3101
    // for class 3.
    const Expected expected[] = {
        {NEWS_RECORD_PARTNERSHIP, 4, 0, 250, 31, 0, 77, 1100, 0, 1, 32,
         Bindings({{LINK_PLAYER, 31}, {LINK_PLAYER, 32}, {LINK_MATCH, 77}, {LINK_RECORDS, 1100}})},
        {NEWS_RECORD_INNINGS, 187, 1, 0, 33, 0, 78, 3101, 2, 3, 0,
         Bindings({{LINK_PLAYER, 33}, {LINK_MATCH, 78}, {LINK_RECORDS, 3101}})},
        {NEWS_RECORD_INNINGS, 150, 0, 0, 34, 0, 78, 3101, 5, 3, 0,
         Bindings({{LINK_PLAYER, 34}, {LINK_MATCH, 78}, {LINK_RECORDS, 3101}})},
        {NEWS_RECORD_INNINGS_VICTORY, 212, 1, 0, 3, 4, 79, 2120, 1, 2, 0,
         Bindings({{LINK_NATION, 3}, {LINK_NATION, 4}, {LINK_MATCH, 79}, {LINK_RECORDS, 2120}})},
        {NEWS_RECORD_HIGHEST_TOTAL, 401, 1, 6, 1001, 5, 80, 4104, 3, 4, 0,
         Bindings({{LINK_CLUB, 1001}, {LINK_NATION, 5}, {LINK_MATCH, 80}, {LINK_RECORDS, 4104}})},
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const CNewsItem& item = coach.mv_inbox[i];
        const Expected& e = expected[i];
        EXPECT_EQ(item.mi_newsType, e.type);
        EXPECT_EQ(item.mi_number1, e.number1);
        EXPECT_EQ(item.mb_out, e.out);
        EXPECT_EQ(item.mi_number2, e.number2);
        EXPECT_EQ(item.mi_subject1, e.subject1);
        EXPECT_EQ(item.mi_subject2, e.subject2);
        EXPECT_EQ(item.mi_matchId, e.matchId);
        EXPECT_EQ(item.mi_recordsLink, e.recordsLink);
        EXPECT_EQ(item.mi_recordPosition, e.position);
        EXPECT_EQ(item.mi_recordClass, e.recordClass);
        EXPECT_EQ(item.mi_subject3, e.subject3);
        EXPECT_EQ(item.mv_bindings, e.bindings);
        // Dated the new day.
        EXPECT_EQ(item.mi_day, 11);
        EXPECT_EQ(item.mi_month, 5);
        EXPECT_EQ(item.mi_year, 2007);
    }
}

// The items of a day's records are written once every entry of the day is
// in the book: a better figure of the same match entered after a note moves
// the note's entry down, and its item gives the place the book shows; an
// entry pushed out of its table, or a partnership beaten the same day, makes
// no item.
TEST_F(EndOfDayTest, RecordNewsGivesThePlaceTheBookShowsAtTheEndOfTheDay)
{
    AddObserver(900);
    ClearRecordBooks();
    CRecordBook& book = g_RecordBooks[RECORDBOOK_FIRST_CLASS - 1];
    CRecordMatchInfo match;
    match.mi_matchId = 90;
    match.mi_homeId = 1001;
    match.mi_awayId = 1002;
    // Both bowling entries come in first when they are made. The second, 7 wickets against 5, then
    // pushes the first down to second place, although the note of the first was made at rank 1.
    EXPECT_EQ(book.EnterBestBowling(match, true, 11, 5, 39), 1);
    EXPECT_EQ(book.EnterBestBowling(match, true, 12, 7, 60), 1);
    // The wicket goes in counted from 0 and comes back counted from 1, so 2 gives 3. The 150 for
    // the same wicket then replaces the 120.
    EXPECT_EQ(book.EnterPartnership(match, 2, 120, false, 13, 14), 3);
    EXPECT_EQ(book.EnterPartnership(match, 2, 150, false, 15, 16), 3);
    // Twenty totals of another match push this match's 300 out of the table.
    EXPECT_EQ(book.EnterHighestTotal(match, 1001, 1002, 300, 5), 1);
    CRecordMatchInfo other = match;
    // A different match id keeps these totals apart from the entries under test when the inbox is
    // filtered below.
    other.mi_matchId = 91;
    for (int k = 0; k < CRecordBook::ROWS; ++k)
        book.EnterHighestTotal(other, 1001, 1002, 400 + k, 5);
    ASSERT_EQ(g_newRecords.size(), 15u);

    m_calendar.BookEndOfDay();
    const CUserCoach& coach = g_UserCoaches[0];
    std::vector<std::pair<int32_t, int32_t>> items; // type, place (the wicket for a partnership)
    // Leaves out the news of match 91, whose totals are there just to fill the table.
    for (const CNewsItem& item : coach.mv_inbox)
        if (item.mi_matchId == 90)
            items.emplace_back(item.mi_newsType, item.mi_newsType == NEWS_RECORD_PARTNERSHIP ? item.mi_number1
                                                                                               : item.mi_recordPosition);
    // The items keep the order in which the entries were made, so the bowler now in second place
    // comes first. The 120 partnership and the total of 300 are missing because the book no longer
    // shows them.
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {NEWS_RECORD_MATCH_BOWLING, 2}, {NEWS_RECORD_MATCH_BOWLING, 1}, {NEWS_RECORD_PARTNERSHIP, 3}};
    EXPECT_EQ(items, expected);
    // The first bowler's item reads as the second place, not as a record.
    ASSERT_FALSE(coach.mv_inbox.empty());
    EXPECT_EQ(coach.mv_inbox[0].mi_recordPosition, 2);
    // Leaving off the first letter catches both "Record" and "record".
    EXPECT_EQ(coach.mv_inbox[0].ms_headline.find("ecord"), std::string::npos) << coach.mv_inbox[0].ms_headline;
    EXPECT_NE(coach.mv_inbox[0].ms_headline.find("2nd"), std::string::npos) << coach.mv_inbox[0].ms_headline;
}

// A winning margin is a number of runs, never a batsman's not-out score.
TEST_F(EndOfDayTest, RecordRunsMarginReadsByThatManyRunsWithoutAStar)
{
    AddObserver(900);
    // Here value 7 is the id of the other side, 1002, and not a not-out flag as it is for an
    // innings, so it must not decide mb_out.
    g_newRecords = {{{RECORDS_RUNS_MARGIN, 2, RECORDBOOK_LIST_A, 82, 1001, 150, 1002, 0}}};
    PutNotesInBooks();
    m_calendar.BookEndOfDay();
    const CUserCoach& coach = g_UserCoaches[0];
    ASSERT_EQ(coach.mv_inbox.size(), 1u);
    const CNewsItem& item = coach.mv_inbox[0];
    EXPECT_EQ(item.mi_newsType, NEWS_RECORD_RUNS_MARGIN);
    EXPECT_EQ(item.mb_out, 1);
    // The stored body still has to be expanded, so the wording is checked on the text as it will
    // be read.
    const std::string body = ExpandNewsText(item, item.ms_body);
    EXPECT_NE(body.find("by 150 runs"), std::string::npos) << body;
    EXPECT_EQ(body.find('*'), std::string::npos) << body;
}

// ------------------------------------------------------------- autosave

class AutosaveTest : public EndOfDayTest {
protected:
    void SetUp() override
    {
        // Must run before the writer is set, since the base SetUp clears it.
        EndOfDayTest::SetUp();
        // Stands in for the real save: it notes the path and the calendar's step at the moment of
        // the call and touches no disk. The capture of `this` holds until the inherited TearDown
        // removes the writer.
        SetSavedGameWriter([this](const std::string& path, std::string& error) {
            m_paths.push_back(path);
            m_stepsWhenWritten.push_back(g_pCalendar->mi_dayStep);
            error = m_failure;
            return m_failure.empty();
        });
    }

    // Ends the day that precedes `day` of May.
    void EndDayBefore(int day)
    {
        // Just the day of the month is changed, so `day` has to be 2 or more; 1 would set day 0.
        // EndDayBefore(15) ends the 14th, and the new day is the 15th.
        m_calendar.m_date.mi_day = day - 1;
        m_calendar.mi_dayStep = DAYSTEP_END;
        m_calendar.BookEndOfDay();
    }

    std::vector<std::string> m_paths;
    // Runs parallel to m_paths, with one entry for each save.
    std::vector<int32_t> m_stepsWhenWritten;
    // Empty lets the save succeed; any other text makes it fail with that message.
    std::string m_failure;
};

TEST_F(AutosaveTest, WrittenOnlyOnTheFifteenthHolidayOrNotAtTheStartOfTheNewDay)
{
    SetSavesFolder("/career/saves");
    m_calendar.mb_autosave = 1;
    // What counts is the new day: 16 ends the 15th itself and still writes nothing.
    for (int day : {14, 16, 2, 31})
        EndDayBefore(day);
    EXPECT_TRUE(m_paths.empty());

    EndDayBefore(15);
    // The same day is ended again during a holiday, which accounts for the second path expected
    // below.
    m_calendar.mb_holiday = 1;
    EndDayBefore(15);
    ASSERT_EQ(m_paths.size(), 2u);
    EXPECT_EQ(m_paths[0], "/career/saves/Autosave.scc");
    // The file holds the start of the new day: a loaded autosave begins it.
    EXPECT_EQ(m_stepsWhenWritten, (std::vector<int32_t>{DAYSTEP_START, DAYSTEP_START}));

    m_calendar.mb_autosave = 0;
    EndDayBefore(15);
    // The count stays at 2, so with autosave off even the 15th writes nothing.
    EXPECT_EQ(m_paths.size(), 2u);
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(AutosaveTest, AFailedSaveIsReportedAndTheDayStillEnds)
{
    m_calendar.mb_autosave = 1;
    m_failure = "disk full";
    EndDayBefore(15);
    // The writer was called once, so a failed save is not tried again.
    ASSERT_EQ(m_paths.size(), 1u);
    EXPECT_EQ(m_paths[0], "Autosave.scc");
    ASSERT_EQ(CareerProblems().size(), 1u);
    // The report has to carry both the writer's own message and the file name.
    EXPECT_NE(CareerProblems()[0].find("disk full"), std::string::npos);
    EXPECT_NE(CareerProblems()[0].find("Autosave.scc"), std::string::npos);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
    EXPECT_EQ(ShellCurrentScreen(), MAIN_SCREEN);
}

TEST_F(AutosaveTest, WithoutAWriterNothingIsWrittenOrReported)
{
    // Removes the recording writer that SetUp has just installed.
    SetSavedGameWriter({});
    m_calendar.mb_autosave = 1;
    EndDayBefore(15);
    EXPECT_FALSE(HasSavedGameWriter());
    EXPECT_TRUE(CareerProblems().empty());
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
}

} // namespace

} // namespace endofdaytest
