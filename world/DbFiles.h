#pragma once
// The database set's table files: their names, the layout of each file
// record and whole-table encoders.
//
// Every ".dbj" file is a signed 32-bit little-endian count followed by that
// many records, with no header, version or padding. A file record's field
// order is not the order of the record in memory, so each table has its own
// file description here (a callable that walks the record layer's visitor
// over the file fields in file order). The readers in Database.cpp and the
// encoders below both run off these descriptions, so the field order is
// known in one place only. The two records with a variable part
// (competitions with their team ids, bowling plans with their deliveries,
// group tournaments with their member sources) keep their fixed head as a
// description and the variable part as a read/write pair right beside it.
#include "world/Competition.h"
#include "world/FieldSettings.h"
#include "world/Ground.h"
#include "world/InjuryType.h"
#include "world/International.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/Team.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace dbfile {

// ------------------------------------------------------------- file names

inline constexpr const char* PLAYERS = "db240782.dbj";
inline constexpr const char* TEAMS = "db131184.dbj";
inline constexpr const char* COUNTRIES = "db291091.dbj";
inline constexpr const char* STAFF = "db200791.dbj";
inline constexpr const char* GROUNDS = "db311202.dbj";
inline constexpr const char* CLIMATES = "db020803.dbj";
inline constexpr const char* SEASONS = "db200304.dbj";
inline constexpr const char* COMPETITIONS = "db090358.dbj";
inline constexpr const char* GROUP_TOURNAMENTS = "db141202.dbj";
inline constexpr const char* GROUP_TOURNAMENT_VALUES = "db090803.dbj";
inline constexpr const char* ROUNDS = "db290103.dbj";
inline constexpr const char* CONDITIONS = "db290806.dbj";
inline constexpr const char* HISTORY = "db190804.dbj";
inline constexpr const char* EVENTS = "db010170.dbj";
inline constexpr const char* INJURIES = "db291299.dbj";
inline constexpr const char* FIELDING_POSITIONS = "db080106.dbj";
inline constexpr const char* FIELD_SETTINGS = "db250601.dbj";
inline constexpr const char* BOWLING_PLANS = "db250904.dbj";
// The international calendar and the opening standings of the two ranking
// tables (Tests, one-day internationals).
inline constexpr const char* TOURS = "db010407.dbj";
inline constexpr const char* TEST_RANKINGS = "db010107.dbj";
inline constexpr const char* ODI_RANKINGS = "db020107.dbj";

// One record of the group tournament values file: slot 1 the champion, 2 the
// runner-up, 3..5 the three further places.
struct CGroupTournamentValue {
    int32_t mi_tournamentId = 0;
    int32_t mi_slot = 0;
    int32_t mi_value = 0;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("tournamentId", r.mi_tournamentId);
        v.Field("slot", r.mi_slot);
        v.Field("value", r.mi_value);
    }
};

// One row of a ranking file: a nation's standing as ranking matches and
// points (its rating is points / matches).
struct CRankingRow {
    int32_t mi_nationId = 0;
    int32_t mi_matches = 0;
    int32_t mi_points = 0;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("nationId", r.mi_nationId);
        v.Field("matches", r.mi_matches);
        v.Field("points", r.mi_points);
    }
};

// --------------------------------------------------------- small helpers

// Walks `describe` over `target` as a nested record named `name`, so the
// layout table keeps its dotted names for a second description too.
template <class T, class D>
struct DescribedAs {
    T* mp_target;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        D{}(v, *r.mp_target);
    }
};

template <class D, class V, class T>
void NestedAs(V& v, const char* name, T& target)
{
    DescribedAs<T, D> view{&target};
    v.Record(name, view);
}

// A text field that is narrower in the file than in memory: W raw bytes on
// disk, which may use all W for characters (the array in memory is wider and
// keeps the NUL after them). Zeros follow a shorter text.
template <size_t W, class V, class Arr>
void NarrowText(V& v, const char* name, Arr& dst)
{
    static_assert(W < sizeof(Arr));
    char buffer[W] = {};
    std::memcpy(buffer, dst, strnlen(dst, W));
    v.Array(name, buffer);
    if constexpr (!std::is_const_v<Arr>) {
        std::memcpy(dst, buffer, W);
        std::memset(dst + W, 0, sizeof(Arr) - W);
    }
}

// ------------------------------------------------- file record descriptions

// A statistics block in the players file (105 bytes): no padding, and no
// derived averages.
struct StatsFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("teamId", r.mi_teamId);
        v.Field("furtherId", r.mi_furtherId);
        v.Field("matches", r.mi_matches);
        v.Field("innings", r.mi_innings);
        v.Field("notOuts", r.mi_notOuts);
        v.Field("runs", r.mi_runs);
        v.Field("highScore", r.mi_highScore);
        v.Field("highScoreNotOut", r.mb_highScoreNotOut);
        CPlayerStats::DescribeCounters(v, r);
        v.Field("seasonId", r.mi_seasonId);
        v.Field("furtherValue", r.mi_furtherValue);
    }
};

// A contract block in the players file (32 bytes): the joining date's day,
// month, year, season id and day number, then type, wage and years.
struct ContractFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("joinedDay", r.m_joined.mi_day);
        v.Field("joinedMonth", r.m_joined.mi_month);
        v.Field("joinedYear", r.m_joined.mi_year);
        v.Field("joinedSeasonId", r.m_joined.mi_seasonId);
        v.Field("joinedDayNumber", r.m_joined.mi_dayNumber);
        v.Field("type", r.mi_type);
        v.Field("wage", r.mi_wage);
        v.Field("years", r.mi_years);
    }
};

// db240782.dbj, 733 bytes.
struct PlayerFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("id", r.mi_id);
        v.Text("firstName", r.ms_firstName);
        v.Text("initials", r.ms_initials);
        v.Text("surname", r.ms_surname);
        v.Field("birthDay", r.mi_birthDay);
        v.Field("birthMonth", r.mi_birthMonth);
        v.Field("birthYear", r.mi_birthYear);
        v.Field("nationality", r.mi_nationality);
        v.Field("secondNationality", r.mi_secondNationality);
        v.Field("aprilTeam", r.mi_aprilTeam);
        v.Field("octoberTeam", r.mi_octoberTeam);
        NestedAs<ContractFileRecord>(v, "aprilContract", r.m_aprilContract);
        NestedAs<ContractFileRecord>(v, "octoberContract", r.m_octoberContract);
        CPlayer::DescribeSkills(v, r);
        v.Array("dbValues620", r.mi_dbValues620);
        v.Field("retiredTests", r.mb_retiredTests);
        v.Field("retiredOdis", r.mb_retiredOdis);
        v.Field("overseasRegistration", r.mb_overseasRegistration);
        NestedAs<StatsFileRecord>(v, "listA", r.m_stats[STATS_LIST_A]);
        NestedAs<StatsFileRecord>(v, "firstClass", r.m_stats[STATS_FIRST_CLASS]);
        NestedAs<StatsFileRecord>(v, "odi", r.m_stats[STATS_ODI]);
        NestedAs<StatsFileRecord>(v, "test", r.m_stats[STATS_TEST]);
        v.Text("dbSurname", r.ms_dbSurname);
    }
};

// db131184.dbj, 76 bytes.
struct TeamFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("id", r.mi_id);
        v.Text("name", r.ms_name);
        v.Text("shortName", r.ms_shortName);
        v.Field("countryId", r.mi_countryId);
        v.Field("coachId", r.mi_coachId);
        v.Field("homeGroundId", r.mi_homeGroundId);
        v.Field("wealthLevel", r.mi_wealthLevel);
    }
};

// db291091.dbj, 102 bytes.
struct CountryFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Text("name", r.ms_name);
        v.Text("shortName", r.ms_shortName);
        v.Text("secondName", r.ms_secondName);
        v.Text("secondShortName", r.ms_secondShortName);
        v.Field("regionId", r.mi_regionId);
        v.Field("autoSquad", r.mi_autoSquad);
        v.Field("id", r.mi_id);
        v.Array("dbValues", r.mi_dbValues);
        v.Field("regionRule", r.mb_regionRule);
        v.Field("overseasRule", r.mb_overseasRule);
        v.Field("maxOverseas", r.mi_maxOverseas);
        v.Field("maxOverseasSeasons", r.mi_maxOverseasSeasons);
        v.Field("substituteOverseasRule", r.mb_substituteOverseasRule);
        v.Field("dbByte2", r.mb_dbByte2);
        v.Field("maxSubstituteOverseas", r.mi_maxSubstituteOverseas);
        v.Field("oneClubRule", r.mb_oneClubRule);
        v.Field("dbValue3", r.mi_dbValue3);
        v.Field("signingLikelihood", r.mi_signingLikelihood);
        v.Field("centralContracts", r.mb_centralContracts);
        v.Field("squadSizeLimit", r.mi_squadSizeLimit);
    }
};

// db200791.dbj, 86 bytes. The names are 19 bytes wide in the file, and a
// name may fill all 19.
struct StaffFileRecord {
    static constexpr size_t NAME_WIDTH = 19;

    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("id", r.mi_id);
        NarrowText<NAME_WIDTH>(v, "firstName", r.ms_firstName);
        NarrowText<NAME_WIDTH>(v, "surname", r.ms_surname);
        v.Field("birthDay", r.mi_birthDay);
        v.Field("birthMonth", r.mi_birthMonth);
        v.Field("birthYear", r.mi_birthYear);
        v.Field("nationality", r.mi_nationality);
        v.Field("otherNationality", r.mi_otherNationality);
        v.Field("clubJob", r.mi_clubJob);
        v.Field("teamId", r.mi_teamId);
        v.Field("nationalJob", r.mi_nationalJob);
        v.Field("countryId", r.mi_countryId);
        v.Field("reputation", r.mf_reputation);
        v.Field("secondRating", r.mf_secondRating);
    }
};

// db311202.dbj, 190 bytes.
struct GroundFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("id", r.mi_id);
        v.Text("name", r.ms_name);
        v.Field("climateId", r.mi_climateId);
        v.Array("dbValues", r.mi_dbValues);
        v.Text("extraText1", r.ms_extraText1);
        v.Text("extraText2", r.ms_extraText2);
        v.Text("address1", r.ms_address1);
        v.Text("address2", r.ms_address2);
        v.Field("dbValue", r.mi_dbValue);
        v.Field("bounce", r.mf_bounce);
        v.Field("turn", r.mf_turn);
        v.Field("order", r.mi_order);
        v.Field("countryId", r.mi_countryId);
    }
};

// db020803.dbj, 173 bytes: the head, then always twelve monthly entries
// (January first). Decoding makes the month list exactly twelve long;
// encoding writes missing months as zeros and ignores any beyond twelve.
struct ClimateFileRecord {
    static constexpr size_t MONTHS = 12;

    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("id", r.mi_id);
        v.Text("name", r.ms_name);
        v.Field("weatherSpread", r.mf_weatherSpread);
        v.Array("weatherThresholds", r.mi_weatherThresholds);
        static const CClimateMonth none{};
        if constexpr (!std::is_const_v<R>)
            r.mv_months.resize(MONTHS);
        for (size_t i = 0; i < MONTHS; ++i) {
            if constexpr (std::is_const_v<R>) {
                NestedAs<ClimateMonthFileRecord>(v, MonthName(i), i < r.mv_months.size() ? r.mv_months[i] : none);
            } else {
                NestedAs<ClimateMonthFileRecord>(v, MonthName(i), r.mv_months[i]);
            }
        }
    }

private:
    struct ClimateMonthFileRecord {
        template <class V, class R>
        void operator()(V& v, R& r) const
        {
            v.Field("rainCategory", r.mi_rainCategory);
            v.Field("meanWeather", r.mf_meanWeather);
        }
    };

    static const char* MonthName(size_t i);
};

// db200304.dbj, 14 bytes.
struct SeasonFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("id", r.mi_id);
        v.Text("name", r.ms_name);
    }
};

// db290806.dbj, 76 bytes: only hours and minutes of the six times.
struct ConditionsFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("competitionId", r.mi_competitionId);
        v.Field("dbValue", r.mi_dbValue);
        NestedAs<ClockTime>(v, "startOfPlay", r.m_startOfPlay);
        NestedAs<ClockTime>(v, "lunch", r.m_lunch);
        NestedAs<ClockTime>(v, "endOfLunch", r.m_endOfLunch);
        NestedAs<ClockTime>(v, "tea", r.m_tea);
        NestedAs<ClockTime>(v, "endOfTea", r.m_endOfTea);
        NestedAs<ClockTime>(v, "closeOfPlay", r.m_closeOfPlay);
        v.Field("oversPerBowler", r.mi_oversPerBowler);
        v.Field("oversPerDay", r.mi_oversPerDay);
        v.Field("rule1", r.mi_rule1);
        v.Field("rule2", r.mi_rule2);
        v.Field("newBallOvers", r.mi_newBallOvers);
    }

private:
    struct ClockTime {
        template <class V, class R>
        void operator()(V& v, R& r) const
        {
            v.Field("hours", r.mi_hours);
            v.Field("minutes", r.mi_minutes);
        }
    };
};

// db290103.dbj, 12 bytes.
struct RoundFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("value", r.mi_value);
        v.Field("dayNumber", r.mi_dayNumber);
        v.Field("competitionId", r.mi_competitionId);
    }
};

// db190804.dbj, 16 bytes: the saved image's order.
using HistoryFileRecord = rec::ImageDescription;

// db010170.dbj, 16 bytes.
struct EventFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("eventType", r.mi_eventType);
        v.Field("dayNumber", r.mi_dayNumber);
        v.Field("seasonSelector", r.mi_seasonSelector);
        v.Field("competitionId", r.mi_competitionId);
    }
};

// db090803.dbj, 12 bytes.
using GroupTournamentValueFileRecord = rec::ImageDescription;

// db291299.dbj, 36 bytes: no run-time value.
struct InjuryFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("id", r.mi_id);
        v.Text("name", r.ms_name);
        v.Field("daysOut", r.mi_daysOut);
    }
};

// db080106.dbj, 53 bytes.
struct FieldingPositionFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Text("name", r.ms_name);
        v.Field("planFlag", r.mb_planFlag);
        v.Field("legBehindSquare", r.mb_legBehindSquare);
        v.Field("x", r.mi_x);
        v.Field("y", r.mi_y);
        v.Field("attack", r.mi_attack);
    }
};

// db250601.dbj, 340 bytes. The id is the row number, not in the file.
struct FieldSettingFileRecord {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Text("name", r.ms_name);
        v.Text("description", r.ms_description);
        v.Field("keeperUp", r.mb_keeperUp);
        v.Array("positions", r.mi_positions);
    }
};

// db090358.dbj, fixed head of 104 bytes; then "number of teams" team ids.
struct CompetitionFileHead {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        v.Field("id", r.mi_id);
        v.Field("dbValue", r.mi_dbValue);
        v.Field("champion", r.mb_champion);
        v.Field("dbByte", r.mb_dbByte);
        v.Field("leadCompetition", r.mi_leadCompetition);
        v.Text("name", r.ms_name);
        v.Text("shortName", r.ms_shortName);
        v.Field("format", r.mi_format);
        v.Field("roundRobinType", r.mi_roundRobinType);
        v.Field("matchLength", r.mi_matchLength);
        v.Field("matchType", r.mi_matchType);
        v.Field("numTeams", r.mi_numTeams);
        v.Field("promotionPlaces", r.mi_promotionPlaces);
        v.Field("relegationPlaces", r.mi_relegationPlaces);
        v.Field("winPoints", r.mi_winPoints);
        v.Field("drawPoints", r.mi_drawPoints);
        v.Field("tiePoints", r.mi_tiePoints);
        v.Field("lossPoints", r.mi_lossPoints);
    }
};

// What a variable-size record read found besides its fields.
struct CVariableReadResult {
    bool ok = true;        // false: the record ran past the end of the file
    int32_t fileCount = 0; // the count the file gave for the variable part
    int32_t kept = 0;      // how many entries were kept in the record
};

// A competition record: the head, then the file's number of team ids. All of
// them are read so the file stays in step; the first 32 are kept and the
// number of teams is clamped to 0..32. A number of ids that cannot fit in the
// rest of the file fails the read without reading them.
CVariableReadResult ReadCompetition(rec::ByteReader& in, CCompetition& c);
void WriteCompetition(rec::ByteWriter& out, const CCompetition& c);

// db250904.dbj: id, name (29), description (99), the number of deliveries,
// the deliveries (24 bytes each, in record order), then the restriction,
// pace and spin bytes. A negative number of deliveries, or one that cannot
// fit in the rest of the file, fails the read.
CVariableReadResult ReadBowlingPlan(rec::ByteReader& in, CBowlingPlan& plan);
void WriteBowlingPlan(rec::ByteWriter& out, const CBowlingPlan& plan);

// db141202.dbj: id, number of groups, the kept value, the number of member
// sources, then the sources (12 bytes each). The number of groups is
// returned in fileCount (the caller decides how many groups to build); the
// sources that fit are read, and a source count that cannot fit fails.
CVariableReadResult ReadGroupTournament(rec::ByteReader& in, CGroupTournament& t, int32_t& numGroups);
void WriteGroupTournament(rec::ByteWriter& out, const CGroupTournament& t);

// db010407.dbj: a tour as the saved game holds it (its fields in record
// order, the created flag as one byte), then the number of actions and the
// actions (12 bytes each). A negative number of actions, or one that cannot
// fit in the rest of the file, fails the read without reading them.
CVariableReadResult ReadTour(rec::ByteReader& in, CTour& tour);
void WriteTour(rec::ByteWriter& out, const CTour& tour);

// A group tournament's schedule as round entries of its competition for the
// rounds file (see TournamentRoundList): each list in order, its places
// from 1. The readers give them back to the tournament after the rounds.
std::vector<CCompetitionRound> TournamentRoundEntries(const CGroupTournament& t);

// Smallest encoded size of a variable record (an empty variable part).
inline constexpr size_t COMPETITION_HEAD_SIZE = 104;
inline constexpr size_t BOWLING_PLAN_MIN_SIZE = 4 + 29 + 99 + 4 + 3;
inline constexpr size_t GROUP_TOURNAMENT_MIN_SIZE = 16;
inline size_t TourMinSize() { return rec::EncodedSize<CTour>() + sizeof(int32_t); }

// ------------------------------------------------------ whole-table files
// Each gives a whole file: the count (the span's size), then the records.

std::vector<uint8_t> EncodePlayers(std::span<const CPlayer> players);
std::vector<uint8_t> EncodeTeams(std::span<const CTeam> teams);
std::vector<uint8_t> EncodeCountries(std::span<const CCountry> countries);
std::vector<uint8_t> EncodeStaff(std::span<const CStaff> staff);
std::vector<uint8_t> EncodeGrounds(std::span<const CGround> grounds);
std::vector<uint8_t> EncodeClimates(std::span<const CClimate> climates);
std::vector<uint8_t> EncodeSeasons(std::span<const CSeason> seasons);
std::vector<uint8_t> EncodeCompetitions(std::span<const CCompetition> competitions);
std::vector<uint8_t> EncodeConditions(std::span<const CPlayingConditions> conditions);
std::vector<uint8_t> EncodeRounds(std::span<const CCompetitionRound> rounds);
std::vector<uint8_t> EncodeHistory(std::span<const CCompetitionHistoryEntry> history);
std::vector<uint8_t> EncodeCompetitionEvents(std::span<const CCompetitionEvent> events);
std::vector<uint8_t> EncodeGroupTournaments(std::span<const CGroupTournament> tournaments);
std::vector<uint8_t> EncodeGroupTournamentValues(std::span<const CGroupTournamentValue> values);
std::vector<uint8_t> EncodeInjuryTypes(std::span<const CInjuryType> injuries);
std::vector<uint8_t> EncodeFieldingPositions(std::span<const CFieldingPosition> positions);
std::vector<uint8_t> EncodeFieldSettings(std::span<const CFieldSetting> settings);
std::vector<uint8_t> EncodeBowlingPlans(std::span<const CBowlingPlan> plans);
std::vector<uint8_t> EncodeTours(std::span<const CTour> tours);
std::vector<uint8_t> EncodeRankings(std::span<const CRankingRow> rows);

} // namespace dbfile
