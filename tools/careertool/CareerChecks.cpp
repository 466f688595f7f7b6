// The checks a career run makes on the world after every day.
#include "CareerTool.h"

#include "career/SeasonChange.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/PlayerMovement.h"
#include "world/TransferOffer.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The country with id 2 plays its domestic season in the April half of the
// year, every other country in the October half; a club plays in its
// country's half.
bool PlaysInApril(const CTeam& club)
{
    return club.mi_countryId == APRIL_SEASON_COUNTRY;
}

bool ValidPlayer(int32_t index)
{
    return index > 0 && index < static_cast<int32_t>(g_Players.size());
}

void CheckSquads(std::vector<std::string>& problems)
{
    // (half of the year, player) -> the club whose squad holds him.
    std::map<std::pair<bool, int32_t>, int32_t> clubOf;
    for (const CTeam& club : g_Teams) {
        int players = 0;
        int overseas = 0;
        const CCountry* country = FindCountry(club.mi_countryId);
        for (int32_t index : club.mi_squad) {
            if (index == 0)
                continue;
            ++players;
            const std::string who = "player " + std::to_string(index);
            if (!ValidPlayer(index)) {
                problems.push_back("club " + std::to_string(club.mi_id) + " holds " + who + ", who does not exist");
                continue;
            }
            const CPlayer& p = g_Players[static_cast<size_t>(index)];
            auto [held, fresh] = clubOf.emplace(std::make_pair(PlaysInApril(club), index), club.mi_id);
            if (!fresh)
                problems.push_back(who + " is in the squads of clubs " + std::to_string(held->second) + " and " +
                                   std::to_string(club.mi_id) + " in one season");
            if (p.mi_aprilTeam != club.mi_id && p.mi_octoberTeam != club.mi_id)
                problems.push_back(who + " is in the squad of club " + std::to_string(club.mi_id) +
                                   " but names clubs " + std::to_string(p.mi_aprilTeam) + " and " +
                                   std::to_string(p.mi_octoberTeam));
            if (!p.CanRepresent(club.mi_countryId))
                ++overseas;
        }
        if (players < 11 || players > CTeam::SQUAD_SLOTS)
            problems.push_back("club " + std::to_string(club.mi_id) + " has " + std::to_string(players) +
                               " squad players");
        if (country && country->mi_maxOverseas >= 0) {
            int allowed = country->mi_maxOverseas;
            if (country->mb_substituteOverseasRule && country->mi_maxSubstituteOverseas > 0)
                allowed += country->mi_maxSubstituteOverseas;
            if (overseas > allowed)
                problems.push_back("club " + std::to_string(club.mi_id) + " has " + std::to_string(overseas) +
                                   " overseas players, " + std::to_string(allowed) + " allowed");
        }
    }
}

bool HeldLive(int32_t matchId)
{
    for (const std::unique_ptr<CMatch>& match : g_LiveMatches) {
        if (match && match->mi_matchId == matchId)
            return true;
    }
    return false;
}

bool Before(const CDate& a, const CDate& b)
{
    if (a.mi_year != b.mi_year)
        return a.mi_year < b.mi_year;
    if (a.mi_month != b.mi_month)
        return a.mi_month < b.mi_month;
    return a.mi_day < b.mi_day;
}

void CheckFixtures(std::vector<std::string>& problems)
{
    const CDate& today = CurrentDate();
    for (const CFixture& f : g_Fixtures) {
        if (!Before(f.m_date, today))
            continue;
        if (f.mi_status == FIXTURE_SCHEDULED || f.mi_status == FIXTURE_HUMAN_TODAY)
            problems.push_back("fixture " + std::to_string(f.mi_fixtureNumber) + " of " + FormatDate(f.m_date) +
                               " is still at status " + std::to_string(f.mi_status));
    }
}

// The results of finished matches reach their fixtures before the matches
// are let go: a fixture holding a match id names a match still held (live,
// or finished and not yet let go at a change of season); a fixture with a
// result (status 2) holds match id -1 and the other way round; a fixture
// still to be played holds no match. After a change of season every
// finished match of an earlier season is folded (no fixture names it any
// longer) - except after the last season, whose change starts the ending
// and folds nothing.
void CheckFolding(std::vector<std::string>& problems)
{
    std::map<int32_t, const CMatch*> held;
    for (const auto* list : {&g_LiveMatches, &g_FinishedMatches}) {
        for (const std::unique_ptr<CMatch>& match : *list) {
            if (match)
                held.emplace(match->mi_matchId, match.get());
        }
    }
    const int32_t season = CurrentDate().mi_seasonId;
    const bool careerOver = IsCareerOver(season);
    for (const CFixture& f : g_Fixtures) {
        const std::string which = "fixture " + std::to_string(f.mi_fixtureNumber) + " of " + FormatDate(f.m_date);
        if (f.mi_matchId > 0) {
            auto match = held.find(f.mi_matchId);
            if (match == held.end())
                problems.push_back(which + " names match " + std::to_string(f.mi_matchId) +
                                   ", which is gone without its result");
            else if (!careerOver && match->second->mi_status == MATCHSTATUS_FINISHED &&
                     match->second->mi_seasonId < season && !HeldLive(f.mi_matchId))
                problems.push_back(which + " still names match " + std::to_string(f.mi_matchId) + " of season " +
                                   std::to_string(match->second->mi_seasonId) + " after the change of season");
        }
        if ((f.mi_status == FIXTURE_PLAYED) != (f.mi_matchId == -1))
            problems.push_back(which + " has status " + std::to_string(f.mi_status) + " and match id " +
                               std::to_string(f.mi_matchId));
        if (f.mi_status == FIXTURE_SCHEDULED && f.mi_matchId != 0)
            problems.push_back(which + " is still to be played but names match " + std::to_string(f.mi_matchId));
    }
}

} // namespace

// ------------------------------------------------------------ transfers

namespace {

// The market's rules, as the contract season keeps them.
constexpr int32_t LAST_TRANSFER_DAY = 16; // its releases empty the offer list
constexpr int32_t MINIMUM_WAGE = 10000;   // the least a player can ask
constexpr int32_t WAGE_NOT_SET = -1;
constexpr int TOPPED_UP_MINIMUM = 22;     // squads after the change of season
constexpr int YOUNGEST_REGENERATED = 20;
constexpr int OLDEST_REGENERATED = 23;

std::string ClubIdText(int32_t id)
{
    return "club " + std::to_string(id);
}

std::string PlayerIndexText(int32_t index)
{
    return "player " + std::to_string(index);
}

bool Retired(int32_t index)
{
    return ValidPlayer(index) && g_Players[static_cast<size_t>(index)].mb_retired;
}

// A national list (selections and the national squad) holds neither the
// placeholder nor a retired player.
void CheckNationalList(const CCountry& nation, const char* name, const std::vector<int32_t>& list,
                       std::vector<std::string>& problems)
{
    for (int32_t index : list) {
        if (index == 0)
            problems.push_back(std::string("the ") + name + " of nation " + std::to_string(nation.mi_id) +
                               " holds player 0");
        else if (Retired(index))
            problems.push_back(std::string("the ") + name + " of nation " + std::to_string(nation.mi_id) +
                               " holds retired " + PlayerIndexText(index));
    }
}

} // namespace

CTransferWatch::CTransferWatch() { TakeSnapshot(); }

void CTransferWatch::TakeSnapshot()
{
    m_dayStart = CurrentDate();
    mv_offers = g_TransferOffers;
    mi_movements = g_PlayerMovements.size();
    mv_retiring.resize(g_Players.size());
    for (size_t i = 0; i < g_Players.size(); ++i)
        mv_retiring[i] = g_Players[i].mb_retiringAtSeasonEnd;
    m_started = std::chrono::steady_clock::now();
}

void CTransferWatch::EndDay(std::vector<std::string>& problems)
{
    const int32_t day = m_dayStart.mi_dayNumber;
    if (day == 8 || day == LAST_TRANSFER_DAY) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_started).count();
        std::fprintf(stderr, "season %d, day %d: %.3f ms\n", m_dayStart.mi_seasonId, day, ms);
    }
    Report();
    CheckDay(problems);
    const int32_t season = CurrentDate().mi_seasonId;
    // The change into the season after the last starts the ending and
    // changes nothing else.
    if (season != m_dayStart.mi_seasonId && !IsCareerOver(season))
        CheckSeasonChange(problems);
    TakeSnapshot();
}

void CTransferWatch::CheckDay(std::vector<std::string>& problems) const
{
    const int32_t day = m_dayStart.mi_dayNumber;
    if (day >= LAST_TRANSFER_DAY && !g_TransferOffers.empty())
        problems.push_back(std::to_string(g_TransferOffers.size()) + " offers are left after day " +
                           std::to_string(day));
    std::set<int32_t> agreed;
    for (const CTransferOffer& offer : g_TransferOffers) {
        if (offer.mi_state == OFFER_AGREED || offer.mi_state == OFFER_ACCEPTED)
            agreed.insert(offer.mi_player);
        if (offer.mi_offeredWage != WAGE_NOT_SET && offer.mi_offeredWage < MINIMUM_WAGE)
            problems.push_back(ClubIdText(offer.mi_clubId) + " offers " + PlayerIndexText(offer.mi_player) + " a wage of " +
                               std::to_string(offer.mi_offeredWage));
    }
    for (size_t i = 0; i < g_Players.size(); ++i) {
        if (g_Players[i].mb_signedForOtherClub && !agreed.count(static_cast<int32_t>(i)))
            problems.push_back(PlayerIndexText(static_cast<int32_t>(i)) +
                               " is to join another club without an agreed offer");
    }
    for (const CTeam& club : g_Teams) {
        const CCountry* country = FindCountry(club.mi_countryId);
        int32_t allowed = 0;
        if (country && country->mb_substituteOverseasRule)
            allowed = std::max(country->mi_maxSubstituteOverseas, 0);
        if (club.mi_substituteOverseasCount > allowed)
            problems.push_back(ClubIdText(club.mi_id) + " has " + std::to_string(club.mi_substituteOverseasCount) +
                               " substitute overseas players, " + std::to_string(allowed) + " allowed");
    }
}

void CTransferWatch::CheckSeasonChange(std::vector<std::string>& problems) const
{
    for (const CTeam& club : g_Teams) {
        int players = 0;
        for (int32_t index : club.mi_squad) {
            if (index == 0)
                continue;
            ++players;
            if (Retired(index))
                problems.push_back(ClubIdText(club.mi_id) + "'s squad holds retired " + PlayerIndexText(index));
        }
        for (int32_t index : club.mi_eleven) {
            if (Retired(index))
                problems.push_back(ClubIdText(club.mi_id) + "'s eleven holds retired " + PlayerIndexText(index));
        }
        // Clubs from 3000 on are not topped up.
        if (IsFullClub(club.mi_id) && (players < TOPPED_UP_MINIMUM || players > CTeam::SQUAD_SLOTS))
            problems.push_back(ClubIdText(club.mi_id) + " starts the season with " + std::to_string(players) +
                               " squad players");
    }
    for (const CCountry& nation : g_Countries) {
        CheckNationalList(nation, "Test selection", nation.mv_testSelection, problems);
        CheckNationalList(nation, "one-day selection", nation.mv_oneDaySelection, problems);
        CheckNationalList(nation, "national squad", nation.mv_nationalSquad, problems);
        for (int32_t index : nation.mi_eleven) {
            if (Retired(index))
                problems.push_back("the eleven of nation " + std::to_string(nation.mi_id) + " holds retired " +
                                   PlayerIndexText(index));
        }
    }
    // Those who were to retire are new young players now; the placeholder
    // is never one of them.
    for (size_t i = 1; i < mv_retiring.size() && i < g_Players.size(); ++i) {
        if (!mv_retiring[i])
            continue;
        const CPlayer& p = g_Players[i];
        const int age = p.GetAge();
        if (p.mb_retired || p.mb_retiringAtSeasonEnd || !p.mb_generated || age < YOUNGEST_REGENERATED ||
            age > OLDEST_REGENERATED)
            problems.push_back(PlayerIndexText(static_cast<int32_t>(i)) + ", who was to retire, is now aged " +
                               std::to_string(age) + (p.mb_retired ? ", retired" : "") +
                               (p.mb_retiringAtSeasonEnd ? ", still retiring" : "") +
                               (p.mb_generated ? "" : ", not a new player"));
    }
}

// ------------------------------------------------------------ every day

int32_t CCareerChecker::Check(std::vector<std::string>& problems)
{
    const size_t before = problems.size();
    m_transfers.EndDay(problems);
    CheckSquads(problems);
    CheckFixtures(problems);
    CheckFolding(problems);

    // Match ids: above 0, each held by one match, and every match not seen
    // before newer than all seen so far (an id is never given out twice).
    std::map<int32_t, int> holders;
    std::vector<int32_t> fresh;
    auto note = [&](const CMatch& match) {
        if (match.mi_matchId <= 0)
            problems.push_back("the match of sides " + std::to_string(match.mi_homeId) + " and " + std::to_string(match.mi_awayId) + " has id " + std::to_string(match.mi_matchId));
        if (++holders[match.mi_matchId] == 2)
            problems.push_back("two matches have id " + std::to_string(match.mi_matchId));
        if (!mv_knownMatchIds.count(match.mi_matchId))
            fresh.push_back(match.mi_matchId);
    };
    for (const std::unique_ptr<CMatch>& match : g_FinishedMatches)
        if (match)
            note(*match);
    for (const std::unique_ptr<CMatch>& match : g_LiveMatches)
        if (match)
            note(*match);
    for (int32_t id : fresh) {
        if (id <= mi_highestMatchId)
            problems.push_back("match id " + std::to_string(id) + " is given out again (highest so far " +
                               std::to_string(mi_highestMatchId) + ")");
        mv_knownMatchIds.insert(id);
    }
    for (int32_t id : fresh)
        mi_highestMatchId = std::max(mi_highestMatchId, id);

    // No club plays in two live matches. Which ids are clubs follows the
    // match's side kinds: both for two clubs, the home side against a
    // touring nation.
    std::map<int32_t, int32_t> matchOfClub;
    for (const std::unique_ptr<CMatch>& match : g_LiveMatches) {
        if (!match)
            continue;
        std::vector<int32_t> clubs;
        if (match->mi_homeId >= 1000)
            clubs.push_back(match->mi_homeId);
        if (match->mi_awayId >= 1000)
            clubs.push_back(match->mi_awayId);
        for (int32_t club : clubs) {
            auto [held, isNew] = matchOfClub.emplace(club, match->mi_matchId);
            if (!isNew)
                problems.push_back("club " + std::to_string(club) + " plays in live matches " +
                                   std::to_string(held->second) + " and " + std::to_string(match->mi_matchId));
        }
    }
    return static_cast<int32_t>(problems.size() - before);
}
