// The match object: a new match, its sides and their names, the screen
// hooks, and the fixed images the saved game keeps of its records.
#include "MatchFixture.h"

#include <string>

namespace matchtest {

TEST(NewMatch, StartsEmptyWithANewBall)
{
    // The ball starts at condition 100 and not at zero, so a zero-filled CMatch would not be a
    // valid new match. The empty log, replays and innings also matter to later code, which reads
    // the ends of these lists.
    CMatch m;
    EXPECT_EQ(m.mi_status, 0);
    EXPECT_FLOAT_EQ(m.mf_ballCondition, 100.0f);
    EXPECT_EQ(m.mi_ballAge, 0);
    EXPECT_EQ(m.mi_ballsInMatch, 0);
    EXPECT_EQ(m.m_clock, CDate{});
    EXPECT_TRUE(m.mv_log.empty());
    EXPECT_TRUE(m.mv_replays.empty());
    for (const CInnings& inn : m.m_innings) {
        EXPECT_EQ(inn.GetTotal(), 0);
        EXPECT_EQ(inn.mi_balls, 0);
        EXPECT_TRUE(inn.mv_overSummaries.empty());
        EXPECT_TRUE(inn.mv_overTallies.empty());
    }
    for (const CSessionStats& s : m.m_sessions)
        EXPECT_EQ(s.mi_balls, 0);
}

TEST(MatchTypes, MultiDayAndLimitedOvers)
{
    // Types 0 and 9 belong to neither group, so the two predicates are not opposites:
    // IsMultiDayType(0) and IsLimitedOversType(0) are both false. Code that needs "not limited
    // overs" must not ask for multi-day instead.
    for (int type = 0; type <= 9; ++type) {
        const bool multi = type == 1 || type == 3 || type == 5;
        const bool limited = type == 2 || type == 4 || type == 6 || type == 7 || type == 8;
        EXPECT_EQ(IsMultiDayType(type), multi) << type;
        EXPECT_EQ(IsLimitedOversType(type), limited) << type;
    }
}

TEST(MatchSide, PositionsPerInningsSlot)
{
    CMatchSide side;
    // Captains get 1 to 4 and keepers 5 to 8, so no value occurs twice and a read from the wrong
    // slot or the wrong array shows up.
    for (int slot = 0; slot < INNINGS_SLOTS; ++slot) {
        side.SetCaptainPosition(slot, slot + 1);
        side.SetKeeperPosition(slot, slot + 5);
    }
    side.SetCaptainPosition(4, 9);  // outside 0..3: nothing changes
    side.SetKeeperPosition(-1, 9);
    for (int slot = 0; slot < INNINGS_SLOTS; ++slot) {
        EXPECT_EQ(side.GetCaptainPosition(slot), slot + 1);
        EXPECT_EQ(side.GetKeeperPosition(slot), slot + 5);
    }
    // A read outside the slots answers 0, a value that no slot holds here, so it cannot have come
    // from a neighbouring element.
    EXPECT_EQ(side.GetCaptainPosition(4), 0);
    EXPECT_EQ(side.GetKeeperPosition(-1), 0);
}

class SideNamesTest : public SmallWorldTest {};

TEST_F(SideNamesTest, HomeAndAwayNamesStayValidTogether)
{
    CMatch m;
    m.mi_homeId = HOME_ID;
    m.mi_awayId = AWAY_ID;
    // Both pointers are held across the second call. With one shared buffer the away name would
    // overwrite the home name, and both would read "Harbour Town".
    const char* home = m.GetSideName(HOME_ID);
    const char* away = m.GetSideName(AWAY_ID);
    EXPECT_NE(home, away);
    EXPECT_STREQ(home, "Kestrel Bay");
    EXPECT_STREQ(away, "Harbour Town");
    EXPECT_STREQ(m.GetSideShortName(HOME_ID), "KB");
    EXPECT_STREQ(m.GetAwayShortName(), "HT");

    // An id of neither side hands back the away buffer as it stands.
    EXPECT_EQ(m.GetSideName(5555), away);
    EXPECT_STREQ(m.GetSideName(5555), "Harbour Town");
}

TEST_F(SideNamesTest, ATourMatchNamesItsVisitorsFromTheNations)
{
    CMatch m;
    m.mi_competitionId = 502;
    m.mi_sideKinds = SIDEKINDS_TOUR;
    m.mi_homeId = HOME_ID;
    // In this match the two ids are looked up in different tables: 2 is found among the nations,
    // while the home id is still a club.
    m.mi_awayId = 2;
    EXPECT_STREQ(m.GetSideName(2), "England");
    EXPECT_STREQ(m.GetAwayShortName(), "ENG");
    EXPECT_STREQ(m.GetSideName(HOME_ID), "Kestrel Bay");
}

TEST_F(SideNamesTest, UnknownIdsReadTheFirstRecordAndEmptyTablesGiveNothing)
{
    CMatch m;
    m.mi_homeId = 4321; // no such club
    m.mi_awayId = 77;   // no such nation
    EXPECT_STREQ(m.GetSideName(4321), "Kestrel Bay");
    EXPECT_STREQ(m.GetSideName(77), "Australia");
    // The fallback to the first record needs a first record. With both tables empty the getters
    // must return an empty string and not null, which EXPECT_STREQ tells apart.
    g_Teams.clear();
    g_Countries.clear();
    EXPECT_STREQ(m.GetSideName(4321), "");
    EXPECT_STREQ(m.GetSideShortName(77), "");
}

TEST_F(SideNamesTest, AFullWidthNameIsNotReadPastItsField)
{
    CMatch m;
    m.mi_homeId = HOME_ID;
    m.mi_awayId = AWAY_ID;
    // The field is filled to its last character, so the getter has to stop at the field's size and
    // add the terminator itself. The string it hands out is then exactly as long as the field.
    std::memset(g_Teams[0].ms_name, 'K', sizeof g_Teams[0].ms_name); // no terminating NUL
    std::memset(g_Teams[0].ms_shortName, 'S', sizeof g_Teams[0].ms_shortName);
    EXPECT_EQ(std::string(m.GetSideName(HOME_ID)), std::string(sizeof g_Teams[0].ms_name, 'K'));
    EXPECT_EQ(std::string(m.GetSideShortName(HOME_ID)), std::string(sizeof g_Teams[0].ms_shortName, 'S'));
}

class HooksTest : public MatchInPlayTest {};

TEST_F(HooksTest, EmptyHooksDoNothingAndSetOnesAreCalled)
{
    StartBallReplay(*m, nullptr); // nothing set: no effect

    CMatch* seenMatch = nullptr;
    CBallReplay* seenReplay = nullptr;
    // The hook captures locals of this test by reference, so it must not outlive them;
    // ResetScreenHooks below removes it before they go out of scope.
    ScreenHooks().startBallReplay = [&](CMatch& match, CBallReplay* replay) {
        seenMatch = &match;
        seenReplay = replay;
        match.mi_decision = DECISION_WAIT_USER; // as the match screen does
    };
    CBallReplay replay;
    StartBallReplay(*m, &replay);
    EXPECT_EQ(seenMatch, m);
    EXPECT_EQ(seenReplay, &replay);
    // What the hook writes into the match has to stand after StartBallReplay returns, so nothing
    // may reset the decision once the hook has run.
    EXPECT_EQ(m->mi_decision, DECISION_WAIT_USER);

    ResetScreenHooks();
    seenMatch = nullptr;
    StartBallReplay(*m, &replay);
    EXPECT_EQ(seenMatch, nullptr);
}

TEST(MatchImages, RecordSizesTheSavedGameExpects)
{
    // The saved game stores these records as images of these sizes.
    EXPECT_EQ(rec::EncodedSize<CMatchPlayer>(), 248u);
    // A side is eleven player images of 248 bytes, 2728 in all, and 40 bytes of its own. A field
    // added to CMatchPlayer therefore changes this size eleven times over.
    EXPECT_EQ(rec::EncodedSize<CMatchSide>(), 2768u);
    EXPECT_EQ(rec::EncodedSize<CBattingLine>(), 96u);
    EXPECT_EQ(rec::EncodedSize<CBowlingLine>(), 80u);
    EXPECT_EQ(rec::EncodedSize<CPartnership>(), 80u);
    EXPECT_EQ(rec::EncodedSize<COverTally>(), 12u);
    EXPECT_EQ(rec::EncodedSize<COverSummary>(), 88u);
    EXPECT_EQ(rec::EncodedSize<CSessionStats>(), 24u);
    EXPECT_EQ(rec::EncodedSize<CMatchEvent>(), 44u);
    EXPECT_EQ(rec::EncodedSize<CPitchWeather>(), 64u);
}

TEST(MatchImages, ASideSurvivesTheRoundTrip)
{
    // The values sit in the last player and the last keeper slot as well as further in, so a codec
    // that stops short of an array's end loses one of them.
    CMatchSide side;
    side.m_players[10].mi_player = 321;
    side.m_players[10].mb_spinner = 1;
    side.m_players[10].mf_confidence[4] = 1.25f;
    side.m_players[3].mi_nextPlanBall[10] = 5;
    side.mi_keeperPosition[3] = 7;
    side.mi_openingBowler2 = 9;
    const std::vector<uint8_t> bytes = rec::Encode(side);
    // The round trip alone would pass if Encode and Decode shared the same wrong layout. This read
    // pins it: the players come first, 248 bytes apart, each beginning with mi_player, so player
    // 10 starts at byte 2480.
    EXPECT_EQ(rec::LoadU32(bytes.data() + 10 * 248), 321u);
    CMatchSide back;
    ASSERT_TRUE(rec::Decode(std::span<const uint8_t>(bytes), back));
    EXPECT_EQ(back.m_players[10].mi_player, 321);
    EXPECT_EQ(back.m_players[10].mb_spinner, 1);
    EXPECT_FLOAT_EQ(back.m_players[10].mf_confidence[4], 1.25f);
    EXPECT_EQ(back.m_players[3].mi_nextPlanBall[10], 5);
    EXPECT_EQ(back.mi_keeperPosition[3], 7);
    EXPECT_EQ(back.mi_openingBowler2, 9);
}

} // namespace matchtest
