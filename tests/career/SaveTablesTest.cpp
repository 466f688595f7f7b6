// The saved game's triangular tournaments, climates, bowling plans, tours,
// group tournaments and record books: each block written and read back on
// its own, the exact bytes of its entries, the extension sections that keep
// what the entries leave out, and damaged input refused with a message that
// names the field. Also the sizes of every record the file holds as an image.
#include "career/SaveFile.h"
#include "career/SaveTables.h"

#include "engine/Innings.h"
#include "world/Fixture.h"
#include "world/InjuryType.h"
#include "world/Player.h"
#include "world/PlayerMovement.h"
#include "world/TransferOffer.h"

#include "../common/RecordDiff.h"
#include "SaveTestHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace savetablestest {

namespace {

// ------------------------------------------------------------------ helpers

// A record image filled with distinct, non-zero bytes through its own
// description (texts end up full and terminated).
template <class R>
R Filled(unsigned seed)
{
    // Sized from the record's own description, so the decode below consumes exactly one whole
    // image and no field keeps its default by accident.
    std::vector<uint8_t> bytes(rec::EncodedSize<R>());
    // The remainder is at most 250, so adding one gives 1 to 251 and never zero. As 251 is prime,
    // a byte repeats only after 251 positions: seed 0 gives 1, 38, 75, and seed 1 starts at 54.
    // Records from different seeds therefore differ from their first byte on.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(1 + (seed * 53 + i * 37) % 251);
    R r{};
    rec::Decode(bytes, r);
    return r;
}

// These walks take the visitor and the table as generic parameters, so one lambda serves both
// directions: EncodeWith drives it to write and ReadBlock or ReadBody to read. The field order is
// thus the same on both sides, and a symmetric mistake in it would survive a round trip. That is
// why the tests below also check raw offsets.
const auto kTriangular = [](auto& v, auto& t) { save::TriangularBlock(v, t); };
const auto kClimates = [](auto& v, auto& t) { save::ClimatesBlock(v, t); };
const auto kClimatesExtra = [](auto& v, auto& t) { save::ClimatesExtension(v, t); };
const auto kPlans = [](auto& v, auto& t) { save::BowlingPlansBlock(v, t); };
const auto kTours = [](auto& v, auto& t) { save::ToursBlock(v, t); };
const auto kGroups = [](auto& v, auto& t) { save::GroupTournamentsBlock(v, t); };
// The book walks take the array inside the Books wrapper, while the other walks take the vector
// itself.
const auto kBooks = [](auto& v, auto& t) { save::RecordBooksBlock(v, t.books); };
const auto kBooksExtra = [](auto& v, auto& t) { save::RecordBooksExtension(v, t.books); };

// `n` ints from `offset` on.
std::vector<int32_t> IntsAt(const std::vector<uint8_t>& bytes, size_t offset, size_t n)
{
    // The offset is in bytes and the ints lie four apart, so IntsAt(bytes, 4, 10) reads offsets 4
    // to 40 and covers bytes 4 to 43. The offset need not be a multiple of four; the tour and
    // group tests start at odd ones.
    std::vector<int32_t> values;
    for (size_t i = 0; i < n; ++i)
        values.push_back(I32At(bytes, offset + 4 * i));
    return values;
}

// Reads a fixed-width text field up to its first zero, or up to its full width when there is none.
// A text that fills its field is therefore returned whole without running on into the next field.
std::string TextAt(const std::vector<uint8_t>& bytes, size_t offset, size_t width)
{
    return std::string(reinterpret_cast<const char*>(bytes.data() + offset),
                       strnlen(reinterpret_cast<const char*>(bytes.data() + offset), width));
}

template <class R>
void ExpectSameImages(const std::vector<R>& want, const std::vector<R>& got, const std::string& who)
{
    // The loop indexes both lists by the size of the first, so a size mismatch has to stop here.
    // The assertion leaves this helper only; the calling test goes on with its other checks.
    ASSERT_EQ(want.size(), got.size()) << who;
    // The index joins the label, so a difference in the third row is reported under a name such as
    // table[2].
    for (size_t i = 0; i < want.size(); ++i)
        ExpectSameRecord(want[i], got[i], who + "[" + std::to_string(i) + "]");
}

// The arguments follow the order value, competition, day, and callers number the value from 1.
CCompetitionRound Round(int32_t value, int32_t competition, int32_t day)
{
    CCompetitionRound r;
    r.mi_value = value;
    r.mi_competitionId = competition;
    r.mi_dayNumber = day;
    return r;
}

// Gives nine consecutive values, so two date fields swapped in the file would show. Date(100) runs
// from seconds 101 to day number 109 with day 105, and the offset checks below look for that 105.
// These are not calendar dates, and the tests here rely on them being stored as plain ints.
CDate Date(int32_t seed)
{
    CDate d;
    d.mi_seconds = seed + 1;
    d.mi_minutes = seed + 2;
    d.mi_hours = seed + 3;
    d.mi_spare = seed + 4;
    d.mi_day = seed + 5;
    d.mi_month = seed + 6;
    d.mi_year = seed + 7;
    d.mi_seasonId = seed + 8;
    d.mi_dayNumber = seed + 9;
    return d;
}

// ------------------------------------------------------------ sample records

CTriangularTournament SampleTriangular()
{
    // The four point values differ from each other, so a changed order among them shows in the
    // byte checks. The host, 3, is also the first team, which the test of the team list relies on.
    CTriangularTournament t;
    t.mi_id = 612;
    t.mi_tourId = 41;
    t.mi_tourValue = 2008;
    t.mv_teams = {3, 7, 11};
    t.mi_host = 3;
    t.mi_winPoints = 6;
    t.mi_tiePoints = 4;
    t.mi_lossPoints = 2;
    t.mi_drawPoints = 9;
    t.mi_meetings = 2;
    t.mi_finals = 3;
    t.m_created = Date(100);
    t.mi_finalist1Wins = 1;
    t.mi_finalist2Wins = 2;
    // Listed in the opposite order to the teams above, so a reader that sorted the finalists or
    // took them from the team list would be caught.
    t.mv_finalists = {7, 3};
    t.mi_spare = -5;
    // Nine rounds on days 40, 43 and so on up to 64. The count of 9 is looked for in the bytes,
    // and the size test adds 9 * 12 for them.
    for (int i = 0; i < 9; ++i)
        t.mv_roundDates.push_back(Round(i + 1, 612, 40 + 3 * i));
    for (unsigned i = 0; i < 3; ++i)
        t.mv_table.push_back(Filled<CTableRow>(i));
    return t;
}

// The thresholds depend on the id, so climates with different ids also differ in the part that
// only the extension carries.
CClimate SampleClimate(int32_t id, const char* name)
{
    CClimate c;
    c.mi_id = id;
    rec::SetText(c.ms_name, name);
    c.mf_weatherSpread = 12.5f;
    // For id 4 the five thresholds come out as 14, 24, 34, 44 and 54.
    for (int i = 0; i < 5; ++i)
        c.mi_weatherThresholds[i] = 10 * (i + 1) + id;
    // The rain category runs 0 to 3 and starts again, while the mean rises by one a month; month 1
    // is category 1 with 31.25. Quarters and halves are exact in a float, so the tests can compare
    // with plain equality after a round trip.
    for (int m = 0; m < 12; ++m)
        c.mv_months.push_back({m % 4, 30.25f + static_cast<float>(m)});
    for (int d = 0; d < 7; ++d)
        c.mv_forecast.push_back(55.5f - static_cast<float>(d));
    c.mf_weatherValue = 61.75f;
    return c;
}

// The ball count is a parameter so that the same plan can be written with a full list, a short one
// or none at all.
CBowlingPlan SamplePlan(int32_t id, size_t balls)
{
    CBowlingPlan p;
    p.mi_id = id;
    rec::SetText(p.ms_name, "Full and straight at the stumps");    // cut to 28
    // These 98 characters are the most the description keeps, so unlike the name this text is
    // stored without a cut.
    rec::SetText(p.ms_description, std::string(98, 'd').c_str());
    p.mi_sideBall = 2;
    p.mb_pace = 1;
    p.mb_spin = 0;
    p.mb_restriction = 1;
    p.mb_edited = 1;
    // The cycles have different lengths, so deliveries are told apart by their combination of
    // fields. Ball 13, for instance, has side 1, length 8002, movement 9003, further value 83 and
    // effort 2.
    for (size_t i = 0; i < balls; ++i) {
        CBowlingPlanBall b;
        b.mi_fieldSetting = static_cast<int32_t>(i);
        b.mi_side = static_cast<int32_t>(i % 2);
        b.mi_length = 8001 + static_cast<int32_t>(i % 4);
        b.mi_movement = 9001 + static_cast<int32_t>(i % 11);
        b.mi_further = 70 + static_cast<int32_t>(i);
        b.mi_effort = static_cast<int32_t>(i % 11);
        p.mv_balls.push_back(b);
    }
    p.mf_totalEffort = 31.5f;
    return p;
}

// The four ids of this tour's teams and the tour itself, 2, 5, 8 and 17, all differ, as do the two
// series ids, so an exchange between these neighbours is visible.
CTour SampleTour()
{
    CTour t;
    t.mi_id = 17;
    t.mi_state = TOURSTATE_UNDER_WAY;
    t.mi_spare = 99;
    t.mi_yearValue = 2009;
    t.mi_seasonId = 366;
    t.mi_startDay = 120;
    t.mb_created = 1;
    t.mi_host = 2;
    t.mi_touring = 5;
    t.mi_third = 8;
    t.mi_kind = TOURKIND_TRIANGULAR;
    t.mi_seriesId = 633;
    t.mi_secondId = 634;
    t.mi_meetings = 2;
    t.mi_finals = 3;
    // The days are 0, 3, 6 and 9 and the last values 40 to 43. The byte check reads the second
    // action, which holds 3 and 41.
    for (int i = 0; i < 4; ++i)
        t.mv_actions.push_back({TOURACTION_ONE_DAY_INTERNATIONAL, 3 * i, 40 + i});
    return t;
}

// Fills every list, with a different length for most of them, so that a count written for the
// wrong list would upset the size, the offsets or the comparison.
CGroupTournament SampleGroupTournament()
{
    CGroupTournament g;
    g.mb_setUp = 1;
    g.mi_id = 512;
    g.mi_host = 6;
    g.mi_startDay = 200;
    g.mi_keptValue = 77;
    g.mi_stage = 3;
    g.mi_numGroups = 2;
    g.mi_year = 2010;
    // The second group differs in every int, and its table rows use seeds 10 to 13 against 0 to 3
    // for the first, so exchanged groups or rows do not compare equal. The rounds fall on even
    // days for the first group and odd days for the second.
    for (int i = 0; i < 2; ++i) {
        CTournamentGroup group;
        group.mi_firstGroundId = 30 + i;
        group.mi_ground1Id = 30 + i;
        group.mi_ground2Id = 40 + i;
        group.mi_further = -3 - i;
        for (unsigned r = 0; r < 4; ++r)
            group.mv_table.push_back(Filled<CTableRow>(10 * i + r));
        for (int r = 0; r < 6; ++r)
            group.mv_rounds.push_back(Round(r + 1, 512, 2 * r + i));
        g.mv_groups.push_back(group);
    }
    // Seeds 50 to 57 keep these rows apart from the rows of both group tables.
    for (unsigned r = 0; r < 8; ++r)
        g.mv_overallTable.push_back(Filled<CTableRow>(50 + r));
    // Entries 0 to 3 belong to group 1 and 4 to 7 to group 2. Entry 4 is {2, 504, 0}, which the
    // byte check picks out.
    for (int i = 0; i < 8; ++i)
        g.mv_memberSources.push_back({1 + i / 4, 500 + i, i % 4});
    for (int r = 0; r < 24; ++r)
        g.mv_secondStageRounds.push_back(Round(r + 1, 512, 20 + r));
    g.mv_semiFinalRounds = {Round(1, 512, 50), Round(2, 512, 51)};
    g.mv_finalRounds = {Round(1, 512, 54)};
    for (int i = 0; i < 4; ++i)
        g.mi_semiFinalists[i] = 10 + i;
    // The champion is the second finalist and the runner-up the first. The file order of these
    // four places is therefore 10, 12, 12, 10, and a reader that copied the finalists into the
    // last two would fail.
    g.mi_finalists[0] = 10;
    g.mi_finalists[1] = 12;
    g.mi_champion = 12;
    g.mi_runnerUp = 10;
    g.mi_furtherPlaces[0] = 21;
    g.mi_furtherPlaces[1] = 22;
    g.mi_furtherPlaces[2] = 23;
    g.m_date = Date(300);
    return g;
}

// The four books (kind k at entry k - 1), every row of every table filled.
struct Books {
    // A plain array inside a struct, so that the four books can be passed, value-initialised and
    // held by pointer as one table, which the generic test helpers need.
    CRecordBook books[4];
};

// The books are returned on the heap because each is 25444 bytes as a record image, over 100 KB
// for the four.
std::unique_ptr<Books> FilledBooks()
{
    auto b = std::make_unique<Books>();
    for (int k = 0; k < 4; ++k) {
        b->books[k] = Filled<CRecordBook>(static_cast<unsigned>(k) + 1);
        // The fill leaves an arbitrary number in the kind, so it has to be replaced: the reader
        // refuses a book whose kind does not match its place in the block.
        b->books[k].mi_kind = k + 1;
    }
    return b;
}

// ---------------------------------------------------------------- checks

void ExpectSameTriangular(const CTriangularTournament& a, const CTriangularTournament& b)
{
    // These checks carry on after a mismatch, so one run reports every field that did not come
    // back.
    EXPECT_EQ(a.mi_id, b.mi_id);
    EXPECT_EQ(a.mi_tourId, b.mi_tourId);
    EXPECT_EQ(a.mi_tourValue, b.mi_tourValue);
    EXPECT_EQ(a.mv_teams, b.mv_teams);
    EXPECT_EQ(a.mi_host, b.mi_host);
    EXPECT_EQ(a.mi_winPoints, b.mi_winPoints);
    EXPECT_EQ(a.mi_tiePoints, b.mi_tiePoints);
    EXPECT_EQ(a.mi_lossPoints, b.mi_lossPoints);
    EXPECT_EQ(a.mi_drawPoints, b.mi_drawPoints);
    EXPECT_EQ(a.mi_meetings, b.mi_meetings);
    EXPECT_EQ(a.mi_finals, b.mi_finals);
    EXPECT_EQ(a.m_created, b.m_created);
    EXPECT_EQ(a.mi_finalist1Wins, b.mi_finalist1Wins);
    EXPECT_EQ(a.mi_finalist2Wins, b.mi_finalist2Wins);
    EXPECT_EQ(a.mv_finalists, b.mv_finalists);
    EXPECT_EQ(a.mi_spare, b.mi_spare);
    ExpectSameImages(a.mv_roundDates, b.mv_roundDates, "roundDates");
    ExpectSameImages(a.mv_table, b.mv_table, "table");
}

// Covers what the block itself carries. The spread, the thresholds and the weather value are left
// out because they travel in the extension and are still zero after the block alone is read.
void ExpectSameClimateEntry(const CClimate& a, const CClimate& b)
{
    EXPECT_EQ(a.mi_id, b.mi_id);
    EXPECT_STREQ(a.ms_name, b.ms_name);
    // Has to stop the helper on a mismatch, as the loop indexes both lists by the first one's
    // size.
    ASSERT_EQ(a.mv_months.size(), b.mv_months.size());
    for (size_t i = 0; i < a.mv_months.size(); ++i) {
        EXPECT_EQ(a.mv_months[i].mi_rainCategory, b.mv_months[i].mi_rainCategory) << i;
        EXPECT_EQ(a.mv_months[i].mf_meanWeather, b.mv_months[i].mf_meanWeather) << i;
    }
    EXPECT_EQ(a.mv_forecast, b.mv_forecast);
}

// The texts are compared as strings up to their terminators, so bytes after a terminator do not
// count. The deliveries are compared as record images.
void ExpectSamePlan(const CBowlingPlan& a, const CBowlingPlan& b)
{
    EXPECT_EQ(a.mi_id, b.mi_id);
    EXPECT_STREQ(a.ms_name, b.ms_name);
    EXPECT_STREQ(a.ms_description, b.ms_description);
    EXPECT_EQ(a.mi_sideBall, b.mi_sideBall);
    EXPECT_EQ(a.mb_pace, b.mb_pace);
    EXPECT_EQ(a.mb_spin, b.mb_spin);
    EXPECT_EQ(a.mb_restriction, b.mb_restriction);
    EXPECT_EQ(a.mb_edited, b.mb_edited);
    EXPECT_EQ(a.mf_totalEffort, b.mf_totalEffort);
    ExpectSameImages(a.mv_balls, b.mv_balls, "balls");
}

// The reserved int takes part too, because the block must hand back even values that have no other
// check here.
void ExpectSameTour(const CTour& a, const CTour& b)
{
    EXPECT_EQ(a.mi_id, b.mi_id);
    EXPECT_EQ(a.mi_state, b.mi_state);
    EXPECT_EQ(a.mi_spare, b.mi_spare);
    EXPECT_EQ(a.mi_yearValue, b.mi_yearValue);
    EXPECT_EQ(a.mi_seasonId, b.mi_seasonId);
    EXPECT_EQ(a.mi_startDay, b.mi_startDay);
    EXPECT_EQ(a.mb_created, b.mb_created);
    EXPECT_EQ(a.mi_host, b.mi_host);
    EXPECT_EQ(a.mi_touring, b.mi_touring);
    EXPECT_EQ(a.mi_third, b.mi_third);
    EXPECT_EQ(a.mi_kind, b.mi_kind);
    EXPECT_EQ(a.mi_seriesId, b.mi_seriesId);
    EXPECT_EQ(a.mi_secondId, b.mi_secondId);
    EXPECT_EQ(a.mi_meetings, b.mi_meetings);
    EXPECT_EQ(a.mi_finals, b.mi_finals);
    ExpectSameImages(a.mv_actions, b.mv_actions, "actions");
}

// Goes down into each group and labels its lists with the group's index, for example
// groups[1].table, so a failure points to one list of one group.
void ExpectSameGroupTournament(const CGroupTournament& a, const CGroupTournament& b)
{
    EXPECT_EQ(a.mb_setUp, b.mb_setUp);
    EXPECT_EQ(a.mi_id, b.mi_id);
    EXPECT_EQ(a.mi_host, b.mi_host);
    EXPECT_EQ(a.mi_startDay, b.mi_startDay);
    EXPECT_EQ(a.mi_keptValue, b.mi_keptValue);
    EXPECT_EQ(a.mi_stage, b.mi_stage);
    EXPECT_EQ(a.mi_numGroups, b.mi_numGroups);
    EXPECT_EQ(a.mi_year, b.mi_year);
    // Stops before the loop below would index a missing group.
    ASSERT_EQ(a.mv_groups.size(), b.mv_groups.size());
    for (size_t i = 0; i < a.mv_groups.size(); ++i) {
        const CTournamentGroup& ga = a.mv_groups[i];
        const CTournamentGroup& gb = b.mv_groups[i];
        EXPECT_EQ(ga.mi_firstGroundId, gb.mi_firstGroundId) << i;
        EXPECT_EQ(ga.mi_ground1Id, gb.mi_ground1Id) << i;
        EXPECT_EQ(ga.mi_ground2Id, gb.mi_ground2Id) << i;
        EXPECT_EQ(ga.mi_further, gb.mi_further) << i;
        ExpectSameImages(ga.mv_table, gb.mv_table, "groups[" + std::to_string(i) + "].table");
        ExpectSameImages(ga.mv_rounds, gb.mv_rounds, "groups[" + std::to_string(i) + "].rounds");
    }
    ExpectSameImages(a.mv_overallTable, b.mv_overallTable, "overallTable");
    ExpectSameImages(a.mv_memberSources, b.mv_memberSources, "memberSources");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.mi_semiFinalists[i], b.mi_semiFinalists[i]) << i;
    EXPECT_EQ(a.mi_finalists[0], b.mi_finalists[0]);
    EXPECT_EQ(a.mi_finalists[1], b.mi_finalists[1]);
    EXPECT_EQ(a.mi_champion, b.mi_champion);
    EXPECT_EQ(a.mi_runnerUp, b.mi_runnerUp);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.mi_furtherPlaces[i], b.mi_furtherPlaces[i]) << i;
    ExpectSameImages(a.mv_secondStageRounds, b.mv_secondStageRounds, "secondStageRounds");
    ExpectSameImages(a.mv_semiFinalRounds, b.mv_semiFinalRounds, "semiFinalRounds");
    ExpectSameImages(a.mv_finalRounds, b.mv_finalRounds, "finalRounds");
    EXPECT_EQ(a.m_date, b.m_date);
}

// ------------------------------------------------------------------ images

TEST(SaveTablesTest, RecordImagesHaveTheirSizesInTheFile)
{
    // The expected sizes are written out as literals rather than derived, so adding, removing or
    // widening a field in a record's description fails here. Blocks store these images back to
    // back, and a changed size would shift everything after the first one.
    struct Case {
        const char* record;
        size_t size;
        size_t expected;
    };
    const Case cases[] = {
        {"CPlayer", rec::EncodedSize<CPlayer>(), 1808},
        {"CFixture", rec::EncodedSize<CFixture>(), 80},
        {"CGround", rec::EncodedSize<CGround>(), 216},
        {"CPlayerMovement", rec::EncodedSize<CPlayerMovement>(), 100},
        {"CSeason", rec::EncodedSize<CSeason>(), 16},
        {"CInjuryType", rec::EncodedSize<CInjuryType>(), 40},
        {"CCompetitionEvent", rec::EncodedSize<CCompetitionEvent>(), 20},
        {"CTransferOffer", rec::EncodedSize<CTransferOffer>(), 60},
        {"CFieldSetting", rec::EncodedSize<CFieldSetting>(), 356},
        {"CFieldingPosition", rec::EncodedSize<CFieldingPosition>(), 60},
        {"CInternationalSeries", rec::EncodedSize<CInternationalSeries>(), 136},
        {"CTableRow", rec::EncodedSize<CTableRow>(), 104},
        {"CCompetitionRound", rec::EncodedSize<CCompetitionRound>(), 12},
        {"CBowlingPlanBall", rec::EncodedSize<CBowlingPlanBall>(), 24},
        {"CTourAction", rec::EncodedSize<CTourAction>(), 12},
        {"CGroupMemberSource", rec::EncodedSize<CGroupMemberSource>(), 12},
        {"CDate", rec::EncodedSize<CDate>(), 36},
    };
    // Each size is checked even after a failure, and the record's name shows which description
    // changed.
    for (const Case& c : cases)
        EXPECT_EQ(c.size, c.expected) << c.record;
}

// One entry of each block with every list empty, and what each list entry
// adds: the bytes the file's layout gives.
TEST(SaveTablesTest, EntriesWithEmptyListsHaveTheirExactSizes)
{
    // One default entry per table: its lists are empty, so what remains is the fixed part of the
    // entry together with a zero count for each list.
    std::vector<CTriangularTournament> tri(1);
    std::vector<CClimate> climates(1);
    std::vector<CBowlingPlan> plans(1);
    std::vector<CTour> tours(1);
    std::vector<CGroupTournament> groups(1);
    struct Case {
        const char* block;
        size_t bytes;
        size_t expected;
    };
    // Each case takes off the 4 bytes of the table's own entry count. The sums are 104 for a
    // triangular tournament, 62 for a climate, 150 for a plan, 61 for a tour and 133 for a group
    // tournament, and the offsets in the later tests build on them.
    const Case cases[] = {
        // 13 ints, the created date, 4 list counts.
        {"triangular", EncodeWith(kTriangular, tri).size() - 4, 13 * 4 + 36 + 4 * 4},
        // id, month count, 50-byte name, forecast count.
        {"climate", EncodeWith(kClimates, climates).size() - 4, 4 + 4 + 50 + 4},
        // id, 30 + 100 bytes of text, side ball, 4 bytes, effort, ball count.
        {"plan", EncodeWith(kPlans, plans).size() - 4, 4 + 30 + 100 + 4 + 4 + 4 + 4},
        // 14 ints and the created byte, action count.
        {"tour", EncodeWith(kTours, tours).size() - 4, 14 * 4 + 1 + 4},
        // id, set-up byte, 6 ints, 6 list counts, 11 ints, the date.
        {"group tournament", EncodeWith(kGroups, groups).size() - 4, 4 + 1 + 6 * 4 + 6 * 4 + 11 * 4 + 36},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, c.expected) << c.block;

    // Each list entry: ints 4, rounds 12, table rows 104, months 8,
    // forecast days 4, deliveries 24, actions 12; a group 24 and its entries.
    tri[0] = SampleTriangular();
    // The terms are the table count, the fixed part, three teams, two finalists, nine rounds and
    // three table rows: 4 + 104 + 12 + 8 + 108 + 312 = 548 bytes.
    EXPECT_EQ(EncodeWith(kTriangular, tri).size(), 4u + 104 + 3 * 4 + 2 * 4 + 9 * 12 + 3 * 104);
    climates[0] = SampleClimate(1, "Coastal");
    EXPECT_EQ(EncodeWith(kClimates, climates).size(), 4u + 62 + 12 * 8 + 7 * 4);
    plans[0] = SamplePlan(1, 20);
    // Twenty deliveries add 480 bytes to the table count and the fixed 150, which makes 634.
    EXPECT_EQ(EncodeWith(kPlans, plans).size(), 4u + 150 + 20 * 24);
    tours[0] = SampleTour();
    EXPECT_EQ(EncodeWith(kTours, tours).size(), 4u + 61 + 4 * 12);
    groups[0] = SampleGroupTournament();
    // The two groups take 24 + 416 + 72 = 512 bytes each. With eight member sources, eight overall
    // rows and 27 later rounds, the whole comes to 4 + 133 + 96 + 1024 + 832 + 324 = 2413 bytes.
    EXPECT_EQ(EncodeWith(kGroups, groups).size(),
              4u + 133 + 8 * 12 + 2 * (24 + 4 * 104 + 6 * 12) + 8 * 104 + (24 + 2 + 1) * 12);
}

TEST(SaveTablesTest, EmptyTablesWriteACountOfZeroAndComeBackEmpty)
{
    std::vector<CTriangularTournament> tri;
    std::vector<CClimate> climates;
    std::vector<CBowlingPlan> plans;
    std::vector<CTour> tours;
    std::vector<CGroupTournament> groups;
    // An empty table is its 32-bit count and nothing else, with no marker or padding after it.
    const std::vector<uint8_t> zero = {0, 0, 0, 0};
    EXPECT_EQ(EncodeWith(kTriangular, tri), zero);
    EXPECT_EQ(EncodeWith(kClimates, climates), zero);
    EXPECT_EQ(EncodeWith(kPlans, plans), zero);
    EXPECT_EQ(EncodeWith(kTours, tours), zero);
    EXPECT_EQ(EncodeWith(kGroups, groups), zero);
    EXPECT_EQ(ReadBlock(29, "climates", kClimates, zero, climates), "");
    EXPECT_TRUE(climates.empty());
}

// -------------------------------------------------------- triangular (28)

TEST(SaveTablesTest, TriangularTournamentsComeBackWhole)
{
    // The second entry has two of its lists emptied, so entries of different length follow each
    // other. The reader can find the end of the first only through its counts.
    std::vector<CTriangularTournament> saved = {SampleTriangular(), SampleTriangular()};
    saved[1].mi_id = 614;
    saved[1].mv_finalists.clear();
    saved[1].mv_table.clear();
    const std::vector<uint8_t> bytes = EncodeWith(kTriangular, saved);

    // Fields in file order: id, tour id, tour value, host, the four point
    // values, meetings, finals, the created date, both finalists' wins, the
    // int after the finalists, then the lists.
    EXPECT_EQ(IntsAt(bytes, 4, 10), (std::vector<int32_t>{612, 41, 2008, 3, 6, 4, 2, 9, 2, 3}));
    // Ten ints take 40 bytes and the day is the fifth int of the date, 16 bytes in. Date(100) puts
    // 105 there.
    EXPECT_EQ(I32At(bytes, 4 + 40 + 16), 105);   // created day
    // The 36-byte date ends at 40 + 36 = 76 from the start of the entry.
    EXPECT_EQ(IntsAt(bytes, 4 + 76, 2), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(I32At(bytes, 4 + 84), -5);         // the int after the finalists
    EXPECT_EQ(I32At(bytes, 4 + 88), 3);          // team count
    EXPECT_EQ(I32At(bytes, 4 + 92), 3);          // the host first
    // Three teams of 4 bytes move the next list from 92 to 104. Its count comes first, then the
    // finalists in their stored order.
    EXPECT_EQ(IntsAt(bytes, 4 + 104, 3), (std::vector<int32_t>{2, 7, 3}));   // the finalists
    // The count and two finalists take 12 bytes, so the count of round dates stands at 104 + 12 =
    // 116.
    EXPECT_EQ(I32At(bytes, 4 + 116), 9);         // round dates

    std::vector<CTriangularTournament> loaded;
    // An empty string from ReadBlock means success. Asserting it first keeps the later checks from
    // looking at a table that was only partly read.
    ASSERT_EQ(ReadBlock(28, "triangular tournaments", kTriangular, bytes, loaded), "");
    ASSERT_EQ(loaded.size(), 2u);
    ExpectSameTriangular(saved[0], loaded[0]);
    ExpectSameTriangular(saved[1], loaded[1]);
}

// --------------------------------------------------------- climates (29)

TEST(SaveTablesTest, ClimateEntryHoldsItsMonthsAndForecastAndTheExtensionTheRest)
{
    // The first name has 48 characters, the longest text checked here, and the second is short, so
    // both a nearly full name field and a mostly empty one are covered.
    std::vector<CClimate> saved = {SampleClimate(4, std::string(48, 'r').c_str()), SampleClimate(9, "Tropical")};
    saved[1].mf_weatherSpread = -3.25f;
    saved[1].mf_weatherValue = 0.5f;
    const std::vector<uint8_t> block = EncodeWith(kClimates, saved);

    // The month count comes before the 50-byte name; a 48-character name
    // fills it with two zeros after it.
    EXPECT_EQ(I32At(block, 4), 4);
    EXPECT_EQ(I32At(block, 8), 12);
    EXPECT_EQ(TextAt(block, 12, 50), std::string(48, 'r'));
    EXPECT_EQ(block[12 + 48], 0);
    EXPECT_EQ(block[12 + 49], 0);
    // Then the months, rain category and mean weather each, and the forecast.
    float meanWeather = 0.0f;
    // The months start at 62: the table count, id and month count take 12 bytes and the name 50.
    // The second month is 8 further on and its mean 4 after its category. Copying the bytes avoids
    // reading a float through a pointer that may not be aligned for it.
    std::memcpy(&meanWeather, block.data() + 62 + 8 + 4, 4);
    EXPECT_EQ(I32At(block, 62 + 8), 1);
    EXPECT_EQ(meanWeather, 31.25f);
    // Twelve months of 8 bytes take 96, so the forecast count follows at 158.
    EXPECT_EQ(I32At(block, 62 + 96), 7);

    std::vector<CClimate> loaded;
    ASSERT_EQ(ReadBlock(29, "climates", kClimates, block, loaded), "");
    ASSERT_EQ(loaded.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        ExpectSameClimateEntry(saved[i], loaded[i]);
        // Not in the block's entry.
        EXPECT_EQ(loaded[i].mf_weatherSpread, 0.0f);
        // The last of the five thresholds stands for the whole array: the fresh record still has
        // its default there.
        EXPECT_EQ(loaded[i].mi_weatherThresholds[4], 0);
        EXPECT_EQ(loaded[i].mf_weatherValue, 0.0f);
    }

    // The extension: one entry per climate, spread, five thresholds, value.
    const std::vector<uint8_t> extra = EncodeWith(kClimatesExtra, saved);
    // An entry is a spread of 4 bytes, five thresholds of 4 and a value of 4, which makes 28; the
    // leading 4 bytes are the entry count.
    EXPECT_EQ(extra.size(), 4u + 2 * 28);
    // Reads into the table the block has just filled. The block has to come first, because the
    // extension matches its entry count against the records already there and adds to them.
    ASSERT_EQ(ReadBody(kClimatesExtra, extra, loaded), "");
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(loaded[i].mf_weatherSpread, saved[i].mf_weatherSpread) << i;
        for (int t = 0; t < 5; ++t)
            EXPECT_EQ(loaded[i].mi_weatherThresholds[t], saved[i].mi_weatherThresholds[t]) << i << " " << t;
        EXPECT_EQ(loaded[i].mf_weatherValue, saved[i].mf_weatherValue) << i;
    }
}

// ---------------------------------------------------- bowling plans (30/31)

TEST(SaveTablesTest, BowlingPlansComeBackWithTheirTextsBytesAndDeliveries)
{
    // The second plan has no deliveries, so its list is just a zero count at the end of the table.
    std::vector<CBowlingPlan> saved = {SamplePlan(3, 20), SamplePlan(8, 0)};
    saved[1].mb_pace = 0;
    saved[1].mb_spin = 1;
    saved[1].mb_edited = 0;
    saved[1].mf_totalEffort = 0.0f;
    // Four different byte values, so their order in the file shows.
    saved[0].mb_edited = 4;
    saved[0].mb_restriction = 3;
    saved[0].mb_pace = 1;
    saved[0].mb_spin = 2;
    const std::vector<uint8_t> bytes = EncodeWith(kPlans, saved);

    // Name in 30 bytes, description in 100, each the text and zeros.
    EXPECT_EQ(TextAt(bytes, 8, 30), "Full and straight at the stu");
    // The kept name has 28 characters, so the last two bytes of its 30-byte field, at 36 and 37,
    // must be zero.
    for (size_t i = 8 + 28; i < 8 + 30; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(TextAt(bytes, 38, 100), std::string(98, 'd'));
    EXPECT_EQ(bytes[38 + 98], 0);
    EXPECT_EQ(bytes[38 + 99], 0);
    // After the side ball: editor byte, restriction flag, pace, spin.
    EXPECT_EQ(I32At(bytes, 138), 2);
    EXPECT_EQ(bytes[142], 4);
    EXPECT_EQ(bytes[143], 3);
    EXPECT_EQ(bytes[144], 1);
    EXPECT_EQ(bytes[145], 2);
    // The four single bytes end at 145 and the total effort takes 146 to 149, which puts the ball
    // count at 150.
    EXPECT_EQ(I32At(bytes, 150), 20);

    std::vector<CBowlingPlan> loaded;
    // The plan walk itself is not tied to a block; the number and name given here are what the
    // error prefix would show.
    ASSERT_EQ(ReadBlock(30, "pace bowling plans", kPlans, bytes, loaded), "");
    ASSERT_EQ(loaded.size(), 2u);
    ExpectSamePlan(saved[0], loaded[0]);
    ExpectSamePlan(saved[1], loaded[1]);
}

// A file whose 30-byte name and 100-byte description use every byte for
// characters: the plan keeps what its arrays hold with their terminators.
TEST(SaveTablesTest, PlanTextsFillingTheirFileFieldsAreCutToTheArrays)
{
    std::vector<CBowlingPlan> saved = {SamplePlan(3, 1)};
    std::vector<uint8_t> bytes = EncodeWith(kPlans, saved);
    // Overwrites the whole fields, the two closing zeros of each included, so the reader finds no
    // terminator inside either.
    std::memset(bytes.data() + 8, 'n', 30);
    std::memset(bytes.data() + 38, 'x', 100);

    std::vector<CBowlingPlan> loaded;
    ASSERT_EQ(ReadBlock(30, "pace bowling plans", kPlans, bytes, loaded), "");
    // Two of the 30 characters are dropped, and two of the 100 in the description.
    EXPECT_EQ(std::string(loaded[0].ms_name), std::string(28, 'n'));
    EXPECT_EQ(std::string(loaded[0].ms_description), std::string(98, 'x'));
    // The side ball follows the description directly. Getting 2 back shows that the reader passed
    // over the full 30 and 100 bytes of the fields and not just the characters it kept.
    EXPECT_EQ(loaded[0].mi_sideBall, 2);
}

// ------------------------------------------------------------- tours (32)

TEST(SaveTablesTest, ToursComeBackWithTheCreatedFlagAsOneByte)
{
    std::vector<CTour> saved = {SampleTour()};
    const std::vector<uint8_t> bytes = EncodeWith(kTours, saved);
    EXPECT_EQ(IntsAt(bytes, 4, 6), (std::vector<int32_t>{17, TOURSTATE_UNDER_WAY, 99, 2009, 366, 120}));
    // Six ints take 24 bytes, then the flag takes a single byte with no padding.
    EXPECT_EQ(bytes[4 + 24], 1);             // created, then the rest straight after it
    // Everything after the flag stands at offsets that are not multiples of four, starting at 29,
    // so this part of the file cannot be read by laying a struct over it.
    EXPECT_EQ(IntsAt(bytes, 4 + 25, 8), (std::vector<int32_t>{2, 5, 8, TOURKIND_TRIANGULAR, 633, 634, 2, 3}));
    // The flag and eight ints after the first 24 bytes end at 25 + 32 = 57.
    EXPECT_EQ(I32At(bytes, 4 + 57), 4);      // action count
    // Skips the count and the first 12-byte action and reads the second.
    EXPECT_EQ(IntsAt(bytes, 4 + 61 + 12, 3), (std::vector<int32_t>{TOURACTION_ONE_DAY_INTERNATIONAL, 3, 41}));

    std::vector<CTour> loaded;
    ASSERT_EQ(ReadBlock(32, "tours", kTours, bytes, loaded), "");
    ASSERT_EQ(loaded.size(), 1u);
    ExpectSameTour(saved[0], loaded[0]);
}

// ------------------------------------------------- group tournaments (35)

TEST(SaveTablesTest, GroupTournamentsComeBackWhole)
{
    // The second entry is a default tournament apart from its id. Its known size of 133 bytes lets
    // the checks below find the end of the first entry by counting back from the end of the block.
    std::vector<CGroupTournament> saved = {SampleGroupTournament(), CGroupTournament{}};
    saved[1].mi_id = 520;
    const std::vector<uint8_t> bytes = EncodeWith(kGroups, saved);
    // id, then the set-up flag as one byte, then the kept value.
    EXPECT_EQ(I32At(bytes, 4), 512);
    // The id takes bytes 4 to 7. The flag is one byte at 8, so the next int starts at 9.
    EXPECT_EQ(bytes[8], 1);
    // The kept value, host, start day, stage, number of groups, year.
    EXPECT_EQ(IntsAt(bytes, 9, 6), (std::vector<int32_t>{77, 6, 200, 3, 2, 2010}));
    // Six ints from 9 on end at 33, where the first list count stands.
    EXPECT_EQ(I32At(bytes, 33), 8);          // member sources
    EXPECT_EQ(I32At(bytes, 37 + 4 * 12), 2);     // each as three ints: the fifth is in group 2,
    EXPECT_EQ(I32At(bytes, 37 + 4 * 12 + 4), 504);
    EXPECT_EQ(I32At(bytes, 37 + 8 * 12), 2);     // then the group count
    // The first entry ends with the eleven places from the semi-finalists
    // on and the date; the second (empty) entry takes 133 bytes.
    const size_t end = bytes.size() - 133;
    // Steps back over the 36-byte date and eleven ints of 4 bytes. The order is four
    // semi-finalists, two finalists, champion, runner-up and three further places.
    EXPECT_EQ(IntsAt(bytes, end - 36 - 44, 11), (std::vector<int32_t>{10, 11, 12, 13, 10, 12, 12, 10, 21, 22, 23}));
    EXPECT_EQ(I32At(bytes, end - 36 + 16), 305);   // the date's day
    // The second entry's id right at this point confirms that the first ends where the sizes say
    // it does.
    EXPECT_EQ(I32At(bytes, end), 520);

    std::vector<CGroupTournament> loaded;
    ASSERT_EQ(ReadBlock(35, "group tournaments", kGroups, bytes, loaded), "");
    ASSERT_EQ(loaded.size(), 2u);
    ExpectSameGroupTournament(saved[0], loaded[0]);
    ExpectSameGroupTournament(saved[1], loaded[1]);
}

// ----------------------------------------------------- record books (37)

TEST(SaveTablesTest, RecordBooksAreWrittenTestFirstClassOdiListAInTheirSavedForm)
{
    // The saved form is 2560 bytes smaller than the full image: both best-bowling tables leave out
    // ten rows of 128 bytes, and 2 * 10 * 128 = 2560. The extension brings those rows back.
    EXPECT_EQ(save::FixedSize<CRecordBook>(save::tables::RecordBookSave{}), 22884u);
    EXPECT_EQ(rec::EncodedSize<CRecordBook>(), 25444u);   // the book in memory, with all 20 bowling rows

    auto books = FilledBooks();
    const std::vector<uint8_t> bytes = EncodeWith(kBooks, *books);
    // The block has four books and no count in front, unlike the tables above, so the first book
    // starts at offset 0.
    ASSERT_EQ(bytes.size(), 4u * 22884);
    const int32_t kinds[4] = {RECORDBOOK_TEST, RECORDBOOK_FIRST_CLASS, RECORDBOOK_ODI, RECORDBOOK_LIST_A};
    // The file order is not the order of the kind numbers: first-class is kind 1 and stands second
    // in the file, while in memory the book of kind k is at entry k - 1. The writer therefore has
    // to reorder the books.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(I32At(bytes, i * 22884), kinds[i]) << i;
    // The last rows of the Test book: the tenth best-bowling-in-a-match row.
    const CRecordPlayerRow& last = books->books[RECORDBOOK_TEST - 1].m_bestBowlingMatch[9];
    // The book ends with this row and the row with its second value, so that int fills the last 4
    // bytes.
    EXPECT_EQ(I32At(bytes, 22884 - 4), last.mi_value2);
    // The row is 128 bytes long, so its first int must stand that far before the end of the book.
    EXPECT_EQ(I32At(bytes, 22884 - 128), I32At(rec::Encode(last), 0));
}

// Every table of every book, the 20-row best-bowling tables included, comes
// back through the block and its extension; the block alone keeps ten.
TEST(SaveTablesTest, RecordBooksComeBackWithTwentyBowlingRowsThroughTheExtension)
{
    auto saved = FilledBooks();
    const std::vector<uint8_t> block = EncodeWith(kBooks, *saved);
    const std::vector<uint8_t> extra = EncodeWith(kBooksExtra, *saved);
    // Each book adds rows 10 to 19 of its two bowling tables, twenty rows of 128 bytes, after one
    // shared count: 4 + 10240 = 10244 bytes.
    EXPECT_EQ(extra.size(), 4u + 4 * 20 * 128);

    auto loaded = std::make_unique<Books>();
    ASSERT_EQ(ReadBlock(37, "record books", kBooks, block, *loaded), "");
    // A default book gives the expected content of rows that the block does not carry.
    const CRecordBook empty;
    for (int k = 0; k < 4; ++k) {
        const CRecordBook& got = loaded->books[k];
        EXPECT_EQ(got.mi_kind, k + 1);
        for (int r = 0; r < 10; ++r) {
            EXPECT_EQ(got.m_bestBowling[r], saved->books[k].m_bestBowling[r]) << k << " " << r;
            EXPECT_EQ(got.m_bestBowlingMatch[r], saved->books[k].m_bestBowlingMatch[r]) << k << " " << r;
        }
        // Rows from the eleventh on must still be at their defaults. Otherwise the comparison
        // after the extension would not show that the extension supplied them.
        for (int r = 10; r < 20; ++r) {
            EXPECT_EQ(got.m_bestBowling[r], empty.m_bestBowling[r]) << k << " " << r;
            EXPECT_EQ(got.m_bestBowlingMatch[r], empty.m_bestBowlingMatch[r]) << k << " " << r;
        }
    }

    // Completes the same books in place, so the comparison below covers the ten rows from the
    // block and the ten from the extension together.
    ASSERT_EQ(ReadBody(kBooksExtra, extra, *loaded), "");
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(loaded->books[k] == saved->books[k]) << "book of kind " << k + 1;
}

// ------------------------------------------------------------------ damage

// A table that holds something in every list, for the damage cases.
struct Tables {
    // Plans and climates have two entries, so damage near the end of the bytes is reported for
    // entry 1 and damage near the start for entry 0.
    std::vector<CTriangularTournament> tri = {SampleTriangular()};
    std::vector<CClimate> climates = {SampleClimate(1, "Highland"), SampleClimate(2, "Plains")};
    std::vector<CBowlingPlan> plans = {SamplePlan(1, 3), SamplePlan(2, 2)};
    std::vector<CTour> tours = {SampleTour()};
    std::vector<CGroupTournament> groups = {SampleGroupTournament()};
};

// A block cut short anywhere is refused, naming the block; nothing in it is
// taken as read.
TEST(SaveTablesTest, BlocksCutShortAnywhereAreRefused)
{
    Tables t;
    // The table's type is taken from the argument, so one sweep works for vectors and for the
    // books alike. An assertion that fails inside it ends that sweep only, and the blocks after it
    // are still tried.
    auto sweep = [](int number, const char* name, auto walk, auto& table, size_t step) {
        const std::vector<uint8_t> bytes = EncodeWith(walk, table);
        const std::string prefix = "block " + std::to_string(number) + " " + name + ": ";
        // Runs from an empty input to one byte or more short of the whole. The full length is left
        // out because it would be read without an error.
        for (size_t cut = 0; cut < bytes.size(); cut += step) {
            // A fresh table for every cut, so nothing left over from a shorter read can influence
            // the next.
            std::remove_reference_t<decltype(table)> loaded{};
            std::string error = ReadBlock(number, name, walk, std::span(bytes.data(), cut), loaded);
            // A search limited to position 0 is a test for the beginning of the message. The rest
            // is not compared, since the field it names changes with the cut.
            ASSERT_EQ(error.rfind(prefix, 0), 0u) << name << " cut at " << cut << ": \"" << error << "\"";
        }
    };
    sweep(28, "triangular tournaments", kTriangular, t.tri, 1);
    sweep(29, "climates", kClimates, t.climates, 1);
    sweep(30, "pace bowling plans", kPlans, t.plans, 1);
    sweep(32, "tours", kTours, t.tours, 1);
    sweep(35, "group tournaments", kGroups, t.groups, 1);
    auto books = FilledBooks();
    // The four books take 91536 bytes, so cutting at every byte would be slow; a step of 61 makes
    // 1501 cuts. As 61 shares no factor with the row sizes of 128 and 152, the cuts fall at
    // changing places within the rows.
    sweep(37, "record books", kBooks, *books, 61);
}

TEST(SaveTablesTest, DamagedEntriesAreRefusedNamingTheField)
{
    Tables t;
    struct Case {
        const char* what;
        std::string error;
        const char* expected;
    };
    // Encodes the table anew for every case, so one case's damage never reaches the next, and
    // returns the error from reading it into an empty table.
    auto damaged = [](auto walk, auto& table, int number, const char* name, auto damage) {
        std::vector<uint8_t> bytes = EncodeWith(walk, table);
        damage(bytes);
        std::remove_reference_t<decltype(table)> loaded{};
        return ReadBlock(number, name, walk, bytes, loaded);
    };
    // Takes bytes off the end. Removing one byte leaves 311 where three table rows need 312, so
    // the count is refused before a row is read; removing 4 from a group tournament instead hits
    // the last int of its date.
    auto cut = [](size_t n) { return [n](std::vector<uint8_t>& b) { b.resize(b.size() - n); }; };
    // Overwrites one int and leaves the length alone. The huge counts matter because their byte
    // sizes do not fit a signed 32-bit int: 268435456 months of 8 bytes would be 2147483648.
    auto put = [](size_t at, int32_t value) { return [at, value](std::vector<uint8_t>& b) { PutI32(b, at, value); }; };

    // Offsets: a triangular entry's team count at 4 + 88; a climate's month
    // count at 4 + 4; a plan's ball count at 4 + 146; a tour's action count
    // at 4 + 57; a group tournament's group count at 4 + 33 + 8 * 12.
    const Case cases[] = {
        {"last table row cut", damaged(kTriangular, t.tri, 28, "triangular tournaments", cut(1)),
         "block 28 triangular tournaments: triangularTournaments[0].table: count 3 is more than the rest of the file "
         "holds"},
        {"huge team count", damaged(kTriangular, t.tri, 28, "triangular tournaments", put(4 + 88, 0x7fffffff)),
         "block 28 triangular tournaments: triangularTournaments[0].teams: count 2147483647 is more than the rest of "
         "the file holds"},
        {"negative month count", damaged(kClimates, t.climates, 29, "climates", put(8, -1)),
         "block 29 climates: climates[0].monthCount: negative count -1"},
        {"huge month count", damaged(kClimates, t.climates, 29, "climates", put(8, 1 << 28)),
         "block 29 climates: climates[0].monthCount: count 268435456 is more than the rest of the file holds"},
        {"forecast cut", damaged(kClimates, t.climates, 29, "climates", cut(2)),
         "block 29 climates: climates[1].forecast: count 7 is more than the rest of the file holds"},
        {"negative ball count", damaged(kPlans, t.plans, 30, "pace bowling plans", put(4 + 146, -7)),
         "block 30 pace bowling plans: plans[0].balls: negative count -7"},
        {"huge plan count", damaged(kPlans, t.plans, 30, "pace bowling plans", put(0, 1000000)),
         "block 30 pace bowling plans: plans: count 1000000 is more than the rest of the file holds"},
        {"action count one too many", damaged(kTours, t.tours, 32, "tours", put(4 + 57, 5)),
         "block 32 tours: tours[0].actions: count 5 is more than the rest of the file holds"},
        {"group count one too many",
         damaged(kGroups, t.groups, 35, "group tournaments", put(4 + 33 + 8 * 12, 3)),
         "block 35 group tournaments: groupTournaments[0].groups[2]"},
        {"date cut", damaged(kGroups, t.groups, 35, "group tournaments", cut(4)),
         "block 35 group tournaments: groupTournaments[0].date.dayNumber: file ends early"},
    };
    // Only the beginning is compared. For the group count of 3, the reader takes the bytes after
    // the second group for a third one, so the expected text stops at groups[2] and leaves open
    // which of its fields fails.
    for (const Case& c : cases)
        EXPECT_EQ(c.error.rfind(c.expected, 0), 0u) << c.what << ": \"" << c.error << "\"";
}

TEST(SaveTablesTest, ABookOfAnotherKindInAPlaceIsRefused)
{
    // The block stores each book's kind as its first int, so the int at 22884 belongs to the
    // second book.
    auto books = FilledBooks();
    std::vector<uint8_t> bytes = EncodeWith(kBooks, *books);
    // The second book (first-class) says it is the List A book.
    PutI32(bytes, 22884, RECORDBOOK_LIST_A);
    auto loaded = std::make_unique<Books>();
    EXPECT_EQ(ReadBlock(37, "record books", kBooks, bytes, *loaded),
              "block 37 record books: firstClassBook.kind: kind 3 where the book of kind 1 belongs");

    // A book cut inside a row names the row and the field: the sixth highest
    // score's match title (after its 24-byte player and the match id).
    bytes = EncodeWith(kBooks, *books);
    // Keeps three whole books, then of the fourth its kind, a table of ten 152-byte rows, five
    // rows of highest scores and 30 bytes of the sixth. The player and match id take 28 of those,
    // so the cut falls two bytes into the title.
    bytes.resize(3 * 22884 + 4 + 10 * 152 + 5 * 128 + 30);
    EXPECT_EQ(ReadBlock(37, "record books", kBooks, bytes, *loaded),
              "block 37 record books: listABook.highestScores[5].match.title: file ends early");
}

// An extension section must hold one entry per record of its block.
TEST(SaveTablesTest, ExtensionsWithAnotherEntryCountAreRefused)
{
    Tables t;
    // The section is written for two climates and then read against a table of three. It has to be
    // refused, since its entries carry no id in the 28 bytes and are matched to records by
    // position alone.
    std::vector<uint8_t> extra = EncodeWith(kClimatesExtra, t.climates);
    std::vector<CClimate> three(3);
    // The prefix is file and not a block number because ReadBody walks the bytes without a block
    // around them.
    EXPECT_EQ(ReadBody(kClimatesExtra, extra, three),
              "file: climates: 2 entries where its block holds 3");

    auto books = FilledBooks();
    std::vector<uint8_t> bookExtra = EncodeWith(kBooksExtra, *books);
    // The first int of the section is its book count, raised here from 4 to 5 while the entries
    // stay as they were.
    PutI32(bookExtra, 0, 5);
    EXPECT_EQ(ReadBody(kBooksExtra, bookExtra, *books), "file: books: 5 entries where its block holds 4");
    // Encoded again so that the wrong count from the case above does not hide the error looked for
    // here.
    bookExtra = EncodeWith(kBooksExtra, *books);
    bookExtra.resize(bookExtra.size() - 1);
    // With one byte missing, everything up to the last int of the section can still be read. That
    // int is the second value of the twentieth match row in the fourth book, and the message names
    // it by its full path.
    EXPECT_EQ(ReadBody(kBooksExtra, bookExtra, *books),
              "file: books[3].bestBowlingMatch[19].value2: file ends early");
}

} // namespace

} // namespace savetablestest
