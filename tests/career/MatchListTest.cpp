// The match filter, the fixtures-and-results rows and their first and last
// days.
#include "MatchListFixture.h"

#include <string>
#include <tuple>
#include <vector>

namespace matchlisttest {

namespace {

std::string DayText(const CDate& d)
{
    return std::to_string(d.mi_day) + "/" + std::to_string(d.mi_month) + "/" + std::to_string(d.mi_year);
}

// A row as "kind:match-or-fixture-index:start".
std::string RowKey(const CMatchListRow& row)
{
    const int32_t which = row.mi_kind == MATCHROW_FIXTURE ? -1
                          : row.mi_kind == MATCHROW_PLAYED_FIXTURE ? row.mi_fixtureIndex
                                                                   : row.mi_matchId;
    return std::to_string(row.mi_kind) + ":" + std::to_string(which) + ":" + DayText(row.m_start);
}

std::vector<std::string> Keys(const std::vector<CMatchListRow>& rows)
{
    std::vector<std::string> keys;
    for (const CMatchListRow& row : rows)
        keys.push_back(RowKey(row));
    return keys;
}

} // namespace

TEST(MatchFilterTest, EmptyListsAcceptEverythingAndAnAddedIdNarrowsOneList)
{
    CMatchFilter filter;
    EXPECT_TRUE(filter.AcceptsCompetition(10));
    EXPECT_TRUE(filter.AcceptsTeam(-7));
    EXPECT_TRUE(filter.AcceptsSeason(365));

    filter.AddTeam(1101);
    filter.AddTeam(1101); // there twice, still one club
    EXPECT_EQ(filter.mv_teams.size(), 2u);
    EXPECT_TRUE(filter.AcceptsTeam(1101));
    EXPECT_FALSE(filter.AcceptsTeam(1102));
    EXPECT_TRUE(filter.AcceptsCompetition(501));
    EXPECT_TRUE(filter.AcceptsSeason(1));

    // The statistics builders take the first two lists of a filter.
    filter.AddCompetition(10);
    filter.AddSeason(365);
    const CIdListPair pair(filter);
    EXPECT_TRUE(pair.AcceptsCompetition(10));
    EXPECT_FALSE(pair.AcceptsCompetition(500));
    EXPECT_TRUE(pair.AcceptsTeam(1101));
    EXPECT_FALSE(pair.AcceptsTeam(1));
}

// The calendar stands on 15 Jan 2008. Finished and live matches are always
// listed; fixtures from today on, played fixtures whatever their date, and a
// user side's fixture of an earlier day of this month; a fixture whose match
// has been made never (the match is listed instead).
class CollectRowsTest : public ListWorldTest {
protected:
    void SetUp() override
    {
        ListWorldTest::SetUp();
        AddFinished(1, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
        AddFinished(2, COMPID_ODI_RANKING, AUS, ENG, Day(15, 1, 2008), MATCHTYPE_ODI, 50);
        AddLive(3, CUP, QLD, VIC, Day(15, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
        AddFixtureRecord(CUP, NSW, VIC, Day(14, 1, 2008), FIXTURE_SCHEDULED);      // 0 yesterday: out
        AddFixtureRecord(CUP, VIC, NSW, Day(15, 1, 2008), FIXTURE_SCHEDULED);      // 1 today: in
        AddFixtureRecord(CUP, QLD, NSW, Day(2, 1, 2008), FIXTURE_HUMAN_TODAY);     // 2 earlier this month, 4: in
        AddFixtureRecord(CUP, QLD, VIC, Day(30, 12, 2007), FIXTURE_HUMAN_TODAY);   // 3 last month: out
        AddFixtureRecord(CUP, NSW, QLD, Day(15, 1, 2008), FIXTURE_MATCH_CREATED);  // 4 match made: out
        AddFixtureRecord(CUP, VIC, QLD, Day(20, 11, 2007), FIXTURE_PLAYED);        // 5 played: in
        AddFixtureRecord(CUP, NSW, QLD, Day(2, 2, 2008), FIXTURE_SCHEDULED);       // 6 next month: in
        AddFixtureRecord(CUP, QLD, VIC, Day(2, 2, 2007), FIXTURE_SCHEDULED);       // 7 last year: out
        AddFixtureRecord(CUP, VIC, NSW, Day(20, 2, 2008), FIXTURE_MATCH_CREATED);  // 8 never
        g_Fixtures[6].m_date.mi_seasonId = 366;
    }
};

TEST_F(CollectRowsTest, EmptyFilterListsMatchesAndTheFixturesStillToComeLatestFirst)
{
    std::vector<CMatchListRow> rows(3); // emptied first
    CollectMatchListRows(CMatchFilter(), rows);
    // 15 Jan: the finished match, the live one and today's fixture, in the
    // order they were made.
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"0:-1:2/2/2008", "2:2:15/1/2008", "1:3:15/1/2008",
                                                    "0:-1:15/1/2008", "2:1:3/1/2008", "0:-1:2/1/2008",
                                                    "3:5:20/11/2007"}));
    const CMatchListRow& played = rows.back();
    EXPECT_EQ(played.mi_matchId, -1);
    EXPECT_EQ(played.mi_firstTeamId, VIC);
    EXPECT_EQ(played.mi_secondTeamId, QLD);
    EXPECT_EQ(played.mi_competitionId, CUP);
    EXPECT_EQ(played.mi_groundId, 101);
    // The rows carry the day alone.
    EXPECT_EQ(rows[1].m_start.mi_seasonId, 0);
    EXPECT_EQ(rows[1].m_start.mi_hours, 0);
}

TEST_F(CollectRowsTest, FiltersNarrowTheList)
{
    struct Case {
        const char* what;
        CMatchFilter filter;
        std::vector<std::string> keys;
    };
    CMatchFilter victoria;
    victoria.AddTeam(VIC);
    CMatchFilter nationsAndCup;
    nationsAndCup.AddTeam(AUS);
    nationsAndCup.AddTeam(NSW);
    nationsAndCup.AddCompetition(COMPID_ODI_RANKING);
    CMatchFilter nextSeason;
    nextSeason.AddSeason(366);
    CMatchFilter noSeason;
    noSeason.AddSeason(1);
    const std::vector<Case> cases = {
        {"one club: its home and away rows only", victoria,
         {"1:3:15/1/2008", "0:-1:15/1/2008", "3:5:20/11/2007"}},
        {"competition and teams together", nationsAndCup, {"2:2:15/1/2008"}},
        {"a season: the fixture made for it", nextSeason, {"0:-1:2/2/2008"}},
        {"a season of nothing", noSeason, {}},
    };
    for (const Case& c : cases) {
        std::vector<CMatchListRow> rows;
        CollectMatchListRows(c.filter, rows);
        EXPECT_EQ(Keys(rows), c.keys) << c.what;
    }
}

TEST_F(CollectRowsTest, TheDayGivenDecidesWhichFixturesHaveGone)
{
    std::vector<CMatchListRow> rows;
    // A day later, today's fixture has gone too.
    CollectMatchListRows(CMatchFilter(), rows, Day(16, 1, 2008));
    EXPECT_EQ(rows.size(), 6u);
    // Without a calendar nothing is left out for its date (the made
    // matches' fixtures still are).
    g_pCalendar = nullptr;
    CollectMatchListRows(CMatchFilter(), rows);
    EXPECT_EQ(rows.size(), 10u);
}

TEST_F(CollectRowsTest, AFixtureWithoutAGroundIsPlayedAtTheHomeClubsGround)
{
    g_Fixtures.clear();
    AddFixtureRecord(CUP, QLD, NSW, Day(20, 1, 2008), FIXTURE_SCHEDULED, 0);
    std::vector<CMatchListRow> rows;
    CollectMatchListRows(CMatchFilter(), rows);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].mi_groundId, 102);
    EXPECT_EQ(rows[0].VenueText(), "River Park, Brisbane");
}

TEST_F(ListWorldTest, FixtureEndsByItsCompetition)
{
    struct Case {
        int32_t competition;
        CDate start;
        CDate end;
    };
    const std::vector<Case> cases = {
        {CUP, Day(5, 1, 2008), Day(8, 1, 2008)},                   // a four-day cup match
        {COMPID_TEST_RANKING, Day(30, 1, 2008), Day(3, 2, 2008)},  // a Test: five days
        {COMPID_ODI_RANKING, Day(5, 1, 2008), Day(5, 1, 2008)},    // a one-day international
        {COMPID_TOUR_3DAY, Day(30, 12, 2007), Day(1, 1, 2008)},    // three days, into the new year
        {COMPID_TOUR_4DAY, Day(27, 2, 2008), Day(2, 3, 2008)},     // four days (no 29 February)
        {COMPID_TOUR_ONEDAY, Day(5, 1, 2008), Day(5, 1, 2008)},
        {505, Day(5, 1, 2008), Day(5, 1, 2008)},
        {507, Day(5, 1, 2008), Day(5, 1, 2008)},
        {508, Day(5, 1, 2008), Day(5, 1, 2008)},
        {COMPID_INT_T20, Day(5, 1, 2008), Day(5, 1, 2008)},
        {601, Day(5, 1, 2008), Day(9, 1, 2008)},                   // a Test series
        {602, Day(5, 1, 2008), Day(5, 1, 2008)},                   // a one-day series
        {99, Day(5, 1, 2008), Day(5, 1, 2008)},                    // no such competition
    };
    for (const Case& c : cases) {
        CFixture f;
        f.mi_competitionId = c.competition;
        f.m_date = c.start;
        f.m_date.mi_hours = 10;
        EXPECT_EQ(DayText(FixtureEndDate(f)), DayText(c.end)) << "competition " << c.competition;
        EXPECT_EQ(FixtureEndDate(f).mi_hours, 0);
    }
    // A one-day cup lasts its day whatever its length in overs.
    g_Competitions[0].mi_matchType = MATCHTYPE_ONE_DAY;
    g_Competitions[0].mi_matchLength = 50;
    CFixture f;
    f.mi_competitionId = CUP;
    f.m_date = Day(5, 1, 2008);
    EXPECT_EQ(DayText(FixtureEndDate(f)), "5/1/2008");
}

TEST_F(ListWorldTest, MatchEndsByItsTypeAndLength)
{
    struct Case {
        int type;
        int length;
        const char* end;
    };
    const std::vector<Case> cases = {
        {MATCHTYPE_TEST, 5, "3/2/2008"},
        {MATCHTYPE_MULTI_DAY, 4, "2/2/2008"},
        {MATCHTYPE_5, 3, "1/2/2008"},
        {MATCHTYPE_MULTI_DAY, 1, "30/1/2008"},
        {MATCHTYPE_MULTI_DAY, 0, "30/1/2008"},
        {MATCHTYPE_ODI, 50, "30/1/2008"},
        {MATCHTYPE_20_OVERS, 20, "30/1/2008"},
        {MATCHTYPE_TEST, 2000000000, "3/2/2008"}, // a damaged length: no longer than a Test
    };
    for (const Case& c : cases) {
        auto m = NewMatch(1, COMPID_TEST_RANKING, AUS, ENG, Day(30, 1, 2008), c.type, c.length);
        EXPECT_EQ(DayText(MatchEndDate(*m)), c.end) << "type " << c.type << ", length " << c.length;
    }
}

TEST_F(ListWorldTest, OneDaySeriesMatchHasOneDayLiveAndFinished)
{
    AddFinished(1, 602, AUS, ENG, Day(5, 1, 2008), MATCHTYPE_ODI, 50);
    AddLive(2, 602, ENG, AUS, Day(15, 1, 2008), MATCHTYPE_ODI, 50);
    AddFinished(3, 601, AUS, ENG, Day(30, 12, 2007), MATCHTYPE_TEST, 5);
    std::vector<CMatchListRow> rows;
    CollectMatchListRows(CMatchFilter(), rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].mi_kind, MATCHROW_LIVE);
    EXPECT_EQ(rows[1].mi_kind, MATCHROW_FINISHED);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(DayText(rows[i].m_end), DayText(rows[i].m_start));
    EXPECT_EQ(DayText(rows[2].m_end), "3/1/2008");
}

TEST_F(ListWorldTest, FinishedMatchLookupHasACheckedForm)
{
    EXPECT_EQ(FindFinishedMatchIndex(5), 0); // an empty list
    EXPECT_EQ(FindFinishedMatch(5), nullptr);
    AddFinished(4, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    AddFinished(5, CUP, QLD, VIC, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    g_FinishedMatches.push_back(nullptr); // a hole is passed over
    EXPECT_EQ(FindFinishedMatchIndex(5), 1);
    EXPECT_EQ(FindFinishedMatch(5), g_FinishedMatches[1].get());
    EXPECT_EQ(FindFinishedMatchIndex(6), 0);
    EXPECT_EQ(FindFinishedMatch(6), nullptr);
    std::vector<CMatchListRow> rows;
    CollectMatchListRows(CMatchFilter(), rows);
    EXPECT_EQ(rows.size(), 2u);
}

} // namespace matchlisttest
