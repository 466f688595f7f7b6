#pragma once
// How a saved game holds the clubs (block 9), the countries (block 19) and
// the competitions (block 20), field by field, and what the countries' and
// competitions' extension sections add.
//
// Each description is a callable (visitor&, record&) walked by both
// save::Encoder and save::Decoder, so the writer and the reader of an entry
// are the same lines. The small fixed groups (a club's money, its overseas
// counts, a country's rule fields) are descriptions of their own so that the
// tests can check they come to the sizes the file gives them.
#include "career/SaveFields.h"
#include "world/Competition.h"
#include "world/Team.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace save {

// ------------------------------------------------------------ small pieces

// A name held in W bytes of characters with no terminator, for an array of
// more than W: a name may use all W bytes. The writer puts the characters
// and zeros after a shorter name; the reader keeps the characters up to the
// first zero and terminates them.
template <size_t W, class V, size_t N>
void NarrowName(V& v, const char* name, char (&text)[N])
{
    static_assert(W < N);
    char buffer[W] = {};
    if constexpr (!V::kReading)
        std::memcpy(buffer, text, strnlen(text, W));
    v.Array(name, buffer);
    if constexpr (V::kReading) {
        size_t length = v.Ok() ? strnlen(buffer, W) : 0;
        std::memset(text, 0, N);
        std::memcpy(text, buffer, length);
    }
}

// An entry of a side's coach-market list (a club's list, a nation's
// applicants): kind, staff id.
struct CoachListEntrySave {
    template <class V, class R>
    void operator()(V& v, R& e) const
    {
        v.Field("kind", e.mi_kind);
        v.Field("staffId", e.mi_staffId);
    }
};

// ------------------------------------------------------------------- clubs

// A club's money: balance, season-start budget (saved as "salaryBudget")
// and the five monthly tables, 248 bytes.
inline constexpr size_t TEAM_MONEY_BYTES = 248;

struct TeamMoneySave {
    template <class V, class R>
    void operator()(V& v, R& t) const
    {
        v.Field("balance", t.mf_balance);
        v.Field("salaryBudget", t.mi_seasonStartBudget);
        v.Array("handouts", t.mf_handouts);
        v.Array("prizeMoney", t.mf_prizeMoney);
        v.Array("gateReceipts", t.mf_gateReceipts);
        v.Array("wages", t.mf_wages);
        v.Array("penalties", t.mf_penalties);
    }
};

// A club's overseas and substitute overseas counts, 8 bytes.
inline constexpr size_t TEAM_OVERSEAS_BYTES = 8;

struct TeamOverseasSave {
    template <class V, class R>
    void operator()(V& v, R& t) const
    {
        v.Field("overseasCount", t.mi_overseasCount);
        v.Field("substituteOverseasCount", t.mi_substituteOverseasCount);
    }
};

// The name and short name each take 100 bytes: the text of the array, then
// zeros. A reader takes the name from the first 50 bytes and the short name
// from the first 6 and ignores the rest, so whatever a file holds after the
// arrays changes nothing; the ids and squad slots come from their own fields.
inline constexpr size_t TEAM_NAME_FIELD = 100;

// One club of block 9.
struct TeamSave {
    template <class V>
    void operator()(V& v, CTeam& t) const
    {
        v.Field("id", t.mi_id);
        v.Text("name", t.ms_name);
        UnusedBytes(v, "name", TEAM_NAME_FIELD - sizeof(t.ms_name));
        v.Text("shortName", t.ms_shortName);
        UnusedBytes(v, "shortName", TEAM_NAME_FIELD - sizeof(t.ms_shortName));
        v.Field("countryId", t.mi_countryId);
        v.Field("homeGroundId", t.mi_homeGroundId);
        v.Field("coachId", t.mi_coachId);
        v.Field("wealthLevel", t.mi_wealthLevel);
        v.Array("squad", t.mi_squad);
        v.Field("spare", t.mi_spare);
        v.Array("eleven", t.mi_eleven);
        v.Field("wicketKeeper", t.mi_wicketKeeper);
        v.Field("captain", t.mi_captain);
        v.Field("openingBowler1", t.mi_openingBowler1);
        v.Field("openingBowler2", t.mi_openingBowler2);
        v.Field("playsToday", t.mb_playsToday);
        v.Field("spare2", t.mi_spare2);
        v.Field("jobSecurity", t.mf_jobSecurity);
        v.Field("humanManaged", t.mb_humanManaged);
        TeamMoneySave{}(v, t);
        TeamOverseasSave{}(v, t);
        v.Field("teamRating", t.mf_teamRating);
        v.List("coachMarket", t.mv_coachMarket, CoachListEntrySave{});
    }
};

// --------------------------------------------------------------- countries

// The rule fields from the region rule to the signing likelihood, 32 bytes:
// laid out as they sit in the record, each at a multiple of its own width,
// the bytes between them zero.
inline constexpr size_t COUNTRY_RULES_BYTES = 32;

struct CountryRulesSave {
    template <class V, class R>
    void operator()(V& v, R& c) const
    {
        v.Field("regionRule", c.mb_regionRule);
        v.Field("overseasRule", c.mb_overseasRule);
        v.Pad(2);
        v.Field("maxOverseas", c.mi_maxOverseas);
        v.Field("maxOverseasSeasons", c.mi_maxOverseasSeasons);
        v.Field("substituteOverseasRule", c.mb_substituteOverseasRule);
        v.Field("dbByte2", c.mb_dbByte2);
        v.Pad(2);
        v.Field("maxSubstituteOverseas", c.mi_maxSubstituteOverseas);
        v.Field("oneClubRule", c.mb_oneClubRule);
        v.Pad(3);
        v.Field("dbValue3", c.mi_dbValue3);
        v.Field("signingLikelihood", c.mi_signingLikelihood);
    }
};

// The country names are narrower in the file than in the record.
inline constexpr size_t COUNTRY_NAME_WIDTH = 19;
inline constexpr size_t COUNTRY_SHORT_NAME_WIDTH = 5;

// A country read from a saved game is marked as loaded, as one read from
// the countries database is.
inline constexpr int32_t COUNTRY_LOADED = 2;

// One country of block 19. The central-contracts-named byte and the two
// squad lists are not in the block (see CountryExtensionSave).
struct CountrySave {
    template <class V>
    void operator()(V& v, CCountry& c) const
    {
        NarrowName<COUNTRY_NAME_WIDTH>(v, "name", c.ms_name);
        NarrowName<COUNTRY_SHORT_NAME_WIDTH>(v, "shortName", c.ms_shortName);
        v.Field("autoSquad", c.mi_autoSquad);
        v.Field("id", c.mi_id);
        v.Field("regionId", c.mi_regionId);
        v.Array("dbValues", c.mi_dbValues);
        NarrowName<COUNTRY_NAME_WIDTH>(v, "secondName", c.ms_secondName);
        NarrowName<COUNTRY_SHORT_NAME_WIDTH>(v, "secondShortName", c.ms_secondShortName);
        v.Field("coachId", c.mi_coachId);
        v.Field("jobSecurity", c.mf_jobSecurity);
        v.Field("humanManaged", c.mb_humanManaged);
        v.Field("playsToday", c.mb_playsToday);
        v.Array("squadNamed", c.mb_squadNamed);
        v.Field("centralContracts", c.mb_centralContracts);
        v.Field("squadSizeLimit", c.mi_squadSizeLimit);
        CountryRulesSave{}(v, c);
        v.Field("spare", c.mb_spare);
        v.Field("currentTour", c.mi_currentTour);
        v.Field("squadType", c.mi_squadType);
        v.Field("secondSquadType", c.mi_secondSquadType);
        v.Array("eleven", c.mi_eleven);
        v.Field("wicketKeeper", c.mi_wicketKeeper);
        v.Field("captain", c.mi_captain);
        v.Field("openingBowler1", c.mi_openingBowler1);
        v.Field("openingBowler2", c.mi_openingBowler2);
        v.List("nationalSquad", c.mv_nationalSquad, Int{});
        v.List("testSelection", c.mv_testSelection, Int{});
        v.List("oneDaySelection", c.mv_oneDaySelection, Int{});
        v.List("applicants", c.mv_applicants, CoachListEntrySave{});
        if constexpr (V::kReading)
            c.mi_loadMarker = COUNTRY_LOADED;
    }
};

// What block 19 leaves out of a country: the central-contracts-named byte
// and the two squad lists.
struct CountryExtensionSave {
    template <class V>
    void operator()(V& v, CCountry& c) const
    {
        v.Field("centralContractsNamed", c.mb_centralContractsNamed);
        if constexpr (V::kReading) {
            c.mv_squadLists[0].clear();
            c.mv_squadLists[1].clear();
        }
        v.List("squadList1", c.mv_squadLists[0], Int{});
        v.List("squadList2", c.mv_squadLists[1], Int{});
    }
};

// ------------------------------------------------------------ competitions

// Block 20 holds the first 20 team ids; the extension holds the rest.
inline constexpr int COMPETITION_BLOCK_TEAM_IDS = 20;

// One competition of block 20. The name and short name take one byte more
// than their arrays; the database byte takes four. The champion flag and the
// team ids from the 21st on are not in the block (see
// CompetitionExtensionSave).
struct CompetitionSave {
    template <class V>
    void operator()(V& v, CCompetition& c) const
    {
        v.Field("id", c.mi_id);
        WiderText(v, "name", c.ms_name);
        WiderText(v, "shortName", c.ms_shortName);
        v.Field("dbByte", c.mb_dbByte);
        UnusedBytes(v, "dbByte", 3);
        v.Field("leadCompetition", c.mi_leadCompetition);
        v.Field("state", c.mi_state);
        v.Field("dbValue", c.mi_dbValue);
        v.Field("format", c.mi_format);
        v.Field("matchLength", c.mi_matchLength);
        v.Field("matchType", c.mi_matchType);
        v.Field("roundRobinType", c.mi_roundRobinType);
        v.Field("numTeams", c.mi_numTeams);
        if constexpr (V::kReading) {
            // Every loop over the teams stops at this number; more than the
            // array holds would read past it.
            if (v.Ok() && (c.mi_numTeams < 0 || c.mi_numTeams > CCompetition::MAX_TEAMS))
                v.FailAt("numTeams", std::to_string(c.mi_numTeams) + " teams, outside 0.." +
                                         std::to_string(CCompetition::MAX_TEAMS));
        }
        v.Field("stage", c.mi_stage);
        v.Field("promotionPlaces", c.mi_promotionPlaces);
        v.Field("relegationPlaces", c.mi_relegationPlaces);
        v.Field("runSeason", c.mi_runSeason);
        v.Field("winPoints", c.mi_winPoints);
        v.Field("tiePoints", c.mi_tiePoints);
        v.Field("drawPoints", c.mi_drawPoints);
        v.Field("lossPoints", c.mi_lossPoints);
        for (int i = 0; i < COMPETITION_BLOCK_TEAM_IDS; ++i)
            v.Field("teamIds", c.mi_teamIds[i]);
        v.Array("knockout", c.mi_knockout);
        v.List("table", c.mv_table, Image{});
        v.List("conditions", c.mv_conditions, Image{});
        v.List("rounds", c.mv_rounds, Image{});
        v.List("history", c.mv_history, Image{});
    }
};

// What block 20 leaves out of a competition: the champion flag and the team
// ids from the 21st to the 32nd.
struct CompetitionExtensionSave {
    template <class V>
    void operator()(V& v, CCompetition& c) const
    {
        v.Field("champion", c.mb_champion);
        for (int i = COMPETITION_BLOCK_TEAM_IDS; i < CCompetition::MAX_TEAMS; ++i)
            v.Field("laterTeamIds", c.mi_teamIds[i]);
    }
};

} // namespace save
