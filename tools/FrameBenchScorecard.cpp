// The scorecard screen's busiest pages on the match after its 300 balls: the
// batting card of the innings in play (eleven rows, extras, total and the
// falls of wicket) and the match notes, as they stand and as a full page. The match screen is entered again
// afterwards, for the figures that follow.
#include "tools/FrameBenchMatchDay.h"

#include "screens/matchday/ScorecardScreen.h"

#include <cstdio>

void ScorecardBench(CGame& game, CMatch& m, int frames)
{
    ScorecardScreen_OpenMatch(m.mi_matchId);
    if (game.mi_currentScreen != SCORECARD_SCREEN) {
        std::printf("scorecard: the match could not be opened\n");
        return;
    }
    const int innings = m.CurrentInningsSlot();
    g_scorecardPage = SCPAGE_INNINGS_1 + innings;
    g_scorecardCard = SCCARD_BATTING;
    ScorecardScreen_SetupPage();
    std::printf("scorecard: innings %d, %d wickets, %zu log entries\n", innings + 1,
                m.m_innings[innings].CountWickets(), m.mv_log.size());
    PrintTimes("scorecard batting card", TimeFrames(game, frames));

    g_scorecardPage = SCPAGE_NOTES;
    ScorecardScreen_SetupPage();
    PrintTimes("scorecard notes page", TimeFrames(game, frames));

    // A full page of notes (a long match has many more entries than the
    // page shows): the log is filled up with copies of its own lines for
    // the figure and given back its length afterwards.
    const size_t entries = m.mv_log.size();
    if (entries > 0) {
        while (m.mv_log.size() < static_cast<size_t>(SCORECARD_NOTES_LINES) + 12) {
            const CMatchEvent copy = m.mv_log[m.mv_log.size() % entries];
            m.mv_log.push_back(copy);
        }
        PrintTimes("scorecard notes page, full", TimeFrames(game, frames));
        m.mv_log.resize(entries);
    }

    game.SwitchScreen(MATCH_SCREEN);
}
