// The players' daily fitness and injuries.
#include "career/DailyUpdates.h"

#include "world/GameRand.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr float FULL_FITNESS = 100.0f;
constexpr float PACE_RECOVERY = 15.0f; // a day's rest for anyone but a spinner
constexpr float SPIN_RECOVERY = 18.0f; // spinners (bowling types 5 and 6)

// A squad keeps at least this many available players: while more are
// available one of them may get hurt, and only one a day.
constexpr int MIN_AVAILABLE = 12;
// A club with this many players injured already loses no more.
constexpr int MAX_INJURED = 4;
// The daily injury draw: 1 to 105 plus the player's proneness must hit this
// value, a 1 in 105 chance for a proneness up to 12 and none above.
constexpr int INJURY_DRAW_RANGE = 105;
constexpr int INJURY_HIT = 13;
// Morale lost for every day of a new injury; it never drops below the floor.
constexpr int MORALE_PER_INJURY_DAY = 5;
constexpr int MORALE_FLOOR = 1;

bool IsSpinner(const CPlayer& p) { return p.mi_bowlingType == 5 || p.mi_bowlingType == 6; }

// Fit players who did not play for their club recover some fitness.
void RestPlayers()
{
    for (CPlayer& p : g_Players) {
        if (p.mb_injured || p.mb_reservedFlag652)
            continue;
        const float gain = IsSpinner(p) ? SPIN_RECOVERY : PACE_RECOVERY;
        p.mf_fitness = std::min(FULL_FITNESS, p.mf_fitness + gain);
    }
}

// Every injury heals by a day; a player whose days have run out is fit again.
void HealInjuries()
{
    for (size_t i = 0; i < g_Players.size(); ++i) {
        CPlayer& p = g_Players[i];
        if (!p.mb_injured)
            continue;
        // (A damaged record's negative count heals at once.)
        p.mi_injuryDays = p.mi_injuryDays > 0 ? p.mi_injuryDays - 1 : -1;
        if (p.mi_injuryDays < 0) {
            p.mb_injured = 0;
            CPlayer::PostRecoveryNews(static_cast<int32_t>(i));
        }
    }
}

// The player at a squad slot; nullptr for an empty slot or an index that is
// not in the table.
CPlayer* SquadPlayer(int32_t slot) { return slot > 0 ? PlayerByIndex(slot) : nullptr; }

void Injure(CPlayer& p, int32_t index)
{
    // Injury type ids run 0, 1, 2, ...: each is drawn alike.
    const int count = static_cast<int>(g_InjuryTypes.size());
    p.mi_injuryTypeId = GameRand() % count;
    p.mi_injuryDays = g_InjuryTypes[static_cast<size_t>(FindInjuryTypeIndex(p.mi_injuryTypeId))].mi_daysOut;
    p.mb_injured = 1;
    CPlayer::PostInjuryNews(index);
    const int64_t loss = int64_t{MORALE_PER_INJURY_DAY} * std::max(0, p.mi_injuryDays);
    p.mi_morale = static_cast<int32_t>(std::max<int64_t>(MORALE_FLOOR, p.mi_morale - loss));
}

// A club that does not play today and has players to spare may lose one of
// them to injury.
void InjureClubPlayers(const CTeam& club)
{
    int players = 0, injured = 0, away = 0;
    for (int32_t slot : club.mi_squad) {
        const CPlayer* p = SquadPlayer(slot);
        if (!p)
            continue;
        ++players;
        if (p->mb_injured)
            ++injured;
        if (p->mb_onNationalDuty || p->mb_rested)
            ++away;
    }
    int available = players - away - injured;
    if (available <= MIN_AVAILABLE || club.mb_playsToday || injured >= MAX_INJURED)
        return;
    for (int32_t slot : club.mi_squad) {
        CPlayer* p = SquadPlayer(slot);
        if (!p)
            continue;
        // Every player draws, so the draws do not depend on the outcome.
        const int draw = GameRand() % INJURY_DRAW_RANGE + 1 + p->mi_injuryProneness;
        if (draw != INJURY_HIT || available <= MIN_AVAILABLE)
            continue;
        --available;
        if (!p->mb_injured && !p->mb_onNationalDuty)
            Injure(*p, slot);
    }
}

} // namespace

void UpdatePlayerCondition()
{
    RestPlayers();
    if (g_InjuryTypes.empty())
        return;
    HealInjuries();
    for (const CTeam& club : g_Teams)
        InjureClubPlayers(club);
}
