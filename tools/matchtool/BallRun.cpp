// matchtool balls: bowls balls in random match situations of the loaded
// world and checks every one; matchtool bench: how many balls a second one
// core bowls, for a match nobody watches and for the watched one.
//
// A situation is a real match set up between two sides of the world (a
// domestic four-day match, a Test, a one-day international or a touring
// side's one-day match against a club, in turn), then moved to a random
// point of a random innings: wickets down with a consistent crease, balls
// bowled within the innings' overs, the scorecard, aggression, confidence,
// energies, the pitch, the ball, the bowler and his plans. Up to twelve balls
// are bowled from it, fewer when the tenth wicket falls.
//
// The bench sets its situations up in batches outside the timed part and
// times only the bowling, by this thread's processor time (and the wall
// clock beside it).
#include "MatchTool.h"

#include "career/NationalSquads.h"
#include "engine/BallInPlay.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/PlanRules.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// NewSituation walks this list in order and starts again at its end, so situation 1 is competition
// 10, situation 5 the tour match and situation 6 competition 10 again. Adding or moving an entry
// changes every ball a given seed produces, and with it the digest.
constexpr int COMPETITIONS[] = {10, 20, COMPID_TEST_RANKING, COMPID_ODI_RANKING, COMPID_TOUR_ONEDAY};
constexpr int BALLS_PER_SITUATION = 12;
// With up to 12 balls from each situation, one batch puts at most 64 * 12 = 768 balls between two
// readings of the clocks.
constexpr int BENCH_BATCH = 64;

// A draw below n. For n of zero or less it returns 0 without touching the generator, so an empty
// table gives index 0 and no division by zero.
int Random(int n)
{
    return n > 0 ? GameRand() % n : 0;
}

// Two different entries of ids at random (the same one when there is one).
void PickTwo(const std::vector<int>& ids, int& a, int& b)
{
    // ids must hold at least one entry, because the first lookup is not guarded; RunBalls and
    // RunBench ask MatchWorld::Ready before they get here.
    const int n = static_cast<int>(ids.size());
    const int i = Random(n);
    // The second index is drawn from one value fewer and stepped past the first, which gives each
    // other entry the same chance without drawing again. With n = 5 and i = 2 the draws 0, 1, 2, 3
    // become 0, 1, 3, 4.
    int j = n > 1 ? Random(n - 1) : 0;
    if (n > 1 && j >= i)
        ++j;
    a = ids[static_cast<size_t>(i)];
    b = ids[static_cast<size_t>(j)];
}

struct SideLists {
    std::vector<int> clubs;
    std::vector<int> nations;
};

// Gathers the sides that can be drawn: clubs are the teams with a domestic competition, nations
// are the entries of the Test ranking. The loaded team count is capped at the array's size, and
// ids without an existing side are skipped, so a short or odd table cannot lead past the array or
// to a missing side.
SideLists CollectSides()
{
    SideLists lists;
    for (const CTeam& t : g_Teams)
        if (DomesticCompetitionOf(t.mi_id) != 0)
            lists.clubs.push_back(t.mi_id);
    for (const CCompetition& c : g_Competitions)
        if (c.mi_id == COMPID_TEST_RANKING)
            for (int i = 0; i < std::min(c.mi_numTeams, CCompetition::MAX_TEAMS); ++i)
                if (SideExists(c.mi_teamIds[i]))
                    lists.nations.push_back(c.mi_teamIds[i]);
    return lists;
}

// A real match of the competition between two sides of the world.
bool NewMatch(CMatch& match, int competition, const SideLists& sides)
{
    int home = 0;
    int away = 0;
    switch (SideKindsFor(competition)) {
    case SIDEKINDS_CLUBS:
        PickTwo(sides.clubs, home, away);
        break;
    case SIDEKINDS_NATIONS:
        PickTwo(sides.nations, home, away);
        break;
    // Any other kind of match pairs a club at home with a nation as the visitor, so this case
    // needs both lists to be filled.
    default:
        home = sides.clubs[static_cast<size_t>(Random(static_cast<int>(sides.clubs.size())))];
        away = sides.nations[static_cast<size_t>(Random(static_cast<int>(sides.nations.size())))];
        break;
    }
    int ground = HomeGroundOf(home);
    // A home side without a ground of its own plays on the first ground of the world; the id stays
    // 0 when there are no grounds at all.
    if (ground == 0 && !g_Grounds.empty())
        ground = g_Grounds.front().mi_id;
    SetUpMatchBetween(match, competition, ground, home, away);
    // The set-up reports through the match's status: anything but play counts as a failure, and
    // NewSituation then stops before randomising the match.
    return match.mi_status == MATCHSTATUS_PLAY;
}

// A value from 0 to hundredths / 100 in steps of 0.01, both ends included: RandomFloat(1000) gives
// 0.00 to 10.00.
float RandomFloat(int hundredths)
{
    return static_cast<float>(Random(hundredths + 1)) / 100.0f;
}

// Runs and balls for a batsman who has batted.
void FillBattingLine(CBattingLine& line)
{
    line.mi_dots = Random(60);
    line.mi_ones = Random(30);
    line.mi_twos = Random(8);
    line.mi_threes = Random(3);
    line.mi_fours = Random(12);
    line.mi_sixes = Random(4);
    // The time at the crease follows from the balls faced at 40 seconds each, so it must be set
    // after the counts above.
    line.mi_seconds = line.GetBalls() * 40;
    // Mostly announced up to date; sometimes milestones are still owed.
    const int runs = line.GetRuns();
    // The next multiple of 50 above the runs: 120 runs give (120 / 50 + 1) * 50 = 150, and 550 is
    // the ceiling. One line in four keeps 50 whatever its runs, so a batsman on 120 still has
    // milestones to announce on the next ball.
    line.mi_nextMilestone = Random(4) == 0 ? 50 : std::min(550, (runs / 50 + 1) * 50);
}

// A finished earlier innings, so that a chase has a target.
void FillEarlierInnings(CInnings& innings)
{
    for (int p = 0; p < SIDE_PLAYERS; ++p) {
        CBattingLine& line = innings.m_batting[ClampIndex(innings.mi_battingOrder[p], SIDE_PLAYERS)];
        FillBattingLine(line);
        // The first ten in the batting order are out and the last is not out, which makes the ten
        // wickets that the all-out state below stands for.
        line.mi_howOut = p < 10 ? DISMISSAL_BOWLED : DISMISSAL_NOT_OUT;
    }
    // 150 to 449 balls, drawn separately from the batting lines, so the innings' count is not the
    // sum of the balls its batsmen faced.
    innings.mi_balls = 150 + Random(300);
    innings.mi_state = INNINGS_ALL_OUT;
    innings.mb_started = 1;
}

// Moves a freshly started match to a random point of a random innings.
void RandomiseSituation(CMatch& m)
{
    const bool limited = m.IsLimitedOvers();
    // A limited-overs match uses the first two innings slots, any other match all of them. Each
    // slot before the chosen one is filled as a finished innings, so slot 1 of a one-day match has
    // one total to chase.
    const int slot = limited ? Random(2) : Random(INNINGS_SLOTS);
    for (int s = 0; s < slot; ++s)
        FillEarlierInnings(m.m_innings[s]);
    m.mi_currentInnings = slot;
    CInnings& inn = m.m_innings[slot];
    inn.mb_started = 1;
    inn.mi_state = INNINGS_IN_PLAY;

    // The crease: `wickets` batsmen out, the two at the crease from the
    // first wickets + 2 positions.
    const int wickets = Random(10);
    const int a = Random(wickets + 2);
    // Drawn from one value fewer and stepped past a, so the two differ. With 3 wickets down,
    // positions 0 to 4 have batted; a = 1 and a draw of 1 put b at 2, leaving 0, 3 and 4 as the
    // three who are out.
    int b = Random(wickets + 1);
    if (b >= a)
        ++b;
    for (int p = 0; p < SIDE_PLAYERS; ++p) {
        // The loop runs over batting positions, while the lines are stored by slot in the side;
        // the batting order translates one into the other.
        CBattingLine& line = inn.m_batting[ClampIndex(inn.mi_battingOrder[p], SIDE_PLAYERS)];
        // Rebuilding the line from its player alone drops whatever the match start left in it but
        // keeps the slot tied to its player.
        line = CBattingLine{line.mi_player};
        line.mi_nextMilestone = 50;
        if (p > wickets + 1) {
            line.mi_howOut = DISMISSAL_DID_NOT_BAT;
            continue;
        }
        FillBattingLine(line);
        if (p == a || p == b) {
            line.mi_howOut = DISMISSAL_NOT_OUT;
        } else {
            // Picks one of three dismissal codes in a row from DISMISSAL_BOWLED, so this line
            // depends on the order of those constants.
            line.mi_howOut = DISMISSAL_BOWLED + Random(3);
            line.mi_bowlerSlot = Random(SIDE_PLAYERS);
        }
    }
    auto playerAt = [&inn](int position) {
        return inn.m_batting[ClampIndex(inn.mi_battingOrder[position], SIDE_PLAYERS)].mi_player;
    };
    // One partnership for each fallen wicket plus the current one: with 3 wickets down, entries 0
    // to 2 are ended, entry 3 is in progress and the rest are blank. An ended one simply pairs
    // positions w and w + 1; the current one must name the two who are really at the crease, lower
    // position first.
    for (int w = 0; w < SIDE_PLAYERS; ++w) {
        CPartnership& p = inn.m_partnerships[w];
        p = CPartnership{};
        if (w > wickets)
            continue;
        p.mi_batsman1 = playerAt(w == wickets ? std::min(a, b) : w);
        p.mi_batsman2 = playerAt(w == wickets ? std::max(a, b) : w + 1);
        p.mi_runs1 = Random(70);
        p.mi_runs2 = Random(70);
        // Each batsman's balls start from his runs, so a partnership has no fewer balls than runs
        // from the bat.
        p.mi_balls1 = p.mi_runs1 + Random(40);
        p.mi_balls2 = p.mi_runs2 + Random(40);
        p.mi_extras = Random(6);
        p.AddRuns(-1, 0); // the milestone bytes its total has reached
        // Half the time nothing has been shown yet; otherwise the value is the last multiple of 50
        // reached, such as 100 for a partnership of 120.
        p.mi_screenValue1 = Random(2) == 0 ? 0 : p.GetRuns() / 50 * 50;
        p.mi_state = w < wickets ? PARTNERSHIP_ENDED : PARTNERSHIP_IN_PROGRESS;
    }
    m.mi_batsmanA = a;
    m.mi_batsmanB = b;
    // The striker has to be one of the two batting positions chosen above, as CheckBall tests
    // after each ball while wickets remain.
    m.mi_striker = Random(2) == 0 ? a : b;

    // Overs become balls here: a length of 50 gives 300, and the draw below then lands on 0 to
    // 299, so at least one ball of the innings is left. The lower limit of 1 covers a length of
    // zero; matches without an over limit use 150 overs.
    const int maxBalls = limited ? std::max(1, m.mi_length * 6) : 150 * 6;
    inn.mi_balls = Random(maxBalls);
    for (int32_t& extras : inn.mi_extras)
        extras = Random(8);
    inn.m_currentOver = COverTally{};

    // The bowling side: any slot but the keeper's bowls.
    CMatchSide& fielding = m.FieldingSide();
    const int keeper = ClampIndex(fielding.GetKeeperPosition(slot), SIDE_PLAYERS);
    // Ten values are drawn and those from the keeper's slot upwards move up by one. With the
    // keeper in slot 6, a draw of 5 stays 5 and a draw of 6 becomes 7.
    auto randomBowler = [keeper]() {
        const int s = Random(SIDE_PLAYERS - 1);
        return s >= keeper ? s + 1 : s;
    };
    // The current bowler has to be settled before the remembered fielders are listed below, since
    // that list leaves him out.
    m.mi_currentBowler = randomBowler();
    m.mi_bowler1 = m.mi_currentBowler;
    // This is a separate draw, so it can name the same slot as the first bowler.
    m.mi_bowler2 = randomBowler();
    std::fill(std::begin(inn.mi_bowlingOrder), std::end(inn.mi_bowlingOrder), -1);
    inn.mi_bowlingOrder[0] = m.mi_currentBowler;
    // The fielders the field placement keeps through an over, as its first
    // ball would have chosen them: everyone but the bowler and the keeper.
    int fielder = 0;
    for (int s = 0; s < SIDE_PLAYERS && fielder < REMEMBERED_FIELDERS; ++s)
        if (s != keeper && s != m.mi_currentBowler)
            m.mi_rememberedFielders[fielder++] = fielding.m_players[s].mi_player;
    for (int s = 0; s < SIDE_PLAYERS; ++s) {
        CBowlingLine& line = inn.m_bowling[s];
        line = CBowlingLine{line.mi_player};
        if (s == keeper)
            continue;
        line.mi_balls = Random(60);
        line.mi_runs = Random(50);
        // The spell is part of the innings' bowling, so it is drawn from 0 up to and including the
        // balls bowled.
        line.mi_spellBalls = Random(line.mi_balls + 1);
    }

    // Every player's state in the match.
    for (CMatchSide* side : {&m.m_home, &m.m_away}) {
        for (CMatchPlayer& mp : side->m_players) {
            mp.mf_energy = static_cast<float>(10 + Random(91));
            mp.mf_morale = static_cast<float>(30 + Random(71));
            // A plan index counts within the list of the player's own bowling type, so the draws
            // below are limited by that list's size. A type without plans gets index 0, which
            // CheckBall accepts as well.
            const std::vector<CBowlingPlan>& plans = PlansForBowlingType(PlayerOrBlank(mp.mi_player).mi_bowlingType);
            for (int k = 0; k < SIDE_PLAYERS; ++k) {
                mp.mf_aggression[k] = static_cast<float>(Random(101));
                mp.mf_confidence[k] = RandomFloat(1000);
                mp.mi_bowlingPlans[k] = Random(static_cast<int>(plans.size()));
                mp.mi_nextPlanBall[k] = Random(12);
            }
        }
    }

    m.m_pitch.mf_bounce = RandomFloat(1000);
    m.m_pitch.mf_turn = RandomFloat(1000);
    m.m_pitch.mf_weather = static_cast<float>(Random(101));
    // In a limited-overs match the ball is as old as the innings in whole overs: 100 balls make it
    // 16. Elsewhere the age is drawn freely from 0 to 99.
    m.mi_ballAge = limited ? inn.mi_balls / 6 : Random(100);
    m.mf_ballCondition = static_cast<float>(Random(101));
    m.mi_fieldSetting = Random(static_cast<int>(g_FieldSettings.size()));
    m.mb_decisionFrequency = static_cast<uint8_t>(Random(2));
    // The draw stops at SESSION_ENTRIES - 2, one short of the last index, so a ball that moves a
    // longer match on to the next session still ends on an index that CheckBall accepts.
    m.mi_sessionIndex = limited ? Random(3) : Random(SESSION_ENTRIES - 1);
    m.mi_oversLeftToday = Random(91);
    m.mi_extrasThisOver = Random(3);
    m.mb_extraDelivery = 0;
    m.mv_replays.clear();
}

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// What is wrong after a ball, or nullptr.
const char* CheckBall(CMatch& m)
{
    // Besides the match this reads g_ballInPlay and g_viewScene, which are shared by all matches,
    // so the check has to follow directly after the ball it judges. The first broken rule is
    // returned as a string literal, which the caller must not free.
    const CBallWork& ball = m.m_ball;
    const int runs = ball.mi_runs;
    if (!(runs == 0 || runs == 1 || runs == 2 || runs == 3 || runs == 4 || runs == 6))
        return "runs outside 0, 1, 2, 3, 4, 6";
    // The outcomes are listed one by one, so the check does not depend on their codes being
    // consecutive. A new outcome has to be added here and in OUTCOMES.
    switch (ball.mi_outcome) {
    case BALL_RUNS: case BALL_NO_BALL: case BALL_WIDE: case BALL_BOWLED: case BALL_LBW: case BALL_CAUGHT:
    case BALL_RUN_OUT_STRIKER: case BALL_RUN_OUT_NON_STRIKER:
        break;
    default:
        return "outcome outside the ball outcomes";
    }
    if (!InRange(m.mi_currentInnings, 0, INNINGS_SLOTS - 1) || !InRange(m.mi_sessionIndex, 0, SESSION_ENTRIES - 1))
        return "innings or session index out of range";
    const int wickets = m.CurrentInnings().CountWickets();
    if (!InRange(wickets, 0, 10))
        return "wickets out of range";
    if (!InRange(m.mi_batsmanA, 0, SIDE_PLAYERS - 1) || !InRange(m.mi_batsmanB, 0, SIDE_PLAYERS - 1) ||
        !InRange(m.mi_striker, 0, SIDE_PLAYERS - 1))
        return "batting position out of range";
    // After the tenth wicket there may be no one left to fill the empty place, so the pair and the
    // striker are compared only before it.
    if (wickets < 10 && (m.mi_batsmanA == m.mi_batsmanB || (m.mi_striker != m.mi_batsmanA &&
                                                            m.mi_striker != m.mi_batsmanB)))
        return "the crease is inconsistent";
    if (!InRange(m.mi_currentBowler, 0, SIDE_PLAYERS - 1) || !InRange(m.mi_bowler1, 0, SIDE_PLAYERS - 1) ||
        !InRange(m.mi_bowler2, 0, SIDE_PLAYERS - 1))
        return "bowler slot out of range";
    // The inner limit keeps index 0 valid for an empty table, matching what Random(0) gives in
    // RandomiseSituation.
    if (!InRange(m.mi_fieldSetting, 0, std::max(0, static_cast<int>(g_FieldSettings.size()) - 1)))
        return "field setting out of range";
    for (const CMatchSide* side : {&m.m_home, &m.m_away})
        for (const CMatchPlayer& mp : side->m_players) {
            const int plans = static_cast<int>(PlansForBowlingType(PlayerOrBlank(mp.mi_player).mi_bowlingType).size());
            for (int32_t plan : mp.mi_bowlingPlans)
                if (!InRange(plan, 0, std::max(0, plans - 1)))
                    return "a bowling plan index out of range";
        }
    const int players = static_cast<int>(g_Players.size());
    // The ball names its striker and bowler by index into g_Players, unlike m.mi_striker above,
    // which is a batting position.
    if (!InRange(ball.mi_striker, 0, players - 1) || !InRange(ball.mi_bowler, 0, players - 1))
        return "striker or bowler of the ball out of range";
    if (!InRange(ball.mi_ballOfOver, 1, 6))
        return "ball of the over outside 1..6";
    if (!InRange(ball.mi_lengthCode, LENGTH_GOOD, LENGTH_BOUNCER) ||
        !InRange(ball.mi_movementCode, MOVE_STRAIGHT, MOVE_SPECIALITY))
        return "length or movement code out of range";
    // -1 stands for a ball without a fielder; catches and run outs are held to a stricter test
    // below.
    if (!InRange(g_ballInPlay.mi_fielder, -1, players - 1))
        return "fielder out of range";
    // A catch or a run out is the fielding side's: the catcher or the thrower.
    const bool caughtOrRunOut = ball.mi_outcome == BALL_CAUGHT || ball.mi_outcome == BALL_RUN_OUT_STRIKER ||
                                ball.mi_outcome == BALL_RUN_OUT_NON_STRIKER;
    if (caughtOrRunOut && !SideHasPlayer(m.SideById(m.CurrentInnings().mi_fieldingSide), g_ballInPlay.mi_fielder))
        return "a catch or a run out credited to a player who does not field";
    if (!InRange(g_ballInPlay.mi_chaser, -1, MARKER_COUNT - 1))
        return "chasing marker out of range";
    const int positions = static_cast<int>(g_FieldingPositions.size());
    // Every marker must have finite coordinates, but only certain slots carry a person: positions
    // are checked from the bowler to the last fielder, players from the striker to the last
    // fielder. Both ranges rely on the order of the slot constants.
    for (int s = 0; s < MARKER_COUNT; ++s) {
        const CViewMarker& marker = g_viewScene.m_markers[s];
        if (!std::isfinite(marker.mf_x) || !std::isfinite(marker.mf_y) || !std::isfinite(marker.mf_z))
            return "a scene marker is not a finite point";
        if (s >= SLOT_BOWLER && s <= SLOT_LAST_FIELDER && !InRange(marker.mi_position, POSITION_KEEPER, positions - 1))
            return "a fielder's position out of range";
        if (s >= SLOT_STRIKER && s <= SLOT_LAST_FIELDER && !InRange(marker.mi_player, 0, players - 1))
            return "a marker's player out of range";
    }
    if (!std::isfinite(ball.mf_ballX) || !std::isfinite(ball.mf_ballY) || !std::isfinite(ball.mf_shotDirection))
        return "the struck ball is not a finite point";
    return nullptr;
}

// FNV-1a over the values of every ball: the same seed must give the same
// digest whatever is done to make the ball faster.
class CBallDigest {
public:
    template <class T>
    void Add(const T& value)
    {
        // Hashes the value's bytes as they lie in memory, so the digest depends on the type's
        // width and byte order, and 0.0 differs from -0.0. A type with padding must not be passed,
        // since its padding bytes have no fixed value.
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            m_hash ^= b;
            m_hash *= 0x100000001B3ull;
        }
    }
    template <class T, size_t N>
    void Add(const T (&values)[N])
    {
        // Arrays go in element by element, which gives the same digest as adding each element by
        // hand in order.
        for (const T& v : values)
            Add(v);
    }

    // The ball's result, every value of the ball's work area, the markers
    // where the ball left them, what the watched match recorded of it and
    // the generator's state.
    void AddBall(const CMatch& m)
    {
        // The order of these calls is part of the digest: moving, adding or dropping one, or
        // changing a field's type to another width, changes the value for every seed and makes it
        // useless against earlier runs.
        const CBallWork& b = m.m_ball;
        Add(b.mi_outcome);
        Add(b.mi_runs);
        Add(b.mi_striker);
        Add(b.mi_bowler);
        Add(b.mf_bowlerSkill); Add(b.mi_bowlerForm); Add(b.mf_bowlerEnergy); Add(b.mf_bowlerMorale);
        Add(b.mi_bowlerType); Add(b.mi_bowlerConsistency); Add(b.mi_effort); Add(b.mi_spare8);
        Add(b.mf_bowlerMovement); Add(b.mi_aggression); Add(b.mi_scoringSpeed); Add(b.mf_shotSkill);
        Add(b.mf_strikerEnergy); Add(b.mi_contactClass); Add(b.mb_lofted); Add(b.mf_confidence);
        Add(b.mf_wideChance); Add(b.mf_risks); Add(b.mb_noBall); Add(b.mb_wide);
        Add(b.mi_wicketLinesPending); Add(b.mi_runUpTick); Add(b.mi_releaseTick); Add(b.mi_bounceTick);
        Add(b.mi_arrivalTick); Add(b.mf_bounceX); Add(b.mf_bounceY); Add(b.mi_viewTickNow);
        Add(b.mi_runStartTickA); Add(b.mi_runStartTickB); Add(b.mf_runSpeed); Add(b.mi_followThroughTicks);
        Add(b.mb_spare39); Add(b.mi_lastRunTick); Add(b.mi_contactTickValue); Add(b.mi_contactX);
        Add(b.mi_contactY); Add(b.mb_spare44); Add(b.mb_touchedGround); Add(b.mf_noBallChance);
        Add(b.mf_deliveryQuality); Add(b.mi_lengthCode); Add(b.mi_movementCode); Add(b.mi_spare50);
        Add(b.mi_viewTick); Add(b.mi_contactDraw); Add(b.mi_shot); Add(b.mf_shotDirection);
        Add(b.mf_distanceTravelled); Add(b.mf_shotStrength); Add(b.mf_spare59); Add(b.mf_shotHeight);
        Add(b.mb_field61); Add(b.mi_overNumber); Add(b.mi_ballOfOver); Add(b.mf_ballSpeed);
        Add(b.mi_spare67); Add(b.mi_phase); Add(b.mb_chaserAssigned); Add(b.mb_field70);
        Add(b.mf_ballX); Add(b.mf_ballY); Add(b.mi_ticksSinceContact); Add(b.mb_leavable);
        Add(b.mf_positionA); Add(b.mf_positionB); Add(b.mi_runsA); Add(b.mi_runsB);
        Add(b.mb_runningA); Add(b.mb_runningB); Add(b.mb_stop); Add(b.mb_directionA);
        Add(b.mb_directionB); Add(b.mb_endA); Add(b.mb_ballStopped); Add(b.mb_edged);
        Add(b.mb_done); Add(b.mf_releaseX); Add(b.mf_releaseY); Add(b.mf_followStartX);
        Add(b.mf_followStartY); Add(b.mf_followEndX); Add(b.mf_followEndY);
        for (const CViewMarker& marker : g_viewScene.m_markers) {
            Add(marker.mi_player); Add(marker.mi_position); Add(marker.mi_state);
            Add(marker.mf_x); Add(marker.mf_y); Add(marker.mf_z);
        }
        Add(g_ballInPlay.mi_fielder);
        Add(g_ballInPlay.mi_chaser);
        Add(m.CurrentInnings().GetTotal());
        Add(m.mi_striker);
        // The recording is added for a watched match alone, so digests of watched and unwatched
        // runs cannot be compared with each other.
        if (m.IsWatched()) {
            const CBallReplay& r = g_liveBallReplay;
            Add(r.mi_endTime);
            // The count goes in before the entries, so that a value moving from one list to the
            // next cannot go unnoticed. The cast fixes its width at eight bytes on any platform.
            Add(static_cast<uint64_t>(r.mv_events.size()));
            for (const CMatchViewEvent& e : r.mv_events) {
                Add(e.mi_start); Add(e.mi_end); Add(e.mi_code); Add(e.mb_skip); Add(e.mf_values); Add(e.mi_ints);
                Add(e.mi_colour);
                // The text is added up to its terminator; bytes behind it may be left over from a
                // longer text and would make equal balls differ.
                for (const char* c = e.ms_text; *c; ++c)
                    Add(*c);
            }
            Add(static_cast<uint64_t>(r.mv_samples.size()));
            for (const CReplaySample& s : r.mv_samples) {
                Add(s.mi_slot); Add(s.mi_tick); Add(s.mf_x); Add(s.mf_y); Add(s.mf_z);
            }
        }
        // The generator's state exposes a ball that drew one number more or fewer, even when its
        // visible result stayed the same.
        Add(GameRandState());
    }

    uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 0xCBF29CE484222325ull;
};

struct Options {
    int count = 0;
    int seed = 1;
    bool watched = false;
    bool digest = false;
    int only = -1; // bench: 0 only the unwatched figure, 1 only the watched one
};

bool ParseOptions(const std::vector<std::string>& args, bool allowWatched, Options& out)
{
    // The count has no usable default and must be given and positive, while the seed falls back to
    // 1. A flag of the other command, an unknown word, or a number that is missing or does not
    // parse fails the whole line; the caller then prints its usage.
    bool haveCount = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (allowWatched && args[i] == "--watched") {
            out.watched = true;
        } else if (allowWatched && args[i] == "--digest") {
            out.digest = true;
        } else if (!allowWatched && (args[i] == "--unwatched-only" || args[i] == "--watched-only")) {
            out.only = args[i] == "--watched-only" ? 1 : 0;
        } else if (args[i] == "--count" && i + 1 < args.size() && ParseInt(args[i + 1], out.count)) {
            haveCount = true;
            ++i;
        } else if (args[i] == "--seed" && i + 1 < args.size() && ParseInt(args[i + 1], out.seed)) {
            ++i;
        } else {
            return false;
        }
    }
    return haveCount && out.count > 0;
}

// The world ready for matches: a calendar, the weather outlook, the
// national squads. Undone by the destructor.
class MatchWorld {
public:
    MatchWorld()
    {
        g_pCalendar = &m_calendar;
        for (CClimate& climate : g_Climates)
            climate.UpdateWeatherForecast();
        AutoSelectAllCountrySquads();
        m_sides = CollectSides();
        g_viewScene.InitOnce();
    }
    ~MatchWorld()
    {
        // The matches go before the calendar pointer is cleared and before the calendar itself, a
        // member of this object, is destroyed.
        g_LiveMatches.clear();
        g_pCalendar = nullptr;
    }
    // The global calendar pointer refers to a member of this object, and a copy's destructor would
    // clear it and the live matches while the first object still needs them.
    MatchWorld(const MatchWorld&) = delete;
    MatchWorld& operator=(const MatchWorld&) = delete;

    // Has to hold before NewSituation is called, because the draws index both lists unchecked. One
    // club and one nation are enough: PickTwo then returns the same side twice.
    bool Ready() const { return !m_sides.clubs.empty() && !m_sides.nations.empty(); }

    // Match `index` of g_LiveMatches replaced by a new random situation of
    // the next competition in turn; false when the set-up failed.
    bool NewSituation(size_t index, bool watched)
    {
        // The counter moves on even when the set-up fails, so the next call tries the next
        // competition, and Situations() includes the failed attempt.
        const int competition = COMPETITIONS[m_situations++ % std::size(COMPETITIONS)];
        // Growing the list leaves empty pointers below index, so callers fill it from 0 upwards
        // without gaps.
        if (g_LiveMatches.size() <= index)
            g_LiveMatches.resize(index + 1);
        g_LiveMatches[index] = std::make_unique<CMatch>();
        CMatch& m = *g_LiveMatches[index];
        if (!NewMatch(m, competition, m_sides))
            return false;
        RandomiseSituation(m);
        m.mb_watched = watched ? 1 : 0;
        m.mb_notWatched = watched ? 0 : 1;
        return true;
    }

    long Situations() const { return m_situations; }

private:
    CCalendar m_calendar;
    SideLists m_sides;
    long m_situations = 0;
};

// One ball of a match in play.
void Bowl(CMatch& m)
{
    // The ball before may have changed the status or left a decision open; both are put back so
    // that the balls of a situation follow one another directly.
    m.mi_status = MATCHSTATUS_PLAY;
    m.mi_decision = DECISION_NONE;
    m.BowlBall();
}

bool AllOut(CMatch& m)
{
    return m.CurrentInnings().CountWickets() >= 10;
}

// This thread's processor time in seconds: the bench counts the work of
// one core, whatever else the machine runs.
double ThreadSeconds()
{
    // Time in which this thread is waiting or switched out is not counted. The structure starts at
    // zero, so it holds a defined value even if the call fails.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr int OUTCOMES[] = {BALL_RUNS,   BALL_NO_BALL, BALL_WIDE,          BALL_BOWLED,
                            BALL_LBW,    BALL_CAUGHT,  BALL_RUN_OUT_STRIKER, BALL_RUN_OUT_NON_STRIKER};

} // namespace

// Sets up one situation at a time in entry 0, bowls from it and checks after each ball, stopping
// at the first bad one. Returns 0 when the full count passed, 1 for a bad ball or a failed set-up
// and 2 for bad options.
int RunBalls(const std::vector<std::string>& args)
{
    Options options;
    if (!ParseOptions(args, true, options)) {
        std::fprintf(stderr, "usage: matchtool [--game DIR] balls --count N --seed S [--watched] [--digest]\n");
        return 2;
    }
    // Seeded before the world is made ready, so that anything drawn while preparing it also
    // follows from the seed.
    GameSrand(static_cast<uint32_t>(options.seed));
    MatchWorld world;
    if (!world.Ready()) {
        std::fprintf(stderr, "matchtool: the world has no clubs or nations to play\n");
        return 1;
    }

    std::map<int, long> runs;
    std::map<int, long> outcomes;
    // Zero entries make results that did not occur appear in the report too, so two reports can be
    // compared column by column.
    for (int r : {0, 1, 2, 3, 4, 6})
        runs[r] = 0;
    for (int o : OUTCOMES)
        outcomes[o] = 0;
    long balls = 0;
    long totalRuns = 0;
    long fielded = 0;       // balls that went through the ball in play
    long fieldedTicks = 0;
    long atTickLimit = 0;
    CBallDigest digest;
    const auto start = std::chrono::steady_clock::now();
    while (balls < options.count) {
        if (!world.NewSituation(0, options.watched)) {
            std::fprintf(stderr, "matchtool: situation %ld could not be set up\n", world.Situations());
            return 1;
        }
        g_simulatedMatch = 0;
        CMatch& m = *g_LiveMatches[0];
        for (int k = 0; k < BALLS_PER_SITUATION && balls < options.count && !AllOut(m); ++k) {
            Bowl(m);
            ++balls;
            ++runs[m.m_ball.mi_runs];
            ++outcomes[m.m_ball.mi_outcome];
            totalRuns += m.m_ball.mi_runs;
            if (options.digest)
                digest.AddBall(m);
            // A ball decided without play in the field has no contact to measure from. For the
            // others the ticks run from contact to the end: contact at 120 and a last tick of 300
            // add 180.
            if (!g_ballInPlay.mb_ballDecided) {
                ++fielded;
                fieldedTicks += m.m_ball.mi_viewTickNow - g_ballInPlay.mi_contactTick;
                atTickLimit += m.m_ball.mi_viewTickNow > BALL_TICK_LIMIT;
            }
            if (const char* fault = CheckBall(m)) {
                std::printf("bad ball %ld (situation %ld, competition %d, innings %d, over %d.%d, outcome %d, runs "
                            "%d): %s\n",
                            balls, world.Situations(), m.mi_competitionId, m.mi_currentInnings,
                            m.m_ball.mi_overNumber, m.m_ball.mi_ballOfOver, m.m_ball.mi_outcome, m.m_ball.mi_runs,
                            fault);
                return 1;
            }
        }
    }
    // Wall-clock time over everything, set-up and checks included, so it is no measure of bowling
    // speed; RunBench gives that.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("balls: %ld in %ld situations (%s), %.2f s\n", balls, world.Situations(),
                options.watched ? "watched" : "not watched", seconds);
    std::printf("runs:");
    for (const auto& [value, n] : runs)
        std::printf(" %d=%ld", value, n);
    std::printf("\nruns per ball: %.3f\n", balls ? static_cast<double>(totalRuns) / static_cast<double>(balls) : 0.0);
    std::printf("outcomes:");
    for (const auto& [value, n] : outcomes)
        std::printf(" %d=%ld", value, n);
    std::printf("\nball in play: %ld balls, %.1f view ticks each after contact, %ld stopped at the tick limit\n",
                fielded, fielded ? static_cast<double>(fieldedTicks) / static_cast<double>(fielded) : 0.0,
                atTickLimit);
    if (options.digest)
        std::printf("digest: %016llx\n", static_cast<unsigned long long>(digest.Value()));
    std::printf("all balls good\n");
    return 0;
}

int RunBench(const std::vector<std::string>& args)
{
    Options options;
    if (!ParseOptions(args, false, options)) {
        std::fprintf(stderr, "usage: matchtool [--game DIR] bench --count N --seed S [--unwatched-only | "
                             "--watched-only]\n");
        return 2;
    }
    MatchWorld world;
    if (!world.Ready()) {
        std::fprintf(stderr, "matchtool: the world has no clubs or nations to play\n");
        return 1;
    }
    for (bool watched : {false, true}) {
        // With -1 both passes run. With 1 the pass for false is skipped, with 0 the pass for true.
        if (options.only >= 0 && watched != (options.only == 1))
            continue;
        // Seeding again for each pass starts both from the same generator state, so the second
        // does not depend on how much the first drew.
        GameSrand(static_cast<uint32_t>(options.seed));
        long balls = 0;
        std::chrono::steady_clock::duration timed{};
        double cpu = 0.0;
        while (balls < options.count) {
            // A batch of situations, set up outside the timed part.
            size_t batch = 0;
            // Stops at the first situation that fails. Its entry stays in the list at index batch,
            // but the timed loop ends before it, and a partly filled batch is still used.
            while (batch < BENCH_BATCH && world.NewSituation(batch, watched))
                ++batch;
            if (batch == 0) {
                std::fprintf(stderr, "matchtool: no situation could be set up\n");
                return 1;
            }
            // The clocks are read once for the batch: reading them for every
            // situation would cost more than a ball.
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = ThreadSeconds();
            // The index in g_simulatedMatch must follow the match being bowled. Situations left
            // over once the count is reached are dropped unused.
            for (size_t i = 0; i < batch && balls < options.count; ++i) {
                g_simulatedMatch = static_cast<int>(i);
                CMatch& m = *g_LiveMatches[i];
                // The last situation is cut to what is missing: with 1000 asked for and 995
                // bowled, n is 5.
                const int n = static_cast<int>(std::min<long>(BALLS_PER_SITUATION, options.count - balls));
                int bowled = 0;
                for (; bowled < n && !AllOut(m); ++bowled)
                    Bowl(m);
                balls += bowled;
            }
            cpu += ThreadSeconds() - c0;
            timed += std::chrono::steady_clock::now() - t0;
            // Freeing the matches comes after both clocks were read, so its cost is in neither
            // figure.
            g_LiveMatches.clear();
        }
        const double seconds = std::chrono::duration<double>(timed).count();
        auto rate = [balls](double s) { return s > 0 ? static_cast<double>(balls) / s : 0.0; };
        std::printf("%s: %ld balls in %.3f s of processor time: %.0f balls per second (wall clock %.3f s: %.0f)\n",
                    watched ? "watched" : "not watched", balls, cpu, rate(cpu), seconds, rate(seconds));
    }
    return 0;
}
