// matchtool [--game DIR] tosses --matches N --seed S
//
// The computer captain's toss through the career's calendar: walks the
// days from the first season, moving every climate's forecast on each day
// as the daily processing does, and sets up the Tests and one-day
// internationals of the tours on their days (at the host's grounds in
// turn) until N of each have been tossed. Prints, per climate and in all,
// how many toss winners chose to bat.
#include "MatchTool.h"

#include "career/NationalSquads.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/GameRand.h"
#include "world/Ground.h"
#include "world/International.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// One match of a tour: its day, the sides and whether it is a Test.
struct CTossFixture {
    int32_t mi_season = 0;
    int32_t mi_day = 0;
    int32_t mi_host = 0;
    int32_t mi_touring = 0;
    bool mb_test = false;
};

// Bat-first counts of one kind of match.
struct CTossCount {
    int mi_bat = 0;
    int mi_total = 0;
};

std::vector<CTossFixture> TourFixtures()
{
    std::vector<CTossFixture> fixtures;
    for (const CTour& t : g_Tours) {
        if (t.mi_kind != TOURKIND_TESTS && t.mi_kind != TOURKIND_ODIS)
            continue;
        for (const CTourAction& a : t.mv_actions) {
            if (a.mi_type == TOURACTION_TEST || a.mi_type == TOURACTION_ONE_DAY_INTERNATIONAL)
                fixtures.push_back({t.mi_seasonId, t.mi_startDay + a.mi_dayOffset, t.mi_host, t.mi_touring,
                                    a.mi_type == TOURACTION_TEST});
        }
    }
    return fixtures;
}

void PrintShare(const char* what, const CTossCount& c)
{
    std::printf("  %-22s %4d of %4d bat first (%5.1f%%)\n", what, c.mi_bat, c.mi_total,
                c.mi_total > 0 ? 100.0 * c.mi_bat / c.mi_total : 0.0);
}

} // namespace

int RunTosses(const std::vector<std::string>& args)
{
    int wanted = 200;
    int seed = 1;
    for (size_t i = 0; i < args.size(); i += 2) {
        int* target = args[i] == "--matches" ? &wanted : args[i] == "--seed" ? &seed : nullptr;
        if (!target || i + 1 >= args.size() || !ParseInt(args[i + 1], *target) || wanted < 1) {
            std::fprintf(stderr, "usage: matchtool [--game DIR] tosses --matches N --seed S\n");
            return 2;
        }
    }

    GameSrand(static_cast<uint32_t>(seed));
    CCalendar calendar;
    g_pCalendar = &calendar;
    AutoSelectAllCountrySquads();
    const std::vector<CTossFixture> fixtures = TourFixtures();

    CTossCount tests;
    CTossCount odis;
    std::map<std::string, std::pair<CTossCount, CTossCount>> byClimate; // Tests, ODIs
    std::map<int32_t, size_t> groundTurn;                                // host -> next of its grounds
    for (int32_t season = FIRST_CAREER_SEASON; season <= LAST_CAREER_SEASON; ++season) {
        const int days = SeasonDays(season);
        for (int day = 0; day < days && (tests.mi_total < wanted || odis.mi_total < wanted); ++day) {
            calendar.m_date = DayNumberToDate(day, season);
            for (CClimate& climate : g_Climates)
                climate.UpdateWeatherForecast();
            for (const CTossFixture& f : fixtures) {
                if (f.mi_season != season || f.mi_day != day)
                    continue;
                CTossCount& kind = f.mb_test ? tests : odis;
                if (kind.mi_total >= wanted)
                    continue;
                const std::vector<int32_t> grounds = PickGroundsForCountry(f.mi_host, {}, 8);
                const int32_t ground = grounds[groundTurn[f.mi_host]++ % grounds.size()];
                CMatch match;
                SetUpMatchBetween(match, f.mb_test ? COMPID_TEST_RANKING : COMPID_ODI_RANKING, ground, f.mi_host,
                                  f.mi_touring);
                const bool bat = match.mi_tossChoice == TOSS_BAT;
                const CGround* venue = FindGround(ground);
                const CClimate* climate = venue ? FindClimate(venue->mi_climateId) : nullptr;
                CTossCount& place = f.mb_test ? byClimate[climate ? climate->ms_name : "-"].first
                                              : byClimate[climate ? climate->ms_name : "-"].second;
                for (CTossCount* c : {&kind, &place}) {
                    c->mi_bat += bat ? 1 : 0;
                    ++c->mi_total;
                }
            }
        }
    }
    g_pCalendar = nullptr;

    std::printf("Computer tosses, seed %d: the toss winner's choice in the tours' Tests and ODIs\n", seed);
    for (const auto& [name, counts] : byClimate) {
        std::printf(" %s\n", name.c_str());
        PrintShare("Tests", counts.first);
        PrintShare("ODIs", counts.second);
    }
    std::printf(" All climates\n");
    PrintShare("Tests", tests);
    PrintShare("ODIs", odis);
    return tests.mi_total == wanted && odis.mi_total == wanted ? 0 : 1;
}
