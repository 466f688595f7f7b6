#include "engine/RecordBookEntry.h"

#include "engine/Innings.h"
#include "engine/Match.h"
#include "engine/MatchLog.h"

CRecordMatchInfo GetRecordMatchInfo(const CMatch& match)
{
    CRecordMatchInfo info;
    info.mi_matchId = match.mi_matchId;
    info.mi_homeId = match.mi_homeId;
    info.mi_awayId = match.mi_awayId;
    info.mi_groundId = match.mi_groundId;
    info.mi_seasonId = match.mi_seasonId;
    return info;
}

int GetRecordBookKindsForMatch(int32_t matchType, int32_t (&kinds)[2])
{
    switch (matchType) {
    case MATCHTYPE_TEST:
        kinds[0] = RECORDBOOK_TEST;
        kinds[1] = RECORDBOOK_FIRST_CLASS;
        return 2;
    case MATCHTYPE_MULTI_DAY:
        kinds[0] = RECORDBOOK_FIRST_CLASS;
        return 1;
    case MATCHTYPE_ODI:
        kinds[0] = RECORDBOOK_ODI;
        kinds[1] = RECORDBOOK_LIST_A;
        return 2;
    case MATCHTYPE_ONE_DAY:
        kinds[0] = RECORDBOOK_LIST_A;
        return 1;
    default:
        return 0;
    }
}

void EnterMatchInRecordBooks(const CMatch& match)
{
    int32_t kinds[2] = {};
    const int count = GetRecordBookKindsForMatch(match.mi_matchType, kinds);
    for (int i = 0; i < count; ++i) {
        if (CRecordBook* book = FindRecordBook(kinds[i]))
            book->UpdateFromMatch(match);
    }
}

void CRecordBook::UpdateFromMatch(const CMatch& match)
{
    const CRecordMatchInfo info = GetRecordMatchInfo(match);
    const CInnings* innings = match.m_innings;

    // Partnerships of every innings, wicket by wicket.
    for (int k = 0; k < INNINGS_SLOTS; ++k) {
        for (int w = 0; w < WICKETS; ++w) {
            const CPartnership& p = innings[k].m_partnerships[w];
            if (p.mi_state > PARTNERSHIP_NOT_BEGUN)
                EnterPartnership(info, w, p.GetRuns(), p.mi_state == PARTNERSHIP_IN_PROGRESS, p.mi_batsman1,
                                 p.mi_batsman2);
        }
    }

    // Individual scores.
    for (int k = 0; k < INNINGS_SLOTS; ++k) {
        for (const CBattingLine& line : innings[k].m_batting)
            EnterIndividualScore(info, line.mi_player, line.GetRuns(), line.mi_howOut == DISMISSAL_NOT_OUT);
    }

    // Fastest fifties and hundreds, from the batsmen's milestones in the log.
    for (const CMatchEvent& event : match.mv_log) {
        if (event.mi_code == MATCHEVENT_MILESTONE)
            EnterFastestScore(info, event.Value(2), event.Value(1), event.Value(3));
    }

    int32_t total[INNINGS_SLOTS];
    int32_t wickets[INNINGS_SLOTS];
    for (int k = 0; k < INNINGS_SLOTS; ++k) {
        total[k] = innings[k].GetTotal();
        wickets[k] = innings[k].CountWickets();
    }
    const bool followOn = match.mi_followOnState == FOLLOW_ON_ENFORCED;

    // Innings totals; the fourth innings of a side that won by wickets.
    for (int k = 0; k < INNINGS_SLOTS; ++k) {
        const CInnings& in = innings[k];
        EnterHighestTotal(info, in.mi_battingSide, in.mi_fieldingSide, total[k], wickets[k]);
        EnterLowestTotal(info, in.mi_battingSide, in.mi_fieldingSide, total[k], wickets[k]);
    }
    // The innings played last is slot 2 after an enforced follow-on: the
    // side batting first chases there. Only the side that chased and won
    // has a fourth innings to win.
    const int last = followOn ? 2 : 3;
    const CInnings& chase = innings[last];
    if (match.mi_resultKind == RESULT_WON_WICKETS && chase.mb_started && wickets[last] < 10 &&
        chase.mi_battingSide == match.mi_winnerId)
        EnterFourthInningsWin(info, chase.mi_battingSide, chase.mi_fieldingSide, total[last], wickets[last]);

    // Closest draw: the runs the side batting last still needed.
    if (match.mi_resultKind == RESULT_DRAWN) {
        if (followOn && innings[2].mb_started) {
            EnterClosestDraw(info, innings[2].mi_battingSide, innings[2].mi_fieldingSide,
                             total[1] + total[3] - total[0] - total[2] + 1);
        } else if (innings[3].mb_started) {
            EnterClosestDraw(info, innings[3].mi_battingSide, innings[3].mi_fieldingSide,
                             total[0] + total[2] - total[1] - total[3] + 1);
        }
    }

    // Match aggregates; a draw or a match without a result sets no low.
    const int32_t aggregate = total[0] + total[1] + total[2] + total[3];
    const int32_t aggregateWickets = wickets[0] + wickets[1] + wickets[2] + wickets[3];
    EnterHighestAggregate(info, aggregate, aggregateWickets);
    if (match.mi_resultKind != RESULT_DRAWN && match.mi_resultKind != RESULT_NO_RESULT)
        EnterLowestAggregate(info, aggregate, aggregateWickets);

    EnterMargin(info, match.mi_resultKind, match.mi_winnerId, match.mi_loserId, match.mi_margin);

    // Best bowling in an innings.
    for (int k = 0; k < INNINGS_SLOTS; ++k) {
        for (const CBowlingLine& line : innings[k].m_bowling)
            EnterBestBowling(info, false, line.mi_player, line.mi_wickets, line.mi_runs);
    }
    // In a match: each side's second innings with its first (slot 2 with
    // slot 0, slot 3 with slot 1; the same fielding side bowls both).
    for (int k = 2; k < INNINGS_SLOTS; ++k) {
        for (int j = 0; j < SIDE_PLAYERS; ++j) {
            const CBowlingLine& second = innings[k].m_bowling[j];
            const CBowlingLine& first = innings[k - 2].m_bowling[j];
            EnterBestBowling(info, true, second.mi_player, second.mi_wickets + first.mi_wickets,
                             second.mi_runs + first.mi_runs);
        }
    }
}
