#pragma once
// The world generator: turns the readable sources under data/ into the
// database set (the .dbj tables, the name files and the CSV files) that the
// game loads at start-up. Every random choice draws from the game generator
// after a fixed seed, so the same sources always give the same bytes.
#include "world/Competition.h"
#include "world/DbFiles.h"
#include "world/FieldSettings.h"
#include "world/Ground.h"
#include "world/InjuryType.h"
#include "world/Player.h"
#include "world/Team.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace worldgen {

// The seed of every generation run.
constexpr uint32_t WORLD_SEED = 240782;

// The name lists of one country, in file order.
struct CNameLists {
    std::vector<std::string> mv_given;
    std::vector<std::string> mv_surnames;
};

// Name lists by country id, with the full names we never hand out.
class CNameBook {
public:
    // Reads data/names/<list>_given.txt and <list>_surnames.txt for the
    // lists each country names in countries.csv, and data/avoid_name_hashes.txt.
    void Load(const std::string& dataDir, const std::vector<CCountry>& countries,
              const std::map<int, std::pair<std::string, std::string>>& listKeys);

    const CNameLists& For(int countryId) const;

    // A fresh full name for a person of the country: drawn from its lists,
    // never one of the avoided names, never a full name handed out before,
    // and both parts at most maxLength characters.
    std::pair<std::string, std::string> Draw(int countryId, size_t maxLength);

private:
    std::map<int, CNameLists> m_lists;
    std::set<uint64_t> m_avoid;     // hashes of lower-case "given surname"
    std::set<std::string> m_used;
};

// Everything the generator writes.
struct CWorldSet {
    std::vector<CPlayer> mv_players;
    std::vector<CTeam> mv_teams;
    std::vector<CCountry> mv_countries;
    std::vector<CStaff> mv_staff;
    std::vector<CGround> mv_grounds;
    std::vector<CClimate> mv_climates;
    std::vector<CSeason> mv_seasons;
    std::vector<CCompetition> mv_competitions;
    std::vector<CPlayingConditions> mv_conditions;
    std::vector<CCompetitionRound> mv_rounds;
    std::vector<CCompetitionHistoryEntry> mv_history;
    std::vector<CCompetitionEvent> mv_events;
    std::vector<CInjuryType> mv_injuries;
    std::vector<CFieldingPosition> mv_positions;
    std::vector<CFieldSetting> mv_settings;
    std::vector<CBowlingPlan> mv_plans;
    // Name-list keys per country id (given, surnames), from countries.csv.
    std::map<int, std::pair<std::string, std::string>> m_nameListKeys;
    CNameBook m_names;
    std::string ms_laRecs;  // larecs.csv
};

// Fills every table but the players from the sources (tables.cpp).
void BuildTables(const std::string& dataDir, CWorldSet& world);

// Draws the coaches' names and fills the players (players.cpp); the name
// book must be loaded.
void BuildStaffNames(CWorldSet& world);
void BuildPlayers(const std::string& dataDir, CWorldSet& world);

// The invented List A record book (larecs.cpp).
std::string BuildListARecords(const CWorldSet& world);

// Writes the whole set under <gameDir>/db/aus; throws on a failed write.
void WriteWorldSet(const std::string& gameDir, const CWorldSet& world);

// Runs the whole generation from the sources into the game folder.
void GenerateWorld(const std::string& dataDir, const std::string& gameDir);

} // namespace worldgen
