// The player filter over a table of players made by hand, one letter per
// surname: which settings keep whom (the retirement flags, a name fragment
// in any case and only in the surname, the batting bands and their overlap
// at 6, the orders no band covers, bowling types, keepers, injuries, the
// nationality choice with foreign registration, and the clubs a player may
// join now), and what putting the flags back leaves alone.
#include "screens/shared/PlayerFilter.h"

#include "world/Calendar.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace playerfiltertest {

constexpr int32_t HOME_NATION = APRIL_SEASON_COUNTRY; // its clubs play the April season
constexpr int32_t OTHER_NATION = 5;
constexpr int32_t CLUB = 2001;       // of HOME_NATION
constexpr int32_t OTHER_CLUB = 2002; // of HOME_NATION

// Every player of the table the filter can keep, in table order.
constexpr const char* EVERYONE = "ABCDEFGHIJKLNOPQR";

class PlayerFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearWorldTables();
        m_savedCalendar = g_pCalendar;
        g_pCalendar = &m_calendar; // 1 April 2006: the April season
        for (int32_t id : {CLUB, OTHER_CLUB}) {
            CTeam club;
            club.mi_id = id;
            club.mi_countryId = HOME_NATION;
            g_Teams.push_back(club);
        }
        // The table's first record holds no player.
        Add("", 2, 4).mi_id = 0;
        std::strcpy(g_Players[0].ms_firstName, "Nobody");

        Add("Ashby", 1, 1);
        Add("Baxter", 3, 2);
        std::strcpy(Add("Carrow", 4, 3).ms_firstName, "Baxby"); // the text in his first name only
        Add("Dunmore", 5, 4);
        Add("Ellery", 6, 5).mb_retiringAtSeasonEnd = 1;
        Add("Fenwick", 7, 6).mb_signedForOtherClub = 1;
        CPlayer& gaskell = Add("Gaskell", 8, 0); // a non-bowler, under contract elsewhere
        gaskell.mi_aprilTeam = OTHER_CLUB;
        gaskell.m_aprilContract.mi_years = 2;
        Add("Hollins", 10, 4);
        Add("Iredale", 9, 0).mi_keeperStatus = 1;
        Add("Jessop", 11, 1).mi_keeperStatus = 2; // an occasional keeper who bowls fast
        Add("Kirwan", 0, 2);
        Add("Lambert", 12, 2);
        Add("Moss", 2, 4).mb_retired = 1;
        Add("Nash", 0, 4).mb_retiredTests = 1;
        Add("Orme", 0, 4).mb_retiredOdis = 1;
        Add("Pryce", 0, 4).mb_injured = 1;
        Add("Quinn", 0, 4).mb_overseasRegistration = 1;
        CPlayer& rudd = Add("Rudd", 0, 4); // qualified for the home nation by his second nationality
        rudd.mi_nationality = OTHER_NATION;
        rudd.mi_secondNationality = HOME_NATION;
        std::strcpy(Add("", 2, 4).ms_firstName, "Blank"); // a record without a surname
    }
    void TearDown() override
    {
        g_pCalendar = m_savedCalendar;
        ClearWorldTables();
    }

    static CPlayer& Add(const char* surname, int32_t battingOrder, int32_t bowlingType)
    {
        CPlayer p;
        p.mi_id = static_cast<int32_t>(g_Players.size());
        std::strcpy(p.ms_surname, surname);
        std::strcpy(p.ms_firstName, "Sam");
        p.mi_nationality = HOME_NATION;
        p.mi_favouritePosition = battingOrder;
        p.mi_bowlingType = bowlingType;
        g_Players.push_back(p);
        return g_Players.back();
    }

    // The surnames' first letters of the players found.
    static std::string Found(const std::vector<int32_t>& found)
    {
        std::string letters;
        for (int32_t index : found) {
            const CPlayer* p = PlayerByIndex(index);
            letters += p && p->ms_surname[0] ? p->ms_surname[0] : '?';
        }
        return letters;
    }

    // Settings that allow everyone: every flag from the retirement flags
    // to Limit to nationality set.
    static CPlayerListSettings AllowingEveryone()
    {
        CPlayerListSettings s;
        for (int flag = FILTER_ALLOW_TEST_RETIRED; flag <= FILTER_LIMIT_TO_NATIONALITY; ++flag)
            s.mb_filterFlags[flag] = 1;
        s.mb_filterFlags[FILTER_ONLY_AVAILABLE] = 0;
        return s;
    }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
};

TEST_F(PlayerFilterTest, SettingsKeepThePlayersTheyAllow)
{
    using Change = std::function<void(CPlayerListSettings&)>;
    auto clear = [](std::vector<PlayerFilterFlag> flags) {
        return Change([flags](CPlayerListSettings& s) {
            for (PlayerFilterFlag f : flags)
                s.mb_filterFlags[f] = 0;
        });
    };
    auto text = [](const char* t) { return Change([t](CPlayerListSettings& s) { s.ms_searchText = t; }); };
    auto nation = [](int32_t id) { return Change([id](CPlayerListSettings& s) { s.mi_nationalityChoice = id; }); };
    auto available = [](int32_t club) {
        return Change([club](CPlayerListSettings& s) {
            s.mi_furtherChoice = club;
            s.mb_filterFlags[FILTER_ONLY_AVAILABLE] = 1;
        });
    };
    struct Case {
        const char* what;
        Change change; // from settings that allow everyone
        const char* expected;
    };
    const Case cases[] = {
        {"everyone allowed: every named player not retired", nullptr, EVERYONE},
        {"new settings leave out both kinds of international retirement",
         [](CPlayerListSettings& s) { s = CPlayerListSettings(); }, "ABCDEFGHIJKLPQR"},
        {"Test-retired cleared drops who still plays one-day internationals", clear({FILTER_ALLOW_TEST_RETIRED}),
         "ABCDEFGHIJKLOPQR"},
        {"ODI-retired cleared", clear({FILTER_ALLOW_ODI_RETIRED}), "ABCDEFGHIJKLNPQR"},

        {"capitals find lower case", text("BAX"), "B"},
        {"anywhere in the surname", text("ELL"), "EG"},
        {"mixed case", text("lAmB"), "L"},
        {"never in the first name", text("Sam"), ""},
        {"no match", text("zz"), ""},

        {"Opener cleared: 1 and 2", clear({FILTER_OPENER}), "BCDEFGHIJKLNOPQR"},
        {"Top Order cleared: 3 to 6", clear({FILTER_TOP_ORDER}), "AFGHIJKLNOPQR"},
        {"Middle Order cleared: 6 and 7", clear({FILTER_MIDDLE_ORDER}), "ABCDGHIJKLNOPQR"},
        {"Late Order cleared: 8 and 9", clear({FILTER_LATE_ORDER}), "ABCDEFHJKLNOPQR"},
        {"Tail Ender cleared: 10 and 11", clear({FILTER_TAIL_ENDER}), "ABCDEFGIKLNOPQR"},
        {"every band cleared: orders 0 and 12 stay",
         clear({FILTER_OPENER, FILTER_TOP_ORDER, FILTER_MIDDLE_ORDER, FILTER_LATE_ORDER, FILTER_TAIL_ENDER}),
         "KLNOPQR"},

        {"Fast cleared, keepers who bowl fast too", clear({FILTER_FAST}), "BCDEFGHIKLNOPQR"},
        {"Fast Medium cleared", clear({FILTER_FAST_MEDIUM}), "ACDEFGHIJNOPQR"},
        {"Medium Fast cleared", clear({FILTER_MEDIUM_FAST}), "ABDEFGHIJKLNOPQR"},
        {"Medium cleared", clear({FILTER_MEDIUM}), "ABCEFGIJKL"},
        {"Off Spin cleared", clear({FILTER_OFF_SPIN}), "ABCDFGHIJKLNOPQR"},
        {"Leg Spin cleared", clear({FILTER_LEG_SPIN}), "ABCDEGHIJKLNOPQR"},
        {"every bowling type cleared: the non-bowlers stay",
         clear({FILTER_FAST, FILTER_FAST_MEDIUM, FILTER_MEDIUM_FAST, FILTER_MEDIUM, FILTER_OFF_SPIN,
                FILTER_LEG_SPIN}),
         "GI"},
        {"None cleared keeps the keeper who does not bowl", clear({FILTER_NONE}), "ABCDEFHIJKLNOPQR"},
        {"Wicket Keepers cleared drops every keeper", clear({FILTER_WICKET_KEEPERS}), "ABCDEFGHKLNOPQR"},
        {"None and Wicket Keepers cleared", clear({FILTER_NONE, FILTER_WICKET_KEEPERS}), "ABCDEFHKLNOPQR"},
        {"injuries not allowed", clear({FILTER_ALLOW_INJURIES}), "ABCDEFGHIJKLNOQR"},
        {"the spare byte is not read", clear({FILTER_SPARE}), EVERYONE},
        {"Limit to nationality is not read", clear({FILTER_LIMIT_TO_NATIONALITY}), EVERYONE},

        {"his nation, foreign-registered and second nationality dropped", nation(HOME_NATION), "ABCDEFGHIJKLNOP"},
        {"a nation by first nationality", nation(OTHER_NATION), "R"},
        {"a nation no one holds", nation(77), ""},
        {"a negative choice is any nation", nation(-3), EVERYONE},

        {"only who the club may sign now", available(CLUB), "ABCDHIJKLNOPQR"},
        {"only available for a club not in the world: no one", available(9999), ""},
        {"only available without a club: no one", available(0), ""},

        {"text, band and nation together",
         [](CPlayerListSettings& s) {
             s.ms_searchText = "r";
             s.mi_nationalityChoice = HOME_NATION;
             s.mb_filterFlags[FILTER_TOP_ORDER] = 0;
         },
         "IKLOP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayerListSettings settings = AllowingEveryone();
        if (c.change)
            c.change(settings);
        std::vector<int32_t> found = {99, 1, 1};
        SearchPlayers(settings, found);
        EXPECT_EQ(Found(found), c.expected);
    }
}

TEST_F(PlayerFilterTest, AnEmptyTableFindsNoOne)
{
    g_Players.clear();
    for (bool onlyAvailable : {false, true}) {
        CPlayerListSettings settings = AllowingEveryone();
        settings.mi_furtherChoice = CLUB;
        settings.mb_filterFlags[FILTER_ONLY_AVAILABLE] = onlyAvailable ? 1 : 0;
        std::vector<int32_t> found = {3, 4};
        SearchPlayers(settings, found);
        EXPECT_TRUE(found.empty());
    }
}

// Putting the flags back allows every band, bowling type, keeper and
// injury and any nationality; the text, the club, the retirement flags,
// Limit to nationality and Only available players stay as they were.
TEST_F(PlayerFilterTest, PuttingTheFlagsBackLeavesTheRestAlone)
{
    struct Case {
        const char* what;
        uint8_t kept; // the value of the flags that are not put back
    };
    for (const Case& c : {Case{"kept flags clear", 0}, Case{"kept flags set", 1}}) {
        SCOPED_TRACE(c.what);
        CPlayerListSettings s;
        s.mi_view = 8107;
        s.mi_secondChoice = 3;
        s.ms_searchText = "ash";
        s.mi_nationalityChoice = OTHER_NATION;
        s.mi_furtherChoice = CLUB;
        for (uint8_t& flag : s.mb_filterFlags)
            flag = static_cast<uint8_t>(1 - c.kept);
        for (PlayerFilterFlag f :
             {FILTER_ALLOW_TEST_RETIRED, FILTER_ALLOW_ODI_RETIRED, FILTER_LIMIT_TO_NATIONALITY, FILTER_ONLY_AVAILABLE})
            s.mb_filterFlags[f] = c.kept;

        ResetPlayerFilterFlags(s);

        EXPECT_EQ(s.mi_view, 8107);
        EXPECT_EQ(s.mi_secondChoice, 3);
        EXPECT_EQ(s.ms_searchText, "ash");
        EXPECT_EQ(s.mi_nationalityChoice, 0);
        EXPECT_EQ(s.mi_furtherChoice, CLUB);
        for (int flag = 0; flag < CPlayerListSettings::FILTER_FLAGS; ++flag) {
            const bool putBack = flag >= FILTER_OPENER && flag <= FILTER_ALLOW_INJURIES;
            EXPECT_EQ(s.mb_filterFlags[flag], putBack ? 1 : c.kept) << "flag " << flag;
        }
    }
}

} // namespace playerfiltertest
