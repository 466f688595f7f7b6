// A saved game that holds the blocks' layout alone: what the extension
// would have held, set as a new career sets it.
#include "career/DayAdvance.h"
#include "career/News.h"
#include "career/SaveNations.h"
#include "career/SaveState.h"
#include "world/Calendar.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <tuple>

namespace save {

namespace {

template <class T>
const T* StartupRecord(const std::vector<T>& table, int32_t id)
{
    for (const T& record : table)
        if (record.mi_id == id)
            return &record;
    return nullptr;
}

// "n of m <what>".
std::string Counted(size_t n, size_t of, const char* what)
{
    return std::to_string(n) + " of " + std::to_string(of) + " " + what;
}

// The fixture a match was made from: the one naming its id, or else (a
// finished match whose fixture has been booked) the one of its competition
// and sides dated on its first day.
const CFixture* FixtureOf(const CMatch& m)
{
    for (const CFixture& f : g_Fixtures)
        if (m.mi_matchId > 0 && f.mi_matchId == m.mi_matchId)
            return &f;
    for (const CFixture& f : g_Fixtures)
        if (f.mi_competitionId == m.mi_competitionId && f.mi_homeId == m.mi_homeId && f.mi_awayId == m.mi_awayId &&
            f.m_date.mi_day == m.m_startDate.mi_day && f.m_date.mi_month == m.m_startDate.mi_month &&
            f.m_date.mi_year == m.m_startDate.mi_year)
            return &f;
    return nullptr;
}

bool EarlierDay(const CDate& a, const CDate& b)
{
    return std::tie(a.mi_year, a.mi_month, a.mi_day) < std::tie(b.mi_year, b.mi_month, b.mi_day);
}

} // namespace

bool FillWithoutExtension(CareerState& s, std::string& note, std::string& error)
{
    const CStartupTables& start = StartupTables();

    // A new career numbers its matches from 1 and carries on with the
    // program's news ids; CommitToWorld raises both above the loaded ones.
    s.counters.nextMatchId = 1;
    s.counters.transferSquadChanges = 0;
    s.counters.lastNewsItemId = g_lastNewsItemId;

    size_t champions = 0;
    for (size_t i = 0; i < s.competitions.size(); ++i) {
        CCompetition& c = s.competitions[i];
        if (c.mi_numTeams > COMPETITION_BLOCK_TEAM_IDS) {
            error = "block 20 competitions: competitions[" + std::to_string(i) + "].numTeams: " +
                    std::to_string(c.mi_numTeams) + " teams, but a file without the extension holds the ids of " +
                    std::to_string(COMPETITION_BLOCK_TEAM_IDS) + " only";
            return false;
        }
        std::fill(std::begin(c.mi_teamIds) + COMPETITION_BLOCK_TEAM_IDS, std::end(c.mi_teamIds), 0);
        const CCompetition* known = StartupRecord(start.competitions, c.mi_id);
        c.mb_champion = known ? known->mb_champion : 0;
        champions += c.mb_champion;
    }

    size_t climates = 0;
    for (CClimate& c : s.climates) {
        if (const CClimate* known = StartupRecord(start.climates, c.mi_id)) {
            c.mf_weatherSpread = known->mf_weatherSpread;
            std::copy(std::begin(known->mi_weatherThresholds), std::end(known->mi_weatherThresholds),
                      std::begin(c.mi_weatherThresholds));
            c.mf_weatherValue = known->mf_weatherValue;
            ++climates;
        }
    }

    size_t named = 0;
    for (CCountry& c : s.countries) {
        const CCountry* known = StartupRecord(start.countries, c.mi_id);
        c.mb_centralContractsNamed = known ? known->mb_centralContractsNamed : 0;
        named += c.mb_centralContractsNamed;
        c.mv_squadLists[0].clear();
        c.mv_squadLists[1].clear();
    }

    note = "the saved game ends after block 38, without this game's extension; set as a new career sets them: "
           "the match and news counters, " +
           Counted(champions, s.competitions.size(), "competitions crowning a champion") + ", " +
           Counted(climates, s.climates.size(), "climates' weather figures from the start-up tables") + ", " +
           Counted(named, s.countries.size(), "countries' squads named");
    return true;
}

void FinishWithoutExtension(std::string& note)
{
    size_t fromFixtures = 0;
    size_t matches = 0;
    for (auto* list : {&g_LiveMatches, &g_FinishedMatches}) {
        const bool live = list == &g_LiveMatches;
        for (const std::unique_ptr<CMatch>& match : *list) {
            if (!match)
                continue;
            CMatch& m = *match;
            ++matches;
            if (const CFixture* f = FixtureOf(m)) {
                m.mi_stage = f->mi_stage;
                m.mb_mustHaveWinner = FixtureNeedsWinner(*f);
                ++fromFixtures;
            }
            if (!live)
                continue;
            m.mb_decisionFrequency = m.HasHumanSide() ? 0 : 1;
            const CMatchSide& fielding = m.SideById(m.mi_fieldingSide);
            m.RankBowlers(fielding, fielding.GetKeeperPosition(m.CurrentInningsSlot()));
            // Play on a new day begins with its first slice, which moves the
            // clock on to the calendar's day.
            if (g_pCalendar && EarlierDay(m.m_clock, g_pCalendar->m_date))
                m.mb_dayStarted = 0;
        }
    }
    note += ", " + Counted(fromFixtures, matches, "matches' stage and winner rule from their fixtures") +
            ", the live matches' bowling order ranked again";
}

} // namespace save
