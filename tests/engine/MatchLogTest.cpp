// The match log: entries as logged and their lines of text.
#include "MatchFixture.h"

namespace matchlogtest {

using MatchLogTest = MatchInPlayTest;

// The event is checked through Value(), which counts from 1, so Value(1) reads the first number
// passed to LogEvent after the code.
TEST_F(MatchLogTest, EntriesKeepTheirOrderAndValues)
{
    m->LogEvent(MATCHEVENT_DAY, 1);
    // All ten values differ in meaning by position, so a swapped or dropped argument shows up in
    // the loop below.
    m->LogEvent(MATCHEVENT_INTERVAL, HOME_ID, 120, 3, 30, 2, 0, 55, 4, 12, 1);
    ASSERT_EQ(m->mv_log.size(), 2u);
    EXPECT_EQ(m->mv_log[0].mi_code, MATCHEVENT_DAY);
    EXPECT_EQ(m->mv_log[0].Value(1), 1);
    // Only one value was logged with this event, and the places left over must read as 0.
    EXPECT_EQ(m->mv_log[0].Value(10), 0);
    const int expected[MATCH_EVENT_VALUES] = {HOME_ID, 120, 3, 30, 2, 0, 55, 4, 12, 1};
    for (int v = 1; v <= 10; ++v)
        EXPECT_EQ(m->mv_log[1].Value(v), expected[v - 1]);
}

TEST_F(MatchLogTest, TextOfEveryEventCode)
{
    // Rows may list fewer than MATCH_EVENT_VALUES numbers, as the language fills the rest with 0.
    struct Case {
        int code;
        int values[MATCH_EVENT_VALUES];
        const char* text;
    };
    // Player ids follow the fixture: 13 is "Away2", since 13 % 11 = 2 and ids from 11 up are away.
    // In the 3002 rows the first value is the innings slot: 0 and 1 give "1st", 2 and 3 "2nd", -1
    // no ordinal, and 4 a single space. Side 2 is no club here, so its name comes from the
    // countries. The last value of a 3004 row picks Lunch, Tea or End of Day (1 to 3).
    const Case cases[] = {
        {3001, {3}, "Day 3"},
        {3002, {-1, AWAY_ID}, "Harbour Town innings"},
        {3002, {0, HOME_ID}, "Kestrel Bay 1st innings"},
        {3002, {1, AWAY_ID}, "Harbour Town 1st innings"},
        {3002, {2, HOME_ID}, "Kestrel Bay 2nd innings"},
        {3002, {3, 2}, "England 2nd innings"},
        {3002, {4, HOME_ID}, " "},
        {3004, {HOME_ID, 120, 3, 30, 2, 0, 55, 4, 12, 1},
         "Lunch: Kestrel Bay 120/3 after 30.2 overs (Home0 55, Home4 12)"},
        {3004, {AWAY_ID, 201, 5, 61, 0, 13, 80, 16, 7, 2},
         "Tea: Harbour Town 201/5 after 61.0 overs (Away2 80, Away5 7)"},
        {3004, {HOME_ID, 310, 8, 90, 0, 7, 101, 9, 0, 3},
         "End of Day: Kestrel Bay 310/8 after 90.0 overs (Home7 101, Home9 0)"},
        {3004, {HOME_ID, 310, 8, 90, 0, 7, 101, 9, 0, 4}, " "},
        {3005, {3, 100, 154, 201, 12, 2}, "Home3 100: 154 balls, 201 minutes (12 x 4's, 2 x 6's)"},
        {3006, {HOME_ID, 250, 4, 80, 0, 1, 90, 5, 40, 0},
         "New Ball Taken: Kestrel Bay 250/4 after 80.0 overs (Home1 90, Home5 40)"},
        {3007, {1, 45, 60, 0, 20, 1, 22, 3}, "1st Wicket: 45 runs in 60 balls (Home0 20, Home1 22, Extras 3)"},
        {3007, {2, 5, 9, 1, 2, 2, 3, 0}, "2nd Wicket: 5 runs in 9 balls (Home1 2, Home2 3, Extras 0)"},
        {3007, {3, 0, 1, 2, 0, 3, 0, 0}, "3rd Wicket: 0 runs in 1 ball (Home2 0, Home3 0, Extras 0)"},
        {3007, {4, 12, 20, 3, 6, 4, 6, 0}, "4th Wicket: 12 runs in 20 balls (Home3 6, Home4 6, Extras 0)"},
        {3007, {10, 31, 40, 9, 11, 10, 18, 2}, "10th Wicket: 31 runs in 40 balls (Home9 11, Home10 18, Extras 2)"},
        {3003, {1}, " "},
        {0, {}, " "},
    };
    for (const Case& c : cases) {
        CMatchEvent e;
        e.mi_code = c.code;
        for (int v = 0; v < MATCH_EVENT_VALUES; ++v)
            e.mi_values[v] = c.values[v];
        EXPECT_STREQ(e.GetText(), c.text) << c.code;
    }
}

TEST_F(MatchLogTest, UnknownPlayersAndSidesLeaveTheirNamesEmpty)
{
    CMatchEvent e;
    e.mi_code = MATCHEVENT_WICKET;
    // Neither -4 nor 9999 is among the fixture's players 0 to 21.
    const int values[MATCH_EVENT_VALUES] = {5, 1, 2, -4, 0, 9999, 1, 0};
    for (int v = 0; v < MATCH_EVENT_VALUES; ++v)
        e.mi_values[v] = values[v];
    // The space between name and score stays when the name is empty, hence two spaces after the
    // comma. One run is singular.
    EXPECT_STREQ(e.GetText(), "5th Wicket: 1 run in 2 balls ( 0,  1, Extras 0)");
}

} // namespace matchlogtest
