// The user coach record, the player-list settings and the player screen's
// selection record: what a new one holds, and copies that take everything.
#include "world/UserCoach.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>

namespace usercoachtest {

namespace {

// Builds a T in memory full of 0xAB, so a field the constructor leaves
// unset shows as garbage instead of a lucky zero. (The suite is built
// without optimisation, so the fill is not dropped as a dead store.)
template <class T, class Check>
void ConstructOverGarbage(Check check)
{
    // Placement new needs storage aligned for T, which a plain byte array does not promise, hence
    // the alignas.
    alignas(T) unsigned char buffer[sizeof(T)];
    std::memset(buffer, 0xAB, sizeof buffer);
    T* made = new (buffer) T; // no value-initialisation: only what the constructor sets
    check(*made);
    // An object made by placement new is not destroyed when the buffer goes out of scope, so the
    // destructor is called by hand; without it the strings and vectors inside would leak whatever
    // they hold.
    made->~T();
}

// Keeps the starting values of the list settings in one place, since the coach embeds two of them
// and the type is also tested on its own.
void ExpectNewListSettings(const CPlayerListSettings& s)
{
    EXPECT_EQ(s.mi_view, 0);
    EXPECT_EQ(s.mi_secondChoice, 0);
    EXPECT_TRUE(s.ms_searchText.empty());
    EXPECT_EQ(s.mi_nationalityChoice, 0);
    EXPECT_EQ(s.mi_furtherChoice, 0);
    // Flags are counted from 1 and stored from index 0. A new record has flags 3 to 18 on, which
    // is indices 2 to 17, and the others off.
    for (int flag = 1; flag <= CPlayerListSettings::FILTER_FLAGS; ++flag)
        EXPECT_EQ(s.mb_filterFlags[flag - 1], flag >= 3 && flag <= 18 ? 1 : 0) << "flag " << flag;
}

TEST(UserCoachTest, ANewUserCoachIsEmptyWithItsOptionsAndListSettingsSet)
{
    ConstructOverGarbage<CUserCoach>([](const CUserCoach& u) {
        const CStaff& c = u.m_coach;
        // Eleven integers are checked with one sum. A field left at the fill value reads as a
        // large negative number, so a single unset one cannot give 0; the failure shows the sum
        // and not which field caused it.
        EXPECT_EQ(c.mi_id + c.mi_clubJob + c.mi_nationalJob + c.mi_birthDay + c.mi_birthMonth + c.mi_birthYear +
                      c.mi_teamId + c.mi_countryId + c.mi_nationality + c.mi_otherNationality + c.mi_coachValue,
                  0);
        // Only the first character counts here: a terminator there makes the name empty whatever
        // follows in the buffer.
        EXPECT_EQ(c.ms_firstName[0] | c.ms_surname[0], 0);
        EXPECT_EQ(c.mf_reputation, 0.0f);
        EXPECT_EQ(c.mf_secondRating, 0.0f);
        for (int32_t counter : c.mi_careerCounters)
            EXPECT_EQ(counter, 0);
        EXPECT_TRUE(c.mv_jobHistory.empty());
        EXPECT_TRUE(c.mv_trophies.empty());
        EXPECT_EQ(c.mb_humanControlled, 0);

        EXPECT_TRUE(u.mv_pendingNews.empty());
        EXPECT_TRUE(u.mv_inbox.empty());
        EXPECT_EQ(u.mb_dayStarted, 0);
        EXPECT_EQ(u.mb_teamPageSaved + u.mb_searchPageSaved + u.mb_nationalPageSaved, 0);
        for (int32_t v : u.mi_teamPageState)
            EXPECT_EQ(v, 0);
        for (int32_t v : u.mi_searchPageState)
            EXPECT_EQ(v, 0);
        for (int32_t v : u.mi_nationalPageState)
            EXPECT_EQ(v, 0);
        ExpectNewListSettings(u.m_searchListSettings);
        ExpectNewListSettings(u.m_nationalListSettings);
        EXPECT_EQ(u.mb_options[0], 1);
        EXPECT_EQ(u.mb_options[1], 0);
        EXPECT_EQ(u.mb_options[2], 1);
    });
    ConstructOverGarbage<CPlayerListSettings>(ExpectNewListSettings);
}

TEST(UserCoachTest, ANewSelectionStateHasNoSelection)
{
    ConstructOverGarbage<CSelectionState>([](const CSelectionState& s) {
        EXPECT_EQ(s.mi_count, 0);
        EXPECT_EQ(s.mi_secondCount, 0);
        EXPECT_EQ(s.mb_flags[0] | s.mb_flags[1], 0);
        // The counts start at 0 but the selection and the slots start at -1, so a constructor that
        // merely zeroes the record fails here.
        EXPECT_EQ(s.mi_selection, -1);
        for (int32_t slot : s.mi_slots)
            EXPECT_EQ(slot, -1);
        for (int32_t slot : s.mi_secondSlots)
            EXPECT_EQ(slot, -1);
    });
}

// A coach with something in every field.
CUserCoach FilledCoach()
{
    // The values are chosen to differ from those of a new coach, so a member forgotten by a copy
    // shows up as its default.
    CUserCoach u;
    u.m_coach.mi_id = 17;
    std::strcpy(u.m_coach.ms_surname, "Hawke");
    u.m_coach.mf_reputation = 63.5f;
    u.m_coach.mi_careerCounters[STAFFCOUNT_WINS] = 9;
    u.m_coach.mv_jobHistory.resize(2);
    u.m_coach.mv_jobHistory[1].mi_teamId = 1103;
    u.m_coach.mv_trophies.resize(1);
    u.m_coach.mb_humanControlled = 1;
    CNewsEvent event;
    event.mi_newsType = 11;
    event.mv_bindings = {{1, 1103}, {3, 17}};
    u.mv_pendingNews = {event, event};
    CNewsItem item;
    item.mi_id = 4;
    item.ms_headline = "Job offer";
    item.ms_body = "<club> want you";
    item.mb_needsReply = 1;
    item.mv_bindings = {{2, 5}};
    u.mv_inbox = {item};
    u.mb_dayStarted = 1;
    u.mb_teamPageSaved = u.mb_searchPageSaved = u.mb_nationalPageSaved = 1;
    u.mi_teamPageState[3] = 4;
    u.mi_searchPageState[0] = 2;
    u.mi_nationalPageState[5] = 6;
    u.m_searchListSettings.mi_view = 3;
    u.m_searchListSettings.ms_searchText = "smi";
    // Index 18 is flag 19, which is off in a new record; the national list below clears index 4,
    // flag 5, which starts on. The two changes go in opposite directions.
    u.m_searchListSettings.mb_filterFlags[18] = 1;
    u.m_nationalListSettings.mi_furtherChoice = 8;
    u.m_nationalListSettings.mb_filterFlags[4] = 0;
    u.mb_options[1] = 1;
    return u;
}

void ExpectSameCoach(const CUserCoach& a, const CUserCoach& b)
{
    EXPECT_EQ(a.m_coach.mi_id, b.m_coach.mi_id);
    EXPECT_STREQ(a.m_coach.ms_surname, b.m_coach.ms_surname);
    EXPECT_EQ(a.m_coach.mf_reputation, b.m_coach.mf_reputation);
    EXPECT_EQ(a.m_coach.mi_careerCounters[STAFFCOUNT_WINS], b.m_coach.mi_careerCounters[STAFFCOUNT_WINS]);
    // The next comparison reads element 1, so a size mismatch has to leave the function first.
    // ASSERT returns from this helper only, and the calling test goes on.
    ASSERT_EQ(a.m_coach.mv_jobHistory.size(), b.m_coach.mv_jobHistory.size());
    EXPECT_EQ(a.m_coach.mv_jobHistory[1].mi_teamId, b.m_coach.mv_jobHistory[1].mi_teamId);
    EXPECT_EQ(a.m_coach.mv_trophies.size(), b.m_coach.mv_trophies.size());
    EXPECT_EQ(a.m_coach.mb_humanControlled, b.m_coach.mb_humanControlled);
    EXPECT_EQ(a.mv_pendingNews, b.mv_pendingNews);
    EXPECT_EQ(a.mv_inbox, b.mv_inbox);
    EXPECT_EQ(a.mb_dayStarted, b.mb_dayStarted);
    EXPECT_EQ(a.mb_teamPageSaved, b.mb_teamPageSaved);
    EXPECT_EQ(a.mb_searchPageSaved, b.mb_searchPageSaved);
    EXPECT_EQ(a.mb_nationalPageSaved, b.mb_nationalPageSaved);
    // Both sides are the same array type, so the three-iterator form cannot run past the second
    // one.
    EXPECT_TRUE(std::equal(std::begin(a.mi_teamPageState), std::end(a.mi_teamPageState), b.mi_teamPageState));
    EXPECT_TRUE(std::equal(std::begin(a.mi_searchPageState), std::end(a.mi_searchPageState), b.mi_searchPageState));
    EXPECT_TRUE(
        std::equal(std::begin(a.mi_nationalPageState), std::end(a.mi_nationalPageState), b.mi_nationalPageState));
    EXPECT_EQ(a.m_searchListSettings, b.m_searchListSettings);
    EXPECT_EQ(a.m_nationalListSettings, b.m_nationalListSettings);
    EXPECT_TRUE(std::equal(std::begin(a.mb_options), std::end(a.mb_options), b.mb_options));
}

TEST(UserCoachTest, CopiesTakeEveryFieldAndShareNothing)
{
    const CUserCoach original = FilledCoach();
    struct Way {
        const char* name;
        CUserCoach (*copy)(const CUserCoach&);
    } ways[] = {
        {"construction", [](const CUserCoach& from) { return CUserCoach(from); }},
        {"assignment",
         [](const CUserCoach& from) {
             CUserCoach to;
             to.mv_inbox.resize(7); // overwritten, not added to
             to = from;
             return to;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        CUserCoach copy = way.copy(original);
        ExpectSameCoach(copy, original);
        copy.m_coach.mv_jobHistory.clear();
        copy.mv_pendingNews[0].mv_bindings.clear();
        copy.mv_inbox[0].ms_headline = "changed";
        copy.m_searchListSettings.ms_searchText = "jon";
        // The original is compared with a freshly built coach, not with the copy: if the copy
        // shared any storage with it, the four changes above would show in the original.
        ExpectSameCoach(original, FilledCoach());
    }
}

} // namespace

} // namespace usercoachtest
