// A career saved by an earlier version (its tours, all made when it began,
// hold no twenty-over international) loads onto this version's rules: its
// clubs get the larger handout for the month-ends past and budgets set
// from their balances, and its later seasons take the game's tours, with
// their twenty-over internationals. That happens once in the career's life,
// however often it is saved and loaded again, whatever its tours allow. Its
// clubs' short names come in capitals, and a series whose result news it
// missed between the earlier version's news and this one's gets it. A
// career of this version loads as it was saved.
#include "NewCareerFixture.h"
#include "tests/common/OlderCareer.h"

#include "career/DayAdvance.h"
#include "career/Internationals.h"
#include "career/MatchList.h"
#include "career/OlderCareers.h"
#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "career/SeasonChange.h"
#include "career/ShellHooks.h"
#include "world/Ground.h"
#include "world/International.h"
#include "world/News.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>


namespace oldercareerstest {

namespace {

using oldercareer::HasTwentyOver;

class OlderCareersTest : public CareerSavesTest {
protected:
    void SetUp() override
    {
        CareerSavesTest::SetUp();
        // Past the first month-end (28 April).
        RunDays(30, [] { return false; });
        ASSERT_EQ(m_calendar.m_date.mi_month, 5);
        m_season = m_calendar.m_date.mi_seasonId;
    }

    // The career as the earlier version made it: no twenty-over
    // international in any tour or fixture (its one-day tours played
    // one-day internationals only), the first season's budgets, the clubs'
    // short names in small letters.
    static void MakeItOlder()
    {
        oldercareer::TakeOutTwentyOvers();
        for (CTeam& club : g_Teams) {
            club.mi_seasonStartBudget = 123456;
            for (char& c : club.ms_shortName)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }

    // The career carried to the same day of the last season: its calendar
    // and the fixtures still to be played, as a career saved in April 2036.
    void MoveToLastSeason()
    {
        auto move = [](CDate& d) {
            const CDate day = DayNumberToDate(d.mi_dayNumber, LAST_CAREER_SEASON);
            d.mi_day = day.mi_day;
            d.mi_month = day.mi_month;
            d.mi_year = day.mi_year;
            d.mi_seasonId = LAST_CAREER_SEASON;
        };
        move(m_calendar.m_date);
        for (CFixture& f : g_Fixtures)
            if (f.mi_status == FIXTURE_SCHEDULED)
                move(f.m_date);
        m_season = LAST_CAREER_SEASON;
    }

    int32_t m_season = 0;
};

TEST_F(OlderCareersTest, AnOlderCareerGetsTheHandoutItMissedBudgetsAndLaterToursWithTwentyOvers)
{
    MakeItOlder();
    ASSERT_FALSE(std::any_of(g_Tours.begin(), g_Tours.end(), HasTwentyOver));
    const std::vector<CTeam> teams = g_Teams;
    std::vector<CTour> thisSeason;
    for (const CTour& t : g_Tours)
        if (t.mi_seasonId <= m_season)
            thisSeason.push_back(t);

    ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    ASSERT_EQ(ShellStandIn().mv_messages.size(), 1u);
    EXPECT_EQ(ShellStandIn().mv_messages[0],
              "Saved by an earlier version: the clubs get this version's larger handout for the months past, and "
              "budgets that follow their balances. Twenty-over internationals come from next season.");

    // One month-end (28 April) at 10000 more; the budgets from the balances.
    ASSERT_EQ(g_Teams.size(), teams.size());
    for (size_t i = 0; i < teams.size(); ++i) {
        SCOPED_TRACE(teams[i].mi_id);
        const bool paid = teams[i].mi_id < 3000;
        EXPECT_EQ(g_Teams[i].mf_balance, teams[i].mf_balance + (paid ? 10000.0f : 0.0f));
        if (teams[i].mi_id < 5000) {
            EXPECT_EQ(g_Teams[i].mi_seasonStartBudget, static_cast<int32_t>(g_Teams[i].mf_balance / 2.0f));
        }
    }
    // This season's tours as they were; later ones hold twenty-over matches.
    std::vector<CTour> kept;
    size_t later = 0, laterWithTwentyOvers = 0;
    for (const CTour& t : g_Tours) {
        if (t.mi_seasonId <= m_season) {
            kept.push_back(t);
        } else {
            ++later;
            laterWithTwentyOvers += HasTwentyOver(t) ? 1 : 0;
        }
    }
    ASSERT_EQ(kept.size(), thisSeason.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].mi_id, thisSeason[i].mi_id);
        EXPECT_EQ(kept[i].mv_actions.size(), thisSeason[i].mv_actions.size());
    }
    EXPECT_GT(later, 0u);
    EXPECT_GT(laterWithTwentyOvers, 0u) << later << " later tours";

    // The clubs' short names in capitals, as this version has them.
    EXPECT_STREQ(FindTeam(1103)->ms_shortName, "SA");

    // Saved and loaded again, it is a career of this version: nothing more
    // changes.
    for (int load = 2; load <= 3; ++load) {
        SCOPED_TRACE(load);
        ShellStandIn().mv_messages.clear();
        const std::vector<CTeam> upgraded = g_Teams;
        ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
        EXPECT_TRUE(ShellStandIn().mv_messages.empty());
        for (size_t i = 0; i < upgraded.size(); ++i) {
            EXPECT_EQ(g_Teams[i].mf_balance, upgraded[i].mf_balance);
            EXPECT_EQ(g_Teams[i].mi_seasonStartBudget, upgraded[i].mi_seasonStartBudget);
        }
    }
}

// Where no later tours come (the game's tours database cannot be read, or
// the career is in its last season), the money is brought over all the
// same, the tours stay, and the player is told that the career plays no
// twenty-over internationals: once, however often the career is saved and
// loaded again after it.
TEST_F(OlderCareersTest, AnOlderCareerIsBroughtOverOnceWhateverItsToursAllow)
{
    const struct {
        const char* what;
        bool lastSeason;
        bool fromGameFolder;
        int monthEnds; // past since the career began, at 10000 more each
    } cases[] = {
        {"the game's tours cannot be read", false, false, 1},
        {"the last season, with no later tours", true, true, 29 * 12 + 1},
    };
    const std::vector<CTeam> start = g_Teams;
    const std::vector<CTour> startTours = g_Tours;
    const std::vector<CFixture> startFixtures = g_Fixtures;
    const CCalendar startCalendar = m_calendar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_Teams = start;
        g_Tours = startTours;
        g_Fixtures = startFixtures;
        m_calendar = startCalendar;
        MakeItOlder();
        if (c.lastSeason)
            MoveToLastSeason();
        const std::vector<CTeam> before = g_Teams;
        const size_t tours = g_Tours.size();
        const float owed = static_cast<float>(c.monthEnds) * 10000.0f;
        for (int load = 1; load <= 3; ++load) {
            SCOPED_TRACE(load);
            ShellStandIn().mv_messages.clear();
            ASSERT_NO_FATAL_FAILURE(SaveAndLoad(c.fromGameFolder));
            if (load == 1) {
                ASSERT_EQ(ShellStandIn().mv_messages.size(), 1u);
                EXPECT_TRUE(ShellStandIn().mv_messages[0].ends_with(
                    " Its tours hold no twenty-over internationals; a new career's do."))
                    << ShellStandIn().mv_messages[0];
            } else {
                EXPECT_TRUE(ShellStandIn().mv_messages.empty());
            }
            for (size_t i = 0; i < before.size(); ++i) {
                SCOPED_TRACE(before[i].mi_id);
                EXPECT_EQ(g_Teams[i].mf_balance,
                          before[i].mf_balance + (IsFullClub(before[i].mi_id) ? owed : 0.0f));
            }
            EXPECT_EQ(g_Tours.size(), tours);
            EXPECT_FALSE(std::any_of(g_Tours.begin(), g_Tours.end(), HasTwentyOver));
            EXPECT_NE(FindTeam(USER_CLUB)->mi_seasonStartBudget, 123456);
        }
    }
}

// A career of this version loads with its money and tours as saved: one
// whose tours hold twenty-over internationals, and one near its end whose
// tours have none left to play but whose fixtures held some.
TEST_F(OlderCareersTest, ACareerOfThisVersionLoadsAsSaved)
{
    ASSERT_TRUE(std::any_of(g_Tours.begin(), g_Tours.end(), HasTwentyOver));
    ASSERT_TRUE(std::any_of(g_Fixtures.begin(), g_Fixtures.end(),
                            [](const CFixture& f) { return f.mi_competitionId == COMPID_INT_T20; }));
    for (const bool toursWithTwentyOvers : {true, false}) {
        SCOPED_TRACE(toursWithTwentyOvers ? "tours with twenty-over internationals" : "none left in its tours");
        if (!toursWithTwentyOvers)
            for (CTour& tour : g_Tours)
                std::erase_if(tour.mv_actions,
                              [](const CTourAction& a) { return a.mi_type == TOURACTION_TWENTY_OVER; });
        ShellStandIn().mv_messages.clear();
        for (CTeam& club : g_Teams)
            club.mi_seasonStartBudget = 123456;
        const std::vector<CTeam> teams = g_Teams;
        const size_t tours = g_Tours.size();
        ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
        EXPECT_TRUE(ShellStandIn().mv_messages.empty());
        for (size_t i = 0; i < teams.size(); ++i) {
            EXPECT_EQ(g_Teams[i].mf_balance, teams[i].mf_balance);
            EXPECT_EQ(g_Teams[i].mi_seasonStartBudget, 123456);
        }
        EXPECT_EQ(g_Tours.size(), tours);
    }
}

// A schedule an earlier version booked: a cup match at its home club's
// ground on days a Test holds it, and the cup's round entry 8 on its
// earlier day, inside the World Cup's group weeks. Loaded, the match still
// to be played goes to a free ground of the country and the Test keeps its
// own; a pair already played stays as it was; the round moves a week
// earlier. Loaded again, nothing more changes.
TEST_F(OlderCareersTest, AnEarlierSchedulesSharedGroundIsBookedApart)
{
    const int32_t october = m_season + 1;
    // The load replaces the tables: keep the grounds by value.
    const int32_t ground = FindTeam(1101)->mi_homeGroundId;
    const int32_t awayGround = FindTeam(1102)->mi_homeGroundId;
    auto booking = [&](int32_t competition, int32_t homeId, int32_t awayId, int32_t day, int32_t season,
                       int32_t status) {
        CFixture f;
        f.mi_homeId = homeId;
        f.mi_awayId = awayId;
        f.mi_competitionId = competition;
        f.mi_groundId = ground;
        f.mi_status = status;
        f.mi_matchId = status == FIXTURE_PLAYED ? -1 : 0;
        f.m_date = DayNumberToDate(day, season);
        f.m_date.mi_seasonId = season;
        f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
        g_Fixtures.push_back(f);
        return g_Fixtures.size() - 1;
    };
    // Played earlier this season: a Test and a cup match at one ground.
    const size_t playedTest = booking(COMPID_TEST_RANKING, 1, 2, 10, m_season, FIXTURE_PLAYED);
    const size_t playedCup = booking(10, 1101, 1102, 12, m_season, FIXTURE_PLAYED);
    // Still to be played: a Test from day 20 and the cup match from day 22.
    const size_t test = booking(COMPID_TEST_RANKING, 1, 2, 20, october, FIXTURE_SCHEDULED);
    const size_t cup = booking(10, 1101, 1102, 22, october, FIXTURE_SCHEDULED);
    CCompetition* cupCompetition = nullptr;
    for (CCompetition& c : g_Competitions)
        if (c.mi_id == 10)
            cupCompetition = &c;
    ASSERT_NE(cupCompetition, nullptr);
    ASSERT_GT(cupCompetition->mv_rounds.size(), 8u);
    ASSERT_EQ(cupCompetition->mv_rounds[7].mi_dayNumber, 124);
    cupCompetition->mv_rounds[8].mi_dayNumber = 138;

    ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    EXPECT_EQ(g_Fixtures[test].mi_groundId, ground);
    const CFixture& moved = g_Fixtures[cup];
    const CGround* to = FindGround(moved.mi_groundId);
    ASSERT_NE(to, nullptr);
    EXPECT_NE(moved.mi_groundId, ground);
    EXPECT_NE(moved.mi_groundId, awayGround) << "the visitors' own while others are free";
    EXPECT_EQ(to->mi_countryId, FindGround(ground)->mi_countryId);
    // No other fixture holds the ground it went to on its days.
    const int64_t first = CalendarDayKey(moved.m_date), last = CalendarDayKey(FixtureEndDate(moved));
    for (size_t i = 0; i < g_Fixtures.size(); ++i) {
        const CFixture& f = g_Fixtures[i];
        if (i != cup && FixtureVenue(f) == moved.mi_groundId) {
            EXPECT_TRUE(CalendarDayKey(FixtureEndDate(f)) < first || CalendarDayKey(f.m_date) > last) << i;
        }
    }
    EXPECT_EQ(g_Fixtures[playedTest].mi_groundId, ground);
    EXPECT_EQ(g_Fixtures[playedCup].mi_groundId, ground);
    ASSERT_NE(FindCompetition(10), nullptr);
    EXPECT_EQ(FindCompetition(10)->mv_rounds[8].mi_dayNumber, 130);

    const std::vector<CFixture> once = g_Fixtures;
    ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    ASSERT_EQ(g_Fixtures.size(), once.size());
    for (size_t i = 0; i < once.size(); ++i)
        EXPECT_EQ(g_Fixtures[i].mi_groundId, once[i].mi_groundId) << i;
    EXPECT_EQ(FindCompetition(10)->mv_rounds[8].mi_dayNumber, 130);
}

// England's Test tour of Australia in the first season: two Tests from
// days 12 and 22, the tour's end on day 29.
class SeriesNewsMissedTest : public CareerSavesTest {
protected:
    void BeforeFirstDay() override
    {
        AddTestTour(2);
        m_tourId = g_Tours.back().mi_id;
    }

    const CTour* Tour() const
    {
        for (const CTour& t : g_Tours)
            if (t.mi_id == m_tourId)
                return &t;
        return nullptr;
    }

    // The series' result news the user coach has: waiting, or in his inbox
    // (or in his inbox only).
    int SeriesNews(int32_t seriesId, bool inboxOnly = false) const
    {
        auto about = [seriesId](int32_t type, const std::vector<CNewsBinding>& bindings) {
            return (type == NEWS_INTERNATIONAL_SERIES_WON || type == NEWS_INTERNATIONAL_SERIES_DRAWN) &&
                   std::count(bindings.begin(), bindings.end(), CNewsBinding{LINK_COMPETITION, seriesId}) > 0;
        };
        const CUserCoach& coach = g_UserCoaches.front();
        int n = 0;
        for (const CNewsEvent& e : coach.mv_pendingNews)
            n += !inboxOnly && about(e.mi_newsType, e.mv_bindings) ? 1 : 0;
        for (const CNewsItem& i : coach.mv_inbox)
            n += about(i.mi_newsType, i.mv_bindings) ? 1 : 0;
        return n;
    }

    int32_t m_tourId = 0;
};

// A career saved between the series' last match and the end of its tour:
// by an earlier version, which told the result at the tour's end, it holds
// no news of it, and gets it at the load; by this version, which told it
// at the last match, it has it and gets no second. Either way the player
// reads the result once by the tour's end.
TEST_F(SeriesNewsMissedTest, ACareerSavedBeforeItsSeriesNewsGetsItOnce)
{
    ASSERT_NE(Tour(), nullptr);
    const int32_t seriesId = Tour()->mi_seriesId;
    RunDays(40, [seriesId] {
        const CInternationalSeries* series = FindInternationalSeries(seriesId);
        return series && SeriesAllPlayed(*series);
    });
    ASSERT_TRUE(SeriesAllPlayed(*FindInternationalSeries(seriesId)));
    ASSERT_NE(Tour()->mi_state, TOURSTATE_FINISHED);
    ASSERT_EQ(SeriesNews(seriesId), 1);
    ASSERT_NO_FATAL_FAILURE(Save("This version.scc"));
    CUserCoach& coach = g_UserCoaches.front();
    const CNewsBinding ofSeries{LINK_COMPETITION, seriesId};
    std::erase_if(coach.mv_pendingNews, [&](const CNewsEvent& e) {
        return std::count(e.mv_bindings.begin(), e.mv_bindings.end(), ofSeries) > 0;
    });
    std::erase_if(coach.mv_inbox, [&](const CNewsItem& i) {
        return std::count(i.mv_bindings.begin(), i.mv_bindings.end(), ofSeries) > 0;
    });
    ASSERT_EQ(SeriesNews(seriesId), 0);
    ASSERT_NO_FATAL_FAILURE(Save("Earlier version.scc"));

    for (const char* name : {"Earlier version.scc", "This version.scc"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(Load(name));
        EXPECT_EQ(SeriesNews(seriesId), 1);
        RunDays(10, [this] { return Tour() && Tour()->mi_state == TOURSTATE_FINISHED; });
        ASSERT_EQ(Tour()->mi_state, TOURSTATE_FINISHED);
        RunDays(2, [] { return false; });
        EXPECT_EQ(SeriesNews(seriesId), 1);
        EXPECT_EQ(SeriesNews(seriesId, true), 1) << "the result reaches the inbox";
    }
}

} // namespace

} // namespace oldercareerstest
