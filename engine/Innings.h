#pragma once
// One innings of a match: the scorecard (a batting and a bowling line per slot
// of the eleven), the partnerships, batting and bowling orders, extras, the
// leading performers, the three powerplays and the per-over lists the match
// screen charts.
//
// The saved game stores the batting line, bowling line, partnership, over
// tally and over summary as fixed images, so their fields stay plain 32-bit
// values (and bytes) in this order.
#include <cstdint>
#include <vector>

class CMatch;

// How a batsman got out (the batting line's how-out code). Dismissed means a
// positive code.
enum DismissalKind : int32_t {
    DISMISSAL_NOT_OUT = -1,
    DISMISSAL_DID_NOT_BAT = 0,
    DISMISSAL_BOWLED = 1,
    DISMISSAL_CAUGHT = 2,
    DISMISSAL_LBW = 3,
    DISMISSAL_STUMPED = 4,
    DISMISSAL_RUN_OUT = 5,
    DISMISSAL_HANDLED_BALL = 6,
    DISMISSAL_HIT_WICKET = 7,
    DISMISSAL_HIT_BALL_TWICE = 8,
    DISMISSAL_OBSTRUCTING_FIELD = 9,
    DISMISSAL_TIMED_OUT = 10,
    DISMISSAL_RETIRED_OUT = 11,
};

// Innings state.
enum InningsState : int32_t {
    INNINGS_IN_PLAY = 0,     // or not started
    INNINGS_DECLARED = 402,
    INNINGS_ALL_OUT = 403,
};

// Index into CInnings::mi_extras.
enum ExtrasIndex : int32_t {
    EXTRAS_LEG_BYES = 0,
    EXTRAS_NO_BALLS = 1,
    EXTRAS_WIDES = 2,
    EXTRAS_BYES = 3,
};

// Partnership state.
enum PartnershipState : int32_t {
    PARTNERSHIP_NOT_BEGUN = 0,
    PARTNERSHIP_IN_PROGRESS = 1,
    PARTNERSHIP_ENDED = 2,
};

// Forms of an over summary, told apart by its first field.
enum OverSummaryForm : int32_t {
    SUMMARY_BALL = 1,
    SUMMARY_MARKER = 2,
    SUMMARY_OVER = 3,
};

// Marker codes of the marker form (field 8).
enum OverMarkerCode : int32_t {
    MARKER_WICKET = 11,
    MARKER_INTERVAL = 14,
    MARKER_BALL_EVENT = 15,
};

constexpr int SIDE_PLAYERS = 11;
// A slot of the eleven, a batting position or a line index in range.
constexpr bool IsSideIndex(int index)
{
    return index >= 0 && index < SIDE_PLAYERS;
}
constexpr int PARTNERSHIP_MILESTONES = 15;   // 50, 100, ... 750
constexpr int DIRECTION_SECTORS = 6;
constexpr int OVER_SUMMARY_FIELDS = 22;
constexpr int POWERPLAYS = 3;

// Texts of a how-out code: short ("c", "lbw") and full ("Caught", "LBW").
// Static texts; " " for an unknown code.
const char* GetDismissalShortName(int code);
const char* GetDismissalName(int code);

struct CBattingLine {
    int32_t mi_player = 0;          // index into g_Players
    int32_t mi_howOut = 0;          // DismissalKind
    int32_t mi_bowlerSlot = 0;      // fielding slot of the bowler credited with the wicket
    int32_t mi_fielder = 0;         // player index of the catcher or the run-out fielder
    int32_t mi_seconds = 0;         // at the crease
    int32_t mi_dots = 0;
    int32_t mi_ones = 0;
    int32_t mi_twos = 0;
    int32_t mi_threes = 0;
    int32_t mi_fours = 0;
    int32_t mi_fives = 0;
    int32_t mi_sixes = 0;
    int32_t mi_sectorRuns[DIRECTION_SECTORS] = {};
    // Three values the single ball keeps per batsman: 50, 0 and 50 at the
    // start of the match; the third is his next milestone.
    int32_t mi_ballValue1 = 0;
    int32_t mi_ballValue2 = 0;
    int32_t mi_nextMilestone = 0;
    int32_t mi_runsToday = 0;
    int32_t mi_dailySpare = 0;      // zeroed at the start of each day
    int32_t mi_matchPoints = 0;

    int GetRuns() const;
    int GetBalls() const;           // balls faced: dots through sixes
    // Runs per hundred balls faced; 0 before he has scored or faced a ball.
    float GetStrikeRate() const;
    bool IsOut() const { return mi_howOut > 0; }
    // Books runs to every direction sector whose range holds the shot's
    // direction (degrees, 0 up the screen, clockwise).
    void AddSectorRuns(float direction, int runs);

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("player", r.mi_player);
        v.Field("howOut", r.mi_howOut);
        v.Field("bowlerSlot", r.mi_bowlerSlot);
        v.Field("fielder", r.mi_fielder);
        v.Field("seconds", r.mi_seconds);
        v.Field("dots", r.mi_dots);
        v.Field("ones", r.mi_ones);
        v.Field("twos", r.mi_twos);
        v.Field("threes", r.mi_threes);
        v.Field("fours", r.mi_fours);
        v.Field("fives", r.mi_fives);
        v.Field("sixes", r.mi_sixes);
        v.Array("sectorRuns", r.mi_sectorRuns);
        v.Field("ballValue1", r.mi_ballValue1);
        v.Field("ballValue2", r.mi_ballValue2);
        v.Field("nextMilestone", r.mi_nextMilestone);
        v.Field("runsToday", r.mi_runsToday);
        v.Field("dailySpare", r.mi_dailySpare);
        v.Field("matchPoints", r.mi_matchPoints);
    }
};

struct CBowlingLine {
    int32_t mi_player = 0;
    int32_t mi_balls = 0;
    int32_t mi_maidens = 0;
    int32_t mi_wickets = 0;
    int32_t mi_runs = 0;
    int32_t mi_noBalls = 0;
    int32_t mi_wides = 0;
    int32_t mi_bowled = 0;          // batsmen bowled
    int32_t mi_lbw = 0;
    int32_t mi_caught = 0;
    int32_t mi_stumpedRunOut = 0;
    int32_t mi_spellBalls = 0;
    int32_t mi_spellWickets = 0;
    int32_t mi_spellRuns = 0;
    int32_t mi_overRuns = 0;        // runs in the current over
    int32_t mi_spellMaidens = 0;
    int32_t mi_wicketsToday = 0;
    int32_t mi_spare = 0;
    int32_t mi_dailySpare = 0;      // zeroed at the start of each day
    int32_t mi_matchPoints = 0;

    int GetOvers() const { return mi_balls / 6; }   // completed overs
    int GetSpellOvers() const { return mi_spellBalls / 6; }   // completed overs of the current spell

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("player", r.mi_player);
        v.Field("balls", r.mi_balls);
        v.Field("maidens", r.mi_maidens);
        v.Field("wickets", r.mi_wickets);
        v.Field("runs", r.mi_runs);
        v.Field("noBalls", r.mi_noBalls);
        v.Field("wides", r.mi_wides);
        v.Field("bowled", r.mi_bowled);
        v.Field("lbw", r.mi_lbw);
        v.Field("caught", r.mi_caught);
        v.Field("stumpedRunOut", r.mi_stumpedRunOut);
        v.Field("spellBalls", r.mi_spellBalls);
        v.Field("spellWickets", r.mi_spellWickets);
        v.Field("spellRuns", r.mi_spellRuns);
        v.Field("overRuns", r.mi_overRuns);
        v.Field("spellMaidens", r.mi_spellMaidens);
        v.Field("wicketsToday", r.mi_wicketsToday);
        v.Field("spare", r.mi_spare);
        v.Field("dailySpare", r.mi_dailySpare);
        v.Field("matchPoints", r.mi_matchPoints);
    }
};

struct CPartnership {
    int32_t mi_state = 0;           // PartnershipState
    int32_t mi_batsman1 = 0;        // player index
    int32_t mi_batsman2 = 0;
    int32_t mi_runs1 = 0;
    int32_t mi_runs2 = 0;
    int32_t mi_balls1 = 0;
    int32_t mi_balls2 = 0;
    int32_t mi_seconds = 0;
    int32_t mi_extras = 0;
    int32_t mi_totalAtFall = 0;
    int32_t mi_wicketNumber = 0;    // 1..10
    int32_t mi_dismissed = 0;       // player index
    int32_t mi_oversAtFall = 0;     // completed overs
    int32_t mi_ballsAtFall = 0;     // balls of the over
    int32_t mi_screenValue1 = 0;    // kept by the single ball and the match screen
    int32_t mi_screenValue2 = 0;
    uint8_t mb_milestones[PARTNERSHIP_MILESTONES] = {};   // 50, 100, ... 750 reached
    uint8_t mb_spare = 0;

    int GetRuns() const;                    // both batsmen's runs plus extras
    int GetBatsmanRuns(int which) const;    // 0 first, 1 second; 0 otherwise
    int GetBalls() const;
    int GetBatsmanBalls(int which) const;
    // A ball's runs: to the batsman who made them (one ball faced), to the
    // extras when the player is neither batsman. Then sets every milestone
    // the total has reached.
    void AddRuns(int player, int runs);

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("state", r.mi_state);
        v.Field("batsman1", r.mi_batsman1);
        v.Field("batsman2", r.mi_batsman2);
        v.Field("runs1", r.mi_runs1);
        v.Field("runs2", r.mi_runs2);
        v.Field("balls1", r.mi_balls1);
        v.Field("balls2", r.mi_balls2);
        v.Field("seconds", r.mi_seconds);
        v.Field("extras", r.mi_extras);
        v.Field("totalAtFall", r.mi_totalAtFall);
        v.Field("wicketNumber", r.mi_wicketNumber);
        v.Field("dismissed", r.mi_dismissed);
        v.Field("oversAtFall", r.mi_oversAtFall);
        v.Field("ballsAtFall", r.mi_ballsAtFall);
        v.Field("screenValue1", r.mi_screenValue1);
        v.Field("screenValue2", r.mi_screenValue2);
        v.Array("milestones", r.mb_milestones);
        v.Field("spare", r.mb_spare);
    }
};

struct COverTally {
    int32_t mi_runs = 0;            // no balls and wides included
    int32_t mi_wickets = 0;
    int32_t mi_bowler = 0;          // player index, written at the over's end

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("runs", r.mi_runs);
        v.Field("wickets", r.mi_wickets);
        v.Field("bowler", r.mi_bowler);
    }
};

// Twenty-two ints in three forms (ball, marker, over) told apart by the
// first field. Fields are numbered from 1 as the scorers read them.
struct COverSummary {
    int32_t mi_fields[OVER_SUMMARY_FIELDS] = {};

    int32_t& Field(int n) { return mi_fields[n - 1]; }   // n = 1..22
    int32_t Field(int n) const { return mi_fields[n - 1]; }

    // The fields by name, where the engine writes them. Each comes as a
    // value and, on a record that may change, as a reference to write.
#define KB_SUMMARY_FIELD(name, n)                                                                                     \
    int32_t name() const { return Field(n); }                                                                          \
    int32_t& name() { return Field(n); }

    KB_SUMMARY_FIELD(Form, 1) // OverSummaryForm

    // Ball form: one delivery.
    KB_SUMMARY_FIELD(Over, 2)         // 0-based; also the over form's over
    KB_SUMMARY_FIELD(BallOfOver, 3)   // 1..6, extras repeat the number
    KB_SUMMARY_FIELD(Bowler, 4)       // player index
    KB_SUMMARY_FIELD(Striker, 5)      // player index
    KB_SUMMARY_FIELD(Outcome, 6)      // BallOutcome
    KB_SUMMARY_FIELD(Runs, 7)
    KB_SUMMARY_FIELD(LengthCode, 16)  // 8001..8004
    KB_SUMMARY_FIELD(MovementCode, 17) // 9001..9011
    KB_SUMMARY_FIELD(ShotCode, 18)    // 20100..20112
    KB_SUMMARY_FIELD(EndPointX, 20)   // where the shot ended, 2D view coordinates
    KB_SUMMARY_FIELD(EndPointY, 21)
    KB_SUMMARY_FIELD(ReplayIndex, 22) // the delivery's replay in the match's list; -1 none

    // Marker form: a note, told apart by its code (OverMarkerCode).
    KB_SUMMARY_FIELD(MarkerCode, 8)
    // A wicket: the batsman out, with his innings.
    KB_SUMMARY_FIELD(WicketBatsman, 5) // player index
    KB_SUMMARY_FIELD(WicketBowler, 4)  // player index
    KB_SUMMARY_FIELD(WicketFielder, 11) // player index of the catcher or keeper
    KB_SUMMARY_FIELD(WicketHowOut, 19) // DismissalKind
    KB_SUMMARY_FIELD(WicketRuns, 7)
    KB_SUMMARY_FIELD(WicketBalls, 2)
    KB_SUMMARY_FIELD(WicketMinutes, 6)
    KB_SUMMARY_FIELD(WicketFours, 18)
    KB_SUMMARY_FIELD(WicketSixes, 16)
    // An interval: 1 lunch, 2 tea, 3 close of play.
    KB_SUMMARY_FIELD(IntervalKind, 2)
    // A milestone: its value, the batsman or the bowler who reached it, and
    // 1 for a batting milestone (else a bowling one).
    KB_SUMMARY_FIELD(MilestoneValue, 7)
    KB_SUMMARY_FIELD(MilestoneBatsman, 5)
    KB_SUMMARY_FIELD(MilestoneBowler, 4)
    KB_SUMMARY_FIELD(MilestoneBatting, 9)

    // Over form: the end of an over (Over() is its number), the score after
    // it and the two batsmen and the bowler at that moment.
    KB_SUMMARY_FIELD(OverTotal, 3)
    KB_SUMMARY_FIELD(OverWickets, 6)
    KB_SUMMARY_FIELD(OverRuns, 7)     // the over's tally
    KB_SUMMARY_FIELD(OverBowler, 4)   // player index
    KB_SUMMARY_FIELD(OverBowlerOvers, 16)
    KB_SUMMARY_FIELD(OverBowlerMaidens, 17)
    KB_SUMMARY_FIELD(OverBowlerRuns, 19)
    KB_SUMMARY_FIELD(OverBowlerWickets, 22)
#undef KB_SUMMARY_FIELD

    // The over form's batsman 0 (the first at the crease) or 1: player
    // index, runs, balls, fours and sixes. Any other number reads batsman 1.
#define KB_SUMMARY_PAIR(name, n0, n1)                                                                                 \
    int32_t name(int which) const { return Field(which == 0 ? n0 : n1); }                                              \
    int32_t& name(int which) { return Field(which == 0 ? n0 : n1); }

    KB_SUMMARY_PAIR(OverBatsman, 5, 18)
    KB_SUMMARY_PAIR(OverBatsmanRuns, 9, 13)
    KB_SUMMARY_PAIR(OverBatsmanBalls, 10, 12)
    KB_SUMMARY_PAIR(OverBatsmanFours, 8, 11)
    KB_SUMMARY_PAIR(OverBatsmanSixes, 20, 21)
#undef KB_SUMMARY_PAIR

    bool IsBall() const { return Form() == SUMMARY_BALL; }
    bool IsMarker() const { return Form() == SUMMARY_MARKER; }
    bool IsOverEnd() const { return Form() == SUMMARY_OVER; }

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Array("fields", r.mi_fields);
    }
};

class CInnings {
public:
    CInnings();
    ~CInnings();
    CInnings(const CInnings&) = default;
    CInnings& operator=(const CInnings&) = default;
    CInnings(CInnings&&) = default;
    CInnings& operator=(CInnings&&) = default;

    // The batting line of the batsman at a batting position, and its index;
    // the position and the line are held to the eleven.
    int LineIndexAtPosition(int position) const;
    CBattingLine& LineAtPosition(int position) { return m_batting[LineIndexAtPosition(position)]; }
    const CBattingLine& LineAtPosition(int position) const { return m_batting[LineIndexAtPosition(position)]; }

    int GetTotal() const;           // runs of all batting lines plus extras
    int CountWickets() const;       // batting lines with a positive how-out
    float GetRunRate() const;       // total x 6 / balls; 0 before the first ball
    int GetOvers() const { return mi_balls / 6; }         // completed overs
    int GetBallsInOver() const { return mi_balls % 6; }

    // Powerplays 0..2.
    bool IsPowerplayTaken(int n) const;
    int GetPowerplayStartOver(int n) const;
    int GetPowerplayStartBall(int n) const;
    bool IsPowerplayActive() const;
    void StartPowerplay();

    // Fills the top scorers and best bowlers (batting and bowling lines).
    void FindTopScorers();
    // "%s %d*" or "%s %d" for the top scorer (static buffer), named as the
    // innings' match names him (MatchPlayerName; nullptr: his surname).
    const char* GetTopScorerText(const CMatch* match) const;
    // "%s %d-%d" for the best bowler, named alike; "=" when there is none, or
    // when mode is -1 and he took no wicket (static buffer).
    const char* GetBestBowlerText(int mode, const CMatch* match) const;

    int32_t mi_fieldingSide = 0;    // side id
    int32_t mi_battingSide = 0;
    CBowlingLine m_bowling[SIDE_PLAYERS];     // line j: fielding side's slot j
    CBattingLine m_batting[SIDE_PLAYERS];     // line j: batting side's slot j
    CPartnership m_partnerships[SIDE_PLAYERS];// entry w began with w wickets down
    int32_t mi_battingOrder[SIDE_PLAYERS] = {};   // batting line at each position
    int32_t mi_extras[4] = {};                    // ExtrasIndex
    int32_t mi_balls = 0;                         // legal balls bowled
    int32_t mi_bowlingOrder[SIDE_PLAYERS] = {};   // fielding slots in first-bowled order; -1 empty
    uint8_t mb_started = 0;
    int32_t mi_state = 0;                         // InningsState
    int32_t mi_topScorers[3] = {};                // batting lines, -1 none
    int32_t mi_bestBowlers[3] = {};               // bowling lines, -1 none
    uint8_t mb_powerplayTaken[POWERPLAYS] = {};
    int32_t mi_powerplayStartOver[POWERPLAYS] = {};
    int32_t mi_powerplayStartBall[POWERPLAYS] = {};
    int32_t mi_powerplayStartCount[POWERPLAYS] = {};
    int32_t mi_powerplaysTaken = 0;
    std::vector<COverSummary> mv_overSummaries;   // the watched match only
    std::vector<COverTally> mv_overTallies;       // one per completed over
    COverTally m_currentOver;
};
