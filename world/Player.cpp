/*
 * Turns a player's stored numbers into averages, ratings, texts, ages, eligibility answers and
 * wage demands, and books bowling innings into his statistics. Counts are the source of truth. The
 * derived averages beside them go stale until RecomputeDerived runs, or until ScaleWageByRecord
 * refreshes two of them in two blocks. Contract code first picks the April or October block, by
 * team id or by club country, and then works on that block alone. Fields may hold absurd values,
 * so sums are widened to 64 bits, table lookups are range-checked and results are clamped on the
 * way back to int.
 */
#include "world/Player.h"

#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Skills and dates come from files, so an absurd value must not overflow:
// truncations go through TruncToInt (world/SmallRoutines.h).

int ClampToInt(int64_t value)
{
    // Saturates instead of wrapping: a sum of 3,000,000,000 comes back as INT_MAX, not as a
    // negative number.
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// Sums in 64 bits so that skills read from a damaged file cannot overflow.
template <class... Ints>
int64_t Sum(Ints... values)
{
    // Each value is widened before it is added, and the fold starts from a 64-bit zero, so no step
    // is done in int.
    return (int64_t{0} + ... + static_cast<int64_t>(values));
}

// Looks a value up in a small table of texts; `other` outside it.
template <size_t N>
const char* Pick(const char* const (&texts)[N], int64_t index, const char* other)
{
    // The lower bound matters as much as the upper one, as a negative index would read before the
    // table. A hand code of 2 in a two-entry table gives `other`.
    return index >= 0 && index < static_cast<int64_t>(N) ? texts[index] : other;
}

} // namespace

// ----------------------------------------------------------- statistics

float CPlayerStats::BattingAverage() const
{
    // Not-outs do not count as completed: 10 innings with 10 not-outs leave 0 and give the "no
    // value" average. The widening keeps the subtraction from overflowing.
    int64_t completed = int64_t{mi_innings} - mi_notOuts;
    if (completed < 1)
        return NO_BATTING_AVERAGE;
    return static_cast<float>(mi_runs) / static_cast<float>(completed);
}

float CPlayerStats::RunsPerBall() const
{
    if (mi_ballsFaced == 0)
        return -1.0f;
    return static_cast<float>(mi_runs) / static_cast<float>(mi_ballsFaced);
}

float CPlayerStats::BowlingAverage() const
{
    if (mi_wickets < 1)
        return NO_BOWLING_AVERAGE;
    return static_cast<float>(mi_runsConceded) / static_cast<float>(mi_wickets);
}

float CPlayerStats::BallsPerWicket() const
{
    // Shares the bowling average's "no value" number, so a test against NO_BOWLING_AVERAGE works
    // for both.
    if (mi_wickets < 1)
        return NO_BOWLING_AVERAGE;
    return static_cast<float>(mi_ballsBowled) / static_cast<float>(mi_wickets);
}

double CPlayerStats::Economy() const
{
    if (mi_ballsBowled < 1)
        return NO_ECONOMY;
    // Runs per six balls: 45 runs from 60 balls give 0.75 * 6 = 4.5.
    return static_cast<double>(mi_runsConceded) / static_cast<double>(mi_ballsBowled) * 6.0;
}

void CPlayerStats::RecomputeDerived()
{
    // Each value is worked out from the counts alone, so the order of these lines is free. Call
    // this after changing counts and before reading any mf_ or md_ field.
    mf_battingAverage = BattingAverage();
    mf_bowlingAverage = BowlingAverage();
    mf_ballsPerWicket = BallsPerWicket();
    mf_runsPerBall = RunsPerBall();
    md_economy = Economy();
}

void CPlayerStats::ClearCounts()
{
    // Starts from a fresh block and copies back what must survive, so a field added to the struct
    // is zeroed here unless it is listed. The batting average becomes 0, not NO_BATTING_AVERAGE,
    // and the kept bowling values no longer match the zeroed counts until RecomputeDerived runs.
    CPlayerStats cleared;
    cleared.mi_teamId = mi_teamId;
    cleared.mi_furtherId = mi_furtherId;
    cleared.mf_bowlingAverage = mf_bowlingAverage;
    cleared.mf_ballsPerWicket = mf_ballsPerWicket;
    cleared.mf_runsPerBall = mf_runsPerBall;
    cleared.mi_reserved116 = mi_reserved116;
    cleared.md_economy = md_economy;
    cleared.mi_seasonId = mi_seasonId;
    cleared.mi_furtherValue = mi_furtherValue;
    *this = cleared;
}

// ------------------------------------------------------------ contracts

const char* GetContractTypeText(int type)
{
    static const char* const texts[] = {"Free Agent", "Home Qualified", "Overseas", "Substitute Overseas",
                                        "Home Loan",  "Central Contract"};
    return Pick(texts, type, "Unknown");
}

CContract& CPlayer::ContractFor(int teamId)
{
    // Any id that is not his April team lands on the October block, even a club he has no tie
    // with, so callers must not take the result as proof of a contract.
    return teamId == mi_aprilTeam ? m_aprilContract : m_octoberContract;
}

const CContract& CPlayer::ContractFor(int teamId) const
{
    return teamId == mi_aprilTeam ? m_aprilContract : m_octoberContract;
}

CContract& CPlayer::SeasonContract(int32_t clubCountryId)
{
    // Chosen by the club's country, not by his present team ids, so it also finds the right block
    // for a club he has not joined yet.
    return PlaysAprilSeason(clubCountryId) ? m_aprilContract : m_octoberContract;
}

const CContract& CPlayer::SeasonContract(int32_t clubCountryId) const
{
    return PlaysAprilSeason(clubCountryId) ? m_aprilContract : m_octoberContract;
}

int32_t& CPlayer::SeasonTeam(int32_t clubCountryId)
{
    // Returned by reference so that the caller can move him to another club by assignment.
    return PlaysAprilSeason(clubCountryId) ? mi_aprilTeam : mi_octoberTeam;
}

int32_t CPlayer::SeasonTeam(int32_t clubCountryId) const
{
    return PlaysAprilSeason(clubCountryId) ? mi_aprilTeam : mi_octoberTeam;
}

void CPlayer::ClearContract(int teamId)
{
    // The block is found through mi_aprilTeam, so call this before changing that id: with it
    // already zeroed, an April club's id would select the October contract instead. The team id
    // and the joining date are left as they are.
    CContract& contract = ContractFor(teamId);
    contract.mi_wage = 0;
    contract.mi_years = 0;
    // A central contract keeps its type, although its wage and years go to 0.
    if (contract.mi_type != CONTRACT_CENTRAL)
        contract.mi_type = CONTRACT_FREE_AGENT;
}

// --------------------------------------------------------------- player

void CPlayer::Clear()
{
    // Only the dates inside the contracts are reset; type, wage, years, team ids and skills stay.
    m_aprilContract.m_joined = CDate{};
    m_octoberContract.m_joined = CDate{};
    m_lastQualifyingMatch = CDate{};
    for (CPlayerStats& stats : m_stats)
        stats.ClearCounts();
}

float CPlayer::GetSkillSum() const
{
    return static_cast<float>(Sum(mi_frontFoot, mi_backFoot, mi_offSide, mi_onSide, mi_bowlingSkill));
}

float CPlayer::GetOverallRating() const
{
    // With ten skills, sum * 0.001 * 100 is their mean: ten skills of 60 sum to 600 and rate 60. A
    // sum of 0 or less rates 1 rather than 0.
    int64_t sum = Sum(mi_frontFoot, mi_backFoot, mi_offSide, mi_onSide, mi_bowlingSkill, mi_consistency,
                      mi_variation, mi_movement, mi_keepingCatching, mi_keepingMovement);
    if (sum <= 0)
        return 1.0f;
    return static_cast<float>(sum) * 0.001f * 100.0f;
}

float CPlayer::GetBattingSkillAverage() const
{
    int64_t sum = Sum(mi_frontFoot, mi_backFoot, mi_offSide, mi_onSide, mi_againstPace, mi_againstSpin);
    // The factor is one sixth, making this the mean of the six batting skills.
    return static_cast<float>(sum) * 0.16666667f;
}

float CPlayer::GetBattingSkill() const { return GetBattingSkillAverage(); }

float CPlayer::GetSpinValue() const
{
    // For a bowling skill of 60 the base is 300: a spinner (5 or 6) gets 540, types 0 to 4 get 30,
    // and a type outside 0..6 keeps 300.
    float value = static_cast<float>(mi_bowlingSkill) * 5.0f;
    switch (mi_bowlingType) {
    case 5:
    case 6:
        return value * 1.8f;
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return value * 0.1f;
    default:
        return value;
    }
}

float CPlayer::GetPaceValue() const
{
    // The counterpart of GetSpinValue, with finer steps among the pace types. A skill of 60 gives
    // 390 for type 1, 345 for type 4 and 180 for a spinner.
    float value = static_cast<float>(mi_bowlingSkill) * 5.0f;
    switch (mi_bowlingType) {
    case 0:
        return value * 0.2f;
    case 1:
        return value * 1.3f;
    case 2:
    case 3:
        return value * 1.25f;
    case 4:
        return value * 1.15f;
    case 5:
    case 6:
        return value * 0.6f;
    default:
        return value;
    }
}

const char* CPlayer::GetBattingRatingText() const
{
    static char buffer[16];
    // Only four skills count here, while GetBattingRating averages six, so the two can differ for
    // one player. The mean is cut, not rounded: 70, 71, 72 and 74 give 71.75 and print "71".
    double rating = static_cast<double>(Sum(mi_frontFoot, mi_backFoot, mi_offSide, mi_onSide)) * 0.25;
    std::snprintf(buffer, sizeof buffer, "%d", TruncToInt(rating));
    return buffer;
}

const char* CPlayer::GetBowlingRatingText() const
{
    static char buffer[16];
    // Occasional keepers (status 2) are rated on keeping too, so their bowling skills do not show
    // in this number.
    double rating = mi_keeperStatus == 1 || mi_keeperStatus == 2
                        ? static_cast<double>(Sum(mi_keepingCatching, mi_keepingMovement)) * 0.5
                        : static_cast<double>(Sum(mi_bowlingSkill, mi_consistency, mi_variation, mi_movement)) * 0.25;
    std::snprintf(buffer, sizeof buffer, "%d", TruncToInt(rating));
    return buffer;
}

const char* CPlayer::GetShortSurname(int maxLength) const
{
    // One byte more than the field, so that a surname filling all 20 bytes without a terminator
    // still fits. That is also why strnlen is used to measure it.
    static char buffer[sizeof ms_surname + 1];
    size_t length = strnlen(ms_surname, sizeof ms_surname);
    // The sign is tested before the cast, since a negative limit would turn into a huge size_t and
    // let every name through.
    if (maxLength >= 0 && length <= static_cast<size_t>(maxLength)) {
        std::memcpy(buffer, ms_surname, length);
        buffer[length] = '\0';
        return buffer;
    }
    // Longer than allowed: cut to leave room for the dot (nothing of the
    // name is left when the limit is below 2).
    size_t keep = maxLength > 2 ? static_cast<size_t>(maxLength - 2) : 0;
    // Here the name is longer than the limit, or the limit is negative, so `keep` stays below the
    // name's length and the buffer cannot overrun. "Smithson" with a limit of 6 keeps 4 letters
    // and gives "Smit.".
    std::memcpy(buffer, ms_surname, keep);
    buffer[keep] = '.';
    buffer[keep + 1] = '\0';
    return buffer;
}

const char* CPlayer::GetBattingHandAbbrev() const
{
    static const char* const texts[] = {"RHB", "LHB"};
    return Pick(texts, mi_battingHand, " ");
}

const char* CPlayer::GetBattingHandLetter() const
{
    static const char* const texts[] = {"R", "L"};
    return Pick(texts, mi_battingHand, " ");
}

const char* CPlayer::GetBattingHandText() const
{
    static const char* const texts[] = {"Right", "Left"};
    return Pick(texts, mi_battingHand, " ");
}

const char* CPlayer::GetBattingOrderText() const
{
    // Entry 0 is a filler so that positions 1 to 11 index the table directly.
    static const char* const texts[] = {"?",           "Opener",       "Opener",       "Top Order",
                                        "Top Order",   "Middle Order", "Middle Order", "Middle Order",
                                        "Late Order",  "Late Order",   "Tail Ender",   "Tail Ender"};
    return Pick(texts, mi_favouritePosition, "?");
}

const char* CPlayer::GetBowlingStyleAbbrev() const
{
    // Only a full keeper shows "WK"; an occasional one (status 2) shows his bowling type.
    if (mi_keeperStatus == 1)
        return "WK";
    return GetBowlingTypeAbbrev();
}

const char* CPlayer::GetBowlingTypeAbbrev() const
{
    static const char* const right[] = {"-", "RF", "RFM", "RMF", "RM", "OS", "LS"};
    static const char* const left[] = {"-", "LF", "LFM", "LMF", "LM", "SLA", "CHI"};
    // Both tables must keep the same number of entries: with different lengths the conditional
    // would yield a plain pointer and Pick could not deduce its size.
    return Pick(mi_bowlingArm == 0 ? right : left, mi_bowlingType, " ");
}

const char* CPlayer::GetBowlingStyleText() const
{
    static const char* const right[] = {"None",
                                        "Right Arm Fast",
                                        "Right Arm Fast Medium",
                                        "Right Arm Medium Fast",
                                        "Right Arm Medium",
                                        "Right Arm Off Spin",
                                        "Right Arm Leg Spin"};
    static const char* const left[] = {"None",
                                       "Left Arm Fast",
                                       "Left Arm Fast Medium",
                                       "Left Arm Medium Fast",
                                       "Left Arm Medium",
                                       "Slow Left Arm",
                                       "Left Arm Chinaman"};
    if (mi_keeperStatus == 1)
        return "Wicket Keeper";
    return Pick(mi_bowlingArm == 0 ? right : left, mi_bowlingType, " ");
}

const char* CPlayer::GetFieldingPositionText() const
{
    static const char* const positions[] = {"Mid/Covers", "Slips", "Boundary"};
    if (mi_keeperStatus == 1)
        return "Wicket Keeper";
    if (mi_keeperStatus == 2)
        return "Occ. Wicket Keeper";
    return Pick(positions, mi_fieldingPosition, "None");
}

const char* CPlayer::GetMoraleText() const
{
    // The bands must stay in ascending order because the first match wins. The bounds are
    // exclusive: 49 is "Poor", 50 is "Ok", and 90 or more falls through to "Superb".
    static const struct {
        int below;
        const char* text;
    } bands[] = {{10, "Rock bottom"}, {25, "Very poor"}, {50, "Poor"},      {60, "Ok"},
                 {70, "Good"},        {80, "Very good"}, {90, "Excellent"}};
    for (const auto& band : bands) {
        if (mi_morale < band.below)
            return band.text;
    }
    return "Superb";
}

const char* CPlayer::GetInjuryDurationText() const { return InjuryDurationText(mi_injuryDays); }

const char* InjuryDurationText(int32_t days)
{
    // Bounds are inclusive here, unlike the morale bands, and must ascend. 6 days pass the 5-day
    // band and read "about a week"; 385 days pass them all.
    static const struct {
        int upTo;
        const char* text;
    } bands[] = {{0, "a few days"},          {1, "a day"},
                 {2, "two days"},            {3, "three days"},
                 {4, "four days"},           {5, "five days"},
                 {8, "about a week"},        {10, "about ten days"},
                 {15, "about two weeks"},    {17, "nearly three weeks"},
                 {23, "about three weeks"},  {30, "nearly four weeks"},
                 {37, "about a month"},      {51, "about six weeks"},
                 {65, "about two months"},   {77, "about ten weeks"},
                 {104, "about three months"}, {130, "about four months"},
                 {164, "about five months"}, {199, "about six months"},
                 {229, "about seven months"}, {259, "about eight months"},
                 {289, "about nine months"}, {319, "about ten months"},
                 {349, "about eleven months"}, {384, "about a year"}};
    static char buffer[24];
    if (days < 0) {
        std::snprintf(buffer, sizeof buffer, "%d days", days);
        return buffer;
    }
    for (const auto& band : bands) {
        if (days <= band.upTo)
            return band.text;
    }
    return "over a year";
}

int CPlayer::GetAge() const
{
    int64_t age;
    if (g_pCalendar && g_pCalendar->mb_frozenAges) {
        // Ages stand still on 1 April 2007.
        if (mi_birthMonth < 5) {
            // Born on 1 April 1980 he is 27, on 2 April 1980 he is 26.
            age = 2007 - int64_t{mi_birthYear};
            if (mi_birthMonth == 4 && mi_birthDay > 1)
                --age;
        } else {
            // Birthdays from May on have not come round by 1 April, hence one year less: May 1980
            // gives 26.
            age = 2006 - int64_t{mi_birthYear};
        }
        return ClampToInt(age);
    }
    const CDate& today = CurrentDate();
    age = int64_t{today.mi_year} - mi_birthYear;
    // Takes a year off while this year's birthday is still ahead. Someone born on 29 February
    // turns a year older on 1 March in a common year.
    if (today.mi_month < mi_birthMonth || (today.mi_month == mi_birthMonth && today.mi_day < mi_birthDay))
        --age;
    return ClampToInt(age);
}

bool CPlayer::IsEligibleFor(int countryId) const
{
    // The second nationality does not help here, unlike in CanRepresent.
    return countryId == mi_nationality && mb_overseasRegistration == 0;
}

bool CPlayer::IsOverseasFor(int countryId) const
{
    // Not the opposite of IsEligibleFor: a national of the country with the overseas registration
    // set fails both tests.
    return countryId != mi_nationality && countryId != mi_secondNationality && mb_overseasRegistration != 0;
}

bool CPlayer::CanRepresent(int countryId) const
{
    if (countryId == mi_nationality || countryId == mi_secondNationality)
        return true;
    const CCountry* country = FindCountry(countryId);
    if (!country)
        return false;
    // The region rule is final: when it is set, the overseas rule below is not consulted.
    if (country->mb_regionRule) {
        // Only nations he actually holds count: a second nationality of 0 is
        // no nation and must not match a country by a failed lookup.
        for (int nation : {mi_nationality, mi_secondNationality}) {
            const CCountry* own = nation > 0 ? FindCountry(nation) : nullptr;
            if (own && own->mi_regionId == country->mi_regionId)
                return true;
        }
        return false;
    }
    if (country->mb_overseasRule)
        return IsOverseasFor(countryId);
    return false;
}

int CPlayer::GetCurrentTeam() const
{
    int month = CurrentDate().mi_month;
    bool aprilSeason = month >= 4 && month <= 9;
    // The current season's club comes first, and an id of 0 or less counts as no club. In May a
    // man with only an October club still gets that one.
    int first = aprilSeason ? mi_aprilTeam : mi_octoberTeam;
    int second = aprilSeason ? mi_octoberTeam : mi_aprilTeam;
    if (first > 0)
        return first;
    if (second > 0)
        return second;
    return 0;
}

bool CPlayer::IsUnavailableThisSeason() const
{
    // Looks at the current season's club only, without GetCurrentTeam's fallback to the other one.
    // Where the club's country lacks the substitute rule the answer is false even for an injured
    // man.
    int teamId = IsAprilSeason(CurrentDate().mi_seasonId) ? mi_aprilTeam : mi_octoberTeam;
    const CTeam* team = teamId > 0 ? FindTeam(teamId) : nullptr;
    const CCountry* country = team ? FindCountry(team->mi_countryId) : nullptr;
    if (!country || country->mb_substituteOverseasRule == 0)
        return false;
    return mb_onNationalDuty != 0 || mb_injured != 0;
}

float CPlayer::ScaleWageByRecord(float wage)
{
    CPlayerStats& firstClass = m_stats[STATS_FIRST_CLASS];
    CPlayerStats& test = m_stats[STATS_TEST];
    // The comparisons below read the stored averages, so these must be refreshed first. The other
    // derived values of the two blocks are not touched.
    for (CPlayerStats* stats : {&firstClass, &test}) {
        stats->mf_battingAverage = stats->BattingAverage();
        stats->mf_bowlingAverage = stats->BowlingAverage();
    }

    // Test factors need at least 16 matches and multiply together: batting at 42 with 320 wickets
    // at 24 gives 1.2 * 1.4 * 1.3 = 2.184.
    if (test.mi_matches > 15) {
        if (test.mf_battingAverage > 50.0f)
            wage = wage * 1.4f;
        else if (test.mf_battingAverage > 40.0f)
            wage = wage * 1.2f;
        if (test.mi_wickets > 15) {
            if (test.mf_bowlingAverage < 25.0f)
                wage = wage * 1.4f;
            else if (test.mf_bowlingAverage < 30.0f)
                wage = wage * 1.2f;
        }
        // Over 300 Test wickets: a great many, whatever his average.
        if (test.mi_wickets > 300)
            wage = wage * 1.3f;
    }
    // These cuts stack with each other and with the raises above: a man with 20 first-class
    // matches who has retired from Tests is left with 0.5 * 0.75 = 0.375 of his wage.
    if (firstClass.mi_matches < 30)
        wage = wage * 0.5f;
    if (mb_retiredTests)
        wage = wage * 0.75f;
    return wage;
}

float CPlayer::CalcWageDemand(int teamId)
{
    // A team that is not in the table has no money to add.
    const CTeam* team = FindTeam(teamId);
    float balance = team ? team->mf_balance : 0.0f;
    // This is 1.25% of the balance, so 1,000,000 adds 12,500. A negative balance lowers the
    // demand.
    float bonus = balance * 0.025f * 0.5f;

    // A rating of 60 asks 24,000 from age 23 on but only 750 before that, so a young player's
    // demand usually rests on the bonus and the floor.
    float wage = GetAge() >= 23 ? GetOverallRating() * 0.01f * 40000.0f : GetOverallRating() * 0.005f * 2500.0f;
    // The bonus goes in before scaling, so his record multiplies the club's share as well.
    wage = ScaleWageByRecord(wage + bonus);
    // Written so that a NaN from a damaged balance also takes the floor.
    if (!(wage >= 12000.0f))
        wage = 12000.0f;

    static const float cuts[] = {1000.0f, 1500.0f, 2000.0f};
    // The cut comes after the floor, so a demand held at 12,000 ends between 10,000 and 11,000.
    // The index relies on GameRand not returning a negative number.
    wage = wage - cuts[GameRand() % 3];
    // Drawn even when an overseas contract ignores it, so each call uses two random values and
    // later draws do not shift with the contract type. Keep the order of the two draws.
    int years = GameRand() % 4;

    CContract& contract = ContractFor(teamId);
    // Overwrites the wage and years already in the block, so this is no mere query. The stored
    // wage loses its fraction; the returned one keeps it.
    contract.mi_wage = TruncToInt(wage);
    contract.mi_years = contract.mi_type == CONTRACT_OVERSEAS ? 1 : years;
    return wage;
}

// ------------------------------------------------------ by player index

int GetBattingRating(int playerIndex)
{
    const CPlayer* player = PlayerByIndex(playerIndex);
    return player ? TruncToInt(player->GetBattingSkillAverage()) : 0;
}

int GetBowlingRating(int playerIndex)
{
    const CPlayer* player = PlayerByIndex(playerIndex);
    // The mean of two skills, cut to a whole number: 50 and 61 give 55. GetBowlingRatingText
    // averages four skills, or two keeping skills, and may show something else.
    return player ? TruncToInt(static_cast<double>(Sum(player->mi_bowlingSkill, player->mi_consistency)) * 0.5) : 0;
}

// ------------------------------------------------------- a bowling innings

namespace {

// "Better bowling figures": more wickets, or as many for fewer runs.
bool BetterFigures(int64_t wickets, int64_t runs, int32_t bestWickets, int32_t bestRuns)
{
    // Equal figures do not replace the old ones. On a fresh 0 for 0, a wicketless innings that
    // cost runs is no improvement, while the first wicket is.
    return wickets > bestWickets || (wickets == bestWickets && runs < bestRuns);
}

} // namespace

void AddToTally(int32_t& count, int64_t amount) { AddWithin(count, amount, 0, STATS_TALLY_LIMIT); }

void CPlayerStats::AddBowling(int balls, int maidens, int runs, int wickets, int catches, int stumpings, int hauls,
                              int firstInningsWickets, int firstInningsRuns, bool secondInnings)
{
    // Only counts, hauls and best figures change; the averages stay stale until RecomputeDerived
    // is called.
    AddToTally(mi_ballsBowled, balls);
    AddToTally(mi_maidens, maidens);
    AddToTally(mi_runsConceded, runs);
    AddToTally(mi_wickets, wickets);
    if (BetterFigures(wickets, runs, mi_bestInningsWickets, mi_bestInningsRuns)) {
        mi_bestInningsWickets = wickets;
        mi_bestInningsRuns = runs;
    }
    // `hauls` is the wicket threshold for the first count. With 4, an innings of 5 wickets adds to
    // this count and, below, to the second one too.
    if (hauls > 0 && wickets >= hauls)
        AddToTally(mi_haulsFirst, 1);
    // The second count holds ten-wicket matches in the first-class and Test
    // blocks and five-wicket innings in the one-day blocks. A ten-wicket
    // one-day innings is one five-wicket innings, so it counts there once.
    const bool tenInInnings = wickets >= 10;
    if (hauls == 4) {
        if (wickets > 4)
            AddToTally(mi_haulsSecond, 1);
    } else if (tenInInnings) {
        AddToTally(mi_haulsSecond, 1);
    }
    if (secondInnings) {
        // 6 for 50 followed by 5 for 40 makes match figures of 11 for 90. The sums are 64-bit and
        // are clamped only when stored.
        const int64_t matchWickets = Sum(wickets, firstInningsWickets);
        const int64_t matchRuns = Sum(runs, firstInningsRuns);
        if (BetterFigures(matchWickets, matchRuns, mi_bestMatchWickets, mi_bestMatchRuns)) {
            mi_bestMatchWickets = ClampToInt(matchWickets);
            mi_bestMatchRuns = ClampToInt(matchRuns);
        }
        // A ten-wicket innings on either side of the match was counted
        // when it was booked; the match total must not count it again.
        if (matchWickets > 9 && !tenInInnings && firstInningsWickets < 10)
            AddToTally(mi_haulsSecond, 1);
    }
    AddToTally(mi_catches, catches);
    AddToTally(mi_stumpings, stumpings);
}
