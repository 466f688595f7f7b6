// Saved clubs, countries and competitions: where each field sits in an
// entry, what comes back, what the extension sections add, and files that
// are cut short or hold impossible counts.
#include "career/SaveFile.h"
#include "career/SaveNations.h"

#include "SaveTestHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace savenationstest {

namespace {

// ------------------------------------------------------------ helpers

template <class T>
using EncodeWalk = void (*)(save::Encoder&, std::vector<T>&);
// In a call such as Write(save::TeamsBlock<save::Encoder>, {MakeTeam()}) the record type T is
// deduced from the walk alone, because a braced list tells the compiler nothing about T. A walk
// therefore has to match one of these two aliases exactly: the coder first, then a non-const
// reference to the table.
template <class T>
using DecodeWalk = void (*)(save::Decoder&, std::vector<T>&);

// The table is a copy, so that a test can pass a braced list of records.
template <class T>
std::vector<uint8_t> Write(EncodeWalk<T> walk, std::vector<T> table)
{
    // The encoding walk has the same shape as the decoding one and takes the table by non-const
    // reference. The local copy gives it something it may bind to even when the caller's table is
    // const, as in the extension tests.
    return EncodeWith(walk, table);
}

// The outcome of one read, kept together so that a test can check the error first and touch the
// table only once the error is known to be empty.
template <class T>
struct ReadBack {
    std::vector<T> table;
    std::string error;
    // Zero after a good read shows that the reader took exactly as many bytes as the writer
    // produced. A field read too narrow at the very end of an entry would show up here.
    size_t left = 0; // bytes the walk did not read
};

// Reads `bytes` as block `number` into a fresh table.
template <class T>
ReadBack<T> Read(int number, const char* name, DecodeWalk<T> walk, std::span<const uint8_t> bytes)
{
    ReadBack<T> r;
    // The table and the count of unread bytes are filled through the arguments, and the returned
    // text is the error. An empty text means success, which is what the tests compare against.
    r.error = ReadBlock(number, name, walk, bytes, r.table, &r.left);
    return r;
}

// One field of an entry: where the file holds it (from the start of the
// entry), what it must hold, and the field of the record read back.
enum class Width { Int, Float, Byte };

// One row of a layout table. The same expected value is checked twice, in the raw bytes and in the
// record read back, so a row needs both an offset and a getter.
template <class T>
struct Probe {
    const char* field;
    // Counted from the entry and not from the block, so the block's leading count is not part of
    // it. CheckProbes adds the start of the entry.
    size_t offset;
    Width width;
    // A double holds each 32-bit integer and each float exactly, so one type serves all three
    // widths and the comparisons can be exact instead of approximate.
    double expected;
    // The getters return int, float, byte or size_t values, and std::function converts them all to
    // double. That lets fields of different types share one table.
    std::function<double(const T&)> get;
};

// Every probe's value sits at its offset in the written entry and is in its
// field after reading.
template <class T>
void CheckProbes(const std::vector<uint8_t>& bytes, size_t entryStart, const T& read,
                 const std::vector<Probe<T>>& probes)
{
    for (const Probe<T>& p : probes) {
        // Adds the field's name to any failure in this pass of the loop. Without it a failure
        // would show two numbers and not say which of the many probes they belong to.
        SCOPED_TRACE(p.field);
        size_t at = entryStart + p.offset;
        // A failed ASSERT leaves only this function: the remaining probes are skipped, but the
        // calling test carries on after the call.
        ASSERT_LT(at, bytes.size());
        double inFile = p.width == Width::Int     ? I32At(bytes, at)
                        : p.width == Width::Float ? F32At(bytes, at)
                                                  : bytes[at];
        // Checking the raw bytes matters because a writer and a reader that agree on the same
        // wrong offset would still pass a plain round trip. This line pins the place in the file,
        // the next one pins the field in the record.
        EXPECT_EQ(inFile, p.expected);
        EXPECT_EQ(p.get(read), p.expected);
    }
}

bool AllZero(const std::vector<uint8_t>& b, size_t from, size_t to)
{
    // The range is half open: `from` is checked and `to` is not, and an empty range counts as all
    // zero. There is no bounds check, so `to` must not exceed the size of the vector.
    for (size_t i = from; i < to; ++i)
        if (b[i] != 0)
            return false;
    return true;
}

// Fills a text array with the text, then rubbish after its terminator, as a
// record that once held a longer text does.
template <size_t N>
void TextWithRubbish(char (&dst)[N], const char* text)
{
    // The order matters: the whole array is filled first and the text is laid over it. With "Old"
    // the array becomes O, l, d, a zero byte, then x up to its last byte.
    std::memset(dst, 'x', N);
    // The extra byte copies the terminator. The text must therefore be shorter than N, or the copy
    // would run past the array.
    std::memcpy(dst, text, std::strlen(text) + 1);
}

// The entry of a one-record block starts after its count.
constexpr size_t FIRST_ENTRY = 4;

// -------------------------------------------------------------- fixtures

// 49 characters: the longest name a club's 50-byte array holds.
const char* const LONG_CLUB_NAME = "Kestrelbay and Harrowmouth United Cricket Clubxyz";

// A club with a recognisable value in each field the layout test probes, so that a field read from
// its neighbour's place is noticed. The fractions are quarters and halves, which a float holds
// exactly, so the probes can compare for equality.
CTeam MakeTeam()
{
    CTeam t;
    t.mi_id = 1234;
    rec::SetText(t.ms_name, LONG_CLUB_NAME);
    rec::SetText(t.ms_shortName, "KHUCC");
    t.mi_countryId = 7;
    t.mi_homeGroundId = 31;
    t.mi_coachId = 512;
    t.mi_wealthLevel = 13;
    // The squad holds 100 to 139 and the eleven below holds 200 to 210. A value therefore tells
    // both its array and its slot, and probing the first and last slot is enough to show a shifted
    // or shortened array.
    for (int i = 0; i < CTeam::SQUAD_SLOTS; ++i)
        t.mi_squad[i] = 100 + i;
    t.mi_spare = 77;
    for (int i = 0; i < CTeam::ELEVEN; ++i)
        t.mi_eleven[i] = 200 + i;
    t.mi_wicketKeeper = 201;
    t.mi_captain = 203;
    t.mi_openingBowler1 = 209;
    t.mi_openingBowler2 = 210;
    t.mb_playsToday = 1;
    t.mi_spare2 = -9;
    t.mf_jobSecurity = 87.5f;
    t.mb_humanManaged = 1;
    t.mf_balance = 12345.5f;
    t.mi_seasonStartBudget = 250000;
    // Each of the five arrays has its own hundred and each month adds one, so a value names its
    // place: 201.25 is prize money in month 1 and -511.25 is penalties in month 11. Two arrays
    // swapped in the file or a month skipped would give a different number.
    for (int m = 0; m < CTeam::MONTHS; ++m) {
        t.mf_handouts[m] = 100.25f + m;
        t.mf_prizeMoney[m] = 200.25f + m;
        t.mf_gateReceipts[m] = 300.25f + m;
        t.mf_wages[m] = -400.25f - m;
        t.mf_penalties[m] = -500.25f - m;
    }
    t.mi_overseasCount = 2;
    t.mi_substituteOverseasCount = 1;
    t.mf_teamRating = 61.75f;
    t.mv_coachMarket = {{COACHLIST_APPLIED, 15}, {COACHLIST_FORMER, 44}};
    return t;
}

// 19 characters: a country name that fills its file field.
const char* const LONG_COUNTRY_NAME = "Republic of Kestrel";
// Also 19 characters, so the second name fills its file field too and leaves no room for a
// terminator there.
const char* const LONG_NATIONALITY = "Kestrelbay Islander";

// A country whose first name, short name and second name fill their file fields to the last
// character. The lists differ in content, so one list read in place of another would be seen.
CCountry MakeCountry()
{
    CCountry c;
    rec::SetText(c.ms_name, LONG_COUNTRY_NAME);
    rec::SetText(c.ms_shortName, "KESTR");
    c.mi_autoSquad = 1;
    c.mi_id = 17;
    c.mi_regionId = 4;
    c.mi_dbValues[0] = 11;
    c.mi_dbValues[1] = -12;
    rec::SetText(c.ms_secondName, LONG_NATIONALITY);
    rec::SetText(c.ms_secondShortName, "KBI");
    c.mi_coachId = 88;
    c.mf_jobSecurity = 92.5f;
    c.mb_humanManaged = 1;
    c.mb_playsToday = 1;
    // Of the three flags only the middle one stays at zero. The bytes 1, 0, 1 let the probes on
    // the second and third tell them apart.
    c.mb_squadNamed[0] = 1;
    c.mb_squadNamed[2] = 1;
    c.mb_centralContracts = 1;
    c.mi_squadSizeLimit = 25;
    c.mb_regionRule = 1;
    c.mb_overseasRule = 1;
    c.mi_maxOverseas = 3;
    c.mi_maxOverseasSeasons = 2;
    c.mb_substituteOverseasRule = 1;
    c.mb_dbByte2 = 9;
    c.mi_maxSubstituteOverseas = 1;
    c.mb_oneClubRule = 1;
    c.mi_dbValue3 = 41;
    c.mi_signingLikelihood = 15;
    c.mb_spare = 6;
    c.mi_currentTour = 33;
    c.mi_squadType = 1;
    c.mi_secondSquadType = 0;
    for (int i = 0; i < CCountry::ELEVEN; ++i)
        c.mi_eleven[i] = 300 + i;
    c.mi_wicketKeeper = 305;
    c.mi_captain = 301;
    c.mi_openingBowler1 = 309;
    c.mi_openingBowler2 = 310;
    // The list lengths decide where everything after them sits. The count at 191 is followed by
    // three ids, so the next count is at 207; two ids later comes the one at 219, and one id later
    // the applicants' count at 227. Changing a length here means changing those offsets in the
    // probes and in the damage cases.
    c.mv_nationalSquad = {301, 302, 303};
    c.mv_testSelection = {310, 311};
    c.mv_oneDaySelection = {320};
    c.mv_applicants = {{COACHLIST_APPLIED, 70}, {COACHLIST_DECLINED, 71}};
    // Not in block 19: the extension carries them.
    c.mb_centralContractsNamed = 1;
    // The two lists have different lengths and ids, so an extension that swapped them would fail
    // the comparison.
    c.mv_squadLists[0] = {301, 305};
    c.mv_squadLists[1] = {320, 321, 322};
    return c;
}

// 38 characters and 6: the longest texts char[39] and char[7] hold.
const char* const LONG_COMPETITION_NAME = "Kestrelbay and Harrowmouth Shield Cupx";
const char* const LONG_COMPETITION_SHORT = "KHSCup";

// A competition of 25 clubs: the last five ids are beyond block 20.
CCompetition MakeCompetition()
{
    // The counts of rows here fix the later offsets in the competition probes: two table rows, one
    // set of playing conditions, three rounds and two history entries. Adding a row to any of
    // these lists moves everything written after it.
    CCompetition c;
    c.mi_id = 42;
    rec::SetText(c.ms_name, LONG_COMPETITION_NAME);
    rec::SetText(c.ms_shortName, LONG_COMPETITION_SHORT);
    c.mi_state = 2;
    c.mi_runSeason = 365;
    // A value above 127 shows that the byte is widened without a sign: read as a signed byte it
    // would come back as -56 instead of 200.
    c.mb_dbByte = 200;
    c.mi_leadCompetition = 41;
    c.mi_dbValue = -3;
    c.mb_champion = 1;
    c.mi_format = 1;
    c.mi_matchLength = 4;
    c.mi_matchType = 3;
    c.mi_roundRobinType = 1;
    c.mi_numTeams = 25;
    c.mi_stage = -87;
    c.mi_promotionPlaces = 2;
    c.mi_relegationPlaces = 3;
    c.mi_winPoints = 16;
    c.mi_tiePoints = 8;
    c.mi_drawPoints = 5;
    c.mi_lossPoints = -1;
    // The ids run from 1001 to 1025. The block stores 1001 to 1020, and 1021 to 1025 survive only
    // through the extension.
    for (int i = 0; i < 25; ++i)
        c.mi_teamIds[i] = 1001 + i;
    // The first eight slots hold 1001 to 1008 and the rest hold -1, so the probes on the first and
    // last slot see one filled and one unfilled slot.
    for (int i = 0; i < CCompetition::KNOCKOUT_SLOTS; ++i)
        c.mi_knockout[i] = i < 8 ? 1001 + i : -1;
    CTableRow row(1003, 42);
    row.mi_points = 48;
    row.mf_netRunRate = 0.375f;
    c.mv_table = {row, CTableRow(1005, 42)};
    CPlayingConditions day;
    day.mi_competitionId = 42;
    day.m_lunch.mi_hours = 13;
    day.m_lunch.mi_minutes = 10;
    day.mi_newBallOvers = 80;
    c.mv_conditions = {day};
    c.mv_rounds = {{1, 42, 20}, {2, 42, 27}, {3, 42, 34}};
    // The second entry has a special value as its winner and -1 as its runner-up, so the round
    // trip covers values that are not club ids.
    c.mv_history = {{363, 42, 1007, 1002}, {364, 42, HISTORY_SHARED, -1}};
    return c;
}

// ------------------------------------------------------------- layouts

// Where each club field sits in its entry, by the file's table: id, the two
// 100-byte texts, the three ids, wealth, 40 squad slots, spare, eleven, the
// four roles, plays today, spare 2, job security, human managed, 248 bytes
// of money, 8 of overseas counts, rating, the coach-market list.
TEST(SaveNations, ClubFieldsSitWhereTheFileTableSaysAndComeBack)
{
    std::vector<uint8_t> bytes = Write(save::TeamsBlock<save::Encoder>, {MakeTeam()});
    // 718 is the fixed part of an entry and already includes the four-byte count of the coach
    // market. Each of the two market rows adds a kind and a staff id, 8 bytes, which gives 4 + 718
    // + 16 = 738 in all.
    ASSERT_EQ(bytes.size(), FIRST_ENTRY + 718 + 2 * 8);
    ReadBack<CTeam> back = Read(9, "teams", save::TeamsBlock<save::Decoder>, bytes);
    ASSERT_EQ(back.error, "");
    // An ASSERT and not an EXPECT, because the lines below index the table and would read outside
    // it if no club came back.
    ASSERT_EQ(back.table.size(), 1u);
    EXPECT_EQ(back.left, 0u);
    const CTeam& t = back.table[0];
    EXPECT_STREQ(t.ms_name, LONG_CLUB_NAME);
    EXPECT_STREQ(t.ms_shortName, "KHUCC");

    using W = Width;
    // The entry is packed, with no alignment. The id takes 4 bytes and the texts 200, so the
    // country id is at 204; the single byte at 444 pushes the next int to 445, and the one at 453
    // puts the balance at 454. The money then fills 454 to 701. The row called salaryBudget
    // carries the name the reader uses in its errors, while the record's field is
    // mi_seasonStartBudget.
    std::vector<Probe<CTeam>> probes = {
        {"id", 0, W::Int, 1234, [](const CTeam& r) { return r.mi_id; }},
        {"countryId", 204, W::Int, 7, [](const CTeam& r) { return r.mi_countryId; }},
        {"homeGroundId", 208, W::Int, 31, [](const CTeam& r) { return r.mi_homeGroundId; }},
        {"coachId", 212, W::Int, 512, [](const CTeam& r) { return r.mi_coachId; }},
        {"wealthLevel", 216, W::Int, 13, [](const CTeam& r) { return r.mi_wealthLevel; }},
        {"squad[0]", 220, W::Int, 100, [](const CTeam& r) { return r.mi_squad[0]; }},
        {"squad[39]", 376, W::Int, 139, [](const CTeam& r) { return r.mi_squad[39]; }},
        {"spare", 380, W::Int, 77, [](const CTeam& r) { return r.mi_spare; }},
        {"eleven[0]", 384, W::Int, 200, [](const CTeam& r) { return r.mi_eleven[0]; }},
        {"eleven[10]", 424, W::Int, 210, [](const CTeam& r) { return r.mi_eleven[10]; }},
        {"wicketKeeper", 428, W::Int, 201, [](const CTeam& r) { return r.mi_wicketKeeper; }},
        {"captain", 432, W::Int, 203, [](const CTeam& r) { return r.mi_captain; }},
        {"openingBowler1", 436, W::Int, 209, [](const CTeam& r) { return r.mi_openingBowler1; }},
        {"openingBowler2", 440, W::Int, 210, [](const CTeam& r) { return r.mi_openingBowler2; }},
        {"playsToday", 444, W::Byte, 1, [](const CTeam& r) { return r.mb_playsToday; }},
        {"spare2", 445, W::Int, -9, [](const CTeam& r) { return r.mi_spare2; }},
        {"jobSecurity", 449, W::Float, 87.5, [](const CTeam& r) { return r.mf_jobSecurity; }},
        {"humanManaged", 453, W::Byte, 1, [](const CTeam& r) { return r.mb_humanManaged; }},
        {"balance", 454, W::Float, 12345.5, [](const CTeam& r) { return r.mf_balance; }},
        {"salaryBudget", 458, W::Int, 250000, [](const CTeam& r) { return r.mi_seasonStartBudget; }},
        {"handouts[0]", 462, W::Float, 100.25, [](const CTeam& r) { return r.mf_handouts[0]; }},
        {"prizeMoney[1]", 514, W::Float, 201.25, [](const CTeam& r) { return r.mf_prizeMoney[1]; }},
        {"gateReceipts[0]", 558, W::Float, 300.25, [](const CTeam& r) { return r.mf_gateReceipts[0]; }},
        {"wages[0]", 606, W::Float, -400.25, [](const CTeam& r) { return r.mf_wages[0]; }},
        {"penalties[11]", 698, W::Float, -511.25, [](const CTeam& r) { return r.mf_penalties[11]; }},
        {"overseasCount", 702, W::Int, 2, [](const CTeam& r) { return r.mi_overseasCount; }},
        {"substituteOverseasCount", 706, W::Int, 1, [](const CTeam& r) { return r.mi_substituteOverseasCount; }},
        {"teamRating", 710, W::Float, 61.75, [](const CTeam& r) { return r.mf_teamRating; }},
        {"coachMarket count", 714, W::Int, 2, [](const CTeam& r) { return r.mv_coachMarket.size(); }},
        {"coachMarket[0].staffId", 722, W::Int, 15, [](const CTeam& r) { return r.mv_coachMarket[0].mi_staffId; }},
        {"coachMarket[1].kind", 726, W::Int, COACHLIST_FORMER,
         [](const CTeam& r) { return r.mv_coachMarket[1].mi_kind; }},
        {"coachMarket[1].staffId", 730, W::Int, 44, [](const CTeam& r) { return r.mv_coachMarket[1].mi_staffId; }},
    };
    CheckProbes(bytes, FIRST_ENTRY, t, probes);
}

// Names 19 and 5 bytes wide with no terminator, then the ids, the coach, the
// bytes, 32 bytes of rules in record layout, the tour and squad types, the
// eleven and roles, and four lists.
TEST(SaveNations, CountryFieldsSitWhereTheFileTableSaysAndComeBack)
{
    std::vector<uint8_t> bytes = Write(save::CountriesBlock<save::Encoder>, {MakeCountry()});
    // 207 covers the fixed fields and the four list counts. The three id lists hold 3, 2 and 1 ids
    // of 4 bytes, and the two applicants take 8 bytes each, so the entry has 207 + 24 + 16 = 247
    // bytes.
    ASSERT_EQ(bytes.size(), FIRST_ENTRY + 207 + (3 + 2 + 1) * 4 + 2 * 8);
    ReadBack<CCountry> back = Read(19, "countries", save::CountriesBlock<save::Decoder>, bytes);
    ASSERT_EQ(back.error, "");
    ASSERT_EQ(back.table.size(), 1u);
    EXPECT_EQ(back.left, 0u);
    const CCountry& c = back.table[0];

    // The four names: characters only in the file, terminated after reading.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + FIRST_ENTRY), 19), LONG_COUNTRY_NAME);
    // The strings are built with explicit lengths because the fields have no terminator: the short
    // name starts at byte 19, right after the last character of the name. Reading up to a zero
    // byte would run on into the next field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + FIRST_ENTRY + 19), 5), "KESTR");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + FIRST_ENTRY + 44), 19), LONG_NATIONALITY);
    EXPECT_STREQ(c.ms_name, LONG_COUNTRY_NAME);
    // The file holds no zero after these 19 characters, so the terminator has to come from the
    // reader. The record's array is wider than the file's field to leave room for it.
    EXPECT_EQ(c.ms_name[19], '\0');
    EXPECT_STREQ(c.ms_shortName, "KESTR");
    EXPECT_STREQ(c.ms_secondName, LONG_NATIONALITY);
    EXPECT_STREQ(c.ms_secondShortName, "KBI");

    using W = Width;
    using C = const CCountry&;
    // The rules take bytes 86 to 117 and are the one stretch with gaps: two flags at 86 and 87,
    // two unused bytes, then an int at 90. The ints are aligned to the start of the group, not to
    // the entry, so 90, 94, 102, 110 and 114 lie at 4, 8, 16, 24 and 28 within it. From 118 on the
    // fields are packed again, which puts the tour at 119.
    std::vector<Probe<CCountry>> probes = {
        {"autoSquad", 24, W::Int, 1, [](C r) { return r.mi_autoSquad; }},
        {"id", 28, W::Int, 17, [](C r) { return r.mi_id; }},
        {"regionId", 32, W::Int, 4, [](C r) { return r.mi_regionId; }},
        {"dbValues[1]", 40, W::Int, -12, [](C r) { return r.mi_dbValues[1]; }},
        {"coachId", 68, W::Int, 88, [](C r) { return r.mi_coachId; }},
        {"jobSecurity", 72, W::Float, 92.5, [](C r) { return r.mf_jobSecurity; }},
        {"humanManaged", 76, W::Byte, 1, [](C r) { return r.mb_humanManaged; }},
        {"playsToday", 77, W::Byte, 1, [](C r) { return r.mb_playsToday; }},
        {"squadNamed[1]", 79, W::Byte, 0, [](C r) { return r.mb_squadNamed[1]; }},
        {"squadNamed[2]", 80, W::Byte, 1, [](C r) { return r.mb_squadNamed[2]; }},
        {"centralContracts", 81, W::Byte, 1, [](C r) { return r.mb_centralContracts; }},
        {"squadSizeLimit", 82, W::Int, 25, [](C r) { return r.mi_squadSizeLimit; }},
        {"regionRule", 86, W::Byte, 1, [](C r) { return r.mb_regionRule; }},
        {"overseasRule", 87, W::Byte, 1, [](C r) { return r.mb_overseasRule; }},
        {"maxOverseas", 90, W::Int, 3, [](C r) { return r.mi_maxOverseas; }},
        {"maxOverseasSeasons", 94, W::Int, 2, [](C r) { return r.mi_maxOverseasSeasons; }},
        {"substituteOverseasRule", 98, W::Byte, 1, [](C r) { return r.mb_substituteOverseasRule; }},
        {"dbByte2", 99, W::Byte, 9, [](C r) { return r.mb_dbByte2; }},
        {"maxSubstituteOverseas", 102, W::Int, 1, [](C r) { return r.mi_maxSubstituteOverseas; }},
        {"oneClubRule", 106, W::Byte, 1, [](C r) { return r.mb_oneClubRule; }},
        {"dbValue3", 110, W::Int, 41, [](C r) { return r.mi_dbValue3; }},
        {"signingLikelihood", 114, W::Int, 15, [](C r) { return r.mi_signingLikelihood; }},
        {"spare", 118, W::Byte, 6, [](C r) { return r.mb_spare; }},
        {"currentTour", 119, W::Int, 33, [](C r) { return r.mi_currentTour; }},
        {"squadType", 123, W::Int, 1, [](C r) { return r.mi_squadType; }},
        {"secondSquadType", 127, W::Int, 0, [](C r) { return r.mi_secondSquadType; }},
        {"eleven[0]", 131, W::Int, 300, [](C r) { return r.mi_eleven[0]; }},
        {"eleven[10]", 171, W::Int, 310, [](C r) { return r.mi_eleven[10]; }},
        {"wicketKeeper", 175, W::Int, 305, [](C r) { return r.mi_wicketKeeper; }},
        {"captain", 179, W::Int, 301, [](C r) { return r.mi_captain; }},
        {"openingBowler1", 183, W::Int, 309, [](C r) { return r.mi_openingBowler1; }},
        {"openingBowler2", 187, W::Int, 310, [](C r) { return r.mi_openingBowler2; }},
        {"nationalSquad count", 191, W::Int, 3, [](C r) { return r.mv_nationalSquad.size(); }},
        {"nationalSquad[2]", 203, W::Int, 303, [](C r) { return r.mv_nationalSquad[2]; }},
        {"testSelection count", 207, W::Int, 2, [](C r) { return r.mv_testSelection.size(); }},
        {"testSelection[1]", 215, W::Int, 311, [](C r) { return r.mv_testSelection[1]; }},
        {"oneDaySelection count", 219, W::Int, 1, [](C r) { return r.mv_oneDaySelection.size(); }},
        {"oneDaySelection[0]", 223, W::Int, 320, [](C r) { return r.mv_oneDaySelection[0]; }},
        {"applicants count", 227, W::Int, 2, [](C r) { return r.mv_applicants.size(); }},
        {"applicants[1].kind", 239, W::Int, COACHLIST_DECLINED, [](C r) { return r.mv_applicants[1].mi_kind; }},
        {"applicants[1].staffId", 243, W::Int, 71, [](C r) { return r.mv_applicants[1].mi_staffId; }},
    };
    CheckProbes(bytes, FIRST_ENTRY, c, probes);
}

// Id, name 40, short name 8, the database byte in 4, fifteen ints in file
// order, 20 team ids, 15 knockout slots, four lists of record images.
TEST(SaveNations, CompetitionFieldsSitWhereTheFileTableSaysAndComeBack)
{
    std::vector<uint8_t> bytes = Write(save::CompetitionsBlock<save::Encoder>, {MakeCompetition()});
    // 276 is the fixed part with its four list counts. The lists add two table rows of 104 bytes,
    // one set of conditions of 244, three rounds of 12 and two history entries of 16, so the entry
    // has 796 bytes and the block 800.
    ASSERT_EQ(bytes.size(), FIRST_ENTRY + 276 + 2 * 104 + 244 + 3 * 12 + 2 * 16);
    ReadBack<CCompetition> back = Read(20, "competitions", save::CompetitionsBlock<save::Decoder>, bytes);
    ASSERT_EQ(back.error, "");
    ASSERT_EQ(back.table.size(), 1u);
    EXPECT_EQ(back.left, 0u);
    const CCompetition& c = back.table[0];
    EXPECT_STREQ(c.ms_name, LONG_COMPETITION_NAME);
    EXPECT_STREQ(c.ms_shortName, LONG_COMPETITION_SHORT);

    using W = Width;
    using C = const CCompetition&;
    // The database byte is probed as an int because it has four bytes in the file, and the probe
    // fails if the three after it are not zero. In the lists each offset is written as the list's
    // first row plus the place inside a row: the rows start at 264, 476, 724 and 764, each four
    // bytes after its count.
    std::vector<Probe<CCompetition>> probes = {
        {"id", 0, W::Int, 42, [](C r) { return r.mi_id; }},
        {"dbByte", 52, W::Int, 200, [](C r) { return r.mb_dbByte; }},
        {"leadCompetition", 56, W::Int, 41, [](C r) { return r.mi_leadCompetition; }},
        {"state", 60, W::Int, 2, [](C r) { return r.mi_state; }},
        {"dbValue", 64, W::Int, -3, [](C r) { return r.mi_dbValue; }},
        {"format", 68, W::Int, 1, [](C r) { return r.mi_format; }},
        {"matchLength", 72, W::Int, 4, [](C r) { return r.mi_matchLength; }},
        {"matchType", 76, W::Int, 3, [](C r) { return r.mi_matchType; }},
        {"roundRobinType", 80, W::Int, 1, [](C r) { return r.mi_roundRobinType; }},
        {"numTeams", 84, W::Int, 25, [](C r) { return r.mi_numTeams; }},
        {"stage", 88, W::Int, -87, [](C r) { return r.mi_stage; }},
        {"promotionPlaces", 92, W::Int, 2, [](C r) { return r.mi_promotionPlaces; }},
        {"relegationPlaces", 96, W::Int, 3, [](C r) { return r.mi_relegationPlaces; }},
        {"runSeason", 100, W::Int, 365, [](C r) { return r.mi_runSeason; }},
        {"winPoints", 104, W::Int, 16, [](C r) { return r.mi_winPoints; }},
        {"tiePoints", 108, W::Int, 8, [](C r) { return r.mi_tiePoints; }},
        {"drawPoints", 112, W::Int, 5, [](C r) { return r.mi_drawPoints; }},
        {"lossPoints", 116, W::Int, -1, [](C r) { return r.mi_lossPoints; }},
        {"teamIds[0]", 120, W::Int, 1001, [](C r) { return r.mi_teamIds[0]; }},
        {"teamIds[19]", 196, W::Int, 1020, [](C r) { return r.mi_teamIds[19]; }},
        {"knockout[0]", 200, W::Int, 1001, [](C r) { return r.mi_knockout[0]; }},
        {"knockout[14]", 256, W::Int, -1, [](C r) { return r.mi_knockout[14]; }},
        {"table count", 260, W::Int, 2, [](C r) { return r.mv_table.size(); }},
        {"table[0].points", 264 + 32, W::Int, 48, [](C r) { return r.mv_table[0].mi_points; }},
        {"table[0].netRunRate", 264 + 60, W::Float, 0.375, [](C r) { return r.mv_table[0].mf_netRunRate; }},
        {"table[1].teamId", 264 + 104, W::Int, 1005, [](C r) { return r.mv_table[1].mi_teamId; }},
        {"conditions count", 472, W::Int, 1, [](C r) { return r.mv_conditions.size(); }},
        {"conditions[0].lunch hours", 476 + 8 + 36 + 8, W::Int, 13,
         [](C r) { return r.mv_conditions[0].m_lunch.mi_hours; }},
        {"conditions[0].newBallOvers", 476 + 240, W::Int, 80, [](C r) { return r.mv_conditions[0].mi_newBallOvers; }},
        {"rounds count", 720, W::Int, 3, [](C r) { return r.mv_rounds.size(); }},
        {"rounds[2].dayNumber", 724 + 24 + 8, W::Int, 34, [](C r) { return r.mv_rounds[2].mi_dayNumber; }},
        {"history count", 760, W::Int, 2, [](C r) { return r.mv_history.size(); }},
        {"history[1].winner", 764 + 16 + 8, W::Int, HISTORY_SHARED, [](C r) { return r.mv_history[1].mi_winner; }},
        {"history[1].runnerUp", 764 + 28, W::Int, -1, [](C r) { return r.mv_history[1].mi_runnerUp; }},
    };
    CheckProbes(bytes, FIRST_ENTRY, c, probes);
}

// The entry sizes of records with empty lists, an empty table, and the
// fixed groups inside the entries.
TEST(SaveNations, EntrySizesMatchTheFileTables)
{
    struct Case {
        const char* what;
        size_t bytes;
        size_t expected;
    };
    // A record without list rows leaves just the fixed part of its entry, and an empty table
    // leaves just the four-byte count. The groups can be checked by hand: the club money is a
    // balance, a budget and five arrays of twelve months, 8 + 5 * 48 = 248 bytes.
    const Case cases[] = {
        {"club", Write(save::TeamsBlock<save::Encoder>, {CTeam{}}).size(), 4 + 718},
        {"country", Write(save::CountriesBlock<save::Encoder>, {CCountry{}}).size(), 4 + 207},
        {"competition", Write(save::CompetitionsBlock<save::Encoder>, {CCompetition{}}).size(), 4 + 276},
        {"no clubs", Write(save::TeamsBlock<save::Encoder>, {}).size(), 4},
        {"no countries", Write(save::CountriesBlock<save::Encoder>, {}).size(), 4},
        {"no competitions", Write(save::CompetitionsBlock<save::Encoder>, {}).size(), 4},
        {"club money", save::FixedSize<CTeam>(save::TeamMoneySave{}), 248},
        {"club overseas counts", save::FixedSize<CTeam>(save::TeamOverseasSave{}), 8},
        {"country rules", save::FixedSize<CCountry>(save::CountryRulesSave{}), 32},
        {"table row", save::FixedSize<CTableRow>(save::Image{}), 104},
        {"playing conditions", save::FixedSize<CPlayingConditions>(save::Image{}), 244},
        {"competition round", save::FixedSize<CCompetitionRound>(save::Image{}), 12},
        {"competition history", save::FixedSize<CCompetitionHistoryEntry>(save::Image{}), 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, c.expected) << c.what;

    // Empty tables come back empty, with nothing left over.
    std::vector<uint8_t> none = Write(save::TeamsBlock<save::Encoder>, {});
    // Four zero bytes are a valid block: a count of nothing is not treated as a file that ends
    // early.
    ReadBack<CTeam> back = Read(9, "teams", save::TeamsBlock<save::Decoder>, none);
    EXPECT_EQ(back.error, "");
    EXPECT_TRUE(back.table.empty());
    EXPECT_EQ(back.left, 0u);
}

// ------------------------------------------------------------ the texts

// A club's 100-byte texts: whatever follows the name in its field, the name
// and the short name come back, and the ids come from their own fields.
TEST(SaveNations, ClubNamesComeFromTheStartOfTheirFields)
{
    std::vector<uint8_t> bytes = Write(save::TeamsBlock<save::Encoder>, {MakeTeam()});
    // The four bytes skipped here are the club's id. The short name's field starts 100 bytes
    // further on, however short the name is.
    const size_t name = FIRST_ENTRY + 4;
    const size_t shortName = name + 100;
    // Other bytes in the fields: a character where the terminator belongs,
    // and rubbish after both arrays.
    bytes[name + 49] = 'Q';
    // The name's array ends at byte 50 of a field that is 100 bytes wide. These are the 50 bytes
    // the array has no room for, and they must not reach the record or shift the fields after
    // them.
    std::memset(bytes.data() + name + 50, 0xA5, 50);
    bytes[shortName + 5] = 'Q';
    std::memset(bytes.data() + shortName + 6, 0x5A, 94);

    // Neither text has a terminator in its field now, since a Q stands where each one was. The
    // reader must end the texts itself: the name after 49 characters and the short name after 5,
    // with the Q dropped in both.
    ReadBack<CTeam> back = Read(9, "teams", save::TeamsBlock<save::Decoder>, bytes);
    ASSERT_EQ(back.error, "");
    ASSERT_EQ(back.table.size(), 1u);
    const CTeam& t = back.table[0];
    EXPECT_STREQ(t.ms_name, LONG_CLUB_NAME);
    EXPECT_STREQ(t.ms_shortName, "KHUCC");
    // These ids follow the two texts in the file. If the reader took only the size of the record's
    // arrays and not the full 100 bytes, they would be read out of the rubbish.
    EXPECT_EQ(t.mi_countryId, 7);
    EXPECT_EQ(t.mi_homeGroundId, 31);
    EXPECT_EQ(t.mi_coachId, 512);
    EXPECT_EQ(t.mi_squad[0], 100);
    EXPECT_EQ(t.mi_squad[19], 119);
}

// Text tails, the bytes between the country rules and the bytes after the
// competition's database byte are written as zeros, whatever the record
// holds after its texts; a reader keeps a text only up to its terminator.
TEST(SaveNations, BytesOfNoMeaningAreZeros)
{
    CTeam team = MakeTeam();
    TextWithRubbish(team.ms_name, "Old");
    TextWithRubbish(team.ms_shortName, "OC");
    // The record now holds x characters behind both terminators. A writer that copied the arrays
    // whole would put them in the file, and two saves of the same club could differ in bytes that
    // mean nothing.
    std::vector<uint8_t> teamBytes = Write(save::TeamsBlock<save::Encoder>, {team});
    // The range starts after the three characters of "Old" and ends where the short name's field
    // begins, so it takes in the terminator, the rest of the array and the part of the field
    // beyond it.
    EXPECT_TRUE(AllZero(teamBytes, FIRST_ENTRY + 4 + 3, FIRST_ENTRY + 104));
    EXPECT_TRUE(AllZero(teamBytes, FIRST_ENTRY + 104 + 2, FIRST_ENTRY + 204));

    CCountry country = MakeCountry();
    TextWithRubbish(country.ms_name, "Ind");
    TextWithRubbish(country.ms_secondShortName, "I");
    std::vector<uint8_t> countryBytes = Write(save::CountriesBlock<save::Encoder>, {country});
    EXPECT_TRUE(AllZero(countryBytes, FIRST_ENTRY + 3, FIRST_ENTRY + 19));
    EXPECT_TRUE(AllZero(countryBytes, FIRST_ENTRY + 63 + 1, FIRST_ENTRY + 68));
    // These seven bytes are the gaps in the rules group: two before the int at 90, two before the
    // one at 102 and three before the one at 110. The other bytes of the group belong to fields.
    for (size_t pad : {88u, 89u, 100u, 101u, 107u, 108u, 109u})
        EXPECT_EQ(countryBytes[FIRST_ENTRY + pad], 0) << "rules byte " << pad;

    CCompetition competition = MakeCompetition();
    TextWithRubbish(competition.ms_name, "Cup");
    TextWithRubbish(competition.ms_shortName, "C");
    std::vector<uint8_t> competitionBytes = Write(save::CompetitionsBlock<save::Encoder>, {competition});
    EXPECT_TRUE(AllZero(competitionBytes, FIRST_ENTRY + 4 + 3, FIRST_ENTRY + 44));
    EXPECT_TRUE(AllZero(competitionBytes, FIRST_ENTRY + 44 + 1, FIRST_ENTRY + 52));
    EXPECT_TRUE(AllZero(competitionBytes, FIRST_ENTRY + 53, FIRST_ENTRY + 56));

    // Rubbish after a terminator in the file stays out of the record.
    std::memcpy(countryBytes.data() + FIRST_ENTRY + 4, "garbage", 7);
    // The rubbish lies at bytes 4 to 10 of the name, so the zero at byte 3 still ends the text.
    // The reader has to stop there even though the field holds more characters.
    ReadBack<CCountry> back = Read(19, "countries", save::CountriesBlock<save::Decoder>, countryBytes);
    ASSERT_EQ(back.error, "");
    ASSERT_EQ(back.table.size(), 1u);
    EXPECT_STREQ(back.table[0].ms_name, "Ind");
    const char* read = back.table[0].ms_name;
    // Comparing the strings would not see bytes behind the terminator. This loop checks that the
    // rest of the array is zero as well, so that rubbish from a file cannot be carried along in
    // the record.
    for (size_t i = 3; i < sizeof(back.table[0].ms_name); ++i)
        EXPECT_EQ(read[i], '\0') << "byte " << i << " of the name";
}

// ---------------------------------------------------------- extensions

// Block 19 leaves out the central-contracts-named byte and the two squad
// lists and marks each country loaded; the extension brings the rest back,
// country by country in block order.
TEST(SaveNations, CountryExtensionBringsBackWhatTheBlockLeavesOut)
{
    // The second country has an empty first list and one id in its second. If the extension mixed
    // up its two lists or its two countries, the 7 would turn up in the wrong place.
    CCountry second;
    second.mi_id = 2;
    second.mv_squadLists[1] = {7};
    const std::vector<CCountry> saved = {MakeCountry(), second};
    // The marker starts at -1, so the 2 found after reading must have been set by the reader and
    // is not just the default.
    ASSERT_EQ(saved[0].mi_loadMarker, -1);

    ReadBack<CCountry> back =
        Read(19, "countries", save::CountriesBlock<save::Decoder>, Write(save::CountriesBlock<save::Encoder>, saved));
    ASSERT_EQ(back.error, "");
    ASSERT_EQ(back.table.size(), 2u);
    // The first country was saved with the byte set and with both lists filled. Finding them empty
    // here proves that the block does not carry them, so the later checks really test the
    // extension.
    for (const CCountry& c : back.table) {
        EXPECT_EQ(c.mi_loadMarker, 2);
        EXPECT_EQ(c.mb_centralContractsNamed, 0);
        EXPECT_TRUE(c.mv_squadLists[0].empty() && c.mv_squadLists[1].empty());
    }

    std::vector<uint8_t> extension = Write(save::CountriesExtension<save::Encoder>, saved);
    // The extension is read into the table the block has already filled, and its entries are
    // matched to the records by position alone. The block must be read first and the order of the
    // table must not change in between.
    ASSERT_EQ(ReadBody(save::CountriesExtension<save::Decoder>, extension, back.table), "");
    EXPECT_EQ(back.table[0].mb_centralContractsNamed, 1);
    EXPECT_EQ(back.table[0].mv_squadLists[0], saved[0].mv_squadLists[0]);
    EXPECT_EQ(back.table[0].mv_squadLists[1], saved[0].mv_squadLists[1]);
    EXPECT_EQ(back.table[1].mb_centralContractsNamed, 0);
    EXPECT_TRUE(back.table[1].mv_squadLists[0].empty());
    EXPECT_EQ(back.table[1].mv_squadLists[1], std::vector<int32_t>{7});
}

// A competition of 25 clubs keeps all 25 ids and its champion flag through
// block 20 and the extension; the block alone holds the first 20.
TEST(SaveNations, CompetitionExtensionBringsBackTeamsBeyondTwentyAndTheChampionFlag)
{
    // A competition with fewer than 20 clubs has nothing for the extension to add. It is here to
    // show that reading the extension leaves such a record's ids and champion flag as they were.
    CCompetition small;
    small.mi_id = 7;
    small.mi_numTeams = 3;
    small.mi_teamIds[0] = 1101;
    small.mi_teamIds[1] = 1102;
    small.mi_teamIds[2] = 1103;
    const std::vector<CCompetition> saved = {MakeCompetition(), small};

    ReadBack<CCompetition> back = Read(20, "competitions", save::CompetitionsBlock<save::Decoder>,
                                       Write(save::CompetitionsBlock<save::Encoder>, saved));
    ASSERT_EQ(back.error, "");
    ASSERT_EQ(back.table.size(), 2u);
    // The last id the block holds is at index 19. The next one is zero after the block although it
    // was saved as 1021, and so is the champion flag that was saved as 1.
    EXPECT_EQ(back.table[0].mi_teamIds[19], 1020);
    EXPECT_EQ(back.table[0].mi_teamIds[20], 0);
    EXPECT_EQ(back.table[0].mb_champion, 0);

    std::vector<uint8_t> extension = Write(save::CompetitionsExtension<save::Encoder>, saved);
    // Each entry has a fixed size: one byte for the flag and twelve ids, for slots 20 to 31 of 32.
    // The three-club competition takes the same 49 bytes as the one with 25 clubs, so the section
    // has 4 + 2 * 49 = 102 bytes.
    EXPECT_EQ(extension.size(), 4u + 2 * (1 + 12 * 4));
    ASSERT_EQ(ReadBody(save::CompetitionsExtension<save::Decoder>, extension, back.table), "");
    const CCompetition& big = back.table[0];
    EXPECT_EQ(big.mi_numTeams, 25);
    // The loop covers the whole array, not just the 25 clubs in use, so it also checks that the
    // slots from index 25 on are still zero.
    for (int i = 0; i < CCompetition::MAX_TEAMS; ++i)
        EXPECT_EQ(big.mi_teamIds[i], i < 25 ? 1001 + i : 0) << "team id " << i + 1;
    EXPECT_EQ(big.mb_champion, 1);
    EXPECT_EQ(back.table[1].mb_champion, 0);
    EXPECT_EQ(back.table[1].mi_teamIds[2], 1103);
}

// -------------------------------------------------------------- damage

// A block cut anywhere is refused, naming the block and its list.
TEST(SaveNations, BlocksCutAnywhereAreRefused)
{
    struct Case {
        int number;
        const char* name;
        const char* list;
        std::vector<uint8_t> bytes;
        // Hides the record type behind a plain function, so that clubs, countries and competitions
        // can share one array of cases and one loop.
        std::function<std::string(std::span<const uint8_t>)> read;
    };
    const Case cases[] = {
        {9, "teams", "teams", Write(save::TeamsBlock<save::Encoder>, {MakeTeam()}),
         [](std::span<const uint8_t> b) { return Read(9, "teams", save::TeamsBlock<save::Decoder>, b).error; }},
        {19, "countries", "countries", Write(save::CountriesBlock<save::Encoder>, {MakeCountry()}),
         [](std::span<const uint8_t> b) {
             return Read(19, "countries", save::CountriesBlock<save::Decoder>, b).error;
         }},
        {20, "competitions", "competitions", Write(save::CompetitionsBlock<save::Encoder>, {MakeCompetition()}),
         [](std::span<const uint8_t> b) {
             return Read(20, "competitions", save::CompetitionsBlock<save::Decoder>, b).error;
         }},
    };
    for (const Case& c : cases) {
        // The prefix stops after the list's name, for example "block 9 teams: teams". That matches
        // an error on the count, "teams: ...", as well as one on a field, "teams[0].name: ...".
        const std::string prefix = "block " + std::to_string(c.number) + " " + c.name + ": " + c.list;
        // Each length from zero up to one byte short of the full block is tried, about 1800 reads
        // over the three blocks. The full length is left out because that block is valid.
        for (size_t length = 0; length < c.bytes.size(); ++length) {
            std::string error = c.read(std::span<const uint8_t>(c.bytes.data(), length));
            // Searching backwards from position 0 can only match at the start, so this asks
            // whether the error begins with the prefix. An empty error, meaning that the cut block
            // was accepted, fails too.
            ASSERT_EQ(error.rfind(prefix, 0), 0u) << c.name << " cut at " << length << ": " << error;
        }
    }
}

// No member uses T. It ties a list of cases to the record type that ExpectRefused writes and
// reads.
template <class T>
struct Damage {
    const char* what;
    // Changes the bytes of a block that was written correctly, so that the one change is the only
    // reason for the reader to refuse it.
    std::function<void(std::vector<uint8_t>&)> harm;
    const char* error;
};

// Runs each case against its own freshly written block and compares the whole message, including
// the field's path. Renaming a field in a walk or changing the wording of an error breaks these
// tests.
template <class T>
void ExpectRefused(int number, const char* name, EncodeWalk<T> write, DecodeWalk<T> read, const T& record,
                   const std::vector<Damage<T>>& cases)
{
    for (const Damage<T>& c : cases) {
        // Written anew for each case, because a cut or an overwritten count must not carry over
        // into the next one.
        std::vector<uint8_t> bytes = Write(write, {record});
        c.harm(bytes);
        EXPECT_EQ(Read(number, name, read, bytes).error, c.error) << c.what;
    }
}

// Returns the damage as a function to be run later on the bytes. The position counts from the
// start of the block, so 0 hits the table's own count and the callers add FIRST_ENTRY to reach a
// field of the first record.
auto SetInt(size_t at, int32_t value)
{
    return [at, value](std::vector<uint8_t>& b) { PutI32(b, at, value); };
}

auto CutAt(size_t at)
{
    // Keeps the first `at` bytes. The position must lie inside the block, since resizing to a
    // larger size would append zeros instead of cutting.
    return [at](std::vector<uint8_t>& b) { b.resize(at); };
}

// The largest count an int32 can hold. It has to be refused by comparing it with the bytes that
// are left, before anything is read or reserved for that many rows.
constexpr int32_t HUGE_COUNT = 0x7fffffff;

TEST(SaveNations, ClubDamageIsRefusedNamingTheField)
{
    // The cut 60 bytes into the name leaves the whole 50-byte array in the file, yet it is refused
    // because the field is 100 bytes wide. The cut at 460 falls inside the budget at 458 to 461.
    // The one at 726 leaves the first coach-market row complete and takes the second from its
    // first field on, hence the index 1 in the message.
    ExpectRefused<CTeam>(
        9, "teams", save::TeamsBlock<save::Encoder>, save::TeamsBlock<save::Decoder>, MakeTeam(),
        {
            {"negative count", SetInt(0, -1), "block 9 teams: teams: negative count -1"},
            {"huge count", SetInt(0, HUGE_COUNT),
             "block 9 teams: teams: count 2147483647 is more than the rest of the file holds"},
            {"cut in the name", CutAt(FIRST_ENTRY + 4 + 10), "block 9 teams: teams[0].name: file ends early"},
            {"cut after the name array", CutAt(FIRST_ENTRY + 4 + 60), "block 9 teams: teams[0].name: file ends early"},
            {"cut in the short name's tail", CutAt(FIRST_ENTRY + 200),
             "block 9 teams: teams[0].shortName: file ends early"},
            {"cut in the money", CutAt(FIRST_ENTRY + 460), "block 9 teams: teams[0].salaryBudget: file ends early"},
            {"negative coach-market count", SetInt(FIRST_ENTRY + 714, -5),
             "block 9 teams: teams[0].coachMarket: negative count -5"},
            {"huge coach-market count", SetInt(FIRST_ENTRY + 714, HUGE_COUNT),
             "block 9 teams: teams[0].coachMarket: count 2147483647 is more than the rest of the file holds"},
            {"cut in the coach market", CutAt(FIRST_ENTRY + 726),
             "block 9 teams: teams[0].coachMarket[1].kind: file ends early"},
        });
}

TEST(SaveNations, CountryDamageIsRefusedNamingTheField)
{
    // The cut at 18 takes just the last character of the 19-byte name. The one at 95 leaves a
    // single byte of the int at 94, and the one at 240 leaves one byte of the second applicant's
    // kind at 239.
    ExpectRefused<CCountry>(
        19, "countries", save::CountriesBlock<save::Encoder>, save::CountriesBlock<save::Decoder>, MakeCountry(),
        {
            {"negative count", SetInt(0, -3), "block 19 countries: countries: negative count -3"},
            {"cut in the name", CutAt(FIRST_ENTRY + 18), "block 19 countries: countries[0].name: file ends early"},
            {"cut in the rules", CutAt(FIRST_ENTRY + 95),
             "block 19 countries: countries[0].maxOverseasSeasons: file ends early"},
            {"negative national squad count", SetInt(FIRST_ENTRY + 191, -1),
             "block 19 countries: countries[0].nationalSquad: negative count -1"},
            {"huge one-day selection count", SetInt(FIRST_ENTRY + 219, HUGE_COUNT),
             "block 19 countries: countries[0].oneDaySelection: count 2147483647 is more than the rest of the "
             "file holds"},
            {"cut in the applicants", CutAt(FIRST_ENTRY + 240),
             "block 19 countries: countries[0].applicants[1].kind: file ends early"},
        });
}

TEST(SaveNations, CompetitionDamageIsRefusedNamingTheField)
{
    // A cut at 43 removes just the fortieth byte of the name's field, which the record's char[39]
    // has no room for, and it still counts as missing. At 54 the database byte itself is present
    // but its four-byte place is not complete. The number of teams is checked against the 32 ids a
    // record can hold, so 33 is refused though nothing in the file is cut.
    ExpectRefused<CCompetition>(
        20, "competitions", save::CompetitionsBlock<save::Encoder>, save::CompetitionsBlock<save::Decoder>,
        MakeCompetition(),
        {
            {"huge count", SetInt(0, 1000000),
             "block 20 competitions: competitions: count 1000000 is more than the rest of the file holds"},
            {"cut in the wider name's last byte", CutAt(FIRST_ENTRY + 43),
             "block 20 competitions: competitions[0].name: file ends early"},
            {"cut after the database byte", CutAt(FIRST_ENTRY + 54),
             "block 20 competitions: competitions[0].dbByte: file ends early"},
            {"more teams than the record holds", SetInt(FIRST_ENTRY + 84, 33),
             "block 20 competitions: competitions[0].numTeams: 33 teams, outside 0..32"},
            {"negative number of teams", SetInt(FIRST_ENTRY + 84, -1),
             "block 20 competitions: competitions[0].numTeams: -1 teams, outside 0..32"},
            {"negative table count", SetInt(FIRST_ENTRY + 260, -2),
             "block 20 competitions: competitions[0].table: negative count -2"},
            {"cut in a table row", CutAt(FIRST_ENTRY + 264 + 104 + 2),
             "block 20 competitions: competitions[0].table[1].teamId: file ends early"},
            {"huge history count", SetInt(FIRST_ENTRY + 760, HUGE_COUNT),
             "block 20 competitions: competitions[0].history: count 2147483647 is more than the rest of the file "
             "holds"},
        });
}

// An extension section must hold one entry per record of its block, and
// its own lists are checked like a block's.
TEST(SaveNations, ExtensionDamageIsRefusedNamingTheField)
{
    struct Case {
        const char* what;
        std::function<std::string()> read;
        const char* error;
    };
    const std::vector<CCountry> twoCountries = {MakeCountry(), CCountry{}};
    const std::vector<CCompetition> oneCompetition = {MakeCompetition()};
    auto readCountries = [](std::vector<uint8_t> bytes, size_t inTable) {
        // Blank records take the place of a table read from a block. The extension compares only
        // their number with its own count, so a test can choose a number that does not agree.
        std::vector<CCountry> table(inTable);
        return ReadBody(save::CountriesExtension<save::Decoder>, bytes, table);
    };
    auto readCompetitions = [](std::vector<uint8_t> bytes, size_t inTable) {
        std::vector<CCompetition> table(inTable);
        return ReadBody(save::CompetitionsExtension<save::Decoder>, bytes, table);
    };
    std::vector<uint8_t> countries = Write(save::CountriesExtension<save::Encoder>, twoCountries);
    std::vector<uint8_t> competitions = Write(save::CompetitionsExtension<save::Encoder>, oneCompetition);
    // First country: count 4, byte at 4, first squad list count at 5.
    std::vector<uint8_t> negativeList = countries;
    // Position 5 is the first country's first list count: four bytes of section count and the
    // country's single byte come before it.
    PutI32(negativeList, 5, -1);
    std::vector<uint8_t> hugeList = countries;
    PutI32(hugeList, 5, HUGE_COUNT);

    // The countries section has 42 bytes and the second country starts at 33 with its byte,
    // followed by two empty lists' counts at 34 and 38. Dropping the last two bytes therefore hits
    // the second list's count. The competitions section cut to 20 bytes keeps 16 of its entry's
    // 49, so the ids run out.
    const Case cases[] = {
        {"countries: more entries than the block", [&] { return readCountries(countries, 1); },
         "countries: 2 entries where its block holds 1"},
        {"countries: fewer entries than the block", [&] { return readCountries(countries, 3); },
         "countries: 2 entries where its block holds 3"},
        {"countries: negative squad list count", [&] { return readCountries(negativeList, 2); },
         "countries[0].squadList1: negative count -1"},
        {"countries: huge squad list count", [&] { return readCountries(hugeList, 2); },
         "countries[0].squadList1: count 2147483647 is more than the rest of the file holds"},
        {"countries: cut in the second entry",
         [&] { return readCountries({countries.begin(), countries.end() - 2}, 2); },
         "countries[1].squadList2: file ends early"},
        {"competitions: entries for a table that has none", [&] { return readCompetitions(competitions, 0); },
         "competitions: 1 entries where its block holds 0"},
        {"competitions: cut in the team ids",
         [&] { return readCompetitions({competitions.begin(), competitions.begin() + 20}, 1); },
         "competitions[0].laterTeamIds: file ends early"},
    };
    // The cases capture the byte vectors and the two readers by reference, and are run here while
    // those are still in scope. The messages begin with "file: " because ReadBody, unlike
    // ReadBlock, is given no block number or name to put in front.
    for (const Case& c : cases)
        EXPECT_EQ(c.read(), std::string("file: ") + c.error) << c.what;
}

} // namespace

} // namespace savenationstest
