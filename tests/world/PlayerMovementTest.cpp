// The movement log: its display texts, frozen names and the lists a club's
// transfer page shows.
#include "world/PlayerMovement.h"

#include "world/Player.h"
#include "world/Record.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace playermovementtest {

namespace {

constexpr int32_t HOME = 1101;
constexpr int32_t AWAY = 1102;

class PlayerMovementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearWorldTables();
        AddClub(HOME, "Harbour Town");
        AddClub(AWAY, "Riverside");
        g_Players.resize(1); // index 0: the placeholder
        rec::SetText(g_Players[0].ms_firstName, "No");
        rec::SetText(g_Players[0].ms_surname, "Body");
        m_player = AddPlayer("Ada", "Quill");
    }
    void TearDown() override { ClearWorldTables(); }

    static void AddClub(int32_t id, const char* name)
    {
        CTeam team;
        team.mi_id = id;
        rec::SetText(team.ms_name, name);
        g_Teams.push_back(team);
    }
    static int32_t AddPlayer(const char* first, const char* surname)
    {
        CPlayer p;
        p.mi_id = static_cast<int32_t>(g_Players.size());
        rec::SetText(p.ms_firstName, first);
        rec::SetText(p.ms_surname, surname);
        g_Players.push_back(p);
        return p.mi_id;
    }
    static CPlayerMovement Line(int32_t from, int32_t to, int32_t player, int32_t season = 364)
    {
        CPlayerMovement line;
        line.mi_from = from;
        line.mi_to = to;
        line.mi_player = player;
        line.m_date.mi_seasonId = season;
        return line;
    }

    int32_t m_player = 0;
};

TEST_F(PlayerMovementTest, OriginAndDestinationTexts)
{
    struct Case {
        int32_t value;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {MOVEMENT_NONE, "None", "Released"},
        {MOVEMENT_RETIRED, "", "Retired"}, // retired is no origin: an unknown club
        {MOVEMENT_YOUTH, "Youth", ""},
        {MOVEMENT_CHAIRMAN, "Chairman purchased", ""},
        {HOME, "Harbour Town", "Harbour Town"},
        {AWAY, "Riverside", "Riverside"},
        {4242, "", ""}, // a club that is not in the table
    };
    for (const Case& c : cases) {
        const CPlayerMovement line = Line(c.value, c.value, m_player);
        EXPECT_STREQ(line.GetFromText(), c.from) << c.value;
        EXPECT_STREQ(line.GetToText(), c.to) << c.value;
    }
}

TEST_F(PlayerMovementTest, AStoredNameOutlivesThePlayer)
{
    CPlayerMovement line = Line(HOME, MOVEMENT_RETIRED, m_player);
    rec::SetText(line.ms_storedName, "Old Text");
    EXPECT_STREQ(line.GetPlayerName(), "Ada Quill"); // a live line reads the player

    line.StoreName();
    EXPECT_EQ(line.mi_player, -1);
    EXPECT_STREQ(line.ms_storedName, "Ada Quill");

    // The player's record is dropped and the index reused: the line keeps
    // its name, and freezing it again changes nothing.
    g_Players.pop_back();
    AddPlayer("Someone", "Else");
    EXPECT_STREQ(line.GetPlayerName(), "Ada Quill");
    line.StoreName();
    EXPECT_STREQ(line.GetPlayerName(), "Ada Quill");
}

TEST_F(PlayerMovementTest, NoPlayerKeepsTheStoredText)
{
    // Index 0 (the placeholder) and an index beyond the table name no one:
    // the stored text is shown and kept when the line is frozen.
    for (int32_t index : {0, 77}) {
        CPlayerMovement line = Line(MOVEMENT_YOUTH, HOME, index);
        rec::SetText(line.ms_storedName, "Kept Name");
        EXPECT_STREQ(line.GetPlayerName(), "Kept Name") << index;
        line.StoreName();
        EXPECT_EQ(line.mi_player, -1);
        EXPECT_STREQ(line.GetPlayerName(), "Kept Name") << index;
    }
}

TEST_F(PlayerMovementTest, ClubListsByDirectionAndSeason)
{
    g_PlayerMovements = {
        Line(MOVEMENT_YOUTH, HOME, m_player, 364),     // 0: in, 364
        Line(HOME, AWAY, m_player, 364),               // 1: out of HOME, into AWAY
        Line(MOVEMENT_CHAIRMAN, HOME, m_player, 365),  // 2: in, 365
        Line(HOME, MOVEMENT_RETIRED, m_player, 365),   // 3: out, 365
        Line(AWAY, HOME, m_player, 366),               // 4: in, 366
        Line(HOME, MOVEMENT_NONE, m_player, 366),      // 5: out, 366
    };
    struct Case {
        int32_t club;
        int32_t season;
        int direction;
        std::vector<int32_t> lines;
    };
    const Case cases[] = {
        {HOME, 364, MOVEMENTS_IN, {0}},
        {HOME, 364, MOVEMENTS_OUT, {1}},
        {HOME, 365, MOVEMENTS_IN, {2}},
        {HOME, 366, MOVEMENTS_OUT, {5}},
        {HOME, 0, MOVEMENTS_IN, {0, 2, 4}},   // below 1: every season
        {HOME, -1, MOVEMENTS_OUT, {1, 3, 5}},
        {AWAY, 0, MOVEMENTS_IN, {1}},
        {AWAY, 0, MOVEMENTS_OUT, {4}},
        {AWAY, 365, MOVEMENTS_IN, {}},
        {4242, 0, MOVEMENTS_IN, {}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> out = {99, 98}; // emptied first
        ListTeamMovements(c.club, c.season, c.direction, out);
        EXPECT_EQ(out, c.lines) << c.club << " season " << c.season << " direction " << c.direction;
    }
}

} // namespace

} // namespace playermovementtest
