/*
 * Tests a player's stored record first, then what is computed from it: averages, display texts,
 * ratings, age, nationality rules, current team, contract clearing and wage demand. The record
 * tests fill an image with distinct values, decode it, encode it again and compare the bytes with
 * literal offsets. Tests that need a date, teams or countries run on a fixture that swaps the
 * global tables and calendar pointer for its own and swaps them back afterwards. The wage tests
 * also share the random generator's state, so they seed it before the call whose result they
 * check.
 */
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <map>
#include <string>

namespace playertest {

// ------------------------------------------------------------- helpers

int32_t I32(const std::vector<uint8_t>& b, size_t at)
{
    // Lowest byte first: 07 00 00 01 reads as 0x01000007. Each byte is widened to unsigned before
    // its shift, so a set top bit in the fourth byte does not shift into the sign of an int. There
    // is no bounds check; at + 3 must lie inside the vector.
    uint32_t v = uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
    return static_cast<int32_t>(v);
}

float F32(const std::vector<uint8_t>& b, size_t at)
{
    uint32_t v = static_cast<uint32_t>(I32(b, at));
    float f;
    // Copies the bit pattern; a cast to float would convert the integer's value instead.
    std::memcpy(&f, &v, sizeof f);
    return f;
}

double F64(const std::vector<uint8_t>& b, size_t at)
{
    // The low word comes first. Both halves pass through uint32_t because a negative int32_t would
    // otherwise be sign-extended and fill the high word with ones.
    uint64_t v = static_cast<uint32_t>(I32(b, at)) | uint64_t{static_cast<uint32_t>(I32(b, at + 4))} << 32;
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

std::string TextAt(const std::vector<uint8_t>& b, size_t at, size_t width)
{
    // Takes the whole field first and cuts at the first zero byte. If there is none, find returns
    // npos and the full width is kept, so an unterminated field never reads into its neighbour.
    std::string s(reinterpret_cast<const char*>(b.data() + at), width);
    return s.substr(0, s.find('\0'));
}

// An image of a player in which every field holds a value no other field
// holds: ints 0x01000000 + 7k, bytes k + 1, floats k + 0.25, doubles
// k + 0.125, texts of repeated letters. Padding stays zero.
std::vector<uint8_t> DistinctImage()
{
    std::vector<uint8_t> image(rec::EncodedSize<CPlayer>(), 0);
    int k = 0;
    for (const rec::FieldInfo& f : rec::Layout<CPlayer>()) {
        uint8_t* at = image.data() + f.offset;
        // Counts padding entries too, so k is the position of an entry in the layout, starting at
        // 1.
        ++k;
        switch (f.kind) {
        case rec::FieldKind::Pad:
            break;
        case rec::FieldKind::Text:
            // The last byte stays zero as the terminator, so a 20-byte field holds 19 letters.
            // Neighbouring texts get different letters because k differs.
            std::memset(at, 'A' + k % 26, f.width - 1);
            break;
        case rec::FieldKind::Float:
            if (f.width == 4) {
                // Quarters and eighths are exact in binary, so the values survive the round trip
                // bit for bit and can be compared with EXPECT_EQ.
                float v = static_cast<float>(k) + 0.25f;
                std::memcpy(at, &v, 4);
            } else {
                double v = k + 0.125;
                std::memcpy(at, &v, 8);
            }
            break;
        default:
            // The result runs from 1 to 250 and is never 0, so a flag byte cannot be mistaken for
            // padding. Past 249 the values start over: k = 251 gives 2.
            if (f.width == 1) {
                *at = static_cast<uint8_t>(k % 250 + 1);
            } else {
                // The leading 0x01 keeps the top byte non-zero, so a field written too narrow or
                // in the wrong byte order shows up. For k = 1 the bytes are 07 00 00 01. Integer
                // fields wider than one byte are all written as four bytes here.
                uint32_t v = 0x01000000u + 7u * static_cast<uint32_t>(k);
                for (int i = 0; i < 4; ++i)
                    at[i] = static_cast<uint8_t>(v >> (8 * i));
            }
        }
    }
    return image;
}

// A text function of CPlayer checked against a table of values of one field.
struct IntText {
    int value;
    const char* text;
};

// Takes the field and the text function as member pointers, so one table can drive any int field.
// Each case gets a new player, which leaves the other fields at their defaults, and a failure
// prints the value that caused it.
void ExpectTexts(int32_t CPlayer::*field, const char* (CPlayer::*get)() const, std::initializer_list<IntText> cases)
{
    for (const IntText& c : cases) {
        CPlayer p;
        p.*field = c.value;
        EXPECT_STREQ((p.*get)(), c.text) << c.value;
    }
}

// Installs a calendar and empty world tables for one test and puts the
// previous state back afterwards.
class PlayerWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The saved vectors are still empty because GoogleTest builds a new fixture object for
        // each test. One swap therefore both stores the old contents and leaves the global table
        // empty.
        m_savedPlayers.swap(g_Players);
        m_savedTeams.swap(g_Teams);
        m_savedCountries.swap(g_Countries);
        m_savedCalendar = g_pCalendar;
        // The global now points into this fixture object, so TearDown has to put the old pointer
        // back before the object is destroyed.
        g_pCalendar = &m_calendar;
        // Tests that set no date of their own run on 15 June 2008.
        SetDate(15, 6, 2008, 366);
    }
    void TearDown() override
    {
        g_pCalendar = m_savedCalendar;
        g_Players.swap(m_savedPlayers);
        g_Teams.swap(m_savedTeams);
        g_Countries.swap(m_savedCountries);
    }

    // Sets four fields and leaves the rest of the date alone. The season id is not derived from
    // the month, so a caller has to pass a pair that belongs together.
    void SetDate(int day, int month, int year, int seasonId)
    {
        m_calendar.m_date.mi_day = day;
        m_calendar.m_date.mi_month = month;
        m_calendar.m_date.mi_year = year;
        m_calendar.m_date.mi_seasonId = seasonId;
    }

    static CCountry& AddCountry(int id, int region)
    {
        CCountry c;
        c.mi_id = id;
        c.mi_regionId = region;
        g_Countries.push_back(c);
        // The reference points into a growing vector and may dangle after the next AddCountry. Use
        // it at once, or look the country up again once the table is complete.
        return g_Countries.back();
    }

    static CTeam& AddTeam(int id, int countryId, float balance)
    {
        CTeam t;
        t.mi_id = id;
        t.mi_countryId = countryId;
        t.mf_balance = balance;
        g_Teams.push_back(t);
        // As with AddCountry, the reference is good only until the table grows.
        return g_Teams.back();
    }

    // Belongs to the fixture object, so a change such as mb_frozenAges does not carry over into
    // the next test.
    CCalendar m_calendar;

private:
    // Holds the previous global contents between SetUp and TearDown.
    std::vector<CPlayer> m_savedPlayers;
    std::vector<CTeam> m_savedTeams;
    std::vector<CCountry> m_savedCountries;
    CCalendar* m_savedCalendar = nullptr;
};

// ------------------------------------------------------------- layout

TEST(Player, RecordSizes)
{
    EXPECT_EQ(rec::EncodedSize<CPlayerStats>(), 136u);
    EXPECT_EQ(rec::EncodedSize<CContract>(), 48u);
    // The total is the 720 bytes before the statistics plus eight blocks of 136: 720 + 1088 =
    // 1808.
    EXPECT_EQ(rec::EncodedSize<CPlayer>(), 1808u);
}

// DistinctImage takes its offsets from the same layout that Decode and Encode use, so the round
// trip alone could not reveal a field in the wrong place. The literal offsets below do that, and
// the distinct values make two exchanged fields fail.
TEST(Player, ImageHoldsEveryFieldAtItsOffset)
{
    const std::vector<uint8_t> image = DistinctImage();
    CPlayer p;
    ASSERT_TRUE(rec::Decode(image, p));
    const std::vector<uint8_t> b = rec::Encode(p);
    // This is an ASSERT because the checks below index into b up to byte 1807 and must not run on
    // a shorter vector.
    ASSERT_EQ(b.size(), 1808u);
    EXPECT_EQ(b, image);

    // Names and identity.
    EXPECT_EQ(I32(b, 0), p.mi_id);
    EXPECT_EQ(TextAt(b, 4, 20), p.ms_firstName);
    EXPECT_EQ(TextAt(b, 24, 6), p.ms_initials);
    EXPECT_EQ(TextAt(b, 30, 20), p.ms_surname);
    EXPECT_EQ(TextAt(b, 50, 20), p.ms_dbSurname);
    // The full 19 and 5 letters must come through: the field widths of 20 and 6 less one byte for
    // the terminator.
    EXPECT_EQ(std::strlen(p.ms_firstName), 19u);
    EXPECT_EQ(std::strlen(p.ms_initials), 5u);
    EXPECT_EQ(I32(b, 352), p.mi_birthDay);
    EXPECT_EQ(I32(b, 356), p.mi_birthMonth);
    EXPECT_EQ(I32(b, 360), p.mi_birthYear);
    EXPECT_EQ(I32(b, 364), p.mi_nationality);
    EXPECT_EQ(I32(b, 368), p.mi_secondNationality);
    EXPECT_EQ(I32(b, 372), p.mi_aprilTeam);
    EXPECT_EQ(I32(b, 376), p.mi_octoberTeam);

    // Contract blocks.
    EXPECT_EQ(I32(b, 380 + 16), p.m_aprilContract.m_joined.mi_day);
    // The contract blocks start at 380 and 428, 48 bytes apart. Each opens with a 36-byte date
    // whose last int is at 32, followed by type, wage and years at 36, 40 and 44.
    EXPECT_EQ(I32(b, 380 + 32), p.m_aprilContract.m_joined.mi_dayNumber);
    EXPECT_EQ(I32(b, 380 + 36), p.m_aprilContract.mi_type);
    EXPECT_EQ(I32(b, 380 + 40), p.m_aprilContract.mi_wage);
    EXPECT_EQ(I32(b, 380 + 44), p.m_aprilContract.mi_years);
    EXPECT_EQ(I32(b, 428 + 0), p.m_octoberContract.m_joined.mi_seconds);
    EXPECT_EQ(I32(b, 428 + 36), p.m_octoberContract.mi_type);
    EXPECT_EQ(I32(b, 428 + 40), p.m_octoberContract.mi_wage);
    EXPECT_EQ(I32(b, 428 + 44), p.m_octoberContract.mi_years);

    // Potentials, skills and database values.
    EXPECT_EQ(I32(b, 476), p.mi_battingPotential);
    EXPECT_EQ(I32(b, 480), p.mi_dbValue480);
    EXPECT_EQ(I32(b, 492), p.mi_captaincy);
    // Element 1 of an int array that starts at 496, hence 500. Checking a later element pins the
    // element size as well as the start.
    EXPECT_EQ(I32(b, 500), p.mi_dbValues496[1]);
    EXPECT_EQ(I32(b, 508), p.mi_potential);
    EXPECT_EQ(I32(b, 516), p.mi_favouritePosition);
    EXPECT_EQ(I32(b, 524), p.mi_frontFoot);
    EXPECT_EQ(I32(b, 544), p.mi_againstSpin);
    EXPECT_EQ(I32(b, 552), p.mi_dbValue552);
    EXPECT_EQ(I32(b, 556), p.mi_bowlingArm);
    EXPECT_EQ(I32(b, 560), p.mi_bowlingType);
    EXPECT_EQ(I32(b, 564), p.mi_bowlingSkill);
    EXPECT_EQ(I32(b, 576), p.mi_movement);
    EXPECT_EQ(I32(b, 580), p.mi_fieldingPosition);
    EXPECT_EQ(I32(b, 596), p.mi_farCatching);
    EXPECT_EQ(I32(b, 600), p.mi_keeperStatus);
    EXPECT_EQ(I32(b, 608), p.mi_keepingMovement);
    EXPECT_EQ(F32(b, 612), p.mf_battingForm);
    EXPECT_EQ(F32(b, 616), p.mf_bowlingForm);
    EXPECT_EQ(I32(b, 628), p.mi_dbValues620[2]);

    // Condition, flags and the later fields.
    EXPECT_EQ(I32(b, 632), p.mi_morale);
    EXPECT_EQ(F32(b, 636), p.mf_fitness);
    EXPECT_EQ(b[640], p.mb_injured);
    EXPECT_EQ(I32(b, 644), p.mi_injuryTypeId);
    EXPECT_EQ(I32(b, 648), p.mi_injuryDays);
    // Listed in storage order, because the loop pairs element i with byte 652 + i. The nine flags
    // end at byte 660, and padding follows up to 664.
    const uint8_t flags[] = {p.mb_reservedFlag652, p.mb_reservedFlag653, p.mb_centralContract,
                             p.mb_rested,          p.mb_retiredTests,    p.mb_retiredOdis,
                             p.mb_retiringAtSeasonEnd, p.mb_retired,     p.mb_overseasRegistration};
    for (size_t i = 0; i < std::size(flags); ++i)
        EXPECT_EQ(b[652 + i], flags[i]) << "flag byte at " << 652 + i;
    EXPECT_EQ(I32(b, 664), p.m_lastQualifyingMatch.mi_seconds);
    EXPECT_EQ(I32(b, 664 + 24), p.m_lastQualifyingMatch.mi_year);
    EXPECT_EQ(b[700], p.mb_signedForOtherClub);
    EXPECT_EQ(I32(b, 704), p.mi_selectionPosition);
    EXPECT_EQ(I32(b, 708), p.mi_reserved708);
    EXPECT_EQ(b[712], p.mb_onNationalDuty);
    EXPECT_EQ(b[713], p.mb_generated);

    // Statistics blocks: the first and the eighth.
    for (size_t block : {size_t{0}, size_t{7}}) {
        const CPlayerStats& s = p.m_stats[block];
        size_t at = 720 + block * 136;
        EXPECT_EQ(I32(b, at + 0), s.mi_teamId);
        EXPECT_EQ(I32(b, at + 4), s.mi_furtherId);
        EXPECT_EQ(I32(b, at + 8), s.mi_matches);
        EXPECT_EQ(I32(b, at + 24), s.mi_highScore);
        EXPECT_EQ(b[at + 28], s.mb_highScoreNotOut);
        EXPECT_EQ(I32(b, at + 32), s.mi_ballsFaced);
        EXPECT_EQ(I32(b, at + 56), s.mi_furtherCounters[1]);
        EXPECT_EQ(I32(b, at + 72), s.mi_wickets);
        EXPECT_EQ(I32(b, at + 96), s.mi_haulsSecond);
        EXPECT_EQ(F32(b, at + 100), s.mf_battingAverage);
        EXPECT_EQ(F32(b, at + 112), s.mf_runsPerBall);
        EXPECT_EQ(I32(b, at + 116), s.mi_reserved116);
        EXPECT_EQ(F64(b, at + 120), s.md_economy);
        EXPECT_EQ(I32(b, at + 128), s.mi_seasonId);
        EXPECT_EQ(I32(b, at + 132), s.mi_furtherValue);
        // Three bytes follow the one-byte flag at 28 so that the next int starts at 32.
        for (size_t pad = 29; pad < 32; ++pad)
            EXPECT_EQ(b[at + pad], 0) << "block " << block << " pad " << pad;
    }

    // Every padding byte is zero, wherever a non-zero value was set around it.
    std::vector<std::pair<size_t, size_t>> gaps = {{70, 352}, {641, 644}, {661, 664}, {701, 704}, {714, 720}};
    // The first number of each pair is included and the second is not, so {641, 644} covers bytes
    // 641 to 643.
    for (auto [from, to] : gaps) {
        for (size_t i = from; i < to; ++i)
            ASSERT_EQ(b[i], 0) << "padding byte " << i;
    }

    // Decoding the encoded bytes gives the same player again.
    CPlayer again;
    ASSERT_TRUE(rec::Decode(b, again));
    EXPECT_TRUE(again == p);
    // Compares a double in the last block and a text directly, so the result does not rest on
    // operator== alone.
    EXPECT_EQ(again.m_stats[7].md_economy, p.m_stats[7].md_economy);
    EXPECT_EQ(std::string(again.ms_dbSurname), p.ms_dbSurname);
}

TEST(Player, LayoutNamesNestedFields)
{
    std::map<std::string, size_t> offsets;
    // Collects offsets by name. A repeated name would overwrite the earlier entry, and at() throws
    // for a missing one, so a renamed field fails the test instead of reading as offset 0.
    for (const rec::FieldInfo& f : rec::Layout<CPlayer>())
        offsets[f.name] = f.offset;
    // Nested fields are joined with dots and array elements carry their index in brackets. The
    // year is at 24 within a date, so this one is at 380 + 24 = 404.
    EXPECT_EQ(offsets.at("aprilContract.joined.year"), 380u + 24);
    EXPECT_EQ(offsets.at("octoberContract.years"), 428u + 44);
    EXPECT_EQ(offsets.at("lastQualifyingMatch.dayNumber"), 664u + 32);
    EXPECT_EQ(offsets.at("stats[7].economy"), 720u + 7 * 136 + 120);
    EXPECT_EQ(offsets.at("stats[3].highScoreNotOut"), 720u + 3 * 136 + 28);
}

// ------------------------------------------------------ derived values

TEST(PlayerStats, DerivedValuesAndTheirNoValueMarks)
{
    // With all counts at zero each ratio has a zero divisor. Batting values then become -1, while
    // bowling values become a very large number, so a bowler without wickets never looks better
    // than one with them.
    CPlayerStats s;
    s.RecomputeDerived();
    EXPECT_EQ(s.mf_battingAverage, -1.0f);
    EXPECT_EQ(s.mf_runsPerBall, -1.0f);
    EXPECT_EQ(s.mf_bowlingAverage, 9999.16f);
    EXPECT_EQ(s.mf_ballsPerWicket, 9999.16f);
    // The economy is a double but holds the float mark widened, which is 9999.16015625 and not
    // 9999.16. The check after it confirms that conversion.
    EXPECT_EQ(s.md_economy, 9999.16015625);
    EXPECT_EQ(static_cast<double>(9999.16f), 9999.16015625);

    // Every innings not out: still no completed innings.
    s.mi_innings = 4;
    // Completed innings are innings minus not outs, here 4 - 4 = 0, so the 120 runs give no
    // average. Economy needs only balls bowled and counts runs per six balls: 45 x 6 / 60 = 4.5,
    // even without a wicket.
    s.mi_notOuts = 4;
    s.mi_runs = 120;
    s.mi_ballsFaced = 0;
    s.mi_ballsBowled = 60;
    s.mi_runsConceded = 45;
    s.mi_wickets = 0;
    s.RecomputeDerived();
    EXPECT_EQ(s.mf_battingAverage, -1.0f);
    EXPECT_EQ(s.mf_runsPerBall, -1.0f);
    EXPECT_EQ(s.mf_bowlingAverage, 9999.16f);
    EXPECT_EQ(s.md_economy, 4.5);

    // Now every divisor is positive: 120 / (4 - 1) = 40, 120 / 240 = 0.5, 45 / 3 = 15 and 60 / 3 =
    // 20.
    s.mi_notOuts = 1;
    s.mi_ballsFaced = 240;
    s.mi_wickets = 3;
    s.RecomputeDerived();
    EXPECT_EQ(s.mf_battingAverage, 40.0f);
    EXPECT_EQ(s.mf_runsPerBall, 0.5f);
    EXPECT_EQ(s.mf_bowlingAverage, 15.0f);
    EXPECT_EQ(s.mf_ballsPerWicket, 20.0f);
    EXPECT_DOUBLE_EQ(s.md_economy, 4.5);

    // Not outs above innings (a damaged block) is no completed innings.
    s.mi_notOuts = 9;
    // 4 - 9 is negative and is treated like zero. The stored average is still 40 from the last
    // RecomputeDerived, so this also shows that BattingAverage works from the counts and not from
    // the stored field.
    EXPECT_EQ(s.BattingAverage(), -1.0f);
}

TEST(Player, ClearZeroesDatesAndCountsButKeepsTheRest)
{
    CPlayer p;
    ASSERT_TRUE(rec::Decode(DistinctImage(), p));
    // Every field of the image is non-zero, so a zero after Clear was written by Clear, and the
    // copy tells which fields it left alone.
    const CPlayer before = p;
    p.Clear();

    EXPECT_EQ(p.m_aprilContract.m_joined, CDate{});
    EXPECT_EQ(p.m_octoberContract.m_joined, CDate{});
    EXPECT_EQ(p.m_lastQualifyingMatch, CDate{});
    EXPECT_EQ(p.m_aprilContract.mi_wage, before.m_aprilContract.mi_wage);
    EXPECT_EQ(p.mi_frontFoot, before.mi_frontFoot);
    for (int i = 0; i < STATS_BLOCK_COUNT; ++i) {
        const CPlayerStats& s = p.m_stats[i];
        const CPlayerStats& was = before.m_stats[i];
        EXPECT_EQ(s.mi_teamId, was.mi_teamId);
        EXPECT_EQ(s.mi_furtherId, was.mi_furtherId);
        EXPECT_EQ(s.mi_matches, 0);
        EXPECT_EQ(s.mb_highScoreNotOut, 0);
        EXPECT_EQ(s.mi_haulsSecond, 0);
        // Clear writes a plain 0 here, not the -1 that RecomputeDerived uses for no completed
        // innings. The bowling average and economy keep their old values, so the derived fields do
        // not match the cleared counts until they are recomputed.
        EXPECT_EQ(s.mf_battingAverage, 0.0f);
        EXPECT_EQ(s.mf_bowlingAverage, was.mf_bowlingAverage);
        EXPECT_EQ(s.md_economy, was.md_economy);
        EXPECT_EQ(s.mi_seasonId, was.mi_seasonId);
        EXPECT_EQ(s.mi_furtherValue, was.mi_furtherValue);
    }
}

// --------------------------------------------------------------- texts

TEST(Player, BattingTexts)
{
    // The cases sit at the edges of the bands 1-2, 3-4, 5-7, 8-9 and 10-11; anything outside 1 to
    // 11 gives a question mark.
    ExpectTexts(&CPlayer::mi_favouritePosition, &CPlayer::GetBattingOrderText,
                {{0, "?"}, {1, "Opener"}, {2, "Opener"}, {3, "Top Order"}, {4, "Top Order"},
                 {5, "Middle Order"}, {7, "Middle Order"}, {8, "Late Order"}, {9, "Late Order"},
                 {10, "Tail Ender"}, {11, "Tail Ender"}, {12, "?"}, {-1, "?"}});

    CPlayer p;
    struct Hand {
        int hand;
        const char *abbrev, *letter, *text;
    } hands[] = {{0, "RHB", "R", "Right"}, {1, "LHB", "L", "Left"}, {2, " ", " ", " "}, {-1, " ", " ", " "}};
    // A hand other than 0 or 1 gives a single space, not an empty string, in all three forms.
    for (const Hand& h : hands) {
        p.mi_battingHand = h.hand;
        EXPECT_STREQ(p.GetBattingHandAbbrev(), h.abbrev) << h.hand;
        EXPECT_STREQ(p.GetBattingHandLetter(), h.letter) << h.hand;
        EXPECT_STREQ(p.GetBattingHandText(), h.text) << h.hand;
    }
}

TEST(Player, BowlingStyleTexts)
{
    // Keeper status 1 is decided before arm and type: arm 0 with type 4 would be "RM" but reads
    // "WK". Left-arm spin breaks the naming pattern of the right arm, so types 5 and 6 have texts
    // of their own, and an unknown type gives a single space for either arm.
    struct Case {
        int arm, type, keeper;
        const char *abbrev, *text;
    } cases[] = {
        {0, 0, 0, "-", "None"},
        {0, 1, 0, "RF", "Right Arm Fast"},
        {0, 2, 0, "RFM", "Right Arm Fast Medium"},
        {0, 3, 0, "RMF", "Right Arm Medium Fast"},
        {0, 4, 0, "RM", "Right Arm Medium"},
        {0, 5, 0, "OS", "Right Arm Off Spin"},
        {0, 6, 0, "LS", "Right Arm Leg Spin"},
        {0, 7, 0, " ", " "},
        {1, 0, 0, "-", "None"},
        {1, 1, 0, "LF", "Left Arm Fast"},
        {1, 2, 0, "LFM", "Left Arm Fast Medium"},
        {1, 3, 0, "LMF", "Left Arm Medium Fast"},
        {1, 4, 0, "LM", "Left Arm Medium"},
        {1, 5, 0, "SLA", "Slow Left Arm"},
        {3, 6, 0, "CHI", "Left Arm Chinaman"}, // any arm but 0 is left
        {1, -1, 0, " ", " "},
        {0, 4, 1, "WK", "Wicket Keeper"},
        {1, 5, 2, "SLA", "Slow Left Arm"},     // an occasional keeper is described by his bowling
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.mi_bowlingArm = c.arm;
        p.mi_bowlingType = c.type;
        p.mi_keeperStatus = c.keeper;
        EXPECT_STREQ(p.GetBowlingStyleAbbrev(), c.abbrev) << c.arm << "/" << c.type << "/" << c.keeper;
        EXPECT_STREQ(p.GetBowlingStyleText(), c.text) << c.arm << "/" << c.type << "/" << c.keeper;
    }
}

TEST(Player, FieldingAndMoraleTexts)
{
    // The keeper status is looked at first: {1, 2} would otherwise read "Boundary" and {2, 0}
    // "Mid/Covers". Status 3 is neither kind of keeper, so the position decides, and an unknown
    // position reads "None".
    struct Fielding {
        int keeper, position;
        const char* text;
    } fielding[] = {{1, 2, "Wicket Keeper"}, {2, 0, "Occ. Wicket Keeper"}, {0, 0, "Mid/Covers"},
                    {0, 1, "Slips"},         {0, 2, "Boundary"},           {0, 3, "None"},
                    {3, -1, "None"}};
    for (const Fielding& f : fielding) {
        CPlayer p;
        p.mi_keeperStatus = f.keeper;
        p.mi_fieldingPosition = f.position;
        EXPECT_STREQ(p.GetFieldingPositionText(), f.text) << f.keeper << "/" << f.position;
    }

    // Each band is tested at its lowest and highest value, so 9 and 10 fall on different sides of
    // a border. Values below zero belong to the lowest band.
    ExpectTexts(&CPlayer::mi_morale, &CPlayer::GetMoraleText,
                {{-5, "Rock bottom"}, {9, "Rock bottom"}, {10, "Very poor"}, {24, "Very poor"},
                 {25, "Poor"}, {49, "Poor"}, {50, "Ok"}, {59, "Ok"}, {60, "Good"}, {69, "Good"},
                 {70, "Very good"}, {79, "Very good"}, {80, "Excellent"}, {89, "Excellent"},
                 {90, "Superb"}, {100, "Superb"}});
}

// The bands have no common width, so moving a limit by one day changes a text: 8 is "about a week"
// and 9 "about ten days". Zero has a vague text of its own, and negative values are printed as
// plain numbers, down to the smallest int, which has no positive counterpart.
TEST(Player, InjuryDurationTexts)
{
    // Both ends of every band.
    ExpectTexts(&CPlayer::mi_injuryDays, &CPlayer::GetInjuryDurationText, {
        {0, "a few days"},           {1, "a day"},
        {2, "two days"},             {3, "three days"},
        {4, "four days"},            {5, "five days"},
        {6, "about a week"},         {8, "about a week"},
        {9, "about ten days"},       {10, "about ten days"},
        {11, "about two weeks"},     {15, "about two weeks"},
        {16, "nearly three weeks"},  {17, "nearly three weeks"},
        {18, "about three weeks"},   {23, "about three weeks"},
        {24, "nearly four weeks"},   {30, "nearly four weeks"},
        {31, "about a month"},       {37, "about a month"},
        {38, "about six weeks"},     {51, "about six weeks"},
        {52, "about two months"},    {65, "about two months"},
        {66, "about ten weeks"},     {77, "about ten weeks"},
        {78, "about three months"},  {104, "about three months"},
        {105, "about four months"},  {130, "about four months"},
        {131, "about five months"},  {164, "about five months"},
        {165, "about six months"},   {199, "about six months"},
        {200, "about seven months"}, {229, "about seven months"},
        {230, "about eight months"}, {259, "about eight months"},
        {260, "about nine months"},  {289, "about nine months"},
        {290, "about ten months"},   {319, "about ten months"},
        {320, "about eleven months"}, {349, "about eleven months"},
        {350, "about a year"},       {384, "about a year"},
        {385, "over a year"},        {2147483647, "over a year"},
        {-3, "-3 days"},             {-2147483647 - 1, "-2147483648 days"},
    });
}

TEST(Player, ShortSurname)
{
    // A surname longer than max keeps max - 2 letters and gains a dot, so ten letters with max 8
    // become six and a dot. With max 2 or less no letters remain, only the dot. The empty surname
    // is not longer than 0, so it stays empty.
    struct Case {
        const char* surname;
        int max;
        const char* text;
    } cases[] = {
        {"Abcdefghij", 8, "Abcdef."},  // ten letters: six and a dot
        {"Abcdefgh", 8, "Abcdefgh"},   // eight letters fit
        {"Abcdefghi", 8, "Abcdef."},
        {"Abcdefghijklmnopqrs", 19, "Abcdefghijklmnopqrs"},
        {"Abc", 2, "."},
        {"Abc", 0, "."},
        {"Abc", -4, "."},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        CPlayer p;
        rec::SetText(p.ms_surname, c.surname);
        EXPECT_STREQ(p.GetShortSurname(c.max), c.text) << c.surname << " " << c.max;
    }

    // A surname without its terminator (a damaged record) is read within its field.
    CPlayer p;
    // Fills all 20 bytes and leaves no zero byte. The reader must stop at the field width, so a
    // limit of 30 yields 20 letters, and a limit of 5 yields three and a dot.
    std::memset(p.ms_surname, 'x', sizeof p.ms_surname);
    EXPECT_EQ(std::strlen(p.GetShortSurname(30)), 20u);
    EXPECT_STREQ(p.GetShortSurname(5), "xxx.");
}

// ------------------------------------------------------------- ratings

TEST(Player, Ratings)
{
    CPlayer p;
    // The overall rating has a floor of 1, while the rating text for the same player shows 0.
    EXPECT_EQ(p.GetOverallRating(), 1.0f); // every skill 0
    EXPECT_STREQ(p.GetBattingRatingText(), "0");

    p.mi_frontFoot = 61;
    p.mi_backFoot = 50;
    p.mi_offSide = 40;
    p.mi_onSide = 30;
    p.mi_againstPace = 20;
    p.mi_againstSpin = 10;
    p.mi_bowlingSkill = 71;
    p.mi_consistency = 60;
    p.mi_variation = 10;
    p.mi_movement = 20;
    p.mi_keepingCatching = 9;
    p.mi_keepingMovement = 8;

    // The four stroke skills add up to 61 + 50 + 40 + 30 = 181, and bowling skill adds 71, which
    // makes 252.
    EXPECT_EQ(p.GetSkillSum(), 252.0f);
    // Ten skills count: 181 for the strokes, 161 for bowling and 17 for keeping, together 359. The
    // skills against pace and spin are left out. The expected value uses the same float steps,
    // because the comparison is exact.
    EXPECT_EQ(p.GetOverallRating(), 359.0f * 0.001f * 100.0f);
    EXPECT_NEAR(p.GetOverallRating(), 35.9f, 1e-4);
    // Here the skills against pace and spin do count: 181 + 20 + 10 = 211, times a float sixth, or
    // about 35.17.
    EXPECT_EQ(p.GetBattingSkill(), 211.0f * 0.16666667f);
    EXPECT_EQ(p.GetBattingSkillAverage(), p.GetBattingSkill());
    EXPECT_STREQ(p.GetBattingRatingText(), "45");  // 181 / 4 = 45.25
    EXPECT_STREQ(p.GetBowlingRatingText(), "40");  // 161 / 4 = 40.25
    // For either keeper status the bowling rating comes from the two keeping skills instead, and
    // the half is cut off, not rounded.
    p.mi_keeperStatus = 2;
    EXPECT_STREQ(p.GetBowlingRatingText(), "8");   // (9 + 8) / 2 = 8.5
    p.mi_keeperStatus = 1;
    EXPECT_STREQ(p.GetBowlingRatingText(), "8");

    // Negative skills only from damaged data: a non-positive sum still rates 1.
    CPlayer bad;
    bad.mi_frontFoot = -5;
    bad.mi_movement = 3;
    // -5 + 3 = -2, so the floor of 1 applies to negative sums as well as to zero.
    EXPECT_EQ(bad.GetOverallRating(), 1.0f);
    bad.mi_frontFoot = 2147483647;
    bad.mi_backFoot = 2147483647;
    bad.mi_offSide = 2147483647;
    bad.mi_onSide = 2147483647;
    // The four values add up to far more than an int holds, yet their average is again the largest
    // int, so the sum must not be formed in 32 bits.
    EXPECT_STREQ(bad.GetBattingRatingText(), "2147483647");
}

TEST(Player, SpinAndPaceValues)
{
    // A bowling skill of 60 gives a base of 300, which the type then scales: type 5 has spin 540
    // and pace 180, type 1 spin 30 and pace 390. Type 7, outside the known types, leaves both at
    // 300.
    struct Case {
        int type;
        float spin, pace;
    } cases[] = {
        {0, 0.1f, 0.2f},  {1, 0.1f, 1.3f},  {2, 0.1f, 1.25f}, {3, 0.1f, 1.25f},
        {4, 0.1f, 1.15f}, {5, 1.8f, 0.6f},  {6, 1.8f, 0.6f},  {7, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.mi_bowlingSkill = 60;
        p.mi_bowlingType = c.type;
        EXPECT_EQ(p.GetSpinValue(), 300.0f * c.spin) << c.type;
        EXPECT_EQ(p.GetPaceValue(), 300.0f * c.pace) << c.type;
    }
}

TEST_F(PlayerWorld, RatingsByPlayerIndex)
{
    CPlayer p;
    p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = p.mi_againstPace = 50;
    p.mi_againstSpin = 55; // 305 / 6 = 50.83
    p.mi_bowlingSkill = 40;
    p.mi_consistency = 31; // 71 / 2 = 35.5
    // The blank player comes first so that the rated one sits at index 1, and a function that
    // ignored its index would fail.
    g_Players.push_back(CPlayer{});
    g_Players.push_back(p);

    // The index functions also cut off fractions, so 50.83 gives 50 and 35.5 gives 35. The batting
    // one averages six skills, unlike the rating text, which uses the four strokes.
    EXPECT_EQ(GetBattingRating(1), 50);
    EXPECT_EQ(GetBowlingRating(1), 35);
    EXPECT_EQ(GetBattingRating(0), 0);
    // The nearest indices outside a table of two. They return 0, the same as a player without
    // skills, so a caller cannot tell the two apart.
    for (int index : {-1, 2}) {
        EXPECT_EQ(GetBattingRating(index), 0);
        EXPECT_EQ(GetBowlingRating(index), 0);
    }
}

// ----------------------------------------------------------------- age

TEST_F(PlayerWorld, Age)
{
    // The year difference is 2008 - 1980 = 28, less one while the birthday is still to come. The
    // birthday itself counts as passed.
    struct Case {
        int day, month, year; // birth
        int age;
    } cases[] = {
        {14, 6, 1980, 28}, // birthday yesterday
        {15, 6, 1980, 28}, // birthday today
        {16, 6, 1980, 27}, // tomorrow
        {1, 7, 1980, 27},  // a later month
        {30, 5, 1980, 28},
    };
    SetDate(15, 6, 2008, 366);
    for (const Case& c : cases) {
        CPlayer p;
        p.mi_birthDay = c.day;
        p.mi_birthMonth = c.month;
        p.mi_birthYear = c.year;
        EXPECT_EQ(p.GetAge(), c.age) << c.day << "/" << c.month << "/" << c.year;
    }

    // Frozen ages count to 1 April 2007 whatever the calendar says.
    m_calendar.mb_frozenAges = 1;
    // The calendar still says June 2008, so someone born on 31 March 1980 would be 28 by the live
    // rule; 27 proves that the fixed day is used.
    struct Case frozen[] = {
        {1, 4, 1980, 27},  // born on 1 April: his birthday is the day
        {2, 4, 1980, 26},  // later in April: not yet
        {31, 3, 1980, 27},
        {15, 1, 1980, 27},
        {1, 5, 1980, 26},  // May or later: a year less
        {31, 12, 1980, 26},
    };
    for (const Case& c : frozen) {
        CPlayer p;
        p.mi_birthDay = c.day;
        p.mi_birthMonth = c.month;
        p.mi_birthYear = c.year;
        EXPECT_EQ(p.GetAge(), c.age) << "frozen " << c.day << "/" << c.month << "/" << c.year;
    }

    // A damaged birth year does not overflow.
    CPlayer p;
    // Subtracting the smallest int from 2008 does not fit in an int, so the age stops at the
    // largest int. Both the frozen and the live calculation are checked.
    p.mi_birthYear = -2147483647 - 1;
    EXPECT_EQ(p.GetAge(), 2147483647);
    m_calendar.mb_frozenAges = 0;
    EXPECT_EQ(p.GetAge(), 2147483647);
}

// ----------------------------------------------------- nationality rules

TEST_F(PlayerWorld, EligibilityOverseasAndRepresent)
{
    AddCountry(1, 10); // his nation
    AddCountry(2, 20); // his second nation
    AddCountry(3, 10); // region rule, same region as his nation
    AddCountry(4, 30); // region rule, another region
    AddCountry(5, 40); // region and overseas rules: the region rule decides
    AddCountry(7, 10); // overseas rule only
    // Flags are set by lookup only after all countries are added, since references returned by
    // AddCountry may not outlive the next addition.
    for (int id : {3, 4, 5})
        FindCountry(id)->mb_regionRule = 1;
    for (int id : {5, 7})
        FindCountry(id)->mb_overseasRule = 1;

    CPlayer p;
    p.mi_nationality = 1;
    p.mi_secondNationality = 2;

    EXPECT_TRUE(p.IsEligibleFor(1));
    EXPECT_FALSE(p.IsEligibleFor(2)); // the second nationality does not count

    // Country 3 accepts him by region without registration. Country 7 has only the overseas rule,
    // so there the answer follows the registration. Country 5 has both rules, and registration
    // does not help because his region differs. A registered player is not overseas for his own
    // nation, whatever he is elsewhere.
    struct Case {
        int country;
        bool registered, represent, overseas;
    } cases[] = {
        {1, false, true, false}, {1, true, true, false},   {2, false, true, false},
        {3, false, true, false}, {4, false, false, false}, {4, true, false, true},
        {5, false, false, false}, {5, true, false, true},   {7, false, false, false},
        {7, true, true, true},
        {99, true, false, true}, // a country not in the table
    };
    for (const Case& c : cases) {
        p.mb_overseasRegistration = c.registered ? 1 : 0;
        EXPECT_EQ(p.CanRepresent(c.country), c.represent) << c.country << " registered " << c.registered;
        EXPECT_EQ(p.IsOverseasFor(c.country), c.overseas) << c.country << " registered " << c.registered;
    }
    p.mb_overseasRegistration = 1;
    // Registration costs him eligibility even for his own nation, although the table above shows
    // CanRepresent(1) still true. The two questions are not interchangeable.
    EXPECT_FALSE(p.IsEligibleFor(1));

    // With no second nation, the empty nationality must not stand for the
    // first country of the table (region 10, like country 3).
    CPlayer single;
    single.mi_nationality = 2;
    EXPECT_FALSE(single.CanRepresent(3));
    // Either nation can satisfy the region rule: country 1 shares region 10 with country 3, while
    // his first nation is in region 20.
    single.mi_secondNationality = 1;
    EXPECT_TRUE(single.CanRepresent(3));
}

TEST_F(PlayerWorld, UnavailableThisSeasonFollowsTheSubstituteRule)
{
    // Sets the rule through the returned reference before the next AddCountry can move the table.
    AddCountry(1, 1).mb_substituteOverseasRule = 1;
    AddCountry(2, 2);
    AddTeam(1101, 1, 0);
    AddTeam(1102, 2, 0);

    CPlayer p;
    p.mi_aprilTeam = 1101;
    p.mi_octoberTeam = 1102;
    p.mb_injured = 1;

    SetDate(15, 6, 2008, 366); // April season: team 1101, rule on
    EXPECT_TRUE(p.IsUnavailableThisSeason());
    p.mb_injured = 0;
    EXPECT_FALSE(p.IsUnavailableThisSeason());
    // Injury and national duty each suffice on their own, as long as the team's country has the
    // rule.
    p.mb_onNationalDuty = 1;
    EXPECT_TRUE(p.IsUnavailableThisSeason());

    SetDate(15, 11, 2008, 367); // October season: team 1102, rule off
    // He is still on national duty, so false can only come from the other country's missing rule.
    EXPECT_FALSE(p.IsUnavailableThisSeason());
    // There is no falling back to April team 1101, whose country has the rule. GetCurrentTeam does
    // fall back, so it could not replace the team choice made here.
    p.mi_octoberTeam = 0;       // no team
    EXPECT_FALSE(p.IsUnavailableThisSeason());
    p.mi_octoberTeam = 4321;    // a team not in the table
    EXPECT_FALSE(p.IsUnavailableThisSeason());
}

// --------------------------------------------------------------- teams

TEST_F(PlayerWorld, CurrentTeamByMonth)
{
    // April to September prefer the April team and the other months the October team. If the
    // preferred id is zero or negative the other one is used, and if neither is positive the
    // answer is 0, never a negative id.
    struct Case {
        int month, april, october, team;
    } cases[] = {
        {4, 1101, 1102, 1101},  {9, 1101, 1102, 1101},  {10, 1101, 1102, 1102}, {3, 1101, 1102, 1102},
        {3, 1101, 0, 1101},     // March with no October team
        {6, 0, 1102, 1102},     {6, -1, 1102, 1102},    {1, 1101, -5, 1101},    {7, 0, 0, 0},
        {12, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SetDate(1, c.month, 2008, 366);
        CPlayer p;
        p.mi_aprilTeam = c.april;
        p.mi_octoberTeam = c.october;
        EXPECT_EQ(p.GetCurrentTeam(), c.team) << c.month << " " << c.april << " " << c.october;
    }
}

TEST(Player, ClearContractKeepsACentralContract)
{
    CPlayer p;
    p.mi_aprilTeam = 1101;
    p.mi_octoberTeam = 1102;
    p.m_aprilContract = {CDate{}, CONTRACT_OVERSEAS, 50000, 3};
    p.m_octoberContract = {CDate{}, CONTRACT_CENTRAL, 60000, 2};

    // The id picks the block: 1102 is the October team, so the April wage stays at 50000. Wage and
    // years go to zero, but the central type survives.
    p.ClearContract(1102);
    EXPECT_EQ(p.m_octoberContract.mi_type, CONTRACT_CENTRAL);
    EXPECT_EQ(p.m_octoberContract.mi_wage, 0);
    EXPECT_EQ(p.m_octoberContract.mi_years, 0);
    EXPECT_EQ(p.m_aprilContract.mi_wage, 50000);

    // A type other than central is lost: the overseas contract becomes a free agent's.
    p.ClearContract(1101);
    EXPECT_EQ(p.m_aprilContract.mi_type, CONTRACT_FREE_AGENT);
    EXPECT_EQ(p.m_aprilContract.mi_wage, 0);

    // Any other id (none, say) clears the October block.
    p.m_octoberContract = {CDate{}, CONTRACT_HOME_QUALIFIED, 1, 1};
    p.ClearContract(0);
    EXPECT_EQ(p.m_octoberContract.mi_type, CONTRACT_FREE_AGENT);
    EXPECT_EQ(p.m_octoberContract.mi_years, 0);

    EXPECT_STREQ(GetContractTypeText(3), "Substitute Overseas");
    EXPECT_STREQ(GetContractTypeText(5), "Central Contract");
    // 6 and -1 lie outside the named types and must give a text rather than read past a table.
    EXPECT_STREQ(GetContractTypeText(6), "Unknown");
    EXPECT_STREQ(GetContractTypeText(-1), "Unknown");
}

// ---------------------------------------------------------- wage demand

// The first n values the generator will give, leaving it where it was.
std::vector<int> Peek(int n)
{
    // Saving and restoring the state lets a test know the draws in advance while the code under
    // test still receives the same ones.
    uint32_t state = GameRandState();
    std::vector<int> values;
    for (int i = 0; i < n; ++i)
        values.push_back(GameRand());
    GameRandSetState(state);
    return values;
}

// A 28-year-old (on 15 June 2008) with an overall rating of 50.
CPlayer WageSubject()
{
    CPlayer p;
    p.mi_birthDay = 1;
    p.mi_birthMonth = 1;
    p.mi_birthYear = 1980;
    // Together with the next two lines this sets ten skills to 50: 500 x 0.001 x 100 = 50. The
    // skills against pace and spin stay at 0 because the overall rating leaves them out.
    p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = 50;
    p.mi_bowlingSkill = p.mi_consistency = p.mi_variation = p.mi_movement = 50;
    p.mi_keepingCatching = p.mi_keepingMovement = 50;
    p.mi_aprilTeam = 1101;
    p.mi_octoberTeam = 1102;
    // Enough matches to avoid the reduction for little experience, which a case below triggers
    // with 29.
    p.m_stats[STATS_FIRST_CLASS].mi_matches = 50;
    return p;
}

TEST_F(PlayerWorld, WageDemandComputedCases)
{
    // The balance counts with 0.025 x 0.5, so 100000 adds 1250 and the plain demand is 20000 +
    // 1250 = 21250.
    AddTeam(1101, 1, 100000.0f); // adds 1250
    AddTeam(1102, 1, 0.0f);
    AddTeam(1103, 1, 2000000.0f);
    const float cuts[] = {1000.0f, 1500.0f, 2000.0f};

    // Each case changes one fresh subject through a lambda without captures, which converts to a
    // plain function pointer. The expected products keep their float factors in order because the
    // result is compared exactly. The rich club case gives 625 + 25000 = 25625, well above the
    // floor.
    struct Case {
        const char* what;
        void (*setUp)(CPlayer&);
        int team;
        float before; // the demand before the random cut
    } cases[] = {
        {"plain", [](CPlayer&) {}, 1101, 50.0f * 0.01f * 40000.0f + 1250.0f},
        {"October team, no money", [](CPlayer&) {}, 1102, 20000.0f},
        {"team not in the table", [](CPlayer& p) { p.mi_octoberTeam = 4444; }, 4444, 20000.0f},
        // 50 x 0.005 x 2500 = 625 and 20000 x 0.5 both rise to the floor of 12000.
        {"young", [](CPlayer& p) { p.mi_birthYear = 1990; }, 1102, 12000.0f},
        {"few first-class matches", [](CPlayer& p) { p.m_stats[STATS_FIRST_CLASS].mi_matches = 29; }, 1102, 12000.0f},
        {"young at a rich club", [](CPlayer& p) { p.mi_birthYear = 1990; p.mi_octoberTeam = 1103; }, 1103,
         50.0f * 0.005f * 2500.0f + 2000000.0f * 0.025f * 0.5f},
        {"Test batsman and bowler",
         [](CPlayer& p) {
             // 16 matches are enough for the Test record to count. Averages of 900 / 20 = 45 and
             // 384 / 16 = 24 together raise 21250 by 1.2 x 1.4 to about 35700.
             CPlayerStats& t = p.m_stats[STATS_TEST];
             t.mi_matches = 16;
             t.mi_innings = 20;
             t.mi_runs = 900; // 45
             t.mi_wickets = 16;
             t.mi_runsConceded = 384; // 24
         },
         1101, 21250.0f * 1.2f * 1.4f},
        {"great Test batsman, 301 wickets at 29",
         [](CPlayer& p) {
             // Values just past round numbers: 501 / (11 - 1) = 50.1 with the bat, and 8728 / 301,
             // a shade under 29, with the ball. The three factors raise 20000 to about 43680.
             CPlayerStats& t = p.m_stats[STATS_TEST];
             t.mi_matches = 80;
             t.mi_innings = 11;
             t.mi_notOuts = 1;
             t.mi_runs = 501; // 50.1
             t.mi_wickets = 301;
             t.mi_runsConceded = 301 * 29 - 1;
         },
         1102, 20000.0f * 1.4f * 1.2f * 1.3f},
        {"15 Test matches count for nothing",
         [](CPlayer& p) {
             // An average of 90 would earn a raise, but with 15 matches the demand stays at 20000.
             // The earlier case with 16 shows the other side of the limit.
             CPlayerStats& t = p.m_stats[STATS_TEST];
             t.mi_matches = 15;
             t.mi_innings = 10;
             t.mi_runs = 900;
         },
         1102, 20000.0f},
        {"retired from Tests", [](CPlayer& p) { p.mb_retiredTests = 1; }, 1102, 20000.0f * 0.75f},
    };

    for (uint32_t seed : {1u, 2u, 3u}) {
        for (const Case& c : cases) {
            GameSrand(seed);
            // Must come after the seeding and before the call, so that next holds exactly the
            // values CalcWageDemand will draw.
            std::vector<int> next = Peek(3);
            CPlayer p = WageSubject();
            c.setUp(p);
            float wage = p.CalcWageDemand(c.team);
            // The first draw picks the cut, which comes off after the floor has been applied: a
            // demand of 12000 can end at 10000, 10500 or 11000.
            float expected = c.before - cuts[next[0] % 3];
            EXPECT_EQ(wage, expected) << c.what << " seed " << seed;
            // The result is stored in the block of the team asked for. Cases with another team set
            // it as the October team, so anything but the April id means the October block.
            const CContract& block = c.team == p.mi_aprilTeam ? p.m_aprilContract : p.m_octoberContract;
            EXPECT_EQ(block.mi_wage, static_cast<int>(expected)) << c.what;
            EXPECT_EQ(block.mi_years, next[1] % 4) << c.what;
            // The third value must still be next. An extra or missing draw would shift every later
            // random result for the same seed.
            EXPECT_EQ(GameRand(), next[2]) << c.what << ": two draws, no more";
        }
    }
}

TEST_F(PlayerWorld, WageDemandFloorAndOverseasYears)
{
    AddTeam(1101, 1, 0.0f);
    // Taken at face value this balance would lower the demand by 12.5 million, yet the wage must
    // not drop below 10000.
    AddTeam(1102, 1, -1e9f); // a club deep in debt
    // Forty seeds cover different cuts and contract lengths, so only ranges are checked here, not
    // exact values.
    for (uint32_t seed = 0; seed < 40; ++seed) {
        GameSrand(seed);
        CPlayer p; // no skills: rating 1, young, no matches
        p.mi_aprilTeam = 1101;
        p.mi_octoberTeam = 1102;
        p.m_octoberContract.mi_type = CONTRACT_OVERSEAS;
        p.CalcWageDemand(1101);
        p.CalcWageDemand(1102);
        EXPECT_GE(p.m_aprilContract.mi_wage, 10000);
        // The floor of 12000 less the smallest cut of 1000.
        EXPECT_LE(p.m_aprilContract.mi_wage, 11000);
        EXPECT_GE(p.m_octoberContract.mi_wage, 10000);
        // An overseas contract runs for one year whatever the draw; the April block shows the
        // usual 0 to 3.
        EXPECT_EQ(p.m_octoberContract.mi_years, 1);
        EXPECT_GE(p.m_aprilContract.mi_years, 0);
        EXPECT_LE(p.m_aprilContract.mi_years, 3);
    }

    // The averages it looked at are stored in the career blocks.
    GameSrand(5);
    CPlayer p = WageSubject();
    p.m_stats[STATS_TEST].mi_innings = 3;
    p.m_stats[STATS_TEST].mi_runs = 90;
    p.CalcWageDemand(1101);
    // 90 / 3 = 30 is stored even though no Test matches are recorded. The Test block has no
    // wickets and the first-class block no innings, so those two receive their no-value marks.
    EXPECT_EQ(p.m_stats[STATS_TEST].mf_battingAverage, 30.0f);
    EXPECT_EQ(p.m_stats[STATS_TEST].mf_bowlingAverage, 9999.16f);
    EXPECT_EQ(p.m_stats[STATS_FIRST_CLASS].mf_battingAverage, -1.0f);

    // A balance beyond reason still stores a sane wage.
    g_Teams[0].mf_balance = 3e38f;
    // Index 0 is team 1101, the first one added. Its share of the balance is about 3.75e36, far
    // beyond an int, so the stored wage stops at the largest int.
    p.CalcWageDemand(1101);
    EXPECT_EQ(p.m_aprilContract.mi_wage, 2147483647);
    g_Teams[0].mf_balance = std::numeric_limits<float>::quiet_NaN();
    // A balance that is not a number ends in the range of the floor, not at the 18000 to 19000
    // that his rating alone would give.
    p.CalcWageDemand(1101);
    EXPECT_GE(p.m_aprilContract.mi_wage, 10000);
    EXPECT_LE(p.m_aprilContract.mi_wage, 11000);
}

} // namespace playertest
