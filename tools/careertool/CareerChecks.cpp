// The checks a career run makes on the world after every day.
#include "CareerTool.h"

#include "career/SeasonChange.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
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
    return club.mi_countryId == APRIL_DOMESTIC_COUNTRY;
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
    const bool careerOver = season > LAST_CAREER_SEASON;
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

int32_t CCareerChecker::Check(std::vector<std::string>& problems)
{
    const size_t before = problems.size();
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
