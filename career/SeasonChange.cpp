// The change of season: the season id moves on, the old season's results
// are folded into the fixture list and its matches let go, and the players,
// clubs, record books and coaches are made ready for the new season.
#include "career/SeasonChange.h"

#include "career/CareerProblems.h"
#include "career/CareerSeams.h"
#include "career/ClubSquads.h"
#include "career/Coaching.h"
#include "career/NationalSquads.h"
#include "career/SaveSeam.h"
#include "career/ShellHooks.h"
#include "career/Transfers.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/PlayerHistory.h"
#include "world/PlayerMovement.h"
#include "world/RecordBooks.h"
#include "world/TeamOps.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

int& HistoryUpdatesFailed()
{
    static int failed = 0;
    return failed;
}

// The record books lose their links to players and matches before the
// matches go and players are remade, in this order.
constexpr int32_t RESOLVE_ORDER[] = {RECORDBOOK_TEST, RECORDBOOK_FIRST_CLASS, RECORDBOOK_ODI, RECORDBOOK_LIST_A};

// The this-season statistics blocks, first-class first.
constexpr int SEASON_BLOCKS[] = {STATS_SEASON_FIRST_CLASS, STATS_SEASON_LIST_A, STATS_SEASON_TEST,
                                 STATS_SEASON_ODI};

void ResolveRecordBookNames()
{
    for (int32_t kind : RESOLVE_ORDER) {
        if (CRecordBook* book = FindRecordBook(kind))
            book->ResolveNames();
    }
}

// Every finished match of an earlier season has its result folded into its
// fixture and is then let go (its log, replays and innings with it). A
// match booked after an earlier change (it was live across it) was folded
// when it was booked; it is folded again here harmlessly and goes now. A
// match of the new season or later cannot be in the list; should a
// damaged saved game hold one, it is kept rather than lost unfolded.
void FoldAndReleaseFinishedMatches(int32_t newSeasonId)
{
    std::vector<std::unique_ptr<CMatch>> kept;
    for (std::unique_ptr<CMatch>& match : g_FinishedMatches) {
        if (!match)
            continue;
        if (match->mi_seasonId >= newSeasonId) {
            kept.push_back(std::move(match));
            continue;
        }
        FoldResultIntoFixtures(*match);
    }
    // The scorecard screen must not be left showing a match that is gone.
    if (g_scorecardMatch) {
        bool shownIsKept = false;
        for (const std::unique_ptr<CMatch>& match : kept)
            shownIsKept = shownIsKept || match.get() == g_scorecardMatch;
        for (const std::unique_ptr<CMatch>& match : g_LiveMatches)
            shownIsKept = shownIsKept || match.get() == g_scorecardMatch;
        if (!shownIsKept)
            g_scorecardMatch = nullptr;
    }
    g_FinishedMatches = std::move(kept);
}

// The season's end for the players' records: the histories take the
// season's lines, the players develop and retire, and the clubs' squads
// are topped up and rebuilt from the players' team fields.
void EndSeasonForPlayers()
{
    if (!UpdatePlayerHistories(SavesFolder())) {
        ++HistoryUpdatesFailed();
        AddCareerProblem("The player histories in \"%s\" could not be updated; the season's lines are lost",
                         SavesFolder().c_str());
        // The player is told each time: every failed update loses a season.
        // A folder too deep for the box with the rest is not named there.
        const std::string rest = " could not be updated: the past season's lines are lost. Check that the disk "
                                 "has room for the saved games.";
        std::string text = "The player histories in \"" + SavesFolder() + "\"" + rest;
        if (text.size() > MESSAGE_BOX_TEXT_ROOM)
            text = "The player histories in the saves folder" + rest;
        ShellQueueMessageBox(text.c_str(), MESSAGEBOX_OK);
    }
    SeasonEndDevelopment();
    TopUpClubSquads();
    RebuildTeamSquads();
}

void CompactAndRateClubs()
{
    for (CTeam& club : g_Teams) {
        club.CompactSquad();
        club.mf_teamRating = AverageElevenRating(club.mi_eleven, 10);
    }
}

// A year of every contract of the season just ended is served: the
// October contracts when an April season begins, the April ones when an
// October season begins.
void ServeContractYear(int32_t newSeasonId)
{
    const bool aprilSeasonBegins = IsAprilSeason(newSeasonId);
    for (CPlayer& player : g_Players) {
        CContract& contract = aprilSeasonBegins ? player.m_octoberContract : player.m_aprilContract;
        if (contract.mi_years > 0)
            --contract.mi_years;
    }
}

// The handouts, prize money, gate receipts and wages start again; the
// home board penalties and the balance are kept.
void ClearSeasonMoney()
{
    for (CTeam& club : g_Teams) {
        for (int m = 0; m < CTeam::MONTHS; ++m) {
            club.mf_handouts[m] = 0.0f;
            club.mf_prizeMoney[m] = 0.0f;
            club.mf_gateReceipts[m] = 0.0f;
            club.mf_wages[m] = 0.0f;
        }
    }
}

// A this-season block starts again: the counts from the matches to the
// ten-wicket (five-wicket) counter go to 0, the not-out mark of the highest
// score with them; the derived averages, the player and class fields stay.
void ClearSeasonCounts(CPlayerStats& s)
{
    s.mi_matches = 0;
    s.mi_innings = 0;
    s.mi_notOuts = 0;
    s.mi_runs = 0;
    s.mi_highScore = 0;
    s.mb_highScoreNotOut = 0;
    s.mi_ballsFaced = 0;
    s.mi_hundreds = 0;
    s.mi_fifties = 0;
    s.mi_catches = 0;
    s.mi_stumpings = 0;
    s.mi_furtherCounters[0] = 0;
    s.mi_furtherCounters[1] = 0;
    s.mi_ballsBowled = 0;
    s.mi_maidens = 0;
    s.mi_runsConceded = 0;
    s.mi_wickets = 0;
    s.mi_bestInningsWickets = 0;
    s.mi_bestInningsRuns = 0;
    s.mi_bestMatchWickets = 0;
    s.mi_bestMatchRuns = 0;
    s.mi_haulsFirst = 0;
    s.mi_haulsSecond = 0;
}

// The season's statistics blocks of every player start afresh under the
// new season id. The domestic blocks (first-class and List A) belong to his
// club of the new season, so that their history lines name the club he
// played for.
void StartSeasonStatistics(int32_t newSeasonId)
{
    const bool aprilSeason = IsAprilSeason(newSeasonId);
    for (CPlayer& player : g_Players) {
        for (int block : SEASON_BLOCKS) {
            CPlayerStats& s = player.m_stats[block];
            ClearSeasonCounts(s);
            s.mi_seasonId = newSeasonId;
        }
        const int32_t club = aprilSeason ? player.mi_aprilTeam : player.mi_octoberTeam;
        player.m_stats[STATS_SEASON_FIRST_CLASS].mi_teamId = club;
        player.m_stats[STATS_SEASON_LIST_A].mi_teamId = club;
    }
}

// Whether any user coach has work in the new season: a national side, or a
// club whose country plays its domestic cricket in it. A club id that finds
// no club gives no work.
bool AnyUserCoachBusy(int32_t newSeasonId)
{
    for (const CUserCoach& user : g_UserCoaches) {
        if (user.m_coach.mi_countryId > 0)
            return true;
        if (user.m_coach.mi_teamId > 0) {
            const CTeam* club = FindTeam(user.m_coach.mi_teamId);
            if (club && IsDomesticSeason(club->mi_countryId, newSeasonId))
                return true;
        }
    }
    return false;
}

} // namespace

int FailedPlayerHistoryUpdates() { return HistoryUpdatesFailed(); }

void FoldResultIntoFixtures(const CMatch& match)
{
    if (match.mi_matchId <= 0)
        return;
    for (CFixture& fixture : g_Fixtures) {
        if (fixture.mi_matchId != match.mi_matchId)
            continue;
        fixture.mi_matchId = -1;
        fixture.mi_status = FIXTURE_PLAYED;
        fixture.mi_resultKind = match.mi_resultKind;
        fixture.mi_margin = match.mi_margin;
        fixture.mi_winnerId = match.mi_winnerId;
    }
}

void CCalendar::ChangeSeason()
{
    // 1. The substitute overseas players were signed for one season.
    for (CTeam& club : g_Teams)
        club.mi_substituteOverseasCount = 0;

    // 2. The new season.
    const int32_t newSeasonId = m_date.mi_seasonId + 1;
    m_date.mi_seasonId = newSeasonId;

    // 3 and 4. The record books and the movement log keep names as texts,
    // before matches are let go and players remade.
    ResolveRecordBookNames();
    for (CPlayerMovement& line : g_PlayerMovements)
        line.StoreName();

    // 5. The last season is over: the career ends, and the last season's
    // matches, squads and statistics stay as they are for the ending.
    if (IsCareerOver(newSeasonId)) {
        AutoSimScreen_Start(AUTOSIM_CAREER_OVER);
        return;
    }

    // 6. Tomorrow is day 0 of the new season.
    m_date.mi_dayNumber = -1;

    // 7 and 8. Results into the fixtures, then the matches go.
    FoldAndReleaseFinishedMatches(newSeasonId);

    // 9 and 10. Histories, development, squads; clubs compacted and rated.
    EndSeasonForPlayers();
    CompactAndRateClubs();

    // 11. Contracts.
    ServeContractYear(newSeasonId);

    // 12. Money: the season's tables start again, and the clubs whose
    // season begins get its salary budget.
    ClearSeasonMoney();
    SetSeasonSalaryBudgets(newSeasonId);

    // 13. The season's statistics.
    StartSeasonStatistics(newSeasonId);

    // 14. Old coaches retire.
    RetireOldCoaches();

    // 15. Every season event may run again.
    for (CCompetitionEvent& row : g_CompetitionEvents)
        row.mb_done = 0;

    // 16 and 17. A holiday through a season with nothing for the user to
    // do: the quiet start of every April season, and any season in which
    // no user coach has a national side or a club playing in it. One
    // holiday is started when both hold.
    if (IsAprilSeason(newSeasonId) || !AnyUserCoachBusy(newSeasonId))
        AutoSimScreen_Start(AUTOSIM_HOLIDAY);
}
