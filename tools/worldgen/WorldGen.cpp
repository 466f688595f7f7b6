/*
 * Generates a whole game database from the sources and writes it into the game's directory.
 * GenerateWorld seeds the random generator and fills a single CWorldSet step by step, each step
 * using what earlier ones left there. WriteWorldSet then encodes every table to bytes and writes
 * one file for each, followed by the name lists and record books. Writing starts only when the set
 * is complete, and a failed write throws.
 */
#include "tools/worldgen/WorldGen.h"

#include "world/FileIO.h"
#include "world/GameRand.h"
#include "world/RecordBooks.h"

#include <filesystem>
#include <stdexcept>

namespace worldgen {

namespace {

// Turns a failed write into an exception, which ends the whole run. Files written before it stay
// in place, so the set as a whole is not replaced in one step.
void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    if (!fileio::WriteFileAtomic(path.string(), bytes))
        throw std::runtime_error("cannot write " + path.string());
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    Write(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// A name file: the number of names, then one name a line, LF line ends.
std::string NameFile(const std::vector<std::string>& names)
{
    // The count comes first: two names Ann and Bob give "2", "Ann" and "Bob" on three lines, and
    // an empty list gives just "0".
    std::string text = std::to_string(names.size()) + "\n";
    for (const std::string& name : names)
        text += name + "\n";
    return text;
}

} // namespace

void WriteWorldSet(const std::string& gameDir, const CWorldSet& w)
{
    namespace fs = std::filesystem;
    // Creating the names directory also creates its parents, including the one the tables go into.
    // Directories that already exist are not an error.
    fs::path set = fs::path(gameDir) / "db" / "aus";
    fs::create_directories(set / "names");

    Write(set / dbfile::PLAYERS, dbfile::EncodePlayers(w.mv_players));
    Write(set / dbfile::TEAMS, dbfile::EncodeTeams(w.mv_teams));
    Write(set / dbfile::COUNTRIES, dbfile::EncodeCountries(w.mv_countries));
    Write(set / dbfile::STAFF, dbfile::EncodeStaff(w.mv_staff));
    Write(set / dbfile::GROUNDS, dbfile::EncodeGrounds(w.mv_grounds));
    Write(set / dbfile::CLIMATES, dbfile::EncodeClimates(w.mv_climates));
    Write(set / dbfile::SEASONS, dbfile::EncodeSeasons(w.mv_seasons));
    Write(set / dbfile::COMPETITIONS, dbfile::EncodeCompetitions(w.mv_competitions));
    Write(set / dbfile::CONDITIONS, dbfile::EncodeConditions(w.mv_conditions));
    Write(set / dbfile::ROUNDS, dbfile::EncodeRounds(w.mv_rounds));
    Write(set / dbfile::HISTORY, dbfile::EncodeHistory(w.mv_history));
    Write(set / dbfile::EVENTS, dbfile::EncodeCompetitionEvents(w.mv_events));
    Write(set / dbfile::GROUP_TOURNAMENTS, dbfile::EncodeGroupTournaments(w.mv_groupTournaments));
    Write(set / dbfile::GROUP_TOURNAMENT_VALUES, dbfile::EncodeGroupTournamentValues(w.mv_groupValues));
    Write(set / dbfile::TOURS, dbfile::EncodeTours(w.mv_tours));
    Write(set / dbfile::TEST_RANKINGS, dbfile::EncodeRankings(w.mv_testRankings));
    Write(set / dbfile::ODI_RANKINGS, dbfile::EncodeRankings(w.mv_odiRankings));
    Write(set / dbfile::INJURIES, dbfile::EncodeInjuryTypes(w.mv_injuries));
    Write(set / dbfile::FIELDING_POSITIONS, dbfile::EncodeFieldingPositions(w.mv_positions));
    Write(set / dbfile::FIELD_SETTINGS, dbfile::EncodeFieldSettings(w.mv_settings));
    Write(set / dbfile::BOWLING_PLANS, dbfile::EncodeBowlingPlans(w.mv_plans));

    // The file names are built from the country's name, not its id, so renaming a country in the
    // sources also renames its two files.
    for (const CCountry& c : w.mv_countries) {
        const CNameLists& lists = w.m_names.For(c.mi_id);
        WriteText(set / "names" / (std::string(c.ms_name) + "_fnames.csv"), NameFile(lists.mv_given));
        WriteText(set / "names" / (std::string(c.ms_name) + "_snames.csv"), NameFile(lists.mv_surnames));
    }

    // The kinds are consecutive numbers and the book of a kind sits in slot kind - 1, the same
    // rule GenerateWorld uses to fill them.
    for (int32_t kind = RECORDBOOK_FIRST_CLASS; kind <= RECORDBOOK_ODI; ++kind)
        WriteText(set / RecordBookFile(kind), w.ms_recordFiles[kind - 1]);
    // Nothing reads the ball-by-ball text tables after loading.
    WriteText(set / "bbbc_ball.csv", "");
    WriteText(set / "bbbc_shot.csv", "");
}

// The seed is fixed, so a repeated run draws the same random sequence. Steps that draw share that
// sequence, so reordering them changes the result.
void GenerateWorld(const std::string& dataDir, const std::string& gameDir)
{
    GameSrand(WORLD_SEED);
    CWorldSet world;
    BuildTables(dataDir, world);
    BuildInternationals(dataDir, world);
    // Needs the countries and the name list keys, both filled by BuildTables.
    world.m_names.Load(dataDir, world.mv_countries, world.m_nameListKeys);
    BuildStaffNames(world);
    BuildPlayers(dataDir, world);
    // The List A book first, as it always was.
    world.ms_recordFiles[RECORDBOOK_LIST_A - 1] = BuildRecordFile(world, RECORDBOOK_LIST_A);
    for (int32_t kind : {RECORDBOOK_FIRST_CLASS, RECORDBOOK_TEST, RECORDBOOK_ODI})
        world.ms_recordFiles[kind - 1] = BuildRecordFile(world, kind);
    WriteWorldSet(gameDir, world);
}

} // namespace worldgen
