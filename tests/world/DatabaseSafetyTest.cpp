// Damaged table files: missing, shorter than their count, cut inside a
// record, or with counts that no file could hold. The readers keep the
// complete records, never read past the file, never allocate for a count
// the file cannot hold, and report what they did. A pipe or a folder in a
// file's place, for every kind of file the game reads, is refused.
#include "DatabaseFixture.h"

#include "world/Names.h"
#include "world/PlayerHistory.h"
#include "world/Record.h"
#include "world/RecordBooks.h"
#include "world/WorldCheck.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace databasesafetytest {

namespace {

// One row per table reader, so the same damage tests can run over many kinds of table file. The
// members are functions because the file bytes are built anew for each test, and the owners and
// the loaded count exist only once the tables have been cleared and filled again.
struct TableCase {
    const char* name;
    const char* file;
    std::function<std::vector<uint8_t>()> threeRecords; // a whole file of three records
    std::function<void()> setup;                         // owners the reader needs
    std::function<void()> load;
    // Called after load: reads the table's size at that moment, not when the row was built.
    std::function<size_t()> loaded;
};

// Three default-built records. The damage tests look at how many records survive, so their
// contents matter only where a reader would drop a default record.
template <class R>
std::vector<R> Three()
{
    return std::vector<R>(3);
}

// Conditions, rounds and history are stored inside a competition, so their readers need one to
// attach to. Id 0 is the competition that a default playing-conditions record names.
void OneCompetition()
{
    g_Competitions.resize(1);
    g_Competitions[0].mi_id = 0;
}

// Builds the rows the damage tests loop over. A reader whose records hang on another table gets
// that owner through its setup function; the rest use `none`.
std::vector<TableCase> Tables()
{
    auto none = [] {};
    // The field-settings row needs one fielding position: a default setting puts its fielders at
    // position index 0, and a setting with an index outside the positions table is dropped.
    std::vector<TableCase> cases = {
        {"players", dbfile::PLAYERS, [] { return dbfile::EncodePlayers(Three<CPlayer>()); }, none, LoadPlayersDatabase,
         [] { return g_Players.size(); }},
        {"countries", dbfile::COUNTRIES, [] { return dbfile::EncodeCountries(Three<CCountry>()); }, none,
         LoadCountriesDatabase, [] { return g_Countries.size(); }},
        {"staff", dbfile::STAFF, [] { return dbfile::EncodeStaff(Three<CStaff>()); }, none, LoadStaffDatabase,
         [] { return g_Staff.size(); }},
        {"grounds", dbfile::GROUNDS, [] { return dbfile::EncodeGrounds(Three<CGround>()); }, none,
         LoadGroundsDatabase, [] { return g_Grounds.size(); }},
        {"climates", dbfile::CLIMATES, [] { return dbfile::EncodeClimates(Three<CClimate>()); }, none,
         LoadClimatesDatabase, [] { return g_Climates.size(); }},
        {"seasons", dbfile::SEASONS, [] { return dbfile::EncodeSeasons(Three<CSeason>()); }, none,
         LoadSeasonsDatabase, [] { return g_Seasons.size(); }},
        {"conditions", dbfile::CONDITIONS, [] { return dbfile::EncodeConditions(Three<CPlayingConditions>()); },
         OneCompetition, LoadConditionsDatabase, [] { return g_Competitions.at(0).mv_conditions.size(); }},
        {"rounds", dbfile::ROUNDS, [] { return dbfile::EncodeRounds(Three<CCompetitionRound>()); }, OneCompetition,
         LoadRoundsDatabase, [] { return g_Competitions.at(0).mv_rounds.size(); }},
        {"history", dbfile::HISTORY, [] { return dbfile::EncodeHistory(Three<CCompetitionHistoryEntry>()); },
         OneCompetition, LoadCompetitionHistory, [] { return g_Competitions.at(0).mv_history.size(); }},
        {"events", dbfile::EVENTS, [] { return dbfile::EncodeCompetitionEvents(Three<CCompetitionEvent>()); }, none,
         LoadCompetitionEvents, [] { return g_CompetitionEvents.size(); }},
        {"injuries", dbfile::INJURIES, [] { return dbfile::EncodeInjuryTypes(Three<CInjuryType>()); }, none,
         LoadInjuriesDatabase, [] { return g_InjuryTypes.size(); }},
        {"positions", dbfile::FIELDING_POSITIONS,
         [] { return dbfile::EncodeFieldingPositions(Three<CFieldingPosition>()); }, none, LoadFieldingPositions,
         [] { return g_FieldingPositions.size(); }},
        {"settings", dbfile::FIELD_SETTINGS, [] { return dbfile::EncodeFieldSettings(Three<CFieldSetting>()); },
         [] { g_FieldingPositions.resize(1); }, LoadFieldSettings, [] { return g_FieldSettings.size(); }},
        {"group tournaments", dbfile::GROUP_TOURNAMENTS,
         [] {
             std::vector<CGroupTournament> t(3);
             // A tournament without sources is 16 bytes in the file. Two sources on the last one
             // give it a variable-length tail, so the cut test also shortens a source list.
             t[2].mv_memberSources.resize(2);
             return dbfile::EncodeGroupTournaments(t);
         },
         none, LoadGroupTournaments, [] { return g_GroupTournaments.size(); }},
        {"group values", dbfile::GROUP_TOURNAMENT_VALUES,
         [] {
             // The numbers are tournament id, slot and value. Slots 1, 2 and 3 go to different
             // fields, and the values are not zero so that the count below can see them.
             std::vector<dbfile::CGroupTournamentValue> v = {{0, 1, 1}, {0, 2, 2}, {0, 3, 3}};
             return dbfile::EncodeGroupTournamentValues(v);
         },
         [] { g_GroupTournaments.resize(1); }, LoadGroupTournamentData,
         [] {
             const CGroupTournament& t = g_GroupTournaments.at(0);
             // These records fill fields of a tournament instead of adding to a table, so the
             // count is the number of places that are no longer zero. With the third record cut
             // off, the first further place stays 0 and the result is 2.
             return static_cast<size_t>((t.mi_champion != 0) + (t.mi_runnerUp != 0) + (t.mi_furtherPlaces[0] != 0));
         }},
        {"bowling plans", dbfile::BOWLING_PLANS,
         [] {
             std::vector<CBowlingPlan> plans(3);
             for (CBowlingPlan& p : plans) {
                 // A plan marked for neither pace nor spin ends up in no list, and the row counts
                 // the pace list.
                 p.mb_pace = 1;
                 p.mv_balls.resize(2);
             }
             return dbfile::EncodeBowlingPlans(plans);
         },
         none, LoadBowlingPlans, [] { return g_PaceBowlingPlans.size(); }},
    };
    return cases;
}

class DatabaseSafetyTest : public DatabaseTest {
protected:
    // Loads one table from the given bytes, starting from empty tables. The order matters:
    // clearing after setup would remove the owners, and the players' reader appends, so records
    // left by an earlier row would be counted again.
    void Run(const TableCase& table, const std::vector<uint8_t>& bytes)
    {
        ClearWorldTables();
        DatabaseProblems().clear();
        table.setup();
        WriteDb(table.file, bytes);
        table.load();
    }
};

// The count claims far more records than the file holds. The reader has to stop at the end of the
// bytes and still keep the three complete records.
TEST_F(DatabaseSafetyTest, HugeCountKeepsTheRecordsThatAreThere)
{
    for (const TableCase& table : Tables()) {
        std::vector<uint8_t> file = table.threeRecords();
        // The record count is the first four bytes of the file, little-endian; 0x7fffffff is the
        // largest value an int32_t can hold.
        SetI32(file, 0, 0x7fffffff);
        Run(table, file);
        EXPECT_EQ(table.loaded(), 3u) << table.name;
        EXPECT_NE(Problem("file ends inside"), "") << table.name << "\n" << AllProblems();
    }
}

// The count still says three, but the last record has lost its end.
TEST_F(DatabaseSafetyTest, FileCutInsideARecordKeepsTheCompleteOnes)
{
    for (const TableCase& table : Tables()) {
        std::vector<uint8_t> file = table.threeRecords();
        // Both cuts are smaller than one record, so exactly the third is lost. One byte breaks the
        // last value; five bytes reach beyond a final 4-byte value.
        for (size_t cut : {size_t{1}, size_t{5}}) {
            std::vector<uint8_t> shorter(file.begin(), file.end() - static_cast<std::ptrdiff_t>(cut));
            Run(table, shorter);
            EXPECT_EQ(table.loaded(), 2u) << table.name << " cut " << cut;
            EXPECT_NE(Problem("kept"), "") << table.name << "\n" << AllProblems();
        }
    }
}

// Three files without a usable count: too short to hold one, with a count below zero, or not there
// at all. Each leaves the table empty and a problem line behind.
TEST_F(DatabaseSafetyTest, MissingShortAndNegativeFilesGiveEmptyTables)
{
    for (const TableCase& table : Tables()) {
        // The bytes {1, 0} are half of a count, so no number may be taken from them. The bytes fe
        // ff ff ff read little-endian are 0xfffffffe, which is -2 as a signed value.
        struct Damage {
            const char* what;
            std::vector<uint8_t> bytes;
            const char* problem;
        } damages[] = {
            {"two bytes", {1, 0}, "shorter than its 4-byte count"},
            {"negative count", {0xfe, 0xff, 0xff, 0xff}, "negative count -2"},
        };
        for (const Damage& d : damages) {
            Run(table, d.bytes);
            EXPECT_EQ(table.loaded(), 0u) << table.name << " " << d.what;
            EXPECT_NE(Problem(d.problem), "") << table.name << " " << d.what << "\n" << AllProblems();
        }
        // Run() cannot be used here because it writes the file. Its steps are repeated with a
        // removal in place of the write, since the damage loop has left a file of that name on the
        // disk.
        ClearWorldTables();
        DatabaseProblems().clear();
        table.setup();
        std::filesystem::remove(std::string("db/aus/") + table.file);
        table.load();
        EXPECT_EQ(table.loaded(), 0u) << table.name;
        EXPECT_EQ(Problem("missing"), std::string(table.file) + ": missing or unreadable, table left empty");
    }
}

// One byte too many does not cost any record: the three are loaded and the surplus is counted in
// the report.
TEST_F(DatabaseSafetyTest, TrailingBytesAreReported)
{
    std::vector<uint8_t> file = dbfile::EncodeSeasons(Three<CSeason>());
    file.push_back(0);
    WriteDb(dbfile::SEASONS, file);
    LoadSeasonsDatabase();
    EXPECT_EQ(g_Seasons.size(), 3u);
    EXPECT_EQ(Problem("bytes after"), "db200304.dbj: 1 bytes after the last of its 3 records ignored");
}

TEST_F(DatabaseSafetyTest, TeamsAndCompetitionsCutShort)
{
    // Six teams promised, three there: the three are kept.
    std::vector<CTeam> teams(3);
    for (int i = 0; i < 3; ++i)
        teams[i].mi_id = 1000 + i;
    std::vector<uint8_t> file = dbfile::EncodeTeams(teams);
    // The teams' reader insists on a count of exactly 6, so the header says 6 to get past that
    // check and reach the point where the bytes run out.
    SetI32(file, 0, 6);
    WriteDb(dbfile::TEAMS, file);
    LoadTeamsDatabase();
    EXPECT_EQ(g_Teams.size(), 3u);
    // Teams are numbered from 0 in the report, so the first one that is not there is team 3.
    EXPECT_NE(Problem("file ends inside team 3 of 6"), "") << AllProblems();

    // One competition whose team ids run past the end: not loaded.
    CCompetition c;
    c.mi_matchType = 3;
    c.mi_matchLength = 4;
    c.mi_numTeams = 4;
    std::vector<CCompetition> one = {c};
    file = dbfile::EncodeCompetitions(one);
    // The team ids come last in the record, four bytes each. Dropping two bytes leaves the fourth
    // id half there, and the whole competition is refused instead of being kept with three teams.
    file.resize(file.size() - 2);
    WriteDb(dbfile::COMPETITIONS, file);
    LoadCompetitionsDatabase();
    EXPECT_TRUE(g_Competitions.empty());
    EXPECT_NE(Problem("its 4 team ids do not fit"), "") << AllProblems();

    // A huge number of teams is never allocated or read.
    file = dbfile::EncodeCompetitions(one);
    // The number of teams sits 76 bytes into the competition record, which itself starts after the
    // 4-byte file count.
    SetI32(file, 4 + 76, 0x7fffffff);
    WriteDb(dbfile::COMPETITIONS, file);
    LoadCompetitionsDatabase();
    EXPECT_TRUE(g_Competitions.empty());

    // A negative number of teams reads no id.
    file = dbfile::EncodeCompetitions(one);
    SetI32(file, 4 + 76, -3);
    // The fixed part of the record is 104 bytes. Cutting there removes the four ids the encoder
    // wrote, so the file matches a competition that has no ids to read.
    file.resize(4 + 104);
    WriteDb(dbfile::COMPETITIONS, file);
    LoadCompetitionsDatabase();
    ASSERT_EQ(g_Competitions.size(), 1u);
    // The negative number is stored as 0, so later loops over the team ids run zero times.
    EXPECT_EQ(g_Competitions[0].mi_numTeams, 0);
    EXPECT_NE(Problem("negative number of teams -3"), "") << AllProblems();
}

// A plan's length depends on its own delivery count, so after a bad count the start of the next
// plan is unknown and the reader cannot skip ahead.
TEST_F(DatabaseSafetyTest, BadDeliveryCountsStopThePlans)
{
    std::vector<CBowlingPlan> plans(3);
    for (CBowlingPlan& p : plans) {
        p.mb_pace = 1;
        p.mv_balls.resize(1);
    }
    rec::SetText(plans[1].ms_name, "Yorkers");
    plans[1].mi_id = 8;
    // A plan takes 139 fixed bytes plus 24 for each delivery. With one delivery in the first plan,
    // the second starts at 4 + 139 + 24 = 167.
    const size_t second = 4 + 139 + 24; // count, then the first plan
    // The delivery count lies 132 bytes into the plan, at offset 167 + 132 = 299.
    const size_t countAt = second + 4 + 29 + 99;
    // From plan 1 on the file holds 2 * (139 + 24) = 326 bytes. Two deliveries need 139 + 48 = 187
    // and fit, so that count is accepted; 1000 deliveries would need 24000 bytes and are refused,
    // as is a negative count.
    for (int32_t bad : {-1, 2, 1000, 0x7fffffff}) {
        std::vector<uint8_t> file = dbfile::EncodeBowlingPlans(plans);
        SetI32(file, countAt, bad);
        ClearWorldTables();
        DatabaseProblems().clear();
        WriteDb(dbfile::BOWLING_PLANS, file);
        LoadBowlingPlans();
        // 2 deliveries would swallow the next plan's start but leave it short:
        // either way the reading stops at plan 1.
        EXPECT_EQ(g_PaceBowlingPlans.size(), bad == 2 ? 2u : 1u) << bad;
        if (bad != 2) {
            EXPECT_NE(Problem("bowling plan 1 (id 8) \"Yorkers\": " + std::to_string(bad) + " deliveries cannot fit"),
                      "")
                << AllProblems();
        }
    }
}

TEST_F(DatabaseSafetyTest, GroupTournamentGroupsAreBounded)
{
    std::vector<CGroupTournament> t(2);
    t[0].mi_id = 505;
    t[0].mi_numGroups = 0x7fffffff;
    t[1].mi_id = 506;
    t[1].mi_numGroups = -4;
    WriteDb(dbfile::GROUP_TOURNAMENTS, dbfile::EncodeGroupTournaments(t));
    LoadGroupTournaments();
    ASSERT_EQ(g_GroupTournaments.size(), 2u);
    EXPECT_EQ(g_GroupTournaments[0].mv_groups.size(), 16u);
    // The stored number is lowered together with the list, so code that counts by mi_numGroups
    // stays inside mv_groups.
    EXPECT_EQ(g_GroupTournaments[0].mi_numGroups, 16);
    EXPECT_EQ(g_GroupTournaments[1].mv_groups.size(), 0u);
    EXPECT_NE(Problem("2147483647 groups, set to 16"), "") << AllProblems();

    // A member-source count that cannot fit stops the reading.
    t[1].mi_numGroups = 2;
    t[1].mv_memberSources.resize(1);
    std::vector<uint8_t> file = dbfile::EncodeGroupTournaments(t);
    // The first tournament has no sources and takes 16 bytes, so the second starts at 4 + 16 and
    // its source count lies 12 bytes further on.
    SetI32(file, 4 + 16 + 12, 0x40000000);
    WriteDb(dbfile::GROUP_TOURNAMENTS, file);
    LoadGroupTournaments();
    // The table held two tournaments before this load and holds one now: the reader replaces the
    // contents, and the tournament ahead of the bad count is kept.
    EXPECT_EQ(g_GroupTournaments.size(), 1u);
    EXPECT_NE(Problem("member sources do not fit"), "") << AllProblems();
}

// Ends the test program with a message naming `what` should a reader
// block: a regression fails the test instead of hanging it.
class CHangGuard {
public:
    CHangGuard(unsigned seconds, const std::string& what)
    {
        // The text is put together before the alarm is set, because a signal handler must not
        // allocate memory.
        s_message = "\nA reader blocked on " + what + "\n";
        // The handler captures nothing, as it has to convert to a plain function pointer. It uses
        // write and _exit, which POSIX allows inside a signal handler; stream output and exit are
        // not allowed there.
        std::signal(SIGALRM, [](int) {
            [[maybe_unused]] const ssize_t n = write(2, s_message.data(), s_message.size());
            _exit(1);
        });
        alarm(seconds);
    }
    ~CHangGuard()
    {
        // The alarm is cancelled before the default action comes back, since that action would end
        // the process if the signal still arrived.
        alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
    // A process has a single alarm and a single SIGALRM handler, so a copy's destructor would
    // switch off the guard still in use.
    CHangGuard(const CHangGuard&) = delete;
    CHangGuard& operator=(const CHangGuard&) = delete;

private:
    // Static so that the handler can reach it; this allows one guard at a time.
    static inline std::string s_message;
};

// A named pipe or a folder where a table, a name file, a record file or a
// player-history file belongs is refused at once (opening a pipe
// for reading would wait for a writer for ever) and reported as a missing
// file is.
TEST_F(DatabaseSafetyTest, PipesAndFoldersInPlaceOfFilesAreRefused)
{
    // Kenya has no name files of its own here, and England has one first name. A first name drawn
    // for Kenya can therefore only be "Edward" if the reader falls back to England.
    auto englandOnly = [] {
        std::filesystem::create_directories("db/aus/names");
        std::ofstream("db/aus/names/England_fnames.csv") << "1\nEdward\n";
        CCountry kenya;
        kenya.mi_id = 1;
        rec::SetText(kenya.ms_name, "Kenya");
        g_Countries.push_back(kenya);
    };
    // In the rows with an empty load step the file is read by the result step, so both steps have
    // to run under the guard.
    struct Case {
        const char* what;
        const char* path;            // in the working folder
        std::function<void()> setup; // the files around it
        std::function<void()> load;
        std::function<std::string()> result; // what the reader made of it
        const char* expected;
    } cases[] = {
        {"table", "db/aus/db240782.dbj", [] {}, LoadPlayersDatabase,
         [] { return std::to_string(g_Players.size()) + " " + Problem("db240782"); },
         "0 db240782.dbj: missing or unreadable, table left empty"},
        {"country name file", "db/aus/names/Kenya_fnames.csv", englandOnly, [] {},
         [] { return std::string(GetRandomFirstName(1)); }, "Edward"},
        {"fall-back name file", "db/aus/names/England_snames.csv", englandOnly, [] {},
         [] { return std::string(GetRandomSurname(1)); }, "Smith"},
        {"List A record file", "db/aus/larecs.csv", [] {}, LoadRecordBooks,
         [] {
             // Record books are numbered from 1 and stored from index 0. Comparing with a newly
             // built book shows that nothing was read into it.
             const bool empty = g_RecordBooks[RECORDBOOK_LIST_A - 1] == CRecordBook(RECORDBOOK_LIST_A);
             return std::string(empty ? "empty " : "filled ") + Problem("larecs");
         },
         "empty larecs.csv: missing or unreadable, the List A record book starts empty"},
        {"Test record file", "db/aus/testrecs.csv", [] {}, LoadRecordBooks,
         [] {
             const bool empty = g_RecordBooks[RECORDBOOK_TEST - 1] == CRecordBook(RECORDBOOK_TEST);
             return std::string(empty ? "empty " : "filled ") + Problem("testrecs");
         },
         "empty testrecs.csv: missing or unreadable, the Test record book starts empty"},
        {"List A record file, checked", "db/aus/larecs.csv", [] {}, [] {},
         [] {
             for (const std::string& line : CheckWorldFiles("db/aus"))
                 if (line.find("larecs") != std::string::npos)
                     return line;
             return std::string();
         },
         "record file: larecs.csv is missing"},
        {"history data file", PLAYER_HISTORY_DATA_FILE, [] {}, [] {},
         [] {
             // Starts with one entry in the list, so a result of 0 proves that the reader emptied
             // it. The call still returns true: no data file means no history, not an error.
             std::vector<CPlayerHistoryEntry> lines(1);
             const bool read = ReadPlayerHistoryData(".", lines);
             return std::string(read ? "read " : "failed ") + std::to_string(lines.size());
         },
         "read 0"},
        {"history index file", PLAYER_HISTORY_INDEX_FILE, [] {}, [] {},
         [] { return std::to_string(ReadPlayerHistory(".", 0).size()); }, "0"},
    };
    for (const char* kind : {"pipe", "folder"}) {
        for (const Case& c : cases) {
            const std::string what = std::string("the ") + c.what + " as a " + kind;
            SCOPED_TRACE(what);
            ClearWorldTables();
            DatabaseProblems().clear();
            // Setup runs before the pipe or folder is made because it may create the parent
            // folder, here db/aus/names.
            c.setup();
            // mkfifo fails if something already has that name, and create_directory returns false
            // for a folder that exists.
            std::filesystem::remove_all(c.path);
            if (std::string(kind) == "pipe")
                ASSERT_EQ(mkfifo(c.path, 0600), 0);
            else
                ASSERT_TRUE(std::filesystem::create_directory(c.path));
            {
                // Opening a pipe that has no writer blocks, so the guard gives the load and the
                // result ten seconds together and ends the program if they take longer.
                CHangGuard guard(10, what);
                c.load();
                EXPECT_EQ(c.result(), c.expected);
            }
            // Removed at once because the record-book cases load through the same function, and a
            // pipe left in one book's place would spoil the next case.
            std::filesystem::remove_all(c.path);
        }
    }
}

// Runs without the fixture, so it chooses the database set itself; paths are compared as text and
// no file is needed.
TEST(DatabasePath, InsideTheSetFolder)
{
    std::strcpy(g_databaseSet, "aus");
    EXPECT_EQ(DatabaseFilePath("db240782.dbj"), "db/aus/db240782.dbj");
    EXPECT_EQ(DatabaseFilePath("names/England_fnames.csv"), "db/aus/names/England_fnames.csv");
    // A refused name gives an empty path. The list covers an empty name, steps to a parent folder
    // at the start or in the middle, an absolute path, a backslash, an empty or "." part and a
    // slash at the end.
    for (const char* bad : {"", "../x.dbj", "names/../../x", "/etc/passwd", "a\\b", "names//x", "./x", "x/"})
        EXPECT_EQ(DatabaseFilePath(bad), "") << bad;
}

} // namespace

} // namespace databasesafetytest
