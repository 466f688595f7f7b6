// Everyday news: the report of every finished match, and a player's injury
// and recovery for the user coaches of his clubs.
#include "career/CareerProblems.h"
#include "career/CareerSeams.h"
#include "career/News.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// A one-day winner's hero must have done better than this to be named.
constexpr int REPORT_MIN_WICKETS = 2; // more than two wickets
constexpr int REPORT_MIN_RUNS = 40;   // more than forty runs

// The match's first two innings: the side batting first and the chase.
constexpr int FIRST_INNINGS = 0;
constexpr int SECOND_INNINGS = 1;

// The bowling line with the most wickets; among equal lines the first.
int BestBowlerLine(const CInnings& innings)
{
    int best = 0;
    for (int line = 1; line < SIDE_PLAYERS; ++line) {
        if (innings.m_bowling[line].mi_wickets > innings.m_bowling[best].mi_wickets)
            best = line;
    }
    return best;
}

// The batting line with the most runs; among equal lines the first.
int TopScorerLine(const CInnings& innings)
{
    int best = 0;
    for (int line = 1; line < SIDE_PLAYERS; ++line) {
        if (innings.m_batting[line].GetRuns() > innings.m_batting[best].GetRuns())
            best = line;
    }
    return best;
}

// A player index of a scorecard line worth a report; false (with a problem
// line) when it names nobody of the table.
bool KnownPlayer(const CMatch& match, int32_t player)
{
    if (PlayerByIndex(player))
        return true;
    AddCareerProblem("Match %d: the report's player %d is unknown, the result alone is reported",
                     match.mi_matchId, player);
    return false;
}

// Fills the report of a one-day match: the winners' standout from the
// second innings when one did well enough, otherwise the plain result.
// Whoever won, the side batting first bowled the second innings and the
// chasing side batted in it; the winner (not the totals) decides which of
// the two is looked at, as a chase can be won on run rate with fewer runs
// and a tie on runs can go to the side that lost fewer wickets.
void FillOneDayReport(const CMatch& match, CNewsEvent& event, int32_t& player)
{
    const CInnings& first = match.m_innings[FIRST_INNINGS];
    const CInnings& chase = match.m_innings[SECOND_INNINGS];
    const int32_t winner = match.mi_winnerId;
    if (winner <= 0)
        return;
    if (winner == first.mi_battingSide) {
        const CBowlingLine& best = chase.m_bowling[BestBowlerLine(chase)];
        if (best.mi_wickets > REPORT_MIN_WICKETS && KnownPlayer(match, best.mi_player)) {
            event.mi_newsType = event.mi_bodyType = NEWS_MATCH_TOP_BOWLER;
            event.mi_number1 = best.mi_runs;
            event.mb_out = 1;
            event.mi_number2 = best.mi_wickets;
            player = best.mi_player;
        }
    } else if (winner == chase.mi_battingSide) {
        const CBattingLine& top = chase.m_batting[TopScorerLine(chase)];
        if (top.GetRuns() > REPORT_MIN_RUNS && KnownPlayer(match, top.mi_player)) {
            event.mi_newsType = event.mi_bodyType = NEWS_MATCH_TOP_SCORER;
            event.mi_number1 = top.GetRuns();
            event.mb_out = top.mi_howOut != DISMISSAL_NOT_OUT ? 1 : 0;
            player = top.mi_player;
        }
    }
}

// The news of a player's injury (4) or recovery (5) for every user coach of
// his April-season club and then of his October-season club; a coach of
// both reads it twice.
void PostPlayerNews(int32_t playerIndex, int32_t newsType)
{
    const CPlayer* player = PlayerByIndex(playerIndex);
    if (!player) {
        AddCareerProblem("No news of player %d: he is not in the table", playerIndex);
        return;
    }
    std::vector<int> coaches;
    for (int32_t clubId : {player->mi_aprilTeam, player->mi_octoberTeam}) {
        if (clubId <= 0)
            continue;
        for (size_t i = 0; i < g_UserCoaches.size(); ++i) {
            if (g_UserCoaches[i].m_coach.mi_teamId == clubId)
                coaches.push_back(static_cast<int>(i));
        }
    }
    if (coaches.empty())
        return;

    // The news names the club he plays for in this month's season.
    CNewsEvent event = MakeNewsEvent(newsType, TomorrowsDate());
    event.mv_bindings = {{LINK_PLAYER, playerIndex}, {LINK_CLUB, player->GetCurrentTeam()}};
    // The injury goes with the news: the item reads the same once he is fit
    // again or hurt anew, in the inbox and after a save and load.
    if (newsType == NEWS_PLAYER_INJURED) {
        event.mb_out = 1;
        event.mi_number1 = player->mi_injuryDays;
        event.mi_number2 = player->mi_injuryTypeId;
    }
    CNews::PostEvent(event, coaches);
}

} // namespace

void CNews::PostMatchReport(int liveIndex)
{
    if (liveIndex < 0 || static_cast<size_t>(liveIndex) >= g_LiveMatches.size() ||
        !g_LiveMatches[static_cast<size_t>(liveIndex)]) {
        AddCareerProblem("No match report: no live match at %d", liveIndex);
        return;
    }
    CMatch& match = *g_LiveMatches[static_cast<size_t>(liveIndex)];
    // A match at its close of play is reported when it is over.
    if (match.mi_status != MATCHSTATUS_FINISHED)
        return;

    const CDate today = CurrentDate();
    CNewsEvent event = MakeNewsEvent(NEWS_MATCH_RESULT, today);
    int32_t player = 0;
    if (match.mi_matchType != MATCHTYPE_TEST && match.mi_matchType != MATCHTYPE_MULTI_DAY)
        FillOneDayReport(match, event, player);

    if (match.mi_winnerId > 0) {
        event.mi_team1 = match.mi_winnerId;
        event.mi_team2 = match.mi_winnerId == match.mi_homeId ? match.mi_awayId : match.mi_homeId;
    } else {
        event.mi_team1 = match.mi_fieldingSide;
        event.mi_team2 = match.mi_battingSide;
    }
    event.mi_subject1 = player;
    event.mi_subject2 = match.mi_competitionId;
    event.mi_matchId = match.mi_matchId;
    event.mv_bindings = {{LINK_MATCH, match.mi_matchId}, {LINK_COMPETITION, match.mi_competitionId}};
    if (event.mi_newsType != NEWS_MATCH_RESULT)
        event.mv_bindings.push_back({LINK_PLAYER, player});

    // The scorecard's top scorers and best bowlers, up to date for the
    // result pages.
    match.m_innings[FIRST_INNINGS].FindTopScorers();
    match.m_innings[SECOND_INNINGS].FindTopScorers();

    // A match without a winner makes no news.
    if (match.mi_resultKind == RESULT_TIED || match.mi_resultKind == RESULT_DRAWN ||
        match.mi_resultKind == RESULT_NO_RESULT)
        return;

    // Every user coach reads it; the first at once, the others with
    // tomorrow morning's delivery.
    PostEvent(event);
    if (!g_UserCoaches.empty())
        g_UserCoaches.front().DeliverNews(today.mi_day, today.mi_month, today.mi_year);
}

void CPlayer::PostInjuryNews(int32_t player)
{
    NoteCareerStep("PostInjuryNews", player);
    PostPlayerNews(player, NEWS_PLAYER_INJURED);
}

void CPlayer::PostRecoveryNews(int32_t player)
{
    NoteCareerStep("PostRecoveryNews", player);
    PostPlayerNews(player, NEWS_PLAYER_RECOVERY);
}
