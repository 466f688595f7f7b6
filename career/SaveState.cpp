// Moving a career between the world and a save::CareerState.
#include "career/SaveState.h"

#include "career/News.h"
#include "engine/ViewScene.h"
#include "world/Database.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace save {

// Builds the state with a book of kind k at index k - 1, so kind 3 sits at index 2, the same place
// the loaders and savers look it up.
std::unique_ptr<CareerState> NewStage(bool seriesFile)
{
    auto s = std::make_unique<CareerState>();
    s->seriesFile = seriesFile;
    for (int kind = 1; kind <= 4; ++kind)
        s->recordBooks[kind - 1] = CRecordBook(kind);
    return s;
}

// One routine serves both directions: WorldLoan calls it twice to lend the tables and take them
// back, CommitToWorld once to keep the loaded ones. A table left out here would be neither lent to
// a save nor made part of the world by a load.
void SwapTablesWithWorld(CareerState& s)
{
    using std::swap;
    swap(s.userCoaches, g_UserCoaches);
    swap(s.teams, g_Teams);
    swap(s.players, g_Players);
    swap(s.fixtures, g_Fixtures);
    swap(s.staff, g_Staff);
    swap(s.grounds, g_Grounds);
    swap(s.playerMovements, g_PlayerMovements);
    swap(s.seasons, g_Seasons);
    swap(s.injuryTypes, g_InjuryTypes);
    swap(s.competitionEvents, g_CompetitionEvents);
    swap(s.transferOffers, g_TransferOffers);
    swap(s.countries, g_Countries);
    swap(s.competitions, g_Competitions);
    swap(s.todaysFixtures, g_TodaysFixtures);
    swap(s.dayPitches, g_dayPitches);
    swap(s.fieldSettings, g_FieldSettings);
    swap(s.fieldingPositions, g_FieldingPositions);
    swap(s.internationalSeries, g_InternationalSeries);
    swap(s.triangularTournaments, g_TriangularTournaments);
    swap(s.climates, g_Climates);
    swap(s.pacePlans, g_PaceBowlingPlans);
    swap(s.spinPlans, g_SpinBowlingPlans);
    swap(s.tours, g_Tours);
    swap(s.liveMatches, g_LiveMatches);
    swap(s.finishedMatches, g_FinishedMatches);
    swap(s.groupTournaments, g_GroupTournaments);
    swap(s.recordBooks, g_RecordBooks);
    swap(s.ballInPlay, g_ballInPlay);
}

namespace {

// "<first name> <surname>" of the first user coach; empty without one.
void FillCaption(char (&caption)[CAPTION_SIZE])
{
    // Clears the whole array, so the bytes after the text are zero as well and no leftover memory
    // can reach the file.
    std::memset(caption, 0, sizeof caption);
    if (g_UserCoaches.empty())
        return;
    const CStaff& coach = g_UserCoaches.front().m_coach;
    // The precision limits each read to the name's own array, so a name that fills it without a
    // terminator is not read past its end. A caption too long for the buffer is cut and still
    // terminated.
    std::snprintf(caption, sizeof caption, "%.*s %.*s", static_cast<int>(sizeof coach.ms_firstName),
                  coach.ms_firstName, static_cast<int>(sizeof coach.ms_surname), coach.ms_surname);
}

// The home and away team globals are not copied, since CommitToWorld derives them from the first
// schedule entry. The text arrays must keep the same size on both sides, as each memcpy takes its
// length from the destination.
void CopySeriesFromWorld(SeriesHeader& h)
{
    std::memcpy(h.title, g_seriesTitle, sizeof h.title);
    std::memcpy(h.statusText, g_seriesStatusText, sizeof h.statusText);
    h.homeWins = g_seriesHomeWins;
    h.awayWins = g_seriesAwayWins;
    h.draws = g_seriesDraws;
    h.ties = g_seriesTies;
    h.matchCount = g_seriesMatchCount;
    h.schedule = g_seriesSchedule;
    h.matchIndex = g_seriesMatchIndex;
}

// The highest match id any loaded record holds; 0 when none does.
int32_t HighestHeldMatchId()
{
    // Reads the world's tables, not a state's, so it gives the loaded ids only once the tables
    // have been swapped in. Empty match pointers are skipped.
    int32_t highest = 0;
    for (const auto* list : {&g_LiveMatches, &g_FinishedMatches})
        for (const auto& match : *list)
            if (match)
                highest = std::max(highest, match->mi_matchId);
    for (const auto* list : {&g_Fixtures, &g_TodaysFixtures})
        for (const CFixture& f : *list)
            highest = std::max(highest, f.mi_matchId);
    return highest;
}

} // namespace

// Copies the single values first and swaps the tables last. The state is held by reference and
// must outlive the loan.
WorldLoan::WorldLoan(CareerState& s) : m_state(s)
{
    s.calendar = g_pCalendar ? *g_pCalendar : CCalendar();
    // Has to run before the swap: afterwards g_UserCoaches holds whatever the state brought, not
    // the career's coaches.
    FillCaption(s.caption);
    s.watchedMatch = g_watchedMatch;
    s.simulatedMatch = g_simulatedMatch;
    s.pacePlanCount = g_PaceBowlingPlanCount;
    s.spinPlanCount = g_SpinBowlingPlanCount;
    s.userSidesFirst = g_userSidesToday;
    s.userSidesToday = g_userSidesToday;
    if (s.seriesFile)
        CopySeriesFromWorld(s.series);

    s.screen.shownNewsItem = g_shownNewsItem;
    s.screen.infoView = g_infoView;
    std::memcpy(s.screen.highlightOptions, g_highlightOptions, sizeof s.screen.highlightOptions);
    s.screen.bowlMode = g_bowlMode;
    s.screen.replaySpeed = g_replaySpeed;
    // Taken from the calendar copy made above, so these three hold a default calendar's values
    // when the world has none.
    s.screen.autosave = s.calendar.mb_autosave;
    s.screen.spareOption = s.calendar.mb_spareOption;
    s.screen.matchSounds = s.calendar.mb_matchSounds;

    s.counters.nextMatchId = g_nextMatchId;
    s.counters.transferSquadChanges = g_transferSquadChanges;
    s.counters.lastNewsItemId = g_lastNewsItemId;

    SwapTablesWithWorld(s);
}

// The second swap undoes the first. Whatever was changed in the state's tables during the loan
// goes back into the world with them.
WorldLoan::~WorldLoan() { SwapTablesWithWorld(m_state); }

void CommitToWorld(CareerState& s)
{
    // Comes before the counters are set, because HighestHeldMatchId must search the loaded matches
    // and fixtures, not those being replaced.
    SwapTablesWithWorld(s);

    if (g_pCalendar) {
        *g_pCalendar = s.calendar;
        // The first user coach is the one served after loading.
        g_pCalendar->mi_userCoachIndex = 0;
        // Written after the whole calendar is assigned, so the screen block's three switches win
        // over the calendar's own copies.
        g_pCalendar->mb_autosave = s.screen.autosave;
        g_pCalendar->mb_spareOption = s.screen.spareOption;
        g_pCalendar->mb_matchSounds = s.screen.matchSounds;
    }
    g_watchedMatch = s.watchedMatch;
    g_simulatedMatch = s.simulatedMatch;
    g_PaceBowlingPlanCount = s.pacePlanCount;
    g_SpinBowlingPlanCount = s.spinPlanCount;
    // Block 23 is the copy that counts.
    g_userSidesToday = std::move(s.userSidesToday);

    g_shownNewsItem = s.screen.shownNewsItem;
    g_infoView = s.screen.infoView;
    std::memcpy(g_highlightOptions, s.screen.highlightOptions, sizeof s.screen.highlightOptions);
    g_bowlMode = s.screen.bowlMode;
    g_replaySpeed = s.screen.replaySpeed;

    // A career file leaves the series globals as they were.
    if (s.seriesFile) {
        const SeriesHeader& h = s.series;
        std::memcpy(g_seriesTitle, h.title, sizeof g_seriesTitle);
        std::memcpy(g_seriesStatusText, h.statusText, sizeof g_seriesStatusText);
        g_seriesHomeWins = h.homeWins;
        g_seriesAwayWins = h.awayWins;
        g_seriesDraws = h.draws;
        g_seriesTies = h.ties;
        g_seriesMatchCount = h.matchCount;
        g_seriesSchedule = h.schedule;
        g_seriesMatchIndex = h.matchIndex;
        // The sides are the first entry's, as the header reader gives them.
        if (!h.schedule.empty()) {
            // The schedule's team numbers are one higher than the values these globals take: an
            // entry with home team 5 sets 4.
            g_seriesHomeTeam = h.schedule.front().mi_homeTeam - 1;
            g_seriesAwayTeam = h.schedule.front().mi_awayTeam - 1;
        }
    }

    // The counters go on from the file's values, but never below what the
    // loaded records already hold: a new item or match must not repeat an
    // id still in use.
    g_lastNewsItemId = std::max(s.counters.lastNewsItemId, 0);
    RestoreNewsItemCounter();
    const int32_t highest = HighestHeldMatchId();
    // With a saved counter of 40 and a highest held id of 57, the next id is 58; with a counter of
    // 90 it stays 90. The test against INT32_MAX keeps the addition from overflowing.
    g_nextMatchId = std::max(s.counters.nextMatchId, highest < INT32_MAX ? highest + 1 : highest);
    g_transferSquadChanges = std::max(s.counters.transferSquadChanges, 0);
}

} // namespace save
