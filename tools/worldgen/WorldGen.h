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
#include "world/International.h"
#include "world/Player.h"
#include "world/Team.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace worldgen {

// The seed of every generation run.
constexpr uint32_t WORLD_SEED = 240782;
// The careers and the record books are drawn after their own seeds (each
// book after RECORDS_SEED plus its kind, the List A book after RECORDS_SEED
// itself), so that changing how they are invented never moves any other
// field.
constexpr uint32_t CAREER_SEED = 110107;
constexpr uint32_t RECORDS_SEED = 191292;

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
    std::vector<CGroupTournament> mv_groupTournaments;
    std::vector<dbfile::CGroupTournamentValue> mv_groupValues;
    std::vector<CTour> mv_tours;
    std::vector<dbfile::CRankingRow> mv_testRankings;
    std::vector<dbfile::CRankingRow> mv_odiRankings;
    // Name-list keys per country id (given, surnames), from countries.csv.
    std::map<int, std::pair<std::string, std::string>> m_nameListKeys;
    CNameBook m_names;
    // The year each player's senior career began (index = player id).
    std::vector<int> mv_debutYears;
    // The record files by book kind 1..4 (entry kind - 1), larecs.csv and
    // its first-class, Test and ODI fellows.
    std::string ms_recordFiles[4];
};

// Fills every table but the players from the sources (tables.cpp).
void BuildTables(const std::string& dataDir, CWorldSet& world);

// The group tournaments (their round entries join the rounds), the opening
// ranking standings and the tours of every career season (internationals.cpp);
// after BuildTables.
void BuildInternationals(const std::string& dataDir, CWorldSet& world);

// Draws the coaches' names and fills the players (players.cpp); the name
// book must be loaded.
void BuildStaffNames(CWorldSet& world);
void BuildPlayers(const std::string& dataDir, CWorldSet& world);

// The invented record book of a kind 1..4 as its record file's text
// (recordfiles.cpp): its holders are invented retired players or current
// players whose careers agree with their rows. Draws the retired players'
// names from the name book. Empty for another kind.
std::string BuildRecordFile(CWorldSet& world, int32_t kind);

// One format of a player's invented career: how many matches and how he
// played them.
struct CCareerFormat {
    int mi_matches = 0;
    bool mb_oneDay = false;
    float mf_battingAverage = 10.0f; // runs per dismissal
    int mi_strikeRate = 50;           // runs per 100 balls
    float mf_bowlingAverage = 40.0f;  // runs per wicket
    float mf_economy = 3.5f;          // runs per six balls
    int mi_oversMin = 1;              // overs in an innings he bowls
    int mi_oversMax = 5;
};

// What the player maker decided about a player's career.
struct CCareerPlan {
    int mi_position = 6;       // favourite batting position
    bool mb_keeper = false;
    int mi_bowlPerMille = 0;   // chance that he bowls in an opponents' innings
    int mi_debutYear = 2007;   // the year of his first senior match
    CCareerFormat m_firstClass; // domestic first-class matches, Tests not counted
    CCareerFormat m_listA;      // domestic List A matches, internationals not counted
    CCareerFormat m_test;
    CCareerFormat m_odi;
};

// One career block played innings by innings (careers.cpp); empty for no matches.
CPlayerStats InventCareerBlock(const CCareerFormat& format, const CCareerPlan& plan);
// Adds a part of a career to the whole: counts summed, the better bests kept.
void AddCareerBlock(CPlayerStats& total, const CPlayerStats& part);
// Fills the four career blocks; the first-class block holds the Tests and the
// List A block the one-day internationals. Team ids are kept.
void InventCareers(CPlayer& player, const CCareerPlan& plan);

// Writes the whole set under <gameDir>/db/aus; throws on a failed write.
void WriteWorldSet(const std::string& gameDir, const CWorldSet& world);

// Runs the whole generation from the sources into the game folder.
void GenerateWorld(const std::string& dataDir, const std::string& gameDir);

} // namespace worldgen
