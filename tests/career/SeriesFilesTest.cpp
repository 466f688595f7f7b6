// The series files: their names, the load list, saving and loading a
// series part-played and at every stage, and the damaged files the loader
// refuses with the world and the series as they were.
#include "SeriesFixture.h"

#include "career/SaveFrame.h"
#include "career/SaveGame.h"
#include "career/SeriesFiles.h"
#include "world/PlayerHistory.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace seriesfilestest {

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void StoreI32(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// A damage that stores one int32 at a place of the file.
std::function<void(std::vector<uint8_t>&)> PutI32(size_t at, int32_t value)
{
    return [=](std::vector<uint8_t>& b) { StoreI32(b, at, value); };
}

int32_t LoadI32(const std::vector<uint8_t>& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(bytes[at + static_cast<size_t>(i)]) << (8 * i);
    return static_cast<int32_t>(value);
}

// Where the series block's fields stand in a file.
constexpr size_t TITLE_AT = 8;
constexpr size_t STATUS_AT = TITLE_AT + SERIES_TEXT_SIZE;
constexpr size_t COUNTS_AT = STATUS_AT + SERIES_TEXT_SIZE; // home wins, away wins, draws, ties
constexpr size_t MATCH_COUNT_AT = COUNTS_AT + 16;
constexpr size_t ENTRIES_AT = MATCH_COUNT_AT + 4;
constexpr size_t ENTRY_SIZE = 30;
size_t EntryAt(size_t entry) { return ENTRIES_AT + 4 + ENTRY_SIZE * entry; }
constexpr size_t KIND = 0;
constexpr size_t SPARE = 4;
constexpr size_t VENUE = 8;
constexpr size_t STATE = 12;
constexpr size_t RESULT = 16;
constexpr size_t HOME = 20;
constexpr size_t AWAY = 24;
constexpr size_t HUMANS = 28;
size_t IndexAt(size_t entries) { return EntryAt(entries); }

// Everything a refused load must leave as it was: the world and the series
// as a series file holds them, what the file does not hold, and the
// player-history files.
struct Snapshot {
    std::vector<uint8_t> image;
    std::vector<int32_t> venues;
    int32_t counts[3] = {};
    uint8_t humans[2] = {};
    uint8_t started = 0;
    int32_t sides[2] = {};
    int32_t mode = 0;
    std::vector<uint8_t> history;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class SeriesFilesTest : public SeriesWorldTest {
protected:
    // Australia at home to England in three ODIs, the first a computer
    // match, the others with Australia's human coach; `played` of them
    // played or started.
    void PlaySeries(int played)
    {
        Schedule(SERIES_AUSTRALIA, SERIES_ENGLAND, {SERIESMATCH_ODI});
        g_seriesHomeHuman = 1;
        ASSERT_EQ(AddSeriesMatch(SERIESMATCH_ODI, SERIES_SPARE), SERIESADD_OK);
        ASSERT_EQ(AddSeriesMatch(SERIESMATCH_T20, SERIES_SPARE), SERIESADD_OK);
        Play(played);
        ASSERT_TRUE(CareerProblems().empty()) << CareerProblems().front();
    }

    std::string Save()
    {
        std::string name;
        std::string error;
        EXPECT_TRUE(SaveSeries(m_folder.string(), name, error)) << error;
        return name;
    }

    // Saves the series and loads the file back over it: the loader takes
    // it, and the schedule, the tally and the index are as they were.
    void SaveAndLoad()
    {
        const std::vector<CSeriesMatch> schedule = g_seriesSchedule;
        const std::vector<int32_t> tally = Tally();
        const int32_t index = g_seriesMatchIndex;
        const size_t live = g_LiveMatches.size();
        const size_t finished = g_FinishedMatches.size();
        const std::string name = Save();
        std::string error;
        ASSERT_TRUE(LoadSeries(m_folder.string(), name, error)) << error;
        ASSERT_NO_FATAL_FAILURE(ExpectSchedule(schedule));
        EXPECT_EQ(Tally(), tally);
        EXPECT_EQ(g_seriesMatchIndex, index);
        EXPECT_EQ(g_LiveMatches.size(), live);
        EXPECT_EQ(g_FinishedMatches.size(), finished);
    }

    // The schedule entry by entry as it was saved.
    static void ExpectSchedule(const std::vector<CSeriesMatch>& schedule)
    {
        ASSERT_EQ(g_seriesSchedule.size(), schedule.size());
        for (size_t i = 0; i < schedule.size(); ++i) {
            SCOPED_TRACE(i);
            const CSeriesMatch& e = g_seriesSchedule[i];
            EXPECT_EQ(e.mi_kind, schedule[i].mi_kind);
            EXPECT_EQ(e.mi_venue, schedule[i].mi_venue);
            EXPECT_EQ(e.mi_state, schedule[i].mi_state);
            EXPECT_EQ(e.mi_result, schedule[i].mi_result);
            EXPECT_EQ(e.mb_homeHuman, schedule[i].mb_homeHuman);
        }
    }

    static std::vector<int32_t> Tally() { return {g_seriesHomeWins, g_seriesAwayWins, g_seriesDraws, g_seriesTies}; }

    Snapshot Take() const
    {
        Snapshot s;
        s.image = BuildSaveImage(true);
        s.venues = g_seriesVenues;
        s.counts[0] = g_seriesTestCount;
        s.counts[1] = g_seriesOdiCount;
        s.counts[2] = g_seriesT20Count;
        s.humans[0] = g_seriesHomeHuman;
        s.humans[1] = g_seriesAwayHuman;
        s.started = g_seriesStarted;
        s.sides[0] = g_seriesHomeTeam;
        s.sides[1] = g_seriesAwayTeam;
        s.mode = m_calendar.mi_mode;
        s.history = ReadBytes(m_folder / PLAYER_HISTORY_DATA_FILE);
        return s;
    }
};

// After one match finished and one started of three, the file is named
// after the touring and home sides and the progress; loaded over another
// state it brings back the schedule, tally, status and index, the started
// match as the one live match and the finished one as match 0, and sets
// what it does not hold as a new series has it. Save, load and save give
// the same bytes; a later save writes a second file beside the first.
TEST_F(SeriesFilesTest, SaveAndLoadASeriesPartPlayed)
{
    ASSERT_NO_FATAL_FAILURE(PlaySeries(2));
    const std::string name = Save();
    EXPECT_EQ(name, "ENG_AUS_11_3.series");
    const std::vector<uint8_t> first = ReadBytes(m_folder / name);
    ASSERT_FALSE(first.empty());
    const std::vector<CSeriesMatch> schedule = g_seriesSchedule;
    const std::string status = g_seriesStatusText;
    const int32_t tally[4] = {g_seriesHomeWins, g_seriesAwayWins, g_seriesDraws, g_seriesTies};
    const int32_t liveId = g_LiveMatches.at(0)->mi_matchId;
    const int32_t finishedId = g_FinishedMatches.at(0)->mi_matchId;

    // Another state: what the file does not hold set otherwise.
    ResetSeries();
    g_seriesVenues = {1, 2};
    g_seriesOdiCount = 2;
    g_seriesHomeHuman = 0;
    g_seriesAwayHuman = 1;
    m_calendar.mi_mode = GAMEMODE_CAREER;
    std::string error;
    ASSERT_TRUE(LoadSeries(m_folder.string(), name, error)) << error;

    ASSERT_NO_FATAL_FAILURE(ExpectSchedule(schedule));
    EXPECT_EQ(g_seriesMatchCount, 3);
    EXPECT_EQ(g_seriesMatchIndex, 1);
    EXPECT_EQ(std::string(g_seriesStatusText), status);
    EXPECT_STREQ(g_seriesTitle, "Australia vs England");
    const int32_t loaded[4] = {g_seriesHomeWins, g_seriesAwayWins, g_seriesDraws, g_seriesTies};
    EXPECT_TRUE(std::equal(std::begin(tally), std::end(tally), std::begin(loaded)));
    ASSERT_EQ(g_LiveMatches.size(), 1u);
    EXPECT_EQ(g_LiveMatches[0]->mi_matchId, liveId);
    ASSERT_EQ(g_FinishedMatches.size(), 1u);
    EXPECT_EQ(g_FinishedMatches[0]->mi_matchId, finishedId);
    EXPECT_EQ(g_seriesHomeTeam, SERIES_AUSTRALIA - 1);
    EXPECT_EQ(g_seriesAwayTeam, SERIES_ENGLAND - 1);
    EXPECT_TRUE(g_seriesVenues.empty());
    EXPECT_EQ(g_seriesOdiCount, 0);
    EXPECT_EQ(g_seriesHomeHuman, 1);
    EXPECT_EQ(g_seriesAwayHuman, 0);
    EXPECT_EQ(g_seriesStarted, 1);
    EXPECT_EQ(m_calendar.mi_mode, GAMEMODE_SERIES);

    // Save, load, save: the same bytes.
    EXPECT_EQ(Save(), name);
    EXPECT_EQ(ReadBytes(m_folder / name), first);

    // The started match played to its end (the computer tossing and
    // captaining, as for a match without a user side) and booked: a second
    // file, the first one kept.
    CMatch& started = *g_LiveMatches.front();
    started.mb_homeHuman = started.mb_awayHuman = 0;
    started.mi_decision = DECISION_NONE;
    started.ComputerTossAndSetUp();
    ASSERT_TRUE(PlayMatchToEnd(started, false));
    FinishSeriesMatch();
    EXPECT_EQ(Save(), "ENG_AUS_20_3.series");
    EXPECT_EQ(ReadBytes(m_folder / name), first);
    EXPECT_TRUE(fs::exists(m_folder / "ENG_AUS_20_3.series"));
}

// The load list: the series files by name, ".series" in any letter case,
// each described by its header; a career file renamed reads as
// incompatible, and the loader refuses it with its message. The choice is
// -1 at every listing, 0 once a file is found.
TEST_F(SeriesFilesTest, LoadListAndAFileOfTheOtherKind)
{
    g_seriesLoadChoice = 3;
    EXPECT_EQ(ListSavedSeries(m_folder.string()), 0u);
    EXPECT_EQ(g_seriesLoadChoice, -1);

    ASSERT_NO_FATAL_FAILURE(PlaySeries(2));
    const std::string name = Save();
    std::string error;
    // A career file's bytes of the same world under a series name (a series
    // is no career the load would take, so SaveGame keeps no such file),
    // and what is no series file.
    WriteBytes(m_folder / "Career.SERIES", BuildSaveImage(false));
    fs::create_directories(m_folder / "folder.series");
    WriteBytes(m_folder / "notes.txt", {1, 2, 3});

    g_seriesLoadChoice = 1;
    ASSERT_EQ(ListSavedSeries(m_folder.string()), 2u);
    EXPECT_EQ(g_seriesLoadChoice, 0);
    EXPECT_EQ(g_seriesSaveFiles[0].ms_fileName, "Career.SERIES");
    EXPECT_EQ(g_seriesSaveFiles[0].ms_rowText, "Incompatible with this version");
    EXPECT_EQ(g_seriesSaveFiles[1].ms_fileName, name);
    EXPECT_EQ(g_seriesSaveFiles[1].ms_rowText, "Australia vs England (ENG_AUS_11_3.series)");

    const Snapshot before = Take();
    EXPECT_FALSE(LoadSeries(m_folder.string(), "Career.SERIES", error));
    EXPECT_NE(error.find("block 1 marker: not a series file"), std::string::npos) << error;
    EXPECT_TRUE(Take() == before);
}

// The name's parts come from the nations' short names made safe: a loaded
// world's "../x" or "a/b" cannot take the file out of the saves folder.
// A save that cannot be written gives the writer's reason.
TEST_F(SeriesFilesTest, NamesStayInTheSavesFolderAndFailuresAreReported)
{
    ASSERT_NO_FATAL_FAILURE(PlaySeries(1));
    std::memcpy(FindCountry(SERIES_AUSTRALIA)->ms_shortName, "../x", 5);
    std::memcpy(FindCountry(SERIES_ENGLAND)->ms_shortName, "a/b", 4);
    EXPECT_EQ(SeriesFileName(), "ab_x_10_3.series");
    EXPECT_EQ(Save(), "ab_x_10_3.series");
    EXPECT_TRUE(fs::exists(m_folder / "ab_x_10_3.series"));
    for (const auto& entry : fs::directory_iterator(m_folder.parent_path()))
        EXPECT_EQ(entry.path().filename().string().find("_10_3.series"), std::string::npos) << entry.path();

    std::string name;
    std::string error;
    const fs::path missing = m_folder / "no such folder";
    EXPECT_FALSE(SaveSeries(missing.string(), name, error));
    EXPECT_NE(error.find("cannot save " + (missing / name).string()), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(missing));

    ResetSeries();
    EXPECT_FALSE(SaveSeries(m_folder.string(), name, error));
    EXPECT_EQ(error, "the series has no matches to save");
    EXPECT_EQ(name, "");
}

// What the series mode writes at every stage loads again: a series set up
// and not started, each match made ready for the human side (the index on
// it, its state still 0), started and booked, through a home win, an away
// win, a draw, a tie and a match without a result (finished, its result
// and the tally untouched) to the series finished. Each load is played on
// from: Play makes the next match ready again after a load.
TEST_F(SeriesFilesTest, EveryStageOfASeriesLoads)
{
    Schedule(SERIES_AUSTRALIA, SERIES_ENGLAND,
             {SERIESMATCH_ODI, SERIESMATCH_T20, SERIESMATCH_TEST, SERIESMATCH_ODI, SERIESMATCH_T20}, 1, 0);
    ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    EXPECT_EQ(g_seriesMatchIndex, -1);

    enum Winner { HOME, AWAY, NOBODY };
    const struct Step {
        const char* what;
        Winner winner;
        int32_t kind;
        int32_t code;
    } steps[] = {
        {"a home win", HOME, RESULT_WON_RUNS, SERIESRESULT_HOMEWIN},
        {"an away win", AWAY, RESULT_WON_WICKETS, SERIESRESULT_AWAYWIN},
        {"a draw", NOBODY, RESULT_DRAWN, SERIESRESULT_DRAW},
        {"a tie", NOBODY, RESULT_TIED, SERIESRESULT_TIE},
        {"no result", NOBODY, RESULT_NO_RESULT, SERIESRESULT_NONE},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.what);
        const CSeriesPlay ready = PlayNextSeriesMatch();
        ASSERT_EQ(ready.mi_action, SERIESPLAY_HUMAN);
        ASSERT_EQ(ready.mi_index, static_cast<int32_t>(i));
        ASSERT_NO_FATAL_FAILURE(SaveAndLoad());

        ASSERT_EQ(PlayNextSeriesMatch().mi_action, SERIESPLAY_HUMAN);
        SelectEleven(SERIES_AUSTRALIA, g_seriesSchedule[i].mi_kind != SERIESMATCH_TEST);
        ASSERT_TRUE(IsSeriesSquadReady());
        StartSeriesMatch(g_seriesMatchIndex);
        ASSERT_EQ(g_LiveMatches.size(), 1u);
        ASSERT_NO_FATAL_FAILURE(SaveAndLoad());

        // The match ends as the engine ends it, and the match screen books it.
        CMatch& m = *g_LiveMatches.front();
        m.mi_status = MATCHSTATUS_FINISHED;
        m.mi_winnerId = step.winner == HOME ? m.mi_homeId : step.winner == AWAY ? m.mi_awayId : -1;
        m.mi_loserId = step.winner == HOME ? m.mi_awayId : step.winner == AWAY ? m.mi_homeId : -1;
        m.mi_resultKind = step.kind;
        FinishSeriesMatch();
        EXPECT_EQ(g_seriesSchedule[i].mi_state, SERIESMATCHSTATE_FINISHED);
        EXPECT_EQ(g_seriesSchedule[i].mi_result, step.code);
        ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
        ASSERT_TRUE(CareerProblems().empty()) << CareerProblems().front();
    }
    EXPECT_EQ(Tally(), (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(g_seriesMatchIndex, 4);
    EXPECT_EQ(PlayNextSeriesMatch().mi_action, SERIESPLAY_NOTHING);
}

// Damaged series files: each refused with the loader's message, the world,
// the series and the history files as they were.
TEST_F(SeriesFilesTest, DamagedFilesAreRefusedAndChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(PlaySeries(1));
    const std::vector<uint8_t> notStarted = ReadBytes(m_folder / Save()); // states 2, 0, 0
    ASSERT_NO_FATAL_FAILURE(Play(1));
    const std::vector<uint8_t> good = ReadBytes(m_folder / Save()); // states 2, 1, 0
    ASSERT_EQ(LoadI32(good, ENTRIES_AT), 3);
    ASSERT_EQ(LoadI32(good, IndexAt(3)), 1);
    ASSERT_EQ(LoadI32(good, EntryAt(1) + STATE), SERIESMATCHSTATE_STARTED);

    using Damage = std::function<void(std::vector<uint8_t>&)>;
    auto put = [](size_t at, int32_t value) { return Damage([=](std::vector<uint8_t>& b) { StoreI32(b, at, value); }); };
    // Each case names what the message must hold: the block and the field
    // where the loader finds the fault.
    struct Case {
        std::string what;
        const std::vector<uint8_t>* from;
        Damage damage;
        bool reseal;
        std::string names;
    };
    const std::string header = "block 2 series header: ";
    // The tally as the first match's result gave it.
    const char* const countNames[4] = {"homeWins", "awayWins", "draws", "ties"};
    int32_t tally[4] = {};
    for (size_t k = 0; k < 4; ++k)
        tally[k] = LoadI32(good, COUNTS_AT + 4 * k);
    const int32_t firstResult = LoadI32(good, EntryAt(0) + RESULT);
    ASSERT_EQ(tally[0] + tally[1] + tally[2] + tally[3], firstResult == SERIESRESULT_NONE ? 0 : 1);
    std::vector<Case> cases = {
        {"six entries", &good, put(ENTRIES_AT, 6), true, header + "schedule: 6 matches, at most 5"},
        {"1000 entries", &good, put(ENTRIES_AT, 1000), true, header + "schedule: 1000 matches, at most 5"},
        {"-1 entries", &good, put(ENTRIES_AT, -1), true, header + "schedule: negative count -1"},
        {"a count unlike the entries", &good, put(MATCH_COUNT_AT, 4), true, header + "matchCount: "},
        {"kind 804", &good, put(EntryAt(0) + KIND, 804), true, header + "schedule[0].kind: "},
        {"state 3", &good, put(EntryAt(2) + STATE, 3), true, header + "schedule[2].state: "},
        {"result 5", &good, put(EntryAt(0) + RESULT, 5), true, header + "schedule[0].result: "},
        {"index 5", &good, put(IndexAt(3), 5), true, header + "matchIndex: "},
        {"team 0", &good, put(EntryAt(1) + HOME, 0), true, header + "schedule[1].homeTeam: "},
        {"a venue of no ground", &good, put(EntryAt(2) + VENUE, 0), true, header + "schedule[2].venue: "},
        {"both sides human", &good,
         [](std::vector<uint8_t>& b) { b[EntryAt(1) + HUMANS] = b[EntryAt(1) + HUMANS + 1] = 1; }, true,
         header + "schedule[1].awayHuman: "},
        {"two pairs of sides", &good,
         [](std::vector<uint8_t>& b) {
             const int32_t home = LoadI32(b, EntryAt(2) + HOME);
             StoreI32(b, EntryAt(2) + HOME, LoadI32(b, EntryAt(2) + AWAY));
             StoreI32(b, EntryAt(2) + AWAY, home);
         },
         true, header + "schedule[2].homeTeam: "},
        {"a state-1 entry without its live match", &notStarted,
         [](std::vector<uint8_t>& b) {
             StoreI32(b, EntryAt(1) + STATE, SERIESMATCHSTATE_STARTED);
             StoreI32(b, IndexAt(3), 1);
         },
         true, header + "schedule[1].state: "},
        {"a byte changed, the trailer left", &good, put(COUNTS_AT, 2), false, "trailer: CRC "},
        // The tally is what the finished entries' results give; an entry
        // not finished has no result yet; with no match started the index
        // names the last match finished or the next one.
        {"five home wins", &good, put(COUNTS_AT, 5), true,
         header + "homeWins: 5 where the schedule's results give " + std::to_string(tally[0])},
        {"a result for the entry started", &good, put(EntryAt(1) + RESULT, SERIESRESULT_HOMEWIN), true,
         header + "schedule[1].result: result 1 for an entry in state 1, not finished"},
        {"a result for an entry not played", &good, put(EntryAt(2) + RESULT, SERIESRESULT_TIE), true,
         header + "schedule[2].result: result 4 for an entry in state 0, not finished"},
        {"the first result changed, the tally left", &good,
         put(EntryAt(0) + RESULT, firstResult == SERIESRESULT_HOMEWIN ? SERIESRESULT_AWAYWIN : SERIESRESULT_HOMEWIN),
         true, header + "homeWins: "},
        {"an index past the next match", &notStarted, put(IndexAt(3), 2), true,
         header + "matchIndex: schedule index 2 with 1 entries finished and none started: 0 or 1"},
        {"an index before the last match finished", &notStarted, put(IndexAt(3), -1), true,
         header + "matchIndex: schedule index -1 with 1 entries finished and none started: 0 or 1"},
    };
    // Each count one more than the results give.
    for (size_t k = 0; k < 4; ++k)
        cases.push_back({std::string("one more ") + countNames[k], &good, put(COUNTS_AT + 4 * k, tally[k] + 1), true,
                         header + countNames[k] + ": " + std::to_string(tally[k] + 1) +
                             " where the schedule's results give " + std::to_string(tally[k])});
    // Cut at every field of the series block, and inside the two texts.
    std::vector<size_t> cuts = {TITLE_AT, TITLE_AT + 100, STATUS_AT, STATUS_AT + 100};
    for (size_t at = COUNTS_AT; at <= ENTRIES_AT; at += 4)
        cuts.push_back(at);
    for (size_t entry = 0; entry < 3; ++entry)
        for (size_t field : {KIND, SPARE, VENUE, STATE, RESULT, HOME, AWAY, HUMANS, HUMANS + 1})
            cuts.push_back(EntryAt(entry) + field);
    cuts.push_back(IndexAt(3));
    cuts.push_back(IndexAt(3) + 2);
    for (size_t at : cuts)
        cases.push_back({"cut at " + std::to_string(at), &good, [at](std::vector<uint8_t>& b) { b.resize(at); },
                         false, header});

    // The world as a later step has it: another series on the way.
    ResetSeries();
    Schedule(SERIES_INDIA, SERIES_KENYA, {SERIESMATCH_T20}, 0, 1);
    const Snapshot before = Take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = *c.from;
        c.damage(bytes);
        if (c.reseal)
            save::ResealSaveImage(bytes);
        WriteBytes(m_folder / "damaged.series", bytes);
        std::string error;
        EXPECT_FALSE(LoadSeries(m_folder.string(), "damaged.series", error));
        EXPECT_EQ(error.rfind("cannot load ", 0), 0u) << error;
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
        EXPECT_TRUE(Take() == before);
    }
    // The undamaged file still loads.
    WriteBytes(m_folder / "damaged.series", good);
    std::string error;
    EXPECT_TRUE(LoadSeries(m_folder.string(), "damaged.series", error)) << error;
}

// A finished entry's result is the one its finished match gives. A file
// whose result was changed, with the tally changed to follow, agrees with
// itself and is refused only by the match: the loader names the entry and
// the field. The status sentence is made again from the tally on loading,
// so a file whose sentence was changed (or emptied) loads with the true
// one, and a file saved before any booking keeps an empty one.
TEST_F(SeriesFilesTest, FinishedEntriesAgreeWithTheirMatches)
{
    Schedule(SERIES_INDIA, SERIES_ENGLAND, {SERIESMATCH_ODI, SERIESMATCH_ODI, SERIESMATCH_T20});
    const std::vector<uint8_t> notPlayed = ReadBytes(m_folder / Save());
    ASSERT_NO_FATAL_FAILURE(Play(3));
    ASSERT_TRUE(CareerProblems().empty()) << CareerProblems().front();
    const std::string status = g_seriesStatusText;
    ASSERT_FALSE(status.empty());
    const std::vector<uint8_t> good = ReadBytes(m_folder / Save());
    int32_t codes[3] = {};
    int32_t ids[3] = {};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(LoadI32(good, EntryAt(i) + STATE), SERIESMATCHSTATE_FINISHED);
        codes[i] = LoadI32(good, EntryAt(i) + RESULT);
        ASSERT_EQ(codes[i], SeriesResultCode(*g_FinishedMatches[i]));
        ids[i] = g_FinishedMatches[i]->mi_matchId;
    }

    // Entry i's result becomes `code`, the tally following it.
    auto follow = [](size_t i, int32_t code) {
        return [=](std::vector<uint8_t>& b) {
            const int32_t old = LoadI32(b, EntryAt(i) + RESULT);
            if (old != SERIESRESULT_NONE)
                StoreI32(b, COUNTS_AT + 4 * static_cast<size_t>(old - 1), LoadI32(b, COUNTS_AT + 4 * static_cast<size_t>(old - 1)) - 1);
            if (code != SERIESRESULT_NONE)
                StoreI32(b, COUNTS_AT + 4 * static_cast<size_t>(code - 1), LoadI32(b, COUNTS_AT + 4 * static_cast<size_t>(code - 1)) + 1);
            StoreI32(b, EntryAt(i) + RESULT, code);
        };
    };
    auto other = [](int32_t code) { return code == SERIESRESULT_HOMEWIN ? SERIESRESULT_AWAYWIN : SERIESRESULT_HOMEWIN; };
    const std::string header = "block 2 series header: ";
    auto names = [&](size_t i, const std::string& field, const std::string& what) {
        return header + "schedule[" + std::to_string(i) + "]." + field + ": " + what + " where finished match " +
               std::to_string(i) + " (match " + std::to_string(ids[i]) + ")";
    };
    struct Case {
        std::string what;
        std::function<void(std::vector<uint8_t>&)> damage;
        std::string names;
    };
    std::vector<Case> cases;
    for (size_t i = 0; i < 3; ++i) {
        const std::string entry = "entry " + std::to_string(i) + ": ";
        for (int32_t code : {other(codes[i]), SERIESRESULT_DRAW, SERIESRESULT_TIE, SERIESRESULT_NONE}) {
            if (code == codes[i])
                continue;
            cases.push_back({entry + "result " + std::to_string(code) + ", the tally following", follow(i, code),
                             names(i, "result", "result " + std::to_string(code)) + " gives " +
                                 std::to_string(codes[i])});
        }
    }
    // Two entries' results swapped: the tally is as it was.
    for (size_t i = 0; i + 1 < 3; ++i) {
        if (codes[i] == codes[i + 1])
            continue;
        cases.push_back({"entries " + std::to_string(i) + " and " + std::to_string(i + 1) + " swapped",
                         [=](std::vector<uint8_t>& b) {
                             StoreI32(b, EntryAt(i) + RESULT, codes[i + 1]);
                             StoreI32(b, EntryAt(i + 1) + RESULT, codes[i]);
                         },
                         names(i, "result", "result " + std::to_string(codes[i + 1])) + " gives " +
                             std::to_string(codes[i])});
    }
    cases.push_back({"an ODI's entry made a T20", PutI32(EntryAt(1) + KIND, SERIESMATCH_T20),
                     names(1, "kind", "kind " + std::to_string(SERIESMATCH_T20)) + " is of competition " +
                         std::to_string(COMPID_SERIES_ODI)});
    cases.push_back({"the sides of every entry turned round",
                     [](std::vector<uint8_t>& b) {
                         for (size_t i = 0; i < 3; ++i) {
                             StoreI32(b, EntryAt(i) + HOME, SERIES_ENGLAND);
                             StoreI32(b, EntryAt(i) + AWAY, SERIES_INDIA);
                         }
                     },
                     header + "schedule[0].homeTeam: sides " + std::to_string(SERIES_ENGLAND) + " v " +
                         std::to_string(SERIES_INDIA) + " where finished match 0"});

    ResetSeries();
    Schedule(SERIES_AUSTRALIA, SERIES_KENYA, {SERIESMATCH_ODI});
    const Snapshot before = Take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        save::ResealSaveImage(bytes);
        WriteBytes(m_folder / "changed.series", bytes);
        std::string error;
        EXPECT_FALSE(LoadSeries(m_folder.string(), "changed.series", error));
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
        EXPECT_TRUE(Take() == before);
    }

    // The sentence: whatever the file says, the tally's.
    const struct {
        const char* what;
        const std::vector<uint8_t>* from;
        const char* text;
        std::string loaded;
    } sentences[] = {
        {"a score the tally does not give", &good, "India won the 3 match series 3-0", status},
        {"an empty sentence", &good, "", status},
        {"a sentence before any match", &notPlayed, "India lead the 3 match series 1-0", ""},
    };
    for (const auto& c : sentences) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = *c.from;
        std::memset(bytes.data() + STATUS_AT, 0, SERIES_TEXT_SIZE);
        std::memcpy(bytes.data() + STATUS_AT, c.text, std::strlen(c.text));
        save::ResealSaveImage(bytes);
        WriteBytes(m_folder / "sentence.series", bytes);
        std::string error;
        ASSERT_TRUE(LoadSeries(m_folder.string(), "sentence.series", error)) << error;
        EXPECT_EQ(std::string(g_seriesStatusText), c.loaded);
    }
}

// A title of 255 characters without its terminator loads cut to 254.
TEST_F(SeriesFilesTest, ATitleWithoutItsTerminatorLoadsCut)
{
    ASSERT_NO_FATAL_FAILURE(PlaySeries(1));
    std::vector<uint8_t> bytes = ReadBytes(m_folder / Save());
    std::memset(bytes.data() + TITLE_AT, 'T', SERIES_TEXT_SIZE);
    save::ResealSaveImage(bytes);
    WriteBytes(m_folder / "long.series", bytes);
    std::string error;
    ASSERT_TRUE(LoadSeries(m_folder.string(), "long.series", error)) << error;
    EXPECT_EQ(std::strlen(g_seriesTitle), static_cast<size_t>(SERIES_TEXT_SIZE - 1));
    EXPECT_EQ(g_seriesTitle[0], 'T');
}

} // namespace

} // namespace seriesfilestest
