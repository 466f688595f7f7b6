// A saved game that ends after block 38: the blocks' layout alone, as
// another copy of the game writes it, without this game's extension and
// trailer. Made here from a real save of a new career in the generated
// world (the cup played from its third day, the user's club captained by
// the computer): it loads with what the extension held set as a new career
// sets it, plays on, and is read as its bytes give it, with no CRC to
// refuse a changed byte; a file cut anywhere else stays refused.
#include "DayAdvanceFixture.h"

#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/SaveFrame.h"
#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "world/PlayerHistory.h"
#include "world/WorldLoad.h"

#include "SaveTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

namespace savewithoutextensiontest {

namespace {

namespace fs = std::filesystem;

constexpr int CALL_LIMIT = 50;

class SaveWithoutExtensionTest : public DayWorldTest {
protected:
    void SetUp() override
    {
        DayWorldTest::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() / ("kb-noext-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        SetSavesFolder(m_folder.string());
        SetSavedGameCommitHook(nullptr);
        ASSERT_TRUE(WritePlayerHistoryFiles(m_folder.string(), {}));

        StartCupCareer(m_calendar, HOME_CLUB);
    }

    void TearDown() override
    {
        g_UserCoaches.clear();
        SetSavesFolder("");
        fs::remove_all(m_folder);
        DayWorldTest::TearDown();
    }

    bool Today(const CDate& d) const
    {
        const CDate& t = m_calendar.m_date;
        return d.mi_day == t.mi_day && d.mi_month == t.mi_month && d.mi_year == t.mi_year;
    }

    // One call of the day advance, the user away and every question marked
    // as answered first (an item awaiting a reply would hold the day).
    void Call(bool away = true)
    {
        for (CNewsItem& item : g_UserCoaches.front().mv_inbox)
            item.mb_handled = 1;
        m_calendar.mb_holiday = away ? 1 : 0;
        m_calendar.AdvanceDay();
    }

    // Days played until `done` holds (at most `days`); after each day the
    // career as a saved game reads back whole and passes the loader's
    // checks, and no step of the career was skipped.
    void PlayDays(int days, const std::function<bool()>& done = [] { return false; })
    {
        for (int day = 0; day < days && !done(); ++day) {
            const CDate start = m_calendar.m_date;
            for (int call = 0; call < CALL_LIMIT && Today(start); ++call)
                Call();
            ASSERT_FALSE(Today(start)) << "the day " << start.mi_day << "." << start.mi_month << " never ended";
            ASSERT_EQ(InspectSaveImage(BuildSaveImage(false)).error, "")
                << "after " << m_calendar.m_date.mi_day << "." << m_calendar.m_date.mi_month;
            ASSERT_TRUE(CareerProblems().empty()) << CareerProblems().front();
        }
    }

    // Where block `number` of an image starts; 0 (with a failure) when the
    // inspector did not meet it.
    static size_t BlockOffset(const std::vector<uint8_t>& image, int number)
    {
        for (const CSaveInspection::Block& b : InspectSaveImage(image).blocks)
            if (b.number == number)
                return b.offset;
        ADD_FAILURE() << "no block " << number;
        return 0;
    }

    // The image cut where its extension begins.
    static std::vector<uint8_t> LayoutAlone(const std::vector<uint8_t>& image)
    {
        const size_t extension = BlockOffset(image, save::EXTENSION_BLOCK_NUMBER);
        return std::vector<uint8_t>(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(extension));
    }

    bool Load(const std::vector<uint8_t>& bytes) { return LoadSaveImage(bytes, false, m_error, m_folder.string()); }

    fs::path m_folder;
    std::string m_error;
};

// The live cup matches on their second day, one of them made a final: cut
// after block 38, the file loads, the extension's values are those a new
// career has (the climates' weather figures and the competitions' champion
// flags of the start-up tables, the match counter above every held id),
// each match takes its stage and winner rule from its fixture, one log line
// says what was set, and the career plays five days with its checks clean,
// the loaded matches finished.
TEST_F(SaveWithoutExtensionTest, AFileCutAfterBlock38LoadsAsANewCareerWouldHoldItAndPlaysFiveDays)
{
    // The first live cup match (internationals are played beside it).
    auto cupMatch = []() -> CMatch* {
        for (const auto& m : g_LiveMatches)
            if (m->mi_competitionId == CUP)
                return m.get();
        return nullptr;
    };
    ASSERT_NO_FATAL_FAILURE(PlayDays(20, [&] {
        const CMatch* m = cupMatch();
        return m && m->mi_dayIndex == 1 && m->mi_status == MATCHSTATUS_CLOSE_OF_PLAY;
    }));
    ASSERT_NE(cupMatch(), nullptr);
    CMatch& made = *cupMatch();
    const int32_t madeId = made.mi_matchId;
    CFixture* fixture = nullptr;
    for (CFixture& f : g_Fixtures)
        if (f.mi_matchId == made.mi_matchId)
            fixture = &f;
    ASSERT_NE(fixture, nullptr);
    fixture->mi_stage = made.mi_stage = FIXTURE_FINAL;
    made.mb_mustHaveWinner = 1;

    const std::vector<CClimate> climates = g_Climates;
    std::map<int32_t, uint8_t> champions;
    for (const CCompetition& c : g_Competitions)
        champions[c.mi_id] = c.mb_champion;
    std::vector<int32_t> liveIds;
    for (const auto& m : g_LiveMatches)
        liveIds.push_back(m->mi_matchId);
    const std::vector<uint8_t> cut = LayoutAlone(BuildSaveImage(false));
    ASSERT_FALSE(cut.empty());

    const CSaveInspection info = InspectSaveImage(cut);
    EXPECT_EQ(info.error, "");
    EXPECT_TRUE(info.withoutExtension);
    EXPECT_TRUE(info.sections.empty());

    // What the live world holds is no source: it is spoilt before the load.
    for (CClimate& c : g_Climates)
        c.mf_weatherSpread = 77.0f;
    for (CCompetition& c : g_Competitions)
        c.mb_champion = 9;
    g_nextMatchId = 1;
    ShellStandIn().mv_debugLines.clear();
    ASSERT_TRUE(Load(cut)) << m_error;

    ASSERT_EQ(ShellStandIn().mv_debugLines.size(), 1u);
    EXPECT_NE(ShellStandIn().mv_debugLines[0].find("ends after block 38"), std::string::npos)
        << ShellStandIn().mv_debugLines[0];
    ASSERT_EQ(g_Climates.size(), climates.size());
    for (size_t i = 0; i < climates.size(); ++i) {
        SCOPED_TRACE(climates[i].ms_name);
        EXPECT_EQ(g_Climates[i].mf_weatherSpread, climates[i].mf_weatherSpread);
        EXPECT_TRUE(std::equal(std::begin(g_Climates[i].mi_weatherThresholds),
                               std::end(g_Climates[i].mi_weatherThresholds),
                               std::begin(climates[i].mi_weatherThresholds)));
        EXPECT_EQ(g_Climates[i].mv_forecast, climates[i].mv_forecast);
    }
    for (const CCompetition& c : g_Competitions) {
        EXPECT_EQ(c.mb_champion, champions[c.mi_id]) << c.mi_id;
        EXPECT_TRUE(std::all_of(std::begin(c.mi_teamIds) + 20, std::end(c.mi_teamIds), [](int32_t id) { return id == 0; }));
    }
    ASSERT_EQ(g_LiveMatches.size(), liveIds.size());
    const auto found = std::find_if(g_LiveMatches.begin(), g_LiveMatches.end(),
                                    [&](const auto& m) { return m->mi_matchId == madeId; });
    ASSERT_NE(found, g_LiveMatches.end());
    const CMatch& loaded = **found;
    EXPECT_EQ(loaded.mi_stage, FIXTURE_FINAL);
    EXPECT_EQ(loaded.mb_mustHaveWinner, 1);
    for (const auto& m : g_LiveMatches) {
        EXPECT_GT(g_nextMatchId, m->mi_matchId);
        EXPECT_EQ(m->mb_decisionFrequency, 1) << "the computer captains both sides";
        std::vector<int32_t> order(std::begin(m->mi_bowlingPreference), std::end(m->mi_bowlingPreference));
        std::sort(order.begin(), order.end());
        std::vector<int32_t> slots(order.size());
        std::iota(slots.begin(), slots.end(), 0);
        EXPECT_EQ(order, slots) << "match " << m->mi_matchId << ": every slot ranked once";
    }

    ASSERT_NO_FATAL_FAILURE(PlayDays(5));
    for (const auto& m : g_LiveMatches)
        EXPECT_EQ(std::count(liveIds.begin(), liveIds.end(), m->mi_matchId), 0) << "still live: " << m->mi_matchId;
}

// With no trailer there is no CRC: a byte of block 20 (the competitions)
// changed is read as the layout gives it. A value in its range loads and is
// the one the world then holds; one out of range is refused by the checks,
// naming the field, the world untouched. The same byte changed in the whole
// file is refused: a value in range by the trailer's CRC.
TEST_F(SaveWithoutExtensionTest, AChangedByteOfBlock20IsReadAsTheLayoutGivesIt)
{
    ASSERT_NO_FATAL_FAILURE(PlayDays(4));
    const std::vector<uint8_t> whole = BuildSaveImage(false);
    const std::vector<uint8_t> cut = LayoutAlone(whole);
    // The first competition's entry, after the block's count; its fields
    // at their places in the layout.
    const size_t entry = BlockOffset(cut, 20) + 4;
    const CCompetition first = g_Competitions.front();
    ASSERT_EQ(I32At(cut, entry), first.mi_id);
    constexpr size_t NAME = 4;
    constexpr size_t NUM_TEAMS = 84;
    constexpr size_t WIN_POINTS = 104;
    ASSERT_EQ(I32At(cut, entry + NUM_TEAMS), first.mi_numTeams);
    ASSERT_EQ(I32At(cut, entry + WIN_POINTS), first.mi_winPoints);

    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
        std::function<bool(const CCompetition&)> loaded;    // empty: refused
        const char* message;
    };
    const Case cases[] = {
        {"a letter of the name", NAME, 'X', [](const CCompetition& c) { return c.ms_name[0] == 'X'; }, ""},
        {"the low byte of the win points", WIN_POINTS, static_cast<uint8_t>(cut[entry + WIN_POINTS] + 1),
         [&](const CCompetition& c) { return c.mi_winPoints == first.mi_winPoints + 1; }, ""},
        {"more teams than a competition holds", NUM_TEAMS, 40, {},
         "block 20 competitions: competitions[0].numTeams: 40 teams, outside 0..32"},
        {"more teams than the layout holds ids for", NUM_TEAMS, 21, {},
         "block 20 competitions: competitions[0].numTeams: 21 teams, but a file without the extension"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = cut;
        bytes[entry + c.at] = c.value;
        const std::vector<uint8_t> before = BuildSaveImage(false);
        if (c.loaded) {
            ASSERT_TRUE(Load(bytes)) << m_error;
            EXPECT_TRUE(c.loaded(g_Competitions.front()));
        } else {
            EXPECT_FALSE(Load(bytes));
            EXPECT_NE(m_error.find(c.message), std::string::npos) << m_error;
            EXPECT_TRUE(BuildSaveImage(false) == before);
        }
        // In the whole file the value the checks accept is caught by the
        // trailer's CRC (and the others by the checks first).
        std::vector<uint8_t> sealed = whole;
        sealed[entry + c.at] = c.value;
        EXPECT_FALSE(Load(sealed));
        if (c.loaded) {
            EXPECT_NE(m_error.find("trailer: CRC"), std::string::npos) << m_error;
        }
    }
}

// Only a file that ends exactly after block 38 is the layout alone; one cut
// inside block 38, or inside the extension, the layout followed by a
// trailer, or the whole file with a bad trailer is refused, naming where,
// and changes nothing.
TEST_F(SaveWithoutExtensionTest, AFileCutAnywhereElseIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(PlayDays(2));
    const std::vector<uint8_t> whole = BuildSaveImage(false);
    const CSaveInspection info = InspectSaveImage(whole);
    ASSERT_EQ(info.sections.size(), 10u);
    const std::vector<uint8_t> cut = LayoutAlone(whole);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    std::vector<uint8_t> sealedCut = cut;
    sealedCut.insert(sealedCut.end(), save::TRAILER_SIZE, 0);
    save::ResealSaveImage(sealedCut);
    std::vector<uint8_t> badTrailer = whole;
    badTrailer.back() ^= 1;
    const Case cases[] = {
        {"inside block 38", std::vector<uint8_t>(cut.begin(), cut.end() - 1), "block 38 player histories"},
        {"inside the extension's sections",
         std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(info.sections[2].offset + 6)),
         "block 39 extension"},
        {"the layout alone with a trailer", sealedCut, "block 39 extension: tag"},
        {"the whole file with a bad trailer", badTrailer, "trailer: CRC"},
    };
    const std::vector<uint8_t> before = BuildSaveImage(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Load(c.bytes));
        EXPECT_NE(m_error.find(c.message), std::string::npos) << m_error;
        EXPECT_EQ(InspectSaveImage(c.bytes).error, m_error);
        EXPECT_TRUE(BuildSaveImage(false) == before);
    }
}

// Saved on the morning of a match's next day (the fixtures screen shown,
// the match back in play, its clock still on the evening before), the
// layout alone holds nothing that says the new day has not begun: the
// loaded match begins it all the same, its clock moving on to the
// calendar's day, as the same match from the whole file does.
TEST_F(SaveWithoutExtensionTest, AMatchWhoseDayIsOpenedButNotBegunBeginsItAfterLoading)
{
    ASSERT_NO_FATAL_FAILURE(PlayDays(20, [] {
        return !g_LiveMatches.empty() && g_LiveMatches.front()->mi_status == MATCHSTATUS_CLOSE_OF_PLAY;
    }));
    ASSERT_FALSE(g_LiveMatches.empty());
    // The morning: the fixtures screen lists the live matches and waits.
    ShellHooks().refreshTodaysFixtures = [] { return static_cast<int32_t>(g_LiveMatches.size()); };
    ShellStandIn().mi_currentScreen = MAIN_SCREEN;
    Call(false);
    ASSERT_EQ(m_calendar.mi_dayStep, DAYSTEP_MORNING);
    const CMatch& opened = *g_LiveMatches.front();
    ASSERT_EQ(opened.mi_status, MATCHSTATUS_PLAY);
    ASSERT_EQ(opened.mb_dayStarted, 0);
    ASSERT_NE(opened.m_clock.mi_day, m_calendar.m_date.mi_day);
    const int32_t dayIndex = opened.mi_dayIndex;

    const std::vector<uint8_t> whole = BuildSaveImage(false);
    for (const std::vector<uint8_t>& bytes : {whole, LayoutAlone(whole)}) {
        SCOPED_TRACE(bytes.size() == whole.size() ? "the whole file" : "the layout alone");
        ASSERT_TRUE(Load(bytes)) << m_error;
        CMatch& m = *g_LiveMatches.front();
        EXPECT_EQ(m.mb_dayStarted, 0);
        m.UpdateTimeSlice();
        EXPECT_EQ(m.mb_dayStarted, 1);
        EXPECT_EQ(m.m_clock.mi_day, m_calendar.m_date.mi_day);
        EXPECT_EQ(m.mi_dayIndex, dayIndex + 1);
    }
}

} // namespace

} // namespace savewithoutextensiontest
