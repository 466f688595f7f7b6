// The change of season: the season id and day number, the old season's
// results folded into the fixtures before its matches go, contracts,
// statistics, money, squads, record books, the movement log, coaches, the
// holidays and the career's end after the last season.
#include "CoachingFixture.h"

#include "career/CareerSeams.h"
#include "career/SaveSeam.h"
#include "career/SeasonChange.h"
#include "engine/Match.h"
#include "world/Competition.h"
#include "world/PlayerHistory.h"
#include "world/PlayerMovement.h"
#include "world/RecordBooks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace seasonchangetest {

namespace {

constexpr int32_t OCTOBER_CLUB = 3101; // country 1: plays in the odd seasons
constexpr int32_t APRIL_CLUB = 3201;   // country 2: plays in the even seasons
constexpr int32_t CUP = 10;

class SeasonChangeTest : public CoachingWorldTest {
protected:
    void SetUp() override
    {
        CoachingWorldTest::SetUp();
        char pattern[] = "/tmp/kb_season_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        SetSavesFolder(m_folder);
        ASSERT_TRUE(WritePlayerHistoryFiles(m_folder, {}));
        ClearMatchLists();
        ShellHooks().startAutoSim = [this](int32_t code) { m_autoSimCodes.push_back(code); };
        SetCareerSeamWatcher([this](const char* step) { m_seams.push_back(step); });
        // The last day of the April season 364.
        GoTo(364, 182, 30, 9, 2007);
    }
    void TearDown() override
    {
        SetCareerSeamWatcher({});
        ClearMatchLists();
        SetSavesFolder("");
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
        CoachingWorldTest::TearDown();
    }

    static void ClearMatchLists()
    {
        g_scorecardMatch = nullptr;
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
    }

    void GoTo(int32_t season, int32_t dayNumber, int day, int month, int year)
    {
        CDate& d = m_calendar.m_date;
        d.mi_seasonId = season;
        d.mi_dayNumber = dayNumber;
        d.mi_day = day;
        d.mi_month = month;
        d.mi_year = year;
    }

    // A club outside the coach market and the top-up (id 3000 and above).
    CTeam& AddPlainClub(int32_t id, int32_t countryId)
    {
        CTeam& club = AddClub(id);
        club.mi_countryId = countryId;
        return club;
    }

    // A player of nationality 1 whose October club (April club for an
    // April club id) is the given club.
    int AddClubPlayer(int32_t clubId, int skillPart = 40)
    {
        const int index = AddPlayer(skillPart);
        CPlayer& p = g_Players[static_cast<size_t>(index)];
        p.mi_nationality = 1;
        if (clubId == APRIL_CLUB)
            p.mi_aprilTeam = clubId;
        else
            p.mi_octoberTeam = clubId;
        return index;
    }

    CFixture& AddFixture(int32_t matchId, int32_t status, int32_t season)
    {
        CFixture f;
        f.mi_homeId = OCTOBER_CLUB;
        f.mi_awayId = OCTOBER_CLUB + 1;
        f.mi_competitionId = CUP;
        f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
        f.mi_status = status;
        f.mi_matchId = matchId;
        f.m_date.mi_seasonId = season;
        g_Fixtures.push_back(f);
        return g_Fixtures.back();
    }

    // A match of the season with a home win by `margin` runs; finished
    // matches go to the finished list, others to the live list.
    static CMatch& AddMatch(int32_t matchId, int32_t season, bool finished, int32_t margin = 25)
    {
        auto match = std::make_unique<CMatch>();
        match->mi_matchId = matchId;
        match->mi_competitionId = CUP;
        match->mi_matchType = MATCHTYPE_MULTI_DAY;
        match->mi_sideKinds = SIDEKINDS_CLUBS;
        match->mi_homeId = OCTOBER_CLUB;
        match->mi_awayId = OCTOBER_CLUB + 1;
        match->mi_seasonId = season;
        match->mi_status = finished ? MATCHSTATUS_FINISHED : MATCHSTATUS_CLOSE_OF_PLAY;
        if (finished) {
            match->mi_winnerId = OCTOBER_CLUB;
            match->mi_loserId = OCTOBER_CLUB + 1;
            match->mi_resultKind = RESULT_WON_RUNS;
            match->mi_margin = margin;
        }
        auto& list = finished ? g_FinishedMatches : g_LiveMatches;
        list.push_back(std::move(match));
        return *list.back();
    }

    static std::vector<int32_t> Ids(const std::vector<std::unique_ptr<CMatch>>& list)
    {
        std::vector<int32_t> ids;
        for (const auto& m : list)
            ids.push_back(m->mi_matchId);
        return ids;
    }

    int Count(const char* seam) const
    {
        int n = 0;
        for (const std::string& s : m_seams)
            n += s == seam ? 1 : 0;
        return n;
    }

    std::string m_folder;
    std::vector<int32_t> m_autoSimCodes;
    std::vector<std::string> m_seams;
};

// The season's change row moves the season on; the day number is -1, so
// that the next day is day 0 of the new season. Every event row may run
// again, and the substitute overseas players are gone.
TEST_F(SeasonChangeTest, TheSeasonMovesOnAndTheNextDayIsDayZero)
{
    CTeam& club = AddPlainClub(OCTOBER_CLUB, 1);
    club.mi_substituteOverseasCount = 2;
    CCompetitionEvent change;
    change.mi_seasonSelector = EVENT_APRIL_SEASONS;
    change.mi_eventType = 5;
    change.mi_dayNumber = 182;
    g_CompetitionEvents.push_back(change);
    CCompetitionEvent start;
    start.mi_seasonSelector = EVENT_OCTOBER_SEASONS;
    start.mi_dayNumber = 3;
    start.mi_competitionId = CUP;
    start.mb_done = 1;
    g_CompetitionEvents.push_back(start);

    m_calendar.ProcessSeasonEvents();
    EXPECT_EQ(m_calendar.m_date.mi_seasonId, 365);
    EXPECT_EQ(m_calendar.m_date.mi_dayNumber, -1);
    EXPECT_EQ(g_CompetitionEvents[1].mb_done, 0);
    EXPECT_EQ(club.mi_substituteOverseasCount, 0);

    m_calendar.m_date.NextDay();
    EXPECT_EQ(m_calendar.m_date.mi_dayNumber, 0);
    EXPECT_EQ(m_calendar.m_date.mi_day, 1);
    EXPECT_EQ(m_calendar.m_date.mi_month, 10);
    EXPECT_EQ(Count("SeasonEndDevelopment"), 1);
    EXPECT_TRUE(CareerProblems().empty());
}

// Each finished match's result goes into its fixture (status 2, match id
// -1, kind, margin and winner) before the match is let go. A match id of 0
// (no match) must not touch the fixtures still to be played, which hold 0;
// a match of any earlier season left unfolded is folded too; the scorecard
// screen lets go of a match that is gone.
TEST_F(SeasonChangeTest, FinishedMatchesAreFoldedIntoTheirFixturesBeforeTheyGo)
{
    AddFixture(5, FIXTURE_MATCH_CREATED, 364);
    AddFixture(0, FIXTURE_SCHEDULED, 365);    // not played yet
    AddFixture(0, FIXTURE_SCHEDULED, 364);    // never played
    AddFixture(6, FIXTURE_MATCH_CREATED, 362); // two seasons back, never folded
    AddMatch(5, 364, true, 25);
    AddMatch(0, 364, true, 99); // a match without a fixture
    AddMatch(6, 362, true, 40);
    g_scorecardMatch = g_FinishedMatches.front().get();

    m_calendar.ChangeSeason();

    const CFixture& played = g_Fixtures[0];
    EXPECT_EQ(played.mi_status, FIXTURE_PLAYED);
    EXPECT_EQ(played.mi_matchId, -1);
    EXPECT_EQ(played.mi_resultKind, RESULT_WON_RUNS);
    EXPECT_EQ(played.mi_margin, 25);
    EXPECT_EQ(played.mi_winnerId, OCTOBER_CLUB);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(g_Fixtures[i].mi_status, FIXTURE_SCHEDULED) << i;
        EXPECT_EQ(g_Fixtures[i].mi_matchId, 0) << i;
        EXPECT_EQ(g_Fixtures[i].mi_margin, 0) << i;
    }
    EXPECT_EQ(g_Fixtures[3].mi_status, FIXTURE_PLAYED);
    EXPECT_EQ(g_Fixtures[3].mi_margin, 40);
    EXPECT_TRUE(g_FinishedMatches.empty());
    EXPECT_EQ(g_scorecardMatch, nullptr);
}

// A match still live at the change stays live with its fixture as it was;
// booked at the end of a later day it folds its result into its fixture,
// and the next change lets it go. Nothing is let go unfolded.
TEST_F(SeasonChangeTest, AMatchLiveAcrossTheChangeIsFoldedWhenBookedAndGoesAtTheNextChange)
{
    AddPlainClub(OCTOBER_CLUB, 1);
    AddPlainClub(OCTOBER_CLUB + 1, 1);
    AddFixture(8, FIXTURE_MATCH_CREATED, 364);
    CMatch& live = AddMatch(8, 364, false);
    m_calendar.ChangeSeason();
    ASSERT_EQ(Ids(g_LiveMatches), std::vector<int32_t>{8});
    EXPECT_EQ(g_Fixtures[0].mi_matchId, 8);
    EXPECT_EQ(g_Fixtures[0].mi_status, FIXTURE_MATCH_CREATED);

    // It finishes on the first day of the new season.
    live.mi_status = MATCHSTATUS_FINISHED;
    live.mi_winnerId = OCTOBER_CLUB + 1;
    live.mi_loserId = OCTOBER_CLUB;
    live.mi_resultKind = RESULT_WON_WICKETS;
    live.mi_margin = 3;
    m_calendar.mb_holiday = 1;
    m_calendar.BookEndOfDay();
    EXPECT_EQ(Ids(g_FinishedMatches), std::vector<int32_t>{8});
    EXPECT_EQ(g_Fixtures[0].mi_status, FIXTURE_PLAYED);
    EXPECT_EQ(g_Fixtures[0].mi_matchId, -1);
    EXPECT_EQ(g_Fixtures[0].mi_winnerId, OCTOBER_CLUB + 1);
    EXPECT_EQ(g_Fixtures[0].mi_margin, 3);

    // 365 -> 366: the match goes, its result stays in the fixture.
    GoTo(365, 181, 31, 3, 2008);
    m_calendar.ChangeSeason();
    EXPECT_TRUE(g_FinishedMatches.empty());
    EXPECT_EQ(g_Fixtures[0].mi_status, FIXTURE_PLAYED);
    EXPECT_EQ(g_Fixtures[0].mi_resultKind, RESULT_WON_WICKETS);
    EXPECT_EQ(g_Fixtures[0].mi_winnerId, OCTOBER_CLUB + 1);
}

// A season's contracts lose a year: the October block's when an April
// season begins, the April block's when an October season begins; no
// block goes below 0.
TEST_F(SeasonChangeTest, ContractYearsGoDownInTheBlockOfTheSeasonJustEnded)
{
    struct Case {
        int32_t season; // the one ending
        int aprilYears;
        int octoberYears;
        int aprilAfter;
        int octoberAfter;
    };
    const Case cases[] = {
        {364, 3, 3, 2, 3}, // into October season 365
        {365, 3, 3, 3, 2}, // into April season 366
        {364, 0, 2, 0, 2},
        {365, 2, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        const int index = AddPlayer(40);
        CPlayer& p = g_Players[static_cast<size_t>(index)];
        p.m_aprilContract.mi_years = c.aprilYears;
        p.m_octoberContract.mi_years = c.octoberYears;
        GoTo(c.season, 182, 30, 9, 2007);
        m_calendar.ChangeSeason();
        const CPlayer& after = g_Players[static_cast<size_t>(index)];
        EXPECT_EQ(after.m_aprilContract.mi_years, c.aprilAfter);
        EXPECT_EQ(after.m_octoberContract.mi_years, c.octoberAfter);
    }
}

// The four this-season blocks start again: matches to the ten-wicket (five-
// wicket) counter zeroed with the not-out mark, the averages, player and
// class fields kept, the new season id; the domestic blocks take the
// player's club of the new season. The career blocks are left alone. The
// season's lines reach the history files first.
TEST_F(SeasonChangeTest, SeasonStatisticsStartAgainUnderTheNewSeasonAndClub)
{
    for (int32_t ending : {364, 365}) {
        SCOPED_TRACE(ending);
        const int index = AddPlayer(40);
        CPlayer& p = g_Players[static_cast<size_t>(index)];
        p.mi_aprilTeam = APRIL_CLUB;
        p.mi_octoberTeam = OCTOBER_CLUB;
        for (CPlayerStats& s : p.m_stats) {
            s.mi_teamId = 77;
            s.mi_furtherId = index;
            s.mi_matches = 9;
            s.mi_runs = 400;
            s.mi_highScore = 120;
            s.mb_highScoreNotOut = 1;
            s.mi_furtherCounters[1] = 4;
            s.mi_wickets = 12;
            s.mi_haulsSecond = 1;
            s.mf_battingAverage = 44.4f;
            s.md_economy = 3.5;
            s.mi_seasonId = ending;
            s.mi_furtherValue = 3;
        }
        GoTo(ending, 182, 30, 9, 2007);
        m_calendar.ChangeSeason();

        const CPlayer& after = g_Players[static_cast<size_t>(index)];
        for (int block = STATS_FIRST_CLASS; block <= STATS_ODI; ++block) {
            EXPECT_EQ(after.m_stats[block].mi_matches, 9) << block;
            EXPECT_EQ(after.m_stats[block].mi_seasonId, ending) << block;
        }
        for (int block = STATS_SEASON_FIRST_CLASS; block <= STATS_SEASON_ODI; ++block) {
            SCOPED_TRACE(block);
            const CPlayerStats& s = after.m_stats[block];
            EXPECT_EQ(s.mi_matches, 0);
            EXPECT_EQ(s.mi_runs, 0);
            EXPECT_EQ(s.mi_highScore, 0);
            EXPECT_EQ(s.mb_highScoreNotOut, 0);
            EXPECT_EQ(s.mi_furtherCounters[1], 0);
            EXPECT_EQ(s.mi_wickets, 0);
            EXPECT_EQ(s.mi_haulsSecond, 0);
            EXPECT_FLOAT_EQ(s.mf_battingAverage, 44.4f);
            EXPECT_DOUBLE_EQ(s.md_economy, 3.5);
            EXPECT_EQ(s.mi_furtherId, index);
            EXPECT_EQ(s.mi_furtherValue, 3);
            EXPECT_EQ(s.mi_seasonId, ending + 1);
        }
        const int32_t club = (ending + 1) % 2 == 0 ? APRIL_CLUB : OCTOBER_CLUB;
        EXPECT_EQ(after.m_stats[STATS_SEASON_FIRST_CLASS].mi_teamId, club);
        EXPECT_EQ(after.m_stats[STATS_SEASON_LIST_A].mi_teamId, club);
        EXPECT_EQ(after.m_stats[STATS_SEASON_TEST].mi_teamId, 77);
        EXPECT_EQ(after.m_stats[STATS_SEASON_ODI].mi_teamId, 77);

        // The four season blocks of the season ended are in his history.
        const std::vector<CPlayerHistoryEntry> lines = ReadPlayerHistory(m_folder, index);
        ASSERT_EQ(lines.size(), 4u);
        for (const CPlayerHistoryEntry& line : lines) {
            EXPECT_EQ(line.mi_seasonId, ending);
            EXPECT_EQ(line.mi_runs, 400);
        }
    }
    EXPECT_TRUE(CareerProblems().empty());
}

// History files that cannot be written are reported, and the player is
// told in a box at each change that loses its season's lines; the change
// goes on.
TEST_F(SeasonChangeTest, AFailedHistoryUpdateIsAProblemLineAndToldToThePlayer)
{
    const int index = AddPlayer(40);
    g_Players[static_cast<size_t>(index)].m_stats[STATS_SEASON_FIRST_CLASS].mi_matches = 3;
    const std::string missing = m_folder + "/no-such-folder";
    SetSavesFolder(missing);
    m_calendar.ChangeSeason();
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems()[0].find("player histories"), std::string::npos);
    EXPECT_NE(CareerProblems()[0].find(missing), std::string::npos);
    EXPECT_EQ(g_Players[static_cast<size_t>(index)].m_stats[STATS_SEASON_FIRST_CLASS].mi_matches, 0);
    EXPECT_EQ(m_calendar.m_date.mi_seasonId, 365);
    const std::string told = "The player histories in \"" + missing +
                             "\" could not be updated: the past season's lines are lost. Check that the disk has "
                             "room for the saved games.";
    EXPECT_EQ(ShellStandIn().mv_messages, std::vector<std::string>{told});

    m_calendar.ChangeSeason();
    EXPECT_EQ(CareerProblems().size(), 2u);
    EXPECT_EQ(ShellStandIn().mv_messages, (std::vector<std::string>{told, told}));
}

// Handouts, prize money, gate receipts and wages start again each season;
// the home board penalties and the balance are kept.
TEST_F(SeasonChangeTest, MoneyTablesTwentyToTwentyThreeAreClearedTheRestKept)
{
    CTeam& club = AddPlainClub(OCTOBER_CLUB, 1);
    for (int kind = 20; kind <= 24; ++kind) {
        for (int month = 1; month <= 12; ++month) {
            m_calendar.m_date.mi_month = month;
            club.AddMoney(kind, 100.0f * static_cast<float>(kind - 19));
        }
    }
    m_calendar.m_date.mi_month = 9;
    const float balance = club.mf_balance;
    m_calendar.ChangeSeason();
    for (int m = 0; m < CTeam::MONTHS; ++m) {
        EXPECT_EQ(club.mf_handouts[m], 0.0f);
        EXPECT_EQ(club.mf_prizeMoney[m], 0.0f);
        EXPECT_EQ(club.mf_gateReceipts[m], 0.0f);
        EXPECT_EQ(club.mf_wages[m], 0.0f);
        EXPECT_EQ(club.mf_penalties[m], 500.0f);
    }
    EXPECT_EQ(club.mf_balance, balance);
}

// The salary budget follows the club's means: when its season begins a
// club's board sets it at half the balance, while a club whose season it is
// not, and a club outside the budgets (5000 and above), keep theirs.
TEST_F(SeasonChangeTest, TheClubsWhoseSeasonBeginsGetHalfTheirBalanceAsTheirBudget)
{
    CTeam& october = AddPlainClub(OCTOBER_CLUB, 1);
    CTeam& april = AddPlainClub(APRIL_CLUB, 2);
    CTeam& outside = AddPlainClub(5001, 1);
    for (CTeam* club : {&october, &april, &outside})
        club->mi_seasonStartBudget = 123;
    october.mf_balance = 900001.0f;
    april.mf_balance = -60001.0f;
    outside.mf_balance = 400000.0f;

    m_calendar.ChangeSeason(); // into the October season 365
    EXPECT_EQ(october.mi_seasonStartBudget, 450000);
    EXPECT_EQ(april.mi_seasonStartBudget, 123);
    EXPECT_EQ(outside.mi_seasonStartBudget, 123);

    october.mf_balance = 10.0f;
    GoTo(365, 181, 31, 3, 2008);
    m_calendar.ChangeSeason(); // into the April season 366
    EXPECT_EQ(october.mi_seasonStartBudget, 450000);
    EXPECT_EQ(april.mi_seasonStartBudget, -30000);
    EXPECT_EQ(outside.mi_seasonStartBudget, 123);
}

// The record books and the movement log keep the names as texts, so they
// read the same once players are remade and matches gone.
TEST_F(SeasonChangeTest, RecordBooksAndTheMovementLogKeepNamesAsTexts)
{
    const int index = AddPlayer(40);
    CPlayer& p = g_Players[static_cast<size_t>(index)];
    std::snprintf(p.ms_firstName, sizeof p.ms_firstName, "Alan");
    std::snprintf(p.ms_initials, sizeof p.ms_initials, "A");
    std::snprintf(p.ms_surname, sizeof p.ms_surname, "Border");
    for (CRecordBook& book : g_RecordBooks) {
        book.m_highestScores[0].m_player.mi_playerIndex = index;
        book.m_highestScores[0].m_match.mi_matchId = 12;
        book.m_highestScores[0].mi_value = 200;
    }
    CPlayerMovement line;
    line.mi_player = index;
    line.mi_to = OCTOBER_CLUB;
    g_PlayerMovements.push_back(line);

    m_calendar.ChangeSeason();
    for (const CRecordBook& book : g_RecordBooks) {
        SCOPED_TRACE(book.mi_kind);
        EXPECT_EQ(book.m_highestScores[0].m_player.mi_playerIndex, -1);
        EXPECT_EQ(book.m_highestScores[0].m_match.mi_matchId, -1);
        EXPECT_EQ(book.m_highestScores[0].m_player.GetText(), "A Border");
    }
    EXPECT_EQ(g_PlayerMovements[0].mi_player, -1);
    EXPECT_STREQ(g_PlayerMovements[0].ms_storedName, "Alan Border");
}

// The squads are topped up to 22 and rebuilt from the players' team
// fields, then compacted (overseas players recounted) and rated from the
// eleven.
TEST_F(SeasonChangeTest, SquadsAreToppedUpRebuiltCompactedAndRated)
{
    CTeam& club = AddClub(1101);
    club.mi_countryId = 1;
    std::vector<int> members;
    for (int i = 0; i < 20; ++i)
        members.push_back(AddClubPlayer(1101, 30 + i));
    const int overseas = AddClubPlayer(1101, 50);
    g_Players[static_cast<size_t>(overseas)].mi_nationality = 9;
    members.push_back(overseas);
    const int free1 = AddPlayer(20);
    const int free2 = AddPlayer(21);
    g_Players[static_cast<size_t>(free1)].mi_nationality = 1;
    g_Players[static_cast<size_t>(free2)].mi_nationality = 1;
    // The squad as the season left it: 21 players, with holes.
    for (size_t i = 0; i < members.size(); ++i)
        club.mi_squad[i < 2 ? i : i + 5] = members[i];
    for (int i = 0; i < CTeam::ELEVEN; ++i)
        club.mi_eleven[i] = members[static_cast<size_t>(i)];
    club.mi_overseasCount = 5;

    m_calendar.ChangeSeason();

    // One more player of the club's country is signed to make 22; the
    // squad is every player naming the club, in index order, at the front.
    EXPECT_EQ(g_Players[static_cast<size_t>(free1)].mi_octoberTeam, 1101);
    EXPECT_EQ(g_Players[static_cast<size_t>(free2)].mi_octoberTeam, 0);
    std::vector<int32_t> expected = members;
    expected.push_back(free1);
    expected.resize(CTeam::SQUAD_SLOTS, 0);
    EXPECT_EQ(std::vector<int32_t>(std::begin(club.mi_squad), std::end(club.mi_squad)), expected);
    EXPECT_EQ(club.mi_overseasCount, 1);
    // The rating is the mean skill sum of the first ten of the eleven that
    // the change of season picked (the players developed on the way).
    float sum = 0.0f;
    for (int i = 0; i < 10; ++i) {
        ASSERT_GT(club.mi_eleven[i], 0);
        sum += g_Players[static_cast<size_t>(club.mi_eleven[i])].GetSkillSum();
    }
    EXPECT_FLOAT_EQ(club.mf_teamRating, sum / 10.0f);
    EXPECT_TRUE(CareerProblems().empty());
}

// A holiday through a season with nothing for the user: the start of every
// April season, and any season in which no user coach has a national side
// or a club that plays in it. One holiday, never two.
TEST_F(SeasonChangeTest, HolidaysAtAnAprilSeasonAndWhenNoUserCoachWorksInTheNewSeason)
{
    enum Job { NONE, OCTOBER_JOB, APRIL_JOB, NATIONAL_JOB, NO_USER };
    struct Case {
        const char* name;
        int32_t ending;
        Job job;
        bool holiday;
    };
    const Case cases[] = {
        {"October season, October club", 364, OCTOBER_JOB, false},
        {"October season, April club", 364, APRIL_JOB, true},
        {"October season, national side", 364, NATIONAL_JOB, false},
        {"October season, unemployed", 364, NONE, true},
        {"October season, no user coach", 364, NO_USER, true},
        {"April season, October club", 365, OCTOBER_JOB, true},
        {"April season, April club", 365, APRIL_JOB, true},
        {"April season, national side", 365, NATIONAL_JOB, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_UserCoaches.clear();
        g_Teams.clear();
        AddPlainClub(OCTOBER_CLUB, 1);
        AddPlainClub(APRIL_CLUB, 2);
        if (c.job != NO_USER) {
            CUserCoach& user = AddObserver(900);
            if (c.job == OCTOBER_JOB)
                user.m_coach.mi_teamId = OCTOBER_CLUB;
            if (c.job == APRIL_JOB)
                user.m_coach.mi_teamId = APRIL_CLUB;
            if (c.job == NATIONAL_JOB)
                user.m_coach.mi_countryId = 1;
        }
        m_autoSimCodes.clear();
        m_calendar.mb_holiday = 0;
        GoTo(c.ending, 182, 30, 9, 2007);
        m_calendar.ChangeSeason();
        EXPECT_EQ(m_autoSimCodes, c.holiday ? std::vector<int32_t>{AUTOSIM_HOLIDAY} : std::vector<int32_t>{});
        EXPECT_EQ(m_calendar.mb_holiday, c.holiday ? 1 : 0);
        if (c.holiday) {
            EXPECT_EQ(g_holidaySeasonId, c.ending + 1);
        }
    }
}

// The change out of the last season starts the career's ending: the names
// are kept as texts, but the season's matches, fixtures, squads,
// statistics, contracts, money and event rows stay as they were, and the
// day number runs on.
TEST_F(SeasonChangeTest, TheChangeOutOfTheLastSeasonStartsTheEndingAndKeepsTheSeason)
{
    GoTo(LAST_CAREER_SEASON, 182, 30, 9, 2036);
    CTeam& club = AddPlainClub(APRIL_CLUB, 2);
    club.mi_substituteOverseasCount = 1;
    const int index = AddClubPlayer(APRIL_CLUB);
    club.mi_squad[5] = index;
    CPlayer& p = g_Players[static_cast<size_t>(index)];
    p.m_stats[STATS_SEASON_FIRST_CLASS].mi_matches = 7;
    p.m_stats[STATS_SEASON_FIRST_CLASS].mi_seasonId = LAST_CAREER_SEASON;
    p.m_aprilContract.mi_years = 2;
    p.m_octoberContract.mi_years = 2;
    m_calendar.m_date.mi_month = 9;
    club.AddMoney(20, 10000.0f);
    AddFixture(3, FIXTURE_MATCH_CREATED, LAST_CAREER_SEASON);
    AddMatch(3, LAST_CAREER_SEASON, true);
    CCompetitionEvent row;
    row.mb_done = 1;
    g_CompetitionEvents.push_back(row);
    CPlayerMovement line;
    line.mi_player = index;
    g_PlayerMovements.push_back(line);
    const std::vector<CPlayer> players = g_Players;

    m_calendar.ChangeSeason();

    EXPECT_EQ(m_calendar.m_date.mi_seasonId, LAST_CAREER_SEASON + 1);
    EXPECT_EQ(m_calendar.m_date.mi_dayNumber, 182);
    EXPECT_EQ(m_autoSimCodes, std::vector<int32_t>{AUTOSIM_CAREER_OVER});
    EXPECT_EQ(m_calendar.mb_holiday, 1);
    EXPECT_EQ(g_PlayerMovements[0].mi_player, -1);
    EXPECT_EQ(club.mi_substituteOverseasCount, 0);
    EXPECT_EQ(Ids(g_FinishedMatches), std::vector<int32_t>{3});
    EXPECT_EQ(g_Fixtures[0].mi_matchId, 3);
    EXPECT_EQ(g_Fixtures[0].mi_status, FIXTURE_MATCH_CREATED);
    EXPECT_EQ(club.mi_squad[5], index);
    EXPECT_EQ(club.mi_squad[0], 0);
    EXPECT_EQ(club.mf_handouts[8], 10000.0f);
    EXPECT_EQ(g_CompetitionEvents[0].mb_done, 1);
    ASSERT_EQ(g_Players.size(), players.size());
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(g_Players[i].m_stats[STATS_SEASON_FIRST_CLASS].mi_matches,
                  players[i].m_stats[STATS_SEASON_FIRST_CLASS].mi_matches);
        EXPECT_EQ(g_Players[i].m_aprilContract.mi_years, players[i].m_aprilContract.mi_years);
        EXPECT_EQ(g_Players[i].m_octoberContract.mi_years, players[i].m_octoberContract.mi_years);
    }
    EXPECT_EQ(Count("SeasonEndDevelopment"), 0);
    EXPECT_TRUE(ReadPlayerHistory(m_folder, index).empty());
}

// Old computer coaches retire at the change (their records become new
// coaches); a human coach and a coach under 60 never do.
TEST_F(SeasonChangeTest, OldComputerCoachesRetire)
{
    GameSrand(3);
    for (int32_t id = 1; id <= 20; ++id)
        AddCoach(id).mi_birthYear = 1937; // 70
    AddCoach(30).mi_birthYear = 1948;     // 59
    AddHumanCoach(31).mi_birthYear = 1930;
    const std::vector<CStaff> before = g_Staff;
    m_calendar.ChangeSeason();
    int retired = 0;
    for (size_t i = 0; i < 20; ++i)
        retired += g_Staff[i].mi_birthYear != before[i].mi_birthYear ? 1 : 0;
    EXPECT_GT(retired, 0);
    EXPECT_LT(retired, 20);
    EXPECT_EQ(g_Staff[20].mi_birthYear, 1948);
    EXPECT_STREQ(g_Staff[21].ms_surname, before[21].ms_surname);
    EXPECT_EQ(g_Staff[21].mi_birthYear, 1930);
}

} // namespace

} // namespace seasonchangetest
