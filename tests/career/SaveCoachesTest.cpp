// The coaches in a saved game: the user coaches of block 8 with their news
// queue and inbox, the extension section that carries what that block
// drops, and the staff of block 12.
#include "career/SaveCoaches.h"
#include "career/SaveFile.h"

#include "SaveTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace savecoachestest {

namespace {

using Bytes = std::vector<uint8_t>;

// ------------------------------------------------------------ records

CNewsBinding Binding(int i)
{
    // The type cycles through six kinds while the id keeps counting, so Binding(6) has the type of
    // Binding(0) but the id 106, and no two bindings of a list are equal.
    return CNewsBinding{LINK_PLAYER + i % 6, 100 + i};
}

// A shorter list is the beginning of a longer one: Bindings(5) equals the first five of
// Bindings(7). The test of the block alone uses this to say what is left of a list that was cut.
std::vector<CNewsBinding> Bindings(int n)
{
    std::vector<CNewsBinding> list;
    for (int i = 0; i < n; ++i)
        list.push_back(Binding(i));
    return list;
}

// Every field set, each to its own value.
CNewsEvent MakeEvent(int seed, int bindings)
{
    // The seed shifts the numbers of one event against those of another, so swapped events show
    // up. The dates and types do not depend on it and are equal in all events made here.
    CNewsEvent e;
    e.mi_value1 = seed + 1;
    FillNewsNumbers(e, seed);
    e.mi_day = 12;
    e.mi_month = 7;
    e.mi_year = 2008;
    e.mv_bindings = Bindings(bindings);
    e.mi_bodyType = 3011;
    e.mi_spare[0] = -300;
    e.mi_spare[1] = -301;
    e.mi_newsType = 3011;
    return e;
}

// The lengths decide where the data ends up. A headline of up to 99 characters and a reply or body
// of up to 499 fit the block's fields of 100, 500 and 500 bytes; with longer texts, or more than
// five bindings, the item depends on the extension section to come back whole.
CNewsItem MakeItem(int seed, int bindings, size_t headline, size_t reply, size_t body)
{
    CNewsItem item;
    item.mi_id = seed;
    FillNewsNumbers(item, seed);
    item.mi_day = 3;
    item.mi_month = 11;
    item.mi_year = 2009;
    item.mv_bindings = Bindings(bindings);
    item.mi_newsType = 11;
    item.ms_headline = std::string(headline, 'h');
    item.ms_replyText = std::string(reply, 'r');
    item.ms_body = std::string(body, 'b');
    item.mb_needsReply = 1;
    item.mb_read = 1;
    item.mb_handled = 0;
    item.mb_acceptOffered = 1;
    item.mb_declineOffered = 1;
    return item;
}

CStaffJob MakeJob(int teamId)
{
    CStaffJob job;
    job.mi_teamId = teamId;
    job.m_start.mi_day = 1;
    job.m_start.mi_month = 4;
    job.m_start.mi_year = 2007;
    job.m_start.mi_seasonId = 364;
    job.m_end.mi_day = 30;
    job.m_end.mi_month = 9;
    job.m_end.mi_year = 2008;
    // The counters run on from the team id, 1101 to 1115 for team 1101 and 4 to 18 for team 4, so
    // a counter read from the wrong job or the wrong place does not match.
    for (int i = 0; i < 15; ++i)
        job.mi_counters[i] = teamId + i;
    return job;
}

CStaffTrophy MakeTrophy(int competitionId)
{
    CStaffTrophy trophy;
    trophy.mi_teamId = 1103;
    trophy.mi_competitionId = competitionId;
    trophy.mb_won = 1;
    trophy.m_date.mi_day = 20;
    trophy.m_date.mi_month = 9;
    trophy.m_date.mi_year = 2008;
    return trophy;
}

CStaff MakeStaff(int id)
{
    CStaff s;
    s.mi_id = id;
    s.mi_clubJob = 1;
    s.mi_nationalJob = 1;
    std::strcpy(s.ms_firstName, "Bartholomew-Augusti"); // all 19 characters
    std::strcpy(s.ms_surname, "Quint");
    s.mi_birthDay = 14;
    s.mi_birthMonth = 2;
    s.mi_birthYear = 1961;
    s.mi_teamId = 1103;
    s.mi_countryId = 4;
    s.mi_nationality = 5;
    s.mi_otherNationality = 9;
    s.mf_reputation = 73.25f;
    s.mf_secondRating = 41.5f;
    s.mi_coachValue = -17;
    // Multiplying by 100 keeps the counters of different staff apart: id 77 starts at 7700, which
    // is the number the offset test looks for at byte 100.
    for (int i = 0; i < STAFFCOUNT_COUNT; ++i)
        s.mi_careerCounters[i] = id * 100 + i;
    s.mv_jobHistory = {MakeJob(1101), MakeJob(4)};
    s.mv_trophies = {MakeTrophy(7), MakeTrophy(12), MakeTrophy(500)};
    s.mb_humanControlled = 1;
    return s;
}

// A user coach with every field away from its constructed value: long
// texts, an item and an event with seven bindings, both list settings
// changed in the fields the block does not hold.
CUserCoach MakeCoach(int id)
{
    CUserCoach c;
    c.m_coach = MakeStaff(id);
    // Seven, no and two bindings: the block writes an event's list in full, unlike an item's,
    // which stops at five.
    c.mv_pendingNews = {MakeEvent(10, 7), MakeEvent(20, 0), MakeEvent(30, 2)};
    // The four items stand around the block's limits: all parts too long, all exactly at the
    // limit, all empty, and each text one character too long with three bindings. The table of
    // expected sizes in the test of the block alone follows this order, so change both together.
    c.mv_inbox = {MakeItem(40, 7, 150, 700, 1200), MakeItem(50, 5, 99, 499, 499), MakeItem(60, 0, 0, 0, 0),
                  MakeItem(70, 3, 100, 500, 500)};
    // The length 18 must be given, since a string built from the bare literal would stop at the
    // zero. The block's text field ends there too and keeps 6 characters; the other 12 come back
    // through the extension section.
    c.mv_inbox[2].ms_body = std::string("a body\0with a zero", 18);
    c.mb_dayStarted = 1;
    c.mb_teamPageSaved = 1;
    c.mb_searchPageSaved = 1;
    c.mb_nationalPageSaved = 1;
    for (int i = 0; i < CUserCoach::TEAM_PAGE_VALUES; ++i)
        c.mi_teamPageState[i] = 200 + i;
    for (int i = 0; i < CUserCoach::SEARCH_PAGE_VALUES; ++i)
        c.mi_searchPageState[i] = 300 + i;
    for (int i = 0; i < CUserCoach::NATIONAL_PAGE_VALUES; ++i)
        c.mi_nationalPageState[i] = 400 + i;
    for (CPlayerListSettings* s : {&c.m_searchListSettings, &c.m_nationalListSettings}) {
        s->mi_view = 2;
        s->mi_secondChoice = 3;
        s->mi_nationalityChoice = 6;
        s->mi_furtherChoice = 8;
        for (int f = 0; f < CPlayerListSettings::FILTER_FLAGS; ++f)
            s->mb_filterFlags[f] = static_cast<uint8_t>(f % 3 == 0 ? 1 : 0);
        // Flags 0, 1 and 18 are the ones the block does not hold. The pattern above would leave
        // flag 1 at 0, so setting it here makes its loss visible when the block is read alone.
        s->mb_filterFlags[0] = 1;
        s->mb_filterFlags[1] = 1;
        s->mb_filterFlags[18] = 1;
    }
    // 304 characters. The block has no field for the search text, so the whole of it travels in
    // the extension section behind its own length.
    c.m_searchListSettings.ms_searchText = std::string(300, 's') + "mith";
    c.m_nationalListSettings.ms_searchText = "Jones";
    c.mb_options[0] = 0;
    c.mb_options[1] = 1;
    c.mb_options[2] = 0;
    return c;
}

// ------------------------------------------------------------ comparisons

void ExpectSameStaff(const CStaff& a, const CStaff& b)
{
    // Staff are compared field by field, so a new field of CStaff goes unchecked until it gets a
    // line here. The floats are compared exactly, because a save has to return the same bits, not
    // a near value.
    EXPECT_EQ(a.mi_id, b.mi_id);
    EXPECT_EQ(a.mi_clubJob, b.mi_clubJob);
    EXPECT_EQ(a.mi_nationalJob, b.mi_nationalJob);
    EXPECT_STREQ(a.ms_firstName, b.ms_firstName);
    EXPECT_STREQ(a.ms_surname, b.ms_surname);
    EXPECT_EQ(a.mi_birthDay, b.mi_birthDay);
    EXPECT_EQ(a.mi_birthMonth, b.mi_birthMonth);
    EXPECT_EQ(a.mi_birthYear, b.mi_birthYear);
    EXPECT_EQ(a.mi_teamId, b.mi_teamId);
    EXPECT_EQ(a.mi_countryId, b.mi_countryId);
    EXPECT_EQ(a.mi_nationality, b.mi_nationality);
    EXPECT_EQ(a.mi_otherNationality, b.mi_otherNationality);
    EXPECT_EQ(a.mf_reputation, b.mf_reputation);
    EXPECT_EQ(a.mf_secondRating, b.mf_secondRating);
    EXPECT_EQ(a.mi_coachValue, b.mi_coachValue);
    EXPECT_TRUE(std::equal(std::begin(a.mi_careerCounters), std::end(a.mi_careerCounters),
                           std::begin(b.mi_careerCounters)));
    // The sizes must agree before the loop indexes both lists. A failed ASSERT leaves this helper
    // but not the test that called it, so the checks below are skipped while the caller goes on
    // with its next entry.
    ASSERT_EQ(a.mv_jobHistory.size(), b.mv_jobHistory.size());
    for (size_t i = 0; i < a.mv_jobHistory.size(); ++i) {
        EXPECT_EQ(a.mv_jobHistory[i].mi_teamId, b.mv_jobHistory[i].mi_teamId);
        EXPECT_EQ(a.mv_jobHistory[i].m_start, b.mv_jobHistory[i].m_start);
        EXPECT_EQ(a.mv_jobHistory[i].m_end, b.mv_jobHistory[i].m_end);
        EXPECT_TRUE(std::equal(std::begin(a.mv_jobHistory[i].mi_counters), std::end(a.mv_jobHistory[i].mi_counters),
                               std::begin(b.mv_jobHistory[i].mi_counters)));
    }
    ASSERT_EQ(a.mv_trophies.size(), b.mv_trophies.size());
    for (size_t i = 0; i < a.mv_trophies.size(); ++i) {
        EXPECT_EQ(a.mv_trophies[i].mi_teamId, b.mv_trophies[i].mi_teamId);
        EXPECT_EQ(a.mv_trophies[i].mi_competitionId, b.mv_trophies[i].mi_competitionId);
        EXPECT_EQ(a.mv_trophies[i].mb_won, b.mv_trophies[i].mb_won);
        EXPECT_EQ(a.mv_trophies[i].m_date, b.mv_trophies[i].m_date);
    }
    EXPECT_EQ(a.mb_humanControlled, b.mb_humanControlled);
}

// Both arrays share the one N, so comparing arrays of different lengths does not compile.
template <class T, size_t N>
bool SameArray(const T (&a)[N], const T (&b)[N])
{
    return std::equal(a, a + N, b);
}

void ExpectSameCoach(const CUserCoach& a, const CUserCoach& b)
{
    ExpectSameStaff(a.m_coach, b.m_coach);
    // News and list settings are compared through their own operator==, unlike the coach's staff
    // record, which is compared one field at a time.
    EXPECT_EQ(a.mv_pendingNews, b.mv_pendingNews);
    EXPECT_EQ(a.mv_inbox, b.mv_inbox);
    EXPECT_EQ(a.mb_dayStarted, b.mb_dayStarted);
    EXPECT_EQ(a.mb_teamPageSaved, b.mb_teamPageSaved);
    EXPECT_TRUE(SameArray(a.mi_teamPageState, b.mi_teamPageState));
    EXPECT_EQ(a.mb_searchPageSaved, b.mb_searchPageSaved);
    EXPECT_TRUE(SameArray(a.mi_searchPageState, b.mi_searchPageState));
    EXPECT_EQ(a.m_searchListSettings, b.m_searchListSettings);
    EXPECT_EQ(a.mb_nationalPageSaved, b.mb_nationalPageSaved);
    EXPECT_TRUE(SameArray(a.mi_nationalPageState, b.mi_nationalPageState));
    EXPECT_EQ(a.m_nationalListSettings, b.m_nationalListSettings);
    EXPECT_TRUE(SameArray(a.mb_options, b.mb_options));
}

// ------------------------------------------------------------ encoding

// Block 8 as the file holds it, then the coaches' extension section.
struct CoachFile {
    Bytes block;
    Bytes section;
};

// Taken by value, so a test can pass a braced list such as {saved}, and whatever the save calls do
// to the table stays in this copy. Block and section are made from the same coaches, because the
// section can be read only over the coaches of its own block.
CoachFile EncodeCoaches(std::vector<CUserCoach> coaches)
{
    CoachFile f;
    save::Encoder block(f.block);
    save::UserCoachesBlock(block, coaches);
    save::Encoder section(f.section);
    section.Section("USER", [&] { save::UserCoachesExtension(section, coaches); });
    return f;
}

// Reads block 8 into a fresh table; "" when all went well, else the error.
std::string DecodeBlock(const Bytes& bytes, std::vector<CUserCoach>& coaches)
{
    return ReadBlock(8, "user coaches", save::UserCoachesBlock<save::Decoder>, bytes, coaches);
}

// Reads the extension section over coaches that block 8 made.
std::string DecodeSection(const Bytes& bytes, std::vector<CUserCoach>& coaches)
{
    // The table has to come from DecodeBlock first. The section repeats the numbers of coaches,
    // events and items and is refused when one differs from what the block made.
    return ReadBody([](save::Decoder& d, std::vector<CUserCoach>& table) {
        d.Section("USER", [&] { save::UserCoachesExtension(d, table); });
    }, bytes, coaches);
}

// The two ways a reader reports a file that stops too soon.
bool ShortInput(const std::string& error)
{
    // A cut inside a plain field gives the first message. A cut behind a count can give the
    // second, as the count then asks for more entries than the remaining bytes can hold.
    return error.find("file ends early") != std::string::npos ||
           error.find("is more than the rest of the file holds") != std::string::npos;
}

// ------------------------------------------------------------ sizes

TEST(SaveCoachesTest, HeldImagesHaveTheirStatedSizes)
{
    // The size sums below use 136 for each job and 48 for each trophy. If one of these images
    // changes, this test names it directly, while the others just show a wrong total.
    EXPECT_EQ(save::FixedSize<CStaffJob>(save::Image{}), 136u);
    EXPECT_EQ(save::FixedSize<CStaffTrophy>(save::Image{}), 48u);
}

TEST(SaveCoachesTest, EntrySizesAreTheSumsOfTheirRows)
{
    // Block 8's 24 rows for a coach whose lists are all empty.
    const size_t userCoachRows[] = {4, 4, 4, 20, 20, 12, 4, 4, 88, 1, 1, 1, 16, 1, 16, 1, 24, 12, 16, 12, 16, 3, 4, 4};
    // The start value sets the type of the sum; a plain 0 would add the sizes up as int.
    const size_t emptyUserCoach = std::accumulate(std::begin(userCoachRows), std::end(userCoachRows), size_t{0});
    // Block 12: head, birth date, figures, the counters, two list counts, the flag.
    const size_t emptyStaff = 12 + 40 + 12 + 28 + 60 + 8 + 1;
    // An event: values 2, 3, flag, 4-8, 14, date, body type, two ints, type, count.
    const size_t emptyEvent = 8 + 1 + 20 + 4 + 12 + 4 + 8 + 4 + 4;
    // An item: values 2, 3, flag, 4-8, 14, date, type, id, 9-13, texts, flags, count.
    const size_t emptyItem = 8 + 1 + 20 + 4 + 12 + 4 + 4 + 20 + 100 + 500 + 500 + 5 + 4;

    // Each sort of entry is measured empty and filled, so a wrong fixed part can be told from a
    // wrong size per list element.
    CUserCoach coach;
    CUserCoach withJobs;
    withJobs.m_coach.mv_jobHistory = {MakeJob(1101)};
    withJobs.m_coach.mv_trophies = {MakeTrophy(3), MakeTrophy(4)};
    CStaff staff;
    CStaff fullStaff = MakeStaff(5);
    CNewsEvent event;
    CNewsEvent event7 = MakeEvent(1, 7);
    CNewsItem item;
    CNewsItem item3 = MakeItem(1, 3, 10, 10, 10);
    CNewsItem item7 = MakeItem(1, 7, 400, 900, 900);

    struct Case {
        const char* what;
        size_t encoded;
        size_t expected;
    };
    // The last case shows both limits at once. Texts of 400 and 900 characters add nothing,
    // because the fields have a fixed width, and seven bindings add the bytes of five: 1182 + 5 *
    // 8 = 1222.
    const Case cases[] = {
        {"empty user coach", EncodeWith(save::UserCoachSave{}, coach).size(), emptyUserCoach},
        {"user coach with a job, two trophies", EncodeWith(save::UserCoachSave{}, withJobs).size(),
         emptyUserCoach + 136 + 2 * 48},
        {"empty staff", EncodeWith(save::StaffSave{}, staff).size(), emptyStaff},
        {"staff, two jobs, three trophies", EncodeWith(save::StaffSave{}, fullStaff).size(),
         emptyStaff + 2 * 136 + 3 * 48},
        {"event", EncodeWith(save::NewsEventSave{}, event).size(), emptyEvent},
        {"event, seven bindings", EncodeWith(save::NewsEventSave{}, event7).size(), emptyEvent + 7 * 8},
        {"item", EncodeWith(save::NewsItemSave{}, item).size(), emptyItem},
        {"item, three bindings", EncodeWith(save::NewsItemSave{}, item3).size(), emptyItem + 3 * 8},
        {"item, seven bindings, long texts", EncodeWith(save::NewsItemSave{}, item7).size(), emptyItem + 5 * 8},
    };
    // The sum is also held against a plain number, since the offset test relies on an entry of 288
    // bytes.
    EXPECT_EQ(emptyUserCoach, 288u);
    for (const Case& c : cases)
        EXPECT_EQ(c.encoded, c.expected) << c.what;

    // A table of two coaches with one event and one item each: the count and the entries.
    CUserCoach a;
    // An empty event takes 65 bytes and an empty item 1182, so each coach takes 288 + 65 + 1182 =
    // 1535 and the table 4 + 2 * 1535 = 3074.
    a.mv_pendingNews = {CNewsEvent()};
    a.mv_inbox = {CNewsItem()};
    std::vector<CUserCoach> two = {a, a};
    EXPECT_EQ(EncodeCoaches(two).block.size(), 4 + 2 * (emptyUserCoach + emptyEvent + emptyItem));
}

TEST(SaveCoachesTest, UserCoachFieldsSitWhereTheRowsPutThem)
{
    // With its four lists emptied the entry is the bare 288 bytes, and each offset below is the
    // sum of the rows before it: the first name starts at 4 + 4 + 4 = 12, the surname at 12 + 20 =
    // 32. A row put in or resized moves all offsets after it.
    CUserCoach c = MakeCoach(77);
    c.m_coach.mv_jobHistory.clear();
    c.m_coach.mv_trophies.clear();
    c.mv_pendingNews.clear();
    c.mv_inbox.clear();
    Bytes b = EncodeWith(save::UserCoachSave{}, c);
    ASSERT_EQ(b.size(), 288u);
    EXPECT_EQ(I32At(b, 0), 77);                         // coach id
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[12])), "Bartholomew-Augusti");
    EXPECT_EQ(b[12 + 19], 0);                           // the terminator fits
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[32])), "Quint");
    EXPECT_EQ(I32At(b, 52), 14);                        // birth day
    EXPECT_EQ(I32At(b, 64), 0);                         // job history count
    EXPECT_EQ(I32At(b, 68), 0);                         // trophies count
    EXPECT_EQ(I32At(b, 72), 1103);                      // domestic team coached
    // Copied out byte by byte, because reading a float through a pointer into a byte buffer is not
    // allowed by the language's aliasing rules.
    float reputation = 0;
    std::memcpy(&reputation, &b[88], 4);
    EXPECT_EQ(reputation, 73.25f);
    EXPECT_EQ(I32At(b, 100), 7700);                     // first career counter
    EXPECT_EQ(b[160], 1);                               // human
    EXPECT_EQ(b[161], 1);                               // day started
    // Three flags of one byte each stand at 160 to 162, so from here on the numbers lie at odd
    // offsets; nothing pads them to a multiple of four.
    EXPECT_EQ(I32At(b, 163), 200);                      // team page state
    EXPECT_EQ(I32At(b, 180), 300);                      // search page state
    EXPECT_EQ(I32At(b, 197), 400);                      // national page state
    EXPECT_EQ(I32At(b, 221), 2);                        // search list view
    EXPECT_EQ(I32At(b, 229), 6);                        // its nationality choice
    // The block's flags begin with index 2, so flag index n lies at 231 + n: index 2 at 233 and
    // index 17 at 248. The second list's settings follow at 221 + 12 + 16 = 249.
    EXPECT_EQ(b[233], c.m_searchListSettings.mb_filterFlags[2]); // flag 3
    EXPECT_EQ(b[248], c.m_searchListSettings.mb_filterFlags[17]); // flag 18
    EXPECT_EQ(I32At(b, 249), 2);                        // national list view
    EXPECT_EQ(b[277], 0);                               // options 0, 1, 0
    EXPECT_EQ(b[278], 1);
    EXPECT_EQ(I32At(b, 280), 0);                        // pending news count
    EXPECT_EQ(I32At(b, 284), 0);                        // inbox count
}

// ------------------------------------------------------------ round trips

TEST(SaveCoachesTest, UserCoachesComeBackWholeThroughBlockAndExtension)
{
    // The plain coach between two full ones shows that an entry with empty lists keeps its place
    // and takes nothing over from its neighbours, in the block as well as in the section.
    std::vector<CUserCoach> saved = {MakeCoach(31), CUserCoach(), MakeCoach(32)};
    // Fills the inbox up to MAX_INBOX with an item that has one binding too many, a headline and a
    // body over their limits and a reply that fits, so the section has to carry some parts and
    // leave out another.
    saved[2].mv_inbox.resize(CUserCoach::MAX_INBOX, MakeItem(90, 6, 120, 20, 600));
    CoachFile f = EncodeCoaches(saved);

    std::vector<CUserCoach> loaded;
    // The block must be read first, as the section adds to the coaches found in the table.
    ASSERT_EQ(DecodeBlock(f.block, loaded), "");
    ASSERT_EQ(DecodeSection(f.section, loaded), "");
    ASSERT_EQ(loaded.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameCoach(loaded[i], saved[i]);
    }

    // Saving what was loaded gives the same bytes again.
    CoachFile again = EncodeCoaches(loaded);
    // Equal bytes go further than ExpectSameCoach: a field that is written but not read back, and
    // that the comparison does not look at, would change the second file.
    EXPECT_EQ(again.block, f.block);
    EXPECT_EQ(again.section, f.section);
}

// Pins what a reader gets from block 8 without the section. A field that moves from one to the
// other changes the expectations here.
TEST(SaveCoachesTest, BlockAloneDropsOnlyWhatTheExtensionCarries)
{
    CUserCoach saved = MakeCoach(31);
    CoachFile f = EncodeCoaches({saved});
    std::vector<CUserCoach> loaded;
    ASSERT_EQ(DecodeBlock(f.block, loaded), "");
    ASSERT_EQ(loaded.size(), 1u);
    const CUserCoach& c = loaded[0];
    ExpectSameStaff(c.m_coach, saved.m_coach);

    // An event with seven bindings keeps all seven; value fields 1 and 9-13 are 0.
    ASSERT_EQ(c.mv_pendingNews.size(), 3u);
    EXPECT_EQ(c.mv_pendingNews[0].mv_bindings, Bindings(7));
    for (size_t i = 0; i < c.mv_pendingNews.size(); ++i) {
        // Starts from the saved event and clears just the six numbers the block leaves out, so the
        // loss of any other compared field fails the test.
        CNewsEvent expected = saved.mv_pendingNews[i];
        expected.mi_value1 = expected.mi_matchId = expected.mi_recordsLink = 0;
        expected.mi_value11 = expected.mi_recordPosition = expected.mi_recordClass = 0;
        EXPECT_EQ(c.mv_pendingNews[i], expected) << i;
    }

    // Items: five bindings at most, texts cut to their fields.
    struct ItemCase {
        size_t bindings;
        size_t headline;
        size_t reply;
        size_t body;
    };
    // One row for each item of MakeCoach. Seven bindings become five, 150 characters become 99,
    // the item at the limits is unchanged, the body with a zero in it stops after 6 characters,
    // and 100 characters become 99.
    const ItemCase items[] = {{5, 99, 499, 499}, {5, 99, 499, 499}, {0, 0, 0, 6}, {3, 99, 499, 499}};
    ASSERT_EQ(c.mv_inbox.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const CNewsItem& item = c.mv_inbox[i];
        EXPECT_EQ(item.mv_bindings, Bindings(static_cast<int>(items[i].bindings))) << i;
        EXPECT_EQ(item.ms_headline.size(), items[i].headline) << i;
        EXPECT_EQ(item.ms_replyText.size(), items[i].reply) << i;
        EXPECT_EQ(item.ms_body.size(), items[i].body) << i;
        // The length alone would not do: what is left has to be the beginning of the saved text.
        EXPECT_EQ(item.ms_body, saved.mv_inbox[i].ms_body.substr(0, items[i].body)) << i;
        EXPECT_EQ(item.mi_matchId, saved.mv_inbox[i].mi_matchId) << i; // items hold 9-13 in the block
    }

    // The list settings' unwritten fields are as a new coach has them.
    const CPlayerListSettings fresh;
    for (const CPlayerListSettings* s : {&c.m_searchListSettings, &c.m_nationalListSettings}) {
        EXPECT_EQ(s->ms_searchText, "");
        EXPECT_EQ(s->mi_furtherChoice, 0);
        EXPECT_EQ(s->mb_filterFlags[0], fresh.mb_filterFlags[0]);
        EXPECT_EQ(s->mb_filterFlags[1], fresh.mb_filterFlags[1]);
        EXPECT_EQ(s->mb_filterFlags[18], fresh.mb_filterFlags[18]);
        // The view and the nationality choice are in the block and so keep the values of
        // MakeCoach, while the fields checked above fall back to those of a new object.
        EXPECT_EQ(s->mi_view, 2);
        EXPECT_EQ(s->mi_nationalityChoice, 6);
        // Flags 2 to 17 are the 16 bytes the block holds. Both lists can be held against the
        // search list because MakeCoach gives the two the same flags.
        EXPECT_TRUE(std::equal(s->mb_filterFlags + 2, s->mb_filterFlags + 18,
                               saved.m_searchListSettings.mb_filterFlags + 2));
    }
    EXPECT_TRUE(SameArray(c.mb_options, saved.mb_options));
}

TEST(SaveCoachesTest, AnItemWithSevenBindingsIsWrittenWithACountOfFive)
{
    CNewsItem item = MakeItem(1, 7, 5, 5, 5);
    Bytes b = EncodeWith(save::NewsItemSave{}, item);
    // The bindings end the entry, so the offsets are counted from the back: five bindings of 8
    // bytes, and the count in the 4 bytes before them.
    const size_t countAt = b.size() - 4 - 5 * 8;
    EXPECT_EQ(I32At(b, countAt), 5);
    // The last number written is the id of the fifth binding, which shows that the first five are
    // kept and the last two dropped.
    EXPECT_EQ(I32At(b, b.size() - 4), Binding(4).mi_id);
}

TEST(SaveCoachesTest, StaffComeBackWhole)
{
    std::vector<CStaff> saved = {MakeStaff(1), CStaff(), MakeStaff(300)};
    saved[1].mi_id = 2;
    Bytes b;
    save::Encoder e(b);
    // The same StaffBlock writes or reads depending on whether it is given an Encoder or a
    // Decoder.
    save::StaffBlock(e, saved);
    // Three bare entries of 161 bytes, plus the jobs and trophies of the two full ones: 4 + 483 +
    // 544 + 288 = 1319.
    EXPECT_EQ(b.size(), 4 + 3 * 161 + 4 * 136 + 6 * 48);

    std::vector<CStaff> loaded;
    save::Decoder d{std::span<const uint8_t>(b)};
    save::StaffBlock(d, loaded);
    ASSERT_TRUE(d.Ok()) << d.Error();
    // A reader that stopped early with the right staff in hand would pass the comparisons below;
    // nothing may be left over.
    EXPECT_EQ(d.Remaining(), 0u);
    ASSERT_EQ(loaded.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameStaff(loaded[i], saved[i]);
    }
}

TEST(SaveCoachesTest, EmptyTablesWriteACountOfZero)
{
    std::vector<CUserCoach> noCoaches;
    std::vector<CStaff> noStaff;
    CoachFile f = EncodeCoaches(noCoaches);
    Bytes staff;
    save::Encoder e(staff);
    save::StaffBlock(e, noStaff);
    // The parentheses matter: Bytes(4, 0) is four zero bytes, while Bytes{4, 0} would be the two
    // bytes 4 and 0.
    EXPECT_EQ(f.block, Bytes(4, 0));
    EXPECT_EQ(staff, Bytes(4, 0));
    EXPECT_EQ(f.section.size(), 4u + 4u + 4u); // tag, length, count 0
    std::vector<CUserCoach> loaded;
    EXPECT_EQ(DecodeBlock(f.block, loaded), "");
    EXPECT_EQ(DecodeSection(f.section, loaded), "");
    EXPECT_TRUE(loaded.empty());
}

// ------------------------------------------------------------ damage

TEST(SaveCoachesTest, EveryCutOfTheBlockIsRefusedNamingAField)
{
    CUserCoach c = MakeCoach(31);
    // Two items leave a block of 3419 bytes. Each length below that is decoded from the start, so
    // the work grows with the square of the size.
    c.mv_inbox.resize(2);
    CoachFile f = EncodeCoaches({c});
    // Starts with no bytes at all, which must fail at the table's count, and stops one short of
    // the whole block, which is valid.
    for (size_t cut = 0; cut < f.block.size(); ++cut) {
        Bytes shorter(f.block.begin(), f.block.begin() + static_cast<std::ptrdiff_t>(cut));
        std::vector<CUserCoach> loaded;
        std::string error = DecodeBlock(shorter, loaded);
        // The path in the message begins with the table even when the cut falls deep inside a
        // nested list.
        ASSERT_NE(error.find("block 8 user coaches: userCoaches"), std::string::npos) << cut << ": " << error;
        ASSERT_TRUE(ShortInput(error)) << cut << ": " << error;
    }
    std::vector<CStaff> staff = {MakeStaff(4)};
    Bytes b;
    save::Encoder e(b);
    save::StaffBlock(e, staff);
    for (size_t cut = 0; cut < b.size(); ++cut) {
        std::vector<CStaff> loaded;
        // The decoder gets a shorter view of the same bytes, so no copy is needed for each cut.
        save::Decoder d{std::span<const uint8_t>(b.data(), cut)};
        save::StaffBlock(d, loaded);
        ASSERT_FALSE(d.Ok()) << cut;
        ASSERT_NE(d.Error().find("staff"), std::string::npos) << cut << ": " << d.Error();
    }
}

TEST(SaveCoachesTest, EveryCutOfTheSectionIsRefused)
{
    CoachFile f = EncodeCoaches({MakeCoach(31)});
    std::vector<CUserCoach> blockCoaches;
    // The block is read once and its coaches are copied for each attempt, so what a refused
    // section has already changed does not reach the next one.
    ASSERT_EQ(DecodeBlock(f.block, blockCoaches), "");
    for (size_t cut = 0; cut < f.section.size(); ++cut) {
        Bytes shorter(f.section.begin(), f.section.begin() + static_cast<std::ptrdiff_t>(cut));
        // Also with the length mended, so the cut falls inside the section.
        Bytes resealed = shorter;
        // The length at offset 4 counts the bytes after the tag and itself, so a cut at 20 is
        // given a length of 12. The section then agrees with its own length and the refusal has to
        // come from a field inside it. Below 8 there is no whole length to mend, and both variants
        // are the same.
        if (cut >= 8)
            PutI32(resealed, 4, static_cast<int32_t>(cut - 8));
        for (const Bytes* bytes : {&shorter, &resealed}) {
            std::vector<CUserCoach> loaded = blockCoaches;
            std::string error = DecodeSection(*bytes, loaded);
            ASSERT_NE(error, "") << cut;
            ASSERT_NE(error.find("USER"), std::string::npos) << cut << ": " << error;
        }
    }
}

TEST(SaveCoachesTest, DamagedCountsAndLengthsAreRefusedNamingTheField)
{
    // One coach whose lists are empty but for one item without long texts
    // and one event: the offsets follow from the rows.
    CUserCoach c;
    c.mv_pendingNews = {CNewsEvent()};
    c.mv_inbox = {MakeItem(1, 2, 5, 5, 5)};
    const CoachFile f = EncodeCoaches({c});
    const size_t coach = 4;                         // after the table's count
    // With this coach the offsets come to 284 for the event count, 349 for the event's bindings,
    // 353 for the inbox count and 1535 for the item's bindings. The 61 and 1178 are the sizes of
    // an empty event and item without their closing count of 4 bytes.
    const size_t pendingCount = coach + 280;
    const size_t eventBindings = pendingCount + 4 + 61;
    const size_t inboxCount = eventBindings + 4;
    const size_t itemBindings = inboxCount + 4 + 1178;
    // The section: tag, length, coach count, then per list settings a
    // length, the text, an int and three flags.
    const size_t searchText = 12;
    // Empty search texts take just their length, so each list's settings are 11 bytes and the
    // event count lies at 12 + 22 = 34. The event adds six ints, which puts the item count at 62
    // and the headline's length at 66. The short texts are written as three lengths with no
    // characters, so the further bindings are counted at 78.
    const size_t sectionEvents = searchText + 2 * (4 + 4 + 3);
    const size_t sectionItems = sectionEvents + 4 + 24;
    const size_t headline = sectionItems + 4;
    const size_t moreBindings = headline + 12;

    struct Case {
        const char* what;
        bool inSection;
        size_t offset;
        int32_t value;
        const char* expected;
        size_t grow = 0; // bytes added at the section's end (its length mended)
    };
    // The huge values also test the width of the size check: 0x40000000 bindings of 8 bytes come
    // to 0 in 32-bit arithmetic. The case with grow adds the 8 bytes of one binding, so its count
    // of 1 has enough room and the refusal comes from the rule that further bindings follow just a
    // full five.
    const Case cases[] = {
        {"no such number of coaches", false, 0, 0x7fffffff, "userCoaches: count 2147483647 is more than the rest"},
        {"negative coaches", false, 0, -1, "userCoaches: negative count -1"},
        {"job history", false, coach + 64, 1000000, "userCoaches[0].jobHistory: count 1000000 is more"},
        {"negative events", false, pendingCount, -5, "userCoaches[0].pendingNews: negative count -5"},
        {"huge bindings", false, eventBindings, 0x10000000, "userCoaches[0].pendingNews[0].bindings: count"},
        {"huge inbox", false, inboxCount, 0x7fffffff, "userCoaches[0].inbox: count 2147483647"},
        {"negative item bindings", false, itemBindings, -2, "userCoaches[0].inbox[0].bindings: negative count"},
        {"coach count unlike the block's", true, 8, 2, "userCoaches: 2 entries where its block holds 1"},
        {"huge search text", true, searchText, 0x7fffffff,
         "userCoaches[0].searchListSettings.searchTextLength: length 2147483647 is more than the section holds"},
        {"negative search text", true, searchText, -1, "searchTextLength: negative count -1"},
        {"event count unlike the block's", true, sectionEvents, 0, "pendingNews: 0 entries where its block holds 1"},
        {"item count unlike the block's", true, sectionItems, 3, "inbox: 3 entries where its block holds 1"},
        {"huge headline", true, headline, 0x7ffffff0,
         "userCoaches[0].inbox[0].headline: length 2147483632 is more than the section holds"},
        {"negative reply text", true, headline + 4, -7, "inbox[0].replyText: negative count -7"},
        {"more bindings after two", true, moreBindings, 1,
         "inbox[0].moreBindings: more bindings where the block holds 2, not five", 8},
        {"huge more bindings", true, moreBindings, 0x40000000, "inbox[0].moreBindings: count 1073741824"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Bytes block = f.block;
        Bytes section = f.section;
        Bytes& target = k.inSection ? section : block;
        ASSERT_LE(k.offset + 4, target.size());
        section.resize(section.size() + k.grow, 0);
        // The length is set to match before the damage is done. With a wrong length the section
        // itself would be refused and the message would not name the damaged field.
        PutI32(section, 4, static_cast<int32_t>(section.size() - 8));
        PutI32(target, k.offset, k.value);
        std::vector<CUserCoach> loaded;
        std::string error = DecodeBlock(block, loaded);
        // The section is read only if the block was accepted, so the damage to the block is
        // reported by the block's own reader.
        if (error.empty())
            error = DecodeSection(section, loaded);
        EXPECT_NE(error.find(k.expected), std::string::npos) << error;
        EXPECT_NE(error.find(k.inSection ? "extension section USER" : "block 8 user coaches"), std::string::npos)
            << error;
    }
}

// A flipped byte need not be refused, since a changed number or letter is often still a valid
// value. What counts is that both readers come to an end and that a failure says what went wrong.
TEST(SaveCoachesTest, FlippedBytesEitherReadOrFailWithAMessage)
{
    CUserCoach c = MakeCoach(31);
    c.mv_inbox.resize(2);
    const CoachFile f = EncodeCoaches({c});
    // One index runs over both parts: from block.size() on it points into the section, whose first
    // byte is i - block.size() = 0. After a flip in the block, the undamaged section is read over
    // changed coaches, which also puts the checks between the two to work.
    for (size_t i = 0; i < f.block.size() + f.section.size(); ++i) {
        Bytes block = f.block;
        Bytes section = f.section;
        if (i < block.size())
            block[i] ^= 0xFF;
        else
            section[i - block.size()] ^= 0xFF;
        std::vector<CUserCoach> loaded;
        std::string error = DecodeBlock(block, loaded);
        if (error.empty())
            error = DecodeSection(section, loaded);
        ASSERT_EQ(error.find("failed without a message"), std::string::npos) << i;
    }
}

TEST(SaveCoachesTest, AWholeTextMustContinueItsBlocksText)
{
    CUserCoach c;
    // At 120 characters the headline is over the 99 the block keeps, so the section carries it
    // whole; the empty reply and body add just their lengths.
    c.mv_inbox = {MakeItem(1, 0, 120, 0, 0)};
    CoachFile f = EncodeCoaches({c});
    // The headline's whole text is the last thing of the section but the
    // three counts after it; change its first character.
    const size_t headlineText = f.section.size() - 4 - 4 - 4 - 120;
    // Makes sure of the offset before the change. If the section's layout moves, the test stops
    // here instead of damaging some other byte.
    ASSERT_EQ(f.section[headlineText], 'h');
    f.section[headlineText] = 'x';
    std::vector<CUserCoach> loaded;
    // The block is untouched and still gives 99 letters h. The section's text now begins with x,
    // so the two no longer belong together.
    ASSERT_EQ(DecodeBlock(f.block, loaded), "");
    std::string error = DecodeSection(f.section, loaded);
    EXPECT_NE(error.find("inbox[0].headline: the whole text does not begin with the text of its block"),
              std::string::npos)
        << error;
}

} // namespace

} // namespace savecoachestest
