// Innings records: the scorecard lines, partnerships, powerplays and the
// leading performers of an innings.
#include "engine/Innings.h"

#include "engine/Match.h"
#include "world/SmallRoutines.h"

#include <cstdio>

// ------------------------------------------------------------ dismissals

namespace {

// Derives scorecard figures from stored counts: dismissal codes become texts, a batsman's scoring
// strokes become runs, balls and a strike rate, and these feed the innings total, the wicket count
// and the rankings. Totals are not stored but summed again at each call, so changing a count is
// enough to change them. Powerplays are measured against the innings' legal-ball count.
// FindTopScorers has to run before the two text methods, because they print only the first rank it
// left behind.
struct DismissalTexts {
    int code;
    const char* shortName;
    const char* name;
};

// Rows are found by code, not by position, so their order is free. DISMISSAL_DID_NOT_BAT has no
// row, so both text functions answer " " for it.
constexpr DismissalTexts DISMISSAL_TEXTS[] = {
    {DISMISSAL_BOWLED, "b", "Bowled"},
    {DISMISSAL_CAUGHT, "c", "Caught"},
    {DISMISSAL_LBW, "lbw", "LBW"},
    {DISMISSAL_STUMPED, "st", "Stumped"},
    {DISMISSAL_RUN_OUT, "run out", "Run Out"},
    {DISMISSAL_HANDLED_BALL, "handled ball", "Handled Ball"},
    {DISMISSAL_HIT_WICKET, "hit wicket", "Hit Wicket"},
    {DISMISSAL_HIT_BALL_TWICE, "hit ball twice", "Hit Ball twice"},
    {DISMISSAL_OBSTRUCTING_FIELD, "obst field", "Obst field"},
    {DISMISSAL_TIMED_OUT, "timed out", "Timed out"},
    {DISMISSAL_RETIRED_OUT, "retired out", "Retired out"},
    {DISMISSAL_NOT_OUT, "Not Out", "Not Out"},
};

const DismissalTexts* FindDismissal(int code)
{
    for (const DismissalTexts& d : DISMISSAL_TEXTS)
        if (d.code == code)
            return &d;
    return nullptr;
}

} // namespace

const char* GetDismissalShortName(int code)
{
    const DismissalTexts* d = FindDismissal(code);
    return d ? d->shortName : " ";
}

const char* GetDismissalName(int code)
{
    const DismissalTexts* d = FindDismissal(code);
    return d ? d->name : " ";
}

// ---------------------------------------------------------- batting line

// The counts come from saved games too: their sums are made wide and held
// to the int range.
int CBattingLine::GetRuns() const
{
    // Widening each count before it is multiplied keeps the products in 64 bits too. Ten ones,
    // three fours and a six give 10 + 12 + 6 = 28.
    return SaturateToInt32(int64_t{mi_ones} + 2 * int64_t{mi_twos} + 3 * int64_t{mi_threes} + 4 * int64_t{mi_fours} +
                           5 * int64_t{mi_fives} + 6 * int64_t{mi_sixes});
}

int CBattingLine::GetBalls() const
{
    return SaturateToInt32(int64_t{mi_dots} + mi_ones + mi_twos + mi_threes + mi_fours + mi_fives + mi_sixes);
}

float CBattingLine::GetStrikeRate() const
{
    const int runs = GetRuns();
    const int balls = GetBalls();
    // The test on balls guards the division. With 28 runs off 20 balls the result is 140.
    if (balls == 0 || runs == 0)
        return 0.0f;
    return static_cast<float>(runs) * 100.0f / static_cast<float>(balls);
}

void CBattingLine::AddSectorRuns(float direction, int runs)
{
    // The sectors are tested in this order and every one that holds the
    // direction gets the runs.
    const float d = direction;
    // The six ranges do not overlap, so a direction is booked once at most. Straight up belongs to
    // sector 0 when given as 360 but to sector 1 when given as 0; a value outside 0 to 360 books
    // nothing.
    if (d > 270.0f && d <= 360.0f)
        mi_sectorRuns[0] += runs;
    if (d >= 0.0f && d <= 90.0f)
        mi_sectorRuns[1] += runs;
    if (d > 225.0f && d <= 270.0f)
        mi_sectorRuns[2] += runs;
    if (d > 90.0f && d <= 135.0f)
        mi_sectorRuns[3] += runs;
    if (d > 180.0f && d <= 225.0f)
        mi_sectorRuns[4] += runs;
    if (d > 135.0f && d <= 180.0f)
        mi_sectorRuns[5] += runs;
}

// ----------------------------------------------------------- partnership

int CPartnership::GetRuns() const
{
    return SaturateToInt32(int64_t{mi_runs1} + mi_runs2 + mi_extras);
}

int CPartnership::GetBatsmanRuns(int which) const
{
    return which == 0 ? mi_runs1 : which == 1 ? mi_runs2 : 0;
}

int CPartnership::GetBalls() const
{
    return SaturateToInt32(int64_t{mi_balls1} + mi_balls2);
}

int CPartnership::GetBatsmanBalls(int which) const
{
    return which == 0 ? mi_balls1 : which == 1 ? mi_balls2 : 0;
}

void CPartnership::AddRuns(int player, int runs)
{
    if (player == mi_batsman1) {
        mi_runs1 += runs;
        mi_balls1 += 1;
    } else if (player == mi_batsman2) {
        mi_runs2 += runs;
        mi_balls2 += 1;
    } else {
        mi_extras += runs;
    }
    // Flags are only set here, never cleared, and the whole list is tested each time, so one call
    // can set several: a total of 104 sets entries 0 and 1.
    const int total = GetRuns();
    for (int k = 0; k < PARTNERSHIP_MILESTONES; ++k)
        if (total >= 50 * (k + 1))
            mb_milestones[k] = 1;
}

// --------------------------------------------------------------- innings

CInnings::CInnings()
{
    for (CPartnership& p : m_partnerships) {
        p.mi_screenValue1 = 0;
        for (int k = 0; k < 4; ++k)
            p.mb_milestones[k] = 0;
    }
}

CInnings::~CInnings() = default;

int CInnings::LineIndexAtPosition(int position) const
{
    const int line = mi_battingOrder[position < 0 ? 0 : position >= SIDE_PLAYERS ? SIDE_PLAYERS - 1 : position];
    return line < 0 ? 0 : line >= SIDE_PLAYERS ? SIDE_PLAYERS - 1 : line;
}

int CInnings::GetTotal() const
{
    // Each line's runs are already held to the int range, but eleven of them plus the extras could
    // still pass it, hence the 64-bit sum.
    int64_t total = 0;
    for (const CBattingLine& line : m_batting)
        total += line.GetRuns();
    for (int32_t e : mi_extras)
        total += e;
    return SaturateToInt32(total);
}

int CInnings::CountWickets() const
{
    int wickets = 0;
    for (const CBattingLine& line : m_batting)
        if (line.IsOut())
            ++wickets;
    return wickets;
}

float CInnings::GetRunRate() const
{
    if (mi_balls <= 0)
        return 0.0f;
    return static_cast<float>(GetTotal()) * 6.0f / static_cast<float>(mi_balls);
}

bool CInnings::IsPowerplayTaken(int n) const
{
    return n >= 0 && n < POWERPLAYS && mb_powerplayTaken[n] != 0;
}

int CInnings::GetPowerplayStartOver(int n) const
{
    return n >= 0 && n < POWERPLAYS ? mi_powerplayStartOver[n] : 0;
}

int CInnings::GetPowerplayStartBall(int n) const
{
    return n >= 0 && n < POWERPLAYS ? mi_powerplayStartBall[n] : 0;
}

bool CInnings::IsPowerplayActive() const
{
    // The first powerplay lasts ten overs, the other two five each.
    static constexpr int LENGTH_BALLS[POWERPLAYS] = {60, 30, 30};
    // The taken flag must be tested as well, since an untaken powerplay has a start count of 0 and
    // would look active early on. If the second one starts at 90 balls, it is active while fewer
    // than 120 have been bowled.
    for (int n = 0; n < POWERPLAYS; ++n)
        if (mb_powerplayTaken[n] && mi_balls < mi_powerplayStartCount[n] + LENGTH_BALLS[n])
            return true;
    return false;
}

void CInnings::StartPowerplay()
{
    // Takes the first powerplay not yet used, so they go in order, and a call after the third
    // changes nothing. Starting at 93 balls records over 15, ball 3, and the raw count 93 that
    // IsPowerplayActive measures from.
    for (int n = 0; n < POWERPLAYS; ++n) {
        if (mb_powerplayTaken[n])
            continue;
        mb_powerplayTaken[n] = 1;
        mi_powerplayStartOver[n] = GetOvers();
        mi_powerplayStartBall[n] = GetBallsInOver();
        mi_powerplayStartCount[n] = mi_balls;
        ++mi_powerplaysTaken;
        return;
    }
}

namespace {

// Puts `line` into the three ranks at the first place where `ranksAbove`
// says it belongs (or an empty place), moving the lower ranks down.
template <class Above>
void Rank(int32_t (&ranks)[3], int line, Above ranksAbove)
{
    for (int r = 0; r < 3; ++r) {
        // The empty test comes first so that the comparison never gets -1 as a line index.
        if (ranks[r] < 0 || ranksAbove(line, ranks[r])) {
            for (int k = 2; k > r; --k)
                ranks[k] = ranks[k - 1];
            ranks[r] = line;
            return;
        }
    }
}

} // namespace

void CInnings::FindTopScorers()
{
    // Empties both lists first, as Rank would otherwise compare new lines with those of an earlier
    // call and could enter a line twice.
    for (int r = 0; r < 3; ++r) {
        mi_topScorers[r] = -1;
        mi_bestBowlers[r] = -1;
    }

    // More runs; on equal runs a not-out batsman goes above one who was out.
    auto scoresAbove = [this](int a, int b) {
        const CBattingLine& x = m_batting[a];
        const CBattingLine& y = m_batting[b];
        if (x.GetRuns() != y.GetRuns())
            return x.GetRuns() > y.GetRuns();
        // When both are out or both not out this is false, so the earlier line stays ahead.
        return !x.IsOut() && y.IsOut();
    };
    for (int line = 0; line < SIDE_PLAYERS; ++line)
        if (m_batting[line].mi_howOut != DISMISSAL_DID_NOT_BAT)
            Rank(mi_topScorers, line, scoresAbove);

    // More wickets, then fewer runs; on equal figures the later line ranks
    // higher.
    auto bowlsAbove = [this](int a, int b) {
        const CBowlingLine& x = m_bowling[a];
        const CBowlingLine& y = m_bowling[b];
        if (x.mi_wickets != y.mi_wickets)
            return x.mi_wickets > y.mi_wickets;
        return x.mi_runs <= y.mi_runs;
    };
    bool anyWicket = false;
    for (int line = 0; line < SIDE_PLAYERS; ++line) {
        if (m_bowling[line].mi_wickets >= 1) {
            anyWicket = true;
            Rank(mi_bestBowlers, line, bowlsAbove);
        }
    }
    // Once anyone has a wicket, wicketless bowlers are left out, even if that leaves ranks at -1.
    if (anyWicket)
        return;

    // Without a wicket: those who bowled, by fewer runs, then more balls;
    // equal figures keep the order of the lines.
    auto economyAbove = [this](int a, int b) {
        const CBowlingLine& x = m_bowling[a];
        const CBowlingLine& y = m_bowling[b];
        if (x.mi_runs != y.mi_runs)
            return x.mi_runs < y.mi_runs;
        // Conceding 20 off 24 balls ranks above 20 off 18. The strict comparison keeps equal
        // figures in line order.
        return x.mi_balls > y.mi_balls;
    };
    for (int line = 0; line < SIDE_PLAYERS; ++line)
        if (m_bowling[line].mi_balls >= 1)
            Rank(mi_bestBowlers, line, economyAbove);
}

const char* CInnings::GetTopScorerText(const CMatch* match) const
{
    // The next call overwrites this text, so a caller that keeps it needs a copy.
    static char buffer[128];
    const int line = mi_topScorers[0];
    if (!IsSideIndex(line)) {
        std::snprintf(buffer, sizeof buffer, "-");
        return buffer;
    }
    const CBattingLine& b = m_batting[line];
    std::snprintf(buffer, sizeof buffer, b.IsOut() ? "%s %d" : "%s %d*", MatchPlayerName(match, b.mi_player).c_str(),
                  b.GetRuns());
    return buffer;
}

const char* CInnings::GetBestBowlerText(int mode, const CMatch* match) const
{
    static char buffer[128];
    const int line = mi_bestBowlers[0];
    // The leader can be wicketless when the list was ranked by economy; modes other than -1 still
    // print him, for example with figures of 0-12.
    if (!IsSideIndex(line) || (mode == -1 && m_bowling[line].mi_wickets == 0)) {
        std::snprintf(buffer, sizeof buffer, "=");
        return buffer;
    }
    const CBowlingLine& b = m_bowling[line];
    std::snprintf(buffer, sizeof buffer, "%s %d-%d", MatchPlayerName(match, b.mi_player).c_str(), b.mi_wickets,
                  b.mi_runs);
    return buffer;
}
