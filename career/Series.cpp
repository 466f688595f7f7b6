// The international-series mode's game: schedule, venues, the start and the
// booking of each match, the readiness of the human side and the reset.
#include "career/Series.h"

#include "career/CareerProblems.h"
#include "career/Coaching.h"
#include "career/DayAdvance.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "engine/MatchSetup.h"
#include "engine/RecordBookEntry.h"
#include "engine/ReplayStore.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/RecordBooks.h"
#include "world/SeriesState.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The ground list a venue list is built from, before the repair of repeats.
constexpr int VENUE_LIST_SIZE = 10;

// The series' playing conditions, written into every match it starts.
constexpr int32_t OVERS_PER_DAY = 90;
constexpr int32_t OVERS_LOST_AT_INNINGS_CHANGE = 2;
constexpr int32_t MINUTES_OF_PLAY = 360;
constexpr int32_t NEW_BALL_OVERS = 80;
constexpr int32_t SERIES_FOLLOW_ON_MARGIN = 200;
constexpr int32_t OVERS_PER_BOWLER = 10;
constexpr int32_t T20_BOWLER_OVERS = 4;
// A series match's last day lies this many days after its first.
constexpr int LAST_DAY_AFTER = 4;

// The series' calendar: the fifth of June for a series in England (whose
// season is the April one), else of December, in this year.
constexpr int32_t SERIES_DAY = 5;
constexpr int32_t SERIES_YEAR = 2007;
constexpr int32_t ENGLAND_ID = 2;
constexpr int32_t JUNE = 6;
constexpr int32_t DECEMBER = 12;

// The number of the series' fixture, g_Fixtures' only one.
constexpr int32_t SERIES_FIXTURE_NUMBER = 1;

// The user coach the series mode plays with.
constexpr const char* SERIES_COACH_FIRST_NAME = "Pellam";
constexpr const char* SERIES_COACH_SURNAME = "Wrenshaw";

// The count of a kind's matches added so far; null for another kind.
int32_t* KindCount(int32_t kind)
{
    switch (kind) {
    case SERIESMATCH_TEST: return &g_seriesTestCount;
    case SERIESMATCH_ODI: return &g_seriesOdiCount;
    case SERIESMATCH_T20: return &g_seriesT20Count;
    default: return nullptr;
    }
}

bool InSchedule(int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < g_seriesSchedule.size();
}

// ------------------------------------------------------------ the coach

// The user coaches and their staff records go together: the series' coach
// is made for the mode and leaves no record behind.
void DropUserCoaches()
{
    for (const CUserCoach& user : g_UserCoaches) {
        const int32_t id = user.m_coach.mi_id;
        std::erase_if(g_Staff, [id](const CStaff& s) { return s.mi_id == id && s.mb_humanControlled; });
    }
    g_UserCoaches.clear();
    if (g_pCalendar)
        g_pCalendar->mi_userCoachIndex = 0;
}

// ------------------------------------------------------------ the calendar

void SetTime(CDate& date, int32_t hours, int32_t minutes)
{
    date.mi_hours = hours;
    date.mi_minutes = minutes;
    date.mi_seconds = 0;
}

// The series' day at 10:30, with its season and day number.
CDate SeriesDate(int32_t homeId)
{
    const int32_t month = homeId == ENGLAND_ID ? JUNE : DECEMBER;
    // The season the date lies in: the April season for April to
    // September, the October one from October on.
    const int32_t seasonId = (SERIES_YEAR - 1850) * 2 + 50 + (month >= 10 ? 1 : 0);
    CDate date = DayNumberToDate(0, seasonId);
    for (int i = 0; i < 366 && !(date.mi_day == SERIES_DAY && date.mi_month == month); ++i)
        date.NextDay();
    SetTime(date, 10, 30);
    return date;
}

// ------------------------------------------------------------ the match

// The format, conditions, dates and user sides of a series match.
void SetUpSeriesMatch(CMatch& m, const CSeriesMatch& entry, const CDate& today)
{
    const bool human = entry.mb_homeHuman || entry.mb_awayHuman;
    m.mb_watched = human ? 1 : 0;
    m.mb_notWatched = human ? 0 : 1;
    // The format the engine gives the kind's competition in this mode.
    const CMatchFormat format = GetMatchFormat(SeriesCompetitionId(entry.mi_kind));
    m.mi_matchType = format.mi_matchType;
    m.mi_length = format.mi_length;
    CPlayingConditions& c = m.m_conditions;
    c.mi_oversPerBowler = entry.mi_kind == SERIESMATCH_T20 ? T20_BOWLER_OVERS : OVERS_PER_BOWLER;
    m.mi_sideKinds = SIDEKINDS_NATIONS;

    SetTime(c.m_startOfPlay, 10, 30);
    SetTime(c.m_lunch, 12, 30);
    SetTime(c.m_endOfLunch, 13, 10);
    SetTime(c.m_tea, 15, 10);
    SetTime(c.m_endOfTea, 15, 30);
    SetTime(c.m_closeOfPlay, 17, 30);
    c.mi_oversPerDay = OVERS_PER_DAY;
    m.mi_oversLeftToday = OVERS_PER_DAY;
    c.mi_rule1 = OVERS_LOST_AT_INNINGS_CHANGE;
    c.mi_rule2 = MINUTES_OF_PLAY;
    c.mi_newBallOvers = NEW_BALL_OVERS;
    m.mi_followOnMargin = SERIES_FOLLOW_ON_MARGIN;
    g_watchedMatch = 0;

    m.mb_homeHuman = entry.mb_homeHuman;
    m.mb_awayHuman = entry.mb_awayHuman;

    m.m_startDate = today;
    SetTime(m.m_startDate, 10, 30);
    m.m_clock = m.m_startDate;
    m.m_lastDay = m.m_startDate;
    for (int i = 0; i < LAST_DAY_AFTER; ++i)
        m.m_lastDay.NextDay();
    SetTime(m.m_lastDay, 18, 0);
}

// ------------------------------------------------------------ the booking

// The schedule entry being played, or null (with a line in the problems)
// when the index names none.
CSeriesMatch* ScheduleEntry(int32_t matchId)
{
    if (InSchedule(g_seriesMatchIndex))
        return &g_seriesSchedule[static_cast<size_t>(g_seriesMatchIndex)];
    AddCareerProblem("Series match %d: no schedule entry %d to take its result", matchId, g_seriesMatchIndex);
    return nullptr;
}

// The result into the tally and the entry. A match neither won, drawn nor
// tied (no result) counts nothing and leaves the entry's code as it was.
void CountResult(const CMatch& m, CSeriesMatch* entry)
{
    const int32_t code = SeriesResultCode(m);
    switch (code) {
    case SERIESRESULT_HOMEWIN: ++g_seriesHomeWins; break;
    case SERIESRESULT_AWAYWIN: ++g_seriesAwayWins; break;
    case SERIESRESULT_DRAW: ++g_seriesDraws; break;
    case SERIESRESULT_TIE: ++g_seriesTies; break;
    default: return;
    }
    if (entry)
        entry->mi_result = code;
}

// The leader's wins come first; draws and ties complete the series but are
// not part of the score.
void WriteStatusSentence(const char* homeName, const char* awayName)
{
    const int h = g_seriesHomeWins;
    const int a = g_seriesAwayWins;
    const int n = g_seriesMatchCount;
    const bool complete = h + a + g_seriesDraws + g_seriesTies >= n;
    char* out = g_seriesStatusText;
    const size_t size = sizeof g_seriesStatusText;
    // The whole field is saved: nothing of an older sentence stays behind.
    std::memset(out, 0, size);
    if (h > a)
        std::snprintf(out, size, complete ? "%s won the %d match series %d-%d" : "%s lead the %d match series %d-%d",
                      homeName, n, h, a);
    else if (a > h)
        std::snprintf(out, size, complete ? "%s won the %d match series %d-%d" : "%s lead the %d match series %d-%d",
                      awayName, n, a, h);
    else if (complete)
        std::snprintf(out, size, "The %d match series was drawn %d-%d", n, h, a);
    else
        std::snprintf(out, size, "The %d match series is level at %d-%d", n, h, a);
}

// The current-season Test and ODI figures of the two sides' players.
void ClearSeasonInternationalFigures(int32_t homeId, int32_t awayId)
{
    for (CPlayer& p : g_Players) {
        if (p.mi_nationality != homeId && p.mi_nationality != awayId)
            continue;
        p.m_stats[STATS_SEASON_TEST].ClearCounts();
        p.m_stats[STATS_SEASON_ODI].ClearCounts();
    }
}

} // namespace

// ------------------------------------------------------------ the booking

int32_t SeriesResultCode(const CMatch& m)
{
    if (m.mi_winnerId == m.mi_homeId)
        return SERIESRESULT_HOMEWIN;
    if (m.mi_winnerId == m.mi_awayId)
        return SERIESRESULT_AWAYWIN;
    if (m.mi_resultKind == RESULT_DRAWN)
        return SERIESRESULT_DRAW;
    if (m.mi_resultKind == RESULT_TIED)
        return SERIESRESULT_TIE;
    return SERIESRESULT_NONE;
}

void RebuildSeriesStatusText()
{
    const bool booked = std::any_of(g_seriesSchedule.begin(), g_seriesSchedule.end(), [](const CSeriesMatch& e) {
        return e.mi_state == SERIESMATCHSTATE_FINISHED;
    });
    if (!booked) {
        std::memset(g_seriesStatusText, 0, sizeof g_seriesStatusText);
        return;
    }
    char homeName[64];
    char awayName[64];
    CopySideNameById(homeName, sizeof homeName, g_seriesSchedule.front().mi_homeTeam, false);
    CopySideNameById(awayName, sizeof awayName, g_seriesSchedule.front().mi_awayTeam, false);
    WriteStatusSentence(homeName, awayName);
}

// ------------------------------------------------------------ the coach

void MakeSeriesCoach(int32_t countryId)
{
    DropUserCoaches();
    CStaff coach = MakeHumanCoach(0, SERIES_COACH_FIRST_NAME, SERIES_COACH_SURNAME);
    coach.mi_countryId = countryId;
    g_Staff.push_back(coach);
    CUserCoach user;
    user.m_coach = coach;
    user.mb_dayStarted = 1;
    g_UserCoaches.push_back(user);
}

// ------------------------------------------------------------ whole matches

bool PlayMatchToEnd(CMatch& m, bool nextDayAtCloseOfPlay)
{
    // A match left unfinished after this many time slices is left live (with
    // a problem line): the engine abandons a match long before.
    constexpr int SLICE_LIMIT = 4 * MATCH_STEP_LIMIT;
    m.mb_synchronised = 0;
    m.mb_watched = 0;
    for (int slices = 0; m.mi_status != MATCHSTATUS_FINISHED; ++slices) {
        if (slices >= SLICE_LIMIT) {
            AddCareerProblem("Match %d did not end after %d time slices: status %d; it stays live", m.mi_matchId,
                             slices, m.mi_status);
            return false;
        }
        g_simulatedMatch = 0;
        m.UpdateTimeSlice();
        if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
            if (nextDayAtCloseOfPlay && g_pCalendar)
                g_pCalendar->m_date.NextDay();
            m.mi_status = MATCHSTATUS_PLAY;
            m.mi_decision = DECISION_NONE;
        }
    }
    for (CInnings& innings : m.m_innings)
        innings.FindTopScorers();
    return true;
}

// ------------------------------------------------------------ schedule

int32_t SeriesCompetitionId(int32_t kind)
{
    switch (kind) {
    case SERIESMATCH_TEST: return COMPID_SERIES_TEST;
    case SERIESMATCH_ODI: return COMPID_SERIES_ODI;
    case SERIESMATCH_T20: return COMPID_SERIES_T20;
    default: return 0;
    }
}

const char* SeriesKindText(int32_t kind)
{
    switch (kind) {
    case SERIESMATCH_TEST: return "Test";
    case SERIESMATCH_ODI: return "ODI";
    case SERIESMATCH_T20: return "T20";
    default: return "?";
    }
}

int SeriesKindNumber(size_t index)
{
    if (index >= g_seriesSchedule.size())
        return 0;
    const int32_t kind = g_seriesSchedule[index].mi_kind;
    int number = 0;
    for (size_t i = 0; i <= index; ++i)
        number += g_seriesSchedule[i].mi_kind == kind ? 1 : 0;
    return number;
}

std::string SeriesEntryTitle(size_t index)
{
    if (index >= g_seriesSchedule.size())
        return {};
    return std::string(OrdinalText(SeriesKindNumber(index))) + " " + SeriesKindText(g_seriesSchedule[index].mi_kind);
}

void RebuildSeriesVenues(int32_t homeId)
{
    g_seriesVenues = PickGroundsForCountry(homeId, {}, VENUE_LIST_SIZE);
    for (size_t p = 1; p < g_seriesVenues.size(); ++p) {
        const auto begin = g_seriesVenues.begin();
        if (std::find(begin, begin + static_cast<std::ptrdiff_t>(p), g_seriesVenues[p]) == begin + static_cast<std::ptrdiff_t>(p))
            continue;
        // A nation of one ground keeps the ten entries of it.
        if (p > 1)
            g_seriesVenues = PickGroundsForCountry(homeId, {}, static_cast<int>(p));
        break;
    }
}

bool ChooseSeriesSides(int32_t homeId, int32_t awayId)
{
    if (!g_seriesSchedule.empty() || homeId == awayId || !FindCountry(homeId) || !FindCountry(awayId))
        return false;
    g_seriesHomeTeam = homeId - 1;
    g_seriesAwayTeam = awayId - 1;
    RebuildSeriesVenues(homeId);
    g_seriesTestCount = g_seriesOdiCount = g_seriesT20Count = 0;
    return true;
}

int32_t AddSeriesMatch(int32_t kind, int32_t spare)
{
    int32_t* count = KindCount(kind);
    if (spare < 0 || !count || g_seriesSchedule.size() >= static_cast<size_t>(SERIES_MAX_MATCHES) ||
        g_seriesVenues.empty() || g_seriesHomeTeam < 0 || g_seriesAwayTeam < 0)
        return SERIESADD_REFUSED;

    CSeriesMatch entry;
    entry.mi_kind = kind;
    entry.mi_spare = spare;
    const size_t c = static_cast<size_t>(std::max(*count, 0));
    entry.mi_venue = g_seriesVenues[c % g_seriesVenues.size()];
    entry.mi_state = SERIESMATCHSTATE_NOTPLAYED;
    entry.mi_result = SERIESRESULT_NONE;
    entry.mi_homeTeam = g_seriesHomeTeam + 1;
    entry.mi_awayTeam = g_seriesAwayTeam + 1;
    entry.mb_homeHuman = g_seriesHomeHuman;
    entry.mb_awayHuman = g_seriesAwayHuman;
    g_seriesSchedule.push_back(entry);
    ++*count;
    g_seriesMatchCount = static_cast<int32_t>(g_seriesSchedule.size());

    char home[64];
    char away[64];
    CopySideNameById(home, sizeof home, entry.mi_homeTeam, false);
    CopySideNameById(away, sizeof away, entry.mi_awayTeam, false);
    std::memset(g_seriesTitle, 0, sizeof g_seriesTitle);
    std::snprintf(g_seriesTitle, sizeof g_seriesTitle, "%s vs %s", home, away);
    return SERIESADD_OK;
}

bool RemoveSeriesMatch(int32_t index)
{
    if (!InSchedule(index) || g_seriesStarted ||
        g_seriesSchedule[static_cast<size_t>(index)].mi_state != SERIESMATCHSTATE_NOTPLAYED)
        return false;
    if (int32_t* count = KindCount(g_seriesSchedule[static_cast<size_t>(index)].mi_kind))
        *count = std::max(*count - 1, 0);
    g_seriesSchedule.erase(g_seriesSchedule.begin() + index);
    g_seriesMatchCount = static_cast<int32_t>(g_seriesSchedule.size());
    return true;
}

// ------------------------------------------------------------ the match

bool IsSeriesSquadReady()
{
    if (!InSchedule(g_seriesMatchIndex))
        return false;
    const CSeriesMatch& entry = g_seriesSchedule[static_cast<size_t>(g_seriesMatchIndex)];
    const CCountry* nation = FindCountry(entry.mb_homeHuman ? entry.mi_homeTeam : entry.mi_awayTeam);
    return nation && IsNationalSelectionComplete(*nation);
}

void StartSeriesMatch(int32_t index)
{
    // A loaded series file may carry any index; only an entry of the
    // schedule waiting for its match can be played.
    if (!InSchedule(index)) {
        AddCareerProblem("Series match %d is not in the schedule of %zu: not started", index,
                         g_seriesSchedule.size());
        return;
    }
    CSeriesMatch& entry = g_seriesSchedule[static_cast<size_t>(index)];
    const CFixture& f = g_seriesFixture;
    if (entry.mi_state != SERIESMATCHSTATE_NOTPLAYED || !g_LiveMatches.empty() || !g_pCalendar ||
        f.mi_homeId != entry.mi_homeTeam || f.mi_awayId != entry.mi_awayTeam) {
        AddCareerProblem("Series match %d not started: state %d, %zu live matches, fixture %d v %d for %d v %d",
                         index, entry.mi_state, g_LiveMatches.size(), f.mi_homeId, f.mi_awayId, entry.mi_homeTeam,
                         entry.mi_awayTeam);
        return;
    }
    CCalendar& calendar = *g_pCalendar;
    calendar.mi_mode = GAMEMODE_SERIES;

    g_Fixtures.assign(1, f);
    calendar.CreateMatch(f.mi_fixtureNumber);
    if (g_LiveMatches.size() != 1 || !g_LiveMatches.front()) {
        AddCareerProblem("Series match %d: no match was made from its fixture", index);
        return;
    }
    CMatch& m = *g_LiveMatches.front();
    SetUpSeriesMatch(m, entry, calendar.m_date);
    entry.mi_state = SERIESMATCHSTATE_STARTED;
    g_seriesMatchIndex = index;

    if (m.HasHumanSide()) {
        ShellSwitchScreen(TOSS_SCREEN);
        return;
    }
    if (PlayMatchToEnd(m, true))
        FinishSeriesMatch();
}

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
    char homeName[64];
    char awayName[64];
    CopySideNameById(homeName, sizeof homeName, m.mi_homeId, false);
    CopySideNameById(awayName, sizeof awayName, m.mi_awayId, false);
    WriteStatusSentence(homeName, awayName);
    EnterMatchInRecordBooks(m);
    ClearMatchSidesPlayingToday(m);

    std::unique_ptr<CMatch> booked = std::move(g_LiveMatches.front());
    g_LiveMatches.erase(g_LiveMatches.begin());
    g_FinishedMatches.push_back(std::move(booked));
}

// ------------------------------------------------------------ the mode

void ResetSeries()
{
    for (CCountry& nation : g_Countries)
        nation.mb_humanManaged = 0;
    g_newRecords.clear();
    DropUserCoaches();
    if (!g_seriesSchedule.empty())
        ClearSeasonInternationalFigures(g_seriesSchedule.front().mi_homeTeam, g_seriesSchedule.front().mi_awayTeam);

    g_seriesSchedule.clear();
    g_seriesMatchIndex = -1;
    g_seriesVenues.clear();
    g_seriesTestCount = g_seriesOdiCount = g_seriesT20Count = 0;
    g_seriesHomeWins = g_seriesAwayWins = g_seriesDraws = g_seriesTies = 0;
    g_seriesMatchCount = 0;
    g_seriesHomeTeam = g_seriesAwayTeam = -1;
    std::memset(g_seriesStatusText, 0, sizeof g_seriesStatusText);

    // Nothing may point into the matches once they are gone.
    g_scorecardMatch = nullptr;
    ResetCurrentReplay();
    g_LiveMatches.clear();
    g_FinishedMatches.clear();

    g_seriesHomeHuman = 1;
    g_seriesAwayHuman = 0;
    g_seriesStarted = 0;
}

CSeriesPlay PrepareNextSeriesMatch()
{
    CSeriesPlay play;
    const auto next = std::find_if(g_seriesSchedule.begin(), g_seriesSchedule.end(), [](const CSeriesMatch& e) {
        return e.mi_state != SERIESMATCHSTATE_FINISHED;
    });
    if (next == g_seriesSchedule.end())
        return play;
    const CSeriesMatch& entry = *next;
    play.mi_index = static_cast<int32_t>(next - g_seriesSchedule.begin());
    g_seriesStarted = 1;
    if (entry.mi_state == SERIESMATCHSTATE_STARTED) {
        play.mi_action = SERIESPLAY_LIVE;
        return play;
    }

    // The human side, if any, and the coach who serves it.
    int32_t humanId = 0;
    if (entry.mb_homeHuman)
        humanId = entry.mi_homeTeam;
    else if (entry.mb_awayHuman)
        humanId = entry.mi_awayTeam;
    MakeSeriesCoach(humanId > 0 ? humanId : entry.mi_homeTeam);
    for (int32_t id : {entry.mi_homeTeam, entry.mi_awayTeam})
        if (CCountry* nation = FindCountry(id))
            nation->mb_humanManaged = id == humanId ? 1 : 0;

    if (g_pCalendar) {
        CCalendar& calendar = *g_pCalendar;
        calendar.mi_mode = GAMEMODE_SERIES;
        calendar.m_date = SeriesDate(entry.mi_homeTeam);
        calendar.mi_monthIndex = calendar.m_date.mi_month - 1;
    }
    for (CClimate& climate : g_Climates)
        climate.UpdateWeatherForecast();

    g_seriesFixture = CFixture();
    g_seriesFixture.mi_homeId = entry.mi_homeTeam;
    g_seriesFixture.mi_awayId = entry.mi_awayTeam;
    g_seriesFixture.mi_competitionId = SeriesCompetitionId(entry.mi_kind);
    // The one fixture of g_Fixtures while the match is made; fixture
    // numbers start at 1.
    g_seriesFixture.mi_fixtureNumber = SERIES_FIXTURE_NUMBER;
    g_seriesFixture.mi_groundId = entry.mi_venue;
    if (g_pCalendar)
        g_seriesFixture.m_date = g_pCalendar->m_date;

    g_seriesMatchIndex = play.mi_index;
    play.mi_action = humanId > 0 ? SERIESPLAY_HUMAN : SERIESPLAY_COMPUTER;
    return play;
}

CSeriesPlay PlayNextSeriesMatch()
{
    const CSeriesPlay play = PrepareNextSeriesMatch();
    switch (play.mi_action) {
    case SERIESPLAY_LIVE:
        ShellSwitchScreen(MATCH_SCREEN);
        break;
    case SERIESPLAY_HUMAN: {
        const CSeriesMatch& entry = g_seriesSchedule[static_cast<size_t>(play.mi_index)];
        g_countryPageId = entry.mb_homeHuman ? entry.mi_homeTeam : entry.mi_awayTeam;
        g_countryPageCode = COUNTRY_PAGE_SELECTION;
        ShellSwitchScreen(COUNTRY_SCREEN);
        CountryScreen_ShowPage();
        break;
    }
    case SERIESPLAY_COMPUTER:
        StartSeriesMatch(play.mi_index);
        break;
    default:
        break;
    }
    return play;
}
