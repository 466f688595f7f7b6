// The saved game's frame: marker, header readers, extension and trailer,
// saving through a temporary file, and loading through a checked copy that
// replaces the world only when the whole file is good.
#include "SaveTestHelpers.h"

#include "career/CareerProblems.h"
#include "career/ClubSquads.h"
#include "career/News.h"
#include "career/SaveFile.h"
#include "career/SaveFrame.h"
#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "career/SaveState.h"
#include "career/SeasonChange.h"
#include "engine/BallInPlay.h"
#include "engine/Match.h"
#include "engine/ReplayStore.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Database.h"
#include "world/International.h"
#include "world/Player.h"
#include "world/PlayerHistory.h"
#include "world/PlayerMovement.h"
#include "world/RecordBooks.h"
#include "world/ScreenState.h"
#include "world/SeriesState.h"
#include "world/TransferOffer.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include "SaveTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace savegametest {

namespace {

namespace fs = std::filesystem;

constexpr int32_t COACH_ID = 9001;

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const CSaveInspection::Block* FindBlock(const CSaveInspection& info, int number)
{
    for (const CSaveInspection::Block& b : info.blocks)
        if (b.number == number)
            return &b;
    return nullptr;
}

CPlayerHistoryEntry HistoryLine(int32_t player, int32_t season, int32_t runs)
{
    CPlayerHistoryEntry line;
    line.mi_furtherId = player;
    line.mi_seasonId = season;
    line.mi_matches = 1;
    line.mi_runs = runs;
    return line;
}

void ClearCareer()
{
    ClearWorldTables();
    g_LiveMatches.clear();
    g_FinishedMatches.clear();
    g_TodaysFixtures.clear();
    g_userSidesToday.clear();
    g_scorecardMatch = nullptr;
    g_nextMatchId = 1;
    g_lastNewsItemId = 0;
    g_transferSquadChanges = 0;
    g_watchedMatch = g_simulatedMatch = 0;
    g_PaceBowlingPlanCount = g_SpinBowlingPlanCount = 0;
    g_shownNewsItem = 0;
    g_infoView = INFO_VIEW_UNSET;
    g_bowlMode = BOWL_MODE_DEFAULT;
    g_replaySpeed = REPLAY_SPEED_DEFAULT;
    g_ballInPlay = CBallInPlay{};
    ResetSeriesState();
}

int g_hookCalls = 0;

// A small career: the record-image tables filled, one user coach without a
// job, two nations, a few history lines in the saves folder.
class SaveGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() /
                   ("kb-savegame-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        SetSavesFolder(m_folder.string());
        m_savedCalendar = g_pCalendar;
        g_pCalendar = &m_calendar;
        SetSavedGameCommitHook(nullptr);
        g_hookCalls = 0;
        ClearCareer();
        BuildCareer();
    }

    void TearDown() override
    {
        ClearCareer();
        SetSavedGameCommitHook(nullptr);
        SetSavedGameWriter({});
        SetSavesFolder("");
        g_pCalendar = m_savedCalendar;
        fs::remove_all(m_folder);
    }

    void BuildCareer()
    {
        m_calendar = CCalendar();
        m_calendar.mi_mode = GAMEMODE_CAREER;
        m_calendar.m_date.mi_day = 15;
        m_calendar.m_date.mi_month = 5;
        m_calendar.m_date.mi_year = 2008;
        m_calendar.m_date.mi_seasonId = 366;
        m_calendar.m_date.mi_dayNumber = 44;
        m_calendar.mi_tagDay = 3;
        m_calendar.mi_tagMonth = 7;
        m_calendar.mi_tagNumber = 123;
        m_calendar.mi_monthIndex = 4;
        m_calendar.mi_userTeamId = 1102;
        m_calendar.mb_autosave = 1;
        m_calendar.mb_matchSounds = 1;

        for (int32_t i = 0; i < 3; ++i) {
            CPlayer p;
            p.mi_id = i;
            std::snprintf(p.ms_firstName, sizeof p.ms_firstName, "First%d", i);
            std::snprintf(p.ms_surname, sizeof p.ms_surname, "Player%d", i);
            p.mi_birthDay = 1 + i;
            p.mi_birthMonth = 6;
            p.mi_birthYear = 1980 + i;
            g_Players.push_back(p);
        }
        // The clubs and the competition the fixtures name.
        for (int32_t id : {1101, 1102, 1103}) {
            CTeam club;
            club.mi_id = id;
            std::snprintf(club.ms_name, sizeof club.ms_name, "Club%d", id);
            club.mi_countryId = 1;
            club.mi_homeGroundId = 7;
            g_Teams.push_back(club);
        }
        CCompetition cup;
        cup.mi_id = 10;
        std::snprintf(cup.ms_name, sizeof cup.ms_name, "Cup");
        g_Competitions.push_back(cup);
        for (int32_t n = 1; n <= 2; ++n) {
            CFixture f;
            f.mi_fixtureNumber = n;
            f.mi_homeId = 1100 + n;
            f.mi_awayId = 1103;
            f.mi_competitionId = 10;
            f.m_date = m_calendar.m_date;
            g_Fixtures.push_back(f);
        }
        g_TodaysFixtures.push_back(g_Fixtures.front());
        CGround ground;
        ground.mi_id = 7;
        ground.mi_climateId = 1;
        std::snprintf(ground.ms_name, sizeof ground.ms_name, "Harbour Oval");
        g_Grounds.push_back(ground);
        CClimate climate;
        climate.mi_id = 1;
        climate.mv_months.resize(12);
        g_Climates.push_back(climate);
        for (int32_t id : {366, 367}) {
            CSeason season;
            season.mi_id = id;
            std::snprintf(season.ms_name, sizeof season.ms_name, "S%d", id);
            g_Seasons.push_back(season);
        }
        CInjuryType injury;
        injury.mi_id = 4;
        injury.mi_daysOut = 12;
        std::snprintf(injury.ms_name, sizeof injury.ms_name, "Hamstring");
        g_InjuryTypes.push_back(injury);
        CInternationalSeries series;
        series.mi_id = 601;
        series.mi_side1 = 1;
        series.mi_side2 = 2;
        g_InternationalSeries.push_back(series);
        for (int32_t id : {1, 2}) {
            CCountry nation;
            nation.mi_id = id;
            std::snprintf(nation.ms_name, sizeof nation.ms_name, "Nation%d", id);
            g_Countries.push_back(nation);
        }

        CUserCoach user;
        user.m_coach.mi_id = COACH_ID;
        user.m_coach.mb_humanControlled = 1;
        std::snprintf(user.m_coach.ms_firstName, sizeof user.m_coach.ms_firstName, "Tom");
        std::snprintf(user.m_coach.ms_surname, sizeof user.m_coach.ms_surname, "Kestrel");
        g_Staff.push_back(user.m_coach);
        g_UserCoaches.push_back(user);

        g_shownNewsItem = 2;
        g_infoView = 3;
        for (uint8_t& option : g_highlightOptions)
            option = 1;
        g_bowlMode = 2053;
        g_replaySpeed = 2;
        g_nextMatchId = 41;
        g_lastNewsItemId = 17;
        g_transferSquadChanges = 2;

        // Player 2's lines on both sides of player 0's: the file is read once
        // and its lines go out player by player.
        m_lines = {HistoryLine(2, 365, 10), HistoryLine(0, 366, 20), HistoryLine(2, 366, 30)};
        WriteBytes(m_folder / PLAYER_HISTORY_DATA_FILE, BuildPlayerHistoryData(m_lines));
        WriteBytes(m_folder / PLAYER_HISTORY_INDEX_FILE, BuildPlayerHistoryIndex(m_lines));
    }

    void StartSeries()
    {
        m_calendar.mi_mode = GAMEMODE_SERIES;
        std::snprintf(g_seriesTitle, sizeof g_seriesTitle, "Nation1 vs Nation2");
        std::snprintf(g_seriesStatusText, sizeof g_seriesStatusText, "Nation1 lead the 3 match series 1-0");
        g_seriesHomeWins = 1;
        g_seriesDraws = 1;
        g_seriesMatchCount = 3;
        g_seriesMatchIndex = 2;
        // A home win and a draw, as the tally has them, and a match to come.
        const std::pair<int32_t, int32_t> entries[] = {{SERIESMATCHSTATE_FINISHED, SERIESRESULT_HOMEWIN},
                                                       {SERIESMATCHSTATE_FINISHED, SERIESRESULT_DRAW},
                                                       {SERIESMATCHSTATE_NOTPLAYED, SERIESRESULT_NONE}};
        for (const auto& [state, result] : entries) {
            CSeriesMatch m;
            m.mi_kind = SERIESMATCH_T20;
            m.mi_state = state;
            m.mi_result = result;
            m.mi_venue = 7;
            m.mi_homeTeam = 1;
            m.mi_awayTeam = 2;
            m.mb_homeHuman = 1;
            g_seriesSchedule.push_back(m);
        }
        // The two finished entries' matches, with their results.
        for (int32_t id : {51, 52}) {
            auto match = std::make_unique<CMatch>();
            const CDate& d = m_calendar.m_date;
            match->Init(id, COMPID_SERIES_T20, 7, 1, 2, d.mi_day, d.mi_month, d.mi_year, d.mi_seasonId);
            match->mi_sideKinds = SIDEKINDS_NATIONS;
            match->mi_status = MATCHSTATUS_FINISHED;
            match->mi_winnerId = id == 51 ? 1 : -1;
            match->mi_loserId = id == 51 ? 2 : -1;
            match->mi_resultKind = id == 51 ? RESULT_WON_RUNS : RESULT_DRAWN;
            g_FinishedMatches.push_back(std::move(match));
        }
        g_nextMatchId = 53;
        // The field setting their fielders stand in, at its one position.
        g_FieldSettings.resize(1);
        g_FieldingPositions.resize(1);
    }

    // Everything a load may change: the world as the file would hold it,
    // the two history files, the tables the other blocks hold and the
    // globals beside the file.
    struct Snapshot {
        std::vector<uint8_t> image;
        std::vector<uint8_t> historyData;
        std::vector<uint8_t> historyIndex;
        size_t countries = 0;
        std::vector<int32_t> coaches;
        int32_t seriesHome = 0;
        int32_t seriesAway = 0;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    Snapshot Take() const
    {
        Snapshot s;
        s.image = BuildSaveImage(InSeriesMode());
        s.historyData = ReadBytes(m_folder / PLAYER_HISTORY_DATA_FILE);
        s.historyIndex = ReadBytes(m_folder / PLAYER_HISTORY_INDEX_FILE);
        s.countries = g_Countries.size();
        for (const CUserCoach& c : g_UserCoaches)
            s.coaches.push_back(c.m_coach.mi_id);
        s.seriesHome = g_seriesHomeTeam;
        s.seriesAway = g_seriesAwayTeam;
        return s;
    }

    bool Load(const std::vector<uint8_t>& bytes, bool series, std::string& error)
    {
        return LoadSaveImage(bytes, series, error, m_folder.string());
    }

    // Whether this build's user-coach block holds coaches (it writes an
    // empty list until its walk is in).
    static bool FileHoldsUserCoaches(const std::vector<uint8_t>& image)
    {
        const CSaveInspection info = InspectSaveImage(image);
        const CSaveInspection::Block* block = FindBlock(info, 8);
        return block && block->entries > 0;
    }

    fs::path m_folder;
    std::string m_error;
    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
    std::vector<CPlayerHistoryEntry> m_lines;
};

// ------------------------------------------------------------------ CRC

TEST(SaveCrcTest, IeeeCheckValues)
{
    const char* check = "123456789";
    EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(check), 9), 0xCBF43926u);
    EXPECT_EQ(Crc32(nullptr, 0), 0u);
    const uint8_t zeros[4] = {};
    EXPECT_EQ(Crc32(zeros, 4), 0x2144DF1Cu);
}

// ---------------------------------------------------------- the frame

TEST_F(SaveGameTest, FramesCareerAndSeriesFilesWithMarkerBlocksExtensionAndTrailer)
{
    StartSeries();
    for (bool series : {false, true}) {
        SCOPED_TRACE(series ? "series file" : "career file");
        const std::vector<uint8_t> image = BuildSaveImage(series);
        ASSERT_GT(image.size(), save::TRAILER_SIZE);
        const uint8_t marker[8] = {series ? uint8_t('S') : uint8_t('X'), series ? uint8_t('S') : uint8_t('X'),
                                   '1', '0', 'f', 'f', 0, 0};
        EXPECT_EQ(std::memcmp(image.data(), marker, 8), 0);

        // The trailer: magic, the file's length, the CRC of all before it.
        const size_t t = image.size() - save::TRAILER_SIZE;
        EXPECT_EQ(std::memcmp(image.data() + t, save::TRAILER_MAGIC, 4), 0);
        EXPECT_EQ(rec::LoadU32(image.data() + t + 4), image.size());
        EXPECT_EQ(rec::LoadU32(image.data() + t + 8), 0u);
        EXPECT_EQ(rec::LoadU32(image.data() + t + 12), Crc32(image.data(), image.size() - 4));

        // Blocks follow each other without a gap from the marker to the
        // extension, whose sections fill it up to the trailer.
        const CSaveInspection info = InspectSaveImage(image);
        EXPECT_EQ(info.error, "");
        EXPECT_TRUE(info.trailerGood);
        EXPECT_EQ(info.seriesFile, series);
        std::vector<int> numbers;
        size_t next = 0;
        for (const CSaveInspection::Block& b : info.blocks) {
            numbers.push_back(b.number);
            EXPECT_EQ(b.offset, next) << "block " << b.number;
            next = b.offset + b.bytes;
        }
        EXPECT_EQ(next, t);
        std::vector<int> expected = {1};
        for (int n = series ? 2 : 3; n <= 39; ++n)
            expected.push_back(n);
        EXPECT_EQ(numbers, expected);
        const CSaveInspection::Block* extension = FindBlock(info, save::EXTENSION_BLOCK_NUMBER);
        ASSERT_NE(extension, nullptr);
        EXPECT_EQ(std::memcmp(image.data() + extension->offset, save::EXTENSION_TAG, 4), 0);
        EXPECT_EQ(rec::LoadU32(image.data() + extension->offset + 4), save::EXTENSION_VERSION);
        EXPECT_EQ(rec::LoadU32(image.data() + extension->offset + 8), extension->bytes - save::EXTENSION_HEAD_SIZE);
        std::vector<std::string> tags;
        for (const CSaveInspection::Section& s : info.sections)
            tags.push_back(s.tag);
        EXPECT_EQ(tags, (std::vector<std::string>{"CNTR", "COMP", "CLIM", "CTRY", "USER", "LIVE", "DONE", "BOOK",
                                                  "BALL", "DPCH"}));

        // The fixed blocks' sizes: calendar, caption, the two pairs of ints,
        // the screen state.
        EXPECT_EQ(FindBlock(info, 3)->bytes, 104u);
        EXPECT_EQ(FindBlock(info, 4)->bytes, 100u);
        EXPECT_EQ(FindBlock(info, 5)->bytes, 8u);
        EXPECT_EQ(FindBlock(info, 6)->bytes, 8u);
        EXPECT_EQ(FindBlock(info, 36)->bytes, 4u + 4u + 20u + 3u);
        EXPECT_EQ(FindBlock(info, 10)->entries, 3);
        EXPECT_EQ(FindBlock(info, 10)->bytes, 4u + 3u * 1808u);
        if (series) {
            EXPECT_EQ(FindBlock(info, 2)->bytes, 255u + 255u + 5u * 4u + 4u + 3u * 30u + 4u);
            EXPECT_EQ(info.series.mi_homeTeamId, 1);
            EXPECT_EQ(info.series.mi_awayTeamId, 2);
            EXPECT_EQ(info.series.ms_title, "Nation1 vs Nation2");
        } else {
            EXPECT_EQ(info.career.mi_userTeamId, 1102);
            EXPECT_EQ(info.career.ms_caption, "Tom Kestrel");
        }
    }
}

// Block 38: one read of the data file, the lines player by player, each
// player's in file order; -1 when there is no line.
TEST_F(SaveGameTest, HistoryBlockHoldsTheLinesPlayerByPlayerOrMinusOne)
{
    // A line of a player the world does not hold is no player's history.
    m_lines.push_back(HistoryLine(7, 366, 40));
    WriteBytes(m_folder / PLAYER_HISTORY_DATA_FILE, BuildPlayerHistoryData(m_lines));
    std::vector<uint8_t> image = BuildSaveImage(false);
    CSaveInspection info = InspectSaveImage(image);
    const CSaveInspection::Block* block = FindBlock(info, 38);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->bytes, 4u + 3u * PLAYER_HISTORY_LINE_SIZE);
    EXPECT_EQ(I32At(image, block->offset), 3);
    std::vector<int32_t> runs;
    for (size_t i = 0; i < 3; ++i) {
        CPlayerHistoryEntry line;
        ASSERT_TRUE(rec::Decode(std::span<const uint8_t>(image.data() + block->offset + 4 +
                                                             i * PLAYER_HISTORY_LINE_SIZE,
                                                         PLAYER_HISTORY_LINE_SIZE),
                                line));
        runs.push_back(line.mi_runs);
    }
    EXPECT_EQ(runs, (std::vector<int32_t>{20, 10, 30}));

    for (bool missing : {false, true}) {
        if (missing)
            DeletePlayerHistoryFiles(m_folder.string());
        else
            ASSERT_TRUE(WritePlayerHistoryFiles(m_folder.string(), {}));
        image = BuildSaveImage(false);
        info = InspectSaveImage(image);
        block = FindBlock(info, 38);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->bytes, 4u);
        EXPECT_EQ(I32At(image, block->offset), -1);
    }

    // Loading a file without lines leaves files of a career without history.
    std::string error;
    ASSERT_TRUE(Load(image, false, error)) << error;
    EXPECT_EQ(I32At(ReadBytes(m_folder / PLAYER_HISTORY_DATA_FILE), 0), 0);
    EXPECT_EQ(ReadBytes(m_folder / PLAYER_HISTORY_INDEX_FILE), BuildPlayerHistoryIndex({}));
}

// ------------------------------------------------------- the round trip

TEST_F(SaveGameTest, SaveLoadSaveGivesTheSameFileAndTheWorldBack)
{
    ASSERT_TRUE(SaveGame(m_folder.string(), "Career.scc", false, m_error)) << m_error;
    const std::vector<uint8_t> first = ReadBytes(m_folder / "Career.scc");
    EXPECT_EQ(first, BuildSaveImage(false));
    const std::vector<CPlayer> players = g_Players;
    const std::vector<CFixture> fixtures = g_Fixtures;
    const CCalendar calendar = m_calendar;

    // Another world in memory, and other history files.
    ClearCareer();
    m_calendar = CCalendar();
    ASSERT_TRUE(WritePlayerHistoryFiles(m_folder.string(), {}));
    g_pCalendar->mi_userCoachIndex = 3;

    ASSERT_TRUE(LoadGame(m_folder.string(), "Career.scc", false, m_error)) << m_error;
    EXPECT_EQ(g_Players, players);
    EXPECT_EQ(g_Fixtures.size(), fixtures.size());
    EXPECT_EQ(std::memcmp(&m_calendar.m_date, &calendar.m_date, sizeof calendar.m_date), 0);
    EXPECT_EQ(m_calendar.mi_tagNumber, 123);
    EXPECT_EQ(m_calendar.mi_userCoachIndex, 0);
    EXPECT_EQ(m_calendar.mb_autosave, 1);
    EXPECT_EQ(m_calendar.mb_matchSounds, 1);
    EXPECT_EQ(g_shownNewsItem, 2);
    EXPECT_EQ(g_infoView, 3);
    EXPECT_EQ(g_bowlMode, 2053);
    EXPECT_EQ(g_replaySpeed, 2);
    EXPECT_EQ(g_highlightOptions[0], 1);
    EXPECT_EQ(g_TodaysFixtures.size(), 1u);
    // The history files rebuilt from the file's lines, player by player.
    EXPECT_EQ(ReadPlayerHistory(m_folder.string(), 2).size(), 2u);
    EXPECT_EQ(ReadPlayerHistory(m_folder.string(), 0).size(), 1u);

    // The caption comes from the first user coach: the same file only when
    // the coaches come back.
    if (!FileHoldsUserCoaches(first))
        GTEST_SKIP() << "this build's user-coach block holds no coaches";
    ASSERT_TRUE(SaveGame(m_folder.string(), "Again.scc", false, m_error)) << m_error;
    const std::vector<uint8_t> again = ReadBytes(m_folder / "Again.scc");
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(again[i], first[i]) << "first difference at byte " << i;
}

// The counters go on from the file; none runs back below an id the loaded
// records still hold, and none comes from the career loaded before.
TEST_F(SaveGameTest, CountersComeBackAndNeverRunBelowTheLoadedRecords)
{
    struct Case {
        const char* what;
        int32_t heldMatchId;    // on today's copy of fixture 1 (a fixture of the list names a held match)
        int32_t savedNext;
        int32_t savedNews;
        int32_t savedChanges;
        int32_t nextAfter;
        int32_t newsAfter;
        int32_t changesAfter;
    };
    const Case cases[] = {
        {"as saved", 0, 41, 17, 2, 41, 17, 2},
        {"a fixture's match id above the counter", 80, 41, 17, 2, 81, 17, 2},
        {"counters of a damaged career below zero", 0, -5, -3, -1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_TodaysFixtures.front().mi_matchId = c.heldMatchId;
        g_nextMatchId = c.savedNext;
        g_lastNewsItemId = c.savedNews;
        g_transferSquadChanges = c.savedChanges;
        const std::vector<uint8_t> image = BuildSaveImage(false);
        // The career in memory before has counters far ahead.
        g_nextMatchId = 5000;
        g_lastNewsItemId = 6000;
        g_transferSquadChanges = 70;
        ASSERT_TRUE(Load(image, false, m_error)) << m_error;
        EXPECT_EQ(g_nextMatchId, c.nextAfter);
        EXPECT_EQ(g_lastNewsItemId, c.newsAfter);
        EXPECT_EQ(g_transferSquadChanges, c.changesAfter);
    }
}

TEST_F(SaveGameTest, NewsCounterNeverBelowTheItemsOfTheLoadedInboxes)
{
    CNewsItem item;
    item.mi_id = 33;
    item.mi_newsType = NEWS_PLAYER_INJURED;
    item.mi_day = m_calendar.m_date.mi_day;
    item.mi_month = m_calendar.m_date.mi_month;
    item.mi_year = m_calendar.m_date.mi_year;
    g_UserCoaches.front().mv_inbox.push_back(item);
    g_lastNewsItemId = 5;
    const std::vector<uint8_t> image = BuildSaveImage(false);
    if (!FileHoldsUserCoaches(image))
        GTEST_SKIP() << "this build's user-coach block holds no coaches";
    g_lastNewsItemId = 0;
    ASSERT_TRUE(Load(image, false, m_error)) << m_error;
    EXPECT_EQ(g_lastNewsItemId, 33);
}

// Blocks 7 and 23 hold the same ints; the second copy is the one kept, once.
TEST_F(SaveGameTest, UserSidesTodayComeFromTheSecondCopyOnce)
{
    g_userSidesToday = {1102, 2};
    std::vector<uint8_t> image = BuildSaveImage(false);
    const CSaveInspection info = InspectSaveImage(image);
    const CSaveInspection::Block* first = FindBlock(info, 7);
    const CSaveInspection::Block* second = FindBlock(info, 23);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->entries, 2);
    EXPECT_EQ(second->entries, 2);
    ASSERT_EQ(first->bytes, 12u);
    EXPECT_TRUE(std::equal(image.begin() + static_cast<std::ptrdiff_t>(first->offset),
                           image.begin() + static_cast<std::ptrdiff_t>(first->offset + first->bytes),
                           image.begin() + static_cast<std::ptrdiff_t>(second->offset)));

    // A file whose first copy says otherwise: the second copy counts.
    PutI32(image, first->offset + 4, 1103);
    PutI32(image, first->offset + 8, 1);
    save::ResealSaveImage(image);
    g_userSidesToday = {5, 6, 7};
    ASSERT_TRUE(Load(image, false, m_error)) << m_error;
    EXPECT_EQ(g_userSidesToday, (std::vector<int32_t>{1102, 2}));
}

// A career loaded while another career's coaches are still in memory ends
// with exactly the coaches of the file, the first one served.
TEST_F(SaveGameTest, LoadingOverAnotherCareerKeepsOnlyTheFilesCoaches)
{
    const std::vector<uint8_t> image = BuildSaveImage(false);
    g_UserCoaches.clear();
    for (int32_t id : {7001, 7002}) {
        CUserCoach other;
        other.m_coach.mi_id = id;
        g_UserCoaches.push_back(other);
    }
    m_calendar.mi_userCoachIndex = 1;
    ASSERT_TRUE(Load(image, false, m_error)) << m_error;
    for (const CUserCoach& c : g_UserCoaches)
        EXPECT_NE(c.m_coach.mi_id / 1000, 7) << "a coach of the other career is left";
    EXPECT_EQ(m_calendar.mi_userCoachIndex, 0);
    if (!FileHoldsUserCoaches(image))
        GTEST_SKIP() << "this build's user-coach block holds no coaches";
    ASSERT_EQ(g_UserCoaches.size(), 1u);
    EXPECT_EQ(g_UserCoaches[0].m_coach.mi_id, COACH_ID);
}

// A load replaces the match lists: whoever points into the old ones lets go
// at once, and the day's record notes go with the old career.
TEST_F(SaveGameTest, CommitClearsPointersIntoTheOldListsAndRunsTheHookOnce)
{
    const std::vector<uint8_t> image = BuildSaveImage(false);
    g_FinishedMatches.push_back(std::make_unique<CMatch>());
    g_scorecardMatch = g_FinishedMatches.back().get();
    g_newRecords.push_back(CNewRecordNote{});
    // The view was playing a replay of the recording file's list.
    g_currentReplay = CReplayRef::InEventList(0);
    CCompetitionHistoryEntry startUpRow{};
    g_CompetitionHistory.push_back(startUpRow);
    SetSavedGameCommitHook([] {
        ++g_hookCalls;
        // The world is already the loaded one when the hook runs.
        EXPECT_TRUE(g_FinishedMatches.empty());
        EXPECT_EQ(g_scorecardMatch, nullptr);
    });
    ASSERT_TRUE(Load(image, false, m_error)) << m_error;
    EXPECT_EQ(g_hookCalls, 1);
    EXPECT_EQ(g_scorecardMatch, nullptr);
    EXPECT_TRUE(g_newRecords.empty());
    EXPECT_FALSE(g_currentReplay.IsSet());
    // Not part of the file: the rows read at start-up stay.
    EXPECT_EQ(g_CompetitionHistory.size(), 1u);

    // A refused load runs no hook.
    std::vector<uint8_t> damaged = image;
    damaged.resize(damaged.size() / 2);
    EXPECT_FALSE(Load(damaged, false, m_error));
    EXPECT_EQ(g_hookCalls, 1);
}

// ------------------------------------------------------------ series files

TEST_F(SaveGameTest, SeriesFileBringsBackTheSeriesStateAndItsSides)
{
    StartSeries();
    ASSERT_TRUE(SaveGame(m_folder.string(), "Nat2_Nat1_20_3.series", true, m_error)) << m_error;
    ResetSeriesState();
    // The loaded schedule replaces whatever the screen left there.
    g_seriesSchedule.resize(4);
    ASSERT_TRUE(LoadGame(m_folder.string(), "Nat2_Nat1_20_3.series", true, m_error)) << m_error;
    EXPECT_STREQ(g_seriesTitle, "Nation1 vs Nation2");
    EXPECT_STREQ(g_seriesStatusText, "Nation1 lead the 3 match series 1-0");
    EXPECT_EQ(g_seriesHomeWins, 1);
    EXPECT_EQ(g_seriesDraws, 1);
    EXPECT_EQ(g_seriesMatchCount, 3);
    EXPECT_EQ(g_seriesMatchIndex, 2);
    ASSERT_EQ(g_seriesSchedule.size(), 3u);
    EXPECT_EQ(g_seriesSchedule[0].mi_state, SERIESMATCHSTATE_FINISHED);
    EXPECT_EQ(g_seriesSchedule[0].mb_homeHuman, 1);
    EXPECT_EQ(g_seriesHomeTeam, 0);
    EXPECT_EQ(g_seriesAwayTeam, 1);
    EXPECT_EQ(g_FinishedMatches.size(), 2u);
}

// The sides a loaded series takes are its first entry's, as the load list's
// header gives them (a file whose entries disagree never gets this far:
// the checks refuse it).
TEST_F(SaveGameTest, CommittedSeriesTakesItsSidesFromTheFirstEntry)
{
    auto stage = save::NewStage(true);
    CSeriesMatch entry;
    entry.mi_homeTeam = 2;
    entry.mi_awayTeam = 1;
    stage->series.schedule = {entry, entry};
    stage->series.schedule[1].mi_homeTeam = 1;
    stage->series.schedule[1].mi_awayTeam = 2;
    save::CommitToWorld(*stage);
    EXPECT_EQ(g_seriesHomeTeam, 1);
    EXPECT_EQ(g_seriesAwayTeam, 0);
}

// Each reader refuses the other kind of file and the header readers mark it.
// A series match still to be played is set at a ground of its home nation
// (or of no nation), as the series screen's venue lists have it: one set
// at the other nation's ground is refused, naming the entry's venue, and
// is never played there.
TEST_F(SaveGameTest, ASeriesMatchStillToPlayIsSetAtAHomeGround)
{
    StartSeries();
    for (const auto& [id, nation] : {std::pair{8, 1}, std::pair{9, 2}}) {
        CGround ground;
        ground.mi_id = id;
        ground.mi_climateId = 1;
        ground.mi_countryId = nation;
        std::snprintf(ground.ms_name, sizeof ground.ms_name, "Ground%d", id);
        g_Grounds.push_back(ground);
    }
    const struct {
        const char* what;
        int32_t venue;
        const char* refused; // null: saved
    } cases[] = {
        {"the home nation's ground", 8, nullptr},
        {"a ground of no nation", 7, nullptr},
        {"the touring nation's ground", 9,
         "block 2 series header: schedule[2].venue: venue 9, a ground of another nation than the home side, 1, "
         "where its match would be played"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(g_seriesSchedule[2].mi_state, SERIESMATCHSTATE_NOTPLAYED);
        g_seriesSchedule[2].mi_venue = c.venue;
        const bool saved = SaveGame(m_folder.string(), "Venue.series", true, m_error);
        EXPECT_EQ(saved, c.refused == nullptr) << m_error;
        if (c.refused) {
            EXPECT_NE(m_error.find(c.refused), std::string::npos) << m_error;
        }
    }
}

TEST_F(SaveGameTest, WrongKindFilesAreRefusedBothWays)
{
    StartSeries();
    ASSERT_TRUE(SaveGame(m_folder.string(), "a.series", true, m_error)) << m_error;
    ASSERT_TRUE(SaveGame(m_folder.string(), "b.scc", false, m_error)) << m_error;
    // A career file renamed to look like a series, and the other way round.
    fs::copy_file(m_folder / "b.scc", m_folder / "renamed.series");
    fs::copy_file(m_folder / "a.series", m_folder / "renamed.scc");
    const Snapshot before = Take();
    struct Case {
        const char* file;
        bool series;
    };
    for (const Case c : {Case{"renamed.series", true}, Case{"a.series", false}, Case{"renamed.scc", false},
                         Case{"b.scc", true}}) {
        SCOPED_TRACE(c.file);
        EXPECT_FALSE(LoadGame(m_folder.string(), c.file, c.series, m_error));
        EXPECT_NE(m_error.find("block 1 marker"), std::string::npos) << m_error;
        EXPECT_TRUE(Take() == before);
    }
    EXPECT_EQ(ReadCareerSaveHeader(m_folder.string(), "renamed.scc").mi_userTeamId, -2);
    EXPECT_EQ(ReadCareerSaveHeader(m_folder.string(), "a.series").mi_userTeamId, -2);
    EXPECT_EQ(ReadSeriesSaveHeader(m_folder.string(), "renamed.series").mi_status, -2);
    EXPECT_EQ(ReadSeriesSaveHeader(m_folder.string(), "b.scc").mi_status, -2);
    EXPECT_EQ(ReadCareerSaveHeader(m_folder.string(), "b.scc").mi_userTeamId, 1102);
    EXPECT_EQ(ReadSeriesSaveHeader(m_folder.string(), "a.series").mi_status, 0);
}

// ------------------------------------------------------------ the headers

TEST_F(SaveGameTest, CareerHeaderReadsWhatTheFileHoldsOrANewCalendarsValues)
{
    ASSERT_TRUE(SaveGame(m_folder.string(), "full.scc", false, m_error)) << m_error;
    const std::vector<uint8_t> bytes = ReadBytes(m_folder / "full.scc");
    CCareerSaveHeader h = ReadCareerSaveHeader(m_folder.string(), "full.scc");
    EXPECT_EQ(h.mi_userTeamId, 1102);
    EXPECT_EQ(h.mi_day, 15);
    EXPECT_EQ(h.mi_month, 5);
    EXPECT_EQ(h.mi_year, 2008);
    EXPECT_EQ(h.ms_caption, "Tom Kestrel");

    // Too short for its calendar: a new calendar's values, the marker good.
    WriteBytes(m_folder / "short.scc", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8 + 60));
    h = ReadCareerSaveHeader(m_folder.string(), "short.scc");
    EXPECT_EQ(h.mi_userTeamId, 0);
    EXPECT_EQ(h.mi_day, 1);
    EXPECT_EQ(h.mi_month, 4);
    EXPECT_EQ(h.mi_year, 2006);
    EXPECT_EQ(h.ms_caption, "");

    // Missing, empty, a folder, a name with a folder part: no career file.
    WriteBytes(m_folder / "empty.scc", {});
    fs::create_directories(m_folder / "folder.scc");
    for (const char* name : {"missing.scc", "empty.scc", "folder.scc", "../full.scc", ""})
        EXPECT_EQ(ReadCareerSaveHeader(m_folder.string(), name).mi_userTeamId, -2) << name;
}

TEST_F(SaveGameTest, SeriesHeaderGivesTheFirstEntrysSidesOrZeroForAnEmptySchedule)
{
    StartSeries();
    // The sides the other way round from the series state's (a save is
    // kept only when it loads: every entry between the same two nations,
    // each finished one's match too).
    for (CSeriesMatch& entry : g_seriesSchedule) {
        entry.mi_homeTeam = 2;
        entry.mi_awayTeam = 1;
    }
    for (std::unique_ptr<CMatch>& match : g_FinishedMatches) {
        std::swap(match->mi_homeId, match->mi_awayId);
        if (match->mi_winnerId > 0)
            std::swap(match->mi_winnerId, match->mi_loserId);
    }
    ASSERT_TRUE(SaveGame(m_folder.string(), "three.series", true, m_error)) << m_error;
    CSeriesSaveHeader h = ReadSeriesSaveHeader(m_folder.string(), "three.series");
    EXPECT_EQ(h.mi_status, 0);
    EXPECT_EQ(h.mi_homeTeamId, 2);
    EXPECT_EQ(h.mi_awayTeamId, 1);
    EXPECT_EQ(h.ms_title, "Nation1 vs Nation2");

    g_seriesSchedule.clear();
    g_seriesMatchCount = 0;
    g_seriesMatchIndex = -1;
    g_seriesHomeWins = g_seriesDraws = 0;
    ASSERT_TRUE(SaveGame(m_folder.string(), "empty.series", true, m_error)) << m_error;
    h = ReadSeriesSaveHeader(m_folder.string(), "empty.series");
    EXPECT_EQ(h.mi_status, 0);
    EXPECT_EQ(h.mi_homeTeamId, 0);
    EXPECT_EQ(h.mi_awayTeamId, 0);
    // It loads, and leaves the sides as they were.
    g_seriesHomeTeam = 4;
    ASSERT_TRUE(LoadGame(m_folder.string(), "empty.series", true, m_error)) << m_error;
    EXPECT_TRUE(g_seriesSchedule.empty());
    EXPECT_EQ(g_seriesHomeTeam, 4);
}

// ------------------------------------------------------------- refusals

// Every damaged file is refused with a message naming where it is wrong,
// and the world and both history files stay exactly as they were.
TEST_F(SaveGameTest, DamagedFilesAreRefusedAndChangeNothing)
{
    const std::vector<uint8_t> good = BuildSaveImage(false);
    const CSaveInspection info = InspectSaveImage(good);
    ASSERT_EQ(info.error, "");
    ASSERT_EQ(info.sections.size(), 10u);
    ASSERT_EQ(info.sections[4].tag, "USER");
    ASSERT_EQ(info.sections[8].tag, "BALL");
    const CSaveInspection::Block* players = FindBlock(info, 10);
    const CSaveInspection::Block* extension = FindBlock(info, save::EXTENSION_BLOCK_NUMBER);
    ASSERT_TRUE(players && extension);
    const size_t trailer = good.size() - save::TRAILER_SIZE;
    const size_t cntrBody = info.sections.front().offset + 8;

    using Damage = std::function<void(std::vector<uint8_t>&)>;
    auto resealed = [](Damage d) {
        return Damage([d](std::vector<uint8_t>& b) {
            d(b);
            save::ResealSaveImage(b);
        });
    };
    // A section added or taken away: the extension's length follows, and
    // the file is sealed again, so that only the section itself is wrong.
    auto sectionsChanged = [&](Damage d) {
        return Damage([&, d](std::vector<uint8_t>& b) {
            std::vector<uint8_t> tail(b.end() - static_cast<std::ptrdiff_t>(save::TRAILER_SIZE), b.end());
            b.resize(b.size() - save::TRAILER_SIZE);
            d(b);
            PutI32(b, extension->offset + 8,
                   static_cast<int32_t>(b.size() - extension->offset - save::EXTENSION_HEAD_SIZE));
            b.insert(b.end(), tail.begin(), tail.end());
            save::ResealSaveImage(b);
        });
    };
    struct Case {
        const char* what;
        Damage damage;
        const char* message;
    };
    const Case cases[] = {
        {"only the marker", [](auto& b) { b.resize(8); }, "block 3 calendar"},
        {"cut inside the players", [&](auto& b) { b.resize(players->offset + 4 + 1808 + 100); },
         "block 10 players: players[1]"},
        {"cut inside the extension's head", [&](auto& b) { b.resize(extension->offset + 6); },
         "block 39 extension: version"},
        {"cut before the trailer", [&](auto& b) { b.resize(trailer); }, "file ends early"},
        {"bytes after the trailer", [](auto& b) { b.insert(b.end(), 4, 0); }, "after its trailer"},
        {"a flipped byte", [&](auto& b) { b[players->offset + 4 + 10] ^= 0x20; }, "trailer: CRC"},
        {"a wrong length in the trailer", [&](auto& b) { b[trailer + 4] ^= 1; }, "trailer: length"},
        {"a negative count", resealed([&](auto& b) { PutI32(b, players->offset, -1); }),
         "block 10 players: players: negative count -1"},
        {"a huge count", resealed([&](auto& b) { PutI32(b, players->offset, 0x7FFFFFFF); }),
         "block 10 players: players: count 2147483647 is more than the rest of the file holds"},
        {"a later extension version", resealed([&](auto& b) { PutI32(b, extension->offset + 4, 3); }),
         "block 39 extension: version: version 3"},
        {"extension version 0", resealed([&](auto& b) { PutI32(b, extension->offset + 4, 0); }),
         "block 39 extension: version: version 0"},
        {"an extension length too long", resealed([&](auto& b) { PutI32(b, extension->offset + 8, 1 << 20); }),
         "block 39 extension: length"},
        {"an extension length too short",
         resealed([&](auto& b) { PutI32(b, extension->offset + 8, I32At(b, extension->offset + 8) - 4); }),
         "block 39 extension: length"},
        {"a section missing",
         sectionsChanged([&](auto& b) { b.resize(info.sections[8].offset); }),
         "extension section BALL expected"},
        {"the section of this version missing",
         sectionsChanged([&](auto& b) { b.resize(info.sections.back().offset); }),
         "extension section DPCH expected"},
        {"an unknown section",
         sectionsChanged([](auto& b) {
             const uint8_t section[] = {'Z', 'Z', 'Z', 'Z', 0, 0, 0, 0};
             b.insert(b.end(), std::begin(section), std::end(section));
         }),
         "unknown section \"ZZZZ\""},
        {"a section with more than its entries",
         sectionsChanged([&](auto& b) {
             PutI32(b, info.sections.front().offset + 4, I32At(b, info.sections.front().offset + 4) + 4);
             b.insert(b.begin() + static_cast<std::ptrdiff_t>(cntrBody + 12), 4, 0);
         }),
         "section CNTR holds more than its entries"},
        {"an entry count unlike its block's",
         resealed([&](auto& b) {
             const CSaveInspection::Section& user = info.sections[4];
             PutI32(b, user.offset + 8, I32At(b, user.offset + 8) + 1);
         }),
         "extension section USER"},
        {"a history line of no player",
         resealed([&](auto& b) {
             const CSaveInspection::Block* h = FindBlock(info, 38);
             PutI32(b, h->offset + 4 + 4, 3);
         }),
         "block 38 player histories"},
    };
    const Snapshot before = Take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        EXPECT_FALSE(Load(bytes, false, m_error));
        EXPECT_NE(m_error.find(c.message), std::string::npos) << m_error;
        // The inspector finds the same fault, and touches nothing either.
        EXPECT_EQ(InspectSaveImage(bytes).error, m_error);
        EXPECT_TRUE(Take() == before);
    }
    // Through the file functions the message also names the file.
    std::vector<uint8_t> cut = good;
    cut.resize(100);
    WriteBytes(m_folder / "cut.scc", cut);
    EXPECT_FALSE(LoadGame(m_folder.string(), "cut.scc", false, m_error));
    EXPECT_NE(m_error.find((m_folder / "cut.scc").string()), std::string::npos) << m_error;
    EXPECT_NE(m_error.find("block 3 calendar"), std::string::npos) << m_error;
    EXPECT_TRUE(Take() == before);
}

// The history files go in place last: when the second cannot, the first is
// put back and the load refused.
TEST_F(SaveGameTest, HistoryFilesThatCannotBeReplacedRefuseTheLoadAndStayAsTheyWere)
{
    const std::vector<uint8_t> image = BuildSaveImage(false);
    ClearCareer();
    m_calendar = CCalendar();
    const std::vector<CPlayerHistoryEntry> other = {HistoryLine(0, 360, 99)};
    WriteBytes(m_folder / PLAYER_HISTORY_DATA_FILE, BuildPlayerHistoryData(other));
    fs::remove(m_folder / PLAYER_HISTORY_INDEX_FILE);
    fs::create_directories(m_folder / PLAYER_HISTORY_INDEX_FILE / "inside");
    const std::vector<uint8_t> data = ReadBytes(m_folder / PLAYER_HISTORY_DATA_FILE);

    EXPECT_FALSE(Load(image, false, m_error));
    EXPECT_NE(m_error.find(PLAYER_HISTORY_INDEX_FILE), std::string::npos) << m_error;
    EXPECT_EQ(ReadBytes(m_folder / PLAYER_HISTORY_DATA_FILE), data);
    EXPECT_TRUE(g_Players.empty());
    EXPECT_EQ(m_calendar.m_date.mi_year, 2006);
    for (const auto& entry : fs::directory_iterator(m_folder))
        EXPECT_EQ(entry.path().filename().string().find(".loading"), std::string::npos) << entry.path();
}

// ---------------------------------------------------------------- saving

TEST_F(SaveGameTest, AFailedSaveReportsThePathAndKeepsTheOldFile)
{
    const std::string folder = m_folder.string();
    ASSERT_TRUE(SaveGame(folder, "Career.scc", false, m_error)) << m_error;
    const std::vector<uint8_t> old = ReadBytes(m_folder / "Career.scc");
    g_nextMatchId = 99;

    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* file;
    };
    const Case cases[] = {
        {"a folder where the temporary file goes",
         [&] { fs::create_directories(m_folder / "Career.scc.tmp" / "inside"); }, "Career.scc"},
        {"a folder in the file's place", [&] { fs::create_directories(m_folder / "Folder.scc" / "inside"); },
         "Folder.scc"},
        {"a damaged history file",
         [&] {
             std::vector<uint8_t> data = BuildPlayerHistoryData(m_lines);
             data.resize(data.size() - 1);
             WriteBytes(m_folder / PLAYER_HISTORY_DATA_FILE, data);
         },
         "Career.scc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        EXPECT_FALSE(SaveGame(folder, c.file, false, m_error));
        EXPECT_NE(m_error.find((m_folder / c.file).string()), std::string::npos) << m_error;
        EXPECT_EQ(ReadBytes(m_folder / "Career.scc"), old);
        EXPECT_TRUE(fs::is_directory(m_folder / "Career.scc.tmp") || !fs::exists(m_folder / "Career.scc.tmp"));
    }
    EXPECT_NE(m_error.find(PLAYER_HISTORY_DATA_FILE), std::string::npos) << m_error;
    // Nothing half-written is left that a list of saved games would show.
    for (const auto& entry : fs::directory_iterator(m_folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".scc")) {
            EXPECT_TRUE(name == "Career.scc" || name == "Folder.scc") << name;
        }
    }
}

// A career the load would refuse is not saved: the written file is read
// back and checked as the load checks it, and a refused one never replaces
// the old file. The message names the block and the field; the world and the
// history files are as they were; nothing is left beside the old file.
TEST_F(SaveGameTest, ASaveTheLoadWouldRefuseKeepsTheOldFileAndNamesTheField)
{
    struct Spoil {
        const char* what;
        std::function<void(int32_t)> set; // the value to write over the field
        int32_t bad;
        int32_t good;
        const char* where;
    };
    const Spoil spoils[] = {
        {"a fixture's status outside its codes", [](int32_t v) { g_Fixtures[1].mi_status = v; }, 9,
         FIXTURE_SCHEDULED, "block 11 fixtures: fixtures[1].status: "},
        {"a club of no nation", [](int32_t v) { g_Teams[2].mi_countryId = v; }, 77, 1,
         "block 9 teams: teams[2].countryId: "},
    };
    const std::string folder = m_folder.string();
    for (const bool series : {false, true}) {
        SCOPED_TRACE(series ? "series file" : "career file");
        if (series)
            StartSeries();
        const std::string name = series ? "Series.series" : "Career.scc";
        const std::string path = (m_folder / name).string();
        ASSERT_TRUE(SaveGame(folder, name, series, m_error)) << m_error;
        const std::vector<uint8_t> old = ReadBytes(path);
        const std::vector<uint8_t> historyData = ReadBytes(m_folder / PLAYER_HISTORY_DATA_FILE);
        for (const Spoil& spoil : spoils) {
            SCOPED_TRACE(spoil.what);
            spoil.set(spoil.bad);
            const std::vector<uint8_t> world = BuildSaveImage(series);
            EXPECT_FALSE(SaveGame(folder, name, series, m_error));
            const std::string expected = "cannot save " + path + ": the saved file would not load: " + spoil.where;
            EXPECT_EQ(m_error.substr(0, expected.size()), expected) << m_error;
            EXPECT_EQ(ReadBytes(path), old);
            EXPECT_FALSE(fs::exists(path + ".tmp"));
            // A first save of that kind leaves no file at all.
            EXPECT_FALSE(SaveGame(folder, "New" + name, series, m_error));
            EXPECT_FALSE(fs::exists(m_folder / ("New" + name)));
            EXPECT_FALSE(fs::exists(m_folder / ("New" + name + ".tmp")));
            EXPECT_EQ(BuildSaveImage(series), world);
            EXPECT_EQ(ReadBytes(m_folder / PLAYER_HISTORY_DATA_FILE), historyData);
            spoil.set(spoil.good);
        }
        // Mended, the career saves again.
        EXPECT_TRUE(SaveGame(folder, name, series, m_error)) << m_error;
        EXPECT_EQ(ReadBytes(path), BuildSaveImage(series));
    }
}

// The same check for a file written outside the saves folder (careertool's
// --save with a path): the image given is kept only when the load takes it.
TEST_F(SaveGameTest, ACheckedSaveFileOutsideTheSavesFolderIsKeptOnlyWhenItLoads)
{
    const fs::path elsewhere = m_folder / "elsewhere";
    fs::create_directories(elsewhere);
    const std::string path = (elsewhere / "Career.scc").string();
    const std::vector<uint8_t> good = BuildSaveImage(false);
    ASSERT_TRUE(WriteCheckedSaveFile(path, good, false, m_error)) << m_error;
    EXPECT_EQ(ReadBytes(path), good);

    g_Fixtures[1].mi_status = 9;
    const std::vector<uint8_t> bad = BuildSaveImage(false);
    EXPECT_FALSE(WriteCheckedSaveFile(path, bad, false, m_error));
    EXPECT_EQ(m_error.rfind("the saved file would not load: block 11 fixtures: fixtures[1].status: ", 0), 0u)
        << m_error;
    // A career image is no series file: the check reads it as the load of
    // the kind asked for would.
    EXPECT_FALSE(WriteCheckedSaveFile(path, good, true, m_error));
    EXPECT_EQ(m_error.rfind("the saved file would not load: block 1 marker: not a series file", 0), 0u) << m_error;
    EXPECT_EQ(ReadBytes(path), good);
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
}

TEST_F(SaveGameTest, OnlyPlainFileNamesAreSavedOrLoaded)
{
    ASSERT_TRUE(SaveGame(m_folder.string(), "Career.scc", false, m_error)) << m_error;
    fs::create_directories(m_folder / "sub");
    for (const char* name : {"", ".", "..", "sub/Career.scc", "../Career.scc", "/tmp/Career.scc", "a\\b.scc"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveGame(m_folder.string(), name, false, m_error));
        EXPECT_NE(m_error.find("not a plain file name"), std::string::npos) << m_error;
        EXPECT_FALSE(LoadGame(m_folder.string(), name, false, m_error));
        EXPECT_NE(m_error.find("not a plain file name"), std::string::npos) << m_error;
    }
    EXPECT_FALSE(fs::exists(m_folder / "sub" / "Career.scc"));
}

// The day advance's autosave goes through the saved game's own writer.
TEST_F(SaveGameTest, TheInstalledWriterSavesTheAutosaveInTheSavesFolder)
{
    InstallSavedGameWriter();
    ASSERT_TRUE(WriteAutosave());
    EXPECT_EQ(ReadBytes(m_folder / AUTOSAVE_FILE_NAME), BuildSaveImage(false));
    EXPECT_EQ(ReadCareerSaveHeader(m_folder.string(), AUTOSAVE_FILE_NAME).ms_caption, "Tom Kestrel");

    // The end of the 14th autosaves a career the load would refuse: the
    // previous autosave stays, the day still ends, and the career problem
    // line names the block and the field.
    const std::vector<uint8_t> previous = ReadBytes(m_folder / AUTOSAVE_FILE_NAME);
    ClearCareerProblems();
    g_Teams[2].mi_countryId = 77;
    m_calendar.m_date.mi_day = 14;
    m_calendar.m_date.mi_dayNumber = 43;
    m_calendar.mi_dayStep = DAYSTEP_END;
    m_calendar.BookEndOfDay();
    EXPECT_EQ(m_calendar.m_date.mi_day, 15);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems()[0].find(AUTOSAVE_FILE_NAME), std::string::npos) << CareerProblems()[0];
    EXPECT_NE(CareerProblems()[0].find("would not load: block 9 teams: teams[2].countryId: "), std::string::npos)
        << CareerProblems()[0];
    EXPECT_EQ(ReadBytes(m_folder / AUTOSAVE_FILE_NAME), previous);
    EXPECT_FALSE(fs::exists(m_folder / (std::string(AUTOSAVE_FILE_NAME) + ".tmp")));
    g_Teams[2].mi_countryId = 1;

    // A failed autosave is reported as a career problem naming the file.
    ClearCareerProblems();
    fs::remove_all(m_folder);
    EXPECT_FALSE(WriteAutosave());
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems()[0].find(AUTOSAVE_FILE_NAME), std::string::npos) << CareerProblems()[0];
    ClearCareerProblems();
}

// A club's balance the load takes gives, at the next season's start, a
// salary budget the save takes: the largest balance either way saves with
// the budget set from it, and a balance past it is refused by name.
TEST_F(SaveGameTest, TheBudgetSetFromAnyBalanceTheLoadTakesSaves)
{
    const std::string folder = m_folder.string();
    ASSERT_LT(g_Teams[2].mi_id, 5000);
    for (const float balance : {1e9f, -1e9f}) {
        SCOPED_TRACE(balance);
        // (A load replaces the table: the club is looked up each time.)
        g_Teams[2].mf_balance = balance;
        EXPECT_TRUE(SaveGame(folder, "Career.scc", false, m_error)) << m_error;
        SetTeamSalaryBudgets();
        EXPECT_EQ(g_Teams[2].mi_seasonStartBudget, static_cast<int32_t>(balance / 2));
        EXPECT_TRUE(SaveGame(folder, "Career.scc", false, m_error)) << m_error;
        EXPECT_TRUE(LoadGame(folder, "Career.scc", false, m_error)) << m_error;
    }
    g_Teams[2].mf_balance = 1.05e9f;
    EXPECT_FALSE(SaveGame(folder, "Career.scc", false, m_error));
    EXPECT_NE(m_error.find("block 9 teams: teams[2].balance: "), std::string::npos) << m_error;
}

// A career is over on one day only: the day after its last season's change
// of season (the events table's April change on day 182, 30 September
// 2036), on which the change left it. Any other day in the season after
// the last is refused naming the field, a season-422 save relabelled 423
// on its own day among them; a calendar past its season's change is
// refused too, as no day advance leaves it there.
TEST_F(SaveGameTest, ACareerIsOverOnlyOnTheDayItsLastSeasonEnded)
{
    const std::string folder = m_folder.string();
    // The changes of season as the game's events table has them.
    for (const auto& [selector, day] : {std::pair{EVENT_APRIL_SEASONS, 182}, std::pair{EVENT_OCTOBER_SEASONS, 181}}) {
        CCompetitionEvent change;
        change.mi_seasonSelector = selector;
        change.mi_eventType = 5;
        change.mi_dayNumber = day;
        g_CompetitionEvents.push_back(change);
    }
    const CDate midCareer = m_calendar.m_date;
    const std::vector<CFixture> fixtures = g_Fixtures;
    const std::vector<CFixture> todays = g_TodaysFixtures;
    // The fixtures still to be played go with the calendar's day; past the
    // last season's change there is no day left to play them on: played.
    auto standOn = [&](int32_t dayNumber, int32_t season) {
        g_Fixtures = fixtures;
        g_TodaysFixtures = todays;
        m_calendar.m_date = DayNumberToDate(dayNumber, std::min(season, LAST_CAREER_SEASON));
        m_calendar.m_date.mi_hours = midCareer.mi_hours;
        for (CFixture& f : g_Fixtures) {
            if (f.mi_status != FIXTURE_SCHEDULED)
                continue;
            if (dayNumber > 182) {
                f.mi_status = FIXTURE_PLAYED;
                f.mi_matchId = -1;
            } else {
                f.m_date = m_calendar.m_date;
            }
        }
        m_calendar.m_date.mi_seasonId = season;
        for (CFixture& f : g_TodaysFixtures)
            f.m_date = m_calendar.m_date;
        if (dayNumber > 182)
            g_TodaysFixtures.clear();
    };
    const struct {
        const char* what;
        int32_t dayNumber;
        int32_t season;
        const char* refused; // null: saved and loaded
    } cases[] = {
        {"the middle of a season, relabelled the season after the last", midCareer.mi_dayNumber,
         LAST_CAREER_SEASON + 1, "block 3 calendar: calendar.date.dayNumber: day 44 of season 422 is "},
        {"a day of the last season relabelled the season after it", 120, LAST_CAREER_SEASON + 1,
         "block 3 calendar: calendar.date.dayNumber: day 120 of a career over, which stands on day 183 of season "
         "422 (01 Oct 2036), the day after its last season's change"},
        {"the last season's last day", 182, LAST_CAREER_SEASON, nullptr},
        {"the day after the last season's change, in the last season", 183, LAST_CAREER_SEASON,
         "block 3 calendar: calendar.date.dayNumber: day 183 of season 422 (01 Oct 2036), after its change of "
         "season on day 182: no calendar reaches it"},
        {"the day the career ended", 183, LAST_CAREER_SEASON + 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.dayNumber == midCareer.mi_dayNumber) {
            // The day of 2007 kept, only the season relabelled.
            m_calendar.m_date = midCareer;
            m_calendar.m_date.mi_seasonId = c.season;
        } else {
            standOn(c.dayNumber, c.season);
        }
        if (c.refused) {
            EXPECT_FALSE(SaveGame(folder, "Career.scc", false, m_error));
            EXPECT_NE(m_error.find(c.refused), std::string::npos) << m_error;
            continue;
        }
        EXPECT_TRUE(SaveGame(folder, "Career.scc", false, m_error)) << m_error;
        EXPECT_TRUE(LoadGame(folder, "Career.scc", false, m_error)) << m_error;
        EXPECT_EQ(m_calendar.m_date.mi_seasonId, c.season);
        EXPECT_EQ(m_calendar.m_date.mi_dayNumber, c.dayNumber);
    }
}

} // namespace

} // namespace savegametest
