/*
 * Runs the id lookups of ten world tables through one shared set of cases, then tests index-to-id
 * conversion, the generic lookup and the clearing of the bowling plans. MakeLookup hides the
 * record type behind callables, so a single loop can fill a table, ask both lookup forms and
 * compare the answers. The plain form returns an index and has a miss value, while the checked
 * form returns a pointer that is null on a miss. The tables are globals shared by the tests, so
 * the fixture clears them around each one.
 */
#include "world/WorldTables.h"

#include "world/Database.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace worldtablestest {

class WorldTables : public ::testing::Test {
protected:
    // Clearing on both sides keeps a test independent of records left by earlier ones and leaves
    // none behind for later ones.
    void SetUp() override { ClearWorldTables(); }
    void TearDown() override { ClearWorldTables(); }
};

// One lookup with its table: fills the table with records of the given ids
// and answers the plain and the checked lookup.
struct Lookup {
    std::string name;
    // What the plain form returns when no record matches: -1 for staff, 0 for the other tables.
    int miss;
    std::function<void(const std::vector<int32_t>&)> fill;
    std::function<int(int32_t)> findIndex;
    std::function<const void*(int32_t)> findChecked;
    // Gives the address of record i for comparison with the checked lookup. Ask for it after fill,
    // since refilling the vector may move its records.
    std::function<const void*(size_t)> element;
};

// The pointer to member lets one template write the id of whatever record type the table holds.
// The table is captured by reference, so it must outlive the Lookup; the globals passed in
// AllLookups do.
template <class R>
Lookup MakeLookup(const char* name, std::vector<R>& table, int32_t R::*key, int (*findIndex)(int32_t),
                  R* (*findChecked)(int32_t), int miss = 0)
{
    return {name,
            miss,
            [&table, key](const std::vector<int32_t>& ids) {
                table.clear();
                for (int32_t id : ids) {
                    table.emplace_back();
                    table.back().*key = id;
                }
            },
            findIndex,
            [findChecked](int32_t id) -> const void* { return findChecked(id); },
            [&table](size_t i) -> const void* { return &table[i]; }};
}

std::vector<Lookup> AllLookups()
{
    return {
        MakeLookup("team", g_Teams, &CTeam::mi_id, FindTeamIndex, FindTeam),
        MakeLookup("country", g_Countries, &CCountry::mi_id, FindCountryIndex, FindCountry),
        MakeLookup("staff", g_Staff, &CStaff::mi_id, FindStaffIndex, FindStaff, -1),
        MakeLookup("competition", g_Competitions, &CCompetition::mi_id, FindCompetitionIndex, FindCompetition),
        MakeLookup("group tournament", g_GroupTournaments, &CGroupTournament::mi_id, FindGroupTournamentIndex,
                   FindGroupTournament),
        MakeLookup("ground", g_Grounds, &CGround::mi_id, FindGroundIndex, FindGround),
        MakeLookup("climate", g_Climates, &CClimate::mi_id, FindClimateIndex, FindClimate),
        MakeLookup("season", g_Seasons, &CSeason::mi_id, FindSeasonIndex, FindSeason),
        MakeLookup("injury type", g_InjuryTypes, &CInjuryType::mi_id, FindInjuryTypeIndex, FindInjuryType),
        MakeLookup("field setting", g_FieldSettings, &CFieldSetting::mi_id, FindFieldSettingIndex,
                   FindFieldSetting),
    };
}

TEST_F(WorldTables, EveryLookupFindsTheFirstMatchAndReportsAMiss)
{
    struct Case {
        const char* what;
        std::vector<int32_t> ids;
        int32_t id;
        int expected; // -2: the lookup's miss value
    } cases[] = {
        {"empty table", {}, 1101, -2},
        {"empty table, id 0", {}, 0, -2},
        {"hit at the start", {1101, 1102, 1103}, 1101, 0},
        {"hit at the end", {1101, 1102, 1103}, 1103, 2},
        {"duplicates give the lower index", {1101, 1102, 1103, 1102}, 1102, 1},
        {"miss on a filled table", {1101, 1102, 1103}, 1104, -2},
        {"negative id", {1101, -1}, -1, 1},
        {"a record whose id is 0", {5, 0}, 0, 1},
    };
    for (const Lookup& lookup : AllLookups()) {
        for (const Case& c : cases) {
            lookup.fill(c.ids);
            // -2 can stand for a miss because it is neither a valid index nor a miss value used
            // here. Looking up 1104 among 1101 to 1103 must give 0 for teams but -1 for staff, and
            // a null pointer from the checked form of both.
            int expected = c.expected == -2 ? lookup.miss : c.expected;
            EXPECT_EQ(lookup.findIndex(c.id), expected) << lookup.name << ": " << c.what;
            const void* found = lookup.findChecked(c.id);
            if (c.expected == -2)
                EXPECT_EQ(found, nullptr) << lookup.name << ": " << c.what;
            else
                EXPECT_EQ(found, lookup.element(static_cast<size_t>(c.expected))) << lookup.name << ": " << c.what;
        }
    }
}

// A miss gives index 0, which on a filled table is a real record; callers that
// write use the checked form and never touch that record.
TEST_F(WorldTables, CheckedFormKeepsAMissAwayFromTheFirstRecord)
{
    // Even an empty table answers 0, so the index alone does not prove that a record exists.
    EXPECT_EQ(FindTeamIndex(1101), 0);
    EXPECT_EQ(FindTeam(1101), nullptr);

    g_Teams.resize(2);
    g_Teams[0].mi_id = 1101;
    g_Teams[1].mi_id = 1102;
    EXPECT_EQ(FindTeamIndex(1999), 0);
    ASSERT_EQ(FindTeam(1999), nullptr);
    CTeam* team = FindTeam(1102);
    ASSERT_NE(team, nullptr);
    // Writing through the pointer must reach the record inside the table and not a copy, which the
    // next two checks confirm.
    team->mf_balance = 500.0f;
    EXPECT_EQ(g_Teams[1].mf_balance, 500.0f);
    EXPECT_EQ(g_Teams[0].mf_balance, 0.0f);

    EXPECT_EQ(FindStaffIndex(7), -1);
    EXPECT_EQ(FindStaff(7), nullptr);
}

TEST_F(WorldTables, TeamIdByIndex)
{
    EXPECT_EQ(GetTeamIdByIndex(0), 0); // empty table
    g_Teams.resize(3);
    g_Teams[0].mi_id = 1101;
    g_Teams[1].mi_id = 1102;
    g_Teams[2].mi_id = 1103;
    // Besides the indices just outside the table, -1 and 3, the cases take both ends of the int
    // range. The lowest is written as a subtraction because 2147483648 does not fit in an int.
    struct Case {
        int index;
        int32_t id;
    } cases[] = {{-1, 0}, {0, 1101}, {2, 1103}, {3, 0}, {-2147483647 - 1, 0}, {2147483647, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GetTeamIdByIndex(c.index), c.id) << c.index;
}

TEST_F(WorldTables, GenericLookupTakesAnyKeyAccessor)
{
    // The form later tables use: pointers owned by the table, keyed through a callable.
    std::vector<const CTeam*> pointers;
    CTeam a, b;
    a.mi_id = 1101;
    b.mi_id = 1102;
    pointers = {&a, &b};
    auto key = [](const CTeam* t) { return t->mi_id; };
    EXPECT_EQ(FindIndexById(pointers, 1102, key, 0), 1);
    EXPECT_EQ(FindIndexById(pointers, 1103, key, 0), 0);
    EXPECT_EQ(FindById(pointers, 1103, key), nullptr);
    // The table's elements are themselves pointers, so FindById returns a pointer to a pointer,
    // and one dereference gives the team's address.
    EXPECT_EQ(*FindById(pointers, 1101, key), &a);
}

// A world emptied for a fresh load keeps no bowling-plan counts of the old
// one: the saved game writes them beside the plans.
TEST_F(WorldTables, ClearingTheTablesEmptiesTheBowlingPlansAndTheirCounts)
{
    g_PaceBowlingPlans.resize(3);
    g_SpinBowlingPlans.resize(2);
    // The counts are separate variables from the vectors, so emptying the vectors would not reset
    // them. They start nonzero to make the checks below meaningful.
    g_PaceBowlingPlanCount = 3;
    g_SpinBowlingPlanCount = 2;
    ClearWorldTables();
    EXPECT_TRUE(g_PaceBowlingPlans.empty());
    EXPECT_TRUE(g_SpinBowlingPlans.empty());
    EXPECT_EQ(g_PaceBowlingPlanCount, 0);
    EXPECT_EQ(g_SpinBowlingPlanCount, 0);
}

} // namespace worldtablestest
