// The rules today's fixtures and today's scoreboard share: which fixtures
// and matches each filter code lets through, the user nation they are
// measured against, the filter's rows and captions, the headings and the
// names of the sides.
#include "screens/office/TodaysRules.h"

#include "shell/gui/DropDown.h"
#include "world/Calendar.h"
#include "world/UserCoach.h"

#include "tests/office/TodaysTestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace todaysrulestest {

using namespace todaysworld;

// The rules are tested without a shell or a screen: they need only the calendar, one user coach
// and the tables that Build fills.
class TodaysRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global points into this test object, so TearDown has to reset it before the object
        // is destroyed. The tables and the coaches are globals too and are emptied for the next
        // test.
        g_pCalendar = &m_calendar;
        g_UserCoaches.clear();
        g_UserCoaches.emplace_back();
        Build();
    }
    void TearDown() override
    {
        Clear();
        g_UserCoaches.clear();
        g_pCalendar = nullptr;
    }
    // Refers to the element in the global list itself, so a change made through it is seen by the
    // rules at once. The list must not be empty.
    CStaff& Coach() { return g_UserCoaches.front().m_coach; }

    CCalendar m_calendar;
};

// The codes of the table's columns, in order.
constexpr int32_t CODES[] = {TODAYS_FILTER_ALL, TODAYS_FILTER_INTERNATIONAL, 1, 2, 3, TODAYS_FILTER_LOCAL};

// Asks the rule about each code in turn and writes one letter for each. "YnYnnY" thus means that
// all games, nation 1 and the local filter let it through, while international games and nations 2
// and 3 do not.
std::string Passes(const std::function<bool(int32_t)>& rule)
{
    std::string out;
    for (int32_t code : CODES)
        out += rule(code) ? 'Y' : 'n';
    return out;
}

TEST_F(TodaysRulesTest, EachFilterCodeLetsThroughItsFixturesAndMatchesInProgress)
{
    // The coach manages club 1101 of nation 1; nation 3 has a human coach.
    // Columns: all, international, nations 1, 2, 3, local and international.
    struct Case {
        const char* what;
        int32_t competition, home, away, ground;
        const char* fixture;    // today's fixtures and the scoreboard
        // Differs from the fixture rule in three ways. Knock-out slots no longer count, so 30, 31
        // and 33 lose their last Y. Group tournaments are not international here and are local
        // only if the user's nation plays. A tour against a human nation is not local for a club
        // coach.
        const char* inProgress; // matches in progress from earlier days
    } cases[] = {
        {"a domestic game of the user nation", 10, 1101, 1102, 1, "YnYnnY", "YnYnnY"},
        {"a domestic game of another nation", 20, 1201, 1202, 3, "YnnYnn", "YnnYnn"},
        {"the first quarter-final slot holds a club of the user nation", 30, 1201, 1202, 3, "YnnYnY", "YnnYnn"},
        {"the first semi-final slot holds the user's club", 33, 1201, 1202, 3, "YnnYnY", "YnnYnn"},
        {"the first final slot holds the user's club", 31, 1201, 1202, 3, "YnnYnY", "YnnYnn"},
        {"only second slots hold clubs of the user nation", 32, 1201, 1202, 3, "YnnYnn", "YnnYnn"},
        {"the Test ranking", 500, 2, 3, 4, "YYnnYY", "YYnnYY"},
        {"a Test series", 601, 3, 1, 4, "YYnnYY", "YYnnYY"},
        {"a group tournament of other nations", 505, 2, 3, 3, "YYnYnY", "YnnYnn"},
        {"a group tournament listing the user nation first", 506, 1, 2, 4, "YYnnYY", "YnnnYY"},
        {"the last group tournament id", 549, 2, 3, 3, "YYnYnY", "YnnYnn"},
        {"a game of 550 to 599 listing a club of the user nation", 550, 1201, 3, 3, "YnnYnY", "YnnYnY"},
        {"a tour game against a human touring nation", 502, 1201, 3, 3, "YnnYnY", "YnnYnn"},
        {"a tour game at a club of the user nation", 503, 1102, 2, 2, "YnYnnY", "YnYnnY"},
        {"a tour game of neither", 504, 1201, 2, 3, "YnnYnn", "YnnYnn"},
        {"a tour game played in a third nation goes by its ground", 502, 1201, 2, 4, "YnnnYn", "YnnnYn"},
        {"a fixture without ground plays at the home club's", 10, 1101, 1102, 0, "YnYnnY", "YnnnnY"},
        {"a competition that is not in the table", 77, 1101, 1102, 1, "YnYnnn", "YnYnnn"},
    };
    // In the knock-out rows neither club belongs to the user's nation, so a Y in the last column
    // can come only from the slots of the competition. Row 32, with such clubs in second slots
    // alone, shows that the first slot is the one that counts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CFixture f = Fixture(c.competition, c.home, c.away, c.ground);
        auto m = Match(c.competition, c.home, c.away, c.ground);
        EXPECT_EQ(Passes([&](int32_t code) { return TodaysFixturePasses(f, code); }), c.fixture);
        // A fixture with ground 0 falls back on the home club's ground, but a match does not. Such
        // a match loses its nation, so the letter at index 2 is turned from Y to n and "YnYnnY"
        // becomes "YnnnnY".
        EXPECT_EQ(Passes([&](int32_t code) { return TodaysMatchPassesFixtureRule(*m, code); }),
                  c.ground == 0 ? std::string(c.fixture).replace(2, 1, "n") : std::string(c.fixture))
            << "the scoreboard's matches follow the fixture rule";
        EXPECT_EQ(Passes([&](int32_t code) { return TodaysInProgressPasses(*m, code); }), c.inProgress);
    }
}

TEST_F(TodaysRulesTest, TheUserNationComesFromTheClubThenTheNationalSide)
{
    struct Case {
        const char* what;
        int32_t club, nation, expected;
    } cases[] = {
        {"a club coach", 1101, 0, 1},
        {"a coach of club and nation", 1201, 3, 2},
        {"a national coach", 0, 3, 3},
        {"a jobless coach", 0, 0, TODAYS_NO_NATION},
        {"a club that is not in the table", 1999, 3, TODAYS_NO_NATION},
    };
    // The club decides first: club 1201 gives nation 2 although the same coach leads nation 3. The
    // national side counts only when there is no club at all; an unknown club such as 1999 gives
    // no nation and does not fall back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Coach().mi_teamId = c.club;
        Coach().mi_countryId = c.nation;
        EXPECT_EQ(TodaysUserNation(), c.expected);
    }
    m_calendar.mi_userCoachIndex = 5; // a damaged index serves nobody
    EXPECT_EQ(TodaysUserNation(), TODAYS_NO_NATION);
}

TEST_F(TodaysRulesTest, ATourInProgressFollowsTheTouringSideForANationalCoach)
{
    // Without a club the user's nation is 3, taken from the national side. The tour match is then
    // followed through its away side, which a club coach does not get for a match in progress.
    Coach().mi_teamId = 0;
    Coach().mi_countryId = 3;
    auto against3 = Match(502, 1201, 3, 3);
    auto against2 = Match(502, 1101, 2, 1);
    EXPECT_TRUE(TodaysInProgressPasses(*against3, TODAYS_FILTER_LOCAL));
    EXPECT_FALSE(TodaysInProgressPasses(*against2, TODAYS_FILTER_LOCAL)) << "the home club's nation is not his";
    // A jobless coach follows nothing but the internationals.
    Coach().mi_countryId = 0;
    EXPECT_FALSE(TodaysInProgressPasses(*against3, TODAYS_FILTER_LOCAL));
    EXPECT_FALSE(TodaysFixturePasses(Fixture(10, 1101, 1102, 1), TODAYS_FILTER_LOCAL));
    EXPECT_TRUE(TodaysFixturePasses(Fixture(601, 3, 1, 4), TODAYS_FILTER_LOCAL));
}

TEST_F(TodaysRulesTest, TheFilterOffersTheFirstTenNationsBetweenItsFixedRows)
{
    CDropDown d;
    AddTodaysFilterRows(d);
    // Two fixed rows, ten nations and the local row make 13. Nation n stands in row n + 1, so
    // nation 10 is in row 11 and the local row follows it with code 99.
    ASSERT_EQ(d.RowCount(), 13) << "eleven nations in the table, ten offered";
    EXPECT_STREQ(d.mv_rows[0].ms_text, "All Games");
    EXPECT_EQ(d.mv_rows[0].mi_id, 0);
    EXPECT_STREQ(d.mv_rows[1].ms_text, "International Games");
    EXPECT_EQ(d.mv_rows[1].mi_id, -1);
    EXPECT_STREQ(d.mv_rows[2].ms_text, "Avonia");
    EXPECT_EQ(d.mv_rows[2].mi_id, 1);
    EXPECT_STREQ(d.mv_rows[11].ms_text, "Jorvik");
    EXPECT_EQ(d.mv_rows[11].mi_id, 10);
    EXPECT_STREQ(d.mv_rows[12].ms_text, "Local & Int");
    EXPECT_EQ(d.mv_rows[12].mi_id, 99);

    // Codes 11 and -7 have no row in the filter and get a dash. The caption of all games differs
    // from its row text in one capital letter.
    struct Case {
        int32_t code;
        const char* caption;
    } cases[] = {{0, "All games"}, {99, "Local & Int"}, {-1, "International"}, {1, "Avonia"},
                 {10, "Jorvik"},   {11, "-"},           {-7, "-"}};
    for (const Case& c : cases)
        EXPECT_EQ(TodaysFilterCaption(c.code, "International"), c.caption) << c.code;
    // The wording for code -1 is handed in by the caller and returned as it is, so pages can
    // differ in it.
    EXPECT_EQ(TodaysFilterCaption(-1, "International Games"), "International Games");
    // Code 3 is still within the ten that may be offered, but the table now ends at nation 2, so
    // the lookup must check the table's size as well.
    g_Countries.resize(2);
    EXPECT_EQ(TodaysFilterCaption(3, "International"), "-") << "fewer than ten nations";
}

TEST_F(TodaysRulesTest, HeadingsByCompetition)
{
    struct Case {
        int32_t competition;
        const char* fixtures;
        const char* scoreboard;
    } cases[] = {
        {10, "Avonia Shield", "Avonia Shield"},
        {502, "Tour Match - 3 day", "Tour Match - 3 day"},
        {503, "Tour Match - 1 day", "Tour Match - 1 day"},
        {504, "Tour Match - 4 day", "Tour Match - 4 day"},
        {509, "International Twenty Overs", "International Twenty Overs"},
        {505, "Invented Trophy", "Invented Trophy"},
        {601, "3rd Test Match", "3rd Test Match"},
        {603, "-", "-"}, // a series that is not in the table
        {500, "-", ""},
        {550, "-", ""},
        {77, "-", "-"}, // a domestic competition that is not in the table
    };
    // The second argument asks for the scoreboard's heading. The two pages agree on each
    // competition here except 500 and 550.
    for (const Case& c : cases) {
        EXPECT_EQ(TodaysHeading(c.competition, false), c.fixtures) << c.competition;
        EXPECT_EQ(TodaysHeading(c.competition, true), c.scoreboard) << c.competition;
    }
}

TEST_F(TodaysRulesTest, SidesAreClubsOrNationsByCompetitionAndHumanSidesAreMarked)
{
    struct Case {
        int32_t competition, home, away;
        const char *homeName, *awayName;
        bool homeHuman, awayHuman;
    } cases[] = {
        {10, 1101, 1102, "Northport Herons", "Southby Rovers", true, false},
        {500, 1, 3, "Avonia", "Corvia", false, true},
        {601, 3, 2, "Corvia", "Brelland", true, false},
        {505, 2, 1, "Brelland", "Avonia", false, false},
        {502, 1102, 3, "Southby Rovers", "Corvia", false, true},
        {550, 1101, 2, "Northport Herons", "Brelland", true, false},
        {10, 1999, 3, "-", "-", false, false}, // no such club; a nation is no club
    };
    // The competition decides how an id is read. Under 10 both sides are clubs; under 500, 505 and
    // 601 both are nations; under 502 and 550 the home side is a club and the away side a nation.
    // That is why the calls also say which side is meant.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competition);
        EXPECT_STREQ(TodaysSideName(c.competition, c.home, true), c.homeName);
        EXPECT_STREQ(TodaysSideName(c.competition, c.away, false), c.awayName);
        // Club 1101 and nation 3 are the human sides. In the last case id 3 is read as a club, so
        // it is not marked although the nation with that number is.
        EXPECT_EQ(TodaysSideIsHuman(c.competition, c.home, true), c.homeHuman);
        EXPECT_EQ(TodaysSideIsHuman(c.competition, c.away, false), c.awayHuman);
    }
}

} // namespace todaysrulestest
