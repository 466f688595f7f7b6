/*
 * Pins down the byte layout of the world's saved records and the values that newly constructed
 * ones start with. Layout is checked by giving ExpectImage a size and a list of field offsets, and
 * one ground goes through rec::Encode and rec::Decode to show that the bytes come back unchanged.
 * The other tests build a record and read its fields directly, since starting values such as -1 or
 * 40 do not show in a layout. Each test builds its own records, so the tests may run in any order.
 */
#include "world/Competition.h"
#include "world/FieldSettings.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/InjuryType.h"
#include "world/Record.h"
#include "world/Team.h"
#include "ImageCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace worldrecordstest {


TEST(WorldRecords, SavedImagesKeepTheirSizesAndOffsets)
{
    ExpectImage<CInjuryType>("CInjuryType", 40, {{"name", 4}, {"runtime", 32}, {"daysOut", 36}});
    ExpectImage<CSeason>("CSeason", 16, {{"id", 0}, {"name", 4}});
    // The offsets also fix the widths. extraText1 runs from 80 to 105, so it has 25 bytes, and
    // address1 from 144 to 166 has 22. Widening one text moves each field after it and makes
    // stored images unreadable.
    ExpectImage<CGround>("CGround", 216,
                         {{"name", 4}, {"countryId", 64}, {"climateId", 68}, {"dbValues[1]", 76},
                          {"extraText1", 80}, {"extraText2", 105}, {"hasExtraTexts", 130}, {"order", 132},
                          {"dbValue", 140}, {"address1", 144}, {"address2", 166}, {"bounce", 188},
                          {"turn", 192}, {"changeRate", 196}, {"bounceSet", 200}, {"changeRateSet", 202},
                          {"savedBounce", 204}, {"savedChangeRate", 212}});
    ExpectImage<CFieldingPosition>("CFieldingPosition", 60,
                                   {{"x", 40}, {"y", 44}, {"planFlag", 48}, {"legBehindSquare", 49},
                                    {"attack", 52}, {"loaded", 56}});
    // positions[0] at 312 and positions[8] at 344 are eight steps of four bytes apart, so nine
    // entries end at 348, exactly where keeperUp begins.
    ExpectImage<CFieldSetting>("CFieldSetting", 356,
                               {{"description", 50}, {"id", 308}, {"positions[0]", 312}, {"positions[8]", 344},
                                {"keeperUp", 348}, {"spare", 349}, {"attackSum", 352}});
    ExpectImage<CPlayingConditions>("CPlayingConditions", 244,
                                    {{"dbValue", 4}, {"startOfPlay.hours", 16}, {"lunch.seconds", 44},
                                     {"closeOfPlay.minutes", 192}, {"oversPerBowler", 224},
                                     {"newBallOvers", 240}});
    ExpectImage<CTableRow>("CTableRow", 104, {{"points", 32}, {"netRunRate", 60}, {"ballsBowled", 92}});
    ExpectImage<CCompetitionRound>("CCompetitionRound", 12, {{"dayNumber", 8}});
    ExpectImage<CCompetitionHistoryEntry>("CCompetitionHistoryEntry", 16, {{"runnerUp", 12}});
    ExpectImage<CCompetitionEvent>("CCompetitionEvent", 20, {{"competitionId", 12}, {"done", 16}});
    ExpectImage<CGroupMemberSource>("CGroupMemberSource", 12, {{"sourcePosition", 8}});
    ExpectImage<CBowlingPlanBall>("CBowlingPlanBall", 24, {{"length", 8}, {"effort", 20}});
    // Naming the first and last counter checks the whole array: 76 plus 14 steps of four bytes is
    // 132, and the fifteenth counter ends at 136, the size of the record.
    ExpectImage<CStaffJob>("CStaffJob", 136,
                           {{"start.seconds", 4}, {"end.seconds", 40}, {"counters[0]", 76}, {"counters[14]", 132}});
    ExpectImage<CStaffTrophy>("CStaffTrophy", 48, {{"competitionId", 4}, {"won", 8}, {"date.seconds", 12}});
    ExpectImage<CFixture>("CFixture", 80,
                          {{"stage", 12}, {"groundId", 24}, {"date.seconds", 28}, {"date.dayNumber", 60},
                           {"matchId", 64}, {"resultKind", 68}, {"winnerId", 76}});
    EXPECT_EQ(rec::Encode(CFixture{}), std::vector<uint8_t>(80, 0)); // a new fixture is all zero
}

TEST(WorldRecords, GroundImageRoundTripsWithZeroedGaps)
{
    CGround g;
    g.mi_id = 12;
    rec::SetText(g.ms_name, "Harbour Oval");
    g.mi_countryId = 2;
    g.mi_order = 3;
    g.mi_dbValue = 77;
    rec::SetText(g.ms_extraText1, "-");
    rec::SetText(g.ms_address2, "Kestrel Bay");
    g.mf_bounce = 6.0f;
    g.mf_changeRate = 0.5f;
    g.mb_changeRateSet = 1;
    g.mf_savedChangeRate = 1.25f;

    std::vector<uint8_t> bytes = rec::Encode(g);
    ASSERT_EQ(bytes.size(), 216u);
    // These bytes belong to no field: 131 follows the flag at 130, 136 to 139 lie before dbValue
    // at 140, and 203 follows the flag at 202. If they were not zeroed, two equal grounds could
    // encode to different bytes.
    for (size_t gap : {131u, 136u, 137u, 138u, 139u, 203u})
        EXPECT_EQ(bytes[gap], 0) << gap;
    EXPECT_EQ(bytes[202], 1);

    CGround back;
    ASSERT_TRUE(rec::Decode(bytes, back));
    // Comparing the second encoding with the first covers the fields that are not read one by one
    // below.
    EXPECT_EQ(rec::Encode(back), bytes);
    EXPECT_STREQ(back.ms_name, "Harbour Oval");
    EXPECT_STREQ(back.ms_address2, "Kestrel Bay");
    EXPECT_EQ(back.mi_dbValue, 77);
    EXPECT_EQ(back.mf_savedChangeRate, 1.25f);
}

TEST(WorldRecords, NewCountryValues)
{
    CCountry c;
    for (int32_t slot : c.mi_eleven)
        EXPECT_EQ(slot, -1);
    EXPECT_EQ(c.mi_wicketKeeper, -1);
    EXPECT_EQ(c.mi_captain, -1);
    EXPECT_EQ(c.mi_openingBowler1, -1);
    EXPECT_EQ(c.mi_openingBowler2, -1);
    EXPECT_EQ(c.mi_coachId, -1);
    EXPECT_EQ(c.mi_loadMarker, -1);
    EXPECT_EQ(c.mi_maxOverseas, -1);
    EXPECT_EQ(c.mi_dbValue3, 40);
    EXPECT_EQ(c.mi_squadType, 2);
    EXPECT_EQ(c.mi_secondSquadType, 2);
    EXPECT_EQ(c.mf_jobSecurity, 0.0f);
    EXPECT_EQ(c.mb_humanManaged, 0);
    // Joining the flags with OR gives 0 only when each of them is 0, because a set bit cannot be
    // cancelled by another.
    EXPECT_EQ(c.mb_squadNamed[0] | c.mb_squadNamed[1] | c.mb_squadNamed[2], 0);
    EXPECT_EQ(c.mb_regionRule | c.mb_overseasRule | c.mb_substituteOverseasRule | c.mb_oneClubRule, 0);
    EXPECT_EQ(c.mi_maxOverseasSeasons + c.mi_maxSubstituteOverseas + c.mi_signingLikelihood, 0);
    EXPECT_TRUE(c.mv_applicants.empty());
    EXPECT_TRUE(c.mv_squadLists[0].empty() && c.mv_squadLists[1].empty());
    EXPECT_TRUE(c.mv_nationalSquad.empty());
    EXPECT_TRUE(c.mv_testSelection.empty() && c.mv_oneDaySelection.empty());
}

TEST(WorldRecords, NewCompetitionAndTableRowValues)
{
    CCompetition c;
    EXPECT_EQ(c.mi_runSeason, -1);
    for (int32_t id : c.mi_teamIds)
        EXPECT_EQ(id, 0);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(c.mi_knockout[i], -1) << i;
    // Only the first fourteen entries start at -1, so filling the whole array with one value would
    // break this.
    EXPECT_EQ(c.mi_knockout[14], 0);
    EXPECT_TRUE(c.mv_table.empty() && c.mv_conditions.empty() && c.mv_rounds.empty() && c.mv_history.empty());

    CTableRow row(1103, 7);
    EXPECT_EQ(row.mi_teamId, 1103);
    EXPECT_EQ(row.mi_competitionId, 7);
    // Only the two constructor arguments are set back to 0. Comparing the whole image then shows
    // that the constructor left nothing else set.
    CTableRow zero(1103, 7);
    zero.mi_teamId = 0;
    zero.mi_competitionId = 0;
    EXPECT_EQ(rec::Encode(zero), std::vector<uint8_t>(104, 0)); // every other field 0
}

TEST(WorldRecords, GroupTournamentClearEmptiesItsListsAndDate)
{
    CGroupTournament t;
    t.mi_id = 506;
    t.mi_numGroups = 2;
    t.mv_groups.resize(2);
    // The lists checked below each get at least one entry first, because an empty list would pass
    // even if Clear skipped it.
    t.mv_overallTable.emplace_back(1, 505);
    t.mv_memberSources.push_back({1, 500, 3});
    t.mv_secondStageRounds.push_back({1, 506, 10});
    t.mv_semiFinalRounds.push_back({1, 506, 20});
    t.mv_finalRounds.push_back({1, 506, 30});
    t.m_date.mi_year = 2007;
    t.mi_champion = 4;

    t.Clear();
    EXPECT_TRUE(t.mv_groups.empty());
    EXPECT_TRUE(t.mv_overallTable.empty());
    EXPECT_TRUE(t.mv_memberSources.empty());
    EXPECT_TRUE(t.mv_secondStageRounds.empty());
    EXPECT_TRUE(t.mv_semiFinalRounds.empty());
    EXPECT_TRUE(t.mv_finalRounds.empty());
    EXPECT_EQ(t.m_date, CDate{});
    // The fields the database fills afterwards are left alone.
    EXPECT_EQ(t.mi_id, 506);
    EXPECT_EQ(t.mi_numGroups, 2);
    EXPECT_EQ(t.mi_champion, 4);
}

} // namespace worldrecordstest
