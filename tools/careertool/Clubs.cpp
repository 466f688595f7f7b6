// careertool clubs: every club's money, squad and coach as a new career
// finds them. Fails when a club's salary budget is not half its balance,
// truncated.
#include "CareerTool.h"

#include "career/CareerProblems.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <string>

namespace {

// Always yields printable text, so a club without a usable coach still gets its full report: "-"
// for an id of zero or below, the bare id when the lookup finds no staff record.
std::string CoachText(const CTeam& team)
{
    if (team.mi_coachId <= 0)
        return "-";
    const CStaff* coach = FindStaff(team.mi_coachId);
    if (!coach)
        return "unknown coach " + std::to_string(team.mi_coachId);
    char text[160];
    // The precision caps each name at 20 bytes, and snprintf cuts the whole text to fit the
    // buffer.
    std::snprintf(text, sizeof text, "%.20s %.20s (%d), reputation %s, rating %s", coach->ms_firstName,
                  coach->ms_surname, coach->mi_id, coach->GetReputationText(), coach->GetRatingText());
    return text;
}

int SquadSize(const CTeam& team)
{
    // Counts filled slots wherever they sit, so gaps do not matter: slots 12, 0, 7 give 2.
    int size = 0;
    for (int32_t slot : team.mi_squad)
        size += slot > 0;
    return size;
}

} // namespace

int RunClubs(const std::vector<std::string>& args)
{
    if (!args.empty()) {
        std::fprintf(stderr, "careertool: clubs takes no options\n");
        return 2;
    }
    int budgetsWrong = 0;
    for (const CTeam& team : g_Teams) {
        const CCountry* country = FindCountry(team.mi_countryId);
        std::printf("%d %.50s\n", team.mi_id, team.ms_name);
        std::printf("  balance %.0f, salary budget %d, wage bill %d, budget left %lld\n",
                    static_cast<double>(team.mf_balance), team.mi_seasonStartBudget, team.GetWageBill(),
                    static_cast<long long>(team.GetWageBudgetLeft()));
        // An overseas limit of -1 means the club's country was not found.
        std::printf("  squad %d, overseas %d of %d, average rating %.2f, average skill sum %.2f\n", SquadSize(team),
                    team.mi_overseasCount, country ? country->mi_maxOverseas : -1,
                    static_cast<double>(team.GetAverageOverallRating()),
                    static_cast<double>(team.GetAverageSkillSum()));
        std::printf("  coach %s, job security %s\n", CoachText(team).c_str(), team.GetJobSecurityText());
        // The comparison is exact, so a budget one unit off counts as wrong. Clubs without a
        // salary budget are skipped, and a mismatch does not stop the listing.
        if (HasSalaryBudget(team.mi_id) && team.mi_seasonStartBudget != team.GetHalfBalance()) {
            std::printf("  salary budget is not half the balance\n");
            ++budgetsWrong;
        }
    }
    std::printf("clubs: %zu\n", g_Teams.size());
    // These problems are only printed; the exit status depends on the budget count alone.
    for (const std::string& line : CareerProblems())
        std::printf("problem: %s\n", line.c_str());
    if (budgetsWrong > 0) {
        std::printf("salary budgets wrong: %d\n", budgetsWrong);
        return 1;
    }
    return 0;
}
