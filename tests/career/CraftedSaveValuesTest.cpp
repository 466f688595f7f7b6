// Values a crafted saved game may hold at the edge of what the load takes:
// each is refused, naming its block, field and value as the file holds it,
// or loaded; and a career the load takes stays one the save takes after a
// year of play (every money table, tally and rating the game adds to is
// held within what the load takes).
#include "NewCareerFixture.h"

#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "career/SeasonChange.h"
#include "world/Date.h"
#include "world/Fixture.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace craftedsavevaluestest {

namespace {

class CraftedSaveValuesTest : public CareerSavesTest {
protected:
    std::string m_error;
};

struct Crafted {
    const char* what;
    std::function<void()> craft;
    const char* refused; // the load's message, or null: loaded
};

CTeam& Club(int32_t id) { return *FindTeam(id); }

TEST_F(CraftedSaveValuesTest, ACraftedValueIsRefusedAsItIsOrStaysSaveableAfterAYearOfPlay)
{
    const std::string folder = m_folder.string();
    const std::vector<Crafted> cases = {
        {"a balance just inside the lower bound", [] { Club(1101).mf_balance = -999'999'936.0f; }, nullptr},
        {"a balance some way inside the lower bound", [] { Club(1102).mf_balance = -999'980'000.0f; }, nullptr},
        {"a balance just inside the upper bound", [] { Club(1103).mf_balance = 999'999'936.0f; }, nullptr},
        {"a balance just past the upper bound", [] { Club(1104).mf_balance = 1'000'000'064.0f; },
         "block 9 teams: teams[3].balance: money 1000000064 outside -1000000000..1000000000"},
        {"a fixture moved whole to its season's last day number",
         [] {
             for (CFixture& f : g_Fixtures) {
                 if (f.mi_status == FIXTURE_SCHEDULED) {
                     f.m_date = DayNumberToDate(SEASON_DAY_NUMBERS - 1, f.m_date.mi_seasonId);
                     break;
                 }
             }
         },
         ".date.dayNumber: still to be played on day 363 of season 364 (30 Mar 2008), after its change of season "
         "on day 182: no calendar reaches it"},
        {"a month's penalties near their bound", [] { Club(1105).mf_penalties[3] = -9.9999e11f; }, nullptr},
        {"every coach's reputation near its bound",
         [] {
             for (CStaff& s : g_Staff) {
                 s.mf_reputation = 999'990'000.0f;
                 s.mf_secondRating = 999'990'000.0f;
                 for (int32_t& counter : s.mi_careerCounters)
                     counter = 99'999'990;
             }
             for (CUserCoach& u : g_UserCoaches) {
                 u.m_coach.mf_reputation = 999'990'000.0f;
                 for (int32_t& counter : u.m_coach.mi_careerCounters)
                     counter = 99'999'990;
             }
         },
         nullptr},
        {"every player's career runs near their bound",
         [] {
             for (CPlayer& p : g_Players) {
                 p.m_stats[STATS_FIRST_CLASS].mi_runs = 9'999'990;
                 p.m_stats[STATS_LIST_A].mi_ballsFaced = 9'999'990;
             }
         },
         nullptr},
    };
    // The refused ones one at a time, each against the career as it is.
    const std::vector<CTeam> teams = g_Teams;
    const std::vector<CFixture> fixtures = g_Fixtures;
    for (const Crafted& c : cases) {
        if (!c.refused)
            continue;
        SCOPED_TRACE(c.what);
        c.craft();
        EXPECT_FALSE(SaveGame(folder, "Crafted.scc", false, m_error));
        EXPECT_NE(m_error.find(c.refused), std::string::npos) << m_error;
        g_Teams = teams;
        g_Fixtures = fixtures;
    }
    // The loaded ones all in one career: saved and loaded, a year played,
    // saved again.
    for (const Crafted& c : cases)
        if (!c.refused)
            c.craft();
    ASSERT_TRUE(SaveGame(folder, "Crafted.scc", false, m_error)) << m_error;
    ASSERT_TRUE(LoadGame(folder, "Crafted.scc", false, m_error)) << m_error;
    const int32_t yearOn = m_calendar.m_date.mi_year + 1;
    const CDate start = m_calendar.m_date;
    RunDays(400, [&] {
        const CDate& d = m_calendar.m_date;
        return d.mi_year == yearOn && d.mi_month == start.mi_month && d.mi_day >= start.mi_day;
    });
    ASSERT_EQ(m_calendar.m_date.mi_year, yearOn);
    EXPECT_TRUE(SaveGame(folder, "Crafted.scc", false, m_error)) << m_error;
}

} // namespace

} // namespace craftedsavevaluestest
