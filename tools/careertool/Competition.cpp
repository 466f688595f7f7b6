// careertool competition ID --seed S [--seasons K]: one competition's
// seasons without the match engine.
//
// The competition's own season events run in day order (its start, the
// knockout rounds, the season end; the season selectors are ignored), the
// calendar standing on each event's day. Before each event every fixture of
// the competition that is due by then is booked, in date order, with a
// result drawn from the seed: wins by runs, by wickets or by an innings,
// draws, rare ties, bonus points, and runs and balls for the net run rate.
// Printed: every fixture with its result, the table once the league is
// over, the knockout fixtures, champion and runner-up, the history line,
// each club's prize money and balance, and the career's problem lines.
// Each further season runs two season ids on, so in the same half of the
// year. The wall time goes to stderr; stdout is the same bytes for the same
// seed. The command fails (exit 1) when the competition or its events are
// missing, or when a problem line was written.
#include "CareerTool.h"

#include "career/CareerProblems.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

std::string SideText(int32_t id)
{
    if (id >= 1000) {
        if (const CTeam* club = FindTeam(id))
            return std::string(club->ms_name) + " (" + std::to_string(id) + ")";
    } else if (id > 0) {
        if (const CCountry* nation = FindCountry(id))
            return std::string(nation->ms_name) + " (" + std::to_string(id) + ")";
    }
    return "none (" + std::to_string(id) + ")";
}

namespace {

// The result of one booked fixture, in the order the end of the day hands a
// finished match to its competition.
struct CDrawnResult {
    int32_t winner = 0;
    int32_t kind = 0;
    int32_t margin = 0;
    int32_t battingBonus[2] = {};
    int32_t bowlingBonus[2] = {};
    int32_t runs[2] = {};
    int32_t balls[2] = {};
};

bool IsMultiDay(int32_t matchType)
{
    return matchType == 1 || matchType == 3 || matchType == 5;
}

CDrawnResult DrawResult(const CCompetition& competition, const CFixture& fixture)
{
    const bool multiDay = IsMultiDay(competition.mi_matchType);
    CDrawnResult r;
    const int roll = GameRand() % 100;
    if (roll < 1) {
        r.kind = 3; // tie
    } else if (roll < (multiDay ? 26 : 4)) {
        r.kind = multiDay ? 4 : 6; // a draw, or rain with no result
    } else {
        r.winner = GameRand() % 2 == 0 ? fixture.mi_homeId : fixture.mi_awayId;
        const int how = GameRand() % (multiDay ? 5 : 2);
        if (how == 0) {
            r.kind = 1;
            r.margin = 1 + GameRand() % 10;
        } else if (how == 4) {
            r.kind = 5;
            r.margin = 1 + GameRand() % 150;
        } else {
            r.kind = 2;
            r.margin = 1 + GameRand() % 200;
        }
    }
    for (int side = 0; side < 2; ++side) {
        r.battingBonus[side] = GameRand() % 3;
        r.bowlingBonus[side] = GameRand() % 2;
        r.runs[side] = 120 + GameRand() % 260;
        r.balls[side] = 180 + GameRand() % 121;
    }
    return r;
}

std::string ResultText(const CFixture& fixture, const CDrawnResult& r)
{
    char text[160];
    const char* winner = r.winner > 0 ? fixture.GetSideName(r.winner) : "";
    switch (r.kind) {
    case 1:
        std::snprintf(text, sizeof text, "%s won by %d wickets", winner, r.margin);
        break;
    case 2:
        std::snprintf(text, sizeof text, "%s won by %d runs", winner, r.margin);
        break;
    case 5:
        std::snprintf(text, sizeof text, "%s won by an innings and %d runs", winner, r.margin);
        break;
    case 3:
        std::snprintf(text, sizeof text, "tied");
        break;
    case 4:
        std::snprintf(text, sizeof text, "drawn");
        break;
    default:
        std::snprintf(text, sizeof text, "no result");
        break;
    }
    return text;
}

const char* StageText(int32_t stage)
{
    switch (stage) {
    case FIXTURE_QUARTER_FINAL:
        return "quarter-final";
    case FIXTURE_SEMI_FINAL:
        return "semi-final";
    case FIXTURE_FINAL:
        return "final";
    default:
        return "league";
    }
}

// Prize money a club has taken since the world was loaded.
float PrizeMoney(int32_t clubId)
{
    const CTeam* club = FindTeam(clubId);
    if (!club)
        return 0.0f;
    float sum = 0.0f;
    for (float month : club->mf_prizeMoney)
        sum += month;
    return sum;
}

// Every club's prize money, by id.
std::map<int32_t, float> PrizeMoneyByClub()
{
    std::map<int32_t, float> out;
    for (const CTeam& club : g_Teams)
        out[club.mi_id] = PrizeMoney(club.mi_id);
    return out;
}

// "; prize: Name +N, ..." for every club whose prize money grew.
std::string PrizeChanges(const std::map<int32_t, float>& before)
{
    std::string text;
    for (const auto& [id, old] : before) {
        const float now = PrizeMoney(id);
        if (now == old)
            continue;
        char part[96];
        std::snprintf(part, sizeof part, "%s%s +%.0f", text.empty() ? "; prize: " : ", ",
                      FindTeam(id) ? FindTeam(id)->ms_shortName : "?", static_cast<double>(now - old));
        text += part;
    }
    return text;
}

void SetCalendarDay(int dayNumber, int seasonId)
{
    g_pCalendar->m_date = DayNumberToDate(dayNumber, seasonId);
    g_pCalendar->m_date.mi_hours = 7;
}

// The round entry whose day is this fixture's, for the printout; -1 none.
int RoundEntryOf(const CCompetition& competition, const CFixture& fixture)
{
    for (size_t i = 0; i < competition.mv_rounds.size(); ++i) {
        if (competition.mv_rounds[i].mi_dayNumber == fixture.m_date.mi_dayNumber)
            return static_cast<int>(i);
    }
    return -1;
}

class CCompetitionRun {
public:
    CCompetitionRun(int32_t competitionId, int seasonId) : mi_id(competitionId), mi_seasonId(seasonId) {}

    // One season; false when the competition vanished from the table.
    bool Run(const std::vector<CCompetitionEvent>& events, std::map<int32_t, int>& titles);

private:
    CCompetition* Competition() { return FindCompetition(mi_id); }
    // Books every unplayed fixture of this season due by the day.
    void BookDueFixtures(int dayNumber);
    void PrintTable();

    int32_t mi_id;
    int mi_seasonId;
    bool mb_tablePrinted = false;
    int mi_leagueFixtures = 0;
};

bool CCompetitionRun::Run(const std::vector<CCompetitionEvent>& events, std::map<int32_t, int>& titles)
{
    std::printf("== season %d\n", mi_seasonId);
    const size_t historyBefore = Competition() ? Competition()->mv_history.size() : 0;
    for (const CCompetitionEvent& event : events) {
        BookDueFixtures(event.mi_dayNumber);
        CCompetition* competition = Competition();
        if (!competition)
            return false;
        SetCalendarDay(event.mi_dayNumber, mi_seasonId);
        if (event.mi_eventType != 0 && !mb_tablePrinted)
            PrintTable();
        const std::map<int32_t, float> prizeBefore = PrizeMoneyByClub();
        switch (event.mi_eventType) {
        case 0:
            competition->Start();
            break;
        case 1:
            competition->EndSeason();
            break;
        case 2:
            competition->MakeQuarterFinals();
            break;
        case 3:
            competition->MakeSemiFinals();
            break;
        case 4:
            competition->MakeFinal();
            break;
        default:
            break;
        }
        std::printf("day %d (%s): event %d%s\n", event.mi_dayNumber, FormatDate(g_pCalendar->m_date),
                    event.mi_eventType, PrizeChanges(prizeBefore).c_str());
    }
    // Fixtures still unplayed when the season's last event has run.
    BookDueFixtures(365);
    CCompetition* competition = Competition();
    if (!competition)
        return false;
    std::printf("league fixtures: %d\n", mi_leagueFixtures);
    if (competition->mv_history.size() > historyBefore) {
        // The season end sorts the history newest first.
        const CCompetitionHistoryEntry& entry = competition->mv_history.front();
        std::printf("champion: %s\nrunner-up: %s\n", SideText(entry.mi_winner).c_str(),
                    SideText(entry.mi_runnerUp).c_str());
        std::printf("history: season %d, competition %d, winner %d, runner-up %d\n", entry.mi_seasonId,
                    entry.mi_competitionId, entry.mi_winner, entry.mi_runnerUp);
        ++titles[entry.mi_winner];
    } else {
        std::printf("champion: none\n");
    }
    return true;
}

void CCompetitionRun::BookDueFixtures(int dayNumber)
{
    std::vector<int32_t> due; // fixture numbers, in date order
    for (const CFixture& f : g_Fixtures) {
        if (f.mi_competitionId == mi_id && f.mi_status == FIXTURE_SCHEDULED && f.m_date.mi_seasonId == mi_seasonId &&
            f.m_date.mi_dayNumber <= dayNumber)
            due.push_back(f.mi_fixtureNumber);
    }
    std::stable_sort(due.begin(), due.end(), [](int32_t a, int32_t b) {
        return FindFixture(a)->m_date.mi_dayNumber < FindFixture(b)->m_date.mi_dayNumber;
    });
    for (int32_t number : due) {
        CCompetition* competition = Competition();
        CFixture* fixture = FindFixture(number);
        if (!competition || !fixture)
            return;
        SetCalendarDay(fixture->m_date.mi_dayNumber, mi_seasonId);
        const CDrawnResult r = DrawResult(*competition, *fixture);
        const CFixture booked = *fixture;
        const std::map<int32_t, float> prizeBefore = PrizeMoneyByClub();
        competition->RecordResult(booked.mi_homeId, booked.mi_awayId, r.winner, r.kind, r.battingBonus[0],
                                  r.battingBonus[1], r.bowlingBonus[0], r.bowlingBonus[1], r.runs[0], r.balls[0],
                                  r.runs[1], r.balls[1]);
        fixture = FindFixture(number);
        if (!fixture)
            return;
        fixture->mi_status = FIXTURE_PLAYED;
        fixture->mi_resultKind = r.kind;
        fixture->mi_margin = r.margin;
        fixture->mi_winnerId = r.winner;
        if (booked.mi_stage == FIXTURE_LEAGUE)
            ++mi_leagueFixtures;
        const int entry = RoundEntryOf(*competition, booked);
        std::printf("fixture %d, %s, round entry %d, day %d (%s), ground %d: %s v %s: %s%s\n",
                    booked.mi_fixtureNumber, StageText(booked.mi_stage), entry, booked.m_date.mi_dayNumber,
                    FormatDate(booked.m_date), booked.mi_groundId, booked.GetSideName(booked.mi_homeId),
                    booked.GetSideName(booked.mi_awayId), ResultText(booked, r).c_str(),
                    PrizeChanges(prizeBefore).c_str());
    }
}

void CCompetitionRun::PrintTable()
{
    mb_tablePrinted = true;
    CCompetition* competition = Competition();
    if (!competition)
        return;
    competition->SortTable();
    const bool runRate = competition->mi_matchType == 2 || competition->mi_matchType == 4 ||
                         competition->mi_matchType == 6;
    std::printf("table after the league:\n");
    std::printf("  pos team                             pld   w   d   t   l  pts  bat bowl%s\n",
                runRate ? "      nrr" : "");
    for (const CTableRow& row : competition->mv_table) {
        const CTeam* club = FindTeam(row.mi_teamId);
        std::printf("  %3d %-32s %3d %3d %3d %3d %3d %4d %4d %4d", row.mi_position, club ? club->ms_name : "?",
                    row.mi_wins + row.mi_draws + row.mi_ties + row.mi_losses, row.mi_wins, row.mi_draws,
                    row.mi_ties, row.mi_losses, row.mi_points, row.mi_battingBonus, row.mi_bowlingBonus);
        if (runRate)
            std::printf(" %+8.3f", static_cast<double>(row.mf_netRunRate));
        std::printf("\n");
    }
}

} // namespace

int RunCompetition(const std::vector<std::string>& args)
{
    if (args.empty()) {
        std::fprintf(stderr, "careertool: competition needs an id\n");
        return 2;
    }
    int id = 0;
    int seed = 0;
    int seasons = 1;
    if (!ParseInt(args[0], id))
        return 2;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (!ParseIntOptions(rest, {{"--seed", &seed, true}, {"--seasons", &seasons, false}}))
        return 2;
    if (seasons < 1) {
        std::fprintf(stderr, "careertool: --seasons must be at least 1\n");
        return 2;
    }
    const CCompetition* competition = FindCompetition(id);
    if (!competition) {
        std::fprintf(stderr, "careertool: no competition %d\n", id);
        return 1;
    }
    std::vector<CCompetitionEvent> events;
    for (const CCompetitionEvent& event : g_CompetitionEvents) {
        if (event.mi_competitionId == id && event.mi_eventType >= 0 && event.mi_eventType <= 4)
            events.push_back(event);
    }
    std::stable_sort(events.begin(), events.end(), [](const CCompetitionEvent& a, const CCompetitionEvent& b) {
        return a.mi_dayNumber < b.mi_dayNumber;
    });
    if (events.empty()) {
        std::fprintf(stderr, "careertool: competition %d has no season events\n", id);
        return 1;
    }

    // The career's first season of the clubs' kind: its April season for
    // the clubs that play in the April seasons, else the October season
    // after it.
    int seasonId = FIRST_CAREER_SEASON + 1;
    if (competition->mi_numTeams > 0) {
        const CTeam* first = FindTeam(competition->mi_teamIds[0]);
        if (first && PlaysAprilSeason(first->mi_countryId))
            seasonId = FIRST_CAREER_SEASON;
    }
    CCalendar calendar;
    CCalendar* saved = g_pCalendar;
    g_pCalendar = &calendar;
    GameSrand(static_cast<uint32_t>(seed));
    ClearCareerProblems();
    std::printf("competition %d: %s, seed %d, %d season(s)\n", id, competition->ms_name, seed, seasons);

    const auto started = std::chrono::steady_clock::now();
    std::map<int32_t, int> titles;
    bool ok = true;
    for (int s = 0; s < seasons && ok; ++s, seasonId += 2)
        ok = CCompetitionRun(id, seasonId).Run(events, titles);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("money:\n");
    if (const CCompetition* c = FindCompetition(id)) {
        for (int i = 0; i < c->mi_numTeams && i < CCompetition::MAX_TEAMS; ++i) {
            if (const CTeam* club = FindTeam(c->mi_teamIds[i]))
                std::printf("  %-32s prize money %10.0f  balance %10.0f\n", club->ms_name,
                            static_cast<double>(PrizeMoney(club->mi_id)), static_cast<double>(club->mf_balance));
        }
    }
    if (seasons > 1) {
        std::printf("titles:\n");
        for (const auto& [winner, count] : titles)
            std::printf("  %s: %d\n", SideText(winner).c_str(), count);
    }
    std::printf("problems: %zu\n", CareerProblems().size());
    for (const std::string& line : CareerProblems())
        std::printf("  %s\n", line.c_str());
    std::fprintf(stderr, "wall time: %.3f s for %d season(s)\n", seconds, seasons);
    g_pCalendar = saved;
    return ok && CareerProblems().empty() ? 0 : 1;
}
