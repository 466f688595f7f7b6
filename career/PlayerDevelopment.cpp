// Player development and retirement. On the first day of a season every
// active player may decide to retire at its end (the notable ones make the
// news); at the change of season the retiring players leave the game and
// their records become new young players, the clubs' squads are made up
// again, and every other player who played in the season moves towards his
// potential or declines with age.
#include "career/PlayerDevelopment.h"

#include "career/CareerSeams.h"
#include "career/ClubSquads.h"
#include "career/News.h"
#include "career/Transfers.h"
#include "engine/Selection.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/PlayerMovement.h"
#include "world/Team.h"
#include "world/TeamOps.h"
#include "world/WorldTables.h"
#include "world/YouthPlayers.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Skills live between these bounds.
constexpr int SKILL_MIN = 1;
constexpr int SKILL_MAX = 100;
// A skill above this no longer grows.
constexpr int GROWTH_CEILING = 88;
// Players grow up to this age and decline after it.
constexpr int PEAK_AGE = 28;
// Fewer season matches than this slow growth and speed up decline.
constexpr int REGULAR_MATCHES = 27;
// Careers long enough for a retirement to make everyone's news.
constexpr int NOTABLE_TEST_MATCHES = 69;
constexpr int NOTABLE_ODI_MATCHES = 199;

bool IsPlaceholderOrOutside(int playerIndex)
{
    return playerIndex <= 0 || playerIndex >= static_cast<int>(g_Players.size());
}

int KeepInSkillRange(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, SKILL_MIN, SKILL_MAX));
}

bool ClubIsHumanManaged(int32_t clubId)
{
    const CTeam* club = clubId > 0 ? FindTeam(clubId) : nullptr;
    return club && club->mb_humanManaged;
}

// The retirement news goes to every user coach when the player belongs to
// a human coach's club or has had a long international career.
void PostRetirementNews(int playerIndex)
{
    const CPlayer& p = g_Players[static_cast<size_t>(playerIndex)];
    const bool notable = ClubIsHumanManaged(p.mi_aprilTeam) || ClubIsHumanManaged(p.mi_octoberTeam) ||
                         p.m_stats[STATS_TEST].mi_matches > NOTABLE_TEST_MATCHES ||
                         p.m_stats[STATS_ODI].mi_matches > NOTABLE_ODI_MATCHES;
    if (!notable)
        return;
    CNewsEvent event = MakeNewsEvent(NEWS_PLAYER_RETIRING, TomorrowsDate());
    event.mv_bindings.push_back({LINK_PLAYER, playerIndex});
    for (int32_t club : {p.mi_aprilTeam, p.mi_octoberTeam}) {
        if (club > 0)
            event.mv_bindings.push_back({LINK_CLUB, club});
    }
    CNews::PostEvent(event);
}

// ------------------------------------------------------------ retirement

// His squad slot is emptied. His place in the eleven and any role go too:
// the eleven is picked again later, but a club too short of players for a
// pick would otherwise keep the new young player as its captain.
void RemoveFromClub(int32_t clubId, int playerIndex)
{
    CTeam* club = clubId > 0 ? FindTeam(clubId) : nullptr;
    if (!club)
        return;
    for (int32_t& slot : club->mi_squad) {
        if (slot == playerIndex) {
            slot = 0;
            break;
        }
    }
    for (int32_t& slot : club->mi_eleven) {
        if (slot == playerIndex)
            slot = -1;
    }
    for (int32_t* role :
         {&club->mi_wicketKeeper, &club->mi_captain, &club->mi_openingBowler1, &club->mi_openingBowler2}) {
        if (*role == playerIndex)
            *role = -1;
    }
}

void EraseAll(std::vector<int32_t>& list, int playerIndex)
{
    list.erase(std::remove(list.begin(), list.end(), playerIndex), list.end());
}

// Every national side lets him go, not only his own nation's: a player of
// two nationalities can be picked by either. An emptied place in the
// eleven or a role is -1, the national side's "nobody", so that the
// placeholder player 0 never stands in an eleven.
void RemoveFromNationalSides(int playerIndex)
{
    for (CCountry& nation : g_Countries) {
        for (int32_t& slot : nation.mi_eleven) {
            if (slot == playerIndex)
                slot = -1;
        }
        for (int32_t* role : {&nation.mi_wicketKeeper, &nation.mi_captain, &nation.mi_openingBowler1,
                              &nation.mi_openingBowler2}) {
            if (*role == playerIndex)
                *role = -1;
        }
        EraseAll(nation.mv_testSelection, playerIndex);
        EraseAll(nation.mv_oneDaySelection, playerIndex);
        EraseAll(nation.mv_nationalSquad, playerIndex);
    }
}

// ------------------------------------------------------------ development

// The matches of the season just ended, a Test counting as seven and two
// List A matches as one.
int SeasonMatches(const CPlayer& p)
{
    const int listA = p.m_stats[STATS_SEASON_LIST_A].mi_matches / 2;
    return p.m_stats[STATS_SEASON_FIRST_CLASS].mi_matches + std::max(listA, 0) +
           7 * p.m_stats[STATS_SEASON_TEST].mi_matches + p.m_stats[STATS_SEASON_ODI].mi_matches;
}

bool PlayedInternational(const CPlayer& p)
{
    return p.m_stats[STATS_SEASON_TEST].mi_matches > 0 || p.m_stats[STATS_SEASON_ODI].mi_matches > 0;
}

struct CDevelopmentInputs {
    int age = 0;
    float potential = 0.0f;
    bool international = false;
    bool regular = false; // REGULAR_MATCHES or more this season
    int yearsToPeak = 1;  // 28 - age, never 0
};

// How much a young player's rating grows this season: quickly while it is
// below 75, slowly up to 88, not at all beyond or once it reaches his
// potential. The fewer the years left to his peak, the bigger the step.
float GrowthAmount(const CDevelopmentInputs& in, int rating)
{
    const float r = static_cast<float>(rating);
    if (rating < 75 && r < in.potential) {
        float f = (in.potential - r) / static_cast<float>(2 * in.yearsToPeak);
        if (in.international)
            f *= 1.1f;
        if (!in.regular)
            f *= 0.75f;
        return f;
    }
    if (rating < GROWTH_CEILING && r < in.potential) {
        float f = (in.potential - r) / static_cast<float>(4 * in.yearsToPeak);
        if (!in.international)
            f *= 0.75f;
        if (!in.regular)
            f *= 0.75f;
        return f;
    }
    return 0.0f;
}

// The decline every older player shares: none up to 30; from 31 a point a
// season out of international cricket and three and a half more without
// regular matches.
float BaseDecline(const CDevelopmentInputs& in)
{
    if (in.age <= 30)
        return 0.0f;
    float f = in.international ? 0.0f : -1.0f;
    if (!in.regular)
        f -= 3.5f;
    return f;
}

float BattingDecline(const CDevelopmentInputs& in)
{
    float f = BaseDecline(in);
    if (in.age > 34)
        f -= static_cast<float>(in.age - 34) + 2.0f;
    return f;
}

// Fast bowlers (types 1 and 2) wear out from 32 on.
float BowlingDecline(const CDevelopmentInputs& in, int bowlingType)
{
    float f = BaseDecline(in);
    if (in.age >= 32 && (bowlingType == 1 || bowlingType == 2))
        f -= static_cast<float>(in.age - 30) + (in.regular ? 1.5f : 1.0f);
    return f;
}

// Growth goes to each skill that is at most 88 and still below the
// potential; a decline takes from every skill.
void ApplyChange(float f, float potential, std::initializer_list<int32_t*> skills)
{
    const int step = static_cast<int>(f); // towards zero
    for (int32_t* skill : skills) {
        if (f > 0.0f && !(*skill <= GROWTH_CEILING && static_cast<float>(*skill) < potential))
            continue;
        *skill = KeepInSkillRange(int64_t{*skill} + step);
    }
}

} // namespace

int RetirementChance(const CPlayer& p)
{
    const int age = p.GetAge();
    const int type = p.mi_bowlingType;
    int chance = 0;
    if (age >= 30 && age <= 32) {
        chance = type == 1 ? 10 : type == 2 ? 5 : type == 3 ? 3 : 2;
        // Batsmen of the top and middle order carry on into their thirties.
        if (p.mi_favouritePosition < 8)
            chance = 0;
    } else if (age == 33 || age == 34) {
        chance = type == 1 ? 12 : type == 2 ? 8 : type == 3 ? 5 : 3;
    } else if (age >= 35 && age <= 37) {
        chance = type == 1 ? 55 : type == 2 ? 50 : type == 3 ? 40 : 20;
    } else if (age >= 38) {
        chance = 65;
    }
    // Wrist spinners last longer, and so do older players whose bowling
    // never mattered to their game.
    if (type == 6)
        chance -= 15;
    if (age > 32 && static_cast<float>(p.mi_bowlingSkill) < p.GetBattingSkillAverage())
        chance -= 20;
    return chance;
}

void DecideRetirements()
{
    NoteCareerStep("DecideRetirements");
    // While ages stand still nobody grows old enough to stop.
    if (g_pCalendar && g_pCalendar->mb_frozenAges)
        return;
    for (size_t i = 1; i < g_Players.size(); ++i) {
        CPlayer& p = g_Players[i];
        if (p.mb_retired)
            continue;
        const int chance = RetirementChance(p);
        if (GameRand() % 100 < chance)
            p.mb_retiringAtSeasonEnd = 1;
        if (p.mb_retiringAtSeasonEnd)
            PostRetirementNews(static_cast<int>(i));
    }
}

void RetirePlayer(int playerIndex)
{
    if (IsPlaceholderOrOutside(playerIndex))
        return;
    CPlayer& p = g_Players[static_cast<size_t>(playerIndex)];
    p.mb_retired = 1;
    RemoveFromClub(p.mi_aprilTeam, playerIndex);
    RemoveFromClub(p.mi_octoberTeam, playerIndex);
    RemoveFromNationalSides(playerIndex);
    p.mb_centralContract = 0;
    p.mb_rested = 0;
    // No longer in any national list, nothing would ever stand him down;
    // and he joins nobody.
    p.mb_onNationalDuty = 0;
    p.mb_signedForOtherClub = 0;
    for (int32_t club : {p.mi_aprilTeam, p.mi_octoberTeam}) {
        if (club <= 0)
            continue;
        AppendPlayerMovement(club, MOVEMENT_RETIRED, playerIndex);
        g_PlayerMovements.back().StoreName();
    }
    ClearContractBlock(p.m_octoberContract);
    ClearContractBlock(p.m_aprilContract);
    p.mi_aprilTeam = 0;
    p.mi_octoberTeam = 0;
    // The news about him keeps his name once his record is a new player's,
    // the news still to come included.
    DeliverPendingNewsAboutPlayer(playerIndex);
    WriteOutPlayerInNews(playerIndex);
    RegeneratePlayer(playerIndex);
}

bool DevelopPlayer(int playerIndex, int32_t newSeasonId)
{
    if (IsPlaceholderOrOutside(playerIndex))
        return false;
    CPlayer& p = g_Players[static_cast<size_t>(playerIndex)];
    if (p.mb_retired)
        return false;
    // The season that has just ended: the April one when an October season
    // begins.
    const bool aprilSeasonEnded = !IsAprilSeason(newSeasonId);
    const int32_t seasonClub = aprilSeasonEnded ? p.mi_aprilTeam : p.mi_octoberTeam;
    CDevelopmentInputs in;
    in.international = PlayedInternational(p);
    if (seasonClub <= 0 && !in.international)
        return false;

    in.age = p.GetAge();
    in.potential = static_cast<float>(p.mi_potential);
    if (p.mi_potential < 0)
        in.potential = static_cast<float>(GameRand() % 40 + 1);
    in.regular = SeasonMatches(p) >= REGULAR_MATCHES;
    in.yearsToPeak = PEAK_AGE - in.age == 0 ? 1 : PEAK_AGE - in.age;
    const int batting = GetBattingRating(playerIndex);
    const int bowling = GetBowlingRating(playerIndex);
    const int keeping = p.mi_keepingCatching + p.mi_keepingMovement;
    const bool young = in.age <= PEAK_AGE;

    const bool keeper = p.mi_keeperStatus == 1;
    const int gap = batting - bowling;
    const bool bats = keeper || gap >= -15;
    const bool bowls = !keeper && gap <= 15;

    if (bats) {
        const float f = young ? GrowthAmount(in, batting) : BattingDecline(in);
        ApplyChange(f, in.potential,
                    {&p.mi_backFoot, &p.mi_frontFoot, &p.mi_offSide, &p.mi_onSide, &p.mi_againstPace,
                     &p.mi_againstSpin});
    }
    // Keepers grow their keeping up to their peak, without a ceiling or the
    // potential to stop them, and keep it afterwards.
    if (keeper && young) {
        const float f = GrowthAmount(in, keeping);
        if (f > 0.0f) {
            const int step = static_cast<int>(f);
            p.mi_keepingCatching = KeepInSkillRange(int64_t{p.mi_keepingCatching} + step);
            p.mi_keepingMovement = KeepInSkillRange(int64_t{p.mi_keepingMovement} + step);
        }
    }
    if (bowls) {
        const float f = young ? GrowthAmount(in, bowling) : BowlingDecline(in, p.mi_bowlingType);
        ApplyChange(f, in.potential, {&p.mi_bowlingSkill, &p.mi_movement, &p.mi_variation, &p.mi_consistency});
    }
    return true;
}

void SeasonEndDevelopment()
{
    NoteCareerStep("SeasonEndDevelopment");

    // The retiring players leave; their records become young players.
    for (size_t i = 1; i < g_Players.size(); ++i) {
        if (g_Players[i].mb_retiringAtSeasonEnd)
            RetirePlayer(static_cast<int>(i));
    }

    // The clubs make up their squads and pick their elevens again. A failed
    // pick (too few players) leaves the roles as they were.
    TopUpClubSquads();
    RebuildTeamSquads();
    for (CTeam& club : g_Teams) {
        club.CompactSquad();
        const TeamSelection pick = PickTeamSelection(club.mi_id, 0, 0, 0);
        for (int slot = 0; slot < CTeam::ELEVEN; ++slot)
            club.mi_eleven[slot] = pick[static_cast<size_t>(SELECTION_ELEVEN + slot)];
        auto take = [&club](int position, int32_t& role) {
            if (position >= 0 && position < CTeam::ELEVEN)
                role = club.mi_eleven[position];
        };
        take(pick[SELECTION_KEEPER], club.mi_wicketKeeper);
        take(pick[SELECTION_CAPTAIN], club.mi_captain);
        take(pick[SELECTION_OPENING_BOWLER1], club.mi_openingBowler1);
        take(pick[SELECTION_OPENING_BOWLER2], club.mi_openingBowler2);
    }

    // Everyone else grows or declines.
    const int32_t newSeasonId = CurrentDate().mi_seasonId;
    for (size_t i = 1; i < g_Players.size(); ++i)
        DevelopPlayer(static_cast<int>(i), newSeasonId);
}
