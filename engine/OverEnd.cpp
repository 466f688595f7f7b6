// The end of an over and the captain's choice of bowler: the maiden, the
// change of ends and of strike, tiredness and recovery, the wear of ball and
// pitch, the new ball, the forced powerplays of a one-day international, and
// who bowls next (the computer captain, or the user's answer).
//
// This runs once an over in every match of the world, so nothing here
// allocates or formats text except the watched match's over summary, the
// over list (reserved once per innings) and the rare new-ball log entry.
#include "engine/Match.h"

#include "world/GameRand.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>

namespace {

constexpr float ENERGY_FULL = 100.0f;
constexpr float ENERGY_FLOOR = 15.0f;
constexpr double BOWLER_OVER_REFUND = 0.038;

// By bowling type 0..6 (a type outside that range reads type 0).
constexpr double BOWLER_LOSS[7] = {4.0, 5.0, 4.8, 4.6, 3.0, 3.5, 3.5};
constexpr double FIELDER_RECOVERY[7] = {1.8, 2.5, 2.32, 2.12, 2.1, 2.0, 2.1};

constexpr double BATSMAN_RECOVERY_FACTOR = 1.25;

// A batsman's loss over an over by weather category 1..6, on top of his
// skill term; any other category gives the flat value.
constexpr double GOOD_BATSMAN_LOSS[6] = {1.0, 1.03, 1.07, 1.11, 1.18, 1.28};    // skill 70 or more
constexpr double MIDDLE_BATSMAN_LOSS[6] = {1.0, 1.05, 1.1, 1.15, 1.28, 1.5};    // 50 to below 70
constexpr double WEAK_BATSMAN_LOSS[6] = {1.2, 1.25, 1.3, 1.45, 1.55, 1.75};     // below 50
constexpr double GOOD_SKILL_FACTOR = 0.009090909;
constexpr double WEAK_SKILL_FACTOR = 0.02;

constexpr double BALL_WEAR_LIMITED = 1.386;
constexpr double BALL_WEAR_MULTI_DAY = 1.104;

constexpr int ODI_SECOND_POWERPLAY_OVERS = 40;
constexpr int ODI_THIRD_POWERPLAY_OVERS = 45;

constexpr float KEEPER_SCORE = -5.0f;
constexpr float BOWLED_OUT_SCORE = -10.0f;
constexpr int FALLBACK_OPENER_1 = 9;
constexpr int FALLBACK_OPENER_2 = 10;

int TypeColumn(int bowlingType)
{
    return bowlingType >= 0 && bowlingType <= 6 ? bowlingType : 0;
}

int BowlingTypeOf(int playerIndex)
{
    return PlayerOrBlank(playerIndex).mi_bowlingType;
}

// The fielding side's slot the keeper stands in for the current innings.
int KeeperSlot(CMatch& m)
{
    return m.FieldingSide().GetKeeperPosition(m.CurrentInningsSlot());
}

int CompletedOvers(const CBowlingLine& line)
{
    return line.mi_balls / 6;
}

bool HasBowledQuota(const CMatch& m, const CBowlingLine& line)
{
    return m.IsLimitedOvers() && CompletedOvers(line) >= m.m_conditions.mi_oversPerBowler;
}

void AddToBowlingOrder(CInnings& innings, int slot)
{
    for (int32_t& entry : innings.mi_bowlingOrder) {
        if (entry == slot)
            return;
        if (entry < 0) {
            entry = slot;
            return;
        }
    }
}

// A bowler comes on for a new spell.
void ClearSpell(CBowlingLine& line)
{
    line.mi_spellBalls = 0;
    line.mi_spellWickets = 0;
    line.mi_spellRuns = 0;
    line.mi_overRuns = 0;
    line.mi_spellMaidens = 0;
}

// Slot replaces the current bowler at his end and comes on.
void BringOn(CMatch& m, int slot)
{
    if (m.mi_currentBowler == m.mi_bowler1) {
        m.mi_bowler1 = slot;
        m.mi_endChanged = 1;
    } else {
        m.mi_bowler2 = slot;
        m.mi_endChanged = 2;
    }
    m.mi_currentBowler = slot;
    CInnings& innings = m.CurrentInnings();
    ClearSpell(innings.m_bowling[slot]);
    AddToBowlingOrder(innings, slot);
}

// The opening pair of an innings: both fall back to 9 and 10 when either
// slot is not one of the eleven, and when both name the same bowler (one
// man may not bowl from both ends).
void SetOpeningPair(CMatch& m)
{
    const CMatchSide& side = m.FieldingSide();
    m.mi_bowler1 = side.mi_openingBowler1;
    m.mi_bowler2 = side.mi_openingBowler2;
    if (!IsSideIndex(m.mi_bowler1) || !IsSideIndex(m.mi_bowler2) || m.mi_bowler1 == m.mi_bowler2) {
        m.mi_bowler1 = FALLBACK_OPENER_1;
        m.mi_bowler2 = FALLBACK_OPENER_2;
    }
    // The innings' start made the current bowler one of the pair; one that
    // is neither (a pair that fell back) opens from the first end.
    if (m.mi_currentBowler != m.mi_bowler1 && m.mi_currentBowler != m.mi_bowler2)
        m.mi_currentBowler = m.mi_bowler1;
}

// Whether the bowler's energy keeps him on. Each band's draw is made only
// when his energy falls short of it, and the first band that lets him go
// ends the test.
bool KeptByEnergy(float e)
{
    return e >= 30.0f && (e >= 45.0f || GameRand() % 10 > 8) && (e >= 55.0f || GameRand() % 10 > 6) &&
           (e >= 65.0f || GameRand() % 12 > 7) && (e >= 80.0f || GameRand() % 12 > 7);
}

// Whether the captain takes the bowler about to bowl off. The tests run in
// this order and stop at the first that takes him off, so a draw is made
// only where the test reaches it.
bool WantsChange(CMatch& m)
{
    CInnings& innings = m.CurrentInnings();
    const int slot = ClampIndex(m.mi_currentBowler, SIDE_PLAYERS);
    const CBowlingLine& line = innings.m_bowling[slot];
    const bool limited = m.IsLimitedOvers();

    if (HasBowledQuota(m, line))
        return true;
    if (m.mi_ballAge == 0 || m.mi_ballAge == 1)
        return true;
    if (!limited || m.GetOversUsedPercent() < 80.0f) {
        if (!KeptByEnergy(m.FieldingSide().m_players[slot].mf_energy))
            return true;
    }

    const int balls = line.mi_spellBalls;
    if (balls > 5) {
        const int q = line.mi_spellRuns / balls;
        if (q > 3 || (q > 2 && GameRand() % 12 < 9) || (q > 1.5 && GameRand() % 12 < 7 && balls > 11) ||
            (q > 1.2 && GameRand() % 22 < 6 && balls > 11))
            return true;
    }
    if (limited)
        return (balls > 30 && GameRand() % 20 < 18) || (balls > 18 && GameRand() % 43 < 20);
    return (balls > 42 && GameRand() % 20 < 15) || (balls > 24 && GameRand() % 33 < 7);
}

void Scale(float& score, double factor)
{
    score = static_cast<float>(score * factor);
}

// The ball-age factor of a multi-day match by p = 90 - ball age (rows) and
// bowling type (columns 0..5; types 5 and 6 share the last).
double BallAgeFactor(int p, int bowlingType)
{
    static constexpr double TABLE[6][6] = {
        {0.1, 1.05, 1.03, 1.01, 0.7, 0.55},   // 86 or more
        {0.1, 1.01, 1.015, 1.018, 0.9, 0.95}, // 71 to 85
        {0.1, 0.89, 0.86, 0.83, 0.7, 1.1},    // 51 to 70
        {0.1, 0.98, 1.005, 1.01, 1.03, 1.2},  // 35 to 50
        {0.1, 0.9, 0.9, 0.9, 0.95, 1.25},     // 11 to 34
        {0.1, 1.4, 1.2, 1.0, 0.95, 0.5},      // 10 or less
    };
    const int row = p >= 86 ? 0 : p >= 71 ? 1 : p >= 51 ? 2 : p >= 35 ? 3 : p >= 11 ? 4 : 5;
    const int column = std::min(TypeColumn(bowlingType), 5);
    return TABLE[row][column];
}

// How much the captain wants the bowler in `slot` for the next over.
float BowlerScore(CMatch& m, int slot, int keeperSlot)
{
    if (slot == keeperSlot)
        return KEEPER_SCORE;
    const CInnings& innings = m.CurrentInnings();
    const CBowlingLine& line = innings.m_bowling[slot];
    const CMatchSide& side = m.FieldingSide();
    const CMatchPlayer& player = side.m_players[slot];
    const bool limited = m.IsLimitedOvers();
    const int overs = CompletedOvers(line);
    float score = static_cast<float>(GetBowlingRating(player.mi_player));

    // Economy in this innings, whole runs an over.
    const int r = overs > 0 ? line.mi_runs / overs : 0;
    if (!limited) {
        if (overs > 6) {
            if (r > 7)
                Scale(score, 0.4);
            else if (r > 5)
                Scale(score, 0.7);
            else if (r > 4.5)
                Scale(score, 0.8);
            else if (r < 3)
                Scale(score, 1.05);
        }
    } else {
        if (overs > 3 && m.GetOversUsedPercent() < 75.0f) {
            if (r > 9)
                Scale(score, 0.35);
            else if (r > 6)
                Scale(score, 0.45);
            else if (r > 5)
                Scale(score, 0.6);
            else if (r > 4.5)
                Scale(score, 0.8);
            else if (r < 3)
                Scale(score, 1.1);
        }
        if (overs > 6) {
            if (r > 10)
                Scale(score, 0.15);
            else if (r > 8)
                Scale(score, 0.3);
        }
    }

    // Workload.
    if (overs > 15)
        Scale(score, 0.95);
    if (overs > 20)
        Scale(score, 0.9);
    if (overs > 25)
        Scale(score, 0.85);
    if (limited && m.GetOversUsedPercent() < 50.0f) {
        if (overs > 4)
            Scale(score, 0.65);
        if (overs > 5)
            Scale(score, 0.55);
        if (overs > 6)
            Scale(score, 0.45);
    }

    if (!limited) {
        // Energy: a value lying in two bands gets both factors.
        const float e = player.mf_energy;
        if (e > -1.0f && e < 30.0f)
            Scale(score, 0.1);
        if (e > 29.0f && e < 55.0f)
            Scale(score, 0.25);
        if (e > 54.0f && e < 65.0f)
            Scale(score, 0.6);
        if (e > 64.0f && e < 85.0f)
            Scale(score, 0.8);

        // The ball's age against his type, and the openers with a ball
        // long past due.
        const int p = 90 - m.mi_ballAge;
        Scale(score, BallAgeFactor(p, BowlingTypeOf(player.mi_player)));
        if (p <= 2 && (slot == side.mi_openingBowler1 || slot == side.mi_openingBowler2))
            Scale(score, 5.0);
    }

    if (HasBowledQuota(m, line))
        return BOWLED_OUT_SCORE;
    return score;
}

} // namespace

// ------------------------------------------------------------- energies

void CMatchPlayer::TireBowler()
{
    const double loss = BOWLER_LOSS[TypeColumn(BowlingTypeOf(mi_player))];
    mf_energy = std::max(static_cast<float>(mf_energy - loss + BOWLER_OVER_REFUND), ENERGY_FLOOR);
}

void CMatchPlayer::TireBatsman(int weatherCategory)
{
    const double s = PlayerOrBlank(mi_player).GetBattingSkill();
    const bool known = weatherCategory >= 1 && weatherCategory <= 6;
    const int c = known ? weatherCategory - 1 : 0;
    double loss;
    if (s >= 70.0)
        loss = known ? (100.0 - s) * GOOD_SKILL_FACTOR + GOOD_BATSMAN_LOSS[c] : 1.0;
    else if (s >= 50.0)
        loss = known ? (100.0 - s) * GOOD_SKILL_FACTOR + MIDDLE_BATSMAN_LOSS[c] : 1.0;
    else
        loss = known ? (100.0 - s) * WEAK_SKILL_FACTOR + WEAK_BATSMAN_LOSS[c] : 1.2;
    mf_energy = std::max(static_cast<float>(mf_energy - loss), ENERGY_FLOOR);
}

void CMatchPlayer::Recover(int kind)
{
    // Nobody comes back fresher than fresh.
    if (kind == 1)
        mf_energy = std::min(static_cast<float>(mf_energy + FIELDER_RECOVERY[TypeColumn(BowlingTypeOf(mi_player))]),
                             ENERGY_FULL);
    else if (kind == 2)
        mf_energy = std::min(static_cast<float>(mf_energy * BATSMAN_RECOVERY_FACTOR), ENERGY_FULL);
}

// -------------------------------------------------------------- the over

void CMatch::EndOver()
{
    CInnings& innings = CurrentInnings();
    const int bowlerSlot = ClampIndex(mi_currentBowler, SIDE_PLAYERS);
    CBowlingLine& bowler = innings.m_bowling[bowlerSlot];

    AddOverSummary();
    SwapStrike();

    // The over's tally names the man who bowled it, whoever was expected.
    if (innings.mv_overTallies.capacity() == 0)
        innings.mv_overTallies.reserve(
            IsLimitedOvers() && mi_length > 0 ? static_cast<size_t>(std::min(mi_length, MAX_INNINGS_OVERS)) : 256);
    innings.m_currentOver.mi_bowler = bowler.mi_player;
    innings.mv_overTallies.push_back(innings.m_currentOver);
    innings.m_currentOver = COverTally{};

    // A maiden: not a run off this over, wides and no balls included.
    if (bowler.mi_overRuns == 0) {
        bowler.mi_maidens += 1;
        bowler.mi_spellMaidens += 1;
    }
    bowler.mi_overRuns = 0;

    mb_endToggle = mb_endToggle ? 0 : 1;
    mi_extrasThisOver = 0;
    mi_spare69 = 0;
    AddToBowlingOrder(innings, bowlerSlot);

    // Tiredness and rest.
    CMatchSide& fielding = FieldingSide();
    fielding.m_players[bowlerSlot].TireBowler();
    for (int k = 0; k < SIDE_PLAYERS; ++k)
        if (k != bowlerSlot && k != mi_bowler1 && k != mi_bowler2)
            fielding.m_players[k].Recover(1);
    CMatchSide& batting = BattingSide();
    const int creaseA = innings.LineIndexAtPosition(mi_batsmanA);
    const int creaseB = innings.LineIndexAtPosition(mi_batsmanB);
    for (int k = 0; k < SIDE_PLAYERS; ++k)
        if (k != creaseA && k != creaseB)
            batting.m_players[k].Recover(2);
    const int category = GetTodayWeatherCategory();
    batting.m_players[creaseA].TireBatsman(category);
    if (creaseB != creaseA)
        batting.m_players[creaseB].TireBatsman(category);

    SwapEnds();
    const bool multiDay = IsMultiDay();
    WearBall(multiDay ? 2 : 1);

    // Conditions without a new-ball figure (0) have no new ball, rather than
    // a new one every over.
    const int newBallDue = m_conditions.mi_newBallOvers;
    if (multiDay && newBallDue > 0 && mi_ballAge >= newBallDue) {
        if (SideIsHuman(mi_fieldingSide)) {
            mb_offerNewBall = 1;
        } else {
            NewBall();
            const CBattingLine& a = innings.LineAtPosition(mi_batsmanA);
            const CBattingLine& b = innings.LineAtPosition(mi_batsmanB);
            LogEvent(MATCHEVENT_NEW_BALL, innings.mi_battingSide, innings.GetTotal(), innings.CountWickets(),
                     innings.GetOvers(), innings.GetBallsInOver(), a.mi_player, a.GetRuns(), b.mi_player, b.GetRuns(),
                     0);
            if (HasHumanSide())
                mb_newBallTaken = 1;
        }
    }

    WearPitch(multiDay ? mi_dayIndex : 0);
    if (mi_oversLeftToday > 0)
        mi_oversLeftToday -= 1;

    if (!SideIsHuman(mi_fieldingSide))
        ChooseBowlerForOver();

    if (mi_matchType == MATCHTYPE_ODI) {
        const int overs = innings.GetOvers();
        if ((overs == ODI_SECOND_POWERPLAY_OVERS && !innings.IsPowerplayTaken(1)) ||
            (overs == ODI_THIRD_POWERPLAY_OVERS && !innings.IsPowerplayTaken(2)))
            innings.StartPowerplay();
    }

    if (HasHumanSide())
        mi_decision = DECISION_WAIT_USER;

    innings.m_currentOver.mi_bowler = innings.m_bowling[ClampIndex(mi_currentBowler, SIDE_PLAYERS)].mi_player;
}

void CMatch::SwapEnds()
{
    mi_currentBowler = mi_currentBowler == mi_bowler1 ? mi_bowler2 : mi_bowler1;
}

// ---------------------------------------------------------- the captain

void CMatch::ChooseBowlerForOver()
{
    CInnings& innings = CurrentInnings();
    if (innings.mi_balls == 0) {
        SetOpeningPair(*this);
        return;
    }
    if (innings.GetOvers() <= 2 || !WantsChange(*this))
        return;

    const int keeperSlot = KeeperSlot(*this);
    float scores[SIDE_PLAYERS];
    for (int k = 0; k < SIDE_PLAYERS; ++k)
        scores[k] = BowlerScore(*this, k, keeperSlot);

    auto atAnEnd = [this](int slot) { return slot == mi_bowler1 || slot == mi_bowler2; };
    int held = atAnEnd(0) ? (atAnEnd(1) ? 2 : 1) : 0;
    for (int k = 0; k < SIDE_PLAYERS; ++k) {
        if (k == mi_currentBowler || atAnEnd(k))
            continue;
        if (scores[k] >= scores[held])
            held = k;
    }
    BringOn(*this, held);
}

bool CMatch::MayChooseBowler(int slot) const
{
    if (!IsSideIndex(slot))
        return false;
    const CInnings& innings = CurrentInnings();
    const int otherEnd = mi_currentBowler == mi_bowler1 ? mi_bowler2 : mi_bowler1;
    const int keeper = SideById(innings.mi_fieldingSide).GetKeeperPosition(CurrentInningsSlot());
    auto mayBowl = [&](int s) {
        return !HasBowledQuota(*this, innings.m_bowling[s]) && s != otherEnd && s != keeper;
    };
    if (!mayBowl(slot))
        return false;
    // An exhausted bowler (the energy below which CanBowlerContinue stops
    // him) would be stopped again before his first ball and the user asked
    // once more: he is refused while a fresher bowler may bowl.
    const CMatchSide& fielding = SideById(mi_fieldingSide);
    auto exhausted = [&](int s) { return fielding.m_players[s].mf_energy < BOWLER_EXHAUSTED_ENERGY; };
    if (exhausted(slot)) {
        for (int s = 0; s < SIDE_PLAYERS; ++s)
            if (mayBowl(s) && !exhausted(s))
                return false;
    }
    return true;
}

bool CMatch::ChooseNextBowler(int slot)
{
    if (!MayChooseBowler(slot))
        return false;
    CInnings& innings = CurrentInnings();
    // Keeping the man already due on continues his spell.
    if (slot != mi_currentBowler)
        BringOn(*this, slot);
    if (innings.GetBallsInOver() == 0 && mi_extrasThisOver == 0)
        innings.m_currentOver.mi_bowler = innings.m_bowling[slot].mi_player;
    return true;
}

// ------------------------------------------------------ ball and pitch

void CMatch::AnswerNewBall(bool take)
{
    mb_offerNewBall = 0;
    if (take) {
        NewBall();
        mb_newBallTaken = 1;
    } else {
        mi_decision = DECISION_NONE;
    }
}

void CMatch::WearBall(int kind)
{
    if (kind == 1)
        mf_ballCondition = static_cast<float>(mf_ballCondition - BALL_WEAR_LIMITED);
    else if (kind == 2)
        mf_ballCondition = static_cast<float>(mf_ballCondition - BALL_WEAR_MULTI_DAY);
    else
        return;
    mi_ballAge += 1;
}

void CMatch::NewBall()
{
    mf_ballCondition = 100.0f;
    mi_ballAge = 0;
}

void CMatch::WearPitch(int dayIndex)
{
    if (dayIndex <= 0)
        return;
    const double factor = dayIndex == 1 ? 1.2 : dayIndex == 2 ? 1.25 : 1.33;
    const double x = m_pitch.mf_changeRate * factor;
    m_pitch.mf_bounce = static_cast<float>(std::clamp(m_pitch.mf_bounce - x, 0.0, 10.0));
    m_pitch.mf_turn = static_cast<float>(std::clamp(m_pitch.mf_turn - x, 0.0, 10.0));
}

// ------------------------------------------------------- over summary

void CMatch::AddOverSummary()
{
    if (!mb_watched)
        return;
    CInnings& innings = CurrentInnings();
    const CBowlingLine& bowler = innings.m_bowling[ClampIndex(mi_currentBowler, SIDE_PLAYERS)];
    const CBattingLine& a = innings.LineAtPosition(mi_batsmanA);
    const CBattingLine& b = innings.LineAtPosition(mi_batsmanB);

    COverSummary s;
    s.Field(1) = SUMMARY_OVER;
    s.Field(2) = innings.GetOvers() - 1;
    s.Field(3) = innings.GetTotal();
    s.Field(4) = bowler.mi_player;
    s.Field(5) = a.mi_player;
    s.Field(6) = innings.CountWickets();
    s.Field(7) = innings.m_currentOver.mi_runs;
    s.Field(8) = a.mi_fours;
    s.Field(9) = a.GetRuns();
    s.Field(10) = a.GetBalls();
    s.Field(11) = b.mi_fours;
    s.Field(12) = b.GetBalls();
    s.Field(13) = b.GetRuns();
    s.Field(14) = innings.mi_battingSide;
    s.Field(15) = innings.mi_fieldingSide;
    s.Field(16) = CompletedOvers(bowler);
    s.Field(17) = bowler.mi_maidens;
    s.Field(18) = b.mi_player;
    s.Field(19) = bowler.mi_runs;
    s.Field(20) = a.mi_sixes;
    s.Field(21) = b.mi_sixes;
    s.Field(22) = bowler.mi_wickets;
    innings.mv_overSummaries.push_back(s);
}
