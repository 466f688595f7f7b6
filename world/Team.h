#pragma once
// The sides of the game and their coaches: domestic clubs (CTeam, ids of 1000
// and more), countries with their national sides (CCountry, ids 1..999) and
// the coaching staff (CStaff). They live in g_Teams, g_Countries and g_Staff
// and refer to players by index and to each other by id.
//
// The saved game writes these three field by field, so only the small
// records they hold whole (a coach's jobs and trophies) have a fixed image.
#include "world/Date.h"

#include <cstdint>
#include <vector>

// Kinds of entry in a side's coach-market list.
enum CoachListKind : int32_t {
    COACHLIST_APPLIED = 0,  // the coach applied for the job
    COACHLIST_DECLINED = 1, // the coach declined an offer from this side
    COACHLIST_FORMER = 2,   // the coach held this job before
};

// One entry of a side's coach-market list (a club's list, a nation's
// applicants): a kind and a staff id.
struct CCoachListEntry {
    int32_t mi_kind = 0;
    int32_t mi_staffId = 0;

    friend bool operator==(const CCoachListEntry&, const CCoachListEntry&) = default;
};

// The country whose clubs play in the April seasons (even season ids);
// every other country's clubs play in the October seasons (odd ids).
inline constexpr int32_t APRIL_SEASON_COUNTRY = 2;
constexpr bool PlaysAprilSeason(int32_t countryId) { return countryId == APRIL_SEASON_COUNTRY; }

// Whether a country's domestic cricket is played in the season with this
// id: country 2 in the even seasons, every other country in the odd ones.
constexpr bool IsDomesticSeason(int32_t countryId, int32_t seasonId)
{
    return PlaysAprilSeason(countryId) == IsAprilSeason(seasonId);
}

// The clubs a season kind takes, as the contract season's routines are
// given it: 1 the April-season clubs, 2 the October-season clubs, anything
// else every club.
constexpr bool IsClubOfSeasonKind(int32_t countryId, int32_t kind)
{
    if (kind == 1)
        return PlaysAprilSeason(countryId);
    if (kind == 2)
        return !PlaysAprilSeason(countryId);
    return true;
}

// What a club may still promise in wages, and what makes it up
// (CTeam::GetWageBudget). Whole dollars, so that the Finances page's lines
// add up: half balance - promised - kept for places = left.
struct CWageBudget {
    // The balance it is worked out from, and what the board lets the club
    // spend on wages out of it: half of it, truncated
    // (CTeam::GetHalfBalance).
    float mf_balance = 0.0f;
    int32_t mi_halfBalance = 0;
    // The wages promised for the club's coming season: every squad
    // player's contract for it (one-season deals included) and every offer
    // the club has out or agreed.
    int64_t mi_promised = 0;
    // The players and offers so counted.
    int mi_counted = 0;
    // The places short of a squad of 21, and what is kept back for them.
    int mi_placesShort = 0;
    int64_t mi_keptForPlaces = 0;
    // What is left to promise: half balance - promised - kept for places.
    // The Finances page's figure; never below 0, the contract screen's
    // allowance; the computer clubs offer out of it.
    int64_t mi_left = 0;

    // The contract screen's allowance: what is left, never below 0.
    int32_t Allowance() const;
};

// Clubs with ids below 3000 are the world's own: youth intake, squad
// top-ups, the month-end pay, tour match hosts, the coach market, the
// computer clubs' transfer rounds and the new-game list take them. Sides of
// 3000 and more are left out of all of these.
inline constexpr int32_t FULL_CLUB_ID_LIMIT = 3000;

// A club's balance never leaves -CLUB_BALANCE_LIMIT..CLUB_BALANCE_LIMIT,
// whatever it pays or is paid: a career never comes near it (a club holds a
// few million), and a saved game whose balances lie within it stays
// saveable however long it is played on. Half of it, the salary budget set
// from a balance, fits the budget's own bound.
inline constexpr float CLUB_BALANCE_LIMIT = 1e9f;
// A month's entry of a money table stays within -MONTH_MONEY_LIMIT..
// MONTH_MONEY_LIMIT the same way.
inline constexpr float MONTH_MONEY_LIMIT = 1e12f;
inline bool IsFullClub(int32_t id) { return id < FULL_CLUB_ID_LIMIT; }

// Clubs with ids below 5000 have a salary budget set from their balance
// when a world is made and as each of their seasons begins.
inline constexpr int32_t SALARY_BUDGET_CLUB_ID_LIMIT = 5000;
inline bool HasSalaryBudget(int32_t id) { return id < SALARY_BUDGET_CLUB_ID_LIMIT; }

// A domestic side.
struct CTeam {
    static constexpr int SQUAD_SLOTS = 40;
    static constexpr int ELEVEN = 11;
    static constexpr int MONTHS = 12;
    // The kinds of money booked month by month.
    static constexpr int MONEY_HANDOUT = 20;
    static constexpr int MONEY_PRIZE = 21;
    static constexpr int MONEY_GATE_RECEIPTS = 22;
    static constexpr int MONEY_WAGES = 23;
    static constexpr int MONEY_PENALTIES = 24;

    int32_t mi_id = 0;                  // 1000 or more
    char ms_name[50] = {};
    char ms_shortName[6] = {};
    int32_t mi_countryId = 0;           // the country whose rules apply to the club
    int32_t mi_homeGroundId = 0;        // ground id
    int32_t mi_coachId = 0;             // staff id; 0 none
    int32_t mi_squad[SQUAD_SLOTS] = {}; // player indices; 0 = empty slot
    int32_t mi_wealthLevel = 0;         // 0..20, sets the starting balance
    float mf_teamRating = 0.0f;         // mean rating of the first ten of the eleven
    int32_t mi_spare = 0;               // kept and saved, not interpreted
    int32_t mi_eleven[ELEVEN] = {};     // batting order; -1 = empty
    int32_t mi_wicketKeeper = 0;        // player index; -1 none
    int32_t mi_captain = 0;             // player index; -1 none
    int32_t mi_openingBowler1 = 0;      // player index
    int32_t mi_openingBowler2 = 0;      // player index
    uint8_t mb_playsToday = 0;
    int32_t mi_spare2 = 0;              // kept and saved, not interpreted
    float mf_jobSecurity = 0.0f;        // the coach's job security, 100 = safe
    uint8_t mb_humanManaged = 0;
    std::vector<CCoachListEntry> mv_coachMarket;
    float mf_balance = 0.0f;
    // Half the balance, truncated, as the board set it when the club's
    // latest season began (or the world was made): a record kept with the
    // career. What the board allows today is worked out from today's
    // balance (GetWageBudget).
    int32_t mi_seasonStartBudget = 0;
    // Money per calendar month (index 0 = January), one table per money kind.
    float mf_handouts[MONTHS] = {};      // kind 20, national association handout
    float mf_prizeMoney[MONTHS] = {};    // kind 21
    float mf_gateReceipts[MONTHS] = {};  // kind 22
    float mf_wages[MONTHS] = {};         // kind 23, player wages
    float mf_penalties[MONTHS] = {};     // kind 24, home board penalties
    int32_t mi_overseasCount = 0;           // squad players who cannot represent the club's country
    int32_t mi_substituteOverseasCount = 0; // substitute overseas players under contract

    // Club operations (TeamOps.cpp).
    // Empties the coach-market list and zeroes the balance and the five
    // monthly tables; the season-start budget keeps its value.
    void ResetFinances();
    // Prepares a club read from the teams database: not human-managed, not
    // playing today, coach 0 unless positive, job security 100, eleven,
    // captain and keeper -1, and the starting balance of its wealth level
    // plus GameRand() % 10000.
    void ResetAfterLoad();
    // Books money: the balance changes by amount and, for kinds 20 to 24,
    // the kind's table entry of the calendar's current month too. Each is
    // held within its limit (CLUB_BALANCE_LIMIT, MONTH_MONEY_LIMIT).
    void AddMoney(int kind, float amount);
    // The balance alone changes by amount, held within CLUB_BALANCE_LIMIT.
    void ChangeBalance(float amount);
    // A kind's entry for a calendar month (1 to 12), and its sum over the
    // twelve months; 0 for another kind or month.
    float GetMonthMoney(int kind, int month) const;
    float GetYearMoney(int kind) const;
    // The year's player wages and home board penalties: the sums of their
    // twelve monthly entries (booked as costs, so 0 or below).
    float GetYearPlayerWages() const;
    float GetYearBoardPenalties() const;

    // Money, ratings and squads (career/ClubSquads.cpp).
    // The yearly wages of the squad, each from the contract block of the
    // club's season (April for a club of country 2, October otherwise).
    int32_t GetWageBill() const;
    // Half the balance, truncated: the one reckoning of it. The board's
    // salary budget today, and the season-start budget when a season
    // begins.
    int32_t GetHalfBalance() const;
    // The season-start budget := half the balance now.
    void SetSeasonStartBudget();
    // What the club may still promise in wages: half the balance less the
    // wages promised for the club's coming season, every squad player's
    // contract for it (one-season deals included, until the season turns
    // and the year is served; a player retiring at the end of the season
    // only while it is the club's season) and every offer the club has out
    // or agreed, less 15000 for each of those short of 21 while there are
    // 20 or fewer. The one figure the Finances page shows, the contract
    // screen's allowance and the computer clubs' budget.
    CWageBudget GetWageBudget() const;
    int64_t GetWageBudgetLeft() const;
    // Mean overall rating of the squad's players (1 when not above 0), and
    // mean skill sum (0 for an empty squad).
    float GetAverageOverallRating() const;
    float GetAverageSkillSum() const;
    // The nine counters the computer transfer market reads.
    static constexpr int ROLE_COUNTERS = 9;
    void CountSquadRoles(int32_t counters[ROLE_COUNTERS]) const;
    // The squad's players who cannot represent the club's country, in slot
    // order.
    std::vector<int32_t> GetOverseasPlayers() const;
    // Filled squad slots to the front in their order; the overseas count
    // recounted.
    void CompactSquad();
    // Every eleven slot holding a player clears his club-selected byte and
    // becomes -1.
    void ClearSelection();

    // Coaching jobs (career/Coaching.cpp).
    // The coach s takes the post (the old coach leaves first).
    void AppointCoach(int32_t staffId);
    // The club loses its coach: offers inactive, the user's pitch settings
    // back to their defaults, the coach noted as former, post vacant.
    void ReleaseCoach();
    // After a result (1 win, 2 loss, 3 tie, 4 draw) against a side of the
    // given rating; below 75 the coach is sacked.
    void UpdateJobSecurity(int resultKind, float opponentRating);
    void ReceiveJobApplication(int32_t staffId);
    void NoteDeclinedOffer(int32_t staffId);
    void NoteFormerCoach(int32_t staffId);
    // "Vacant", "Very insecure", "Insecure", "Secure", "Very secure" or "-".
    const char* GetJobSecurityText() const;
};

// A country and its national side.
struct CCountry {
    static constexpr int ELEVEN = 11;

    char ms_name[20] = {};              // also the stem of the random-name files
    char ms_shortName[6] = {};
    int32_t mi_autoSquad = 0;           // 1: squads picked automatically when a career starts
    int32_t mi_id = 0;                  // 1..999
    int32_t mi_regionId = 0;
    int32_t mi_loadMarker = -1;         // 2 once read from the database
    int32_t mi_dbValues[2] = {};        // kept as read
    char ms_secondName[20] = {};        // a person's nationality
    char ms_secondShortName[6] = {};
    int32_t mi_coachId = -1;            // staff id; -1 none
    float mf_jobSecurity = 0.0f;
    uint8_t mb_humanManaged = 0;
    std::vector<CCoachListEntry> mv_applicants; // for the coach's job
    uint8_t mb_playsToday = 0;
    // Home Test, touring Test and one-day squad named; a named squad's
    // selection list cannot be changed.
    uint8_t mb_squadNamed[3] = {};
    std::vector<int32_t> mv_squadLists[2];
    uint8_t mb_centralContractsNamed = 0;
    uint8_t mb_centralContracts = 0;    // 1: the country gives central contracts
    int32_t mi_squadSizeLimit = 0;      // national squad size limit
    std::vector<int32_t> mv_nationalSquad; // centrally contracted players
    // Eligibility and overseas rules for the country's clubs.
    uint8_t mb_regionRule = 0;          // players of a same-region nation may represent it
    uint8_t mb_overseasRule = 0;
    int32_t mi_maxOverseas = -1;        // overseas players per club
    int32_t mi_maxOverseasSeasons = 0;  // longest contract an overseas player may sign
    uint8_t mb_substituteOverseasRule = 0;
    uint8_t mb_dbByte2 = 0;             // kept as read
    int32_t mi_maxSubstituteOverseas = 0;
    uint8_t mb_oneClubRule = 0;         // one club per season for overseas players
    int32_t mi_dbValue3 = 40;
    int32_t mi_signingLikelihood = 0;   // 0..20
    uint8_t mb_spare = 0;               // kept and saved
    int32_t mi_currentTour = 0;         // tour id
    // 0 home Test, 1 one-day, 2 touring Test, 3 one-day of a group
    // tournament, 4 and 5 set by two group tournaments. The first is the
    // type in force; the second is the type the side's last squad request
    // named, which its player pages put back in force (SetRequestedSquadType).
    int32_t mi_squadType = 2;
    int32_t mi_secondSquadType = 2;
    std::vector<int32_t> mv_testSelection;
    std::vector<int32_t> mv_oneDaySelection;
    int32_t mi_eleven[ELEVEN] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}; // batting order
    // Roles as player indices; -1 none.
    int32_t mi_wicketKeeper = -1;
    int32_t mi_captain = -1;
    int32_t mi_openingBowler1 = -1;
    int32_t mi_openingBowler2 = -1;

    // Squads and selection (career/NationalSquads.cpp). Players are passed
    // by index in g_Players; a refusal is false with nothing changed.
    // The active selection list: the one-day list for squad types 1 and 3
    // (and 4 and 5, which follow 3), the Test list otherwise.
    bool IsInSelectionList(int player) const;
    // The squad type in force and the requested one at once: a squad request
    // (to a human coach or the computer) and a stand-down set both, so that
    // a page that puts the requested type back in force keeps the squad the
    // side is being asked for.
    void SetRequestedSquadType(int32_t type);
    bool AddToSelectionList(int player);
    bool RemoveFromSelectionList(int player);
    bool ClearSelectionList();
    void ClearEleven();
    bool IsSquadFit() const;
    void PickEleven();
    // Mean skill sum of the first ten (GetAverageRating) or all eleven
    // (GetElevenRating) slots of the eleven that hold a player.
    float GetAverageRating() const;
    float GetElevenRating() const;
    // The national squad of centrally contracted players.
    bool AddToSquad(int player);
    bool RemoveFromSquad(int player);
    void ConfirmCentralContracts();
    void UpdateRestFlags();
    // Confirming and standing down the named squads.
    void ConfirmTestSquad();
    void ConfirmOneDaySquad();
    void StandDownTestSquad();
    void StandDownOneDaySquad();
    // The computer's squads; callUp 0 puts the squad on national duty.
    void AutoSelectHomeTestSquad(uint8_t callUp);
    void AutoSelectTouringTestSquad(uint8_t callUp);
    void AutoSelectOneDaySquad(uint8_t callUp);

    // The national coach (career/NationalCoach.cpp), as a club's with the
    // side's own constants.
    const char* GetJobSecurityText() const;
    void NoteFormerCoach(int32_t staffId);
    void NoteDeclinedOffer(int32_t staffId);
    void ReceiveJobApplication(int32_t staffId);
    void ReleaseCoach();
    void AppointCoach(int32_t staffId);
    void UpdateJobSecurity(int resultKind, float opponentRating);
};

// One coaching job held (136-byte image inside the saved coach records).
struct CStaffJob {
    int32_t mi_teamId = 0;     // club id, or a national id below 1000
    CDate m_start;
    CDate m_end;               // set when the job ends
    int32_t mi_counters[15] = {};

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("teamId", r.mi_teamId);
        v.Record("start", r.m_start);
        v.Record("end", r.m_end);
        v.Array("counters", r.mi_counters);
    }

    // The club's name for an id of 1000 or more, "-" for 0 or less, else
    // the nation's name (career/Coaching.cpp).
    const char* GetTeamName() const;
};

// One title won (48-byte image inside the saved coach records).
struct CStaffTrophy {
    int32_t mi_teamId = 0;
    int32_t mi_competitionId = 0;
    uint8_t mb_won = 0;        // 1
    CDate m_date;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("teamId", r.mi_teamId);
        v.Field("competitionId", r.mi_competitionId);
        v.Field("won", r.mb_won);
        v.Pad(3);
        v.Record("date", r.m_date);
    }

    // The name of the competition won (career/Coaching.cpp).
    const char* GetCompetitionName() const;
};

// Slots of a coach's career counters.
enum StaffCounter : int {
    STAFFCOUNT_MATCHES = 0,
    STAFFCOUNT_WINS = 1,
    STAFFCOUNT_DRAWS = 2,
    STAFFCOUNT_LOSSES = 3,
    STAFFCOUNT_TIES = 4,
    // 5..9 further counters
    STAFFCOUNT_LONGEST_TENURE = 10,      // days
    STAFFCOUNT_LONGEST_TENURE_CLUB = 11, // the club of that tenure
    STAFFCOUNT_CURRENT_TENURE = 12,      // days
    // The shortest spell at a club and that club (0: none), as the database
    // and saved games carry them; the career itself does not set them.
    STAFFCOUNT_SHORTEST_TENURE = 13,      // days
    STAFFCOUNT_SHORTEST_TENURE_CLUB = 14, // the club of that spell
    STAFFCOUNT_COUNT = 15,
};

// A coach's reputation and second rating grow by a share of themselves
// with every win and stay at or below COACH_RATING_LIMIT; his career
// counters (matches, results, days in a post) stay within
// 0..COACH_COUNTER_LIMIT. A career never comes near either, and a saved
// game whose coaches lie within them stays saveable.
inline constexpr float COACH_RATING_LIMIT = 1e9f;
inline constexpr int32_t COACH_COUNTER_LIMIT = 100'000'000;

// A coach. A plain record: copies duplicate the job history and trophies.
struct CStaff {
    int32_t mi_id = 0;
    int32_t mi_clubJob = 0;         // 1 while he holds a club job
    int32_t mi_nationalJob = 0;     // 1 while he holds a national job
    char ms_firstName[20] = {};
    char ms_surname[20] = {};
    int32_t mi_birthDay = 0;
    int32_t mi_birthMonth = 0;
    int32_t mi_birthYear = 0;
    int32_t mi_teamId = 0;          // club coached; 0 none
    int32_t mi_countryId = 0;       // nation coached; 0 none
    int32_t mi_nationality = 0;     // country id
    int32_t mi_otherNationality = 0; // country id; 0 none
    float mf_reputation = 0.0f;     // 0..100
    float mf_secondRating = 0.0f;   // 0..100
    int32_t mi_coachValue = 0;
    int32_t mi_careerCounters[STAFFCOUNT_COUNT] = {};
    std::vector<CStaffJob> mv_jobHistory;
    std::vector<CStaffTrophy> mv_trophies;
    uint8_t mb_humanControlled = 0;

    // A coach's own operations (career/Coaching.cpp).
    void CountTenureDay();
    // 1 win, 2 loss, 3 draw, 4 tie.
    void RecordResult(int kind);
    int GetAge() const;
    // "World Class", "Great", "Good", "Mediocre", "Poor" or "Bad".
    const char* GetReputationText() const;
    const char* GetRatingText() const;
    // Makes the record a new computer coach (a retiring coach's successor):
    // results, tenure and job history cleared, a new name, reputation 30 to
    // 69, second rating 50 to 79, and a birth year that makes him 30 to 44
    // in this calendar year (day and month kept).
    void Regenerate();
    void LeaveClubJob();
    void LeaveNationalJob();
    void ResignClubJob();
    void ResignNationalJob();
};
