// The readers' range checks: a number outside the range the game gives it
// is clamped into it, or its record dropped where no clamp makes sense, and
// one problem line names the file, the record and the field.
#include "DatabaseFixture.h"

#include "world/WorldLoad.h"

#include <cmath>
#include <functional>
#include <limits>

namespace readerrangestest {

namespace {

// The tests here feed the database readers records with one damaged number at a time and check
// both what is kept and what is reported. The builders make records whose values are in range; a
// test changes a field, and a loader of the fixture encodes the record, writes the table's file
// and runs the real reader on it. The outcome is then read from the global world tables and from
// the shared list of problem lines. Both outlive a single load, so a test that loads the same
// table again clears the tables first.
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();

// A player whose skills are all in range.
CPlayer SoundPlayer()
{
    CPlayer p;
    // The skills sit at 50, well above the 6 below which the reader draws a skill afresh, so a
    // loaded skill differs from 50 only where a test changed it.
    for (int32_t* s : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offSide, &p.mi_onSide, &p.mi_againstPace,
                       &p.mi_againstSpin, &p.mi_scoringSpeed, &p.mi_bowlingSkill, &p.mi_consistency,
                       &p.mi_variation, &p.mi_movement, &p.mi_throwingAccuracy, &p.mi_speed, &p.mi_nearCatching,
                       &p.mi_farCatching})
        *s = 50;
    p.mi_favouritePosition = 3;
    // Type 4 is also what the reader gives a bowler of skill 50 whose type is 0, as the bowling
    // type 9 case below shows.
    p.mi_bowlingType = 4;
    return p;
}

// The id and the name are quoted in the expected problem lines ("climate 0 (id 1) \"Temperate\""),
// so changing them here means changing those texts too.
CClimate SoundClimate()
{
    CClimate c;
    c.mi_id = 1;
    rec::SetText(c.ms_name, "Temperate");
    c.mf_weatherSpread = 20.0f;
    const int32_t thresholds[5] = {20, 40, 60, 80, 95};
    std::copy(std::begin(thresholds), std::end(thresholds), c.mi_weatherThresholds);
    // All twelve months must exist, because the tests index them directly, up to months[11].
    c.mv_months.resize(12);
    for (CClimateMonth& m : c.mv_months) {
        m.mi_rainCategory = 3;
        m.mf_meanWeather = 55.0f;
    }
    return c;
}

// Type and length are parameters because the length allowed depends on the type: type 3 takes
// 1..5, type 4 takes 1..50. The defaults, 3 and 4, form a pair that loads without a problem line.
CCompetition SoundCompetition(int32_t type = 3, int32_t length = 4)
{
    CCompetition c;
    c.mi_id = 10;
    rec::SetText(c.ms_name, "Shield");
    c.mi_format = 1;
    c.mi_matchType = type;
    c.mi_matchLength = length;
    c.mi_winPoints = 6;
    return c;
}

// The competition id must stay equal to the one SoundCompetition sets, since the reader files each
// condition under the loaded competition it names.
CPlayingConditions SoundConditions()
{
    CPlayingConditions pc;
    pc.mi_competitionId = 10;
    // Hour and minute pairs in the same order as the pointers in dates, which the index k ties
    // together: k = 3 gives tea the time 15:10.
    const int32_t times[6][2] = {{10, 30}, {12, 30}, {13, 10}, {15, 10}, {15, 30}, {17, 30}};
    CDate* dates[6] = {&pc.m_startOfPlay, &pc.m_lunch, &pc.m_endOfLunch, &pc.m_tea, &pc.m_endOfTea, &pc.m_closeOfPlay};
    for (int k = 0; k < 6; ++k) {
        dates[k]->mi_hours = times[k][0];
        dates[k]->mi_minutes = times[k][1];
    }
    pc.mi_oversPerDay = 96;
    pc.mi_rule1 = 2;
    pc.mi_newBallOvers = 80;
    return pc;
}

// The pace flag puts the loaded plan into g_PaceBowlingPlans, the one list PlanBall looks in. The
// field rows the balls name exist only because LoadPlan makes two of them before reading.
CBowlingPlan SoundPlan()
{
    CBowlingPlan plan;
    rec::SetText(plan.ms_name, "Line and length");
    plan.mb_pace = 1;
    plan.mv_balls.push_back({1, 0, 8002, 9003, 0, 6});
    plan.mv_balls.push_back({0, 1, 8004, 9001, 0, 10});
    return plan;
}

// The point (300, 300) lies inside both ranges, 0..1023 for x and 0..767 for y, so damaging one
// coordinate gives one problem line.
CFieldingPosition SoundPosition()
{
    CFieldingPosition p;
    rec::SetText(p.ms_name, "Cover");
    p.mi_x = 300;
    p.mi_y = 300;
    p.mi_attack = 2;
    return p;
}

// The ratings are kept away from 0, because a reputation of 0 is drawn afresh by the reader and
// could not be predicted.
CStaff SoundStaff()
{
    CStaff s;
    s.mi_id = 1;
    s.mf_reputation = 50.0f;
    s.mf_secondRating = 50.0f;
    return s;
}

// The members are public because the test bodies are classes derived from this one, and C++ does
// not let them form a pointer such as &T::LoadPlayer to a protected member named through the base.
class ReaderRangesTest : public DatabaseTest {
public:
    // Writes one record of a table and runs its reader.
    void LoadPlayer(const CPlayer& p)
    {
        // A file of one record makes its index 0, which is why the expected lines say "player 0";
        // the other loaders rely on the same.
        WriteDb(dbfile::PLAYERS, dbfile::EncodePlayers(std::vector<CPlayer>{p}));
        LoadPlayersDatabase();
    }
    void LoadClimate(const CClimate& c)
    {
        WriteDb(dbfile::CLIMATES, dbfile::EncodeClimates(std::vector<CClimate>{c}));
        LoadClimatesDatabase();
    }
    void LoadCompetition(const CCompetition& c)
    {
        WriteDb(dbfile::COMPETITIONS, dbfile::EncodeCompetitions(std::vector<CCompetition>{c}));
        LoadCompetitionsDatabase();
    }
    void LoadConditions(const CPlayingConditions& pc)
    {
        // The competition has to be loaded first. Without it the condition finds no owner and is
        // reported as naming a competition that is not loaded, whatever its own values are.
        LoadCompetition(SoundCompetition());
        WriteDb(dbfile::CONDITIONS, dbfile::EncodeConditions(std::vector<CPlayingConditions>{pc}));
        LoadConditionsDatabase();
    }
    void LoadPosition(const CFieldingPosition& p)
    {
        WriteDb(dbfile::FIELDING_POSITIONS, dbfile::EncodeFieldingPositions(std::vector<CFieldingPosition>{p}));
        LoadFieldingPositions();
    }
    // The plan's balls may name field rows 0 and 1.
    void LoadPlan(const CBowlingPlan& plan)
    {
        // The number of field rows sets the upper bound for a ball's field setting, so the resize
        // must come before the reader runs: with 2 rows the range is 0..1, and a setting of 5
        // becomes 1.
        g_FieldSettings.resize(2);
        WriteDb(dbfile::BOWLING_PLANS, dbfile::EncodeBowlingPlans(std::vector<CBowlingPlan>{plan}));
        LoadBowlingPlans();
    }
    void LoadStaff(const CStaff& s)
    {
        WriteDb(dbfile::STAFF, dbfile::EncodeStaff(std::vector<CStaff>{s}));
        LoadStaffDatabase();
    }

    // Fields of the single loaded record; NaN when the record is not there.
    static double Player(int32_t CPlayer::*field)
    {
        // Every int32_t fits a double exactly, so nothing is lost in the conversion. NaN compares
        // false with both bounds, so a missing player fails a case instead of passing by chance.
        return g_Players.size() == 1 ? g_Players[0].*field : std::nan("");
    }
    // The pointer leads into the global table and holds only until that table is next cleared or
    // loaded. Null means the table does not hold exactly one competition.
    static const CCompetition* OnlyCompetition() { return g_Competitions.size() == 1 ? &g_Competitions[0] : nullptr; }
    static const CPlayingConditions* OnlyConditions()
    {
        const CCompetition* c = OnlyCompetition();
        return c && c->mv_conditions.size() == 1 ? &c->mv_conditions[0] : nullptr;
    }
    static const CBowlingPlanBall* PlanBall(size_t n)
    {
        // Null covers a missing plan, more than one plan and an index past the last ball, so
        // callers test the pointer before reading a field.
        return g_PaceBowlingPlans.size() == 1 && g_PaceBowlingPlans[0].mv_balls.size() > n
                   ? &g_PaceBowlingPlans[0].mv_balls[n]
                   : nullptr;
    }
};

// One damaged value: how to load it, what the field holds after loading
// (NaN for a record that is gone), the range that value must be in, and
// the problem line it gives ("" for a value in range: no line at all).
struct CDamageCase {
    const char* ms_what;
    // Takes the running fixture as an argument, so the table of cases can be built without tying a
    // loader to one object.
    std::function<void(ReaderRangesTest&)> m_load;
    // Reads the global tables when called, so it must run after m_load and before the next
    // clearing.
    std::function<double()> m_result;
    // Both bounds are inclusive. They are equal where the clamp fixes the value, and apart where
    // the reader draws a new one, as with 5..14 for a redrawn bowling skill.
    double mf_low;
    double mf_high;
    // May be just a part of the line: the first case for a table usually spells out file and
    // record, later ones start at the field.
    const char* ms_problem;
};

// A record that is not kept.
constexpr double GONE = -1e300;

// One loop runs every case through the same steps, so a new case needs just a row in the table: a
// damaged loader, a getter, the bounds and the problem text.
TEST_F(ReaderRangesTest, DamagedValuesAreClampedOrTheirRecordDropped)
{
    using T = ReaderRangesTest;
    // A case's loader: the sound record of a table, damaged by `mutate`,
    // written and read.
    const auto damage = [](auto sound, auto load) {
        // The arguments come in stages: first the builder and the loader, then the damage, last
        // the fixture. Each stage captures by copy, since the finished loader is called long after
        // the lambdas passed in are gone.
        return [sound, load](auto mutate) {
            return [sound, load, mutate](T& t) {
                // The record is built anew on each call, so damage from one case cannot reach
                // another.
                auto record = sound();
                mutate(record);
                (t.*load)(record);
            };
        };
    };
    const auto player = damage(SoundPlayer, &T::LoadPlayer);
    const auto climate = damage(SoundClimate, &T::LoadClimate);
    const auto conditions = damage(SoundConditions, &T::LoadConditions);
    const auto position = damage(SoundPosition, &T::LoadPosition);
    const auto staff = damage(SoundStaff, &T::LoadStaff);
    // Type and length go in through the builder, and mutate is left for other fields. The length
    // cases therefore pass an empty mutate, while the win points case keeps the valid pair 3 and
    // 4.
    const auto competition = [damage](int32_t type, int32_t length, auto mutate) {
        return damage([type, length] { return SoundCompetition(type, length); }, &T::LoadCompetition)(mutate);
    };
    // Only ball 0 is damaged; ball 1 stays in range, so a single line naming ball 0 is expected.
    const auto plan = [damage](auto mutate) {
        return damage(SoundPlan, &T::LoadPlan)([mutate](CBowlingPlan& p) { mutate(p.mv_balls[0]); });
    };
    // GONE is an ordinary finite number, so a case can expect a dropped record by setting both
    // bounds to it, which NaN would not allow. The value argument is evaluated before the call
    // even when the record is absent, so callers must guard their own access, as in c ?
    // c->mi_matchLength : 0.
    const auto gone = [](bool present, double value) { return present ? value : GONE; };
    const auto length = [gone] {
        const CCompetition* c = T::OnlyCompetition();
        return gone(c, c ? c->mi_matchLength : 0);
    };
    const auto ball = [gone](int32_t CBowlingPlanBall::*field) {
        return [gone, field] {
            const CBowlingPlanBall* b = T::PlanBall(0);
            return gone(b, b ? b->*field : 0);
        };
    };
    // Takes a function rather than a pointer to member, because some cases read inside a month or
    // an array of thresholds.
    const auto climateValue = [gone](auto get) {
        return [gone, get] { return gone(g_Climates.size() == 1, g_Climates.empty() ? 0 : get(g_Climates[0])); };
    };
    const auto conditionValue = [gone](auto get) {
        return [gone, get] {
            const CPlayingConditions* pc = T::OnlyConditions();
            return gone(pc, pc ? get(*pc) : 0);
        };
    };

    // The problem line states the clamped value, the bounds state what is left once the reader's
    // own rules have run. Bowling skill INT32_MIN is reported as set to 0, and 0 is below 6, so a
    // skill of 5..14 is drawn; INT32_MAX becomes 100 and stays there.
    const CDamageCase cases[] = {
        // Players: checked before the reader's rules compute with the skills.
        {"bowling skill INT_MIN, then drawn afresh",
         player([](CPlayer& p) { p.mi_bowlingSkill = INT32_MIN; }), [] { return T::Player(&CPlayer::mi_bowlingSkill); },
         5, 14, "db240782.dbj: player 0 (id 0): bowlingSkill -2147483648 outside 0..100, set to 0"},
        {"bowling skill INT_MAX", player([](CPlayer& p) { p.mi_bowlingSkill = INT32_MAX; }),
         [] { return T::Player(&CPlayer::mi_bowlingSkill); }, 100, 100,
         "db240782.dbj: player 0 (id 0): bowlingSkill 2147483647 outside 0..100, set to 100"},
        {"front foot 101", player([](CPlayer& p) { p.mi_frontFoot = 101; }),
         [] { return T::Player(&CPlayer::mi_frontFoot); }, 100, 100, "frontFoot 101 outside 0..100, set to 100"},
        {"consistency -1", player([](CPlayer& p) { p.mi_consistency = -1; }),
         [] { return T::Player(&CPlayer::mi_consistency); }, 0, 0, "consistency -1 outside 0..100, set to 0"},
        {"keeping skill 100 is kept", player([](CPlayer& p) { p.mi_keepingCatching = 100; }),
         [] { return T::Player(&CPlayer::mi_keepingCatching); }, 100, 100, ""},
        {"bowling type 9: none, then a medium pacer by his skill 50",
         player([](CPlayer& p) { p.mi_bowlingType = 9; }), [] { return T::Player(&CPlayer::mi_bowlingType); }, 4, 4,
         "bowlingType 9 outside 0..6, set to 0"},
        {"Test runs INT_MAX", player([](CPlayer& p) { p.m_stats[STATS_TEST].mi_runs = INT32_MAX; }),
         [gone] { return gone(g_Players.size() == 1, g_Players.empty() ? 0 : g_Players[0].m_stats[STATS_TEST].mi_runs); },
         10000000, 10000000, "test.runs 2147483647 outside 0..10000000, set to 10000000"},
        // Climates: the forecast works with the spread and the means.
        {"weather spread NaN", climate([](CClimate& c) { c.mf_weatherSpread = NOT_A_NUMBER; }),
         climateValue([](const CClimate& c) { return c.mf_weatherSpread; }), 0, 0,
         "db020803.dbj: climate 0 (id 1) \"Temperate\": weatherSpread nan outside 0..100, set to 0"},
        {"weather spread infinite", climate([](CClimate& c) { c.mf_weatherSpread = INFINITE; }),
         climateValue([](const CClimate& c) { return c.mf_weatherSpread; }), 100, 100,
         "weatherSpread inf outside 0..100, set to 100"},
        {"weather spread 1e30", climate([](CClimate& c) { c.mf_weatherSpread = 1e30f; }),
         climateValue([](const CClimate& c) { return c.mf_weatherSpread; }), 100, 100,
         "weatherSpread 1e+30 outside 0..100, set to 100"},
        {"April mean weather NaN", climate([](CClimate& c) { c.mv_months[3].mf_meanWeather = NOT_A_NUMBER; }),
         climateValue([](const CClimate& c) { return c.mv_months[3].mf_meanWeather; }), 0, 0,
         "months[3].meanWeather nan outside 0..100, set to 0"},
        {"rain category 11", climate([](CClimate& c) { c.mv_months[0].mi_rainCategory = 11; }),
         climateValue([](const CClimate& c) { return c.mv_months[0].mi_rainCategory; }), 10, 10,
         "months[0].rainCategory 11 outside 0..10, set to 10"},
        {"weather threshold -7", climate([](CClimate& c) { c.mi_weatherThresholds[0] = -7; }),
         climateValue([](const CClimate& c) { return c.mi_weatherThresholds[0]; }), 0, 0,
         "weatherThresholds[0] -7 outside 0..101, set to 0"},
        // Competitions: match types and lengths the formats know.
        {"match type 9: dropped", competition(9, 50, [](CCompetition&) {}), length, GONE, GONE,
         "db090358.dbj: competition 0 (id 10) \"Shield\": matchType 9 outside 1..8; competition dropped"},
        {"match type 0: dropped", competition(0, 4, [](CCompetition&) {}), length, GONE, GONE,
         "matchType 0 outside 1..8; competition dropped"},
        {"four-day length INT_MAX", competition(3, INT32_MAX, [](CCompetition&) {}), length, 5, 5,
         "matchLength 2147483647 outside 1..5, set to 5"},
        {"Test length INT_MIN", competition(1, INT32_MIN, [](CCompetition&) {}), length, 1, 1,
         "matchLength -2147483648 outside 1..5, set to 1"},
        {"multi-day length -1", competition(5, -1, [](CCompetition&) {}), length, 1, 1,
         "matchLength -1 outside 1..5, set to 1"},
        {"one-day length 100000", competition(4, 100000, [](CCompetition&) {}), length, 50, 50,
         "matchLength 100000 outside 1..50, set to 50"},
        {"twenty-over length 20 is kept", competition(8, 20, [](CCompetition&) {}), length, 20, 20, ""},
        {"win points INT_MAX", competition(3, 4, [](CCompetition& c) { c.mi_winPoints = INT32_MAX; }),
         [gone] {
             const CCompetition* c = T::OnlyCompetition();
             return gone(c, c ? c->mi_winPoints : 0);
         },
         100, 100, "winPoints 2147483647 outside -100..100, set to 100"},
        // Playing conditions: clock times and overs.
        {"start of play at hour 24", conditions([](CPlayingConditions& pc) { pc.m_startOfPlay.mi_hours = 24; }),
         conditionValue([](const CPlayingConditions& pc) { return pc.m_startOfPlay.mi_hours; }), 23, 23,
         "db290806.dbj: condition 0: startOfPlay.hours 24 outside 0..23, set to 23"},
        {"tea at minute -1", conditions([](CPlayingConditions& pc) { pc.m_tea.mi_minutes = -1; }),
         conditionValue([](const CPlayingConditions& pc) { return pc.m_tea.mi_minutes; }), 0, 0,
         "tea.minutes -1 outside 0..59, set to 0"},
        {"overs per day INT_MAX", conditions([](CPlayingConditions& pc) { pc.mi_oversPerDay = INT32_MAX; }),
         conditionValue([](const CPlayingConditions& pc) { return pc.mi_oversPerDay; }), 200, 200,
         "oversPerDay 2147483647 outside 0..200, set to 200"},
        // Bowling plans: a ball's field row, side, length, movement and effort.
        {"ball field row 5 of 2", plan([](CBowlingPlanBall& b) { b.mi_fieldSetting = 5; }),
         ball(&CBowlingPlanBall::mi_fieldSetting), 1, 1,
         "db250904.dbj: bowling plan 0 \"Line and length\" ball 0: fieldSetting 5 outside 0..1, set to 1"},
        {"ball side -1", plan([](CBowlingPlanBall& b) { b.mi_side = -1; }), ball(&CBowlingPlanBall::mi_side), 0, 0,
         "side -1 outside 0..1, set to 0"},
        {"ball length 9", plan([](CBowlingPlanBall& b) { b.mi_length = 9; }), ball(&CBowlingPlanBall::mi_length),
         8001, 8001, "length 9 outside 8001..8004, set to 8001"},
        {"ball movement INT_MAX", plan([](CBowlingPlanBall& b) { b.mi_movement = INT32_MAX; }),
         ball(&CBowlingPlanBall::mi_movement), 9011, 9011, "movement 2147483647 outside 9001..9011, set to 9011"},
        {"ball effort 100000", plan([](CBowlingPlanBall& b) { b.mi_effort = 100000; }),
         ball(&CBowlingPlanBall::mi_effort), 10, 10, "effort 100000 outside 0..10, set to 10"},
        // Fielding positions: on the field diagram.
        {"position x INT_MAX", position([](CFieldingPosition& p) { p.mi_x = INT32_MAX; }),
         [gone] { return gone(g_FieldingPositions.size() == 1, g_FieldingPositions.empty() ? 0 : g_FieldingPositions[0].mi_x); },
         1023, 1023, "db080106.dbj: position 0 \"Cover\": x 2147483647 outside 0..1023, set to 1023"},
        {"position y INT_MIN", position([](CFieldingPosition& p) { p.mi_y = INT32_MIN; }),
         [gone] { return gone(g_FieldingPositions.size() == 1, g_FieldingPositions.empty() ? 0 : g_FieldingPositions[0].mi_y); },
         0, 0, "y -2147483648 outside 0..767, set to 0"},
        // Staff: a rating that is not a number goes to 0 and is then drawn.
        {"reputation infinite", staff([](CStaff& s) { s.mf_reputation = INFINITE; }),
         [gone] { return gone(g_Staff.size() == 1, g_Staff.empty() ? 0 : g_Staff[0].mf_reputation); }, 100, 100,
         "db200791.dbj: staff record 0 (id 1): reputation inf outside 0..100, set to 100"},
        {"reputation NaN, then drawn", staff([](CStaff& s) { s.mf_reputation = NOT_A_NUMBER; }),
         [gone] { return gone(g_Staff.size() == 1, g_Staff.empty() ? 0 : g_Staff[0].mf_reputation); }, 0, 99,
         "reputation nan outside 0..100, set to 0"},
    };

    for (const CDamageCase& c : cases) {
        SCOPED_TRACE(c.ms_what);
        // The getters accept a table only when it holds exactly one record, and the line count
        // below must concern this case alone, so both tables and problems are emptied before each
        // load.
        ClearWorldTables();
        DatabaseProblems().clear();
        c.m_load(*this);
        const double result = c.m_result();
        EXPECT_GE(result, c.mf_low);
        EXPECT_LE(result, c.mf_high);
        if (c.ms_problem[0] == '\0') {
            EXPECT_TRUE(DatabaseProblems().empty()) << AllProblems();
        } else {
            // Exactly one line: a second would mean that the damage was reported twice or that
            // another field of the record was out of range.
            EXPECT_EQ(DatabaseProblems().size(), 1u) << AllProblems();
            EXPECT_NE(Problem(c.ms_problem), "") << AllProblems();
        }
    }
}

// The draws of the players reader do not move: a clamped skill below 6 is
// drawn afresh exactly as the value it replaced would have been.
TEST_F(ReaderRangesTest, ClampedSkillsDrawLikeTheValuesTheyReplace)
{
    // Three players, so that a draw too many or too few for one of them would also shift the
    // random numbers of those after him.
    std::vector<CPlayer> damaged(3, SoundPlayer());
    std::vector<CPlayer> plain = damaged;
    damaged[0].mi_frontFoot = INT32_MIN;
    plain[0].mi_frontFoot = 0;
    // The pair need not clamp to the same number: -40 becomes 0 and 2 stays 2, but both are below
    // 6 and so are drawn afresh alike.
    damaged[1].mi_bowlingSkill = -40;
    plain[1].mi_bowlingSkill = 2;
    // The opposite case: INT32_MAX becomes 100, which is not below 6, so neither file causes a
    // draw for this skill.
    damaged[2].mi_onSide = INT32_MAX;
    plain[2].mi_onSide = 100;

    GameSrand(99);
    WriteDb(dbfile::PLAYERS, dbfile::EncodePlayers(damaged));
    LoadPlayersDatabase();
    // A copy is needed, because the second load fills the same global table.
    const std::vector<CPlayer> fromDamaged = g_Players;
    // The next number after the load shows where the random sequence stands. It has to be taken
    // before anything else draws.
    const int afterDamaged = GameRand();

    ClearWorldTables();
    // The same seed again, so the two loads can differ only through their files.
    GameSrand(99);
    WriteDb(dbfile::PLAYERS, dbfile::EncodePlayers(plain));
    LoadPlayersDatabase();
    EXPECT_EQ(GameRand(), afterDamaged);
    ASSERT_EQ(g_Players.size(), fromDamaged.size());
    for (size_t i = 0; i < fromDamaged.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_Players[i].mi_frontFoot, fromDamaged[i].mi_frontFoot);
        EXPECT_EQ(g_Players[i].mi_bowlingSkill, fromDamaged[i].mi_bowlingSkill);
        EXPECT_EQ(g_Players[i].mi_onSide, fromDamaged[i].mi_onSide);
        // Morale is drawn by the reader and was not damaged, so it differs if the sequence has
        // moved.
        EXPECT_EQ(g_Players[i].mi_morale, fromDamaged[i].mi_morale);
        EXPECT_EQ(g_Players[i].mi_bowlingType, fromDamaged[i].mi_bowlingType);
    }
}

// A competition of match type 9 could never finish a match: it is refused
// with a problem line, its nested rows find no owner, and the world still
// loads with the two ranking tables made at start-up.
TEST_F(ReaderRangesTest, UnknownMatchTypeRefusesTheCompetitionAndTheWorldLoads)
{
    WriteDb(dbfile::COMPETITIONS, dbfile::EncodeCompetitions(std::vector<CCompetition>{SoundCompetition(9, 50)}));
    // The condition itself is in range; it is reported only because competition 10, which it
    // names, has been dropped.
    WriteDb(dbfile::CONDITIONS, dbfile::EncodeConditions(std::vector<CPlayingConditions>{SoundConditions()}));
    // Loads through the full start-up path instead of a single reader, to show that a dropped
    // record does not make the whole load fail.
    EXPECT_TRUE(LoadWorld());
    EXPECT_NE(Problem("db090358.dbj: competition 0 (id 10) \"Shield\": matchType 9 outside 1..8; competition dropped"),
              "")
        << AllProblems();
    EXPECT_NE(Problem("db290806.dbj: condition 0 names competition 10, but no competition is loaded"), "")
        << AllProblems();
    // Neither of the two left is the competition from the file, whose id was 10.
    ASSERT_EQ(g_Competitions.size(), 2u);
    EXPECT_EQ(g_Competitions[0].mi_id, 500);
    EXPECT_EQ(g_Competitions[1].mi_id, 501);
}

// A record at the edges of every range loads without a problem.
TEST_F(ReaderRangesTest, ValuesAtTheEdgesOfTheirRangesAreKept)
{
    // The loads below go to different tables and nothing is cleared between them, so the problem
    // list gathers the lines of all four and one check at the end covers them.
    CPlayer p = SoundPlayer();
    p.mi_frontFoot = 100;
    p.mi_consistency = 0;
    p.mi_keepingMovement = 100;
    p.mi_favouritePosition = 11;
    p.mi_birthMonth = 12;
    p.m_stats[STATS_FIRST_CLASS].mi_bestInningsWickets = 10;
    p.m_stats[STATS_FIRST_CLASS].mi_bestMatchWickets = 20;
    LoadPlayer(p);
    CClimate c = SoundClimate();
    c.mf_weatherSpread = 100.0f;
    c.mv_months[11].mf_meanWeather = 0.0f;
    c.mv_months[5].mi_rainCategory = 10;
    LoadClimate(c);
    CPlayingConditions pc = SoundConditions();
    pc.m_closeOfPlay.mi_hours = 23;
    pc.m_closeOfPlay.mi_minutes = 59;
    // The minutes stay at 30, so play starts at 00:30, the lowest hour, and closes at 23:59, the
    // highest hour and minute.
    pc.m_startOfPlay.mi_hours = 0;
    LoadConditions(pc);
    CBowlingPlan plan = SoundPlan();
    // Field setting and side are both 1, the top of their ranges, with 8004, 9011 and 10 the top
    // for length, movement and effort. The -5 has no range to be checked against.
    plan.mv_balls[0] = {1, 1, 8004, 9011, -5, 10};
    LoadPlan(plan);
    EXPECT_TRUE(DatabaseProblems().empty()) << AllProblems();
    ASSERT_EQ(g_Players.size(), 1u);
    EXPECT_EQ(g_Players[0].mi_frontFoot, 100);
    ASSERT_EQ(g_Competitions.size(), 1u);
    // This competition was written by LoadConditions, with the default length of 4.
    EXPECT_EQ(g_Competitions[0].mi_matchLength, 4);
    // Stops the test here if the ball is missing, since the next line reads through the pointer.
    ASSERT_NE(PlanBall(0), nullptr);
    EXPECT_EQ(PlanBall(0)->mi_further, -5); // kept as read, not a number the game works with
}

} // namespace

} // namespace readerrangestest
