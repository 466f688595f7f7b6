#pragma once
// The player record and its statistics blocks. A saved game stores every
// player as one 1808-byte image, so the layout below (offsets in the
// comments) is part of the file format and must not move.
#include "world/Date.h"

#include <cstdint>

// Screens print these "no value" averages as "-".
constexpr float NO_BATTING_AVERAGE = -1.0f;
constexpr float NO_BOWLING_AVERAGE = 9999.16f;
constexpr double NO_ECONOMY = 9999.16015625; // the same value, widened

// The eight statistics blocks of a player, in stored order.
enum StatsBlock : int {
    STATS_FIRST_CLASS = 0,
    STATS_LIST_A = 1,
    STATS_TEST = 2,
    STATS_ODI = 3,
    STATS_SEASON_FIRST_CLASS = 4,
    STATS_SEASON_LIST_A = 5,
    STATS_SEASON_TEST = 6,
    STATS_SEASON_ODI = 7,
    STATS_BLOCK_COUNT = 8,
};

// Contract types held in a contract block.
enum ContractType : int32_t {
    CONTRACT_FREE_AGENT = 0,
    CONTRACT_HOME_QUALIFIED = 1,
    CONTRACT_OVERSEAS = 2,
    CONTRACT_SUBSTITUTE_OVERSEAS = 3,
    CONTRACT_HOME_LOAN = 4,
    CONTRACT_CENTRAL = 5,
};

// A player's counts in a statistics block (matches, runs, balls, wickets,
// hauls ...) stay within 0..STATS_TALLY_LIMIT however long he plays: a
// career never comes near it (a great batsman makes some 30000 runs), and
// a saved game whose counts lie within it stays saveable.
constexpr int32_t STATS_TALLY_LIMIT = 10'000'000;
void AddToTally(int32_t& count, int64_t amount);

// One statistics block (136 bytes). The player-history lines use the same
// layout. Counts are stored; the averages are derived and only as fresh as
// the last RecomputeDerived.
struct CPlayerStats {
    int32_t mi_teamId = 0;            // 0
    int32_t mi_furtherId = 0;         // 4, as stored
    int32_t mi_matches = 0;           // 8
    int32_t mi_innings = 0;           // 12
    int32_t mi_notOuts = 0;           // 16
    int32_t mi_runs = 0;              // 20
    int32_t mi_highScore = 0;         // 24
    uint8_t mb_highScoreNotOut = 0;   // 28
    int32_t mi_ballsFaced = 0;        // 32
    int32_t mi_hundreds = 0;          // 36
    int32_t mi_fifties = 0;           // 40
    int32_t mi_catches = 0;           // 44
    int32_t mi_stumpings = 0;         // 48
    int32_t mi_furtherCounters[2] = {}; // 52, as stored
    int32_t mi_ballsBowled = 0;       // 60
    int32_t mi_maidens = 0;           // 64
    int32_t mi_runsConceded = 0;      // 68
    int32_t mi_wickets = 0;           // 72
    int32_t mi_bestInningsWickets = 0; // 76
    int32_t mi_bestInningsRuns = 0;   // 80
    int32_t mi_bestMatchWickets = 0;  // 84
    int32_t mi_bestMatchRuns = 0;     // 88
    // First-class and Test blocks: five-wicket innings and ten-wicket
    // matches; List A and ODI blocks: four- and five-wicket innings.
    int32_t mi_haulsFirst = 0;        // 92
    int32_t mi_haulsSecond = 0;       // 96
    float mf_battingAverage = 0;      // 100, derived
    float mf_bowlingAverage = 0;      // 104, derived
    float mf_ballsPerWicket = 0;      // 108, derived
    float mf_runsPerBall = 0;         // 112, derived
    int32_t mi_reserved116 = 0;       // 116
    double md_economy = 0;            // 120, derived
    int32_t mi_seasonId = 0;          // 128
    int32_t mi_furtherValue = 0;      // 132, as stored

    // The derived values from the current counts.
    float BattingAverage() const;  // -1 without a completed innings
    float RunsPerBall() const;     // -1 without a ball faced
    float BowlingAverage() const;  // 9999.16 without a wicket
    float BallsPerWicket() const;  // 9999.16 without a wicket
    double Economy() const;        // 9999.16015625 without a ball bowled
    // The balls bowled as whole overs and the balls of the unfinished one.
    int GetOvers() const { return mi_ballsBowled / 6; }
    int GetOddBalls() const { return mi_ballsBowled % 6; }

    // Stores all five derived values.
    void RecomputeDerived();

    // Zeroes everything from the matches up to and including the batting
    // average, leaving ids, the later averages and the season alone.
    void ClearCounts();

    // One bowling innings: balls, maidens, runs and wickets added, best
    // figures and hauls (threshold 5 for first-class and Test blocks, 4 for
    // List A and ODI blocks; 0 or less counts none). With secondInnings the
    // match figures are this innings plus the first bowling innings given.
    // Catches and stumpings are added too.
    void AddBowling(int balls, int maidens, int runs, int wickets, int catches, int stumpings, int hauls,
                    int firstInningsWickets, int firstInningsRuns, bool secondInnings);

    // The counters from balls faced to the second kind of haul: one run of
    // fields that the saved image and the players file share.
    template <class V, class R>
    static void DescribeCounters(V& v, R& r)
    {
        v.Field("ballsFaced", r.mi_ballsFaced);
        v.Field("hundreds", r.mi_hundreds);
        v.Field("fifties", r.mi_fifties);
        v.Field("catches", r.mi_catches);
        v.Field("stumpings", r.mi_stumpings);
        v.Array("furtherCounters", r.mi_furtherCounters);
        v.Field("ballsBowled", r.mi_ballsBowled);
        v.Field("maidens", r.mi_maidens);
        v.Field("runsConceded", r.mi_runsConceded);
        v.Field("wickets", r.mi_wickets);
        v.Field("bestInningsWickets", r.mi_bestInningsWickets);
        v.Field("bestInningsRuns", r.mi_bestInningsRuns);
        v.Field("bestMatchWickets", r.mi_bestMatchWickets);
        v.Field("bestMatchRuns", r.mi_bestMatchRuns);
        v.Field("haulsFirst", r.mi_haulsFirst);
        v.Field("haulsSecond", r.mi_haulsSecond);
    }

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("teamId", r.mi_teamId);
        v.Field("furtherId", r.mi_furtherId);
        v.Field("matches", r.mi_matches);
        v.Field("innings", r.mi_innings);
        v.Field("notOuts", r.mi_notOuts);
        v.Field("runs", r.mi_runs);
        v.Field("highScore", r.mi_highScore);
        v.Field("highScoreNotOut", r.mb_highScoreNotOut);
        v.Pad(3);
        DescribeCounters(v, r);
        v.Field("battingAverage", r.mf_battingAverage);
        v.Field("bowlingAverage", r.mf_bowlingAverage);
        v.Field("ballsPerWicket", r.mf_ballsPerWicket);
        v.Field("runsPerBall", r.mf_runsPerBall);
        v.Field("reserved116", r.mi_reserved116);
        v.Field("economy", r.md_economy);
        v.Field("seasonId", r.mi_seasonId);
        v.Field("furtherValue", r.mi_furtherValue);
    }

    friend bool operator==(const CPlayerStats&, const CPlayerStats&) = default;
};

// A player's contract with one of his domestic teams (48 bytes).
struct CContract {
    CDate m_joined;        // 0; the database fills only the date part
    int32_t mi_type = 0;   // 36, ContractType
    int32_t mi_wage = 0;   // 40, per year
    int32_t mi_years = 0;  // 44, remaining

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Record("joined", r.m_joined);
        v.Field("type", r.mi_type);
        v.Field("wage", r.mi_wage);
        v.Field("years", r.mi_years);
    }

    friend bool operator==(const CContract&, const CContract&) = default;
};

// The text of a contract type: "Free Agent" ... "Central Contract", or
// "Unknown".
const char* GetContractTypeText(int type);

// One cricketer (1808 bytes). His id is his index in g_Players.
struct CPlayer {
    int32_t mi_id = 0;                      // 0
    char ms_firstName[20] = {};             // 4
    char ms_initials[6] = {};               // 24
    char ms_surname[20] = {};               // 30
    char ms_dbSurname[20] = {};             // 50, copied over the surname when real surnames are on
    // 70: 282 reserved bytes, always written as zero
    int32_t mi_birthDay = 0;                // 352
    int32_t mi_birthMonth = 0;              // 356
    int32_t mi_birthYear = 0;               // 360
    int32_t mi_nationality = 0;             // 364, country id
    int32_t mi_secondNationality = 0;       // 368, country id, 0 none
    int32_t mi_aprilTeam = 0;               // 372, team id for the April season, 0 none
    int32_t mi_octoberTeam = 0;             // 376, team id for the October season, 0 none
    CContract m_aprilContract;              // 380
    CContract m_octoberContract;            // 428
    int32_t mi_battingPotential = 0;        // 476
    int32_t mi_dbValue480 = 0;              // 480, kept as read
    int32_t mi_bowlingPotential = 0;        // 484
    int32_t mi_fieldingPotential = 0;       // 488
    int32_t mi_captaincy = 0;               // 492
    int32_t mi_dbValues496[2] = {};         // 496, kept as read
    int32_t mi_injuryProneness = 0;         // 504
    int32_t mi_potential = 0;               // 508, 0..100; negative means "draw one"
    int32_t mi_battingHand = 0;             // 512, 0 right, 1 left
    int32_t mi_favouritePosition = 0;       // 516, 1..11
    int32_t mi_secondFavouritePosition = 0; // 520
    int32_t mi_frontFoot = 0;               // 524, batting skills 1..100
    int32_t mi_backFoot = 0;                // 528
    int32_t mi_offSide = 0;                 // 532
    int32_t mi_onSide = 0;                  // 536
    int32_t mi_againstPace = 0;             // 540
    int32_t mi_againstSpin = 0;             // 544
    int32_t mi_scoringSpeed = 0;            // 548
    int32_t mi_dbValue552 = 0;              // 552, kept as read
    int32_t mi_bowlingArm = 0;              // 556, 0 right, other left
    int32_t mi_bowlingType = 0;             // 560, 0 none .. 6 wrist spin
    int32_t mi_bowlingSkill = 0;            // 564, bowling skills 1..100
    int32_t mi_consistency = 0;             // 568
    int32_t mi_variation = 0;               // 572
    int32_t mi_movement = 0;                // 576
    int32_t mi_fieldingPosition = 0;        // 580, 0 mid/covers, 1 slips, 2 boundary
    int32_t mi_throwingAccuracy = 0;        // 584, fielding skills
    int32_t mi_speed = 0;                   // 588
    int32_t mi_nearCatching = 0;            // 592
    int32_t mi_farCatching = 0;             // 596
    int32_t mi_keeperStatus = 0;            // 600, 0 none, 1 keeper, 2 occasional keeper
    int32_t mi_keepingCatching = 0;         // 604
    int32_t mi_keepingMovement = 0;         // 608
    float mf_battingForm = 0;               // 612, -20..20
    float mf_bowlingForm = 0;               // 616, -20..20
    int32_t mi_dbValues620[3] = {};         // 620, kept as read
    int32_t mi_morale = 0;                  // 632, 0..100
    float mf_fitness = 0;                   // 636, 100 fully fit
    uint8_t mb_injured = 0;                 // 640
    int32_t mi_injuryTypeId = 0;            // 644
    int32_t mi_injuryDays = 0;              // 648, days remaining
    uint8_t mb_reservedFlag652 = 0;         // 652, clearing a team's eleven zeroes it
    uint8_t mb_reservedFlag653 = 0;         // 653
    uint8_t mb_centralContract = 0;         // 654
    uint8_t mb_rested = 0;                  // 655, rested by his nation
    uint8_t mb_retiredTests = 0;            // 656
    uint8_t mb_retiredOdis = 0;             // 657
    uint8_t mb_retiringAtSeasonEnd = 0;     // 658
    uint8_t mb_retired = 0;                 // 659
    uint8_t mb_overseasRegistration = 0;    // 660
    CDate m_lastQualifyingMatch;            // 664
    uint8_t mb_signedForOtherClub = 0;      // 700, joining at the season change
    int32_t mi_selectionPosition = 0;       // 704, 0..10, 999 left out of a club squad
    int32_t mi_reserved708 = 0;             // 708
    uint8_t mb_onNationalDuty = 0;          // 712
    uint8_t mb_generated = 0;               // 713, youth or regenerated player
    CPlayerStats m_stats[STATS_BLOCK_COUNT]; // 720, see StatsBlock

    // Zeroes both contract dates, the last qualifying match and the counts
    // of every statistics block (CPlayerStats::ClearCounts).
    void Clear();

    // Recomputes the derived values of all eight statistics blocks
    // (CPlayerStats::RecomputeDerived); done for every player of a match
    // when it is set up.
    void RecomputeAverages();

    // Ratings and skill values.
    float GetSkillSum() const;
    float GetOverallRating() const;
    float GetBattingSkillAverage() const;
    float GetBattingSkill() const;
    float GetSpinValue() const;
    float GetPaceValue() const;

    // Texts. Each returns a literal or its own static buffer, valid until the
    // same function's next call.
    const char* GetBattingRatingText() const;
    const char* GetBowlingRatingText() const;
    const char* GetShortSurname(int maxLength) const;
    const char* GetBattingHandAbbrev() const;
    const char* GetBattingHandLetter() const;
    const char* GetBattingHandText() const;
    const char* GetBattingOrderText() const;
    const char* GetBowlingStyleAbbrev() const;
    // The bowling type alone by arm and type ("RFM", "SLA", "-" for none),
    // what a list of the bowlers shows: a keeper who does not keep in the
    // match bowls like any other player.
    const char* GetBowlingTypeAbbrev() const;
    const char* GetBowlingStyleText() const;
    const char* GetFieldingPositionText() const;
    const char* GetMoraleText() const;
    const char* GetInjuryDurationText() const;

    // Whole years on the calendar's current date, or on 1 April 2007 while
    // the calendar's ages are frozen.
    int GetAge() const;

    // Nationality rules.
    bool IsEligibleFor(int countryId) const;
    bool IsOverseasFor(int countryId) const;
    bool CanRepresent(int countryId) const;

    // His domestic team in the current calendar month (April-season team
    // from April to September), falling back to the other; 0 for none.
    int GetCurrentTeam() const;
    bool IsUnavailableThisSeason() const;

    // The contract block for a team: the April block when the id is his
    // April-season team, otherwise the October block.
    CContract& ContractFor(int teamId);
    const CContract& ContractFor(int teamId) const;
    // His contract and his club for the season of a club of the given
    // country: the April ones for a club of country 2, the October ones
    // for any other club.
    CContract& SeasonContract(int32_t clubCountryId);
    const CContract& SeasonContract(int32_t clubCountryId) const;
    int32_t& SeasonTeam(int32_t clubCountryId);
    int32_t SeasonTeam(int32_t clubCountryId) const;

    void ClearContract(int teamId);
    // The user's release of the player from his April-season club (which 1)
    // or his October-season club (2): 41 released, 42 refused as too
    // valuable, 43 refused as the squad would be too small; 0 when he has no
    // such club (career/ContractSeason.cpp).
    int ReleaseFromContract(int which);
    // The news that the player at this index of g_Players is injured, and
    // that he is fit again, for the user coaches of his clubs
    // (career/MatchReport.cpp).
    static void PostInjuryNews(int32_t player);
    static void PostRecoveryNews(int32_t player);
    // Works out, stores and returns his wage demand for the team. Draws two
    // values from the game generator.
    float CalcWageDemand(int teamId);
    // A wage scaled by his record: a proven Test batsman or bowler asks more,
    // a man with few first-class matches or retired from Tests less. Brings
    // the batting and bowling averages of both records up to date first.
    float ScaleWageByRecord(float wage);

    // Potentials, skills and ratings: one run of fields that the saved
    // image and the players file share.
    template <class V, class R>
    static void DescribeSkills(V& v, R& r)
    {
        v.Field("battingPotential", r.mi_battingPotential);
        v.Field("dbValue480", r.mi_dbValue480);
        v.Field("bowlingPotential", r.mi_bowlingPotential);
        v.Field("fieldingPotential", r.mi_fieldingPotential);
        v.Field("captaincy", r.mi_captaincy);
        v.Array("dbValues496", r.mi_dbValues496);
        v.Field("injuryProneness", r.mi_injuryProneness);
        v.Field("potential", r.mi_potential);
        v.Field("battingHand", r.mi_battingHand);
        v.Field("favouritePosition", r.mi_favouritePosition);
        v.Field("secondFavouritePosition", r.mi_secondFavouritePosition);
        v.Field("frontFoot", r.mi_frontFoot);
        v.Field("backFoot", r.mi_backFoot);
        v.Field("offSide", r.mi_offSide);
        v.Field("onSide", r.mi_onSide);
        v.Field("againstPace", r.mi_againstPace);
        v.Field("againstSpin", r.mi_againstSpin);
        v.Field("scoringSpeed", r.mi_scoringSpeed);
        v.Field("dbValue552", r.mi_dbValue552);
        v.Field("bowlingArm", r.mi_bowlingArm);
        v.Field("bowlingType", r.mi_bowlingType);
        v.Field("bowlingSkill", r.mi_bowlingSkill);
        v.Field("consistency", r.mi_consistency);
        v.Field("variation", r.mi_variation);
        v.Field("movement", r.mi_movement);
        v.Field("fieldingPosition", r.mi_fieldingPosition);
        v.Field("throwingAccuracy", r.mi_throwingAccuracy);
        v.Field("speed", r.mi_speed);
        v.Field("nearCatching", r.mi_nearCatching);
        v.Field("farCatching", r.mi_farCatching);
        v.Field("keeperStatus", r.mi_keeperStatus);
        v.Field("keepingCatching", r.mi_keepingCatching);
        v.Field("keepingMovement", r.mi_keepingMovement);
    }

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("id", r.mi_id);
        v.Text("firstName", r.ms_firstName);
        v.Text("initials", r.ms_initials);
        v.Text("surname", r.ms_surname);
        v.Text("dbSurname", r.ms_dbSurname);
        v.Pad(282);
        v.Field("birthDay", r.mi_birthDay);
        v.Field("birthMonth", r.mi_birthMonth);
        v.Field("birthYear", r.mi_birthYear);
        v.Field("nationality", r.mi_nationality);
        v.Field("secondNationality", r.mi_secondNationality);
        v.Field("aprilTeam", r.mi_aprilTeam);
        v.Field("octoberTeam", r.mi_octoberTeam);
        v.Record("aprilContract", r.m_aprilContract);
        v.Record("octoberContract", r.m_octoberContract);
        DescribeSkills(v, r);
        v.Field("battingForm", r.mf_battingForm);
        v.Field("bowlingForm", r.mf_bowlingForm);
        v.Array("dbValues620", r.mi_dbValues620);
        v.Field("morale", r.mi_morale);
        v.Field("fitness", r.mf_fitness);
        v.Field("injured", r.mb_injured);
        v.Pad(3);
        v.Field("injuryTypeId", r.mi_injuryTypeId);
        v.Field("injuryDays", r.mi_injuryDays);
        v.Field("reservedFlag652", r.mb_reservedFlag652);
        v.Field("reservedFlag653", r.mb_reservedFlag653);
        v.Field("centralContract", r.mb_centralContract);
        v.Field("rested", r.mb_rested);
        v.Field("retiredTests", r.mb_retiredTests);
        v.Field("retiredOdis", r.mb_retiredOdis);
        v.Field("retiringAtSeasonEnd", r.mb_retiringAtSeasonEnd);
        v.Field("retired", r.mb_retired);
        v.Field("overseasRegistration", r.mb_overseasRegistration);
        v.Pad(3);
        v.Record("lastQualifyingMatch", r.m_lastQualifyingMatch);
        v.Field("signedForOtherClub", r.mb_signedForOtherClub);
        v.Pad(3);
        v.Field("selectionPosition", r.mi_selectionPosition);
        v.Field("reserved708", r.mi_reserved708);
        v.Field("onNationalDuty", r.mb_onNationalDuty);
        v.Field("generated", r.mb_generated);
        v.Pad(6);
        v.Array("stats", r.m_stats);
    }

    friend bool operator==(const CPlayer&, const CPlayer&) = default;
};

// The words for an injury's days out, as the player's
// GetInjuryDurationText gives them for his remaining days: "a few days"
// for 0, "a day" ... "about a year" by bands, "over a year" past 384 days,
// and the bare number ("-1 days") for a negative count.
const char* InjuryDurationText(int32_t days);

// Ratings of the player at an index of g_Players; 0 for an index outside
// the table.
int GetBattingRating(int playerIndex);
int GetBowlingRating(int playerIndex);
