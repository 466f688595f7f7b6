// The people of the world: players from the squad rules and name lists,
// and the coaches' names.
#include "tools/worldgen/Csv.h"
#include "tools/worldgen/Draw.h"
#include "tools/worldgen/WorldGen.h"

#include "world/Date.h"
#include "world/GameRand.h"
#include "world/Record.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace worldgen {

namespace {

// Skills on disk stay within 6..99: the loader would redraw anything below 6.
int Skill(int value)
{
    return std::clamp(value, 6, 99);
}

// 64-bit FNV-1a: the avoided names are kept as these hashes.
uint64_t NameHash(const std::string& s)
{
    uint64_t h = 0xcbf29ce484222325ull;
    // Reading each byte as unsigned char keeps values from 0x80 up positive. A negative char would
    // be sign-extended by the XOR and change the upper bits of the hash, so accented names would
    // hash differently where char is signed.
    for (unsigned char c : s) {
        // XOR first and multiply second is what makes this the 1a variant; swapping the two lines
        // would give other hashes, and the avoid list would stop matching.
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// Works on its own copy, so the caller's spelling survives. The cast to unsigned char is needed
// because tolower is undefined for negative values other than EOF.
std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// ----------------------------------------------------------------- names

void CNameBook::Load(const std::string& dataDir, const std::vector<CCountry>& countries,
                     const std::map<int, std::pair<std::string, std::string>>& listKeys)
{
    // "anglo+afrikaans" names two lists whose entries are used together.
    auto loadLists = [&](const std::string& keys, const char* suffix) {
        std::vector<std::string> names;
        size_t start = 0;
        // The test is <= so that an empty key string still gets one pass. The loop normally ends
        // at the break, after the key that has no plus sign behind it.
        while (start <= keys.size()) {
            size_t plus = keys.find('+', start);
            std::string key = keys.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
            for (std::string& name : LoadList(dataDir + "/names/" + key + suffix)) {
                // A name found in two joined lists is kept once, so it is not drawn twice as
                // often. First-seen order is kept, and since Draw picks by index, reordering a
                // list changes who gets which name.
                if (std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
            }
            if (plus == std::string::npos)
                break;
            start = plus + 1;
        }
        return names;
    };
    for (const CCountry& c : countries) {
        auto it = listKeys.find(c.mi_id);
        if (it == listKeys.end())
            throw std::runtime_error(std::string("no name lists for ") + c.ms_name);
        CNameLists lists;
        lists.mv_given = loadLists(it->second.first, "_given.txt");
        lists.mv_surnames = loadLists(it->second.second, "_surnames.txt");
        // Draw indexes both lists with a random number below their size, so each must hold at
        // least one entry. Failing here names the country instead of breaking in the middle of a
        // build.
        if (lists.mv_given.empty() || lists.mv_surnames.empty())
            throw std::runtime_error(std::string("empty name lists for ") + c.ms_name);
        m_lists[c.mi_id] = std::move(lists);
    }
    // Each line is one hexadecimal hash of a lowercased "given surname", the same text Draw
    // hashes. A line that does not start as a hex number makes stoull throw.
    for (const std::string& hash : LoadList(dataDir + "/avoid_name_hashes.txt"))
        m_avoid.insert(std::stoull(hash, nullptr, 16));
}

const CNameLists& CNameBook::For(int countryId) const
{
    auto it = m_lists.find(countryId);
    if (it == m_lists.end())
        throw std::runtime_error("no name lists for country " + std::to_string(countryId));
    return it->second;
}

// Draws pairs until one fits, is not on the avoid list and has not been handed out before. Staff,
// players and the retired record holders all draw here and share m_used, so no two of them get the
// same full name, whatever the case of its letters. Whoever draws first narrows the choice for the
// rest.
std::pair<std::string, std::string> CNameBook::Draw(int countryId, size_t maxLength)
{
    const CNameLists& lists = For(countryId);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string& given = lists.mv_given[Rand(static_cast<int>(lists.mv_given.size()))];
        const std::string& surname = lists.mv_surnames[Rand(static_cast<int>(lists.mv_surnames.size()))];
        // The limit applies to each name by itself, not to the pair. A rejected pair still uses up
        // one of the 1000 attempts and two random draws.
        if (given.size() > maxLength || surname.size() > maxLength)
            continue;
        std::string full = Lower(given + " " + surname);
        if (m_avoid.count(NameHash(full)) || m_used.count(full))
            continue;
        m_used.insert(full);
        return {given, surname};
    }
    throw std::runtime_error("name lists of country " + std::to_string(countryId) + " are too short");
}

void BuildStaffNames(CWorldSet& w)
{
    constexpr size_t STAFF_NAME_LENGTH = 19; // the staff file keeps 19 characters
    for (CStaff& s : w.mv_staff) {
        auto [given, surname] = w.m_names.Draw(s.mi_nationality, STAFF_NAME_LENGTH);
        rec::SetText(s.ms_firstName, given.c_str());
        rec::SetText(s.ms_surname, surname.c_str());
    }
}

// --------------------------------------------------------------- players

namespace {

enum class Role { Opener, Middle, Keeper, PaceAllRounder, SpinAllRounder, Pace, FingerSpin, WristSpin };

// Matches the whole text, case included. `where` only serves the error message, so that a bad role
// can be traced to its table row.
Role ParseRole(const std::string& text, const std::string& where)
{
    static const std::pair<const char*, Role> ROLES[] = {
        {"opener", Role::Opener},
        {"middle", Role::Middle},
        {"keeper", Role::Keeper},
        {"pace_allrounder", Role::PaceAllRounder},
        {"spin_allrounder", Role::SpinAllRounder},
        {"pace", Role::Pace},
        {"finger_spin", Role::FingerSpin},
        {"wrist_spin", Role::WristSpin},
    };
    for (const auto& [name, role] : ROLES) {
        if (text == name)
            return role;
    }
    throw std::runtime_error(where + ": unknown role \"" + text + "\"");
}

// Front-line bowlers only; all-rounders are tested separately by IsAllRounder, and callers that
// treat both alike must ask both.
bool IsBowlerRole(Role r)
{
    return r == Role::Pace || r == Role::FingerSpin || r == Role::WristSpin;
}

bool IsAllRounder(Role r)
{
    return r == Role::PaceAllRounder || r == Role::SpinAllRounder;
}

// The six batting skills around a base value.
void SetBatting(CPlayer& p, int base)
{
    // Six separate draws, so the skills differ from each other. Adding, removing or reordering a
    // draw shifts the random sequence and changes everything generated after it.
    p.mi_frontFoot = Skill(base + Between(-6, 6));
    p.mi_backFoot = Skill(base + Between(-6, 6));
    p.mi_offSide = Skill(base + Between(-6, 6));
    p.mi_onSide = Skill(base + Between(-6, 6));
    p.mi_againstPace = Skill(base + Between(-6, 6));
    p.mi_againstSpin = Skill(base + Between(-6, 6));
}

// The main skill stays within 4 of the base while the other three may stray by 8, so the base
// decides how good the bowler is and the rest give him character.
void SetBowling(CPlayer& p, int base)
{
    p.mi_bowlingSkill = Skill(base + Between(-4, 4));
    p.mi_consistency = Skill(base + Between(-8, 8));
    p.mi_variation = Skill(base + Between(-8, 8));
    p.mi_movement = Skill(base + Between(-8, 8));
}

// A pure batsman or keeper bowls a little, low enough that the loader keeps
// his bowling type 0 (skill at most 25 and at most front foot + 15).
void SetOccasionalBowling(CPlayer& p)
{
    p.mi_bowlingType = 0;
    // Reads the front foot, so SetBatting must have run. Even a front foot of 6 gives a limit of
    // 21, above the highest draw of 19.
    p.mi_bowlingSkill = std::min({Between(6, 19), 25, p.mi_frontFoot + 15});
    p.mi_consistency = Between(6, 25);
    p.mi_variation = Between(6, 25);
    p.mi_movement = Between(6, 25);
}

// The draws the player maker once spent on a career block in place (three,
// and five more for a bowler with wickets). Careers are now invented in a
// pass of their own; skipping these keeps every other field of the world,
// the skills and names above all, as it has always been.
uint32_t FormerCareerDraws(int matches, float wicketsPerMatch)
{
    if (matches <= 0)
        return 0;
    // The product is cut to a whole number: 3 matches at 0.05 wickets give 0 and so 3 draws, while
    // 8 matches at 1.5 give 12 and so 8 draws.
    return static_cast<int>(matches * wicketsPerMatch) > 0 ? 8 : 3;
}

// One row of the squad table. Both ranges include their ends, and a team of 0 means the players
// have no club and get no contract.
struct CSquadRule {
    int mi_team = 0;
    int mi_nationality = 0;
    Role m_role = Role::Middle;
    int mi_qualityMin = 0;
    int mi_qualityMax = 0;
    int mi_ageMin = 0;
    int mi_ageMax = 0;
};

// Makes one player from a squad rule and fills `plan` for the later career pass; the caller adds
// the names. Everything is drawn from one random sequence, so the order of the statements is part
// of the result.
CPlayer MakePlayer(const CSquadRule& rule, const CWorldSet& w, int id, bool partTimeBowler, CCareerPlan& plan)
{
    CPlayer p;
    p.mi_id = id;
    int q = Between(rule.mi_qualityMin, rule.mi_qualityMax);
    int age = Between(rule.mi_ageMin, rule.mi_ageMax);
    Role role = rule.m_role;

    // Born so that he is `age` on the first day of the career, 1 April 2007.
    p.mi_birthMonth = Between(1, 12);
    // Stopping at 28 makes the day valid in every month.
    p.mi_birthDay = Between(1, 28);
    // At age 20, a man born in March gets 1987 and has had his 2007 birthday by April, while one
    // born in June gets 1986 and is still waiting for it.
    p.mi_birthYear = 2007 - age - (p.mi_birthMonth >= 4 ? 1 : 0);
    p.mi_nationality = rule.mi_nationality;
    p.mi_battingHand = Rand(100) < 28 ? 1 : 0;
    p.mi_scoringSpeed = Skill(Between(35, 80) + (role == Role::Middle ? 8 : 0));

    int batBase = q;
    // Zero marks a man who does not really bowl. The skills, bowling potential, bowling average
    // and overs further down all test for it.
    int bowlBase = 0;
    switch (role) {
    case Role::Opener:
        p.mi_favouritePosition = Between(1, 2);
        p.mi_secondFavouritePosition = 3;
        p.mi_scoringSpeed = Skill(p.mi_scoringSpeed - 8);
        break;
    case Role::Middle:
        p.mi_favouritePosition = Between(3, 6);
        p.mi_secondFavouritePosition = std::min(7, p.mi_favouritePosition + 1);
        // Every other middle-order batsman of a squad row bowls a few overs
        // of medium pace or off breaks: a one-day side needs a fifth bowler.
        if (partTimeBowler) {
            bowlBase = Between(30, 42);
            p.mi_bowlingType = Rand(2) == 0 ? 4 : 5;
        }
        break;
    case Role::Keeper:
        batBase = q - Between(4, 14);
        p.mi_favouritePosition = Between(5, 7);
        p.mi_secondFavouritePosition = p.mi_favouritePosition == 7 ? 6 : p.mi_favouritePosition + 1;
        p.mi_keeperStatus = 1;
        p.mi_keepingCatching = Skill(q + Between(-2, 10));
        p.mi_keepingMovement = Skill(q + Between(-4, 8));
        break;
    case Role::PaceAllRounder:
    case Role::SpinAllRounder:
        batBase = q - Between(3, 9);
        bowlBase = q - Between(3, 9);
        p.mi_favouritePosition = Between(6, 7);
        p.mi_secondFavouritePosition = p.mi_favouritePosition == 7 ? 8 : 7;
        p.mi_bowlingType = role == Role::PaceAllRounder ? Between(2, 4) : (Rand(10) < 7 ? 5 : 6);
        break;
    case Role::Pace:
    case Role::FingerSpin:
    case Role::WristSpin:
        // A bowler's batting does not depend on his quality, which goes wholly into his bowling.
        batBase = Between(12, 32);
        bowlBase = q;
        p.mi_favouritePosition = Between(8, 11);
        p.mi_secondFavouritePosition = p.mi_favouritePosition == 11 ? 10 : p.mi_favouritePosition + 1;
        p.mi_scoringSpeed = Skill(Between(20, 60));
        if (role == Role::Pace)
            p.mi_bowlingType = q >= 70 ? Between(1, 2) : Between(1, 4);
        else
            p.mi_bowlingType = role == Role::FingerSpin ? 5 : 6;
        break;
    }

    // Batting comes first because both branches below read the front foot.
    SetBatting(p, batBase);
    // For positions 9 to 11 the front foot is held 15 below the bowling skill: with bowling at 50,
    // a front foot of 38 becomes 35.
    if (bowlBase > 0) {
        SetBowling(p, bowlBase);
        p.mi_bowlingArm = Rand(100) < 15 ? 1 : 0;
        // The loader moves a tail-ender up the order when his front foot
        // outshines his bowling; keep the tail where the role puts it.
        if (p.mi_favouritePosition >= 9)
            p.mi_frontFoot = std::max(6, std::min(p.mi_frontFoot, p.mi_bowlingSkill - 15));
    } else {
        SetOccasionalBowling(p);
    }
    if (p.mi_keeperStatus == 0) {
        p.mi_keepingCatching = Between(1, 10);
        p.mi_keepingMovement = Between(1, 10);
    }

    int field = Between(40, 80);
    p.mi_throwingAccuracy = Skill(field + Between(-10, 10));
    // Speed drops a point for each year past 30, so a man of 34 loses 4.
    p.mi_speed = Skill(field + Between(-10, 10) - std::max(0, age - 30));
    p.mi_nearCatching = Skill(field + Between(-10, 10) + (role == Role::Keeper ? 10 : 0));
    p.mi_farCatching = Skill(field + Between(-10, 10));
    if (role == Role::Keeper)
        p.mi_fieldingPosition = 1;
    else if (IsBowlerRole(role))
        p.mi_fieldingPosition = Rand(3) == 0 ? 0 : 2;
    else
        p.mi_fieldingPosition = Rand(2);

    // Room to grow shrinks with age: 10 to 15 points at 20, but only 0 to 2 from 25 on.
    int youth = age < 25 ? (25 - age) * 2 + Rand(6) : Rand(3);
    p.mi_battingPotential = std::clamp(batBase + youth, 1, 99);
    p.mi_bowlingPotential = std::clamp((bowlBase > 0 ? bowlBase : p.mi_bowlingSkill) + youth, 1, 99);
    p.mi_fieldingPotential = std::clamp(field + youth, 1, 99);
    p.mi_potential = std::max(p.mi_battingPotential, p.mi_bowlingPotential);
    p.mi_captaincy = std::clamp(Between(10, 55) + (age >= 28 ? 15 : 0) + (q >= 70 ? 10 : 0), 1, 95);
    p.mi_injuryProneness = Rand(13);

    // Careers: first-class and List A for the Test nations' cricketers,
    // Tests and one-day internationals for the better of them.
    bool testNation = rule.mi_nationality >= 1 && rule.mi_nationality <= 10;
    // Senior cricket starts at 19 or 20, so a man of 30 has 10 or 11 years behind him. At 19 or
    // younger the result is 0, and with it every match count below.
    int years = std::max(0, age - 19 - Rand(2));
    float batAvg = std::max(5.0f, batBase * 0.6f - 8.0f);
    // A front-line bowler with a base of 60 takes 1.5 + 20 / 20 = 2.5 wickets a match. These rates
    // only serve to count the draws to skip.
    float wicketsPerMatch = IsBowlerRole(role) ? 1.5f + (bowlBase - 40) / 20.0f : IsAllRounder(role) ? 1.2f : 0.05f;
    float bowlAvg = bowlBase > 0 ? std::max(18.0f, 60.0f - bowlBase * 0.45f) : 55.0f;
    bool keeper = role == Role::Keeper;
    int firstClass = years * (testNation ? Between(4, 8) : Between(1, 3));
    int listA = years * (testNation ? Between(5, 8) : Between(1, 3));
    uint32_t formerDraws = FormerCareerDraws(firstClass, wicketsPerMatch) +
                           FormerCareerDraws(listA, wicketsPerMatch * 0.7f);
    int tests = 0;
    if (testNation && q >= 70 && age >= 22) {
        // Grows with both quality and age: quality 80 at age 29 gives 14 * 8 / 4 = 28 Tests. The
        // one-day internationals are half as many again, here 42.
        tests = std::min(140, (q - 66) * (age - 21) / 4);
        formerDraws += FormerCareerDraws(tests, wicketsPerMatch * 0.9f) +
                       FormerCareerDraws(tests * 3 / 2, wicketsPerMatch * 0.6f);
    }
    // Must stay ahead of the contract draws below, which would otherwise take other numbers from
    // the sequence, as would every player after this one.
    GameRandSkip(formerDraws);

    plan.mi_position = p.mi_favouritePosition;
    plan.mb_keeper = keeper;
    // With no years behind him the debut is 2007, past the last record season, so
    // CRecordWriter::FirstYear keeps such a player out of the record books.
    plan.mi_debutYear = 2007 - years;
    // Front-line bowlers bowl in nearly every innings and bowl long spells;
    // a batsman who bowls a little now and then, a keeper never.
    int oversFc[2] = {1, 6};
    int oversOneDay[2] = {1, 4};
    if (IsBowlerRole(role)) {
        plan.mi_bowlPerMille = 970;
        oversFc[0] = 12, oversFc[1] = 30, oversOneDay[0] = 7, oversOneDay[1] = 10;
    } else if (IsAllRounder(role)) {
        plan.mi_bowlPerMille = 900;
        oversFc[0] = 8, oversFc[1] = 22, oversOneDay[0] = 5, oversOneDay[1] = 10;
    } else if (bowlBase > 0) {
        plan.mi_bowlPerMille = 350;
        oversFc[0] = 2, oversFc[1] = 10, oversOneDay[0] = 2, oversOneDay[1] = 7;
    } else {
        plan.mi_bowlPerMille = keeper ? 0 : 60;
    }
    // A bowling base of 60 concedes 3.9 - 0.5 = 3.4 an over. A base of 0 would give 4.9 and is
    // held at 4.2.
    const float economy = std::clamp(3.9f - static_cast<float>(bowlBase - 40) * 0.025f, 2.4f, 4.2f);
    // Reads the overs and economy by reference, so it may only be called once the role has set
    // them.
    auto format = [&](int matches, bool oneDay, float battingAverage, int speed, float bowlingAverage) {
        CCareerFormat f;
        f.mi_matches = matches;
        f.mb_oneDay = oneDay;
        f.mf_battingAverage = battingAverage;
        f.mi_strikeRate = std::max(20, 30 + speed / 2);
        f.mf_bowlingAverage = bowlingAverage;
        f.mf_economy = oneDay ? economy + 1.0f : economy;
        f.mi_oversMin = oneDay ? oversOneDay[0] : oversFc[0];
        f.mi_oversMax = oneDay ? oversOneDay[1] : oversFc[1];
        return f;
    };
    plan.m_firstClass = format(firstClass, false, batAvg, p.mi_scoringSpeed, bowlAvg);
    // The other formats are scaled from the first-class figures: batting averages fall, bowling
    // averages rise, and one-day scoring is quicker.
    plan.m_listA = format(listA, true, batAvg * 0.85f, p.mi_scoringSpeed + 20, bowlAvg * 1.05f);
    plan.m_test = format(tests, false, batAvg * 0.95f, p.mi_scoringSpeed, bowlAvg * 1.1f);
    plan.m_odi = format(tests * 3 / 2, true, batAvg * 0.8f, p.mi_scoringSpeed + 25, bowlAvg * 1.1f);

    // His club: the October season for every club but England's.
    if (rule.mi_team > 0) {
        const CTeam* team = nullptr;
        for (const CTeam& t : w.mv_teams) {
            if (t.mi_id == rule.mi_team)
                team = &t;
        }
        if (!team)
            throw std::runtime_error("squad rule names unknown team " + std::to_string(rule.mi_team));
        bool april = team->mi_countryId == 2;
        // The reference picks one of the two contracts, and the team id below must go to the same
        // season; the other contract keeps its defaults.
        CContract& contract = april ? p.m_aprilContract : p.m_octoberContract;
        (april ? p.mi_aprilTeam : p.mi_octoberTeam) = rule.mi_team;
        bool overseas = rule.mi_nationality != team->mi_countryId;
        // He joined at least a year before the career starts and not before he was about 18: at
        // age 30 a draw of 4 gives 2002, and at 18 or younger it is 2006.
        int joinedYear = 2007 - std::min(std::max(0, age - 18), Between(0, 6)) - 1;
        contract.m_joined.mi_day = 1;
        contract.m_joined.mi_month = april ? 4 : 10;
        contract.m_joined.mi_year = joinedYear;
        // Two ids a year, April before October: for 2006 that is 156 * 2 + 50 = 362 in April and
        // 363 in October.
        contract.m_joined.mi_seasonId = (joinedYear - 1850) * 2 + 50 + (april ? 0 : 1);
        contract.m_joined.mi_dayNumber = 0;
        contract.mi_type = overseas ? CONTRACT_OVERSEAS : CONTRACT_HOME_QUALIFIED;
        // The integer division rounds down to a multiple of 500: quality 70 gives 15000 + 44100 =
        // 59100, paid as 59000.
        contract.mi_wage = (15000 + q * q * 9) / 500 * 500;
        contract.mi_years = overseas ? Between(1, 2) : Between(1, 4);
    }
    // Domestic blocks name his club, international ones his nation.
    p.m_stats[STATS_FIRST_CLASS].mi_teamId = rule.mi_team;
    p.m_stats[STATS_LIST_A].mi_teamId = rule.mi_team;
    p.m_stats[STATS_TEST].mi_teamId = rule.mi_nationality;
    p.m_stats[STATS_ODI].mi_teamId = rule.mi_nationality;
    return p;
}

} // namespace

// Needs the teams and the name book in place, since MakePlayer looks up the club and each player
// draws a name. All players are made first, and their careers follow in a second pass.
void BuildPlayers(const std::string& dataDir, CWorldSet& w)
{
    // Record 0 stands for "nobody": a squad slot holding 0 is empty.
    CPlayer placeholder;
    w.mv_players.push_back(placeholder);
    // Starts with one plan for the placeholder, so plans[i] belongs to mv_players[i] throughout.
    std::vector<CCareerPlan> plans(1);

    CCsvTable t = CCsvTable::Load(dataDir + "/players/squads.csv");
    for (size_t i = 0; i < t.Rows(); ++i) {
        CSquadRule rule;
        rule.mi_team = t.Int(i, "team");
        rule.mi_nationality = t.Int(i, "nationality");
        rule.m_role = ParseRole(t.Text(i, "role"), t.Where(i));
        rule.mi_qualityMin = t.Int(i, "quality_min");
        rule.mi_qualityMax = t.Int(i, "quality_max");
        rule.mi_ageMin = t.Int(i, "age_min");
        rule.mi_ageMax = t.Int(i, "age_max");
        if (rule.mi_qualityMin > rule.mi_qualityMax || rule.mi_ageMin > rule.mi_ageMax)
            throw std::runtime_error(t.Where(i) + ": a range runs backwards");
        int count = t.Int(i, "count");
        for (int k = 0; k < count; ++k) {
            CCareerPlan plan;
            // The id is the player's index in mv_players, so he must be appended before the next
            // one is made. Counting k from 0 makes the first, third and fifth man of a row
            // part-time bowlers, which only the middle-order role uses.
            CPlayer p = MakePlayer(rule, w, static_cast<int>(w.mv_players.size()), k % 2 == 0, plan);
            // The limit leaves room for the terminating zero in the first-name field, and Draw
            // applies it to the surname too.
            auto [given, surname] = w.m_names.Draw(rule.mi_nationality, sizeof(p.ms_firstName) - 1);
            rec::SetText(p.ms_firstName, given.c_str());
            rec::SetText(p.ms_surname, surname.c_str());
            rec::SetText(p.ms_dbSurname, surname.c_str());
            // Initials: the first name's letter, now and then a second one.
            char initials[3] = {given[0], 0, 0};
            if (Rand(10) < 3) {
                const auto& lists = w.m_names.For(rule.mi_nationality).mv_given;
                // The second initial comes from a random given name of the same country; that name
                // itself is not kept or marked as used.
                initials[1] = lists[Rand(static_cast<int>(lists.size()))][0];
            }
            rec::SetText(p.ms_initials, initials);
            w.mv_players.push_back(p);
            plans.push_back(plan);
        }
    }

    // A fresh seed cuts the careers loose from the draws above, so changing how careers are
    // invented leaves skills, names and contracts alone.
    GameSrand(CAREER_SEED);
    w.mv_debutYears.assign(w.mv_players.size(), 2007);
    for (size_t i = 1; i < w.mv_players.size(); ++i) {
        InventCareers(w.mv_players[i], plans[i]);
        // Kept by player index, because CRecordWriter::FirstYear looks the debut up that way when
        // it dates a record.
        w.mv_debutYears[i] = plans[i].mi_debutYear;
    }
}

} // namespace worldgen
