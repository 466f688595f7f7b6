// The booking of a finished international-series match. The series mode has
// one live match at a time, so the match booked is the first live one and
// g_seriesMatchIndex names its schedule entry. Its result goes into the
// entry and the series tally, the status sentence is written from the tally,
// the record books take the match, both sides stop playing today, and the
// match moves to the finished list without its ball replays.
#include "screens/matchday/SeriesMatchEnd.h"

#include "career/CareerProblems.h"
#include "engine/Match.h"
#include "engine/RecordBookEntry.h"
#include "world/SeriesState.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

void ClearPlaysToday(int32_t id, bool club, int32_t matchId)
{
    if (club) {
        if (CTeam* team = FindTeam(id))
            team->mb_playsToday = 0;
        else
            AddCareerProblem("Series match %d: no club %d to clear its plays-today mark", matchId, id);
    } else {
        if (CCountry* nation = FindCountry(id))
            nation->mb_playsToday = 0;
        else
            AddCareerProblem("Series match %d: no nation %d to clear its plays-today mark", matchId, id);
    }
}

// The schedule entry being played, or null (with a line in the problems)
// when the index names none.
CSeriesMatch* ScheduleEntry(int32_t matchId)
{
    if (g_seriesMatchIndex >= 0 && static_cast<size_t>(g_seriesMatchIndex) < g_seriesSchedule.size())
        return &g_seriesSchedule[static_cast<size_t>(g_seriesMatchIndex)];
    AddCareerProblem("Series match %d: no schedule entry %d to take its result", matchId, g_seriesMatchIndex);
    return nullptr;
}

// The result into the tally and the entry. A match neither won, drawn nor
// tied (no result) counts nothing and leaves the entry's code as it was.
void CountResult(const CMatch& m, CSeriesMatch* entry)
{
    int32_t code = SERIESRESULT_NONE;
    if (m.mi_winnerId == m.mi_homeId) {
        code = SERIESRESULT_HOMEWIN;
        ++g_seriesHomeWins;
    } else if (m.mi_winnerId == m.mi_awayId) {
        code = SERIESRESULT_AWAYWIN;
        ++g_seriesAwayWins;
    } else if (m.mi_resultKind == RESULT_DRAWN) {
        code = SERIESRESULT_DRAW;
        ++g_seriesDraws;
    } else if (m.mi_resultKind == RESULT_TIED) {
        code = SERIESRESULT_TIE;
        ++g_seriesTies;
    } else {
        return;
    }
    if (entry)
        entry->mi_result = code;
}

// The leader's wins come first; draws and ties complete the series but are
// not part of the score.
void WriteStatusSentence(const CMatch& m)
{
    const int h = g_seriesHomeWins;
    const int a = g_seriesAwayWins;
    const int n = g_seriesMatchCount;
    const bool complete = h + a + g_seriesDraws + g_seriesTies >= n;
    char* out = g_seriesStatusText;
    const size_t size = sizeof g_seriesStatusText;
    if (h > a)
        std::snprintf(out, size, complete ? "%s won the %d match series %d-%d" : "%s lead the %d match series %d-%d",
                      m.GetSideName(m.mi_homeId), n, h, a);
    else if (a > h)
        std::snprintf(out, size, complete ? "%s won the %d match series %d-%d" : "%s lead the %d match series %d-%d",
                      m.GetSideName(m.mi_awayId), n, a, h);
    else if (complete)
        std::snprintf(out, size, "The %d match series was drawn %d-%d", n, h, a);
    else
        std::snprintf(out, size, "The %d match series is level at %d-%d", n, h, a);
}

void ClearSidesPlayingToday(const CMatch& m)
{
    switch (m.mi_sideKinds) {
    case SIDEKINDS_CLUBS:
        ClearPlaysToday(m.mi_homeId, true, m.mi_matchId);
        ClearPlaysToday(m.mi_awayId, true, m.mi_matchId);
        break;
    case SIDEKINDS_NATIONS:
        ClearPlaysToday(m.mi_homeId, false, m.mi_matchId);
        ClearPlaysToday(m.mi_awayId, false, m.mi_matchId);
        break;
    case SIDEKINDS_TOUR:
        ClearPlaysToday(m.mi_homeId, true, m.mi_matchId);
        ClearPlaysToday(m.mi_awayId, false, m.mi_matchId);
        break;
    default:
        break;
    }
}

} // namespace

void FinishSeriesMatch()
{
    if (g_LiveMatches.empty())
        return;
    if (!g_LiveMatches.front()) {
        AddCareerProblem("An empty entry at the head of the live matches was dropped");
        g_LiveMatches.erase(g_LiveMatches.begin());
        return;
    }
    CMatch& m = *g_LiveMatches.front();
    m.UpdatePlayerForm();
    m.ComputeFinalTotals();

    CSeriesMatch* entry = ScheduleEntry(m.mi_matchId);
    if (entry)
        entry->mi_state = SERIESMATCHSTATE_FINISHED;

    // The replays go with their storage; the replay on the screen lets go
    // of them first.
    m.ClearReplays();
    std::vector<CBallReplay>().swap(m.mv_replays);

    CountResult(m, entry);
    WriteStatusSentence(m);
    EnterMatchInRecordBooks(m);
    ClearSidesPlayingToday(m);

    std::unique_ptr<CMatch> booked = std::move(g_LiveMatches.front());
    g_LiveMatches.erase(g_LiveMatches.begin());
    g_FinishedMatches.push_back(std::move(booked));
}
