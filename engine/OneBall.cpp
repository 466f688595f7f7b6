// One delivery from start to finish, and the bookkeeping after it.
//
// Every match of the world runs this code ball by ball; only the watched
// match adds the ball-by-ball entry, the commentary lines, the celebrations
// and the replay of the ball.
#include "engine/Match.h"

#include "engine/ReplayStore.h"
#include "engine/ScreenHooks.h"
#include "engine/ViewScene.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int MILESTONE_SOUND = 160;
constexpr int LAST_BATSMAN_MILESTONE = 550;
constexpr int CELEBRATION_TICKS = 125;

// Seconds a ball takes by the bowler's type: a Test is played slower.
constexpr int TEST_BALL_SECONDS[7] = {45, 50, 48, 48, 45, 40, 40};
constexpr int BALL_SECONDS[7] = {30, 37, 35, 35, 30, 25, 25};
constexpr int OTHER_TYPE_SECONDS = 40;

bool IsDismissal(int outcome)
{
    return outcome >= 300 && outcome <= 600;
}

int BallSeconds(const CMatch& match)
{
    const CPlayer* bowler = PlayerByIndex(match.m_ball.mi_bowler);
    const int type = bowler ? bowler->mi_bowlingType : -1;
    if (type < 0 || type > 6)
        return OTHER_TYPE_SECONDS;
    return match.mi_matchType == MATCHTYPE_TEST ? TEST_BALL_SECONDS[type] : BALL_SECONDS[type];
}

// The batsmen walked off after a run-out: the ball's path to the stumps the
// view shows, and the moment of the wicket.
void PostRunOutScene(CMatch& match, int pathCode, float fromY)
{
    const int t = match.m_ball.mi_viewTick;
    const int d = static_cast<int>(TravelTime(391.0f, fromY, 157.0f, 85.0f, 0.08f));
    PostViewEvent(pathCode, -1, -1, 157, 85, 0, t + 30, t + 30 + d, 0);
    PostViewEvent(VIEW_FLAG_MOMENT, -1, -1, -1, -1, 0, t + 25, t + 25, 0);
    g_liveBallReplay.mb_wicket = 1;
}

// One no ball or one wide: a single extra for the innings, the bowler, the
// partnership and the session, and the ball's time for both batsmen.
void BookExtra(CMatch& match, ExtrasIndex kind)
{
    CInnings& innings = match.CurrentInnings();
    innings.mi_extras[kind] += 1;
    CBowlingLine& bowler = match.CurrentBowlerLine();
    bowler.mi_runs += 1;
    (kind == EXTRAS_NO_BALLS ? bowler.mi_noBalls : bowler.mi_wides) += 1;
    bowler.mi_spellRuns += 1;
    bowler.mi_overRuns += 1;
    innings.m_partnerships[ClampIndex(innings.CountWickets(), SIDE_PLAYERS)].AddRuns(-1, 1);
    innings.LineAtPosition(match.mi_batsmanA).mi_seconds += match.mi_lastBallSeconds;
    innings.LineAtPosition(match.mi_batsmanB).mi_seconds += match.mi_lastBallSeconds;
    CSessionStats& session = match.m_sessions[ClampIndex(match.mi_sessionIndex, SESSION_ENTRIES)];
    session.mi_runs += 1;
    session.mi_seconds += match.mi_lastBallSeconds;
}

void ScoreBallRuns(CMatch& match, int runs)
{
    switch (runs) {
    case 0: match.ScoreDotBall(); break;
    case 1: match.ScoreOne(); break;
    case 2: match.ScoreTwo(); break;
    case 3: match.ScoreThree(); break;
    case 4: match.ScoreFour(); break;
    case 6: match.ScoreSix(); break;
    default: break; // not a score a ball can make: nothing is booked
    }
}

// The striker grows in confidence against every bowler of the other side,
// most against the one bowling to him.
void GrowConfidence(CMatch& match)
{
    // The batsman who faced the ball: the strike may already have changed
    // with the runs or the wicket.
    CMatchSide& side = match.BattingSide();
    int strikerSlot = match.CurrentInnings().LineIndexAtPosition(match.mi_striker);
    for (int k = 0; k < SIDE_PLAYERS; ++k)
        if (side.m_players[k].mi_player == match.m_ball.mi_striker) {
            strikerSlot = k;
            break;
        }
    CMatchPlayer& striker = side.m_players[strikerSlot];
    const int bowlerSlot = ClampIndex(match.mi_currentBowler, SIDE_PLAYERS);

    float currentLow, currentHigh, otherLow, otherHigh;
    if (match.IsLimitedOvers()) {
        currentLow = 0.13f;
        currentHigh = 0.11f;
        otherLow = otherHigh = 0.1f;
    } else {
        const CPlayer* p = PlayerByIndex(striker.mi_player);
        const float s = p ? p->GetBattingSkill() : 0.0f;
        currentLow = 0.001f * s + 0.13f;
        currentHigh = 0.001f * s + 0.04f;
        otherLow = 0.001f * s + 0.09f;
        otherHigh = s * 0.00033333333f + 0.04f;
    }
    for (int k = 0; k < SIDE_PLAYERS; ++k) {
        float& c = striker.mf_confidence[k];
        const bool low = c < 5.0f;
        if (k == bowlerSlot)
            c += low ? currentLow : currentHigh;
        else
            c += low ? otherLow : otherHigh;
        c = std::min(c, 10.0f);
    }
}

// The watched match's ball-by-ball entry, placed ahead of the entries the
// ball itself already added (a wicket marker follows its ball).
void AddBallEntry(CMatch& match)
{
    const CBallWork& ball = match.m_ball;
    CInnings& innings = match.CurrentInnings();
    const int slot = match.CurrentInningsSlot();
    const bool dismissal = IsDismissal(ball.mi_outcome);

    COverSummary e;
    e.Field(1) = SUMMARY_BALL;
    e.Field(2) = ball.mi_overNumber;
    e.Field(3) = ball.mi_ballOfOver;
    e.Field(4) = ball.mi_bowler;
    e.Field(5) = ball.mi_striker;
    e.Field(6) = ball.mi_outcome;
    e.Field(7) = ball.mi_runs;
    e.Field(9) = dismissal ? -1 : 0;
    if (ball.mi_runs >= 1 && ViewRand() % 100 < 75)
        e.Field(9) = -1;
    e.Field(10) = dismissal ? -1 : 0;
    if (ball.mi_runs == 0 && ViewRand() % 100 < 40)
        e.Field(10) = -1;
    e.Field(11) = g_ballInPlay.mi_fielder;
    const int keeperPosition = match.FieldingSide().GetKeeperPosition(slot);
    e.Field(12) = innings.m_bowling[ClampIndex(keeperPosition, SIDE_PLAYERS)].mi_player;
    const int nonStriker = match.mi_striker == match.mi_batsmanA ? match.mi_batsmanB : match.mi_batsmanA;
    e.Field(13) = innings.LineAtPosition(nonStriker).mi_player;
    e.Field(14) = innings.mi_battingSide;
    e.Field(15) = innings.mi_fieldingSide;
    e.Field(16) = ball.mi_lengthCode;
    e.Field(17) = ball.mi_movementCode;
    e.Field(18) = ball.mi_shot;
    e.Field(19) = match.mi_fieldSetting;
    float x = g_ballInPlay.mf_fieldedX;
    float y = g_ballInPlay.mf_fieldedY;
    if (ball.mi_runs == 4 || ball.mi_runs == 6 || x == -1.0f) {
        x = g_viewScene.m_markers[SLOT_BALL].mf_x;
        y = g_viewScene.m_markers[SLOT_BALL].mf_y;
    }
    e.Field(20) = static_cast<int32_t>(x);
    e.Field(21) = static_cast<int32_t>(y);
    e.Field(22) = static_cast<int32_t>(match.mv_replays.size());

    std::vector<COverSummary>& list = innings.mv_overSummaries;
    const size_t after = static_cast<size_t>(std::clamp<int32_t>(ball.mi_wicketLinesPending, 0,
                                                                 static_cast<int32_t>(list.size())));
    list.insert(list.end() - static_cast<std::ptrdiff_t>(after), e);
}

// The first partnership level reached but not yet announced, one a ball.
void AnnouncePartnership(CMatch& match)
{
    CInnings& innings = match.CurrentInnings();
    const int wickets = innings.CountWickets();
    CPartnership& p = innings.m_partnerships[ClampIndex(wickets, SIDE_PLAYERS)];
    for (int k = 0; k < PARTNERSHIP_MILESTONES; ++k) {
        const int level = 50 * (k + 1);
        if (!p.mb_milestones[k] || p.mi_screenValue1 != level - 50)
            continue;
        p.mi_screenValue1 = level;
        if (match.IsWatched())
            g_liveBallReplay.mb_celebration = 1;
        match.LogEvent(MATCHEVENT_WICKET, wickets + 1, level, p.GetBalls(), p.mi_batsman1, p.mi_runs1, p.mi_batsman2,
                       p.mi_runs2, p.mi_extras, 0, 0);
        if (match.IsWatched()) {
            const int t = match.m_ball.mi_viewTick;
            char text[160];
            std::snprintf(text, sizeof text, "...and that's the %d partnership for %s and %s", level,
                          MatchPlayerName(match, innings.LineAtPosition(match.mi_batsmanA).mi_player).c_str(),
                          MatchPlayerName(match, innings.LineAtPosition(match.mi_batsmanB).mi_player).c_str());
            PostViewText(text, t - 15, t + 200, COLOUR_TEXT_GOOD);
            PostViewEvent(MILESTONE_SOUND, -1, -1, -1, -1, 0, t - 10, t, 0);
        }
        return;
    }
}

// The next milestone of batsman A, or else of batsman B, once reached; at
// most one batsman a ball. True when one was announced.
bool AnnounceBatsman(CMatch& match)
{
    CInnings& innings = match.CurrentInnings();
    for (int position : {match.mi_batsmanA, match.mi_batsmanB}) {
        CBattingLine& line = innings.LineAtPosition(position);
        // The ladder ends at its top rung: nothing further is announced.
        if (line.mi_nextMilestone >= LAST_BATSMAN_MILESTONE || line.GetRuns() < line.mi_nextMilestone)
            continue;
        line.mi_nextMilestone = std::min(line.mi_nextMilestone + 50, LAST_BATSMAN_MILESTONE);
        const int reached = line.mi_nextMilestone - 50;
        const int minutes = line.mi_seconds / 60;
        match.LogEvent(MATCHEVENT_MILESTONE, line.mi_player, reached, line.GetBalls(), minutes, line.mi_fours,
                       line.mi_sixes, 0, 0, 0, 0);
        if (match.IsWatched()) {
            const int t = match.m_ball.mi_viewTick;
            char text[160];
            std::snprintf(text, sizeof text, "...and that's %d for %s! coming off %d balls in %d mins", reached,
                          MatchPlayerName(match, line.mi_player).c_str(), line.GetBalls(), minutes);
            PostViewText(text, t - 15, t + 200, COLOUR_TEXT_GOOD);
            PostViewEvent(MILESTONE_SOUND, -1, -1, -1, -1, 0, t - 10, t, 0);
            match.AddOverMarker(MARKER_BALL_EVENT, 1, line.mi_player, reached);
            g_liveBallReplay.mb_celebration = 1;
        }
        return true;
    }
    return false;
}

// The watched match keeps the finished replay of the ball.
void StoreReplay(CMatch& match)
{
    const CBallWork& ball = match.m_ball;
    const CInnings& innings = match.CurrentInnings();
    CBallReplay& r = g_liveBallReplay;
    r.mi_striker = ball.mi_striker;
    r.mi_bowler = ball.mi_bowler;
    r.mi_ballOfOver = ball.mi_ballOfOver;
    r.mi_over = ball.mi_overNumber;
    r.mi_battingSideId = innings.mi_battingSide;
    r.mi_fieldingSideId = innings.mi_fieldingSide;
    r.mi_inningsTotal = innings.GetTotal();
    r.mi_wickets = innings.CountWickets();
    r.mi_innings = match.CurrentInningsSlot();
    // The runs of the ball (the highlight options and the pitch map's
    // colours read them) and where it pitched, for the pitch map.
    r.mi_runs = ball.mi_runs;
    r.mf_delivery[0] = ball.mf_bounceX;
    r.mf_delivery[1] = ball.mf_bounceY;
    r.mb_playedToEnd = 0;
    r.mi_tag = CBallReplay::TAG_STORED;
    switch (match.mi_sideKinds) {
    case SIDEKINDS_CLUBS:
        r.mi_battingNational = r.mi_fieldingNational = 0;
        break;
    case SIDEKINDS_NATIONS:
        r.mi_battingNational = r.mi_fieldingNational = 1;
        break;
    case SIDEKINDS_TOUR: {
        // The home side is the club, the away side the nation.
        const bool homeBats = innings.mi_battingSide == match.mi_homeId;
        r.mi_battingNational = homeBats ? 0 : 1;
        r.mi_fieldingNational = homeBats ? 1 : 0;
        break;
    }
    default:
        break;
    }
    r.mi_competitionId = match.mi_competitionId;
    r.mi_currentTime = 0;
    r.ComputeEndTime();
    if (r.mi_endTime < ball.mi_viewTick)
        r.mi_endTime = ball.mi_viewTick;
    StoreMatchReplay(match, r);
    if (match.mv_replays.size() > 1)
        match.mv_replays[match.mv_replays.size() - 2].mb_playedToEnd = 1;
    BallReplayStored(match, static_cast<int>(match.mv_replays.size()) - 1);
}

} // namespace

void CMatch::BowlBall()
{
    if (mi_status != MATCHSTATUS_PLAY)
        return;
    mi_ballsInMatch += 1;
    m_ball.mi_viewTick = -1;
    g_ballInPlay.mb_ballDecided = 0;
    // The view's draws for this ball follow from where the game's generator
    // stands (read, not drawn): a saved match loaded again shows its balls
    // as it would have.
    if (IsWatched())
        ViewSrand(GameRandState());
    PrepareBall();
    PlaceFielders();
    DeliverBall();
    PlayShot();
    if (!g_ballInPlay.mb_ballDecided || IsWatched())
        PlayFieldAndRun();
    CompleteBall();
}

void CMatch::CompleteBall()
{
    const bool watched = IsWatched();
    const int outcome = m_ball.mi_outcome;

    // 1. How long the ball took.
    mi_lastBallSeconds = BallSeconds(*this);
    mi_secondsUsed += mi_lastBallSeconds;

    // 2. The run-out scene of the watched match.
    if (watched && outcome == BALL_RUN_OUT_STRIKER)
        PostRunOutScene(*this, VIEW_RUNOUT_PATH_STRIKER, 273.0f);
    else if (watched && outcome == BALL_RUN_OUT_NON_STRIKER)
        PostRunOutScene(*this, VIEW_RUNOUT_PATH_NON_STRIKER, 305.0f);

    // 3. Extras: one run each, never off the bat.
    const bool noBall = outcome == BALL_NO_BALL || m_ball.mb_noBall;
    const bool wide = outcome == BALL_WIDE || m_ball.mb_wide;
    if (noBall)
        BookExtra(*this, EXTRAS_NO_BALLS);
    if (wide)
        BookExtra(*this, EXTRAS_WIDES);

    // 4. Runs off the bat or the wicket, with the runs completed before a
    // run out. A delivery called a no ball or a wide scores nothing off the
    // bat even when its outcome came back as 0.
    if (outcome == BALL_RUNS && !noBall && !wide)
        ScoreBallRuns(*this, m_ball.mi_runs);
    else if (IsDismissal(outcome))
        ApplyWicket(outcome, noBall || wide ? 0 : m_ball.mi_runs);

    // 5. The striker's confidence.
    GrowConfidence(*this);

    // 6. The ball-by-ball entry.
    if (watched)
        AddBallEntry(*this);

    // 7, 8. Milestones: the partnership's, then one batsman's.
    AnnouncePartnership(*this);
    const bool batsmanAnnounced = AnnounceBatsman(*this);
    if (watched && (batsmanAnnounced || g_liveBallReplay.mb_celebration))
        m_ball.mi_viewTick += CELEBRATION_TICKS;

    // 9. Would the innings or the match end here? The time slice applies it.
    if (CheckInningsEnd(false)) {
        if (watched && (mi_provisionalStatus == MATCHSTATUS_INNINGS_BREAK ||
                        mi_provisionalStatus == MATCHSTATUS_FINISHED))
            g_liveBallReplay.mb_celebration = 1;
        mi_provisionalStatus = MATCHSTATUS_PLAY;
    }

    // 10. The watched match keeps the ball's replay.
    if (watched)
        StoreReplay(*this);

    // 11. A human side may watch it again.
    if (HasHumanSide() && !mv_replays.empty())
        StartBallReplay(*this, &mv_replays.back());
}
