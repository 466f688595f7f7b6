#include "world/YouthPlayers.h"

#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Names.h"
#include "world/Player.h"
#include "world/PlayerMovement.h"
#include "world/Record.h"
#include "world/WorldTables.h"

#include <cstddef>
#include <cstring>

namespace {

// A skill grown from a potential: one value is drawn and thrown away, then
// the potential less 0..2; anything below 5 is redrawn from 5..12.
int32_t Derive(int32_t potential)
{
    GameRand();
    int32_t skill = potential - GameRand() % 3;
    if (skill < 5)
        skill = GameRand() % 8 + 5;
    return skill;
}

// A value drawn from one of three ranges, the range drawn first.
struct CRange {
    int32_t mi_span; // rand() % span
    int32_t mi_low;  // + low
};

int32_t DrawFromOneOf(const CRange (&ranges)[3])
{
    const CRange& range = ranges[GameRand() % 3];
    return GameRand() % range.mi_span + range.mi_low;
}

// A new name from the nationality's files; the initials are the first
// letter of the first name alone.
void GiveNewName(CPlayer& p, int32_t countryId)
{
    rec::SetText(p.ms_firstName, GetRandomFirstName(countryId));
    const char initial[2] = {p.ms_firstName[0], '\0'};
    rec::SetText(p.ms_initials, initial);
    rec::SetText(p.ms_surname, GetRandomSurname(countryId));
}

// A birth date that makes a player 21 to 23 this year.
void GiveYouthBirthDate(CPlayer& p)
{
    p.mi_birthDay = GameRand() % 30 + 1;
    p.mi_birthMonth = GameRand() % 12 + 1;
    p.mi_birthYear = CurrentDate().mi_year + GameRand() % 3 - 23;
}

// Counters of a statistics block, from the matches to the last counter
// before the averages, back to 0 (the averages stay as they were).
void ClearCounters(CPlayerStats& s)
{
    const float battingAverage = s.mf_battingAverage;
    s.ClearCounts();
    s.mf_battingAverage = battingAverage;
}

// The role of a youth player with its potentials and keeping values.
void DrawYouthRole(CPlayer& p)
{
    const int r = GameRand() % 100;
    if (r < 45) { // a batsman
        p.mi_battingPotential = GameRand() % 35 + 55;
        p.mi_bowlingPotential = GameRand() % 30 + 10;
        p.mi_fieldingPotential = GameRand() % 40 + 50;
        p.mi_favouritePosition = GameRand() % 5 + 1;
        p.mi_keepingCatching = GameRand() % 10 + 1;
        p.mi_bowlingType = 0;
        p.mi_keepingMovement = GameRand() % 10 + 1;
    } else if (r < 55) { // a wicket keeper
        p.mi_battingPotential = DrawFromOneOf({{20, 20}, {30, 42}, {35, 55}});
        p.mi_bowlingPotential = GameRand() % 10 + 10;
        p.mi_fieldingPotential = GameRand() % 30 + 55;
        p.mi_keeperStatus = 1;
        p.mi_favouritePosition = GameRand() % 5 + 1;
        p.mi_keepingCatching = GameRand() % 20 + 50;
        p.mi_bowlingType = 0;
        p.mi_keepingMovement = GameRand() % 20 + 50;
    } else { // a bowler
        p.mi_battingPotential = GameRand() % 30 + 8;
        p.mi_bowlingPotential = GameRand() % 50 + 40;
        p.mi_fieldingPotential = GameRand() % 40 + 50;
        p.mi_favouritePosition = GameRand() % 3 + 8;
        p.mi_keepingCatching = GameRand() % 10 + 1;
        p.mi_keepingMovement = GameRand() % 10 + 1;
        p.mi_bowlingType = GameRand() % 6 + 1;
    }
}

// One youth player for side `teamId` of nation `nation`; `team` is the club
// (nullptr for a national side).
CPlayer MakeYouthPlayer(int32_t teamId, int32_t nation, const CTeam* team)
{
    CPlayer p{};
    p.mb_generated = 1;
    GiveNewName(p, nation);
    p.mi_bowlingType = GameRand() % 7;
    GiveYouthBirthDate(p);
    if (team) {
        if (team->mi_countryId == 2) {
            p.mi_aprilTeam = teamId;
            p.mi_octoberTeam = 0;
        } else {
            p.mi_octoberTeam = teamId;
            p.mi_aprilTeam = 0;
        }
        AppendPlayerMovement(MOVEMENT_YOUTH, teamId, static_cast<int32_t>(g_Players.size()));
    }
    p.mi_id = static_cast<int32_t>(g_Players.size());
    p.mi_nationality = nation;
    GameRand();
    p.mi_battingHand = 0;
    GameRand();
    p.mi_bowlingArm = 0;
    p.mb_retiredTests = p.mb_retiredOdis = p.mb_retiringAtSeasonEnd = p.mb_retired = 0;
    p.mb_injured = 0;
    p.mf_fitness = 100.0f;

    DrawYouthRole(p);
    if (p.mi_bowlingType == 0)
        p.mi_bowlingPotential = GameRand() % 10 + 10;

    // The Test nations' youngsters start further along than the others'.
    const double factor = nation <= 10 ? 0.6 : 0.35;
    p.mi_battingPotential = static_cast<int32_t>(p.mi_battingPotential * factor);
    p.mi_bowlingPotential = static_cast<int32_t>(p.mi_bowlingPotential * factor);

    // Front foot, back foot and off side each grow on their own; the other
    // skills grow in pairs that share one value.
    p.mi_frontFoot = Derive(p.mi_battingPotential);
    p.mi_backFoot = Derive(p.mi_battingPotential);
    p.mi_offSide = Derive(p.mi_battingPotential);
    p.mi_onSide = p.mi_scoringSpeed = Derive(p.mi_battingPotential);
    p.mi_againstPace = p.mi_againstSpin = Derive(p.mi_battingPotential);
    p.mi_consistency = p.mi_movement = Derive(p.mi_bowlingPotential);
    p.mi_variation = p.mi_bowlingSkill = Derive(p.mi_bowlingPotential);
    p.mi_farCatching = p.mi_nearCatching = Derive(p.mi_fieldingPotential);
    p.mi_speed = p.mi_throwingAccuracy = Derive(p.mi_fieldingPotential);

    if (team)
        p.CalcWageDemand(teamId);
    return p;
}

} // namespace

int GenerateYouthPlayers(int32_t teamId, int count)
{
    const bool national = teamId < 1000;
    CTeam* club = national ? nullptr : FindTeam(teamId);
    if (count < 1 || (!national && !club))
        return 0;
    const int32_t nation = national ? teamId : club->mi_countryId;
    for (int made = 0; made < count; ++made) {
        g_Players.push_back(MakeYouthPlayer(teamId, nation, club));
        if (national)
            continue;
        // A full squad (all 40 slots taken) keeps the player off it.
        for (int32_t& slot : club->mi_squad) {
            if (slot < 1) {
                slot = static_cast<int32_t>(g_Players.size() - 1);
                break;
            }
        }
    }
    return count;
}

void RegeneratePlayer(int playerIndex)
{
    CPlayer* player = PlayerByIndex(playerIndex);
    if (!player)
        return;
    CPlayer& p = *player;

    p.mb_generated = 1;
    GiveNewName(p, p.mi_nationality);
    GiveYouthBirthDate(p);
    p.mb_retiringAtSeasonEnd = p.mb_retired = p.mb_retiredOdis = p.mb_retiredTests = 0;
    p.mb_injured = 0;
    p.mf_fitness = 100.0f;
    p.mi_aprilTeam = 0;
    p.mi_octoberTeam = 0;
    for (CPlayerStats& stats : p.m_stats)
        ClearCounters(stats);

    if (p.mi_favouritePosition <= 6) {
        p.mi_battingPotential = GameRand() % 20 + 45;
        p.mi_bowlingPotential = p.mi_battingPotential < 55 ? GameRand() % 40 + 5 : GameRand() % 25 + 5;
        p.mi_favouritePosition = GameRand() % 5 + 1;
        p.mi_keepingCatching = GameRand() % 10 + 1;
        p.mi_keepingMovement = GameRand() % 10 + 1;
    }
    if (p.mi_keeperStatus == 1) {
        p.mi_battingPotential = DrawFromOneOf({{20, 25}, {30, 30}, {40, 30}});
        p.mi_bowlingPotential = GameRand() % 10 + 5;
        p.mi_favouritePosition = GameRand() % 5 + 1;
        p.mi_keeperStatus = 1;
        p.mi_keepingCatching = GameRand() % 25 + 50;
        p.mi_keepingMovement = GameRand() % 25 + 50;
    } else if (p.mi_favouritePosition > 6) {
        p.mi_battingPotential = GameRand() % 15 + 5;
        p.mi_bowlingPotential = GameRand() % 20 + 45;
        p.mi_favouritePosition = GameRand() % 3 + 8;
        p.mi_keepingCatching = GameRand() % 10 + 1;
        p.mi_keepingMovement = GameRand() % 10 + 1;
    }
    if (p.mi_fieldingPotential <= 20)
        p.mi_fieldingPotential = GameRand() % 45 + 45;

    p.mi_frontFoot = Derive(p.mi_battingPotential);
    p.mi_backFoot = Derive(p.mi_battingPotential);
    p.mi_offSide = Derive(p.mi_battingPotential);
    p.mi_onSide = Derive(p.mi_battingPotential);
    p.mi_againstPace = Derive(p.mi_battingPotential);
    p.mi_againstSpin = Derive(p.mi_battingPotential);
    p.mi_scoringSpeed = GameRand() % 30 + 40;
    // The four bowling skills share one value, and so do the four fielding
    // skills.
    p.mi_consistency = p.mi_movement = p.mi_variation = p.mi_bowlingSkill = Derive(p.mi_bowlingPotential);
    p.mi_farCatching = p.mi_nearCatching = p.mi_speed = p.mi_throwingAccuracy = Derive(p.mi_fieldingPotential);
}

void RandomiseAllNames()
{
    for (CPlayer& p : g_Players)
        GiveNewName(p, p.mi_nationality);
}
