// The summary a career run prints after every change of season, and the
// checks of --check-seasons (see CareerTool.h).
#include "CareerTool.h"

#include "career/CareerSeams.h"
#include "career/Coaching.h"
#include "career/DayAdvance.h"
#include "career/MatchList.h"
#include "career/SeasonChange.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

// A season's month-ends: six 28ths from April to September or from
// October to March.
constexpr int MONTH_ENDS_A_SEASON = 6;

const char* SeasonName(int32_t id)
{
    const CSeason* season = FindSeason(id);
    return season ? season->ms_name : "?";
}

// A staff record's identity: a coach who retires becomes a new coach in
// the same record, with a new name and birth year and his results cleared
// (his ratings move with every result, so they say nothing).
CSeasonWatch::CStaffIdentity IdentityOf(const CStaff& s)
{
    CSeasonWatch::CStaffIdentity id;
    id.ms_name = std::string(s.ms_firstName) + " " + s.ms_surname;
    id.mi_birthYear = s.mi_birthYear;
    id.mi_matches = s.mi_careerCounters[STAFFCOUNT_MATCHES];
    id.mb_human = s.mb_humanControlled != 0;
    return id;
}

// b is a later look at the record than a.
bool SameIdentity(const CSeasonWatch::CStaffIdentity& a, const CSeasonWatch::CStaffIdentity& b)
{
    return a.ms_name == b.ms_name && a.mi_birthYear == b.mi_birthYear && b.mi_matches >= a.mi_matches;
}

bool HeldByLiveMatch(int32_t matchId)
{
    for (const std::unique_ptr<CMatch>& match : g_LiveMatches) {
        if (match && match->mi_matchId == matchId)
            return true;
    }
    return false;
}

// A fixture as a fault line names it: its number, competition, sides and
// first day.
std::string FixtureText(const CFixture& f)
{
    return "fixture " + std::to_string(f.mi_fixtureNumber) + " (competition " + std::to_string(f.mi_competitionId) +
           ", " + SideText(f.mi_homeId) + " v " + SideText(f.mi_awayId) + ", " + FormatDate(f.m_date) + ")";
}

std::string VenueText(int32_t id)
{
    const CGround* ground = FindGround(id);
    return ground ? std::string(ground->ms_name) + " (" + std::to_string(id) + ")" : "ground " + std::to_string(id);
}

// The season's match days ground by ground: every fixture of the season
// holds its venue from its first day to its last. Returns the days held;
// every pair of fixtures that hold one ground on one day is a line of
// clashes, with the first day they share and how many they do.
int CountGroundDays(int32_t seasonId, std::vector<std::string>& clashes)
{
    std::map<std::pair<int32_t, int64_t>, size_t> holder; // (ground, day) -> fixture index
    std::map<std::pair<size_t, size_t>, std::pair<CDate, int>> shared; // fixture pair -> first day, days
    int days = 0;
    for (size_t i = 0; i < g_Fixtures.size(); ++i) {
        const CFixture& f = g_Fixtures[i];
        if (f.m_date.mi_seasonId != seasonId)
            continue;
        const int32_t ground = FixtureVenue(f);
        const int64_t last = CalendarDayKey(FixtureEndDate(f));
        for (CDate day = f.m_date; CalendarDayKey(day) <= last; day.NextDay()) {
            ++days;
            const auto [at, fresh] = holder.emplace(std::pair{ground, CalendarDayKey(day)}, i);
            if (fresh)
                continue;
            auto [pair, first] = shared.emplace(std::pair{at->second, i}, std::pair{day, 0});
            ++pair->second.second;
        }
    }
    for (const auto& [pair, when] : shared) {
        const CFixture& a = g_Fixtures[pair.first];
        const CFixture& b = g_Fixtures[pair.second];
        const std::string from = FormatDate(when.first);
        clashes.push_back(VenueText(FixtureVenue(a)) + " holds two matches from " + from + " (" +
                          std::to_string(when.second) + (when.second == 1 ? " day): " : " days): ") +
                          FixtureText(a) + " and " + FixtureText(b));
    }
    return days;
}

} // namespace

CSeasonWatch::CSeasonWatch(bool check) : mb_check(check)
{
    SetCareerSeamWatcher([this](const char* step) {
        if (std::strncmp(step, "PostInjuryNews ", 15) == 0)
            ++mi_injuries;
        else if (std::strncmp(step, "PostRecoveryNews ", 17) == 0)
            ++mi_recoveries;
    });
    m_seasonStarted = std::chrono::steady_clock::now();
}

CSeasonWatch::~CSeasonWatch() { SetCareerSeamWatcher({}); }

void CSeasonWatch::BeginDay()
{
    mv_money.clear();
    for (const CTeam& club : g_Teams) {
        CClubMoney money;
        money.mi_clubId = club.mi_id;
        std::copy(std::begin(club.mf_handouts), std::end(club.mf_handouts), money.mf_handouts);
        std::copy(std::begin(club.mf_wages), std::end(club.mf_wages), money.mf_wages);
        mv_money.push_back(money);
    }
    mv_clubCoaches.clear();
    for (const CTeam& club : g_Teams)
        mv_clubCoaches.push_back(club.mi_coachId);
    mv_nationCoaches.clear();
    for (const CCountry& nation : g_Countries)
        mv_nationCoaches.push_back(nation.mi_coachId);
    mv_staff.clear();
    for (const CStaff& s : g_Staff)
        mv_staff.push_back(IdentityOf(s));
    m_internationals.BeginDay();
}

// The posts that changed hands today: a coach gone who neither retired nor
// took another club's post was sacked; a new coach in a post was
// appointed.
void CSeasonWatch::EndDay(std::vector<std::string>& faults)
{
    std::set<int32_t> retired;
    const size_t staff = std::min(mv_staff.size(), g_Staff.size());
    for (size_t i = 0; i < staff; ++i) {
        if (!mv_staff[i].mb_human && !SameIdentity(mv_staff[i], IdentityOf(g_Staff[i]))) {
            retired.insert(g_Staff[i].mi_id);
            ++mi_retired;
        }
    }
    auto postChanged = [&](int32_t before, int32_t after, int32_t sideId, bool club) {
        if (before == after)
            return;
        if (after > 0)
            ++mi_appointed;
        if (before <= 0 || retired.count(before))
            return;
        const CStaff* gone = FindStaff(before);
        const bool moved = gone && (club ? gone->mi_teamId > 0 && gone->mi_teamId != sideId
                                         : gone->mi_countryId > 0 && gone->mi_countryId != sideId);
        if (!moved)
            ++mi_sacked;
    };
    for (size_t i = 0; i < g_Teams.size() && i < mv_clubCoaches.size(); ++i)
        postChanged(mv_clubCoaches[i], g_Teams[i].mi_coachId, g_Teams[i].mi_id, true);
    for (size_t i = 0; i < g_Countries.size() && i < mv_nationCoaches.size(); ++i)
        postChanged(mv_nationCoaches[i], g_Countries[i].mi_coachId, g_Countries[i].mi_id, false);

    // The posts' vacancies, and a club's post the market leaves vacant
    // while it has coaches to give it.
    auto watch = [](CPostWatch& post, bool vacant, bool freeCoaches) {
        if (!vacant) {
            post.mi_run = post.mi_runWithFree = 0;
            return;
        }
        ++post.mi_vacantDays;
        ++post.mi_run;
        post.mi_runWithFree += freeCoaches ? 1 : 0;
        post.mi_longest = std::max(post.mi_longest, post.mi_run);
    };
    for (const CTeam& club : g_Teams) {
        if (!IsFullClub(club.mi_id))
            continue;
        CPostWatch& post = m_clubPosts[club.mi_id];
        const bool vacant = club.mi_coachId <= 0;
        watch(post, vacant, vacant && CountFreeCoachesFor(club) > 0);
        if (post.mi_runWithFree == CLUB_VACANCY_LIMIT + 1)
            faults.push_back("the post of club " + SideText(club.mi_id) + " has stood vacant " +
                             std::to_string(post.mi_run) + " days, " + std::to_string(post.mi_runWithFree) +
                             " of them with free coaches for it");
    }
    for (const CCountry& nation : g_Countries)
        watch(m_nationPosts[nation.mi_id], nation.mi_coachId <= 0, false);
    m_internationals.EndDay();
}

// The computer coaches' ages as the new season starts (all of them, and
// those in a post), and the season's vacant posts.
void CSeasonWatch::PrintCoachFigures()
{
    int youngest = 0, oldest = 0, youngestInPost = 0, oldestInPost = 0;
    bool any = false, anyInPost = false;
    for (const CStaff& coach : g_Staff) {
        if (coach.mb_humanControlled)
            continue;
        const int age = coach.GetAge();
        youngest = any ? std::min(youngest, age) : age;
        oldest = any ? std::max(oldest, age) : age;
        any = true;
        if (coach.mi_teamId > 0 || coach.mi_countryId > 0) {
            youngestInPost = anyInPost ? std::min(youngestInPost, age) : age;
            oldestInPost = anyInPost ? std::max(oldestInPost, age) : age;
            anyInPost = true;
        }
    }
    if (any)
        std::printf("  coach ages: %d to %d, in posts %d to %d\n", youngest, oldest, youngestInPost, oldestInPost);
    else
        std::printf("  coach ages: no computer coaches\n");

    // At the season's end: the posts as they stood on the morning of the
    // change; after it: as the change (its retirements) left them.
    int clubsBefore = 0, clubsAfter = 0, clubs = 0;
    for (size_t i = 0; i < g_Teams.size(); ++i) {
        if (!IsFullClub(g_Teams[i].mi_id))
            continue;
        ++clubs;
        clubsBefore += i < mv_clubCoaches.size() && mv_clubCoaches[i] <= 0 ? 1 : 0;
        clubsAfter += g_Teams[i].mi_coachId <= 0 ? 1 : 0;
    }
    int nationsBefore = 0, nationsAfter = 0;
    for (size_t i = 0; i < g_Countries.size(); ++i) {
        nationsBefore += i < mv_nationCoaches.size() && mv_nationCoaches[i] <= 0 ? 1 : 0;
        nationsAfter += g_Countries[i].mi_coachId <= 0 ? 1 : 0;
    }
    auto sum = [](std::map<int32_t, CPostWatch>& posts, int& days, int& longest) {
        days = longest = 0;
        for (auto& [id, post] : posts) {
            days += post.mi_vacantDays;
            longest = std::max(longest, post.mi_longest);
            post.mi_vacantDays = post.mi_longest = 0;
        }
    };
    int clubDays = 0, clubLongest = 0, nationDays = 0, nationLongest = 0;
    sum(m_clubPosts, clubDays, clubLongest);
    sum(m_nationPosts, nationDays, nationLongest);
    std::printf("  vacant posts: clubs %d of %d (%d after the change), %d days, longest %d; nations %d of %zu (%d after "
                "the change), %d days, longest %d\n",
                clubsBefore, clubs, clubsAfter, clubDays, clubLongest, nationsBefore, g_Countries.size(),
                nationsAfter, nationDays, nationLongest);
}

void CSeasonWatch::SeasonChanged(int32_t oldSeason, const CDate& changeDay, int holidaysStarted, bool careerOver,
                                 std::vector<std::string>& faults)
{
    const int32_t newSeason = oldSeason + 1;
    std::printf("season change: %d (%s) -> %d (%s), on %s\n", oldSeason, SeasonName(oldSeason), newSeason,
                SeasonName(newSeason), FormatDate(changeDay));
    auto fault = [&](const std::string& text) { faults.push_back("season " + std::to_string(oldSeason) + ": " + text); };

    // Fixtures made in the season, by status.
    std::map<int32_t, int> byStatus;
    std::map<int32_t, std::set<int32_t>> sidesOf; // competition -> sides of its fixtures
    int made = 0;
    for (const CFixture& f : g_Fixtures) {
        if (f.m_date.mi_seasonId != oldSeason)
            continue;
        ++made;
        ++byStatus[f.mi_status];
        sidesOf[f.mi_competitionId].insert(f.mi_homeId);
        sidesOf[f.mi_competitionId].insert(f.mi_awayId);
        if (!mb_check)
            continue;
        if (f.mi_competitionId < COMPID_TEST_RANKING) {
            for (int32_t side : {f.mi_homeId, f.mi_awayId}) {
                const CTeam* club = FindTeam(side);
                if (club && !IsDomesticSeason(club->mi_countryId, oldSeason))
                    fault("fixture " + std::to_string(f.mi_fixtureNumber) + " of competition " +
                          std::to_string(f.mi_competitionId) + " has club " + std::to_string(side) +
                          ", whose country plays in the other half of the year");
            }
        }
        // The last change starts the ending instead: nothing is folded.
        const bool folded = f.mi_status == FIXTURE_PLAYED && f.mi_matchId == -1;
        if (!careerOver && !folded && !(f.mi_matchId > 0 && HeldByLiveMatch(f.mi_matchId)))
            fault("fixture " + std::to_string(f.mi_fixtureNumber) + " is at status " + std::to_string(f.mi_status) +
                  " with match id " + std::to_string(f.mi_matchId) + " after the change");
    }
    std::printf("  fixtures of season %d: made %d, played %d; by status:", oldSeason, made,
                byStatus.count(FIXTURE_PLAYED) ? byStatus[FIXTURE_PLAYED] : 0);
    if (byStatus.empty())
        std::printf(" none");
    for (const auto& [status, count] : byStatus)
        std::printf(" %d: %d;", status, count);
    std::printf("\n");

    // No ground holds two matches on one day.
    std::vector<std::string> clashes;
    const int groundDays = CountGroundDays(oldSeason, clashes);
    std::printf("  ground days of season %d: %d, held twice: %zu\n", oldSeason, groundDays, clashes.size());
    for (const std::string& text : clashes) {
        if (mb_check)
            fault(text);
        else
            std::printf("  %s\n", text.c_str());
    }

    // The competitions' history lines of the season.
    for (const CCompetition& c : g_Competitions) {
        int lines = 0;
        for (const CCompetitionHistoryEntry& e : c.mv_history) {
            if (e.mi_seasonId != oldSeason)
                continue;
            ++lines;
            std::printf("  champion: %s, season %d: %s, runner-up %s\n", c.ms_name, e.mi_seasonId,
                        SideText(e.mi_winner).c_str(), SideText(e.mi_runnerUp).c_str());
            const std::set<int32_t>& sides = sidesOf[c.mi_id];
            if (mb_check && (e.mi_winner == e.mi_runnerUp || !sides.count(e.mi_winner) || !sides.count(e.mi_runnerUp)))
                fault(std::string(c.ms_name) + "'s champion " + std::to_string(e.mi_winner) + " and runner-up " +
                      std::to_string(e.mi_runnerUp) + " are not two of its sides");
        }
        if (mb_check && c.mb_champion && sidesOf.count(c.mi_id) && lines != 1)
            fault(std::string(c.ms_name) + " played in the season and has " + std::to_string(lines) +
                  " champions for it");
    }

    // Month-ends, from the money tables as they stood on the morning of the
    // change (the change clears them).
    bool anyPaid = false;
    std::vector<int> monthEnds;
    for (const CClubMoney& money : mv_money) {
        int count = 0;
        double handouts = 0.0;
        double wages = 0.0;
        for (int m = 0; m < CTeam::MONTHS; ++m) {
            count += money.mf_handouts[m] != 0.0f ? 1 : 0;
            handouts += static_cast<double>(money.mf_handouts[m]);
            wages += static_cast<double>(money.mf_wages[m]);
        }
        std::printf("  month-ends: club %s: %d, handouts %.2f, wages %.2f\n", SideText(money.mi_clubId).c_str(),
                    count, handouts, wages);
        if (IsFullClub(money.mi_clubId)) {
            anyPaid = anyPaid || count > 0;
            monthEnds.push_back(count);
        }
    }
    // Until the career pays month-ends at all there is nothing to count.
    if (mb_check && anyPaid) {
        for (size_t i = 0; i < monthEnds.size(); ++i) {
            if (monthEnds[i] != MONTH_ENDS_A_SEASON)
                fault("a club had " + std::to_string(monthEnds[i]) + " month-ends, not " +
                      std::to_string(MONTH_ENDS_A_SEASON));
        }
    }

    std::printf("  injuries %d, recoveries %d\n", mi_injuries, mi_recoveries);
    std::printf("  coaches: sacked %d, appointed %d, retired %d\n", mi_sacked, mi_appointed, mi_retired);
    PrintCoachFigures();
    std::printf("  holidays started: %d\n", holidaysStarted - mi_holidaysBefore);

    // The season's tours, matches, ranking tables and national duty; with
    // checks, every tour of the season kept its rules.
    std::vector<std::string> tourFaults;
    m_internationals.SeasonChanged(oldSeason, mb_check, tourFaults);
    for (const std::string& text : tourFaults)
        fault(text);

    // The change's own work: every player's season blocks under the new
    // season id and every club's squad compacted.
    if (mb_check && !careerOver) {
        for (size_t i = 1; i < g_Players.size(); ++i) {
            for (int block = STATS_SEASON_FIRST_CLASS; block <= STATS_SEASON_ODI; ++block) {
                if (g_Players[i].m_stats[block].mi_seasonId != newSeason) {
                    fault("player " + std::to_string(i) + "'s season block " + std::to_string(block) +
                          " is for season " + std::to_string(g_Players[i].m_stats[block].mi_seasonId));
                    block = STATS_SEASON_ODI;
                }
            }
        }
        for (const CTeam& club : g_Teams) {
            const int32_t* firstEmpty = std::find(std::begin(club.mi_squad), std::end(club.mi_squad), 0);
            if (std::any_of(firstEmpty, std::end(club.mi_squad), [](int32_t slot) { return slot != 0; }))
                fault("club " + std::to_string(club.mi_id) + "'s squad has a gap after the change");
        }
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_seasonStarted).count();
    std::fprintf(stderr, "season %d: %.3f s\n", oldSeason, seconds);
    m_seasonStarted = std::chrono::steady_clock::now();
    mi_injuries = mi_recoveries = 0;
    mi_sacked = mi_appointed = mi_retired = 0;
    mi_holidaysBefore = holidaysStarted;
}
