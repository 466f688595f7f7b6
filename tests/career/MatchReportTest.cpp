// The report of a finished match: the one-day winners' standout batsman or
// bowler from the second innings, the plain result otherwise, nothing for a
// match without a winner; and its way to every user coach's inbox.
#include "CompetitionFixture.h"

#include "engine/Match.h"
#include "world/RecordBooks.h"

#include <memory>
#include <string>
#include <vector>

namespace matchreporttest {

namespace {

constexpr int32_t LEAGUE = 10;
constexpr int32_t FIRST_BAT = 1001; // bats first (the home side)
constexpr int32_t CHASER = 1002;
constexpr int32_t MATCH_ID = 77;

struct Bat {
    int runs;
    int32_t howOut;
};
struct Ball {
    int wickets;
    int runs;
};

class MatchReportTest : public CompetitionWorldTest {
protected:
    void SetUp() override
    {
        CompetitionWorldTest::SetUp();
        ClearMatches();
        AddClub(FIRST_BAT);
        AddClub(CHASER);
        AddCompetition(LEAGUE, {FIRST_BAT, CHASER});
        AddObserver(900);
        AddObserver(901);
        // Eleven players a side: the first side's bowl the chase.
        for (int i = 0; i < 2 * SIDE_PLAYERS; ++i)
            m_players.push_back(AddPlayer(30));
        g_lastNewsItemId = 0;
    }
    void TearDown() override
    {
        ClearMatches();
        CompetitionWorldTest::TearDown();
    }

    static void ClearMatches()
    {
        g_scorecardMatch = nullptr;
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        g_newRecords.clear();
    }

    int32_t Bowler(int line) const { return m_players[static_cast<size_t>(line)]; }
    int32_t Batsman(int line) const { return m_players[static_cast<size_t>(SIDE_PLAYERS + line)]; }

    // A finished match of the league at the end of the live list: the home
    // side makes `firstTotal` (all extras), then the away side chases with
    // the given batting and bowling lines, line by line from the first.
    CMatch& AddMatch(int32_t matchType, int32_t winner, int32_t resultKind, int firstTotal,
                     const std::vector<Bat>& chase, const std::vector<Ball>& bowling)
    {
        auto match = std::make_unique<CMatch>();
        match->mi_matchId = MATCH_ID;
        match->mi_competitionId = LEAGUE;
        match->mi_matchType = matchType;
        match->mi_homeId = FIRST_BAT;
        match->mi_awayId = CHASER;
        match->mi_sideKinds = SIDEKINDS_CLUBS;
        match->mi_seasonId = m_calendar.m_date.mi_seasonId;
        match->mi_status = MATCHSTATUS_FINISHED;
        match->mi_winnerId = winner;
        match->mi_resultKind = resultKind;
        match->mi_battingSide = CHASER;
        match->mi_fieldingSide = FIRST_BAT;
        CInnings& first = match->m_innings[0];
        first.mi_battingSide = FIRST_BAT;
        first.mi_fieldingSide = CHASER;
        first.mi_extras[0] = firstTotal;
        CInnings& second = match->m_innings[1];
        second.mi_battingSide = CHASER;
        second.mi_fieldingSide = FIRST_BAT;
        for (int line = 0; line < SIDE_PLAYERS; ++line) {
            second.m_batting[line].mi_player = Batsman(line);
            second.m_bowling[line].mi_player = Bowler(line);
        }
        for (size_t line = 0; line < chase.size(); ++line) {
            // Fours and singles, so every kind of stroke is not needed.
            CBattingLine& bat = second.m_batting[line];
            bat.mi_fours = chase[line].runs / 4;
            bat.mi_ones = chase[line].runs % 4;
            bat.mi_howOut = chase[line].howOut;
        }
        for (size_t line = 0; line < bowling.size(); ++line) {
            second.m_bowling[line].mi_wickets = bowling[line].wickets;
            second.m_bowling[line].mi_runs = bowling[line].runs;
        }
        g_LiveMatches.push_back(std::move(match));
        return *g_LiveMatches.back();
    }

    std::vector<int32_t> m_players;
};

constexpr int32_t OUT = DISMISSAL_CAUGHT;
constexpr int32_t NOT_OUT = DISMISSAL_NOT_OUT;

TEST_F(MatchReportTest, OneDayWinnersStandoutOrTheResultAndNothingWithoutAWinner)
{
    struct Case {
        const char* name;
        int32_t matchType, winner, resultKind;
        int firstTotal;
        std::vector<Bat> chase;
        std::vector<Ball> bowling;
        bool posted;
        int32_t type, number1, out, number2;
        int playerLine; // bowling line for 2021, batting line for 2020; -1 none
    };
    const Case cases[] = {
        {"first side won, best bowler 3 wickets", MATCHTYPE_ONE_DAY, FIRST_BAT, RESULT_WON_RUNS, 250,
         {{30, OUT}, {50, OUT}}, {{1, 20}, {3, 41}, {2, 30}}, true, NEWS_MATCH_TOP_BOWLER, 41, 1, 3, 1},
        {"first side won, best bowler 2 wickets", MATCHTYPE_ONE_DAY, FIRST_BAT, RESULT_WON_RUNS, 250,
         {{30, OUT}, {50, OUT}}, {{1, 20}, {2, 41}, {2, 30}}, true, NEWS_MATCH_RESULT, 0, 0, 0, -1},
        {"chase won, top scorer 41", MATCHTYPE_ONE_DAY, CHASER, RESULT_WON_WICKETS, 180,
         {{12, OUT}, {41, OUT}, {41, NOT_OUT}, {37, NOT_OUT}}, {{5, 20}}, true, NEWS_MATCH_TOP_SCORER, 41, 1,
         0, 1},
        {"chase won, top scorer 40", MATCHTYPE_ONE_DAY, CHASER, RESULT_WON_WICKETS, 180,
         {{40, OUT}, {40, OUT}, {40, OUT}, {40, NOT_OUT}, {21, NOT_OUT}}, {{5, 20}}, true, NEWS_MATCH_RESULT, 0, 0,
         0, -1},
        {"chase won, unbeaten 60", MATCHTYPE_ODI, CHASER, RESULT_WON_WICKETS, 140, {{20, OUT}, {60, NOT_OUT}, {1, NOT_OUT}},
         {}, true, NEWS_MATCH_TOP_SCORER, 60, 0, 0, 1},
        {"two bowlers with 4 wickets", MATCHTYPE_ONE_DAY, FIRST_BAT, RESULT_WON_RUNS, 250, {{30, OUT}},
         {{1, 20}, {0, 10}, {4, 33}, {2, 30}, {4, 25}}, true, NEWS_MATCH_TOP_BOWLER, 33, 1, 4, 2},
        {"tie", MATCHTYPE_ONE_DAY, 0, RESULT_TIED, 200, {{100, OUT}, {100, OUT}}, {{5, 20}}, false, 0, 0, 0, 0, -1},
        {"drawn Test", MATCHTYPE_TEST, 0, RESULT_DRAWN, 400, {{150, NOT_OUT}}, {{5, 20}}, false, 0, 0, 0, 0, -1},
        {"no result", MATCHTYPE_ONE_DAY, 0, RESULT_NO_RESULT, 120, {{70, NOT_OUT}}, {}, false, 0, 0, 0, 0, -1},
        {"Test with a winner", MATCHTYPE_TEST, CHASER, RESULT_WON_WICKETS, 200, {{150, OUT}, {60, NOT_OUT}},
         {{6, 50}}, true, NEWS_MATCH_RESULT, 0, 0, 0, -1},
        {"multi-day with a winner", MATCHTYPE_MULTI_DAY, FIRST_BAT, RESULT_WON_RUNS, 300, {{20, OUT}}, {{7, 30}},
         true, NEWS_MATCH_RESULT, 0, 0, 0, -1},
        // A rain-shortened chase won on run rate with fewer runs: the
        // chasing side's batsman is the story, not the losers' bowler.
        {"chase won on run rate with the lower total", MATCHTYPE_ONE_DAY, CHASER, RESULT_WON_WICKETS, 250,
         {{80, NOT_OUT}, {70, OUT}}, {{4, 30}}, true, NEWS_MATCH_TOP_SCORER, 80, 0, 0, 0},
        // Level on runs, the side batting first lost fewer wickets and wins.
        {"first side won a tie on runs by fewer wickets lost", MATCHTYPE_ONE_DAY, FIRST_BAT, RESULT_WON_RUNS, 220,
         {{120, OUT}, {100, OUT}}, {{1, 40}, {4, 38}}, true, NEWS_MATCH_TOP_BOWLER, 38, 1, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMatches();
        g_UserCoaches[0].mv_inbox.clear();
        g_UserCoaches[1].mv_pendingNews.clear();
        AddMatch(c.matchType, c.winner, c.resultKind, c.firstTotal, c.chase, c.bowling);
        CNews::PostMatchReport(0);

        const CUserCoach& first = g_UserCoaches[0];
        const CUserCoach& second = g_UserCoaches[1];
        EXPECT_TRUE(first.mv_pendingNews.empty());
        if (!c.posted) {
            EXPECT_TRUE(first.mv_inbox.empty());
            EXPECT_TRUE(second.mv_pendingNews.empty());
            continue;
        }
        // The first coach reads it at once, the second has it waiting.
        ASSERT_EQ(first.mv_inbox.size(), 1u);
        EXPECT_EQ(first.mv_inbox[0].mi_newsType, c.type);
        ASSERT_EQ(second.mv_pendingNews.size(), 1u);
        const CNewsEvent& e = second.mv_pendingNews[0];
        EXPECT_EQ(e.mi_newsType, c.type);
        EXPECT_EQ(e.mi_bodyType, c.type);
        EXPECT_EQ(e.mi_number1, c.number1);
        EXPECT_EQ(e.mb_out, c.out);
        EXPECT_EQ(e.mi_number2, c.number2);
        EXPECT_EQ(e.mi_subject2, LEAGUE);
        EXPECT_EQ(e.mi_team1, c.winner);
        EXPECT_EQ(e.mi_team2, c.winner == FIRST_BAT ? CHASER : FIRST_BAT);
        EXPECT_EQ(e.mi_matchId, MATCH_ID);
        EXPECT_EQ(e.mi_spare[0], -300);
        EXPECT_EQ(e.mi_spare[1], -300);
        EXPECT_EQ(e.mi_day, 10);
        EXPECT_EQ(e.mi_month, 5);
        EXPECT_EQ(e.mi_year, 2007);
        std::vector<CNewsBinding> bindings = {{LINK_MATCH, MATCH_ID}, {LINK_COMPETITION, LEAGUE}};
        int32_t player = 0;
        if (c.type == NEWS_MATCH_TOP_BOWLER)
            player = Bowler(c.playerLine);
        else if (c.type == NEWS_MATCH_TOP_SCORER)
            player = Batsman(c.playerLine);
        if (player > 0)
            bindings.push_back({LINK_PLAYER, player});
        EXPECT_EQ(e.mi_subject1, player);
        EXPECT_EQ(e.mv_bindings, bindings);
    }
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(MatchReportTest, AnUnbeatenSixtyReadsSixtyStarInTheHeadline)
{
    // The headline is drawn from a list, not all of which name the score:
    // every drawn headline that names it carries the star.
    int namingTheScore = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        ClearMatches();
        g_UserCoaches[0].mv_inbox.clear();
        AddMatch(MATCHTYPE_ONE_DAY, CHASER, RESULT_WON_WICKETS, 140, {{20, OUT}, {60, NOT_OUT}, {1, NOT_OUT}}, {});
        GameSrand(seed);
        CNews::PostMatchReport(0);
        ASSERT_EQ(g_UserCoaches[0].mv_inbox.size(), 1u);
        const std::string& headline = g_UserCoaches[0].mv_inbox[0].ms_headline;
        SCOPED_TRACE(headline);
        const size_t at = headline.find("60");
        if (at == std::string::npos)
            continue;
        ++namingTheScore;
        EXPECT_EQ(headline.substr(at, 3), "60*");
    }
    EXPECT_GT(namingTheScore, 0);
}

// Three Redferns in the match: the report's headline and body name the hero
// by his initials, in the inbox and once the match is among the finished
// ones; a surname nobody else in the two elevens has stays plain.
TEST_F(MatchReportTest, AHeroSharingHisSurnameInTheMatchIsToldApart)
{
    struct Case {
        const char* otherSurname; // two more players of the match, one a side
        const char* hero;         // as the news names him
    };
    const Case cases[] = {{"Redfern", "JD Redfern"}, {"Thakur", "Redfern"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        ClearMatches();
        g_UserCoaches[0].mv_inbox.clear();
        for (size_t i = 0; i < m_players.size(); ++i) {
            CPlayer& p = g_Players[static_cast<size_t>(m_players[i])];
            rec::SetText(p.ms_initials, "ZZ");
            rec::SetText(p.ms_surname, ("Player" + std::to_string(i)).c_str());
        }
        auto name = [](int32_t player, const char* initials, const char* surname) {
            rec::SetText(g_Players[static_cast<size_t>(player)].ms_initials, initials);
            rec::SetText(g_Players[static_cast<size_t>(player)].ms_surname, surname);
        };
        name(Bowler(1), "JD", "Redfern");
        name(Bowler(4), "AB", c.otherSurname);
        name(Batsman(0), "CK", c.otherSurname);
        CMatch& match = AddMatch(MATCHTYPE_ONE_DAY, FIRST_BAT, RESULT_WON_RUNS, 250, {{30, OUT}, {50, OUT}},
                                 {{1, 20}, {4, 41}, {2, 30}});
        for (int slot = 0; slot < SIDE_PLAYERS; ++slot) {
            match.m_home.m_players[slot].mi_player = Bowler(slot);
            match.m_away.m_players[slot].mi_player = Batsman(slot);
        }
        GameSrand(3);
        CNews::PostMatchReport(0);
        ASSERT_EQ(g_UserCoaches[0].mv_inbox.size(), 1u);
        const CNewsItem& item = g_UserCoaches[0].mv_inbox[0];
        ASSERT_EQ(item.mi_newsType, NEWS_MATCH_TOP_BOWLER);
        const std::string hero = c.hero;
        EXPECT_NE(item.ms_headline.find(hero), std::string::npos) << item.ms_headline;
        EXPECT_EQ(item.ms_headline.find("JD Redfern") != std::string::npos, hero == "JD Redfern");
        // (The body template keeps its leading space.)
        const std::string body = " " + hero + " took 4 for 41 as ";
        EXPECT_EQ(ExpandNewsText(item, item.ms_body).find(body), 0u) << ExpandNewsText(item, item.ms_body);

        // The match moves to the finished ones: the body, filled when shown,
        // reads the same.
        g_FinishedMatches.push_back(std::move(g_LiveMatches.back()));
        g_LiveMatches.clear();
        EXPECT_EQ(ExpandNewsText(item, item.ms_body).find(body), 0u) << ExpandNewsText(item, item.ms_body);
    }
}

TEST_F(MatchReportTest, AMatchAtItsCloseOfPlayOrAnEmptyPlaceIsNotReported)
{
    CMatch& match = AddMatch(MATCHTYPE_MULTI_DAY, 0, RESULT_NONE, 300, {{20, NOT_OUT}}, {});
    match.mi_status = MATCHSTATUS_CLOSE_OF_PLAY;
    CNews::PostMatchReport(0);
    EXPECT_TRUE(CareerProblems().empty());
    // A damaged call: no match at that place.
    CNews::PostMatchReport(5);
    CNews::PostMatchReport(-1);
    EXPECT_EQ(CareerProblems().size(), 2u);
    for (const CUserCoach& coach : g_UserCoaches) {
        EXPECT_TRUE(coach.mv_inbox.empty());
        EXPECT_TRUE(coach.mv_pendingNews.empty());
    }
}

// A booked match's report reaches every user coach: the first when the day
// ends, the others with the next morning's delivery; a match still at its
// close of play is reported when it finishes.
TEST_F(MatchReportTest, EveryUserCoachGetsABookedMatchsReport)
{
    AddObserver(902);
    AddMatch(MATCHTYPE_ONE_DAY, CHASER, RESULT_WON_WICKETS, 180, {{75, NOT_OUT}, {20, OUT}}, {});
    CMatch& unfinished = AddMatch(MATCHTYPE_MULTI_DAY, 0, RESULT_NONE, 300, {{20, NOT_OUT}}, {});
    unfinished.mi_matchId = MATCH_ID + 1;
    unfinished.mi_status = MATCHSTATUS_CLOSE_OF_PLAY;
    m_calendar.mi_dayStep = DAYSTEP_END;
    m_calendar.BookEndOfDay();

    // (The day may bring other news, such as a record of the new books.)
    auto reports = [](const std::vector<CNewsItem>& inbox) {
        std::vector<CNewsItem> out;
        for (const CNewsItem& item : inbox) {
            if (item.mi_newsType == NEWS_MATCH_TOP_SCORER || item.mi_newsType == NEWS_MATCH_TOP_BOWLER ||
                item.mi_newsType == NEWS_MATCH_RESULT)
                out.push_back(item);
        }
        return out;
    };
    ASSERT_EQ(reports(g_UserCoaches[0].mv_inbox).size(), 1u);
    for (size_t i = 1; i < g_UserCoaches.size(); ++i) {
        EXPECT_TRUE(g_UserCoaches[i].mv_inbox.empty());
        EXPECT_EQ(g_UserCoaches[i].mv_pendingNews.size(), 1u);
    }

    m_calendar.ProcessDay();
    for (const CUserCoach& coach : g_UserCoaches) {
        const std::vector<CNewsItem> got = reports(coach.mv_inbox);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].mi_newsType, NEWS_MATCH_TOP_SCORER);
        EXPECT_EQ(got[0].mi_matchId, MATCH_ID);
        EXPECT_EQ(got[0].mi_number1, 75);
        EXPECT_EQ(got[0].mi_day, 11);
    }
}

} // namespace

} // namespace matchreporttest
