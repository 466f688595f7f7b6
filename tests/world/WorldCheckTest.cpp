/*
 * Checks the world validator against a small hand-built world: the valid one must draw no
 * complaint, and each deliberate damage must draw a given line. BuildValidWorld fills the global
 * tables directly; the file tests add text files under db/aus, and the load tests write the tables
 * out, clear them and read them back through LoadWorld before checking. Since the tables are
 * global, case loops restore what they damage before the next case. Many cases address a record by
 * position, so changing the order or number of things built here also changes the ids and counts
 * in the expected lines.
 */
#include "world/WorldCheck.h"

#include "DatabaseFixture.h"
#include "world/PlanRules.h"
#include "world/RecordBooks.h"
#include "world/WorldLoad.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace worldchecktest {

namespace {

// ------------------------------------------------------------ the fixture
//
// A small world that keeps every content rule, built in the tables as the
// start-up load leaves them. It is small in everything but the players:
// the rules ask for 600 of them, so they are made by role from a pattern.

const char* const NATION_NAMES[] = {"Australia",    "England",   "India",       "New Zealand", "Pakistan",
                                    "South Africa", "Sri Lanka", "West Indies", "Zimbabwe",    "Bangladesh"};
// The order fixes which badge belongs to which club: club 1101 + k takes entry k, so 1104 is entry
// 3, "tas".
const char* const CLUB_SHORT[] = {"nsw", "qld", "sa", "tas", "vic", "wa"};
constexpr int CLUBS = 6;
constexpr int NATIONS = 10;
constexpr int ASSOCIATE = 11;
// Exactly the least number the rules accept, so taking one away is enough to break the rule: 19
// against a needed 20.
constexpr int UNEMPLOYED_COACHES = 20;

template <size_t N>
void SetName(char (&dst)[N], const std::string& text)
{
    rec::SetText(dst, text.c_str());
}

// Makes a player whose skills lead GetPlayerRole back to the role asked for; the role itself is
// not stored. The squads and pools below count on this, as the validator works with the derived
// role.
CPlayer MakePlayer(PlayerRole role, int nationality, bool spinWrist = false)
{
    CPlayer p;
    SetName(p.ms_firstName, "Alan");
    SetName(p.ms_initials, "A");
    SetName(p.ms_surname, "Example");
    p.mi_birthDay = 1;
    p.mi_birthMonth = 6;
    p.mi_birthYear = 1980;
    p.mi_nationality = nationality;
    // The starting values describe a batsman who does not bowl: bat 60, bowl 10, position 4. The
    // middle-order case keeps them, and the other roles change what sets them apart.
    int bat = 60;
    int bowl = 10;
    p.mi_favouritePosition = 4;
    switch (role) {
    case ROLE_KEEPER:
        p.mi_keeperStatus = 1;
        p.mi_keepingCatching = p.mi_keepingMovement = 70;
        bat = 55;
        p.mi_favouritePosition = 6;
        break;
    case ROLE_OPENER:
        p.mi_favouritePosition = 1;
        break;
    case ROLE_MIDDLE_ORDER:
        break;
    case ROLE_ALL_ROUNDER:
        bat = 55;
        bowl = 60;
        p.mi_bowlingType = 3;
        // An all-rounder has to bat high enough as well as have both skills: the role test further
        // down shows a good batsman counted as a spinner at 9 and as an all-rounder at 8.
        p.mi_favouritePosition = 6;
        break;
    case ROLE_PACE:
        bat = 25;
        bowl = 65;
        p.mi_bowlingType = 1;
        p.mi_favouritePosition = 10;
        break;
    case ROLE_SPIN:
    case ROLE_COUNT:
        bat = 25;
        bowl = 62;
        // Callers alternate the flag along the squad list, so a squad's spinners are of both
        // types.
        p.mi_bowlingType = spinWrist ? 6 : 5;
        p.mi_favouritePosition = 9;
        break;
    }
    // One value goes into six batting skills, so however a rule averages them the result is the
    // same number.
    p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = p.mi_againstPace = p.mi_againstSpin = bat;
    p.mi_bowlingSkill = p.mi_consistency = bowl;
    p.mi_scoringSpeed = p.mi_variation = p.mi_movement = 50;
    p.mi_throwingAccuracy = p.mi_speed = p.mi_nearCatching = p.mi_farCatching = 50;
    p.mi_captaincy = 10;
    p.mf_fitness = 100.0f;
    return p;
}

// The id is the table size before the push, which makes it the record's index, a rule the
// validator checks. The player comes by value, so the caller's object keeps its own id.
void AddPlayer(CPlayer p)
{
    p.mi_id = static_cast<int32_t>(g_Players.size());
    g_Players.push_back(p);
}

// A career that keeps every statistics rule: first-class and List A blocks
// with the Tests and one-day internationals inside them, a best of 99 with
// no hundreds in the Tests, five-wicket and ten-wicket hauls that match the
// best figures, one-day best match figures equal to the best innings.
constexpr size_t CAREER_PLAYER = 14; // a pace bowler of the first club

// Balls are derived and not passed: two faced for each run and fifty bowled for each wicket, so
// 1500 runs give 3000 balls faced and 220 wickets give 11000 balls bowled. The last two arguments
// are haul counts whose meaning depends on the kind of match.
CPlayerStats Block(int matches, int innings, int notOuts, int runs, int high, int hundreds, int fifties, int wickets,
                   int conceded, int bestW, int bestR, int matchW, int matchR, int haulsFirst, int haulsSecond)
{
    CPlayerStats s;
    s.mi_matches = matches;
    s.mi_innings = innings;
    s.mi_notOuts = notOuts;
    s.mi_runs = runs;
    s.mi_highScore = high;
    s.mi_hundreds = hundreds;
    s.mi_fifties = fifties;
    s.mi_ballsFaced = runs * 2;
    s.mi_ballsBowled = wickets * 50;
    s.mi_runsConceded = conceded;
    s.mi_wickets = wickets;
    s.mi_bestInningsWickets = bestW;
    s.mi_bestInningsRuns = bestR;
    s.mi_bestMatchWickets = matchW;
    s.mi_bestMatchRuns = matchR;
    s.mi_haulsFirst = haulsFirst;
    s.mi_haulsSecond = haulsSecond;
    return s;
}

void GiveCareers(CPlayer& p)
{
    // The blocks must nest, Tests within first-class and one-day internationals within List A. So
    // 12 Tests fit in 60 matches, 310 runs in 1500 and 40 wickets in 220, and a best of 99 stays
    // below 104. The best match of 11/96 goes with the 1 ten-wicket match counted last.
    p.m_stats[STATS_FIRST_CLASS] = Block(60, 90, 20, 1500, 104, 1, 4, 220, 5800, 8, 41, 11, 96, 9, 1);
    p.m_stats[STATS_TEST] = Block(12, 17, 4, 310, 99, 0, 2, 40, 1100, 6, 55, 8, 120, 2, 0);
    // In one-day blocks the last number counts five-wicket innings: 1 here with a best of 5/22, 0
    // in the block below with a best of 4/30.
    p.m_stats[STATS_LIST_A] = Block(70, 50, 15, 600, 57, 0, 1, 90, 2900, 5, 22, 5, 22, 4, 1);
    p.m_stats[STATS_ODI] = Block(20, 12, 5, 100, 31, 0, 0, 25, 900, 4, 30, 4, 30, 1, 0);
}

// Roles of a squad of 24 (clubs) and of a national pool of 20.
const PlayerRole CLUB_ROLES[] = {ROLE_KEEPER,       ROLE_KEEPER,       ROLE_OPENER,       ROLE_OPENER,
                                 ROLE_OPENER,       ROLE_MIDDLE_ORDER, ROLE_MIDDLE_ORDER, ROLE_MIDDLE_ORDER,
                                 ROLE_MIDDLE_ORDER, ROLE_MIDDLE_ORDER, ROLE_ALL_ROUNDER,  ROLE_ALL_ROUNDER,
                                 ROLE_ALL_ROUNDER,  ROLE_PACE,         ROLE_PACE,         ROLE_PACE,
                                 ROLE_PACE,         ROLE_PACE,         ROLE_PACE,         ROLE_SPIN,
                                 ROLE_SPIN,         ROLE_SPIN,         ROLE_SPIN,         ROLE_MIDDLE_ORDER};
// Two keepers, three openers, four middle-order batsmen, two all-rounders, six pace bowlers and
// three spinners. Nations 2 to 10 each get the list three times, or 60 players.
const PlayerRole NATION_ROLES[] = {ROLE_KEEPER,       ROLE_KEEPER,       ROLE_OPENER,      ROLE_OPENER,
                                   ROLE_OPENER,       ROLE_MIDDLE_ORDER, ROLE_MIDDLE_ORDER, ROLE_MIDDLE_ORDER,
                                   ROLE_MIDDLE_ORDER, ROLE_ALL_ROUNDER,  ROLE_ALL_ROUNDER, ROLE_PACE,
                                   ROLE_PACE,         ROLE_PACE,         ROLE_PACE,        ROLE_PACE,
                                   ROLE_PACE,         ROLE_SPIN,         ROLE_SPIN,        ROLE_SPIN};

// Fills g_Players in a fixed order that later indices rely on: the empty slot at 0, clubs at 1 to
// 144, free agents at 145 to 156, then 60 players for each of nations 2 to 10. That makes 697
// records, inside the allowed 600 to 900.
void BuildPlayers()
{
    AddPlayer(CPlayer{}); // the empty squad slot
    for (int club = 0; club < CLUBS; ++club) {
        // Counts the place in the squad list; it picks the overseas player and, by being odd or
        // even, the spin type. Places 19 to 22 are spinners, so 19 and 21 get type 6, and 20 and
        // 22 get type 5.
        int k = 0;
        for (PlayerRole role : CLUB_ROLES) {
            // The last middle-order batsman of every club is its overseas player.
            const bool overseas = k == 23;
            CPlayer p = MakePlayer(role, overseas ? 2 : 1, k % 2 == 1);
            p.mi_octoberTeam = 1101 + club;
            AddPlayer(p);
            ++k;
        }
    }
    for (int i = 0; i < 12; ++i)
        AddPlayer(MakePlayer(ROLE_MIDDLE_ORDER, 1)); // free agents
    // Nation 1 is left out because the six clubs and the free agents already give it 150 players.
    for (int nation = 2; nation <= NATIONS; ++nation) {
        for (int round = 0; round < 3; ++round) {
            // k is raised before it is tested, so the spinners in places 17 and 19 of the list,
            // counted from 0, are type 6 and the one in place 18 is type 5.
            int k = 0;
            for (PlayerRole role : NATION_ROLES)
                AddPlayer(MakePlayer(role, nation, ++k % 2 == 0));
        }
    }
    // A handful of world-class batsmen.
    for (int index : {3, 30, 300}) {
        // Indices 3 and 300 are openers and 30 is a middle-order batsman, so better batting fits
        // their roles. The case without world-class players lowers the same three.
        CPlayer& p = g_Players[static_cast<size_t>(index)];
        p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = p.mi_againstPace = p.mi_againstSpin = 88;
    }
    // Index 14 is squad place 13 of the first club, as slot 0 is empty, and that place is the
    // first pace bowler. He is the only player given career blocks here, so one spoiled career is
    // reported as 1 block.
    GiveCareers(g_Players[CAREER_PLAYER]);
}

// Creates the sides together with their coaches, because the two records name each other: the side
// holds the coach's id and the coach holds the side's. The validator reports a coach whose side is
// missing or already taken.
void BuildSidesAndStaff()
{
    auto addStaff = [](int teamId, int countryId) {
        CStaff s;
        // Staff ids start at 1, unlike player ids. National coaches get 1 to 11, club coaches 12
        // to 17 and the unemployed 18 to 37.
        s.mi_id = static_cast<int32_t>(g_Staff.size()) + 1;
        SetName(s.ms_firstName, "Colin");
        SetName(s.ms_surname, "Coach");
        s.mi_nationality = 1;
        s.mi_teamId = teamId;
        s.mi_countryId = countryId;
        s.mi_clubJob = teamId > 0 ? 1 : 0;
        s.mi_nationalJob = countryId > 0 ? 1 : 0;
        s.mf_reputation = 50.0f;
        s.mf_secondRating = 50.0f;
        g_Staff.push_back(s);
        return s.mi_id;
    };
    for (int id = 1; id <= ASSOCIATE; ++id) {
        CCountry c;
        c.mi_id = id;
        SetName(c.ms_name, id <= NATIONS ? NATION_NAMES[id - 1] : "Ireland");
        SetName(c.ms_secondName, "Nationals");
        SetName(c.ms_shortName, "NAT");
        c.mi_regionId = id;
        c.mi_signingLikelihood = 10;
        c.mi_maxOverseas = 2;
        c.mi_maxOverseasSeasons = 2;
        c.mi_coachId = addStaff(0, id);
        g_Countries.push_back(c);
    }
    for (int k = 0; k < CLUBS; ++k) {
        CTeam t;
        t.mi_id = 1101 + k;
        SetName(t.ms_name, std::string("Club ") + CLUB_SHORT[k]);
        SetName(t.ms_shortName, k == 0 ? "NSW" : CLUB_SHORT[k]); // the badge match ignores case
        t.mi_countryId = 1;
        // Clubs 1101 to 1106 play at grounds 1 to 6, which BuildGroundsAndSeasons adds afterwards;
        // that order works because only the id is stored.
        t.mi_homeGroundId = k + 1;
        t.mi_wealthLevel = 10;
        t.mi_coachId = addStaff(t.mi_id, 0);
        g_Teams.push_back(t);
    }
    // These come last in g_Staff, so cases that use back() or pop_back() on the staff hit an
    // unemployed coach and leave the sides' own coaches alone.
    for (int k = 0; k < UNEMPLOYED_COACHES; ++k)
        addStaff(0, 0);
}

void BuildGroundsAndSeasons()
{
    auto addGround = [](int id, int countryId) {
        CGround g;
        g.mi_id = id;
        SetName(g.ms_name, "Oval " + std::to_string(id));
        g.mi_countryId = countryId;
        g.mi_climateId = countryId == 1 ? 1 : 2;
        SetName(g.ms_extraText1, "-");
        SetName(g.ms_extraText2, "-");
        g.mf_bounce = 6.0f;
        g.mf_turn = 5.0f;
        g_Grounds.push_back(g);
    };
    for (int id = 1; id <= CLUBS; ++id)
        addGround(id, 1);
    for (int nation = 2; nation <= NATIONS; ++nation) {
        // Ground ids are the nation times ten plus 1 or 2, for example 21 and 22 for nation 2,
        // clear of the clubs' 1 to 6. A nation needs both: moving Bangladesh's second ground away
        // draws a complaint.
        addGround(nation * 10 + 1, nation);
        addGround(nation * 10 + 2, nation);
    }
    for (int id = 1; id <= 2; ++id) {
        CClimate c;
        c.mi_id = id;
        SetName(c.ms_name, "Region " + std::to_string(id));
        c.mf_weatherSpread = 10.0f;
        // The thresholds have to rise. The case that breaks this sets the fourth, 70, to 5, which
        // is below the 50 before it.
        const int thresholds[5] = {10, 30, 50, 70, 90};
        std::copy(std::begin(thresholds), std::end(thresholds), c.mi_weatherThresholds);
        c.mv_months.assign(12, CClimateMonth{1, 60.0f});
        g_Climates.push_back(c);
    }
    // The career's seasons and the one before them that the cup's history names.
    for (int id = 361; id <= 423; ++id) {
        // The index is the id minus 361. The career needs 362 to 423, so erasing index 11 loses
        // season 372, while erasing index 0 loses only the season that the cup's history names.
        CSeason s;
        s.mi_id = id;
        SetName(s.ms_name, "Season");
        g_Seasons.push_back(s);
    }
}

CDate Clock(int hours, int minutes)
{
    CDate d;
    d.mi_hours = hours;
    d.mi_minutes = minutes;
    return d;
}

// Events are appended, and their place in the table counts as well as their day: a season end
// listed after the change of season on the same day is reported.
void AddEvent(int selector, int type, int day, int competitionId)
{
    CCompetitionEvent e;
    e.mi_seasonSelector = selector;
    e.mi_eventType = type;
    e.mi_dayNumber = day;
    e.mi_competitionId = competitionId;
    g_CompetitionEvents.push_back(e);
}

void BuildCompetition()
{
    CCompetition c;
    c.mi_id = 10;
    SetName(c.ms_name, "Kestrelbay Cup");
    SetName(c.ms_shortName, "KBC");
    c.mi_state = 1;
    c.mi_leadCompetition = 10;
    c.mb_champion = 1;
    c.mi_format = 1;
    c.mi_matchLength = 4;
    // Length 4 goes with match type 3 and with four entries of playing conditions, one for each
    // day. Spoiled cases change the type to 4 or drop an entry to show that these must agree.
    c.mi_matchType = 3;
    c.mi_roundRobinType = 1;
    // With six clubs a club has five opponents, so the ten league rounds 0 to 9 leave room to meet
    // each twice. Round entry 10 is the final, which makes 11 entries in all.
    c.mi_numTeams = CLUBS;
    c.mi_winPoints = 6;
    c.mi_tiePoints = 3;
    c.mi_drawPoints = 2;
    for (int k = 0; k < CLUBS; ++k)
        c.mi_teamIds[k] = 1101 + k;
    for (int day = 0; day < 4; ++day) {
        CPlayingConditions pc;
        pc.mi_competitionId = 10;
        // Three sessions, from 10:30 to 12:30, 13:10 to 15:10 and 15:30 to 17:30, are two hours
        // each. Six hours for 96 overs is 16 overs an hour.
        pc.m_startOfPlay = Clock(10, 30);
        pc.m_lunch = Clock(12, 30);
        pc.m_endOfLunch = Clock(13, 10);
        pc.m_tea = Clock(15, 10);
        pc.m_endOfTea = Clock(15, 30);
        pc.m_closeOfPlay = Clock(17, 30);
        pc.mi_oversPerDay = 96;
        pc.mi_newBallOvers = 80;
        c.mv_conditions.push_back(pc);
    }
    // League rounds 0..9 on days 10, 24, ..., 136; the final on day 150.
    for (int k = 0; k <= 10; ++k)
        c.mv_rounds.push_back(CCompetitionRound{k, 10, 10 + 14 * k});
    // Each row goes both into the cup and into the global history table, which is the one WriteSet
    // writes out. Season 361 lies before the career, which is why the season table starts there.
    for (int season : {361, 363}) {
        const CCompetitionHistoryEntry h{season, 10, 1101, 1102};
        c.mv_history.push_back(h);
        g_CompetitionHistory.push_back(h);
    }
    // The position matters: the cup is at 0, the Test ranking at 1 and the one-day ranking at 2,
    // and BuildInternationals appends the tournament's competition at 3. Cup() and several spoiled
    // cases index by these places.
    g_Competitions.push_back(c);
    g_Competitions.push_back(MakeTestRankingCompetition());
    g_Competitions.push_back(MakeOdiRankingCompetition());
    AddEvent(EVENT_OCTOBER_SEASONS, 0, 5, 10);
    // The final is drawn up on day 146. The last league round starts on day 136 and lasts four
    // days, to 139, and the final starts on 150, so the draw falls between them; day 138 in the
    // spoiled case is too early.
    AddEvent(EVENT_OCTOBER_SEASONS, 4, 146, 10);
    AddEvent(EVENT_OCTOBER_SEASONS, 1, 160, 10);
    // A change of season belongs to no competition, so its id is 0. April seasons change on day
    // 182 and October ones on day 181. The October row stays last, since one case removes it with
    // pop_back.
    AddEvent(EVENT_APRIL_SEASONS, 5, 182, 0);
    AddEvent(EVENT_OCTOBER_SEASONS, 5, 181, 0);
    // The names carry no article of their own, which is a rule a spoiled case breaks. Ten is also
    // the fewest types allowed, so the list has no spare entry.
    const char* const injuries[] = {"hamstring strain", "side strain",   "broken finger", "back spasm",
                                    "groin strain",     "twisted ankle", "torn calf",     "sore shoulder",
                                    "bruised heel",     "split webbing"};
    for (int id = 0; id < 10; ++id) {
        CInjuryType t;
        t.mi_id = id;
        SetName(t.ms_name, injuries[id]);
        t.mi_daysOut = 5 + id;
        g_InjuryTypes.push_back(t);
    }
}

// Must name the same ids as the engine's deep positions, since the validator holds each position's
// values against them. Among 0 to 36 it gives 22 deep and 15 inside positions.
bool IsDeepId(int id)
{
    return id == 12 || (id >= 14 && id <= 20) || (id >= 22 && id <= 29) || id >= 31;
}

// Positions 0..36: the engine's deep ones on a circle of radius 220, the
// others (inside the ring) on one of radius 90, spread round the field.
void BuildFieldingPositions()
{
    const double pi = 3.14159265358979;
    for (int id = 0; id < 37; ++id) {
        CFieldingPosition p;
        SetName(p.ms_name, "Position " + std::to_string(id));
        const bool deep = IsDeepId(id);
        // Each id gets its own angle, one 37th of a turn apart, so no two positions coincide.
        // Angle 0 gives a small y, since the cosine is subtracted: id 0 lands at x 394, y 190.
        const double angle = 2.0 * pi * id / 37.0;
        const double radius = deep ? 220.0 : 90.0;
        p.mi_x = 394 + static_cast<int>(std::lround(radius * std::sin(angle)));
        p.mi_y = 280 - static_cast<int>(std::lround(radius * std::cos(angle)));
        p.mi_attack = deep ? -2 : 3;
        p.mb_planFlag = deep ? 0 : 1;
        // Tests the rounded coordinates and not the angle. Here it is true for ids 0 to 7, which
        // are all inside positions: id 7 has y 246, while id 8 has y 261 and no longer counts.
        p.mb_legBehindSquare = p.mi_x > 391 && p.mi_y < 257 ? 1 : 0;
        p.mb_loaded = 1;
        g_FieldingPositions.push_back(p);
    }
}

// Nine positions of one kind (ring or deep), at most two of them behind
// square on the leg side, starting the search at `first`.
CFieldSetting MakeField(int row, bool ring, int first)
{
    CFieldSetting f;
    f.mi_id = row;
    SetName(f.ms_name, "Field " + std::to_string(row));
    int placed = 0;
    int legSide = 0;
    // Ring fields take all nine inside; other fields five deep and four inside.
    for (int pass = 0; pass < 2 && placed < 9; ++pass) {
        for (int k = 0; k < 37 && placed < 9; ++k) {
            const int id = (first + k) % 37;
            const CFieldingPosition& p = g_FieldingPositions[static_cast<size_t>(id)];
            // The wish for deep positions ends in the middle of the first pass, as soon as five
            // are placed. The second pass picks up inside positions that went by earlier: row 11
            // starts at 33, finds its fifth deep one only at 12, then takes 13, 21 and 30, and
            // gets its ninth, 0, in the second pass.
            const bool wantDeep = !ring && pass == 0 && placed < 5;
            // Seven of the 15 inside positions are not behind square on the leg side. With the
            // limit of two, a ring field is therefore exactly those seven plus the first two of
            // ids 0 to 7 it meets; there is nothing to spare.
            if (IsDeepId(id) != wantDeep || (p.mb_legBehindSquare && legSide == 2))
                continue;
            // Only the filled part of the array is searched, since the slots after `placed` still
            // hold their initial values and could match by accident. The test matters in the
            // second pass, which meets the ids of the first again.
            if (std::find(std::begin(f.mi_positions), std::begin(f.mi_positions) + placed, id) !=
                std::begin(f.mi_positions) + placed)
                continue;
            legSide += p.mb_legBehindSquare;
            f.mi_attackSum += p.mi_attack;
            f.mi_positions[placed++] = id;
        }
    }
    return f;
}

// A plan of one ball, so its total effort is that ball's effort. `restriction` has to agree with
// the field, since the validator reports a flag that none of the plan's fields earns.
CBowlingPlan MakePlan(int id, int effort, int field, int movement, bool restriction)
{
    CBowlingPlan plan;
    plan.mi_id = id;
    SetName(plan.ms_name, "Plan " + std::to_string(id));
    plan.mv_balls.push_back(CBowlingPlanBall{field, 0, 8001, movement, 0, effort});
    plan.mb_restriction = restriction ? 1 : 0;
    plan.mf_totalEffort = static_cast<float>(effort);
    return plan;
}

void BuildTactics()
{
    BuildFieldingPositions();
    // Even rows are ring fields and odd rows have only four fielders inside, so field 0 is legal
    // under fielding restrictions and field 1 is not. The plans below choose between these two.
    for (int row = 0; row <= 13; ++row)
        g_FieldSettings.push_back(MakeField(row, row % 2 == 0, row * 3));
    // Plan 0 must be legal under restrictions, so it alone gets field 0 and the flag. The efforts
    // 10, 9, ... 5 all differ, because two plans may not share a total.
    for (int i = 0; i < 6; ++i) {
        g_PaceBowlingPlans.push_back(MakePlan(i, 10 - i, i == 0 ? 0 : 1, 9001 + i, i == 0));
        g_PaceBowlingPlans.back().mb_pace = 1;
    }
    // Eight is the fewest spin plans allowed, as six is for pace. They all use movement 9009, so
    // the valid world draws no complaint about leg breaks or off breaks.
    for (int i = 0; i < 8; ++i) {
        g_SpinBowlingPlans.push_back(MakePlan(i, 10 - i, i == 0 ? 0 : 1, 9009, i == 0));
        g_SpinBowlingPlans.back().mb_spin = 1;
    }
}

// Ids follow the table, starting at 1. `kind` is either a TOURKIND value or the id of a group
// tournament, and for a tournament the touring nation is 0.
CTour MakeTour(int season, int startDay, int32_t kind, int host, int touring, std::vector<CTourAction> actions)
{
    CTour t;
    t.mi_id = static_cast<int32_t>(g_Tours.size()) + 1;
    t.mi_seasonId = season;
    t.mi_yearValue = 2007;
    t.mi_startDay = startDay;
    t.mi_host = host;
    t.mi_touring = touring;
    t.mi_kind = kind;
    t.mv_actions = std::move(actions);
    return t;
}

constexpr int GROUP_TOURNAMENT = 505;
constexpr int TOURNAMENT_SEASON = 367;
constexpr int TEST_TOUR_SEASON = 365;

// Opening standings (rated 150, 140, ... in table order), a tournament of
// two groups of four from the one-day table, and a calendar: a one-day
// series of England in Australia every season, in 365 a Test tour of India
// with a match against a club between the cup's rounds, in 367 the
// tournament.
void BuildInternationals()
{
    // BuildCompetition must have run, since the ranking tables are changed in place; other
    // competitions are skipped by id.
    for (CCompetition& c : g_Competitions) {
        if (c.mi_id != COMPID_TEST_RANKING && c.mi_id != COMPID_ODI_RANKING)
            continue;
        // A rating is points divided by matches: 10 matches with 10 * 150 = 1500 points give 150
        // for the first nation, and each row below is 10 lower. Best first is itself a rule of the
        // table.
        int rating = 150;
        for (CTableRow& row : c.mv_table) {
            const bool tests = c.mi_id == COMPID_TEST_RANKING;
            (tests ? row.mi_testRankingMatches : row.mi_odiRankingMatches) = 10;
            (tests ? row.mi_testRankingPoints : row.mi_odiRankingPoints) = 10 * rating;
            rating -= 10;
        }
    }
    CGroupTournament t;
    t.mi_id = GROUP_TOURNAMENT;
    t.mi_numGroups = 2;
    t.mv_groups.resize(2);
    for (int g = 0; g < 2; ++g) {
        // Group 1 takes places 1 to 4 of the one-day table and group 2 places 5 to 8, so no nation
        // comes twice. The sources hold places and not nation ids.
        for (int place = 1; place <= 4; ++place)
            t.mv_memberSources.push_back({g + 1, COMPID_ODI_RANKING, 4 * g + place});
        // Four members make six matches, two on each of three matchdays. The groups alternate,
        // group 1 on days 0, 2 and 4 and group 2 on days 1, 3 and 5, counted from the tour's first
        // day.
        for (int matchday = 0; matchday < 3; ++matchday)
            for (int match = 0; match < 2; ++match)
                t.mv_groups[static_cast<size_t>(g)].mv_rounds.push_back({2 * matchday + match + 1, GROUP_TOURNAMENT,
                                                                         2 * matchday + g});
    }
    // Day 6 stays free of matches after the last group day, 5, because the tour step that fixes
    // the semi-finals falls on it; a semi-final on day 6 is one of the spoiled cases.
    t.mv_semiFinalRounds = {{1, GROUP_TOURNAMENT, 7}, {2, GROUP_TOURNAMENT, 8}};
    t.mv_finalRounds = {{1, GROUP_TOURNAMENT, 10}};
    g_GroupTournaments.push_back(t);
    g_Competitions.push_back(MakeGroupTournamentCompetition(GROUP_TOURNAMENT));

    // One tour for each season from 364 to 422 gives 59 tours, and a tour's id is its season minus
    // 363: season 370 is tour 7, which several cases name. The two added afterwards are 60 and 61.
    for (int season = 364; season <= 422; ++season)
        g_Tours.push_back(MakeTour(season, 60, TOURKIND_ODIS, 1, 2,
                                   {{TOURACTION_TOURING_SQUAD, 0, 0},
                                    {TOURACTION_HOST_SQUAD, 1, 0},
                                    {TOURACTION_ONE_DAY_INTERNATIONAL, 3, 0},
                                    {TOURACTION_ONE_DAY_INTERNATIONAL, 5, 0},
                                    {TOURACTION_STAND_DOWN, 6, 0},
                                    {TOURACTION_END, 7, 0}}));
    // The cup's rounds are on days 10, 24, ...: a three-day match on day 30
    // keeps clear of them.
    g_Tours.push_back(MakeTour(TEST_TOUR_SEASON, 28, TOURKIND_TESTS, 1, 3,
                               {{TOURACTION_TOURING_SQUAD, 0, 0},
                                {TOURACTION_THREE_DAY_MATCH, 2, 0},
                                {TOURACTION_HOST_SQUAD, 4, 0},
                                {TOURACTION_TEST, 6, 0},
                                {TOURACTION_STAND_DOWN, 11, 0},
                                {TOURACTION_END, 12, 0}}));
    // The tournament fills days 100 to 111 and the one-day series of the same season days 60 to
    // 67, so nation 1 can take part in both.
    g_Tours.push_back(MakeTour(TOURNAMENT_SEASON, 100, GROUP_TOURNAMENT, 1, 0,
                               {{TOURACTION_SEMI_FINALS_FROM_GROUPS, 6, 0}, {TOURACTION_END, 11, 0}}));
}

// The tables are cleared first because the builders only append. BuildInternationals comes after
// BuildCompetition, whose ranking tables it fills in. Tests call this again to undo earlier
// damage.
void BuildValidWorld()
{
    ClearWorldTables();
    BuildPlayers();
    BuildSidesAndStaff();
    BuildGroundsAndSeasons();
    BuildCompetition();
    BuildTactics();
    BuildInternationals();
}

// Returns a reference into g_Tours, so a change through it spoils the world itself. If nothing
// matches, the first tour is returned and the case then damages the wrong one.
CTour& TourOf(int season, int32_t kind)
{
    for (CTour& t : g_Tours)
        if (t.mi_seasonId == season && t.mi_kind == kind)
            return t;
    return g_Tours.front();
}

// Gives the first step of that type. When the type occurs once, as the end and stand-down steps
// do, that is the one meant.
CTourAction& ActionOf(CTour& tour, int32_t type)
{
    for (CTourAction& a : tour.mv_actions)
        if (a.mi_type == type)
            return a;
    return tour.mv_actions.front();
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// Part of a line is enough, so cases can quote just the telling words and leave out counts or
// examples around them.
bool HasLine(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class WorldCheck : public ::testing::Test {
protected:
    void SetUp() override { BuildValidWorld(); }
    // Empties the global tables so that a spoiled world does not reach the next test in the same
    // program.
    void TearDown() override { ClearWorldTables(); }
};

// --------------------------------------------------------- the table rules

TEST_F(WorldCheck, ValidWorldKeepsEveryRule)
{
    // The baseline for the tests below: a line found after spoiling proves something only because
    // the unspoiled world gives none.
    const std::vector<std::string> broken = CheckWorldTables();
    EXPECT_TRUE(broken.empty()) << Lines(broken);
}

CCompetition& Cup() { return g_Competitions[0]; }

// The role is worked out anew on every call, so a player already taken out of the club is not
// found again, and a case can call this several times to reach different players. Without a match
// it falls back to the empty slot.
CPlayer& FirstOfClubWithRole(int clubId, PlayerRole role)
{
    for (CPlayer& p : g_Players) {
        if (p.mi_octoberTeam == clubId && GetPlayerRole(p) == role)
            return p;
    }
    return g_Players[0];
}

// One broken rule at a time: each case spoils the valid world in one way and
// names the line the validator must give.
struct BrokenRuleCase {
    const char* ms_name;
    std::function<void()> m_spoil;
    const char* ms_line;
};

// The lambdas capture nothing and look up their records when they run, so this table can be built
// before any world exists.
const BrokenRuleCase BROKEN_RULES[] = {
    {"too few spin plans", [] { g_SpinBowlingPlans.pop_back(); },
     "bowling plans: 7 spin plans, need at least 8"},
    {"field setting past the positions", [] { g_FieldSettings[4].mi_positions[2] = 40; },
     "field settings: field setting 4 \"Field 4\": position index 40 past the 37 positions"},
    {"no ground 1", [] { g_Grounds[0].mi_id = 99; g_Teams[0].mi_homeGroundId = 99; },
     "grounds: no ground with id 1"},
    {"too few pace plans", [] { g_PaceBowlingPlans.resize(5); }, "bowling plans: 5 pace plans, need at least 6"},
    {"five clubs", [] { g_Teams.pop_back(); }, "teams: 5 clubs, need exactly 6"},
    {"short name of another badge", [] { SetName(g_Teams[3].ms_shortName, "VIC"); },
     "teams: club 1104 is short-named \"VIC\", but its badge picture is \"tas\""},
    {"club short of keepers", [] { FirstOfClubWithRole(1101, ROLE_KEEPER).mi_keeperStatus = 2; },
     "squads: club 1101 \"Club nsw\": 1 keepers, need at least 2"},
    {"club squad too small",
     [] {
         // Each pass finds the next middle-order player still in the club, so three leave and the
         // squad falls from 24 to 21, one below the least allowed.
         for (int k = 0; k < 3; ++k)
             FirstOfClubWithRole(1102, ROLE_MIDDLE_ORDER).mi_octoberTeam = 0;
     },
     "squads: club 1102 \"Club qld\": 21 players, need 22 to 26"},
    {"club of the wrong half of the year", [] { g_Players[5].mi_aprilTeam = 1101; },
     "players whose team plays in the other half of the year"},
    {"nation without a Test squad",
     [] {
         for (CPlayer& p : g_Players)
             p.mb_retiredTests = p.mi_nationality == 5 ? 1 : p.mb_retiredTests;
     },
     "national squads: Pakistan: 0 players eligible for Tests"},
    {"too few players", [] { g_Players.resize(599); }, "players: 599 records, need 600 to 900"},
    {"player id", [] { g_Players[7].mi_id = 8; }, "records whose id is not their index (record 7 has id 8)"},
    {"placeholder with a team", [] { g_Players[0].mi_octoberTeam = 1101; },
     "players: record 0 is the empty squad slot and must have no team"},
    {"skill out of range", [] { g_Players[9].mi_onSide = 0; }, "players with a skill outside 1..100"},
    {"no world-class players",
     [] {
         // These are the three raised in BuildPlayers. Lowering one of their six batting skills to
         // 60 is enough to drop them from the count.
         for (int index : {3, 30, 300})
             g_Players[static_cast<size_t>(index)].mi_frontFoot = 60;
     },
     "players: 0 world-class players"},
    // One inconsistent career block at a time.
    {"best innings above the runs", [] { g_Players[CAREER_PLAYER].m_stats[STATS_LIST_A].mi_highScore = 700; },
     "statistics: 1 List A blocks whose batting counts do not add up"},
    {"a hundred with a best of 99", [] { g_Players[CAREER_PLAYER].m_stats[STATS_TEST].mi_hundreds = 1; },
     "statistics: 1 Test blocks whose hundreds and fifties disagree with the best innings (player 14 Alan Example: "
     "best 99 with 1 hundreds and 2 fifties)"},
    {"a best of 104 without a hundred", [] { g_Players[CAREER_PLAYER].m_stats[STATS_FIRST_CLASS].mi_hundreds = 0; },
     "statistics: 1 first-class blocks whose hundreds and fifties disagree with the best innings"},
    {"best match runs above the runs conceded",
     [] { g_Players[CAREER_PLAYER].m_stats[STATS_FIRST_CLASS].mi_bestMatchRuns = 6000; },
     "statistics: 1 first-class blocks whose best bowling is beyond the totals"},
    {"more best wickets than wickets", [] { g_Players[CAREER_PLAYER].m_stats[STATS_ODI].mi_wickets = 3; },
     "statistics: 1 one-day international blocks whose best bowling is beyond the totals"},
    {"one-day best match unlike the best innings",
     [] { g_Players[CAREER_PLAYER].m_stats[STATS_LIST_A].mi_bestMatchRuns = 60; },
     "statistics: 1 List A blocks whose best match figures disagree with the best innings"},
    {"ten wickets in a List A match",
     [] {
         // Eleven wickets are more than one innings has, so the complaint is about the totals. A
         // best match of 10 wickets draws a different line, as OneInconsistentPlayerIsRejected
         // shows.
         CPlayerStats& s = g_Players[CAREER_PLAYER].m_stats[STATS_LIST_A];
         s.mi_bestMatchWickets = 11;
         s.mi_bestMatchRuns = 50;
     },
     "statistics: 1 List A blocks whose best bowling is beyond the totals"},
    {"five-wicket innings without a best of five",
     [] { g_Players[CAREER_PLAYER].m_stats[STATS_TEST].mi_bestInningsWickets = 4; },
     "statistics: 1 Test blocks whose haul counts disagree with the best figures"},
    {"a best of five without a five-wicket innings",
     [] { g_Players[CAREER_PLAYER].m_stats[STATS_LIST_A].mi_haulsSecond = 0; },
     "statistics: 1 List A blocks whose haul counts disagree with the best figures"},
    {"ten-wicket match without ten in a match",
     [] { g_Players[CAREER_PLAYER].m_stats[STATS_FIRST_CLASS].mi_bestMatchWickets = 9; },
     "statistics: 1 first-class blocks whose haul counts disagree with the best figures"},
    {"more Tests than first-class matches",
     [] { g_Players[CAREER_PLAYER].m_stats[STATS_TEST].mi_matches = 61; },
     "statistics: 1 Test blocks that are not part of the first-class block"},
    {"one-day international best above the List A best",
     [] { g_Players[CAREER_PLAYER].m_stats[STATS_ODI].mi_highScore = 58; },
     "statistics: 1 one-day international blocks that are not part of the List A block"},
    {"a pile of 99s",
     [] {
         // Every fifth player with a best of 99 in his only first-class innings.
         for (size_t i = 1; i < g_Players.size(); i += 5)
             g_Players[i].m_stats[STATS_FIRST_CLASS] = Block(1, 1, 0, 99, 99, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
     },
     "first-class high scores are exactly 99, more than one in 15"},
    {"country renamed", [] { SetName(g_Countries[2].ms_name, "Indya"); },
     "countries: country 3 is named \"Indya\", need \"India\""},
    {"associate without a flag", [] { g_Countries.back().mi_id = 13; }, "country 13 \"Ireland\": no flag for that id"},
    {"too few unemployed coaches", [] { g_Staff.pop_back(); }, "staff: 19 unemployed coaches, need at least 20"},
    {"two coaches for one club", [] { g_Staff.back().mi_teamId = 1101; },
     "coaches naming a side that does not exist or that another coach took"},
    {"nation with one ground", [] { g_Grounds.back().mi_countryId = 9; }, "grounds: Bangladesh has 1 grounds"},
    {"bounce out of range", [] { g_Grounds[1].mf_bounce = 11.0f; }, "ground 2 \"Oval 2\": bounce 11.0"},
    {"unknown climate", [] { g_Grounds[1].mi_climateId = 7; }, "ground 2 \"Oval 2\": climate 7 does not exist"},
    {"thresholds fall", [] { g_Climates[0].mi_weatherThresholds[3] = 5; }, "weather thresholds do not rise"},
    {"season missing", [] { g_Seasons.erase(g_Seasons.begin() + 11); },
     "seasons: 1 season ids of 362..423 missing or unnamed (first 372)"},
    {"history of a season the table lacks", [] { g_Seasons.erase(g_Seasons.begin()); },
     "seasons: competition 10: history of season 361, which the season table does not name"},
    {"cup renamed", [] { SetName(Cup().ms_name, "Cup"); }, "competition 10 is named \"Cup\""},
    {"cup of one-day matches", [] { Cup().mi_matchType = 4; }, "competition 10: match type 4 of length 4"},
    {"three days of conditions", [] { Cup().mv_conditions.pop_back(); },
     "competition 10: 3 playing-conditions entries, need 4"},
    {"no final round", [] { Cup().mv_rounds.pop_back(); }, "competition 10: 10 round entries, need 11"},
    {"overlapping rounds", [] { Cup().mv_rounds[3].mi_dayNumber = Cup().mv_rounds[2].mi_dayNumber + 2; },
     "round entry 3 on day 40 starts before the match of entry 2"},
    {"final drawn up during the league", [] { g_CompetitionEvents[1].mi_dayNumber = 138; },
     "the final is drawn up on day 138"},
    {"season end listed after the change of season on its day",
     [] {
         // Copied before the erase, which would otherwise remove it. It comes back at the end of
         // the table with the day of the October change of season, 181, so its place in the list
         // is what breaks the rule.
         CCompetitionEvent end = g_CompetitionEvents[2];
         end.mi_dayNumber = 181;
         g_CompetitionEvents.erase(g_CompetitionEvents.begin() + 2);
         g_CompetitionEvents.push_back(end);
     },
     "the season ends on day 181"},
    {"no history", [] { Cup().mv_history.clear(); }, "competition 10: 0 history rows"},
    {"no ranking table",
     [] { std::erase_if(g_Competitions, [](const CCompetition& c) { return c.mi_id == COMPID_ODI_RANKING; }); }, "no competition 501"},
    {"no change of season in October", [] { g_CompetitionEvents.pop_back(); },
     "no change of season (type 5, selector -2) on day 181"},
    {"season cut short", [] { g_CompetitionEvents[3].mi_dayNumber = 150; },
     "event row 3: change of season on day 150 cuts the season short"},
    {"event of a missing competition", [] { AddEvent(EVENT_OCTOBER_SEASONS, 0, 20, 44); },
     "names competition 44, which does not exist"},
    {"injury with its own article", [] { SetName(g_InjuryTypes[2].ms_name, "a broken finger"); },
     "injury type 2 \"a broken finger\" does not read as"},
    {"injury ids out of order", [] { g_InjuryTypes[4].mi_id = 9; }, "injury type 4 has id 9"},
    {"too few injury types", [] { g_InjuryTypes.resize(9); }, "9 injury types, need 10 to 20"},
    {"position outside the boundary", [] { g_FieldingPositions[16].mi_y = 560; }, "is not inside the boundary"},
    {"deep position with a ring attack value", [] { g_FieldingPositions[20].mi_attack = 2; },
     "position 20 \"Position 20\" is a deep position to the engine"},
    {"fielder twice on one position", [] { g_FieldSettings[3].mi_positions[1] = g_FieldSettings[3].mi_positions[0]; },
     "field setting 3 \"Field 3\" puts two fielders on one position"},
    {"no field legal under restrictions",
     [] {
         for (CFieldingPosition& p : g_FieldingPositions)
             p.mb_planFlag = 0;
     },
     "no field setting is legal under fielding restrictions"},
    {"too many behind square on the leg side",
     [] {
         // Three positions behind square on the leg side, six elsewhere.
         int legSide = 0;
         // Slots 0 to 2 are kept for positions behind square and 3 to 8 for the rest, filled in
         // one walk: ids 0, 1 and 2, then 8 to 13. The nine stay different, so the rule against
         // two fielders on one position is not broken too.
         int other = 3;
         for (int id = 0; id < 37; ++id) {
             if (g_FieldingPositions[static_cast<size_t>(id)].mb_legBehindSquare) {
                 if (legSide < 3)
                     g_FieldSettings[5].mi_positions[legSide++] = id;
             } else if (other < 9) {
                 g_FieldSettings[5].mi_positions[other++] = id;
             }
         }
     },
     "field setting 5 \"Field 5\" has 3 fielders behind square on the leg side"},
    {"plan 0 not legal under restrictions", [] { g_PaceBowlingPlans[0].mb_restriction = 0; },
     "pace plan 0 \"Plan 0\" is not legal under fielding restrictions"},
    {"restriction flag its fields do not earn", [] { g_PaceBowlingPlans[2].mb_restriction = 1; },
     "pace plan 2 \"Plan 2\" is marked for fielding restrictions but none of its fields is legal"},
    {"equal efforts", [] { g_SpinBowlingPlans[3].mf_totalEffort = g_SpinBowlingPlans[2].mf_totalEffort; },
     "spin plans 2 and 3 share the total effort"},
    {"plan id not its place", [] { g_PaceBowlingPlans[1].mi_id = 7; }, "pace plan 1 \"Plan 1\" has id 7"},
    {"pace movement in a spin plan", [] { g_SpinBowlingPlans[6].mv_balls[0].mi_movement = 9002; },
     "spin plan 6 \"Plan 6\": a ball with field 1, side 0, length 8001, movement 9002"},
    {"leg break where a finger spinner lands", [] {
         // Both plans need the leg break: a finger spinner who picks plan 3 steps down to 2, and
         // the report is about the plan he ends on. The next case is the mirror image for wrist
         // spinners, who step up from 4 to 5.
         g_SpinBowlingPlans[2].mv_balls[0].mi_movement = MOVEMENT_LEG_BREAK;
         g_SpinBowlingPlans[3].mv_balls[0].mi_movement = MOVEMENT_LEG_BREAK;
     },
     "a finger spinner choosing spin plan 3 ends on plan 2 \"Plan 2\", which has a leg break"},
    {"off break in the wrist spinners' set-up plan", [] {
         g_SpinBowlingPlans[4].mv_balls[0].mi_movement = MOVEMENT_OFF_BREAK;
         g_SpinBowlingPlans[5].mv_balls[0].mi_movement = MOVEMENT_OFF_BREAK;
     },
     "a wrist spinner choosing spin plan 4 ends on plan 5 \"Plan 5\", which has an off break"},
    {"leg break in the finger spinners' set-up plan", [] {
         g_SpinBowlingPlans[5].mv_balls[0].mi_movement = MOVEMENT_LEG_BREAK;
     },
     "spin plan 5 \"Plan 5\", which the match set-up gives finger spinners, has a leg break"},
    {"fall-back spin plan with an off break", [] { g_SpinBowlingPlans[0].mv_balls[0].mi_movement = MOVEMENT_OFF_BREAK; },
     "spin plan 0 \"Plan 0\", the fall-back under fielding restrictions, has an off break"},
    // International cricket.
    {"ranking table not best first", [] { std::swap(g_Competitions[2].mv_table[2], g_Competitions[2].mv_table[3]); },
     "competition 501: nation 3 (rated 130) comes after a nation rated 120"},
    {"nation without a standing", [] { g_Competitions[1].mv_table[4].mi_testRankingMatches = 0; },
     "competition 500: nation 5 opens with no ranking matches"},
    {"tour of a missing nation", [] { TourOf(370, TOURKIND_ODIS).mi_touring = 99; },
     "tour 7: touring nation 99 does not exist"},
    {"tour of an unknown kind", [] { TourOf(370, TOURKIND_ODIS).mi_kind = 3; },
     "tour 7: kind 3 is no series, triangular or group tournament"},
    {"tour of a tournament that does not exist", [] { TourOf(TOURNAMENT_SEASON, GROUP_TOURNAMENT).mi_kind = 506; },
     "no group tournament 506"},
    {"tour past the change of season", [] { ActionOf(TourOf(364, TOURKIND_ODIS), TOURACTION_END).mi_dayOffset = 122; },
     "tour 1: action 6 on day 182 lies outside its season (days 0 to 181)"},
    {"October tour on the last day of March", [] { TourOf(365, TOURKIND_ODIS).mi_startDay = 174; },
     "tour 2: action 6 on day 181 lies outside its season (days 0 to 180)"},
    {"nation in two tours on one day", [] { TourOf(TEST_TOUR_SEASON, TOURKIND_TESTS).mi_startDay = 62; },
     "tours 2 and 60: nation 1 is in both on day 62 of season 365"},
    {"tournament member on tour", [] { TourOf(TOURNAMENT_SEASON, TOURKIND_ODIS).mi_startDay = 95; },
     "tours 4 and 61: nation 1 is in both on day 99 of season 367"},
    {"season without a tour", [] { g_Tours.erase(g_Tours.begin() + (422 - 364)); },
     "1 seasons of the career without a tour (season 422)"},
    {"tour without its end", [] { TourOf(370, TOURKIND_ODIS).mv_actions.pop_back(); }, "tour 7: 0 end steps"},
    {"step after the end", [] { ActionOf(TourOf(370, TOURKIND_ODIS), TOURACTION_STAND_DOWN).mi_dayOffset = 9; },
     "tour 7: action 3 comes after the tour's end"},
    {"series without a match",
     [] {
         CTour& t = TourOf(370, TOURKIND_ODIS);
         std::erase_if(t.mv_actions, [](const CTourAction& a) { return a.mi_type == TOURACTION_ONE_DAY_INTERNATIONAL; });
     },
     "tour 7: a series without a match"},
    {"triangular short of dates",
     [] {
         // Three nations meeting once are three matches, and one final makes four dates. The tour
         // still has only its two one-day dates, at offsets 3 and 5.
         CTour& t = TourOf(370, TOURKIND_ODIS);
         t.mi_kind = TOURKIND_TRIANGULAR;
         t.mi_third = 3;
         t.mi_meetings = 1;
         t.mi_finals = 1;
     },
     "tour 7: a triangular tournament with 1 meetings and 1 finals needs 4 one-day dates, has 2"},
    {"tour match where no club plays", [] { TourOf(TEST_TOUR_SEASON, TOURKIND_TESTS).mi_host = 2; },
     "tour 60: a match against a host club, but nation 2 has no clubs"},
    {"tour match during a cup round", [] { TourOf(TEST_TOUR_SEASON, TOURKIND_TESTS).mi_startDay = 20; },
     "tour 60: its match against a host club on day 22 meets competition 10's round on day 24"},
    {"tournament group of three", [] { g_GroupTournaments[0].mv_memberSources.pop_back(); },
     "group tournament 505: group 2 has 3 members, need 4"},
    {"tournament member twice", [] { g_GroupTournaments[0].mv_memberSources[5].mi_sourcePosition = 1; },
     "group tournament 505: nation 1 is in two places"},
    {"tournament member from beyond the table", [] { g_GroupTournaments[0].mv_memberSources[2].mi_sourcePosition = 11; },
     "group tournament 505: group 1 names no nation (-1)"},
    {"tournament group with a matchday short", [] { g_GroupTournaments[0].mv_groups[1].mv_rounds.pop_back(); },
     "group tournament 505: group 2 has 5 dates, need 6"},
    {"semi-final the day after the groups", [] { g_GroupTournaments[0].mv_semiFinalRounds[0].mi_dayNumber = 6; },
     "group tournament 505: semi-finals on days 6 and 8 and the final on 10"},
    {"tournament without its competition", [] { g_Competitions.pop_back(); },
     "group tournament 505: no one-day competition 505 beside it"},
};

TEST_F(WorldCheck, EachBrokenRuleIsNamed)
{
    for (const BrokenRuleCase& c : BROKEN_RULES) {
        // Each case starts from a whole world, so damage cannot pile up and a reported line
        // belongs to its own case.
        BuildValidWorld();
        c.m_spoil();
        const std::vector<std::string> broken = CheckWorldTables();
        // Other complaints beside the expected one are tolerated, since one change can break
        // several rules. A failing EXPECT also lets the remaining cases run.
        EXPECT_TRUE(HasLine(broken, c.ms_line)) << c.ms_name << ": expected a line with\n  " << c.ms_line
                                                << "\ngot:\n" << Lines(broken);
    }
}

TEST_F(WorldCheck, EmptyWorldBreaksRulesWithoutCrashing)
{
    // Undoes the fixture's world, so the checks meet tables with no first record at all and still
    // have to report the fixed ids they look for.
    ClearWorldTables();
    const std::vector<std::string> broken = CheckWorldTables();
    EXPECT_TRUE(HasLine(broken, "players: 0 records")) << Lines(broken);
    EXPECT_TRUE(HasLine(broken, "grounds: no ground with id 1")) << Lines(broken);
    EXPECT_TRUE(HasLine(broken, "competitions: no competition with id 10")) << Lines(broken);
}

// ------------------------------------------------------------------ roles

TEST(PlayerRoles, FromSkillsAndStatus)
{
    EXPECT_EQ(GetPlayerRole(MakePlayer(ROLE_KEEPER, 1)), ROLE_KEEPER);
    EXPECT_EQ(GetPlayerRole(MakePlayer(ROLE_OPENER, 1)), ROLE_OPENER);
    EXPECT_EQ(GetPlayerRole(MakePlayer(ROLE_MIDDLE_ORDER, 1)), ROLE_MIDDLE_ORDER);
    EXPECT_EQ(GetPlayerRole(MakePlayer(ROLE_ALL_ROUNDER, 1)), ROLE_ALL_ROUNDER);
    EXPECT_EQ(GetPlayerRole(MakePlayer(ROLE_PACE, 1)), ROLE_PACE);
    EXPECT_EQ(GetPlayerRole(MakePlayer(ROLE_SPIN, 1)), ROLE_SPIN);

    // A batsman who bowls a little medium pace is no bowler; a bowler who
    // bats at 9 is no all-rounder however well he bats.
    CPlayer partTimer = MakePlayer(ROLE_MIDDLE_ORDER, 1);
    partTimer.mi_bowlingType = 4;
    // One point under the threshold, so a bowling type alone does not make him a bowler.
    partTimer.mi_bowlingSkill = ROLE_BOWLING_SKILL - 1;
    EXPECT_EQ(GetPlayerRole(partTimer), ROLE_MIDDLE_ORDER);
    CPlayer tailEnder = MakePlayer(ROLE_SPIN, 1);
    tailEnder.mi_frontFoot = tailEnder.mi_backFoot = tailEnder.mi_offSide = tailEnder.mi_onSide = 80;
    tailEnder.mi_againstPace = tailEnder.mi_againstSpin = 80;
    EXPECT_EQ(GetPlayerRole(tailEnder), ROLE_SPIN);
    // Moving from 9 to 8 is the only change, and it alone turns the spinner into an all-rounder.
    tailEnder.mi_favouritePosition = 8;
    EXPECT_EQ(GetPlayerRole(tailEnder), ROLE_ALL_ROUNDER);
    EXPECT_TRUE(IsSpinBowler(tailEnder));
    // An occasional keeper is not a keeper.
    CPlayer occasional = MakePlayer(ROLE_KEEPER, 1);
    // Status 1 is the regular keeper and 2 the occasional one. Without the gloves he is a batsman
    // of 55 at number 6 who does not bowl, hence middle order.
    occasional.mi_keeperStatus = 2;
    EXPECT_EQ(GetPlayerRole(occasional), ROLE_MIDDLE_ORDER);
}

// ------------------------------------------------------- the set's files

// The text files of a valid set in `folder`: name files for the countries
// (and England), the four record files and the two ball text files.
void WriteSetFiles(const std::string& folder)
{
    // Existing directories are left as they are, so this can run again over the same folder, which
    // the case loops use to restore the files.
    std::filesystem::create_directories(folder + "/names");
    for (const CCountry& c : g_Countries) {
        // The file names come from the country table, so the world must be built first.
        for (const char* kind : {"fnames", "snames"}) {
            std::ofstream out(folder + "/names/" + c.ms_name + "_" + kind + ".csv", std::ios::binary);
            // The count line has to agree with the names that follow, and 100 is the fewest
            // accepted for a big nation.
            out << "100\n";
            for (int i = 0; i < 100; ++i)
                out << "Name" << i << "\n";
        }
    }
    // Each table's values fall by one from its first row: from 100 in the
    // List A book, from 200 in the others, above the bests of the players
    // of the world.
    for (int32_t kind = RECORDBOOK_FIRST_CLASS; kind <= RECORDBOOK_ODI; ++kind) {
        // The career player's bests have to miss the books. The 20-row tables run from 100 to 81
        // or from 200 to 181: his List A best of 57 is below the first and his first-class 104
        // below the second, though 104 would get into a book that started at 100.
        const int top = kind == RECORDBOOK_LIST_A ? 100 : 200;
        std::ofstream records(folder + "/" + RecordBookFile(kind), std::ios::binary);
        records << "Records\n";
        // Rows and fields of the 15 sections in file order. One title line, 15 section lines and
        // 180 rows make the 196 lines the checker asks for.
        const int sections[][2] = {{20, 6}, {10, 7}, {10, 5}, {10, 5}, {10, 5}, {10, 5}, {10, 7}, {10, 6},
                                   {10, 5}, {10, 5}, {10, 5}, {10, 5}, {10, 5}, {20, 6}, {20, 6}};
        for (const auto& s : sections) {
            records << "Section\n";
            for (int line = 0; line < s[0]; ++line) {
                // The value counts as the first field, so a section of 6 fields gets five more.
                records << top - line;
                for (int f = 1; f < s[1]; ++f)
                    records << ",text";
                records << "\n";
            }
        }
    }
    std::ofstream(folder + "/bbbc_ball.csv");
    std::ofstream(folder + "/bbbc_shot.csv");
}

// Replaces line `index` (0-based) of one of the set's record files.
void SetRecordLine(size_t index, const std::string& text, const std::string& file = "larecs.csv")
{
    // The whole file is read before it is written, because opening it for output empties it.
    // getline drops the line ends, which the last loop puts back.
    std::ifstream in("db/aus/" + file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    in.close();
    // A wrong index ends this helper only: the file stays unchanged and the calling case goes on.
    ASSERT_LT(index, lines.size());
    lines[index] = text;
    std::ofstream out("db/aus/" + file, std::ios::binary);
    for (const std::string& line : lines)
        out << line << "\n";
}

class WorldCheckFiles : public DatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first. The world then has to exist before WriteSetFiles, which
        // takes the country names from it.
        DatabaseTest::SetUp();
        BuildValidWorld();
        WriteSetFiles("db/aus");
    }
};

TEST_F(WorldCheckFiles, ValidFilesPass)
{
    const std::vector<std::string> broken = CheckWorldFiles("db/aus");
    EXPECT_TRUE(broken.empty()) << Lines(broken);
}

TEST_F(WorldCheckFiles, BrokenFilesAreNamed)
{
    struct Case {
        const char* ms_name;
        std::function<void()> m_spoil;
        const char* ms_line;
    };
    const Case cases[] = {
        {"missing name file", [] { std::filesystem::remove("db/aus/names/Ireland_snames.csv"); },
         "name files: names/Ireland_snames.csv is missing"},
        {"England pair missing although England is a country",
         [] { std::filesystem::remove("db/aus/names/England_fnames.csv"); },
         "names/England_fnames.csv is missing"},
        {"CR LF line ends", [] { std::ofstream("db/aus/names/India_fnames.csv", std::ios::binary) << "2\r\nA\r\nB\r\n"; },
         "names/India_fnames.csv has CR LF line ends"},
        {"count larger than the names", [] { std::ofstream("db/aus/names/Ireland_fnames.csv") << "5\nA\nB\n"; },
         "names/Ireland_fnames.csv: count line says 5, 2 names follow"},
        {"big nation with few names", [] { std::ofstream("db/aus/names/Zimbabwe_snames.csv") << "2\nA\nB\n"; },
         "names/Zimbabwe_snames.csv: 2 names, need at least 100"},
        {"record file short of a line",
         [] {
             std::ifstream in("db/aus/larecs.csv");
             std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             // Searching back from the last character but one skips the file's final line end and
             // finds the one before it, so just the last row goes and 196 lines become 195.
             all.erase(all.rfind('\n', all.size() - 2) + 1);
             std::ofstream("db/aus/larecs.csv") << all;
         },
         "record file: larecs.csv has 195 lines, need 196"},
        {"record line with a missing field",
         [] {
             std::ifstream in("db/aus/larecs.csv");
             std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             all.replace(all.find("100,text"), 8, "100");
             std::ofstream("db/aus/larecs.csv") << all;
         },
         "larecs.csv line 3 (section 1): 5 fields, need 6"},
        {"ball text file missing", [] { std::filesystem::remove("db/aus/bbbc_shot.csv"); },
         "ball text files: bbbc_shot.csv is missing"},
        {"Test record file missing", [] { std::filesystem::remove("db/aus/testrecs.csv"); },
         "record file: testrecs.csv is missing"},
        {"first-class record file short of a line",
         [] {
             std::ifstream in("db/aus/fcrecs.csv");
             std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             all.erase(all.rfind('\n', all.size() - 2) + 1);
             std::ofstream("db/aus/fcrecs.csv") << all;
         },
         "record file: fcrecs.csv has 195 lines, need 196"},
        // The tenth highest total is 191 (line 88), the tenth lowest too
        // (line 121): an innings above the one and below the other could
        // be told as both.
        {"lowest totals above the highest", [] { SetRecordLine(120, "195,text,text,text,text", "odirecs.csv"); },
         "record file: odirecs.csv: the highest totals end at 191 and the lowest at 195, so one innings could "
         "enter both"},
        {"highest totals short of a row", [] { SetRecordLine(87, "0,0,0,-,-,-,-", "testrecs.csv"); },
         "record file: testrecs.csv: the highest totals end at 0 and the lowest at 191"},
        {"lowest totals short of a row", [] { SetRecordLine(120, "0,-,-,-,-", "fcrecs.csv"); },
         "record file: fcrecs.csv: the highest totals end at 191 and the lowest at 0"},
    };
    for (const Case& c : cases) {
        // Rewrites all the files, including removed ones. The tables need no rebuilding, because
        // these cases change files only.
        WriteSetFiles("db/aus");
        c.m_spoil();
        const std::vector<std::string> broken = CheckWorldFiles("db/aus");
        EXPECT_TRUE(HasLine(broken, c.ms_line)) << c.ms_name << ": expected\n  " << c.ms_line << "\ngot:\n"
                                                << Lines(broken);
    }
}


// Line indices of the first row of the individual tables in larecs.csv.
constexpr size_t SCORES_LINE = 2;
// The title, the first section's line, its 20 rows and the second section's line come before: 1 +
// 1 + 20 + 1 = 23.
constexpr size_t PARTNERSHIPS_LINE = 23;
// Eleven sections of one heading and ten rows lie between the two tables: 23 + 11 * 11 = 144.
constexpr size_t FASTEST_HUNDREDS_LINE = 144;
constexpr size_t BEST_INNINGS_LINE = 155;
// The table of best innings has 20 rows, so with one section line the next table starts 21 lines
// later.
constexpr size_t BEST_MATCH_LINE = 176;

// The record holders against the players' careers: a current player holds a
// record only from his 17th year and only what his List A career holds, and
// a List A best good enough for the book is in it. The career player
// (List A best 57, best bowling 5/22) is renamed "ZZ Young".
TEST_F(WorldCheckFiles, RecordHoldersAgreeWithTheirCareers)
{
    struct Case {
        const char* ms_name;
        std::function<void()> m_spoil;
        const char* ms_line; // "" when the file keeps every rule
    };
    // Changes the career player's birth date; the loop below sets 1 December 1985 first, which a
    // case may replace.
    auto born = [](int year, int month, int day) {
        CPlayer& p = g_Players[CAREER_PLAYER];
        p.mi_birthYear = year;
        p.mi_birthMonth = month;
        p.mi_birthDay = day;
    };
    const char* const YOUNG = "rows whose holder, a current player, was not yet 17 in the record's season";
    const char* const BEYOND = "rows that the holder's own List A career does not hold";
    const Case cases[] = {
        {"his best, old enough", [&] { SetRecordLine(SCORES_LINE, "57,0,ZZ Young,Match,Ground,2005/06"); }, ""},
        {"a 57 in 1991/92 by a player born in 1985",
         [&] { SetRecordLine(SCORES_LINE, "57,0,ZZ Young,Match,Ground,1991/92"); },
         "record file: 1 rows whose holder, a current player, was not yet 17 in the record's season (larecs.csv line 3 \"ZZ "
         "Young\" in 1991/92, born 1985)"},
        {"17 on the season's first day",
         [&] {
             // A season written 1991/92 begins on 1 October 1991, his seventeenth birthday here,
             // and that day already counts.
             born(1974, 10, 1);
             SetRecordLine(SCORES_LINE, "57,0,ZZ Young,Match,Ground,1991/92");
         },
         ""},
        {"17 the day after the season began",
         [&] {
             // Born one day later, he is still 16 when the season begins.
             born(1974, 10, 2);
             SetRecordLine(SCORES_LINE, "57,0,ZZ Young,Match,Ground,1991/92");
         },
         YOUNG},
        {"an April season begins on 1 April",
         [&] {
             // A season with a single year begins in April, so this player turns 17 one day after
             // the start of the 2007 season.
             born(1990, 4, 2);
             SetRecordLine(SCORES_LINE, "57,0,ZZ Young,Match,Ground,2007");
         },
         YOUNG},
        {"a score above his best", [&] { SetRecordLine(SCORES_LINE, "120,0,ZZ Young,Match,Ground,2005/06"); },
         "record file: 1 rows that the holder's own List A career does not hold (a best below the record, no fifty "
         "or hundred for a fastest one) (larecs.csv line 3 \"ZZ Young\" 120/0)"},
        {"a young partner", [&] { SetRecordLine(PARTNERSHIPS_LINE + 3, "190,0,text,ZZ Young,Match,Ground,1999/00"); },
         YOUNG},
        {"a fastest hundred without a hundred",
         [&] { SetRecordLine(FASTEST_HUNDREDS_LINE, "50,ZZ Young,Match,Ground,2005/06"); }, BEYOND},
        {"better bowling than his best",
         [&] { SetRecordLine(BEST_INNINGS_LINE + 2, "6,20,ZZ Young,Match,Ground,2005/06"); }, BEYOND},
        {"fewer runs for his best wickets",
         [&] { SetRecordLine(BEST_MATCH_LINE + 2, "5,21,ZZ Young,Match,Ground,2005/06"); }, BEYOND},
        {"his best bowling, in both tables",
         [&] {
             SetRecordLine(BEST_INNINGS_LINE + 2, "5,22,ZZ Young,Match,Ground,2005/06");
             SetRecordLine(BEST_MATCH_LINE + 2, "5,22,ZZ Young,Match,Ground,2005/06");
         },
         ""},
        {"a shared name: one of the two was old enough",
         [&] {
             // The copy is made before the push, which may move the table's records. Born in 1970,
             // the twin was 21 when the season began, and one old enough bearer of the name is
             // sufficient.
             CPlayer twin = g_Players[CAREER_PLAYER];
             twin.mi_birthYear = 1970;
             twin.mi_id = static_cast<int32_t>(g_Players.size());
             g_Players.push_back(twin);
             SetRecordLine(SCORES_LINE, "57,0,ZZ Young,Match,Ground,1991/92");
         },
         ""},
        {"a List A best that belongs in the book",
         [&] {
             // A best of 150 is above the List A book's top row of 100, so it ought to be listed.
             // The hundred is counted as well so that the block agrees with its best.
             CPlayerStats& s = g_Players[CAREER_PLAYER].m_stats[STATS_LIST_A];
             s.mi_highScore = 150;
             s.mi_hundreds = 1;
         },
         "record file: 1 current players whose List A best belongs in the record book but is not in it (player 14 "
         "Alan Young scored 150)"},
        // The other books hold their holders to their own blocks.
        {"a Test score above his Test best",
         [&] { SetRecordLine(SCORES_LINE, "120,0,ZZ Young,Match,Ground,2005/06", "testrecs.csv"); },
         "record file: 1 rows that the holder's own Test career does not hold (a best below the record, no fifty "
         "or hundred for a fastest one) (testrecs.csv line 3 \"ZZ Young\" 120/0)"},
        {"an ODI best that belongs in the ODI book",
         [&] {
             CPlayerStats& s = g_Players[CAREER_PLAYER].m_stats[STATS_ODI];
             s.mi_matches = s.mi_innings = 1;
             s.mi_runs = s.mi_highScore = 250;
             s.mi_hundreds = 1;
         },
         "record file: 1 current players whose ODI best belongs in the record book but is not in it (player 14 "
         "Alan Young scored 250)"},
        {"a first-class match best that belongs in the first-class book",
         [&] {
             // No match has 250 wickets; the generated book simply lists 200 down to 181 in its
             // first column, and the figure has to beat those rows.
             CPlayerStats& s = g_Players[CAREER_PLAYER].m_stats[STATS_FIRST_CLASS];
             s.mi_bestMatchWickets = 250;
             s.mi_bestMatchRuns = 60;
         },
         "record file: 1 current players whose first-class best belongs in the record book but is not in it (player "
         "14 Alan Young took 250/60 in a match)"},
        {"his first-class match best, in the book",
         [&] {
             CPlayerStats& s = g_Players[CAREER_PLAYER].m_stats[STATS_FIRST_CLASS];
             s.mi_bestMatchWickets = 250;
             s.mi_bestMatchRuns = 60;
             SetRecordLine(BEST_MATCH_LINE, "250,60,ZZ Young,Match,Ground,2005/06", "fcrecs.csv");
         },
         ""},
    };
    for (const Case& c : cases) {
        // Cases change players as well as files, so both are made anew, and the world comes first
        // because the files are made from it.
        BuildValidWorld();
        // MakePlayer gives everyone the same name, and one old enough namesake would satisfy the
        // age rule for him. The new name is his alone until a case adds a twin.
        rec::SetText(g_Players[CAREER_PLAYER].ms_initials, "ZZ");
        rec::SetText(g_Players[CAREER_PLAYER].ms_surname, "Young");
        born(1985, 12, 1);
        WriteSetFiles("db/aus");
        c.m_spoil();
        std::vector<std::string> broken = CheckWorldFiles("db/aus");
        // An empty ms_line asks for a report with nothing in it, so any complaint at all fails the
        // case.
        if (std::string(c.ms_line).empty())
            EXPECT_TRUE(broken.empty()) << c.ms_name << ":\n" << Lines(broken);
        else
            EXPECT_TRUE(HasLine(broken, c.ms_line)) << c.ms_name << ": expected\n  " << c.ms_line << "\ngot:\n"
                                                    << Lines(broken);
    }
}

// ------------------------------------------- through the real readers

// The valid world written as a database set, loaded by LoadWorld and
// checked whole, the readers' own problems included.
class WorldCheckLoad : public WorldCheckFiles {
protected:
    void WriteSet()
    {
        // Only the cup is written as a competition. The rankings are stored as standings and the
        // tournament in its own file, so the load has to make their competitions again.
        std::vector<CCompetition> cup(g_Competitions.begin(), g_Competitions.begin() + 1);
        std::vector<CPlayingConditions> conditions = cup[0].mv_conditions;
        std::vector<CCompetitionRound> rounds = cup[0].mv_rounds;
        // The tournament's dates share the rounds file with the cup, so its entries are appended
        // to the cup's.
        for (const CGroupTournament& t : g_GroupTournaments) {
            const std::vector<CCompetitionRound> entries = dbfile::TournamentRoundEntries(t);
            rounds.insert(rounds.end(), entries.begin(), entries.end());
        }
        std::vector<CBowlingPlan> plans = g_PaceBowlingPlans;
        plans.insert(plans.end(), g_SpinBowlingPlans.begin(), g_SpinBowlingPlans.end());
        WriteDb(dbfile::PLAYERS, dbfile::EncodePlayers(g_Players));
        WriteDb(dbfile::TEAMS, dbfile::EncodeTeams(g_Teams));
        WriteDb(dbfile::COUNTRIES, dbfile::EncodeCountries(g_Countries));
        WriteDb(dbfile::STAFF, dbfile::EncodeStaff(g_Staff));
        WriteDb(dbfile::GROUNDS, dbfile::EncodeGrounds(g_Grounds));
        WriteDb(dbfile::CLIMATES, dbfile::EncodeClimates(g_Climates));
        WriteDb(dbfile::SEASONS, dbfile::EncodeSeasons(g_Seasons));
        WriteDb(dbfile::COMPETITIONS, dbfile::EncodeCompetitions(cup));
        WriteDb(dbfile::CONDITIONS, dbfile::EncodeConditions(conditions));
        WriteDb(dbfile::ROUNDS, dbfile::EncodeRounds(rounds));
        WriteDb(dbfile::HISTORY, dbfile::EncodeHistory(g_CompetitionHistory));
        WriteDb(dbfile::EVENTS, dbfile::EncodeCompetitionEvents(g_CompetitionEvents));
        WriteDb(dbfile::GROUP_TOURNAMENTS, dbfile::EncodeGroupTournaments(g_GroupTournaments));
        WriteDb(dbfile::GROUP_TOURNAMENT_VALUES, dbfile::EncodeGroupTournamentValues({}));
        WriteDb(dbfile::TOURS, dbfile::EncodeTours(g_Tours));
        // The standings are taken from the two ranking competitions, so both must be in
        // g_Competitions when the set is written. The id decides which pair of figures in a row is
        // used.
        for (int32_t id : {COMPID_TEST_RANKING, COMPID_ODI_RANKING}) {
            std::vector<dbfile::CRankingRow> rows;
            for (const CTableRow& row : FindCompetition(id)->mv_table) {
                const bool tests = id == COMPID_TEST_RANKING;
                rows.push_back({row.mi_teamId, tests ? row.mi_testRankingMatches : row.mi_odiRankingMatches,
                                tests ? row.mi_testRankingPoints : row.mi_odiRankingPoints});
            }
            WriteDb(id == COMPID_TEST_RANKING ? dbfile::TEST_RANKINGS : dbfile::ODI_RANKINGS,
                    dbfile::EncodeRankings(rows));
        }
        WriteDb(dbfile::INJURIES, dbfile::EncodeInjuryTypes(g_InjuryTypes));
        WriteDb(dbfile::FIELDING_POSITIONS, dbfile::EncodeFieldingPositions(g_FieldingPositions));
        WriteDb(dbfile::FIELD_SETTINGS, dbfile::EncodeFieldSettings(g_FieldSettings));
        WriteDb(dbfile::BOWLING_PLANS, dbfile::EncodeBowlingPlans(plans));
    }

    std::vector<std::string> LoadAndCheck()
    {
        // The order carries the test: the set is written from the tables, the tables are emptied,
        // and only then is it loaded, so whatever is checked came through the readers. Damage to
        // the tables has to be done before this call.
        WriteSet();
        ClearWorldTables();
        LoadWorld();
        return CheckWorldContent();
    }
};

TEST_F(WorldCheckLoad, ValidSetPassesThroughTheReaders)
{
    // A complaint here with none from ValidWorldKeepsEveryRule points to a value lost or changed
    // in writing or reading, or to the set's text files.
    const std::vector<std::string> broken = LoadAndCheck();
    EXPECT_TRUE(broken.empty()) << Lines(broken);
}

TEST_F(WorldCheckLoad, TooFewSpinPlans)
{
    g_SpinBowlingPlans.pop_back();
    const std::vector<std::string> broken = LoadAndCheck();
    EXPECT_TRUE(HasLine(broken, "bowling plans: 7 spin plans, need at least 8")) << Lines(broken);
}

TEST_F(WorldCheckLoad, FieldSettingPastThePositions)
{
    g_FieldSettings[4].mi_positions[2] = 40;
    const std::vector<std::string> broken = LoadAndCheck();
    // The reader drops the setting and says so; the settings after it then
    // no longer sit in the row their id names.
    EXPECT_TRUE(HasLine(broken, "database: db250601.dbj: field setting 4 \"Field 4\": position index 40"))
        << Lines(broken);
    // Of rows 0 to 13 number 4 is gone, so settings 5 to 13 move up one place: nine of them.
    EXPECT_TRUE(HasLine(broken, "field settings: 9 settings whose id is not their row")) << Lines(broken);
}

TEST_F(WorldCheckLoad, NoGroundOne)
{
    // The club's home ground changes along with the id, so its reference still holds and the
    // absence of ground 1 is the broken rule.
    g_Grounds[0].mi_id = 99;
    g_Teams[0].mi_homeGroundId = 99;
    const std::vector<std::string> broken = LoadAndCheck();
    EXPECT_TRUE(HasLine(broken, "grounds: no ground with id 1")) << Lines(broken);
}

// A set with one inconsistent player, read back through the players reader:
// his List A best match is a ten-wicket haul his best innings never was.
TEST_F(WorldCheckLoad, OneInconsistentPlayerIsRejected)
{
    // Ten wickets are still possible in one innings, so the totals rule stays quiet and only the
    // comparison with the best innings of 5/22 speaks.
    CPlayerStats& listA = g_Players[CAREER_PLAYER].m_stats[STATS_LIST_A];
    listA.mi_bestMatchWickets = 10;
    listA.mi_bestMatchRuns = 40;
    const std::vector<std::string> broken = LoadAndCheck();
    EXPECT_TRUE(HasLine(broken, "statistics: 1 List A blocks whose best match figures disagree with the best innings "
                                "(a one-day match is one innings; a first-class match holds its best innings) (player "
                                "14 Alan Example: best innings 5/22, best match 10/40)"))
        << Lines(broken);
    // The damage must not set off a second rule or a correction by a reader, so the report is this
    // one line.
    EXPECT_EQ(broken.size(), 1u) << Lines(broken);
}

// ------------------------------------------------------- extreme values

// Every int the rules add, multiply or square set to the ends of its range:
// the checks report the damage and never overflow (the sanitizer build
// stops on the first signed overflow).
TEST_F(WorldCheck, ExtremeValuesAreReportedWithoutOverflow)
{
    // Both ends are needed, since a sum can overflow upwards from one and downwards from the
    // other.
    for (int32_t extreme : {INT32_MAX, INT32_MIN}) {
        BuildValidWorld();
        for (CPlayer& p : g_Players) {
            for (int32_t* skill : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offSide, &p.mi_onSide, &p.mi_againstPace,
                                   &p.mi_againstSpin, &p.mi_bowlingSkill, &p.mi_consistency, &p.mi_keepingCatching,
                                   &p.mi_keepingMovement, &p.mi_birthYear})
                *skill = extreme;
            p.mi_keeperStatus = 1;
            p.mi_bowlingType = 1;
            for (CPlayerStats& s : p.m_stats) {
                for (int32_t* field :
                     {&s.mi_matches, &s.mi_innings, &s.mi_notOuts, &s.mi_runs, &s.mi_highScore, &s.mi_ballsFaced,
                      &s.mi_hundreds, &s.mi_fifties, &s.mi_catches, &s.mi_ballsBowled, &s.mi_runsConceded,
                      &s.mi_wickets, &s.mi_bestInningsWickets, &s.mi_bestInningsRuns, &s.mi_bestMatchWickets,
                      &s.mi_bestMatchRuns, &s.mi_haulsFirst, &s.mi_haulsSecond})
                    *field = extreme;
            }
        }
        for (CFieldingPosition& p : g_FieldingPositions) {
            p.mi_x = extreme;
            // x and y get opposite ends, so the distance from the middle is extreme in both
            // directions at once.
            p.mi_y = extreme == INT32_MAX ? INT32_MIN : INT32_MAX;
        }
        for (CCompetitionRound& round : Cup().mv_rounds)
            round.mi_dayNumber = extreme;
        for (CPlayingConditions& pc : Cup().mv_conditions) {
            pc.m_startOfPlay.mi_hours = extreme;
            pc.m_closeOfPlay.mi_minutes = extreme;
        }
        for (CCompetitionEvent& e : g_CompetitionEvents)
            e.mi_dayNumber = extreme;
        const std::vector<std::string> broken = CheckWorldTables();
        // One line is asked for from each of four groups of rules, so a validator that gave up
        // after the first damage would be noticed.
        EXPECT_TRUE(HasLine(broken, "is not inside the boundary")) << Lines(broken);
        EXPECT_TRUE(HasLine(broken, "players with a skill outside 1..100")) << Lines(broken);
        EXPECT_TRUE(HasLine(broken, "statistics:")) << Lines(broken);
        EXPECT_TRUE(HasLine(broken, "competition 10: round entry 0 on day")) << Lines(broken);
    }
}

// The same ends of the range in the files, through the readers' own
// corrections (the favourite-position rule subtracts from the skills, a
// field setting adds up its positions' attack values).
TEST_F(WorldCheckLoad, ExtremeValuesThroughTheReaders)
{
    for (int32_t extreme : {INT32_MIN, INT32_MAX}) {
        BuildValidWorld();
        WriteSetFiles("db/aus");
        for (CPlayer& p : g_Players) {
            p.mi_favouritePosition = 10;
            p.mi_frontFoot = extreme;
            // Front foot and bowling get opposite ends, which makes their difference as large as
            // it can be: INT32_MAX minus INT32_MIN does not fit in 32 bits.
            p.mi_bowlingSkill = extreme == INT32_MIN ? INT32_MAX : INT32_MIN;
        }
        for (CFieldingPosition& p : g_FieldingPositions)
            p.mi_attack = extreme;
        const std::vector<std::string> broken = LoadAndCheck();
        // The players reader clamps the skills into 0..100 and says so.
        const std::string low = extreme == INT32_MIN ? "frontFoot -2147483648" : "bowlingSkill -2147483648";
        // The field clamped upwards changes with the pass: bowlingSkill in the first, frontFoot in
        // the second.
        const std::string high = extreme == INT32_MIN ? "bowlingSkill 2147483647" : "frontFoot 2147483647";
        EXPECT_TRUE(HasLine(broken, low + " outside 0..100, set to 0")) << Lines(broken);
        EXPECT_TRUE(HasLine(broken, high + " outside 0..100, set to 100")) << Lines(broken);
    }
}

// Damaged sets: words of every table file replaced by extreme or random
// values, loaded through the readers and checked. (Under the sanitizers this
// found two overflows in the readers: a field setting's attack sum and the
// players' favourite-position rule.)
TEST_F(WorldCheckLoad, DamagedSetsAreCheckedWithoutOverflow)
{
    WriteSet();
    const auto readBytes = [](const char* file) {
        std::ifstream in(std::string("db/aus/") + file, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Sixteen of the set's files; the rankings, tours and group tournaments stay whole.
    const char* const files[] = {dbfile::PLAYERS,   dbfile::FIELDING_POSITIONS, dbfile::ROUNDS,       dbfile::CONDITIONS,
                                 dbfile::EVENTS,    dbfile::TEAMS,              dbfile::COUNTRIES,    dbfile::STAFF,
                                 dbfile::GROUNDS,   dbfile::CLIMATES,           dbfile::SEASONS,      dbfile::COMPETITIONS,
                                 dbfile::HISTORY,   dbfile::INJURIES,           dbfile::FIELD_SETTINGS, dbfile::BOWLING_PLANS};
    // Kept in memory because WriteDb replaces the files. Each round damages a fresh copy, so
    // damage does not add up over the rounds.
    std::vector<std::vector<uint8_t>> originals;
    for (const char* file : files)
        originals.push_back(readBytes(file));
    // A fixed seed makes every run damage the same bytes, so the round number in a failure is
    // enough to repeat it.
    uint32_t state = 20071;
    auto next = [&state] {
        // A linear congruential step modulo 2 to the 32. The low bits of such a generator repeat
        // quickly, so the lowest eight are shifted away.
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    for (int round = 0; round < 40; ++round) {
        for (size_t f = 0; f < std::size(files); ++f) {
            std::vector<uint8_t> bytes = originals[f];
            // Skip the count: the records stay, their values go wild.
            for (int k = 0; k < 400 && bytes.size() > 8; ++k) {
                // Offsets run from 4 to size - 5, so the first four bytes stay as they are and the
                // four bytes written end inside the file. The test on the size keeps the divisor
                // above 0. Offsets are not aligned, so one write can cross two fields.
                const size_t at = 4 + next() % (bytes.size() - 8);
                const uint32_t values[] = {0x7fffffffu, 0x80000000u, 0xffffffffu, next() * 2654435761u};
                const uint32_t value = values[next() % 4];
                for (int b = 0; b < 4; ++b)
                    bytes[at + static_cast<size_t>(b)] = static_cast<uint8_t>(value >> (8 * b));
            }
            WriteDb(files[f], bytes);
        }
        ClearWorldTables();
        // Removes what the readers noted earlier, so a report with lines in it comes from this
        // round's damage.
        DatabaseProblems().clear();
        LoadWorld();
        const std::vector<std::string> broken = CheckWorldContent();
        EXPECT_FALSE(broken.empty()) << "round " << round;
    }
}

// --------------------------------------------------------- plan rules

TEST(PlanRules, SpinTypeStepFollowsTheEngine)
{
    std::vector<CBowlingPlan> plans(4);
    auto give = [&](int index, int movement) { plans[static_cast<size_t>(index)].mv_balls.push_back({0, 0, 8001, movement, 0, 5}); };
    give(0, MOVEMENT_LEG_BREAK);
    give(1, 9009);
    give(2, MOVEMENT_LEG_BREAK);
    give(3, MOVEMENT_OFF_BREAK);
    // A finger spinner steps down, but never below plan 0.
    EXPECT_EQ(ApplySpinTypeStep(plans, 2, BOWLING_TYPE_FINGER_SPIN), 1);
    // Plan 0 has a leg break too, but there is nothing below it to step to, so the choice stays.
    EXPECT_EQ(ApplySpinTypeStep(plans, 0, BOWLING_TYPE_FINGER_SPIN), 0);
    EXPECT_EQ(ApplySpinTypeStep(plans, 1, BOWLING_TYPE_FINGER_SPIN), 1);
    // A wrist spinner steps up, wrapping to plan 0 past the last.
    EXPECT_EQ(ApplySpinTypeStep(plans, 3, BOWLING_TYPE_WRIST_SPIN), 0);
    // A leg break does not move a wrist spinner; the off break in plan 3 did.
    EXPECT_EQ(ApplySpinTypeStep(plans, 2, BOWLING_TYPE_WRIST_SPIN), 2);
    // Pace bowlers and an index outside the list are left alone.
    EXPECT_EQ(ApplySpinTypeStep(plans, 3, 1), 3);
    // The list has four plans, and 7 comes back unchanged instead of being pulled into range.
    EXPECT_EQ(ApplySpinTypeStep(plans, 7, BOWLING_TYPE_FINGER_SPIN), 7);
}

TEST(PlanRules, RestrictionsCountRingFieldersAndIgnoreBadIndices)
{
    // Positions 0 to 6 carry the flag and the field uses 0 to 8, so seven fielders are inside the
    // ring. That just fits, as losing one of them fails below.
    std::vector<CFieldingPosition> positions(10);
    for (int i = 0; i < 7; ++i)
        positions[static_cast<size_t>(i)].mb_planFlag = 1;
    CFieldSetting field;
    for (int i = 0; i < 9; ++i)
        field.mi_positions[i] = i;
    EXPECT_TRUE(FieldFitsRestrictions(field, positions));
    field.mi_positions[0] = 99; // past the table: counts as outside the ring
    EXPECT_EQ(CountRestrictedFielders(field, positions), 6);
    EXPECT_FALSE(FieldFitsRestrictions(field, positions));

    CBowlingPlan plan;
    // Only one field is passed in, so row 5 names nothing, and a plan with no other ball has no
    // legal field.
    plan.mv_balls.push_back({5, 0, 8001, 9001, 0, 5}); // a field row that does not exist
    EXPECT_FALSE(PlanFieldsFitRestrictions(plan, {field}, positions));
    field.mi_positions[0] = 0;
    // One ball with a legal field is enough; the ball with the bad row beside it does not count
    // against the plan.
    plan.mv_balls.push_back({0, 0, 8001, 9001, 0, 5});
    EXPECT_TRUE(PlanFieldsFitRestrictions(plan, {field}, positions));
}

} // namespace

} // namespace worldchecktest
