// Before each delivery: clearing the ball, the computer's tactics and the field.
//
// PrepareBall runs for every ball of every match: it clears what the last
// ball left behind, lets the computer captain of a side no human controls
// call a powerplay, pick the bowling plan and set the striker's intent, and
// reads the field and the bowling side from the plan's current ball.
// PlaceFielders then puts the scene's markers on the field and, at the first
// ball of an over, picks who fields where.
#include "engine/Match.h"

#include "world/FieldSettings.h"
#include "world/GameRand.h"
#include "world/PlanRules.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <vector>

namespace {

// The two decision frequencies the match knows.
constexpr int DECIDE_EVERY_BALL = 0;
constexpr int DECIDE_EVERY_OVER = 1;

constexpr int NEUTRAL_LEVEL = 50;           // plan level and intent before any rule

// ------------------------------------------------------------- small helpers

// A player index from the match checked against g_Players; 0 outside it.
int CheckedPlayer(int playerIndex)
{
    return PlayerByIndex(playerIndex) ? playerIndex : 0;
}

int Clamp100(int value)
{
    return std::clamp(value, 0, 100);
}

// Who is involved in the ball, every index held to its table.
struct CBallPeople {
    int strikerPosition = 0;    // batting position 0..10
    int strikerSlot = 0;        // his slot in the batting side's eleven (his batting line)
    int bowlerSlot = 0;         // fielding slot 0..10
    int wickets = 0;            // fallen in the current innings
    int inningsSlot = 0;
};

CBallPeople FindPeople(const CMatch& m)
{
    const CInnings& innings = m.CurrentInnings();
    CBallPeople people;
    people.strikerPosition = ClampIndex(m.mi_striker, SIDE_PLAYERS);
    people.strikerSlot = innings.LineIndexAtPosition(people.strikerPosition);
    people.bowlerSlot = ClampIndex(m.mi_currentBowler, SIDE_PLAYERS);
    people.wickets = innings.CountWickets();
    people.inningsSlot = m.CurrentInningsSlot();
    return people;
}

// The field setting at an index of the match; nullptr without a table.
const CFieldSetting* FieldAt(int index)
{
    if (g_FieldSettings.empty())
        return nullptr;
    return &g_FieldSettings[static_cast<size_t>(ClampIndex(index, static_cast<int>(g_FieldSettings.size())))];
}

// The fielding position at an id; nullptr for an id outside the table.
const CFieldingPosition* PositionAt(int id)
{
    if (id < 0 || static_cast<size_t>(id) >= g_FieldingPositions.size())
        return nullptr;
    return &g_FieldingPositions[static_cast<size_t>(id)];
}

// ------------------------------------------------------------------ clearing

// The ticks that mark the phases of a delivery; the delivery sets them again.
void ClearPhaseTicks(CBallWork& ball)
{
    ball.mi_runUpTick = 0;
    ball.mi_releaseTick = 0;
    ball.mi_bounceTick = 0;
    ball.mi_arrivalTick = 0;
}

void ClearBall(CMatch& m)
{
    CBallWork& ball = m.m_ball;
    ball.mi_viewTickNow = 0;
    for (int slot = 0; slot <= SLOT_UMPIRE_BOWLER_END; ++slot) {
        CViewMarker& marker = g_viewScene.m_markers[slot];
        marker.mf_prevX = marker.mf_prevY = marker.mf_prevZ = -1.0f;
        marker.mi_state = MARKER_STANDING;
    }
    g_liveBallReplay.mv_samples.clear();

    // Running between the wickets starts afresh; the run start ticks take
    // the last ball's contact tick until the ball in play sets them.
    const int lastContact = ball.mi_arrivalTick;
    ball.ResetRunning();
    ball.mi_runs = 0;
    ClearPhaseTicks(ball);
    ball.mi_runStartTickA = ball.mi_runStartTickB = lastContact;

    // The last ball's stroke and keeper's take are gone.
    g_ballInPlay.mb_struck = 0;
    g_ballInPlay.mb_throughToKeeper = 0;
    g_ballInPlay.mi_keeperTakeTick = 0;
    g_ballInPlay.mi_keeperTakeX = 0;

    // The live replay is shared by every match: a catch or a boundary of one
    // match must not colour the next ball of another, so the outcome bytes
    // go at every ball (the rest only for the watched match, below).
    g_liveBallReplay.mi_runs = 0;
    g_liveBallReplay.mb_celebration = 0;
    g_liveBallReplay.mb_chance = 0;
    g_liveBallReplay.mb_wicket = 0;
}

// ------------------------------------------------------------ when to decide

// Whether a side's captain acts on this ball. The computer captains of
// every match act at the first ball of an over (not again for a delivery
// re-bowled there): a match with a user side is decided at every ball only
// for the user's own side, whose plan ball is read afresh each ball, so that
// the computer plays the user's match as it plays any match nobody watches
// (its intents at every ball would send a new batsman in at the death at
// full aggression with no confidence yet, and his wicket would fall many
// times as often). A match of any other frequency never decides.
bool CaptainDecidesNow(const CMatch& m, bool userSide)
{
    if (m.mb_decisionFrequency == DECIDE_EVERY_BALL && userSide)
        return true;
    if (m.mb_decisionFrequency == DECIDE_EVERY_BALL || m.mb_decisionFrequency == DECIDE_EVERY_OVER)
        return m.CurrentInnings().mi_balls % 6 == 0 && m.mi_extrasThisOver == 0;
    return false;
}

// ---------------------------------------------------------------- powerplay

void CallPowerplay(CMatch& m, const CBallPeople& people)
{
    CInnings& innings = m.CurrentInnings();
    if (innings.IsPowerplayActive() || (innings.IsPowerplayTaken(1) && innings.IsPowerplayTaken(2)))
        return;
    const CPartnership& partnership = innings.m_partnerships[ClampIndex(people.wickets, SIDE_PLAYERS)];
    int chance = partnership.GetBalls() < 30 ? 50 : 25;
    const float used = m.GetOversUsedPercent();
    if (used >= 40.0f && used <= 60.0f)
        chance *= 25;
    chance = Clamp100(chance);
    if (GameRand() % 100 < chance)
        innings.StartPowerplay();
}

// ---------------------------------------------------------------- plan level

// One-day first innings: the band of the innings, the scoring rate and how
// hard the striker is going at this bowler.
int OneDaySettingLevel(const CMatch& m, const CBallPeople& people, float used, float runRate)
{
    const int w = people.wickets;
    int p = NEUTRAL_LEVEL;
    if (used < 20.0f) {
        p = 90;
        if (m.CurrentInnings().GetOvers() > 2) {
            if (runRate > 9.0f)
                p = 20;
            else if (runRate > 6.0f)
                p = 50;
        }
    } else if (used < 40.0f) {
        p = w > 3 ? 85 : 75;
        if (runRate > 9.0f)
            p -= 60;
        else if (runRate > 6.0f)
            p -= 40;
    } else if (used < 93.0f) {
        if (used < 60.0f)
            p = w < 3 ? 40 : w < 7 ? 70 : 85;
        else if (used < 80.0f)
            p = w < 3 ? 20 : w < 7 ? 50 : 75;
        else
            p = w > 7 ? 70 : 10;
        if (runRate > 8.5f)
            p -= 50;
        else if (runRate > 7.0f)
            p -= 35;
        else if (runRate > 6.0f)
            p -= 25;
    } else {
        p = w > 8 ? 60 : 10;
    }
    const CMatchSide& batting = m.SideById(m.CurrentInnings().mi_battingSide);
    const float aggression = batting.m_players[people.strikerSlot].mf_aggression[people.bowlerSlot];
    if (aggression > 85.0f)
        p -= 50;
    else if (aggression > 70.0f)
        p -= 30;
    return p;
}

// One-day chase: settled batsmen and the state of the chase.
int OneDayChaseLevel(const CMatch& m, const CBallPeople& people, int ballsFaced, float used, float runRate)
{
    int p = NEUTRAL_LEVEL;
    if (ballsFaced <= 12)
        p += 45;
    else if (ballsFaced <= 30)
        p += 15;
    if (ballsFaced >= 120)
        p -= 55;
    else if (ballsFaced >= 75)
        p -= 40;
    else if (ballsFaced >= 40)
        p -= 25;
    const int stillNeeded = m.m_innings[0].GetTotal() - m.m_innings[1].GetTotal();
    if (people.wickets > 5 && stillNeeded > 75)
        p += 3 * people.wickets;
    if (used > 60.0f) {
        const float required = m.GetRequiredRunRate();
        if (required < runRate - 2.0f)
            p -= 60;
        else if (required < runRate)
            p -= 40;
        else if (required - 3.0f > runRate)
            p += 15;
        if (stillNeeded <= 15)
            p = 60;
    }
    return p;
}

// Every other match type: by how long the striker has been in and where he
// bats, the ball's age, the tail, the session and the bowler's rank.
int GeneralLevel(const CMatch& m, const CBallPeople& people, int ballsFaced)
{
    static constexpr int TABLE[5][3] = {
        {85, 90, 95}, {80, 85, 90}, {70, 80, 85}, {50, 65, 70}, {30, 35, 45},
    };
    const int s = people.strikerSlot;
    const int row = ballsFaced <= 12 ? 0 : ballsFaced <= 24 ? 1 : ballsFaced <= 60 ? 2 : ballsFaced <= 80 ? 3 : 4;
    const int column = s <= 4 ? 0 : s <= 6 ? 1 : 2;
    int p = TABLE[row][column];
    if (m.mi_ballAge < 10)
        p = 95;
    else if (m.mi_ballAge < 20)
        p = 90;
    if (s <= 5 && people.wickets >= 7)
        p -= 35;
    const CSessionStats& session = m.m_sessions[ClampIndex(m.mi_sessionIndex, SESSION_ENTRIES)];
    if (m.mi_ballAge > 20 && session.mi_balls <= 30)
        p += 5;
    if (people.bowlerSlot == m.mi_bowlingPreference[0])
        p += 4;
    else if (people.bowlerSlot == m.mi_bowlingPreference[1])
        p += 3;
    return p;
}

int PlanLevel(const CMatch& m, const CBallPeople& people)
{
    const CInnings& innings = m.CurrentInnings();
    const int ballsFaced = innings.m_batting[people.strikerSlot].GetBalls();
    int p = NEUTRAL_LEVEL;
    if (m.mi_matchType == MATCHTYPE_ONE_DAY || m.mi_matchType == MATCHTYPE_6) {
        if (people.inningsSlot == 0)
            p = OneDaySettingLevel(m, people, m.GetOversUsedPercent(), innings.GetRunRate());
        else if (people.inningsSlot == 1)
            p = OneDayChaseLevel(m, people, ballsFaced, m.GetOversUsedPercent(), innings.GetRunRate());
    } else {
        p = GeneralLevel(m, people, ballsFaced);
    }
    return Clamp100(p);
}

// ------------------------------------------------------------- plan choice

bool RestrictionsInForce(const CMatch& m)
{
    if (!m.IsLimitedOvers())
        return false;
    if (m.mi_matchType == MATCHTYPE_ODI)
        return m.CurrentInnings().IsPowerplayActive();
    return m.GetOversUsedPercent() <= 30.0f;
}

// The plan a bowler of `bowlingType` takes from `plans` (not empty) at plan
// level p.
int ChoosePlan(const CMatch& m, const std::vector<CBowlingPlan>& plans, int bowlingType, int p)
{
    const int count = static_cast<int>(plans.size());
    // The level is scaled first so that level 100 always reaches the last plan.
    const float scaled = 0.01f * static_cast<float>(p);
    int index = static_cast<int>(static_cast<float>(count - 1) * scaled);
    index = std::clamp(index, 0, count - 1);
    index = ApplySpinTypeStep(plans, index, bowlingType);

    if (RestrictionsInForce(m) && !plans[static_cast<size_t>(index)].mb_restriction) {
        const int next = index + 1;
        if (next > count - 1)
            index = 0;
        else if (next == count - 1)
            index = next;
        else {
            const CBowlingPlan& plan = plans[static_cast<size_t>(next)];
            index = plan.mb_restriction && PlanSuitsBowlingType(plan, bowlingType) ? next : 0;
        }
    }
    return index;
}

void ChooseBowlingPlan(CMatch& m, const CBallPeople& people)
{
    CMatchPlayer& bowler = m.FieldingSide().m_players[people.bowlerSlot];
    const int bowlingType = PlayerOrBlank(bowler.mi_player).mi_bowlingType;
    const std::vector<CBowlingPlan>& plans = PlansForBowlingType(bowlingType);
    if (plans.empty())
        return; // nothing to choose from
    const int p = PlanLevel(m, people);
    const int index = ChoosePlan(m, plans, bowlingType, p);
    int32_t& current = bowler.mi_bowlingPlans[people.strikerPosition];
    if (index != current) {
        current = index;
        bowler.mi_nextPlanBall[people.strikerPosition] = 0;
    }
}

// --------------------------------------------------------- current plan ball

// The field and the bowling side from the plan the bowler uses against the
// striker. The plan's next-ball number is brought inside the plan first: a
// shorter plan chosen during an over must not be read past its end.
void ReadPlanBall(CMatch& m, const CBallPeople& people)
{
    CMatchPlayer& bowler = m.FieldingSide().m_players[people.bowlerSlot];
    const CPlayer& bowlerRecord = PlayerOrBlank(bowler.mi_player);
    const std::vector<CBowlingPlan>& plans = PlansForBowlingType(bowlerRecord.mi_bowlingType);
    if (plans.empty()) {
        m.mi_fieldSetting = 0;
        m.mb_deliverySide = 0;
        return;
    }
    const int planIndex = ClampIndex(bowler.mi_bowlingPlans[people.strikerPosition], static_cast<int>(plans.size()));
    const CBowlingPlan& plan = plans[static_cast<size_t>(planIndex)];
    const int balls = static_cast<int>(plan.mv_balls.size());
    int32_t& next = bowler.mi_nextPlanBall[people.strikerPosition];
    if (balls > 0 && (next < 0 || next >= balls))
        next = next < 0 ? 0 : next % balls;
    m.mi_fieldSetting = plan.GetBallFieldSetting(next);

    const int sideBall = plan.mi_sideBall;
    const bool roundTheWicket =
        sideBall >= 0 && sideBall < balls && plan.mv_balls[static_cast<size_t>(sideBall)].mi_side == 1;
    const bool rightArm = bowlerRecord.mi_bowlingArm == 0;
    m.mb_deliverySide = roundTheWicket == rightArm ? 1 : 0;
}

// ------------------------------------------------------------ batting intent

// Rows: the share of overs used; columns: wickets fallen.
int LimitedOversRow(float used, const float* limits, int limitCount)
{
    int row = 0;
    while (row < limitCount && used > limits[row])
        ++row;
    return row;
}

int OdiSettingIntent(const CInnings& innings, int w, float used)
{
    if (innings.IsPowerplayActive())
        return w <= 4 ? 90 - 10 * w : 90 - 5 * w;
    static constexpr float LIMITS[4] = {20.0f, 40.0f, 60.0f, 80.0f};
    static constexpr int TABLE[5][5] = {
        {85, 70, 40, 30, 20}, {90, 70, 60, 30, 35}, {95, 70, 60, 45, 40}, {100, 75, 60, 45, 55}, {100, 100, 95, 80, 80},
    };
    const int column = w == 0 ? 0 : w <= 2 ? 1 : w <= 4 ? 2 : w <= 6 ? 3 : 4;
    return TABLE[LimitedOversRow(used, LIMITS, 4)][column];
}

int OneDaySettingIntent(int w, float used)
{
    static constexpr float LIMITS[5] = {20.0f, 40.0f, 60.0f, 80.0f, 94.0f};
    static constexpr int TABLE[6][6] = {
        {85, 70, 50, 40, 20, 20},     {90, 70, 60, 30, 35, 35},    {95, 70, 60, 45, 40, 40},
        {100, 70, 60, 50, 30, 30},    {100, 100, 95, 75, 75, 30},  {100, 100, 95, 85, 75, 30},
    };
    const int column = w == 0 ? 0 : w <= 2 ? 1 : w <= 4 ? 2 : w <= 6 ? 3 : w <= 8 ? 4 : 5;
    return TABLE[LimitedOversRow(used, LIMITS, 5)][column];
}

int ShortSettingIntent(const CInnings& innings, int w, float used)
{
    if (!innings.IsPowerplayActive())
        return w <= 4 ? 90 - 10 * w : 90 - 5 * w;
    if (used >= 70.0f)
        return 100;
    return w == 0 ? 100 : w <= 2 ? 95 : w <= 4 ? 90 : w <= 6 ? 85 : 70;
}

int LimitedOversIntent(const CMatch& m, const CBallPeople& people)
{
    const CInnings& innings = m.CurrentInnings();
    const int w = people.wickets;
    const float used = m.GetOversUsedPercent();
    const int type = m.mi_matchType;
    if (people.inningsSlot == 0) {
        if (type == MATCHTYPE_ODI)
            return OdiSettingIntent(innings, w, used);
        if (type == MATCHTYPE_ONE_DAY || type == MATCHTYPE_6)
            return OneDaySettingIntent(w, used);
        return ShortSettingIntent(innings, w, used);
    }
    if (people.inningsSlot != 1)
        return NEUTRAL_LEVEL;

    const float required = m.GetRequiredRunRate();
    int g = NEUTRAL_LEVEL;
    if (type == MATCHTYPE_ODI) {
        g = required <= 3.0f ? 30 : required <= 4.0f ? 40 : required <= 6.0f ? 80 - 5 * w : 85 - 5 * w;
        if (!innings.IsPowerplayActive())
            g = w > 4 ? 70 - 5 * w : 70 - 10 * w;
        if (used >= 90.0f)
            g = 100;
    } else if (type == MATCHTYPE_ONE_DAY || type == MATCHTYPE_6) {
        g = required <= 3.0f ? 30 : required <= 4.0f ? 40 : required <= 6.0f ? 80 - 5 * w : 95 - 5 * w;
        if (used >= 90.0f)
            g = 100;
    } else {
        g = required <= 3.0f ? 50 : required <= 4.0f ? 60 : 100 - 5 * w;
        if (!innings.IsPowerplayActive())
            g = w > 4 ? 90 - 5 * w : 100 - 10 * w;
        if (used >= 80.0f)
            g = 100;
    }
    return g;
}

// Multi-day: the innings' total and the wickets in hand.
float TotalScaling(int total, int w)
{
    const float wf = static_cast<float>(w);
    if (total < 250)
        return 1.0f - wf / 18.0f;
    if (total < 350)
        return 1.0f + (10.0f - wf) / 18.0f;
    if (total < 400)
        return 1.0f + (10.0f - wf) / 16.0f;
    return 1.0f + (10.0f - wf) / 14.0f;
}

// Multi-day: the lead d of the batting side over the match.
float LeadScaling(int lead, int total, int w)
{
    const float wf = static_cast<float>(w);
    if (lead == -100 || lead == 300)
        return TotalScaling(total, w);
    if (lead < -100) {
        if (w >= 5)
            return 1.0f - wf / 18.0f;
        if (w >= 3)
            return 1.0f - wf / 16.0f;
        return 1.0f;
    }
    if (lead <= 100)
        return w > 5 ? 1.0f - wf / 18.0f : 1.0f;
    if (lead < 300) {
        if (w > 5)
            return 1.0f + (10.0f - wf) / 18.0f;
        if (w > 3)
            return 1.0f - wf / 18.0f;
        return 1.0f;
    }
    return 1.0f + (10.0f - wf) / 18.0f;
}

float MultiDayIntent(const CMatch& m, const CBallPeople& people)
{
    const CInnings& innings = m.CurrentInnings();
    const CBattingLine& line = innings.m_batting[people.strikerSlot];
    const int ballsFaced = line.GetBalls();
    const int w = people.wickets;
    const int total = innings.GetTotal();
    const int t0 = m.m_innings[0].GetTotal();
    const int t1 = m.m_innings[1].GetTotal();
    const bool followOn = m.mi_followOnState == FOLLOW_ON_ENFORCED;

    float g = ballsFaced < 5 ? 40.0f : ballsFaced < 20 ? 50.0f : ballsFaced < 40 ? 60.0f : ballsFaced < 70 ? 65.0f : 70.0f;
    switch (people.inningsSlot) {
    case 0:
        g *= 1.0f + 0.005f * static_cast<float>(line.GetRuns());
        g *= TotalScaling(total, w);
        break;
    case 1:
        if (t0 - t1 <= 150)
            g *= TotalScaling(total, w);
        break;
    case 2:
        if (followOn)
            g = static_cast<float>(60 - w / 2);
        else
            g *= LeadScaling(t0 - t1 + m.m_innings[2].GetTotal(), total, w);
        break;
    default:
        if (followOn)
            g *= LeadScaling(t1 - t0 + m.m_innings[3].GetTotal(), total, w);
        else
            g = static_cast<float>(60 - w / 2);
        break;
    }
    return g;
}

void SetBattingIntent(CMatch& m, const CBallPeople& people)
{
    int g = NEUTRAL_LEVEL;
    if (m.IsLimitedOvers())
        g = LimitedOversIntent(m, people);
    else if (m.IsMultiDay())
        g = static_cast<int>(MultiDayIntent(m, people));
    CMatchPlayer& striker = m.BattingSide().m_players[people.strikerSlot];
    striker.mf_aggression[people.bowlerSlot] = static_cast<float>(Clamp100(g));
}

// --------------------------------------------------------- people of the ball

void SetBallPeople(CMatch& m, const CBallPeople& people)
{
    const CInnings& innings = m.CurrentInnings();
    CBallWork& ball = m.m_ball;
    ball.mi_striker = CheckedPlayer(innings.m_batting[people.strikerSlot].mi_player);
    ball.mi_bowler = CheckedPlayer(innings.m_bowling[people.bowlerSlot].mi_player);
    ball.mi_overNumber = innings.mi_balls / 6;
    ball.mi_ballOfOver = innings.mi_balls % 6 + 1;
    ClearPhaseTicks(ball);
    if (m.mi_currentBowler < 0 || m.mi_currentBowler >= SIDE_PLAYERS)
        DebugLog("Illegal bowler! %d match %d v %d innings %d", m.mi_currentBowler, m.mi_homeId, m.mi_awayId,
                 m.mi_currentInnings);
    if (m.mi_striker < 0 || m.mi_striker >= SIDE_PLAYERS)
        DebugLog("Illegal batsman facing!");
}

// ------------------------------------------------------------------- fielders

enum PositionClass { POSITION_CLOSE, POSITION_RING, POSITION_DEEP };

PositionClass ClassOfPosition(int id)
{
    const CFieldingPosition* position = PositionAt(id);
    if (!position)
        return POSITION_CLOSE; // the bowler, the keeper and unknown ids stand close
    if (position->mi_attack < 0)
        return POSITION_DEEP;
    return position->mi_attack <= 3 ? POSITION_RING : POSITION_CLOSE;
}

// How well a player suits a position of the class, by where he likes to field.
// In 64 bits: a skill is any int in a damaged record.
int64_t FielderScore(const CPlayer& player, PositionClass kind)
{
    switch (player.mi_fieldingPosition) {
    case 1: // slips
    case 3:
        return (kind == POSITION_CLOSE ? 500 : kind == POSITION_RING ? 250 : 25) + int64_t{player.mi_nearCatching};
    case 0: // mid and covers
        return (kind == POSITION_RING ? 500 : 100) + int64_t{player.mi_throwingAccuracy};
    default: // boundary
        return (kind == POSITION_CLOSE ? 25 : kind == POSITION_RING ? 250 : 500) + int64_t{player.mi_farCatching};
    }
}

constexpr int POSITION_FOR_RESTING_BOWLER = 4;

// The fielding slot that takes the position `id`, given who is placed.
int PickFielder(const CMatch& m, const CMatchSide& side, int id, const bool placed[SIDE_PLAYERS])
{
    const PositionClass kind = ClassOfPosition(id);
    int best = -1;
    int64_t bestScore = 0;
    for (int slot = 0; slot < SIDE_PLAYERS; ++slot) {
        int64_t score;
        if (placed[slot])
            score = -500;
        else if (id == POSITION_FOR_RESTING_BOWLER && slot != m.mi_currentBowler &&
                 (slot == m.mi_bowler1 || slot == m.mi_bowler2))
            score = 750;
        else
            score = FielderScore(PlayerOrBlank(side.m_players[slot].mi_player), kind);
        if (score > bestScore) {
            bestScore = score;
            best = slot;
        }
    }
    if (best >= 0)
        return best;
    // Nobody suits the position: the first player not yet placed, so that
    // no one stands in two places.
    for (int slot = 0; slot < SIDE_PLAYERS; ++slot)
        if (!placed[slot])
            return slot;
    return 0;
}

void PlaceMarker(int slot, int player, int position, float x, float y)
{
    CViewMarker& marker = g_viewScene.m_markers[slot];
    marker.mi_kind = CViewScene::KindOfSlot(slot);
    marker.mi_player = player;
    marker.mi_position = position;
    marker.mf_x = x;
    marker.mf_y = y;
}

void RecordTrack(int slot)
{
    const CViewMarker& marker = g_viewScene.m_markers[slot];
    CMarkerTrack& track = g_liveBallReplay.m_tracks[slot];
    track.mi_player = marker.mi_player;
    track.mi_position = marker.mi_position;
    track.mf_x = marker.mf_x;
    track.mf_y = marker.mf_y;
}

// Mirror image of the field for a left-handed striker.
constexpr float LEFT_HANDED_MIRROR = 782.0f;

} // namespace

// --------------------------------------------------------------------- ball

void CMatch::PrepareBall()
{
    ClearBall(*this);
    const CBallPeople people = FindPeople(*this);

    const bool fieldingUser = SideIsHuman(CurrentInnings().mi_fieldingSide);
    const bool battingUser = SideIsHuman(CurrentInnings().mi_battingSide);
    if (CaptainDecidesNow(*this, fieldingUser)) {
        if (!fieldingUser && mi_matchType == MATCHTYPE_ODI)
            CallPowerplay(*this, people);
        if (!fieldingUser)
            ChooseBowlingPlan(*this, people);
        ReadPlanBall(*this, people);
    }
    if (!battingUser && CaptainDecidesNow(*this, false))
        SetBattingIntent(*this, people);

    if (IsWatched()) {
        // A fresh replay that keeps the lists' room from the last ball.
        std::vector<CReplaySample> samples = std::move(g_liveBallReplay.mv_samples);
        std::vector<CMatchViewEvent> events = std::move(g_liveBallReplay.mv_events);
        samples.clear();
        events.clear();
        g_liveBallReplay = CBallReplay{};
        g_liveBallReplay.mv_samples = std::move(samples);
        g_liveBallReplay.mv_events = std::move(events);
    }

    SetBallPeople(*this, people);
    m_ball.mi_wicketLinesPending = 0;
}

void CMatch::PlaceFielders()
{
    const int inningsSlot = CurrentInningsSlot();
    const CInnings& innings = CurrentInnings();
    const CMatchSide& fielding = SideById(innings.mi_fieldingSide);
    const bool leftHanded = PlayerOrBlank(m_ball.mi_striker).mi_battingHand == 1;
    const CFieldSetting* field = FieldAt(mi_fieldSetting);

    // Batsmen, the hidden ball and bowler, the keeper and the umpires.
    const int nonStrikerPosition = ClampIndex(mi_striker == mi_batsmanA ? mi_batsmanB : mi_batsmanA, SIDE_PLAYERS);
    const int nonStriker = CheckedPlayer(innings.LineAtPosition(nonStrikerPosition).mi_player);
    PlaceMarker(SLOT_BALL, 0, 0, -1.0f, -1.0f);
    PlaceMarker(SLOT_STRIKER, m_ball.mi_striker, 0, leftHanded ? 391.0f : 394.0f, 257.0f);
    PlaceMarker(SLOT_NON_STRIKER, nonStriker, 0, mb_deliverySide ? 393.0f : 400.0f, 310.0f);

    bool placed[SIDE_PLAYERS] = {};
    const int bowlerSlot = ClampIndex(mi_currentBowler, SIDE_PLAYERS);
    int bowler = fielding.m_players[bowlerSlot].mi_player;
    if (!PlayerByIndex(bowler)) {
        DebugLog("ERROR: Illegal bowler here!");
        bowler = 0;
    }
    placed[bowlerSlot] = true;
    PlaceMarker(SLOT_BOWLER, bowler, POSITION_BOWLER, -1.0f, -1.0f);

    const int keeperSlot = ClampIndex(fielding.GetKeeperPosition(inningsSlot), SIDE_PLAYERS);
    placed[keeperSlot] = true;
    const bool keeperUp = field && field->mb_keeperUp == 1;
    PlaceMarker(SLOT_KEEPER, CheckedPlayer(fielding.m_players[keeperSlot].mi_player), POSITION_KEEPER, 392.0f,
                keeperUp ? 245.0f : 208.0f);

    PlaceMarker(SLOT_UMPIRE_BOWLER_END, 0, 0, 395.0f, 330.0f);
    PlaceMarker(SLOT_UMPIRE_SQUARE_LEG, 0, 0, leftHanded ? 270.0f : 520.0f, 265.0f);

    // The nine fielders: positions from the field, players chosen afresh at
    // the first ball of an over and remembered for the rest of it.
    mb_overStart = innings.mi_balls % 6 == 0 ? 1 : 0;
    for (int i = 0; i < CFieldSetting::FIELDERS; ++i) {
        const int slot = SLOT_FIRST_FIELDER + i;
        const int id = field ? field->mi_positions[i] : 0;
        float x = 0.0f;
        float y = 0.0f;
        if (const CFieldingPosition* position = PositionAt(id)) {
            x = static_cast<float>(position->mi_x);
            y = static_cast<float>(position->mi_y);
            if (leftHanded)
                x = LEFT_HANDED_MIRROR - x;
        }
        int player;
        if (mb_overStart) {
            const int chosen = PickFielder(*this, fielding, id, placed);
            placed[chosen] = true;
            player = CheckedPlayer(fielding.m_players[chosen].mi_player);
            mi_rememberedFielders[i] = player;
        } else {
            player = CheckedPlayer(mi_rememberedFielders[i]);
        }
        PlaceMarker(slot, player, id, x, y);
    }

    for (int slot = SLOT_BOWLER; slot <= SLOT_LAST_FIELDER; ++slot)
        RecordTrack(slot);
}
