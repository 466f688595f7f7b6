// The end of an innings and of the match: results, the follow-on,
// declarations, bonus points and the situation text.
#include "engine/Match.h"
#include "engine/MatchKind.h"

#include "world/GameRand.h"
#include "world/PlanRules.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>

namespace {

constexpr int ALL_OUT = 10;
// The totals that earn batting bonus points are those of an innings' first
// 130 overs, the last ball of the 130th included.
constexpr int BONUS_BALLS = 130 * 6;
// An all-out side in a one-day international is rated over the full 50 overs.
constexpr int ODI_RATE_OVERS = 50;

// A decided result: who won, who lost, how and by how much.
struct CResult {
    int32_t mi_winner = 0;
    int32_t mi_loser = 0;
    int32_t mi_kind = 0;
    int32_t mi_margin = 0;
};

// What the innings-end test found: the status it leads to and, for the
// finish, the result.
struct CEndTest {
    int32_t mi_status = 0;
    bool mb_finished = false;
    CResult m_result;

    void Break() { mi_status = MATCHSTATUS_INNINGS_BREAK; }
    void Finish(int winner, int loser, int kind, int margin)
    {
        mi_status = MATCHSTATUS_FINISHED;
        mb_finished = true;
        m_result = {winner, loser, kind, margin};
    }
    // Into the match's own status and result or their provisional copies;
    // the result only when the match finished.
    void Store(int32_t& status, int32_t& winner, int32_t& loser, int32_t& kind, int32_t& margin) const
    {
        status = mi_status;
        if (!mb_finished)
            return;
        winner = m_result.mi_winner;
        loser = m_result.mi_loser;
        kind = m_result.mi_kind;
        margin = m_result.mi_margin;
    }
};

// Totals and wickets of the four innings slots, read once per test.
struct CScores {
    int t[INNINGS_SLOTS] = {};
    int w[INNINGS_SLOTS] = {};

    explicit CScores(const CMatch& m)
    {
        for (int k = 0; k < INNINGS_SLOTS; ++k) {
            t[k] = m.m_innings[k].GetTotal();
            w[k] = m.m_innings[k].CountWickets();
        }
    }
};

int Opponent(const CMatch& m, int sideId)
{
    return sideId == m.mi_homeId ? m.mi_awayId : m.mi_homeId;
}

int BattingIn(const CMatch& m, int slot)
{
    return m.m_innings[slot].mi_battingSide;
}

int FieldingIn(const CMatch& m, int slot)
{
    return m.m_innings[slot].mi_fieldingSide;
}

bool FollowOnEnforced(const CMatch& m)
{
    return m.mi_followOnState == FOLLOW_ON_ENFORCED;
}

// Bonus points are kept home first, away second.
int BonusIndex(const CMatch& m, int sideId)
{
    return sideId == m.mi_homeId ? 0 : 1;
}

// The last innings ended with the aggregates level.
void LevelAggregates(const CMatch& m, CEndTest& end)
{
    if (m.mb_mustHaveWinner) {
        CResult r;
        m.DecideOnFirstInnings(r.mi_winner, r.mi_loser, r.mi_kind, r.mi_margin);
        end.Finish(r.mi_winner, r.mi_loser, r.mi_kind, r.mi_margin);
    } else {
        end.Finish(-1, -1, RESULT_TIED, 0);
    }
}

// A limited-overs chase that ends level: without the must-have-a-winner flag
// a tie; with it the better run rate, then the fewer wickets lost.
void LevelChase(const CMatch& m, const CScores& s, CEndTest& end)
{
    if (!m.mb_mustHaveWinner) {
        end.Finish(0, 0, RESULT_TIED, 0);
        return;
    }
    const float rate0 = m.m_innings[0].GetRunRate();
    const float rate1 = m.m_innings[1].GetRunRate();
    int margin = MARGIN_RUN_RATE;
    bool chaserWins = rate1 > rate0;
    if (rate1 == rate0) {
        margin = MARGIN_FEWER_WICKETS;
        chaserWins = s.w[1] < s.w[0];
    }
    if (chaserWins)
        end.Finish(BattingIn(m, 1), BattingIn(m, 0), RESULT_WON_WICKETS, margin);
    else
        end.Finish(BattingIn(m, 0), BattingIn(m, 1), RESULT_WON_RUNS, margin);
}

void TestLimitedOvers(CMatch& m, const CScores& s, int slot, bool apply, CEndTest& end)
{
    const int overs = m.m_innings[slot].GetOvers();
    if (slot == 0) {
        if (s.w[0] >= ALL_OUT || overs >= m.mi_length)
            end.Break();
        return;
    }
    if (slot != 1)
        return;
    if (s.t[1] > s.t[0]) {
        end.Finish(BattingIn(m, 1), FieldingIn(m, 1), RESULT_WON_WICKETS, ALL_OUT - s.w[1]);
        return;
    }
    if (s.w[1] < ALL_OUT && overs < m.mi_length)
        return;
    if (apply && overs == m.mi_length)
        m.AddOverSummary();
    if (s.t[1] < s.t[0])
        end.Finish(BattingIn(m, 0), BattingIn(m, 1), RESULT_WON_RUNS, s.t[0] - s.t[1]);
    else
        LevelChase(m, s, end);
}

// The current multi-day innings is all out.
void AllOut(CMatch& m, const CScores& s, int k, bool apply, CEndTest& end)
{
    if (apply)
        m.m_innings[k].mi_state = INNINGS_ALL_OUT;
    const bool followOn = FollowOnEnforced(m);
    switch (k) {
    case 0:
        end.Break();
        break;
    case 1:
        end.Break();
        if (apply && s.t[1] < s.t[0] - m.mi_followOnMargin) {
            const int leading = FieldingIn(m, 1);
            if (m.SideIsHuman(leading)) {
                m.mb_askFollowOn = 1;
            } else {
                m.mi_followOnState = FOLLOW_ON_ENFORCED;
                if (m.SideIsHuman(BattingIn(m, 1)))
                    m.mb_followOnAgainstUser = 1;
            }
        }
        break;
    case 2:
        if (s.t[0] + s.t[2] < s.t[1]) {
            end.Finish(FieldingIn(m, 2), BattingIn(m, 2), RESULT_WON_INNINGS, s.t[1] - s.t[0] - s.t[2]);
        } else if (followOn && s.t[0] + s.t[2] < s.t[1] + s.t[3]) {
            end.Finish(FieldingIn(m, 2), BattingIn(m, 2), RESULT_WON_RUNS, s.t[1] + s.t[3] - s.t[0] - s.t[2]);
        } else if (followOn && s.t[0] + s.t[2] == s.t[1] + s.t[3]) {
            LevelAggregates(m, end);
        } else {
            end.Break();
        }
        break;
    default: // 3
        if (followOn) {
            if (s.t[1] + s.t[3] < s.t[0])
                end.Finish(FieldingIn(m, 3), BattingIn(m, 3), RESULT_WON_INNINGS, s.t[0] - s.t[1] - s.t[3]);
            else
                end.Break();
        } else if (s.t[1] + s.t[3] < s.t[0] + s.t[2]) {
            end.Finish(FieldingIn(m, 3), BattingIn(m, 3), RESULT_WON_RUNS, s.t[0] + s.t[2] - s.t[1] - s.t[3]);
        } else if (s.t[1] + s.t[3] == s.t[0] + s.t[2]) {
            LevelAggregates(m, end);
        }
        break;
    }
}

void TestMultiDay(CMatch& m, const CScores& s, int k, bool apply, CEndTest& end)
{
    if (s.w[k] >= ALL_OUT)
        AllOut(m, s, k, apply, end);

    // The side batting last passes its target, out or not.
    const bool followOn = FollowOnEnforced(m);
    if (k == 3 && !followOn && s.t[0] + s.t[2] < s.t[1] + s.t[3])
        end.Finish(BattingIn(m, 3), FieldingIn(m, 3), RESULT_WON_WICKETS, ALL_OUT - s.w[3]);
    if (k == 2 && followOn && s.t[1] + s.t[3] < s.t[0] + s.t[2])
        end.Finish(BattingIn(m, 2), FieldingIn(m, 2), RESULT_WON_WICKETS, ALL_OUT - s.w[2]);
}

// The lead a side batting third needs before it declares with r overs left
// in the match.
int NeededLead(int r)
{
    int lead = 500;
    if (r <= 7)
        lead = 11 * r;
    else if (r <= 30)
        lead = 6 * r;
    else if (r <= 109)
        lead = 5 * r;
    else if (r >= 111 && r <= 149)
        lead = 4 * r;
    return std::clamp(lead, 180, 556);
}

// The computer captain's wish to declare, by the slot being batted. Each
// condition is evaluated left to right and draws only when reached; an
// "also" rule is a further test of its own that may make a candidate.
bool IsDeclarationCandidate(const CMatch& m, const CScores& s, int k)
{
    const int d = m.mi_dayIndex;
    const int days = m.mi_length;
    const int i = m.mi_intervalState;
    const int left = m.mi_oversLeftToday;
    const bool followOn = FollowOnEnforced(m);

    if (k == 0) {
        const int total = s.t[0];
        if (d <= 0)
            return false;
        if (d >= 2)
            return GameRand() % 50 + 455 < total;
        bool candidate = GameRand() % 40 + 752 < total;
        if (days < 4 && i > 0 && GameRand() % 25 + 350 < total)
            candidate = true;
        if (days > 3 && i > 1) {
            if (days == 4) {
                if (left > 5 && GameRand() % 80 + 520 < total)
                    candidate = true;
            } else {
                if (GameRand() % 20 + 650 < total)
                    candidate = true;
                if (left > 5 && left < 15 && GameRand() % 150 + 530 < total && GameRand() % 20 + 650 < total)
                    candidate = true;
            }
        }
        return candidate;
    }

    if (k == 1) {
        const int lead = s.t[1] - s.t[0];
        if (lead < 0)
            return false;
        if (d < 2)
            return GameRand() % 50 + 700 < s.t[1] || (s.t[0] < 150 && GameRand() % 100 + 380 < s.t[1]);
        if (d == 2) {
            if (days == 3) {
                bool candidate = i >= 1 && GameRand() % 30 + 100 < lead;
                if (i == 2 && left > 20 && GameRand() % 30 + 75 < lead)
                    candidate = true;
                return candidate;
            }
            if (days == 4)
                return GameRand() % 100 + 230 < lead;
            return GameRand() % 50 + 700 < s.t[1] || (lead >= 151 && s.t[1] > 600) ||
                   (lead >= 101 && GameRand() % 80 + 600 < s.t[1]);
        }
        return GameRand() % 10 + 650 < s.t[1] || lead > 100 || (lead >= 51 && s.t[1] > 650);
    }

    // The third innings played: slot 2, or slot 3 after the follow-on.
    if ((k == 2 && followOn) || (k == 3 && !followOn))
        return false;
    const int lead = k == 2 ? s.t[0] + s.t[2] - s.t[1] : s.t[1] + s.t[3] - s.t[0];
    // In 64 bits: a length or a day's overs from a damaged record must not
    // overflow (NeededLead holds any count to its range).
    const int64_t oversLeft64 =
        (static_cast<int64_t>(days) - d - 1) * m.m_conditions.mi_oversPerDay + static_cast<int64_t>(left);
    const int oversLeft = static_cast<int>(std::clamp<int64_t>(oversLeft64, INT32_MIN, INT32_MAX));
    const bool candidate = lead > NeededLead(oversLeft) || (s.t[k] > 50 && GameRand() % 50 + 550 < lead);
    return candidate && !(d < 2 && lead < 500);
}

bool NearHundred(int runs)
{
    const int below = runs % 100;
    return runs >= 90 && runs < 300 && below >= 90;
}

// The computer captain of the batting side declares the current innings.
bool ComputerDeclares(const CMatch& m, const CScores& s, int k)
{
    if (!IsDeclarationCandidate(m, s, k))
        return false;
    const CInnings& innings = m.m_innings[k];
    if (NearHundred(innings.LineAtPosition(m.mi_batsmanA).GetRuns()) ||
        NearHundred(innings.LineAtPosition(m.mi_batsmanB).GetRuns()))
        return false;
    return !(m.IsBonusCompetition() && m.IsJustShortOfBattingBonus());
}

// A domestic competition whose matches earn batting and bowling points as
// their first innings go: one of types 1 and 2, or a first-class one
// (multi-day, types 3 and 5), whose table keeps the two bonus columns.
bool EarnsInningsBonus(const CCompetition& competition)
{
    const int type = competition.mi_matchType;
    return type == MATCHTYPE_TEST || type == MATCHTYPE_ODI || IsMultiDayType(type);
}

// Slot 0 or 1, no ball of its 131st over bowled yet.
bool InBonusOvers(const CMatch& m)
{
    const int slot = m.CurrentInningsSlot();
    return (slot == 0 || slot == 1) && m.m_innings[slot].mi_balls <= BONUS_BALLS;
}

// The batting slot (0 or 1) of a finished match's winner; -1 when the
// match is not finished or its winner is neither side.
int WinnerSlot(const CMatch& m)
{
    if (m.mi_status != MATCHSTATUS_FINISHED || m.mi_winnerId <= 0)
        return -1;
    if (m.mi_winnerId == BattingIn(m, 0))
        return 0;
    if (m.mi_winnerId == BattingIn(m, 1))
        return 1;
    return -1;
}

// The run-rate bonus: whether the winner of a finished match scored faster
// than num / den times the loser, over each side's innings of the match.
// False when the match has no winner among its two sides.
//
// The domestic limited-overs competitions (10 and 15) rate a side in whole
// runs per completed over (integer division; 0 when either is 0), and a
// loser's rate of 0 is outscored by any positive rate. A one-day
// international charges an all-out side the full fifty overs and compares
// the rates as they are (runs per ball, neither rate 0): rounding them down
// first gave the point for ratios as low as 1.1 and refused it for some
// above 1.25, which is not what the tournament's explanation tells the
// player ("a run rate of 1.25 times that of the opposition").
bool WinnerRateAbove(const CMatch& m, int num, int den)
{
    const int winnerSlot = WinnerSlot(m);
    if (winnerSlot < 0)
        return false;
    const bool international = m.mi_matchType == MATCHTYPE_ODI && IsSeriesCompetition(m.mi_competitionId);
    // Each side's runs and what they were made in: balls for an
    // international, completed overs otherwise.
    int64_t runs[2], spent[2];
    for (int side = 0; side < 2; ++side) {
        const int slot = side == 0 ? winnerSlot : 1 - winnerSlot;
        const CInnings& first = m.m_innings[slot];
        const CInnings& second = m.m_innings[slot + 2];
        runs[side] = first.GetTotal() + second.GetTotal();
        if (!international)
            spent[side] = first.GetOvers() + second.GetOvers();
        else if (first.CountWickets() >= ALL_OUT)
            spent[side] = static_cast<int64_t>(ODI_RATE_OVERS) * 6;
        else
            spent[side] = static_cast<int64_t>(first.mi_balls) + second.mi_balls;
    }
    if (international) {
        if (runs[0] <= 0 || spent[0] <= 0 || runs[1] <= 0 || spent[1] <= 0)
            return false;
        // runs[0] / spent[0] > num / den x runs[1] / spent[1]
        return runs[0] * spent[1] * den > runs[1] * spent[0] * num;
    }
    const int64_t winnerRate = runs[0] == 0 || spent[0] == 0 ? 0 : runs[0] / spent[0];
    const int64_t loserRate = runs[1] == 0 || spent[1] == 0 ? 0 : runs[1] / spent[1];
    if (loserRate <= 0)
        return winnerRate > 0;
    return winnerRate * den > loserRate * num;
}

int BattingPointsFor(int total)
{
    if (total < 200)
        return 0;
    return std::min(5, (total - 150) / 50);
}

int BowlingPointsFor(int wickets)
{
    return wickets < 3 ? 0 : std::min(3, wickets / 3);
}

// A new innings: the batting side is fresh, the fielding side's bowlers go
// back to their opening plans.
void RefreshSides(CMatchSide& batting, CMatchSide& fielding)
{
    for (CMatchPlayer& mp : batting.m_players) {
        mp.mf_energy = 100.0f;
        std::fill(std::begin(mp.mf_aggression), std::end(mp.mf_aggression), 40.0f);
    }
    for (CMatchPlayer& mp : fielding.m_players) {
        const int plan = SetupPlanForBowlingType(PlayerOrBlank(mp.mi_player).mi_bowlingType);
        if (plan >= 0)
            std::fill(std::begin(mp.mi_bowlingPlans), std::end(mp.mi_bowlingPlans), plan);
        std::fill(std::begin(mp.mi_nextPlanBall), std::end(mp.mi_nextPlanBall), 0);
    }
}

} // namespace

// ------------------------------------------------------------ innings end

bool CMatch::CheckInningsEnd(bool apply)
{
    const CScores scores(*this);
    const int slot = CurrentInningsSlot();
    CEndTest end;
    end.mi_status = apply ? mi_status : mi_provisionalStatus;
    // A format nobody knows (a damaged competition record) is played as
    // limited overs: its innings end at its length, so the match ends.
    if (IsMultiDay())
        TestMultiDay(*this, scores, slot, apply, end);
    else
        TestLimitedOvers(*this, scores, slot, apply, end);

    const auto ended = [](int status) {
        return status == MATCHSTATUS_INNINGS_BREAK || status == MATCHSTATUS_FINISHED;
    };
    if (!apply) {
        end.Store(mi_provisionalStatus, mi_provisionalWinner, mi_provisionalLoser, mi_provisionalKind,
                  mi_provisionalMargin);
        return ended(mi_provisionalStatus);
    }
    end.Store(mi_status, mi_winnerId, mi_loserId, mi_resultKind, mi_margin);

    if (!ended(mi_status)) {
        // The over ends after its sixth legal ball, once: only on the pass
        // that bowled that ball.
        const int balls = m_innings[slot].mi_balls;
        if (mi_sessionState == SESSION_PLAY && balls > 0 && balls % 6 == 0 && !mb_extraDelivery &&
            mb_legalBallThisPass)
            EndOver();
        if (IsMultiDay() && !SideIsHuman(m_innings[slot].mi_battingSide) && ComputerDeclares(*this, scores, slot)) {
            m_innings[slot].mi_state = INNINGS_DECLARED;
            mi_status = MATCHSTATUS_INNINGS_BREAK;
            if (HasHumanSide())
                mb_declaredNotice = 1;
        }
    }
    const bool result = ended(mi_status);

    if (mi_status == MATCHSTATUS_INNINGS_BREAK && (!HasHumanSide() || !mb_askFollowOn))
        StartNextInnings();
    // A pending follow-on question holds the match even in continuous play:
    // no ball may be bowled in the innings that has ended.
    if (HasHumanSide() && (!mb_continuousPlay || mb_askFollowOn) && mi_decision == DECISION_NONE)
        mi_decision = DECISION_WAIT_USER;
    return result;
}

void CMatch::StartNextInnings()
{
    const int ended = CurrentInningsSlot();
    if (IsLimitedOvers() && m_innings[ended].GetOvers() >= mi_length)
        AddOverSummary();
    AwardBonusPoints();

    int next = ended + 1;
    if (mi_followOnState == FOLLOW_ON_ENFORCED && (ended == 1 || ended == 3)) {
        next = ended == 1 ? 3 : 2;
        mb_followOnOrder = 1;
    }
    // Under the rules every innings is started once and there are four; a
    // state that asks for another (a damaged saved game) ends the match as a
    // draw instead of starting an innings twice or past the last slot.
    if (next >= INNINGS_SLOTS || m_innings[next].mb_started) {
        mi_status = MATCHSTATUS_FINISHED;
        mi_winnerId = mi_loserId = -1;
        mi_resultKind = RESULT_DRAWN;
        mi_margin = 0;
        return;
    }

    CInnings& innings = m_innings[next];
    LogEvent(MATCHEVENT_INNINGS, IsMultiDay() ? next : -1, innings.mi_battingSide);

    mi_currentInnings = next;
    mi_battingSide = innings.mi_battingSide;
    mi_fieldingSide = innings.mi_fieldingSide;
    mi_batsmanA = 0;
    mi_batsmanB = 1;
    mi_striker = 0;
    mi_spare69 = 0;
    // The new innings starts a new over. The wides and no balls of the over
    // the last innings ended in (all out after a wide, or its overs run out
    // with no over's end taken) stay with it: carried on, they would make the
    // first over miss its first-ball decisions and call fewer extras.
    mi_extrasThisOver = 0;
    mb_extraDelivery = 0;
    innings.mb_started = 1;
    innings.LineAtPosition(0).mi_howOut = DISMISSAL_NOT_OUT;
    innings.LineAtPosition(1).mi_howOut = DISMISSAL_NOT_OUT;
    std::fill(std::begin(innings.mi_bowlingOrder), std::end(innings.mi_bowlingOrder), -1);

    CPartnership& first = innings.m_partnerships[ClampIndex(innings.CountWickets(), SIDE_PLAYERS)];
    first.mi_batsman1 = innings.LineAtPosition(0).mi_player;
    first.mi_batsman2 = innings.LineAtPosition(1).mi_player;
    first.mi_state = PARTNERSHIP_IN_PROGRESS;

    CMatchSide& batting = SideById(innings.mi_battingSide);
    CMatchSide& fielding = SideById(innings.mi_fieldingSide);
    RefreshSides(batting, fielding);

    NewBall();

    mi_bowler1 = fielding.mi_openingBowler1;
    mi_bowler2 = fielding.mi_openingBowler2;
    if (!IsSideIndex(mi_bowler1)) {
        DebugLog("Error: illegal mi_bowler1... setting to 9 to fix");
        mi_bowler1 = 9;
    }
    if (!IsSideIndex(mi_bowler2)) {
        DebugLog("Error: illegal mi_bowler2... setting to 10 to fix");
        mi_bowler2 = 10;
    }
    if (mi_bowler1 == mi_bowler2) {
        mi_bowler1 = 9;
        mi_bowler2 = 10;
    }
    mi_currentBowler = mi_bowler1;

    RankBowlers(fielding, fielding.GetKeeperPosition(ended));

    // The change of innings: ten minutes, and a limited-overs match takes its
    // break as lunch, unless its kind keeps a break of its own.
    mi_oversLeftToday -= m_conditions.mi_rule1;
    const int breakMinutes = MatchKindPlay(mi_matchType).mi_inningsBreakMinutes;
    const bool ownBreak = IsLimitedOvers() && breakMinutes >= 0;
    m_clock.AddMinutes(ownBreak ? breakMinutes : 10);
    mi_lastBallSeconds += 600;
    if (IsLimitedOvers() && !ownBreak) {
        m_clock.mi_hours = m_conditions.m_endOfLunch.mi_hours;
        m_clock.mi_minutes = m_conditions.m_endOfLunch.mi_minutes;
        m_clock.mi_seconds = 0;
    }

    mi_status = HasHumanSide() ? MATCHSTATUS_INNINGS_BREAK : MATCHSTATUS_PLAY;
    mb_offerNewBall = 0;
    mb_newBallTaken = 0;
    mb_planBreaksRestrictions = 0;
    mi_noticeCode = NOTICE_NONE;
}

void CMatch::AnswerFollowOn(bool enforce)
{
    // Only a question that was asked is answered; the answer clears it, so
    // that later innings breaks start their innings again.
    if (!mb_askFollowOn)
        return;
    mb_askFollowOn = 0;
    mi_decision = DECISION_NONE;
    if (enforce)
        mi_followOnState = FOLLOW_ON_ENFORCED;
    StartNextInnings();
}

bool CMatch::Declare()
{
    if (!IsMultiDay() || mi_status == MATCHSTATUS_INNINGS_BREAK || mi_status == MATCHSTATUS_FINISHED)
        return false;
    const CScores s(*this);
    const int slot = CurrentInningsSlot();
    if (FollowOnEnforced(*this)) {
        if (slot == 2 || (slot == 3 && s.t[1] + s.t[3] < s.t[0] + s.t[2]))
            return false;
    } else if (slot == 3 || (slot == 2 && s.t[0] + s.t[2] < s.t[1]) ||
               (slot == 1 && s.t[1] < s.t[0] - mi_followOnMargin)) {
        return false;
    }
    m_innings[slot].mi_state = INNINGS_DECLARED;
    StartNextInnings();
    return true;
}

// ---------------------------------------------------------- bonus points

bool CMatch::IsBonusCompetition() const
{
    return mi_competitionId == 1 || mi_competitionId == 2;
}

bool CMatch::IsJustShortOfBattingBonus() const
{
    if (!IsBonusCompetition() || !InBonusOvers(*this))
        return false;
    const int total = CurrentInnings().GetTotal();
    if (total < 190 || total > 398)
        return false;
    return total % 50 >= 40 && total % 50 <= 48;
}

void CMatch::AwardBonusPoints()
{
    const int c = mi_competitionId;
    if (c < 500) {
        const CCompetition* competition = InBonusOvers(*this) ? FindCompetition(c) : nullptr;
        if (competition && EarnsInningsBonus(*competition)) {
            const CInnings& innings = CurrentInnings();
            mi_battingBonus[BonusIndex(*this, innings.mi_battingSide)] = BattingPointsFor(innings.GetTotal());
            mi_bowlingBonus[BonusIndex(*this, innings.mi_fieldingSide)] = BowlingPointsFor(innings.CountWickets());
        }
    }

    if (c == 9 && m_innings[1].mb_started) {
        const int t0 = m_innings[0].GetTotal();
        const int t1 = m_innings[1].GetTotal();
        const int first = BonusIndex(*this, BattingIn(*this, 0));
        const int second = BonusIndex(*this, BattingIn(*this, 1));
        mi_battingBonus[first] = t0 > t1 ? 2 : t0 == t1 ? 1 : 0;
        mi_battingBonus[second] = t1 > t0 ? 2 : t0 == t1 ? 1 : 0;
    } else if ((c == 10 || c == 15) && IsLimitedOvers() && WinnerSlot(*this) >= 0) {
        // The run-rate point of a limited-overs competition; a multi-day
        // match keeps the points its first innings earned. (The cup, 10, is
        // four-day in every world that passes the world's checks: its two
        // points are there for a world that makes it a one-day cup.)
        int& points = mi_battingBonus[BonusIndex(*this, mi_winnerId)];
        if (WinnerRateAbove(*this, 5, 4))
            points = 1;
        if (c == 10 && WinnerRateAbove(*this, 2, 1))
            points = 2;
    } else if (c == 20 && mi_status == MATCHSTATUS_FINISHED && mi_resultKind == RESULT_DRAWN &&
               m_innings[0].mb_started && m_innings[1].mb_started) {
        const int t0 = m_innings[0].GetTotal();
        const int t1 = m_innings[1].GetTotal();
        if (t0 != t1)
            mi_battingBonus[BonusIndex(*this, BattingIn(*this, t0 > t1 ? 0 : 1))] = 3;
    } else if (IsSeriesCompetition(c) && mi_matchType == MATCHTYPE_ODI && WinnerRateAbove(*this, 5, 4)) {
        mi_battingBonus[BonusIndex(*this, mi_winnerId)] = 1;
    }
}

void CMatch::ComputeFinalTotals()
{
    for (int slot = 0; slot < 2; ++slot) {
        const CInnings& innings = m_innings[slot];
        const int balls = innings.CountWickets() >= ALL_OUT ? BallsInLength(mi_length) : innings.mi_balls;
        const int at = innings.mi_battingSide == mi_homeId ? 0 : 2;
        mi_finalTotals[at] = innings.GetTotal();
        mi_finalTotals[at + 1] = balls;
    }
}

// ------------------------------------------------------- situation text

namespace {

// "%s won ..." for a finished match.
void ResultText(const CMatch& m, char* out, size_t size)
{
    const char* winner = m.GetSideName(m.mi_winnerId);
    const int margin = m.mi_margin;
    const bool multiDay = m.IsMultiDay();
    const int kind = m.mi_resultKind;
    if ((kind == RESULT_WON_WICKETS || kind == RESULT_WON_RUNS) && margin < 0) {
        const char* format = "%s won";
        if (margin == MARGIN_RUN_RATE)
            format = "%s won by better run rate";
        else if (margin == MARGIN_FEWER_WICKETS)
            format = "%s won by less wickets down";
        else if (multiDay && margin == MARGIN_FIRST_INNINGS)
            format = "%s won by first innings total";
        else if (multiDay && margin == MARGIN_FIRST_INNINGS_RUN_RATE)
            format = "%s won by first innings run rate";
        std::snprintf(out, size, format, winner);
        return;
    }
    switch (kind) {
    case RESULT_WON_WICKETS:
    case RESULT_WON_RUNS: {
        const bool wickets = kind == RESULT_WON_WICKETS;
        if (margin == 1 && !multiDay)
            std::snprintf(out, size, wickets ? "%s won by 1 wicket" : "%s won by 1 run", winner);
        else if (margin == 1)
            std::snprintf(out, size, wickets ? "%s won by %d wicket" : "%s won by %d run", winner, margin);
        else
            std::snprintf(out, size, wickets ? "%s won by %d wickets" : "%s won by %d runs", winner, margin);
        break;
    }
    case RESULT_TIED:
        std::snprintf(out, size, "Match tied");
        break;
    case RESULT_DRAWN:
        std::snprintf(out, size, "Match drawn");
        break;
    case RESULT_WON_INNINGS:
        if (!multiDay)
            break;
        if (margin == 1)
            std::snprintf(out, size, "%s won by an innings and 1 run", winner);
        else
            std::snprintf(out, size, "%s won by an innings and %d runs", winner, margin);
        break;
    default:
        break;
    }
}

// "<side> lead by n run(s)" for the side ahead, "Scores are level" when
// neither is.
void LeadText(const CMatch& m, char* out, size_t size, int sideA, int runsA, int sideB, int runsB)
{
    if (runsA == runsB) {
        std::snprintf(out, size, "Scores are level");
        return;
    }
    const int side = runsA > runsB ? sideA : sideB;
    const int lead = runsA > runsB ? runsA - runsB : runsB - runsA;
    std::snprintf(out, size, lead == 1 ? "%s lead by %d run" : "%s lead by %d runs", m.GetSideName(side), lead);
}

// A first innings has nobody to lead: the line names the side batting.
void FirstInningsText(const CMatch& m, char* out, size_t size)
{
    std::snprintf(out, size, "%s batting first", m.GetSideName(BattingIn(m, 0)));
}

void LimitedOversText(const CMatch& m, const CScores& s, int slot, char* out, size_t size)
{
    if (slot == 0) {
        FirstInningsText(m, out, size);
        return;
    }
    if (slot != 1)
        return;
    const char* chaser = m.GetSideName(BattingIn(m, 1));
    const int balls = BallsInLength(m.mi_length) - m.m_innings[1].mi_balls;
    const int behind = s.t[0] - s.t[1];
    if (behind == 0)
        std::snprintf(out, size,
                      balls == 1 ? "%s require another 1 run to win from %d ball"
                                 : "%s require another 1 run to win from %d balls",
                      chaser, balls);
    else if (behind <= 80)
        std::snprintf(out, size,
                      balls == 1 ? "%s require another %d runs to win from %d ball"
                                 : "%s require another %d runs to win from %d balls",
                      chaser, behind + 1, balls);
    else
        std::snprintf(out, size, "%s require another %d runs to win", chaser, behind + 1);
}

void MultiDayText(const CMatch& m, const CScores& s, int slot, char* out, size_t size)
{
    const bool followOn = FollowOnEnforced(m);
    const int first = s.t[0] + s.t[2];  // the side batting first
    const int second = s.t[1] + s.t[3]; // the other side
    switch (slot) {
    case 0:
        FirstInningsText(m, out, size);
        break;
    case 1:
        LeadText(m, out, size, BattingIn(m, 0), s.t[0], BattingIn(m, 1), s.t[1]);
        break;
    case 2:
        if (!followOn)
            LeadText(m, out, size, BattingIn(m, 2), first, BattingIn(m, 1), s.t[1]);
        else if (first == second)
            std::snprintf(out, size, "Scores are level");
        else
            std::snprintf(out, size, "%s need %d more runs to win", m.GetSideName(BattingIn(m, 2)),
                          second - first + 1);
        break;
    default: // 3
        if (followOn) {
            const int behind = s.t[0] - second;
            if (behind > 0)
                std::snprintf(out, size, behind == 1 ? "%s trail by %d run" : "%s trail by %d runs",
                              m.GetSideName(BattingIn(m, 3)), behind);
            else
                LeadText(m, out, size, BattingIn(m, 3), second, BattingIn(m, 0), s.t[0]);
        } else if (first == second) {
            std::snprintf(out, size, "Scores are level");
        } else {
            std::snprintf(out, size, "%s need %d more runs to win", m.GetSideName(BattingIn(m, 3)),
                          first - second + 1);
        }
        break;
    }
}

} // namespace

void CMatch::DecideOnFirstInnings(int32_t& winner, int32_t& loser, int32_t& kind, int32_t& margin) const
{
    const int t0 = m_innings[0].GetTotal();
    const int t1 = m_innings[1].GetTotal();
    if (t0 != t1) {
        winner = BattingIn(*this, t0 > t1 ? 0 : 1);
        margin = MARGIN_FIRST_INNINGS;
    } else {
        const bool slot0 = m_innings[0].GetRunRate() > m_innings[1].GetRunRate();
        winner = BattingIn(*this, slot0 ? 0 : 1);
        margin = MARGIN_FIRST_INNINGS_RUN_RATE;
    }
    loser = Opponent(*this, winner);
    kind = winner == BattingIn(*this, 3) ? RESULT_WON_WICKETS : RESULT_WON_RUNS;
}

const char* CMatch::GetSituationText() const
{
    static char text[160];
    std::snprintf(text, sizeof text, "-");
    const int slot = CurrentInningsSlot();
    const bool finished = mi_status == MATCHSTATUS_FINISHED;
    if (slot == 0 && m_innings[0].mi_balls == 0) {
        std::snprintf(text, sizeof text, "Match not started");
    } else if (finished) {
        ResultText(*this, text, sizeof text);
    } else {
        const CScores scores(*this);
        if (IsLimitedOvers())
            LimitedOversText(*this, scores, slot, text, sizeof text);
        else if (IsMultiDay())
            MultiDayText(*this, scores, slot, text, sizeof text);
    }
    if (!finished && m_pitch.mf_rain > 0.0f) {
        const size_t used = strnlen(text, sizeof text);
        std::snprintf(text + used, sizeof text - used, ". Rain stopped play");
    }
    return text;
}
