// Read-only questions about a match for the computer captain, the single
// ball and the match screen: how far it has gone, the chase's required
// rate, fielding restrictions against bowling plans, the current field,
// where the watched deliveries pitched and how the match names a player.
#include "engine/Match.h"

#include "world/PlanRules.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Restrictions stop plans until this share of the innings or match is used.
constexpr float RESTRICTED_UNTIL_PERCENT = 30.0f;

// The pitch picture of the match screen draws about this point.
constexpr float PITCH_ORIGIN_X = 385.0f;
constexpr float PITCH_ORIGIN_Y = 244.0f;

// Fielding positions counted by CountFieldersInPositionSet.
constexpr std::array<int, 22> POSITION_SET = {12, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24,
                                              25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36};

// A fixed-size name field as a string, never reading past the field.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

bool SurnameSharedInMatch(const CMatch& m, int playerIndex, const std::string& surname)
{
    for (const CMatchSide* side : {&m.m_home, &m.m_away})
        for (const CMatchPlayer& mp : side->m_players) {
            if (mp.mi_player == playerIndex)
                continue;
            const CPlayer* other = PlayerByIndex(mp.mi_player);
            if (other && FieldText(other->ms_surname) == surname)
                return true;
        }
    return false;
}

} // namespace

std::string MatchPlayerName(const CMatch& m, int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    if (!p)
        return std::string();
    const std::string surname = FieldText(p->ms_surname);
    const std::string initials = FieldText(p->ms_initials);
    if (initials.empty() || !SurnameSharedInMatch(m, playerIndex, surname))
        return surname;
    return initials + " " + surname;
}

std::string MatchPlayerName(const CMatch* m, int playerIndex)
{
    if (m)
        return MatchPlayerName(*m, playerIndex);
    const CPlayer* p = PlayerByIndex(playerIndex);
    return p ? FieldText(p->ms_surname) : std::string();
}

float CMatch::GetOversUsedPercent() const
{
    if (IsLimitedOvers()) {
        const float factor = mi_length > 0 ? 100.0f / static_cast<float>(BallsInLength(mi_length)) : 100.0f;
        return factor * static_cast<float>(CurrentInnings().mi_balls);
    }
    float a = 100.0f;
    float b = 0.0f;
    if (mi_length > 0) {
        a = 100.0f / static_cast<float>(mi_length);
        b = static_cast<float>(mi_dayIndex) * a;
    }
    const int oversPerDay = m_conditions.mi_oversPerDay;
    if (oversPerDay == 0)
        return b; // no overs in a day: only the whole days count
    return b + static_cast<float>(oversPerDay - mi_oversLeftToday) * a / static_cast<float>(oversPerDay);
}

float CMatch::GetRequiredRunRate() const
{
    if (!IsLimitedOvers())
        return 0.0f;
    const int ballsLeft = BallsInLength(mi_length) - m_innings[1].mi_balls;
    if (ballsLeft == 0)
        return 0.0f;
    const int needed = m_innings[0].GetTotal() - m_innings[1].GetTotal() + 1;
    return static_cast<float>(needed) / static_cast<float>(ballsLeft) * 6.0f;
}

namespace {

// Whether the plan that the fielding side's bowler in `bowlerSlot` uses
// against `battingPosition` may be used under fielding restrictions. Slots,
// positions and the plan index are held to their tables; with no plan to
// read there is nothing to forbid.
bool PlanAllowedUnderRestrictions(const CMatch& match, int bowlerSlot, int battingPosition)
{
    const CMatchSide& fielding =
        match.CurrentInnings().mi_fieldingSide == match.mi_homeId ? match.m_home : match.m_away;
    const CMatchPlayer& bowler = fielding.m_players[ClampIndex(bowlerSlot, SIDE_PLAYERS)];
    const int player = bowler.mi_player;
    const int bowlingType =
        player >= 0 && static_cast<size_t>(player) < g_Players.size() ? g_Players[static_cast<size_t>(player)].mi_bowlingType
                                                                       : 0;
    const std::vector<CBowlingPlan>& plans = PlansForBowlingType(bowlingType);
    if (plans.empty())
        return true;
    const int plan = std::clamp(bowler.mi_bowlingPlans[ClampIndex(battingPosition, SIDE_PLAYERS)], 0,
                                static_cast<int>(plans.size()) - 1);
    return plans[static_cast<size_t>(plan)].mb_restriction != 0;
}

} // namespace

bool CMatch::PlanFitsRestrictions(int bowlerSlot, int battingPosition) const
{
    bool restricted = false;
    if (mi_matchType == MATCHTYPE_ODI)
        restricted = CurrentInnings().IsPowerplayActive();
    else if (mi_matchType == MATCHTYPE_6 || IsTwentyOverType(mi_matchType))
        restricted = GetOversUsedPercent() < RESTRICTED_UNTIL_PERCENT;
    return !restricted || PlanAllowedUnderRestrictions(*this, bowlerSlot, battingPosition);
}

bool CMatch::CurrentPlanFitsRestrictions() const
{
    const bool restricted = mi_matchType == MATCHTYPE_ODI ? CurrentInnings().IsPowerplayActive()
                                                          : GetOversUsedPercent() < RESTRICTED_UNTIL_PERCENT;
    return !restricted || PlanAllowedUnderRestrictions(*this, mi_currentBowler, mi_striker);
}

namespace {

// The match's current field setting, its index held to the table; nullptr
// when there are no field settings.
const CFieldSetting* CurrentField(const CMatch& match)
{
    if (g_FieldSettings.empty())
        return nullptr;
    const int index = std::clamp(match.mi_fieldSetting, 0, static_cast<int>(g_FieldSettings.size()) - 1);
    return &g_FieldSettings[static_cast<size_t>(index)];
}

} // namespace

bool CMatch::FieldSettingHasPosition(int positionId) const
{
    const CFieldSetting* field = CurrentField(*this);
    return field && std::find(std::begin(field->mi_positions), std::end(field->mi_positions), positionId) !=
                        std::end(field->mi_positions);
}

int CMatch::CountFieldersInPositionSet() const
{
    const CFieldSetting* field = CurrentField(*this);
    if (!field)
        return 0;
    int count = 0;
    for (int id : POSITION_SET) {
        if (std::find(std::begin(field->mi_positions), std::end(field->mi_positions), id) !=
            std::end(field->mi_positions))
            ++count;
    }
    return count;
}

std::vector<CShotPoint> CMatch::CollectShotPoints(int innings, int bowler, int striker, int kind) const
{
    std::vector<CShotPoint> points;
    for (const CBallReplay& replay : mv_replays) {
        if (innings >= 0) {
            if (replay.mi_innings < innings)
                continue;
            if (replay.mi_innings > innings)
                break;
        }
        if (bowler >= 0 && replay.mi_bowler != bowler)
            continue;
        if (striker >= 0 && replay.mi_striker != striker)
            continue;
        if (kind == 0 && !replay.mb_wicket)
            continue;
        if (kind == 1 && !replay.mb_wicket && !replay.mb_chance)
            continue;
        CShotPoint point;
        point.mi_innings = replay.mi_innings;
        point.mi_bowler = replay.mi_bowler;
        point.mi_striker = replay.mi_striker;
        point.mi_runs = replay.mi_runs;
        point.mb_wicket = replay.mb_wicket;
        point.mb_chance = replay.mb_chance;
        point.mf_x = replay.mf_delivery[0] - PITCH_ORIGIN_X;
        point.mf_y = replay.mf_delivery[1] - PITCH_ORIGIN_Y;
        points.push_back(point);
    }
    return points;
}
