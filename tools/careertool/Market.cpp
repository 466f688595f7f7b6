// careertool market --days N --vacate K --seed S: the coach market over a
// number of days.
//
// The first K clubs with a coach lose him (he leaves the job), then each
// day the market runs, every coach counts his day in the job and the
// calendar moves on. Every appointment is printed with the days its post
// stood vacant, then the final posts, the number still vacant and the
// career's problem lines. The command fails (exit 1) when a coach holds two
// club jobs or a club and its coach disagree about the job.
#include "CareerTool.h"

#include "career/CareerProblems.h"
#include "career/Coaching.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

std::string CoachText(int32_t staffId)
{
    const CStaff* coach = FindStaff(staffId);
    if (!coach)
        return "coach " + std::to_string(staffId) + " (unknown)";
    char text[160];
    std::snprintf(text, sizeof text, "%s %s (%d; reputation %s, rating %s)", coach->ms_firstName, coach->ms_surname,
                  coach->mi_id, coach->GetReputationText(), coach->GetRatingText());
    return text;
}

// The world's club posts checked against the coaches' own records; each
// disagreement printed. True when there is none.
bool CheckPosts()
{
    bool clean = true;
    std::map<int32_t, int32_t> clubOfCoach;
    for (const CTeam& club : g_Teams) {
        if (club.mi_coachId <= 0)
            continue;
        auto [held, fresh] = clubOfCoach.emplace(club.mi_coachId, club.mi_id);
        if (!fresh) {
            std::printf("check: coach %d holds the jobs of clubs %d and %d\n", club.mi_coachId, held->second,
                        club.mi_id);
            clean = false;
        }
        const CStaff* coach = FindStaff(club.mi_coachId);
        if (!coach || coach->mi_teamId != club.mi_id) {
            std::printf("check: club %d names coach %d, whose club is %d\n", club.mi_id, club.mi_coachId,
                        coach ? coach->mi_teamId : 0);
            clean = false;
        }
    }
    for (const CStaff& coach : g_Staff) {
        if (coach.mi_teamId <= 0)
            continue;
        const CTeam* club = FindTeam(coach.mi_teamId);
        if (!club || club->mi_coachId != coach.mi_id) {
            std::printf("check: coach %d names club %d, whose coach is %d\n", coach.mi_id, coach.mi_teamId,
                        club ? club->mi_coachId : 0);
            clean = false;
        }
    }
    return clean;
}

} // namespace

int RunMarket(const std::vector<std::string>& args)
{
    int days = 0;
    int vacate = 0;
    int seed = 0;
    if (!ParseIntOptions(args, {{"--days", &days, true}, {"--vacate", &vacate, true}, {"--seed", &seed, true}}))
        return 2;
    if (days < 0 || vacate < 0) {
        std::fprintf(stderr, "careertool: --days and --vacate cannot be negative\n");
        return 2;
    }

    // A new career's first day.
    CCalendar calendar;
    calendar.mi_mode = GAMEMODE_CAREER;
    calendar.m_date.mi_day = 1;
    calendar.m_date.mi_month = 4;
    calendar.m_date.mi_year = 2007;
    calendar.m_date.mi_seasonId = FIRST_CAREER_SEASON;
    calendar.m_date.mi_dayNumber = 0;
    g_pCalendar = &calendar;
    GameSrand(static_cast<uint32_t>(seed));
    ClearCareerProblems();

    std::printf("clubs: %zu, coaches: %zu, national sides: %zu\n", g_Teams.size(), g_Staff.size(),
                g_Countries.size());
    const bool cleanAtStart = CheckPosts();

    // The day each vacant club post fell vacant (0 = before the first day).
    std::map<int32_t, int> vacantSince;
    int left = 0;
    for (CTeam& club : g_Teams) {
        if (left >= vacate)
            break;
        if (club.mi_coachId <= 0)
            continue;
        const int32_t coachId = club.mi_coachId;
        if (CStaff* coach = FindStaff(coachId)) {
            std::printf("leaves: %s leaves %s\n", CoachText(coachId).c_str(), club.ms_name);
            coach->LeaveClubJob();
        }
        ++left;
    }
    for (const CTeam& club : g_Teams) {
        if (club.mi_coachId <= 0)
            vacantSince[club.mi_id] = 0;
    }

    long vacantDaysTotal = 0;
    int appointments = 0;
    for (int day = 1; day <= days; ++day) {
        std::map<int32_t, int32_t> before;
        for (const CTeam& club : g_Teams)
            before[club.mi_id] = club.mi_coachId;
        std::map<int32_t, int32_t> nationalBefore;
        for (const CCountry& side : g_Countries)
            nationalBefore[side.mi_id] = side.mi_coachId;

        g_pCalendar->RunCoachMarket();
        for (CStaff& coach : g_Staff)
            coach.CountTenureDay();

        const char* date = FormatDate(g_pCalendar->m_date);
        for (const CTeam& club : g_Teams) {
            if (club.mi_coachId > 0 && club.mi_coachId != before[club.mi_id]) {
                auto since = vacantSince.find(club.mi_id);
                const int vacantDays = since == vacantSince.end() ? 0 : day - since->second;
                std::printf("%s: %s appoints %s, vacant %d days\n", date, club.ms_name,
                            CoachText(club.mi_coachId).c_str(), vacantDays);
                vacantDaysTotal += vacantDays;
                ++appointments;
                if (since != vacantSince.end())
                    vacantSince.erase(since);
            }
            // A post that falls vacant today (a coach hired away) counts its
            // vacancy from the end of today.
            if (club.mi_coachId <= 0 && !vacantSince.count(club.mi_id))
                vacantSince[club.mi_id] = day;
        }
        for (const CCountry& side : g_Countries) {
            if (side.mi_coachId > 0 && side.mi_coachId != nationalBefore[side.mi_id])
                std::printf("%s: national side %s appoints %s\n", date, side.ms_name,
                            CoachText(side.mi_coachId).c_str());
        }
        g_pCalendar->m_date.NextDay();
    }

    std::printf("final posts:\n");
    int vacant = 0;
    for (const CTeam& club : g_Teams) {
        if (club.mi_coachId > 0) {
            std::printf("  %s: %s, security %s\n", club.ms_name, CoachText(club.mi_coachId).c_str(),
                        club.GetJobSecurityText());
        } else {
            std::printf("  %s: vacant\n", club.ms_name);
            ++vacant;
        }
    }
    std::printf("appointments: %d\n", appointments);
    if (appointments > 0)
        std::printf("mean days vacant: %.3f\n", static_cast<double>(vacantDaysTotal) / appointments);
    std::printf("vacant: %d\n", vacant);
    std::printf("problems: %zu\n", CareerProblems().size());
    for (const std::string& line : CareerProblems())
        std::printf("  %s\n", line.c_str());

    const bool clean = CheckPosts();
    g_pCalendar = nullptr;
    if (!clean || !cleanAtStart) {
        std::printf("checks failed\n");
        return 1;
    }
    std::printf("checks clean\n");
    return 0;
}
