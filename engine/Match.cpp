// The match object: construction, the sides and their names, the program-
// wide match lists.
#include "engine/Match.h"
#include "engine/ReplayStore.h"

#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Match kinds are sorted into multi-day, fifty-over and twenty-over groups, and that grouping
// decides whether a match length is counted in days or overs. A match holds a home and an away
// side, and lookups go from an innings slot to a side id to the side object. The current innings
// index is clamped to a real slot first, so the innings and batting or fielding accessors built on
// it stay inside the array. Side names are read from the team or country tables on every call and
// copied into static buffers shared by all matches.
std::vector<std::unique_ptr<CMatch>> g_LiveMatches;
std::vector<std::unique_ptr<CMatch>> g_FinishedMatches;
// A plain pointer that owns nothing: destroying the match it points to does not reset it, whereas
// moving the unique_ptr between lists leaves the address valid.
CMatch* g_scorecardMatch = nullptr;
int g_matchesCreated = 0;
CBallInPlay g_ballInPlay;

bool IsMultiDayType(int matchType)
{
    return matchType == MATCHTYPE_TEST || matchType == MATCHTYPE_MULTI_DAY || matchType == MATCHTYPE_5;
}

bool IsLimitedOversType(int matchType)
{
    return IsFiftyOverType(matchType) || IsTwentyOverType(matchType);
}

bool IsFiftyOverType(int matchType)
{
    return matchType == MATCHTYPE_ODI || matchType == MATCHTYPE_ONE_DAY || matchType == MATCHTYPE_6;
}

bool IsTwentyOverType(int matchType)
{
    return matchType == MATCHTYPE_7 || matchType == MATCHTYPE_20_OVERS;
}

// The length is in days for multi-day types and in overs for every other type, including one no
// predicate recognises. Anything below 1 means unset and takes a default, so a Test given 0
// becomes 5 days; larger values are capped at the maximum.
int PlayableMatchLength(int matchType, int length)
{
    if (IsMultiDayType(matchType)) {
        if (length < 1)
            return matchType == MATCHTYPE_TEST ? 5 : 4;
        return std::min(length, MAX_MATCH_DAYS);
    }
    if (length < 1)
        return matchType == MATCHTYPE_20_OVERS ? 20 : 50;
    return std::min(length, MAX_INNINGS_OVERS);
}

int CMatch::GetTodayWeatherCategory() const
{
    // An empty ground table yields category 0 before any ground is looked up.
    return g_Grounds.empty() ? 0 : GroundOrFirst(mi_groundId).GetWeatherCategory(m_pitch.mf_weather);
}

// ------------------------------------------------------------- CMatchSide

namespace {

// Guards the per-innings arrays below: for a slot out of range the getters answer 0 and the
// setters do nothing.
bool ValidInningsSlot(int slot)
{
    return slot >= 0 && slot < INNINGS_SLOTS;
}

} // namespace

int CMatchSide::GetCaptainPosition(int inningsSlot) const
{
    return ValidInningsSlot(inningsSlot) ? mi_captainPosition[inningsSlot] : 0;
}

int CMatchSide::GetKeeperPosition(int inningsSlot) const
{
    return ValidInningsSlot(inningsSlot) ? mi_keeperPosition[inningsSlot] : 0;
}

void CMatchSide::SetCaptainPosition(int inningsSlot, int position)
{
    if (ValidInningsSlot(inningsSlot))
        mi_captainPosition[inningsSlot] = position;
}

void CMatchSide::SetKeeperPosition(int inningsSlot, int position)
{
    if (ValidInningsSlot(inningsSlot))
        mi_keeperPosition[inningsSlot] = position;
}

// ---------------------------------------------------------- CSessionStats

float CSessionStats::GetRunRate() const
{
    // A negative rate marks that no ball was bowled, which keeps it apart from a true rate of 0.
    // Otherwise 45 runs off 60 balls gives 0.75 * 6 = 4.5 an over.
    if (mi_balls <= 0)
        return -1.0f;
    return static_cast<float>(mi_runs) / static_cast<float>(mi_balls) * 6.0f;
}

// ----------------------------------------------------------------- CMatch

CMatch::CMatch()
{
    // Every other field starts at zero, as the creator expects before Init.
    mf_ballCondition = 100.0f;
    mi_ballAge = 0;
    static uint32_t s_serials = 0;
    // Pre-increment makes the first serial 1, and the counter is shared by all matches.
    mu_serial = ++s_serials;
}

CMatch::~CMatch()
{
    // The replay on the screen may be one of ours: it names nothing now.
    ForgetMatchReplays(*this);
}

void CMatch::ClearReplays()
{
    mv_replays.clear();
    mu_replayBytesReleased = 0;
    ForgetMatchReplays(*this);
}

CMatchSide& CMatch::SideById(int sideId)
{
    // Any id other than the home id selects the away side, so pass only ids that belong to this
    // match.
    return sideId == mi_homeId ? m_home : m_away;
}

const CMatchSide& CMatch::SideById(int sideId) const
{
    return sideId == mi_homeId ? m_home : m_away;
}

bool CMatch::SideIsHuman(int sideId) const
{
    if (sideId == mi_homeId)
        return mb_homeHuman != 0;
    if (sideId == mi_awayId)
        return mb_awayHuman != 0;
    return false;
}

// A negative index reads as slot 0 and one past the end as the last slot, so callers can index
// m_innings without checking.
int CMatch::CurrentInningsSlot() const
{
    if (mi_currentInnings < 0)
        return 0;
    if (mi_currentInnings >= INNINGS_SLOTS)
        return INNINGS_SLOTS - 1;
    return mi_currentInnings;
}

std::vector<int> CMatch::PlayedInningsSlots() const
{
    static constexpr int NORMAL[INNINGS_SLOTS] = {0, 1, 2, 3};
    // After a follow-on slot 3 is played before slot 2, so with slots 0, 1 and 3 started the
    // result is 0, 1, 3.
    static constexpr int FOLLOW_ON[INNINGS_SLOTS] = {0, 1, 3, 2};
    const int* order = mi_followOnState == FOLLOW_ON_ENFORCED ? FOLLOW_ON : NORMAL;
    std::vector<int> slots;
    for (int i = 0; i < INNINGS_SLOTS; ++i)
        if (m_innings[order[i]].mb_started)
            slots.push_back(order[i]);
    return slots;
}

CInnings& CMatch::CurrentInnings()
{
    return m_innings[CurrentInningsSlot()];
}

const CInnings& CMatch::CurrentInnings() const
{
    return m_innings[CurrentInningsSlot()];
}

CMatchSide& CMatch::BattingSide()
{
    return SideById(CurrentInnings().mi_battingSide);
}

CMatchSide& CMatch::FieldingSide()
{
    return SideById(CurrentInnings().mi_fieldingSide);
}

void CopySideNameById(char* buffer, size_t size, int sideId, bool shortName)
{
    // With the matching table empty, the name stays blank and the buffer still receives a
    // terminated string.
    const char* name = "";
    size_t width = 1;
    if (sideId >= FIRST_TEAM_ID) {
        if (!g_Teams.empty()) {
            const CTeam& team = g_Teams[FindTeamIndex(sideId)];
            name = shortName ? team.ms_shortName : team.ms_name;
            width = shortName ? sizeof team.ms_shortName : sizeof team.ms_name;
        }
    } else if (!g_Countries.empty()) {
        const CCountry& country = g_Countries[FindCountryIndex(sideId)];
        name = shortName ? country.ms_shortName : country.ms_name;
        width = shortName ? sizeof country.ms_shortName : sizeof country.ms_name;
    }
    // The precision stops the read at the field's width, so a name filling its whole array needs
    // no terminator; snprintf cuts the result to the caller's buffer.
    std::snprintf(buffer, size, "%.*s", static_cast<int>(strnlen(name, width)), name);
}

const char* CMatch::GetSideName(int sideId) const
{
    // Separate home and away buffers let both names appear in one expression. The next call for
    // the same side, from any match, overwrites the text, so copy it to keep it.
    static char homeBuffer[64];
    static char awayBuffer[64];
    if (sideId == mi_homeId) {
        CopySideNameById(homeBuffer, sizeof homeBuffer, sideId, false);
        return homeBuffer;
    }
    if (sideId == mi_awayId)
        CopySideNameById(awayBuffer, sizeof awayBuffer, sideId, false);
    return awayBuffer;
}

const char* CMatch::GetSideShortName(int sideId) const
{
    static char homeBuffer[16];
    static char awayBuffer[16];
    if (sideId == mi_homeId) {
        CopySideNameById(homeBuffer, sizeof homeBuffer, sideId, true);
        return homeBuffer;
    }
    if (sideId == mi_awayId)
        CopySideNameById(awayBuffer, sizeof awayBuffer, sideId, true);
    return awayBuffer;
}

const char* CMatch::GetAwayShortName() const
{
    return GetSideShortName(mi_awayId);
}
