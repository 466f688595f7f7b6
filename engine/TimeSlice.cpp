// The time slice: the one way a match is played. A slice starts the day,
// restarts play after an interval, then bowls ball after ball until the
// match must stop (a decision for the user, an interval, the end of an
// innings or the day, rain, or the time a synchronised match may spend).
// Also the intervals' rest for the players and the rain model.
#include "engine/Conditions.h"
#include "engine/Match.h"

#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>

int g_ballTimeBudget = 0;
int g_rainMinutesLost = 0;
int g_rainOversLost = 0;

namespace {

// A stoppage is played out in steps of four minutes.
constexpr int STOPPAGE_STEP_SECONDS = 240;
constexpr int STOPPAGE_STEP_MINUTES = 4;
// From this many delay minutes in a day every step costs an over.
constexpr int DELAY_MINUTES_FREE = 59;
// Tea moves back once a day when more than this is lost after lunch.
constexpr int TEA_DELAY_MINUTES = 30;
constexpr int TEA_MOVE_MINUTES = 30;
// While overs remain, play goes on this long past the close of play.
constexpr int CLOSE_EXTRA_MINUTES = 30;
// Play stops for rain heavier than this.
constexpr float RAIN_STOPS_PLAY = 0.5f;
constexpr double LUNCH_CONFIDENCE_BASE = 0.6;
constexpr double OVERNIGHT_CONFIDENCE_BASE = 0.18;
constexpr int RAIN_CATEGORIES = 11;
// Chance per 10 000 that a shower may start, and the spread of its amount,
// by the month's rain category.
constexpr int RAIN_CHANCE[RAIN_CATEGORIES] = {2, 4, 7, 10, 20, 30, 50, 80, 130, 200, 400};
constexpr int RAIN_SPREAD[RAIN_CATEGORIES] = {10, 14, 20, 35, 40, 45, 60, 80, 90, 110, 130};
constexpr int RAIN_MINIMUM = 5;

bool IsBowlerDecision(int decision)
{
    return decision == DECISION_CHOOSE_BOWLER || decision == DECISION_CHOOSE_BOWLER_2 ||
           decision == DECISION_TIRED_BOWLER || decision == DECISION_TIRED_BOWLER_2;
}

// Minutes since midnight of a clock time (whole minutes), in 64 bits:
// the playing hours come from a competition record and may be any int.
int64_t MinuteOfDay(const CDate& time)
{
    return int64_t{time.mi_hours} * 60 + time.mi_minutes;
}

// The quarter rule of an inspection: fifteen minutes on within the hour,
// otherwise a quarter past the next hour (10:50 gives 11:15).
CDate QuarterOn(const CDate& clock)
{
    CDate next = clock;
    next.mi_seconds = 0;
    if (clock.mi_minutes + 15 < 60) {
        next.mi_minutes = clock.mi_minutes + 15;
    } else {
        next.mi_minutes = 15;
        next.mi_hours = (clock.mi_hours + 1) % 24;
    }
    return next;
}

// The climate of the match's ground; nullptr without climates.
const CClimate* GroundClimate(const CMatch& m)
{
    return ClimateOrFirst(GroundOrFirst(m.mi_groundId).mi_climateId);
}

// The two batsmen's confidences against every bowler, multiplied by their
// batting skill x 0.001 + base. The slots are those numbered by the
// batsmen's batting positions.
void RestoreBatsmenConfidence(CMatch& m, double base)
{
    CMatchSide& batting = m.BattingSide();
    for (int position : {m.mi_batsmanA, m.mi_batsmanB}) {
        CMatchPlayer& mp = batting.m_players[ClampIndex(position, SIDE_PLAYERS)];
        const double factor = PlayerOrBlank(mp.mi_player).GetBattingSkill() * 0.001 + base;
        for (float& confidence : mp.mf_confidence)
            confidence = static_cast<float>(confidence * factor);
    }
}

// Event 3004 or the like: the batting side's score and both batsmen's runs.
void LogScore(CMatch& m, int code, int kind)
{
    const CInnings& innings = m.CurrentInnings();
    const CBattingLine& a = innings.LineAtPosition(m.mi_batsmanA);
    const CBattingLine& b = innings.LineAtPosition(m.mi_batsmanB);
    m.LogEvent(code, m.mi_battingSide, innings.GetTotal(), innings.CountWickets(), innings.GetOvers(),
               innings.GetBallsInOver(), a.mi_player, a.GetRuns(), b.mi_player, b.GetRuns(), kind);
}

// The start of a day. Nothing is bowled.
void StartDay(CMatch& m)
{
    for (CInnings& innings : m.m_innings) {
        for (CBattingLine& line : innings.m_batting) {
            line.mi_runsToday = 0;
            line.mi_dailySpare = 0;
        }
        for (CBowlingLine& line : innings.m_bowling) {
            line.mi_wicketsToday = 0;
            line.mi_dailySpare = 0;
        }
    }
    if (m.IsMultiDay()) {
        m.m_clock.mi_minutes = m.m_conditions.m_startOfPlay.mi_minutes;
        m.m_clock.mi_hours = m.m_conditions.m_startOfPlay.mi_hours;
        m.m_clock.mi_seconds = 0;
        m.mi_oversLeftToday = m.m_conditions.mi_oversPerDay;
        const CDate& today = CurrentDate();
        if (m.m_clock.mi_day != today.mi_day || m.m_clock.mi_month != today.mi_month) {
            m.mi_dayIndex += 1;
            m.m_clock.NextDay();
            m.mi_sessionIndex += 1;
        }
        m.RestPlayers(INTERVAL_END_OF_DAY);
        m.m_pitch.mf_rain = 0.0f;
        const CClimate* climate = GroundClimate(m);
        if (climate && !climate->mv_forecast.empty())
            m.m_pitch.mf_weather = climate->mv_forecast.front();
        m.mi_sessionState = SESSION_PLAY;
        m.mi_noticeCode = NOTICE_NONE;
    }
    m.mi_delayMinutes = 0;
    m.mb_intervalExtended = 0;
    m.mb_lateWicket = 0;
    // A tea latched just before the close must not bring the next day's
    // lunch forward.
    m.mb_intervalLatch = 0;
    m.mb_dayStarted = 1;
}

// Four minutes of a stoppage, and the inspections.
void PlayStoppageStep(CMatch& m)
{
    m.m_clock.AddSeconds(STOPPAGE_STEP_SECONDS);
    m.mi_delayMinutes += STOPPAGE_STEP_MINUTES;
    m.mi_minutesLost += STOPPAGE_STEP_MINUTES;
    if (m.mi_delayMinutes > DELAY_MINUTES_FREE) {
        m.mi_oversLeftToday -= 1;
        m.mi_oversLost += 1;
    }
    if ((m.mi_intervalState == 1 || m.mi_intervalState == 2) && !m.mb_intervalExtended &&
        m.mi_delayMinutes > TEA_DELAY_MINUTES) {
        m.mb_intervalExtended = 1;
        m.m_conditions.m_tea.AddMinutes(TEA_MOVE_MINUTES);
        m.m_conditions.m_endOfTea.AddMinutes(TEA_MOVE_MINUTES);
    }
    if (MinuteOfDay(m.m_clock) < MinuteOfDay(m.m_inspectionTime))
        return;
    // Bad light is inspected like rain: a state read from a saved game that
    // this engine never sets still comes back to play.
    if (m.mi_sessionState == SESSION_RAIN || m.mi_sessionState == SESSION_BAD_LIGHT) {
        if (m.m_pitch.mf_rain <= 0.0f)
            m.mi_sessionState = SESSION_RAIN_RESUMING;
        m.m_inspectionTime = QuarterOn(m.m_clock);
        return;
    }
    if (m.HasHumanSide()) {
        m.mi_noticeCode = NOTICE_RAIN_RESUMED;
        g_rainMinutesLost = m.mi_minutesLost;
        g_rainOversLost = m.mi_oversLost;
    }
    m.mb_resumedNotice = 1;
    m.mi_sessionState = SESSION_PLAY;
    m.m_pitch.mf_rain = 0.0f;
}

// The seconds the balls of this pass took reach the clock.
void MoveClock(CMatch& m)
{
    if (!m.mb_synchronised) {
        m.m_clock.AddSeconds(m.mi_secondsUsed);
        m.mi_secondsUsed = 0;
    } else if (m.HasHumanSide()) {
        if (m.mi_decision == DECISION_WAIT_USER || m.mi_status == MATCHSTATUS_INNINGS_BREAK ||
            m.mi_status == MATCHSTATUS_FINISHED || m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
            m.m_clock.AddSeconds(m.mi_secondsUsed);
            g_ballTimeBudget = m.mi_secondsUsed;
            m.mi_secondsUsed = 0;
        }
    } else if (m.mi_secondsUsed >= g_ballTimeBudget) {
        m.mi_waitCredit = g_ballTimeBudget - m.mi_secondsUsed;
        m.m_clock.AddSeconds(m.mi_secondsUsed);
        m.mi_secondsUsed = 0;
        if (m.mi_status != MATCHSTATUS_FINISHED)
            m.mi_status = MATCHSTATUS_WAIT;
    }
}

// Lunch or tea: the first test at or past its start sets the latch, the
// next one takes the interval.
bool IntervalDue(CMatch& m, const CDate& start)
{
    if (MinuteOfDay(m.m_clock) < MinuteOfDay(start))
        return false;
    if (!m.mb_intervalLatch) {
        m.mb_intervalLatch = 1;
        return false;
    }
    m.mb_intervalLatch = 0;
    return true;
}

// Lunch (kind 1) or tea (kind 2) begins: the interval state becomes the
// kind.
void TakeInterval(CMatch& m, int kind, int status, uint8_t& notice)
{
    m.mi_intervalState = kind;
    m.mi_status = status;
    m.RestPlayers(kind);
    LogScore(m, MATCHEVENT_INTERVAL, kind);
    if (m.HasHumanSide())
        notice = 1;
}

void CloseDay(CMatch& m, bool rest)
{
    m.mi_intervalState = 0;
    if (m.HasHumanSide())
        m.mb_closeNotice = 1;
    LogScore(m, MATCHEVENT_INTERVAL, INTERVAL_END_OF_DAY);
    m.mi_status = MATCHSTATUS_CLOSE_OF_PLAY;
    if (rest)
        m.RestPlayers(INTERVAL_END_OF_DAY);
}

// Lunch, tea and the close of play of a multi-day match. A clock
// that has run past midnight (playing hours that never close, read from
// a damaged file) closes the day whatever the interval state.
void TestDayEvents(CMatch& m, bool pastMidnight)
{
    const CPlayingConditions& c = m.m_conditions;
    if (m.mi_intervalState == 0 && IntervalDue(m, c.m_lunch))
        TakeInterval(m, INTERVAL_LUNCH, MATCHSTATUS_LUNCH, m.mb_lunchNotice);
    if (m.mi_intervalState == 1 && IntervalDue(m, c.m_tea))
        TakeInterval(m, INTERVAL_TEA, MATCHSTATUS_TEA, m.mb_teaNotice);
    if (pastMidnight && m.mi_status != MATCHSTATUS_CLOSE_OF_PLAY) {
        CloseDay(m, false);
    } else if (m.mi_intervalState != 0 && MinuteOfDay(m.m_clock) >= MinuteOfDay(c.m_closeOfPlay)) {
        const int64_t clockSeconds = MinuteOfDay(m.m_clock) * 60 + m.m_clock.mi_seconds;
        const int64_t limitSeconds =
            (MinuteOfDay(c.m_closeOfPlay) + CLOSE_EXTRA_MINUTES) * 60 + c.m_closeOfPlay.mi_seconds;
        if (m.mi_oversLeftToday < 1)
            CloseDay(m, true);
        else if (clockSeconds > limitSeconds)
            CloseDay(m, false);
    }
}

// The close of the last day: a draw, or with the must-have-a-winner flag
// (not in a Test) the first innings decide.
void FinishOnLastDay(CMatch& m)
{
    m.mi_status = MATCHSTATUS_FINISHED;
    if (!m.mb_mustHaveWinner || m.mi_matchType == MATCHTYPE_TEST) {
        m.mi_resultKind = RESULT_DRAWN;
        m.mi_winnerId = -1;
        m.mi_loserId = -1;
        m.mi_margin = 0;
        return;
    }
    m.DecideOnFirstInnings(m.mi_winnerId, m.mi_loserId, m.mi_resultKind, m.mi_margin);
}

// What every finish brings: the bonus points and, in a limited-overs
// match, the totals for the tables' run rates.
void BookFinish(CMatch& m)
{
    m.AwardBonusPoints();
    if (m.IsLimitedOvers())
        m.ComputeFinalTotals();
}

// One pass of play: a ball (or four minutes of a stoppage) and all that
// follows it.
void PlayPass(CMatch& m)
{
    m.mb_legalBallThisPass = 0;
    const int dayBefore = m.m_clock.mi_day;
    if (m.mi_sessionState == SESSION_PLAY) {
        m.mi_minutesLost = 0;
        m.mi_oversLost = 0;
        if (m.m_pitch.mf_rain <= RAIN_STOPS_PLAY) {
            const int ballsBefore = m.mi_ballsInMatch;
            m.BowlBall();
            if (m.mi_ballsInMatch != ballsBefore && !m.mb_extraDelivery)
                m.mb_legalBallThisPass = 1;
            m.AwardBonusPoints();
        } else {
            m.mi_sessionState = SESSION_RAIN;
            if (m.HasHumanSide())
                m.mi_noticeCode = NOTICE_RAIN_OFF;
            m.m_inspectionTime = QuarterOn(m.m_clock);
        }
    } else {
        PlayStoppageStep(m);
    }

    if (m.mi_decision == DECISION_NONE)
        m.UpdateRain();
    m.CheckInningsEnd(true);
    MoveClock(m);

    const bool pastMidnight = m.m_clock.mi_day != dayBefore;
    if (m.mi_status != MATCHSTATUS_FINISHED && m.IsMultiDay() &&
        (m.CurrentInnings().mi_balls % 6 == 0 || m.mi_status != MATCHSTATUS_PLAY ||
         m.mi_sessionState != SESSION_PLAY || pastMidnight))
        TestDayEvents(m, pastMidnight);

    if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
        if (m.mi_length <= m.mi_dayIndex + 1) {
            FinishOnLastDay(m);
        } else {
            m.LogEvent(MATCHEVENT_DAY, m.mi_dayIndex + 2);
            m.StartInterval();
        }
    }
    if (m.mi_status == MATCHSTATUS_FINISHED)
        BookFinish(m);
}

// One more step (a time slice or a pass of play) of an unfinished match;
// at MATCH_STEP_LIMIT the match is abandoned. True when it has been.
bool StepLimitReached(CMatch& m)
{
    if (m.mi_status == MATCHSTATUS_FINISHED)
        return false;
    if (m.mi_playSteps < MATCH_STEP_LIMIT) {
        m.mi_playSteps += 1;
        return false;
    }
    m.AbandonMatch();
    return true;
}

} // namespace

void CMatch::AbandonMatch()
{
    mi_status = MATCHSTATUS_FINISHED;
    mi_winnerId = -1;
    mi_loserId = -1;
    mi_resultKind = RESULT_NO_RESULT;
    mi_margin = 0;
    LogEvent(MATCHEVENT_ABANDONED, mi_playSteps);
    BookFinish(*this);
}

void CMatch::UpdateTimeSlice()
{
    // No data may keep a match going for ever: the day advance calls the
    // slice of a match without a user side until it stops, so its slices
    // count towards the limit as well as every pass of play.
    if (!HasHumanSide() && StepLimitReached(*this))
        return;
    if (!mb_dayStarted) {
        StartDay(*this);
        return;
    }

    if (IsBowlerDecision(mi_decision) && CanBowlerContinue() == 0)
        mi_decision = DECISION_NONE;

    if (mi_decision != DECISION_WAIT_USER && !IsBowlerDecision(mi_decision) && !mb_planBreaksRestrictions) {
        if (IsLimitedOvers() && SideIsHuman(mi_fieldingSide) && !CurrentPlanFitsRestrictions())
            mb_planBreaksRestrictions = 1;
        CInnings& innings = CurrentInnings();
        if (innings.mi_balls == 0) {
            if (!SideIsHuman(mi_fieldingSide))
                ChooseBowlerForOver();
            innings.mb_started = 1;
        }
    }

    // A wait credit only runs down while a watched match spends time; with
    // no budget (a credit read from a saved game) play resumes at once.
    if (mi_status == MATCHSTATUS_WAIT || mi_status == MATCHSTATUS_INNINGS_BREAK) {
        if (mi_waitCredit >= 1 && g_ballTimeBudget > 0)
            mi_waitCredit -= g_ballTimeBudget;
        else
            mi_status = MATCHSTATUS_PLAY;
    }
    if (mi_status == MATCHSTATUS_LUNCH || mi_status == MATCHSTATUS_TEA) {
        StartInterval();
        mi_status = MATCHSTATUS_PLAY;
    }

    if (SideIsHuman(mi_fieldingSide)) {
        const int r = CanBowlerContinue();
        const bool firstEnd = mi_currentBowler == mi_bowler1;
        if (r == 1)
            mi_decision = firstEnd ? DECISION_CHOOSE_BOWLER : DECISION_CHOOSE_BOWLER_2;
        else if (r == 2)
            mi_decision = firstEnd ? DECISION_TIRED_BOWLER : DECISION_TIRED_BOWLER_2;
    }

    // A limited-overs match never has rain (its rain never falls away): a
    // shower or a stoppage read from a saved game is played through.
    if (IsLimitedOvers()) {
        mi_sessionState = SESSION_PLAY;
        m_pitch.mf_rain = 0.0f;
    }

    while (mi_status == MATCHSTATUS_PLAY && mi_decision == DECISION_NONE && !mb_planBreaksRestrictions) {
        // A pass that neither bowled, nor moved the clock, nor changed the
        // state of play would repeat itself for ever: end the slice.
        const int ballsBefore = mi_ballsInMatch;
        const CDate clockBefore = m_clock;
        const int sessionBefore = mi_sessionState;
        if (StepLimitReached(*this))
            break;
        PlayPass(*this);
        if (mi_ballsInMatch == ballsBefore && m_clock == clockBefore && mi_sessionState == sessionBefore)
            break;
    }
}

int CMatch::CanBowlerContinue() const
{
    if (mi_currentBowler < 0 || mi_currentBowler >= SIDE_PLAYERS)
        return 1;
    const CMatchSide& fielding = SideById(mi_fieldingSide);
    if (IsLimitedOvers() && CurrentInnings().m_bowling[mi_currentBowler].mi_balls / 6 >= m_conditions.mi_oversPerBowler)
        return 1;
    if (mi_currentBowler == mi_bowler1 && mi_currentBowler == mi_bowler2)
        return 1;
    if (mi_currentBowler == fielding.GetKeeperPosition(CurrentInningsSlot()))
        return 1;
    if (fielding.m_players[mi_currentBowler].mf_energy < BOWLER_EXHAUSTED_ENERGY)
        return 2;
    return 0;
}

void CMatch::StartInterval()
{
    if (mi_status == MATCHSTATUS_FINISHED)
        return;
    switch (mi_intervalState) {
    case 1:
    case 2: {
        const CDate& end = mi_intervalState == 1 ? m_conditions.m_endOfLunch : m_conditions.m_endOfTea;
        AddOverMarker(MARKER_INTERVAL, mi_intervalState, 0, 0);
        m_clock.mi_minutes = end.mi_minutes;
        m_clock.mi_hours = end.mi_hours;
        m_clock.mi_seconds = 0;
        mi_sessionIndex += 1;
        break;
    }
    case 0:
        AddOverMarker(MARKER_INTERVAL, INTERVAL_END_OF_DAY, 0, 0);
        m_conditions = GetDayConditions(mi_competitionId, mi_matchType, mi_dayIndex + 1);
        mi_secondsUsed = 0;
        mi_waitCredit = 0;
        mb_dayStarted = 0;
        break;
    default:
        break;
    }
}

void CMatch::RestPlayers(int kind)
{
    if (kind < INTERVAL_LUNCH || kind > INTERVAL_END_OF_DAY)
        return;
    for (CMatchSide* side : {&m_home, &m_away})
        for (CMatchPlayer& mp : side->m_players)
            mp.mf_energy = std::min(mp.mf_energy + 100.0f, 100.0f);
    RestoreBatsmenConfidence(*this, kind == INTERVAL_END_OF_DAY ? OVERNIGHT_CONFIDENCE_BASE : LUNCH_CONFIDENCE_BASE);
}

void CMatch::UpdateRain()
{
    if (!IsMultiDay())
        return;
    if (m_pitch.mf_rain > 0.0f) {
        m_pitch.mf_rain -= 1.0f;
        return;
    }
    m_pitch.mf_rain = 0.0f;
    int category = -1;
    const CClimate* climate = GroundClimate(*this);
    const int month = CurrentDate().mi_month;
    if (climate && month >= 1 && month <= static_cast<int>(climate->mv_months.size()))
        category = climate->mv_months[static_cast<size_t>(month - 1)].mi_rainCategory;
    const bool known = category >= 0 && category < RAIN_CATEGORIES;
    const int chance = known ? RAIN_CHANCE[category] : 0;
    if (GameRand() % 10000 < chance && GameRand() % 6 == 2)
        m_pitch.mf_rain = static_cast<float>(GameRand() % RAIN_SPREAD[category] + RAIN_MINIMUM);
}
