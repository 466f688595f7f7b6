// The index checks a loaded career passes before it replaces the world: an
// index outside its table is refused with the block and the field named,
// and the worlds the game itself makes (a new career, its days with live
// and finished matches, a match followed ball by ball) all pass.
#include "NewCareerFixture.h"

#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/News.h"
#include "career/SaveFile.h"
#include "career/SaveState.h"
#include "career/SeasonChange.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/Database.h"
#include "world/GameRand.h"
#include "world/SeriesState.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace savechecktest {

namespace {

// Checks the world after every call of the day advance.
class SaveCheckTest : public NewCareerTest {
protected:
    // Calls of the day advance with the user away, the world checked after
    // every call, until `done` holds or `days` days have passed.
    void RunDays(int days, const std::function<bool()>& done = [] { return false; })
    {
        // Hands the days and the stop condition to the base fixture and adds the check as its
        // callback. The qualified name is needed: a plain RunDays would call this method again.
        // With the default condition, which never holds, all the days are run.
        NewCareerTest::RunDays(days, done, [this] { ExpectWorldPasses("after a call of the day advance"); });
    }

    // Stages the world as it stands and expects no message from the index checks. The stage is a
    // local and ends with this method, so it is gone before the day advance is called again.
    void ExpectWorldPasses(const char* when)
    {
        StagedWorld staged;
        const std::string error = staged.Check();
        // Check answers with the text of what it refused, or an empty string when the world
        // passes, so a failure prints the block and field together with the day it happened on.
        EXPECT_EQ(error, "") << when << ", " << m_calendar.m_date.mi_day << "." << m_calendar.m_date.mi_month;
    }
};

// The starting point of the other tests: if a fresh world were refused, their later failures would
// say little about the days they play.
TEST_F(SaveCheckTest, ANewCareerPasses)
{
    // An empty world would have no indexes to refuse and would prove nothing, so the tables must
    // be filled first.
    ASSERT_FALSE(g_Players.empty());
    ExpectWorldPasses("a new career");
}

// The cup's four-day matches: live at their closes of play and booked at
// their ends; every call of every day passes.
TEST_F(SaveCheckTest, DaysOfTheCupWithLiveAndFinishedMatchesPass)
{
    // Remembers that a live match was seen at some call. Without it, the run could stop on a
    // finished match alone, or miss a live one that had already moved to the finished list.
    bool sawLive = false;
    RunDays(40, [&] {
        sawLive = sawLive || !g_LiveMatches.empty();
        return sawLive && !g_FinishedMatches.empty();
    });
    EXPECT_TRUE(sawLive);
    EXPECT_FALSE(g_FinishedMatches.empty());
    ExpectWorldPasses("with live and finished matches");
}

// A live match followed ball by ball as the watched match is (over
// summaries, replays, the remembered fielders): the world passes between
// any two balls, at every interval and close, and once the match is over.
// Only the match blocks change between balls: their field rules are walked
// after every ball, every block's after every fiftieth.
TEST_F(SaveCheckTest, AMatchFollowedBallByBallPassesBetweenAnyTwoBalls)
{
    RunDays(40, [] { return !g_LiveMatches.empty(); });
    ASSERT_FALSE(g_LiveMatches.empty());
    // A reference to the match itself, which is used through all the slices below, so the match
    // must stay in place while the loop runs.
    CMatch& m = *g_LiveMatches.front();
    m.mb_watched = 1;
    m.mb_notWatched = 0;
    m.mb_synchronised = 1;
    // Both indexes name position 0 because the match taken above is the front of the live list.
    g_watchedMatch = g_simulatedMatch = 0;
    int balls = 0;
    int closes = 0;
    // The cap only stops a match that never ends. Running into it leaves the status short of
    // finished, and the check after the loop then fails.
    for (int slice = 0; slice < 20000 && m.mi_status != MATCHSTATUS_FINISHED; ++slice) {
        // No day advance runs here, so the loop itself takes the match out of its close: play is
        // resumed, the decision is cleared and the day is marked as not yet started.
        if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
            ++closes;
            m.mi_status = MATCHSTATUS_PLAY;
            m.mi_decision = DECISION_NONE;
            m.mb_dayStarted = 0;
        }
        // Set again on every pass, so that nothing depends on what the last slice left of the
        // budget.
        g_ballTimeBudget = 1;   // one ball a slice
        const int before = m.mi_ballsInMatch;
        m.UpdateTimeSlice();
        // Adds the growth of the match's own counter rather than a fixed 1, so a slice in which no
        // ball is bowled, such as one that reaches an interval, adds nothing.
        balls += m.mi_ballsInMatch - before;
        // Made inside the loop so that it ends with the pass; the match goes on only once the
        // stage is gone.
        StagedWorld staged;
        // True limits the check to the match blocks. At slices 0, 50, 100 and so on the remainder
        // is 0, the argument is false, and every block is walked.
        const std::string error = staged.Check(slice % 50 != 0);
        // An ASSERT, so that the test ends at the first refused ball instead of repeating the same
        // message for thousands of slices.
        ASSERT_EQ(error, "") << "after ball " << balls;
    }
    EXPECT_EQ(m.mi_status, MATCHSTATUS_FINISHED);
    // These counts keep the test honest: a match that ended early, never reached a close or left
    // no over summaries would pass the loop without having exercised those states.
    EXPECT_GT(balls, 300);
    EXPECT_GT(closes, 0);
    size_t summaries = 0;
    for (const CInnings& in : m.m_innings)
        summaries += in.mv_overSummaries.size();
    EXPECT_GT(summaries, 0u);
}

// The user present: the day advance stops on today's fixtures, his team
// page (where he picks his eleven), the toss and the scoreboard, and a save
// can be made at any of these stops (the window closed there saves the
// career). The world passes at every stop; at the toss he goes away and the
// computer plays his match.
TEST_F(SaveCheckTest, EveryStopOfAUserPresentAtHisMatchDayPasses)
{
    // The steps the calendar was seen to stop at. A set is enough, because the test asks only
    // whether a stop was reached, not how often or in which order.
    std::set<int32_t> stops;
    bool tossed = false;
    const int32_t lastDay = m_calendar.m_date.mi_dayNumber + 30;
    // Two bounds apply: thirty days of the calendar, and 30 * 20 = 600 calls in case the date
    // stops moving. The second guards against a stop that the code below does not resolve.
    for (int call = 0; call < 30 * 20 && m_calendar.m_date.mi_dayNumber < lastDay; ++call) {
        m_calendar.AdvanceDay();
        stops.insert(m_calendar.mi_dayStep);
        // The world is checked before the user does anything about the stop, since that is the
        // state a save made there would hold.
        ExpectWorldPasses("at a stop of the day advance");
        // Nobody answers the items here, so they are all marked as handled and none is left
        // waiting for the user.
        for (CNewsItem& item : g_UserCoaches.front().mv_inbox)
            item.mb_handled = 1;
        if (m_calendar.mi_dayStep == DAYSTEP_CHECK_SELECTION) {
            // His team page's Auto Selection.
            CTeam& club = *FindTeam(USER_CLUB);
            // Chooses an eleven for the club's home ground and stores it. Choosing and storing are
            // separate calls, so both are needed before the advance goes on.
            StoreTeamSelection(club, PickTeamSelection(USER_CLUB, 0, 0, club.mi_homeGroundId));
        } else if (m_calendar.mi_dayStep == DAYSTEP_MATCH_SCREEN) {
            tossed = true;
            // Being away starts at the toss and lasts until the calendar next stands at the start
            // step, where the branch below brings him back. The following days can therefore stop
            // for him again.
            m_calendar.mb_holiday = 1;
        } else if (m_calendar.mi_dayStep == DAYSTEP_START) {
            m_calendar.mb_holiday = 0;
        }
    }
    EXPECT_TRUE(tossed);
    // The five steps are required, but others may also be in the set. The count is 0 or 1, so a
    // step that was never reached is named in the failure.
    for (int32_t step : {DAYSTEP_START, DAYSTEP_MORNING, DAYSTEP_CHECK_SELECTION, DAYSTEP_MATCH_SCREEN,
                         DAYSTEP_SCOREBOARD})
        EXPECT_EQ(stops.count(step), 1u) << "never stopped at step " << step;
}

// What the game writes as "none", lagging counts and stale values are kept.
TEST_F(SaveCheckTest, NoneValuesLaggingCountsAndStaleValuesPass)
{
    // A live match is needed because several cases write into its innings and its slots.
    RunDays(40, [] { return !g_LiveMatches.empty(); });
    ASSERT_FALSE(g_LiveMatches.empty());
    StagedWorld staged;
    save::CareerState& s = staged.s;
    ASSERT_FALSE(s.teams.empty());
    ASSERT_FALSE(s.countries.empty());
    ASSERT_FALSE(s.pacePlans.empty());
    // Three items, the later ones copies of the first.
    std::vector<CNewsItem>& inbox = s.userCoaches.front().mv_inbox;
    ASSERT_FALSE(inbox.empty());
    // The loop fills a short inbox and the resize cuts a long one, so it ends with exactly three
    // items. Position 2 is then the last valid one, as the second case needs.
    while (inbox.size() < 3)
        inbox.push_back(inbox.front());
    inbox.resize(3);
    CMatch& m = *s.liveMatches.front();
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"no item awaits a reply", [&] { s.calendar.mi_awaitingReplyItem = -1; }},
        {"the last inbox item awaits a reply", [&] { s.calendar.mi_awaitingReplyItem = 2; }},
        {"an empty squad slot", [&] { s.teams[3].mi_squad[39] = 0; }},
        {"a club without eleven or roles",
         [&] {
             // An unfilled place in the eleven is -1, while an empty squad slot is 0, as in the
             // case before. The roles also use -1 for nobody.
             std::fill(std::begin(s.teams[3].mi_eleven), std::end(s.teams[3].mi_eleven), -1);
             s.teams[3].mi_captain = s.teams[3].mi_wicketKeeper = -1;
             s.teams[3].mi_openingBowler1 = s.teams[3].mi_openingBowler2 = -1;
         }},
        {"a nation without roles",
         [&] { s.countries[0].mi_captain = s.countries[0].mi_openingBowler2 = -1; }},
        {"plan counts lagging their lists",
         [&] {
             // One below the list's length, which stays at 0 or above because the list was
             // asserted not to be empty. A count may lie anywhere from 0 up to the length of its
             // list.
             s.pacePlanCount = static_cast<int32_t>(s.pacePlans.size()) - 1;
             s.spinPlanCount = 0;
         }},
        {"plan counts equal to their lists",
         [&] {
             s.pacePlanCount = static_cast<int32_t>(s.pacePlans.size());
             s.spinPlanCount = static_cast<int32_t>(s.spinPlans.size());
         }},
        {"empty bowling order entries and unranked lines",
         [&] {
             // In these tables -1 marks an entry that names nobody and is kept; a value of -2 in
             // the bowling order is refused in the test of each index.
             m.m_innings[1].mi_bowlingOrder[10] = -1;
             m.m_innings[1].mi_topScorers[2] = -1;
             m.m_innings[1].mi_bestBowlers[0] = -1;
         }},
        {"a batting line without a fielder", [&] { m.m_innings[0].m_batting[4].mi_fielder = -1; }},
        {"no ball in play has had a fielder", [&] { s.ballInPlay.mi_fielder = -1; }},
        {"the highest slots and positions",
         [&] {
             // Each value is the last one inside its range. One more, that is innings 4, session
             // 16 or position 11, is what the test of each index expects to be refused.
             m.mi_currentInnings = 3;
             m.mi_sessionIndex = 15;
             m.mi_striker = m.mi_batsmanB = m.mi_dismissedPosition = 10;
             m.mi_currentBowler = m.mi_bowler2 = 10;
         }},
        {"a stale watched and simulated match and screen values",
         [&] {
             // The values lie far outside any list, which shows that these fields are not held to
             // a range when a career is checked.
             s.watchedMatch = 57;
             s.simulatedMatch = -3;
             s.screen.shownNewsItem = 4000;
             s.screen.infoView = 99;
             s.screen.bowlMode = -1;
             s.screen.replaySpeed = 40;
         }},
        {"the player search's choice after a Find by a coach with a club",
         [&] { s.userCoaches.front().m_searchListSettings.mi_furtherChoice = s.teams[3].mi_id; }},
        {"a tour match's stage: its series' id, past 1000 from the sixth season on",
         [&] {
             s.fixtures.front().mi_competitionId = COMPID_TOUR_3DAY;
             s.fixtures.front().mi_stage = 2863;
             m.mi_stage = 2863;
         }},
        {"a coach four hundred wins up: his reputation and rating past 1000",
         [&] {
             for (int i = 0; i < 400; ++i)
                 s.staff.front().RecordResult(1);
         }},
        {"a history line of the last player",
         [&] {
             CPlayerHistoryEntry line;
             // The highest index that names a player. The size itself, one higher, is refused in
             // the test of each index.
             line.mi_furtherId = static_cast<int32_t>(s.players.size()) - 1;
             s.histories.push_back(line);
         }},
        {"a role the database leaves to player 0 until the first pick", [&] { s.teams[4].mi_openingBowler1 = 0; }},
        {"a player sold this season, still in his old club's eleven and roles until its next pick",
         [&] {
             CTeam& from = s.teams[4];
             CTeam& to = s.teams[5];
             // The sale is built by hand: a player of the first club's eleven leaves its squad,
             // takes a free slot in the other club's squad and gets a movement line.
             const int32_t sold = from.mi_eleven[0];
             int32_t* room = std::find(std::begin(to.mi_squad), std::end(to.mi_squad), 0);
             // 0 stands for an empty squad slot and -1 for nobody, so only a positive index is a
             // player who can be sold. A zero here would turn the replacement below into a change
             // of nothing.
             ASSERT_GT(sold, 0);
             ASSERT_NE(room, std::end(to.mi_squad));
             // Makes the sold player captain as well, so a role and a place in the eleven both
             // still point at someone who is no longer in the squad.
             from.mi_captain = sold;
             // Only the squad is cleared. The eleven and the captain are left alone on purpose,
             // since those leftovers are what the case is about.
             std::replace(std::begin(from.mi_squad), std::end(from.mi_squad), sold, 0);
             *room = sold;
             s.players[static_cast<size_t>(sold)].mi_octoberTeam = to.mi_id;
             CPlayerMovement line;
             line.m_date = s.calendar.m_date;
             line.mi_from = from.mi_id;
             line.mi_to = to.mi_id;
             line.mi_player = sold;
             s.playerMovements.push_back(line);
         }},
    };
    // The changes are never undone, so each case is checked on top of all those before it. A
    // failure may therefore come from a combination, and a new case must not spoil what the later
    // ones rely on.
    for (const auto& [name, apply] : cases) {
        apply();
        EXPECT_EQ(staged.Check(), "") << name;
    }
}

// A fixture still to be played whose date, day number and season disagree
// is refused, naming the field: it would be played on a day its season
// never reaches, or not at all. So is one moved whole to a day after its
// season's change into the next (day 363, the last day number, say): no
// calendar reaches it. One on the change's own day (182 of an April
// season), its date the one that day number names, is kept.
TEST_F(SaveCheckTest, AFixtureWhoseDateDisagreesWithItsDayAndSeasonIsRefused)
{
    RunDays(3);
    // A single number for the whole date, so fixtures can be compared with today without regard to
    // the season they lie in.
    const int64_t today = CalendarDayKey(m_calendar.m_date);
    struct Case {
        const char* name;
        std::function<void(CDate&)> change;
        // Only the start of the expected text after the fixture's index, so a case need not spell
        // out the rest of the message.
        const char* field; // nullptr: kept
    };
    // The cases fall into two kinds. Some change one part of the date so that its parts disagree;
    // others build a whole consistent date through DayNumberToDate and are judged by where it
    // lies. Days 182 and 183 mark the edge: the change day is kept and the next one is refused.
    const std::vector<Case> cases = {
        {"the year set to 2099", [](CDate& d) { d.mi_year = 2099; }, ".date: still to be played on"},
        {"the day number moved into the past", [](CDate& d) { d.mi_dayNumber -= 2; }, ".date: still to be played on"},
        {"the season set to the one before", [](CDate& d) { --d.mi_seasonId; }, ".date: still to be played on"},
        {"the day of the month past its day number", [](CDate& d) { d.mi_day = d.mi_day == 31 ? 1 : d.mi_day + 1; },
         ".date: still to be played on"},
        {"the day number past the year's last", [](CDate& d) { d.mi_dayNumber = 364; },
         ".date.dayNumber: 364 is not a day"},
        {"no day number", [](CDate& d) { d.mi_dayNumber = -1; }, ".date.dayNumber: -1 is not a day"},
        {"moved to the season's last day number", [](CDate& d) { d = DayNumberToDate(SEASON_DAY_NUMBERS - 1, d.mi_seasonId); },
         ".date.dayNumber: still to be played on day 363 of season 364 (30 Mar 2008), after its change of season on "
         "day 182: no calendar reaches it"},
        {"moved to the day after its season's change", [](CDate& d) { d = DayNumberToDate(183, d.mi_seasonId); },
         ".date.dayNumber: still to be played on day 183 of season 364 (01 Oct 2007), after its change"},
        {"moved to its season's change day", [](CDate& d) { d = DayNumberToDate(182, d.mi_seasonId); }, nullptr},
        {"moved whole into the season after the last",
         [](CDate& d) { d = DayNumberToDate(d.mi_dayNumber, LAST_CAREER_SEASON + 1); },
         ".date.seasonId: still to be played in season 423, after the career's last (422)"},
    };
    for (const Case& c : cases) {
        // Each case gets a stage of its own, so the fixture is searched for again and its position
        // in the messages is worked out anew.
        StagedWorld staged;
        save::CareerState& s = staged.s;
        // Takes the first unplayed fixture more than three days ahead. A day number above 2 leaves
        // room for the case that subtracts two: 3 becomes 1, which is still a day number, so the
        // refusal comes from the disagreement and not from the range.
        auto later = std::find_if(s.fixtures.begin(), s.fixtures.end(), [&](const CFixture& f) {
            return f.mi_status == FIXTURE_SCHEDULED && CalendarDayKey(f.m_date) > today + 3 && f.m_date.mi_dayNumber > 2;
        });
        ASSERT_NE(later, s.fixtures.end());
        const std::string index = "fixtures[" + std::to_string(later - s.fixtures.begin()) + "]";
        // The stage must pass before the change, otherwise the message below could have another
        // cause.
        EXPECT_EQ(staged.Check(), "") << c.name << ": before the change";
        const CDate kept = later->m_date;
        c.change(later->m_date);
        const std::string error = staged.Check();
        // Put back before the stage ends and before the result is judged, so the next case starts
        // from the date the fixture really has.
        later->m_date = kept;
        // Searches for the block, the position and the start of the reason inside the message. A
        // case without a field expects no message at all.
        if (c.field)
            EXPECT_NE(error.find("block 11 fixtures: " + index + c.field), std::string::npos)
                << c.name << ": " << error;
        else
            EXPECT_EQ(error, "") << c.name;
    }
}

// Each index one past its bound, and below it where -1 means nothing to
// the game: refused, the message naming the block, the field and the value.
TEST_F(SaveCheckTest, EachIndexOutsideItsTableIsRefusedNamingBlockAndField)
{
    // Both lists must be filled at the same moment, because one stage serves the cases for live
    // and for finished matches.
    RunDays(40, [] { return !g_LiveMatches.empty() && !g_FinishedMatches.empty(); });
    ASSERT_FALSE(g_LiveMatches.empty());
    ASSERT_FALSE(g_FinishedMatches.empty());
    StagedWorld staged;
    save::CareerState& s = staged.s;
    // The cases use teams[3] and name that position in their messages, so there must be at least
    // four teams.
    ASSERT_GT(s.teams.size(), 3u);
    ASSERT_FALSE(s.countries.empty());
    // Indexes start at 0, so the number of players is the first index past the table. With 500
    // players the message would read "player index 500 outside the 500 players".
    const int32_t n = static_cast<int32_t>(s.players.size());
    const std::string players = " outside the " + std::to_string(n) + " players";
    const std::string past = "player index " + std::to_string(n) + players;
    const int32_t inbox = static_cast<int32_t>(s.userCoaches.front().mv_inbox.size());
    const int32_t pace = static_cast<int32_t>(s.pacePlans.size());
    const int32_t spin = static_cast<int32_t>(s.spinPlans.size());
    CTeam& team = s.teams[3];
    CCountry& nation = s.countries.front();
    CMatch& live = *s.liveMatches.front();
    CMatch& done = *s.finishedMatches.front();
    CInnings& in = live.m_innings[1];
    // The resized lists have fixed lengths so that the positions named in the cases exist: entry 1
    // of the over tallies and entry 2 of the histories, for instance. Entries added this way hold
    // default values, which the check before the loop must accept.
    in.mv_overTallies.resize(2);
    s.histories.resize(3);
    nation.mv_nationalSquad.resize(2);
    nation.mv_testSelection.resize(2);
    nation.mv_oneDaySelection.resize(2);
    nation.mv_squadLists[1].resize(2);
    const std::string lm = "block 33 live matches: liveMatches[0].";

    struct Case {
        // Returns a reference to the field, so the loop can read, overwrite and restore it through
        // the same call. The lambdas spell out their return type because a lambda would otherwise
        // return a copy.
        std::function<int32_t&()> field;
        int32_t value;
        // The full text is compared, so a change of wording, block number or field name in the
        // checks must be made here too.
        std::string message;
    };
    const std::vector<Case> cases = {
        {[&]() -> int32_t& { return s.calendar.mi_dayStep; }, 6, "block 3 calendar: calendar.dayStep: unknown step 6"},
        {[&]() -> int32_t& { return s.calendar.mi_dayStep; }, 16, "block 3 calendar: calendar.dayStep: unknown step 16"},
        {[&]() -> int32_t& { return s.calendar.mi_monthIndex; }, 12,
         "block 3 calendar: calendar.monthIndex: month index 12 outside 0..11"},
        {[&]() -> int32_t& { return s.calendar.mi_monthIndex; }, -1,
         "block 3 calendar: calendar.monthIndex: month index -1 outside 0..11"},
        {[&]() -> int32_t& { return s.calendar.mi_awaitingReplyItem; }, inbox,
         "block 3 calendar: calendar.awaitingReplyItem: inbox position " + std::to_string(inbox) +
             " outside the first user coach's " + std::to_string(inbox) + " items"},
        {[&]() -> int32_t& { return s.calendar.mi_awaitingReplyItem; }, -2,
         "block 3 calendar: calendar.awaitingReplyItem: inbox position -2 outside the first user coach's " +
             std::to_string(inbox) + " items"},
        {[&]() -> int32_t& { return s.pacePlanCount; }, pace + 1,
         "block 6 plan counts: pacePlanCount: count " + std::to_string(pace + 1) + " outside 0.." +
             std::to_string(pace)},
        {[&]() -> int32_t& { return s.pacePlanCount; }, -1,
         "block 6 plan counts: pacePlanCount: count -1 outside 0.." + std::to_string(pace)},
        {[&]() -> int32_t& { return s.spinPlanCount; }, spin + 1,
         "block 6 plan counts: spinPlanCount: count " + std::to_string(spin + 1) + " outside 0.." +
             std::to_string(spin)},
        {[&]() -> int32_t& { return team.mi_squad[12]; }, n, "block 9 teams: teams[3].squad[12]: " + past},
        {[&]() -> int32_t& { return team.mi_squad[0]; }, -1,
         "block 9 teams: teams[3].squad[0]: player index -1" + players},
        {[&]() -> int32_t& { return team.mi_eleven[10]; }, n, "block 9 teams: teams[3].eleven[10]: " + past},
        {[&]() -> int32_t& { return team.mi_eleven[0]; }, -2,
         "block 9 teams: teams[3].eleven[0]: player index -2" + players},
        {[&]() -> int32_t& { return team.mi_wicketKeeper; }, n, "block 9 teams: teams[3].wicketKeeper: " + past},
        {[&]() -> int32_t& { return team.mi_captain; }, -2,
         "block 9 teams: teams[3].captain: player index -2" + players},
        {[&]() -> int32_t& { return team.mi_openingBowler1; }, n, "block 9 teams: teams[3].openingBowler1: " + past},
        {[&]() -> int32_t& { return team.mi_openingBowler2; }, n, "block 9 teams: teams[3].openingBowler2: " + past},
        {[&]() -> int32_t& { return nation.mi_eleven[3]; }, n, "block 19 countries: countries[0].eleven[3]: " + past},
        {[&]() -> int32_t& { return nation.mi_wicketKeeper; }, -2,
         "block 19 countries: countries[0].wicketKeeper: player index -2" + players},
        {[&]() -> int32_t& { return nation.mi_captain; }, n, "block 19 countries: countries[0].captain: " + past},
        {[&]() -> int32_t& { return nation.mi_openingBowler1; }, n,
         "block 19 countries: countries[0].openingBowler1: " + past},
        {[&]() -> int32_t& { return nation.mi_openingBowler2; }, n,
         "block 19 countries: countries[0].openingBowler2: " + past},
        {[&]() -> int32_t& { return nation.mv_nationalSquad[1]; }, n,
         "block 19 countries: countries[0].nationalSquad[1]: " + past},
        {[&]() -> int32_t& { return nation.mv_testSelection[0]; }, -1,
         "block 19 countries: countries[0].testSelection[0]: player index -1" + players},
        {[&]() -> int32_t& { return nation.mv_oneDaySelection[1]; }, n,
         "block 19 countries: countries[0].oneDaySelection[1]: " + past},
        {[&]() -> int32_t& { return nation.mv_squadLists[1][0]; }, n,
         "block 19 countries: countries[0].squadLists[1].players[0]: " + past},
        {[&]() -> int32_t& { return live.mi_currentInnings; }, 4, lm + "currentInnings: innings slot 4 outside 0..3"},
        {[&]() -> int32_t& { return live.mi_currentInnings; }, -1, lm + "currentInnings: innings slot -1 outside 0..3"},
        {[&]() -> int32_t& { return live.mi_sessionIndex; }, 16, lm + "sessionIndex: session index 16 outside 0..15"},
        {[&]() -> int32_t& { return live.mi_sessionIndex; }, -1, lm + "sessionIndex: session index -1 outside 0..15"},
        {[&]() -> int32_t& { return live.mi_currentBowler; }, 11, lm + "currentBowler: slot 11 outside 0..10"},
        {[&]() -> int32_t& { return live.mi_bowler1; }, -1, lm + "bowler1: slot -1 outside 0..10"},
        {[&]() -> int32_t& { return live.mi_bowler2; }, 11, lm + "bowler2: slot 11 outside 0..10"},
        {[&]() -> int32_t& { return live.mi_striker; }, 11, lm + "striker: batting position 11 outside 0..10"},
        {[&]() -> int32_t& { return live.mi_batsmanA; }, -1, lm + "batsmanA: batting position -1 outside 0..10"},
        {[&]() -> int32_t& { return live.mi_batsmanB; }, 11, lm + "batsmanB: batting position 11 outside 0..10"},
        {[&]() -> int32_t& { return live.mi_dismissedPosition; }, 11,
         lm + "dismissedPosition: batting position 11 outside 0..10"},
        {[&]() -> int32_t& { return live.mi_manOfMatch; }, n, lm + "manOfMatch: " + past},
        {[&]() -> int32_t& { return live.mi_manOfMatch; }, -1, lm + "manOfMatch: player index -1" + players},
        {[&]() -> int32_t& { return live.mi_rememberedFielders[8]; }, n, lm + "rememberedFielders[8]: " + past},
        {[&]() -> int32_t& { return live.m_ball.mi_striker; }, n, lm + "ball.striker: " + past},
        {[&]() -> int32_t& { return live.m_ball.mi_bowler; }, -1, lm + "ball.bowler: player index -1" + players},
        {[&]() -> int32_t& { return live.m_home.m_players[10].mi_player; }, n, lm + "home.players[10].player: " + past},
        {[&]() -> int32_t& { return live.m_away.m_players[0].mi_player; }, -1,
         lm + "away.players[0].player: player index -1" + players},
        {[&]() -> int32_t& { return live.m_home.mi_captainPosition[3]; }, 11,
         lm + "home.captainPosition[3]: batting position 11 outside 0..10"},
        {[&]() -> int32_t& { return live.m_away.mi_keeperPosition[0]; }, -1,
         lm + "away.keeperPosition[0]: batting position -1 outside 0..10"},
        {[&]() -> int32_t& { return live.m_away.mi_openingBowler1; }, 11,
         lm + "away.openingBowler1: slot 11 outside 0..10"},
        {[&]() -> int32_t& { return live.m_home.mi_openingBowler2; }, -1,
         lm + "home.openingBowler2: slot -1 outside 0..10"},
        {[&]() -> int32_t& { return in.mi_battingOrder[10]; }, 11,
         lm + "innings[1].battingOrder[10]: batting line 11 outside 0..10"},
        {[&]() -> int32_t& { return in.mi_battingOrder[0]; }, -1,
         lm + "innings[1].battingOrder[0]: batting line -1 outside 0..10"},
        {[&]() -> int32_t& { return in.mi_bowlingOrder[2]; }, 11, lm + "innings[1].bowlingOrder[2]: slot 11 outside 0..10"},
        {[&]() -> int32_t& { return in.mi_bowlingOrder[2]; }, -2, lm + "innings[1].bowlingOrder[2]: slot -2 outside 0..10"},
        {[&]() -> int32_t& { return in.mi_topScorers[1]; }, 11,
         lm + "innings[1].topScorers[1]: batting line 11 outside 0..10"},
        {[&]() -> int32_t& { return in.mi_bestBowlers[2]; }, -2,
         lm + "innings[1].bestBowlers[2]: bowling line -2 outside 0..10"},
        {[&]() -> int32_t& { return in.m_batting[5].mi_player; }, n, lm + "innings[1].batting[5].player: " + past},
        {[&]() -> int32_t& { return in.m_batting[5].mi_bowlerSlot; }, 11,
         lm + "innings[1].batting[5].bowlerSlot: slot 11 outside 0..10"},
        {[&]() -> int32_t& { return in.m_batting[5].mi_fielder; }, n, lm + "innings[1].batting[5].fielder: " + past},
        {[&]() -> int32_t& { return in.m_batting[5].mi_fielder; }, -2,
         lm + "innings[1].batting[5].fielder: player index -2" + players},
        {[&]() -> int32_t& { return in.m_bowling[3].mi_player; }, n, lm + "innings[1].bowling[3].player: " + past},
        {[&]() -> int32_t& { return in.m_partnerships[2].mi_batsman1; }, n,
         lm + "innings[1].partnerships[2].batsman1: " + past},
        {[&]() -> int32_t& { return in.m_partnerships[2].mi_batsman2; }, -1,
         lm + "innings[1].partnerships[2].batsman2: player index -1" + players},
        {[&]() -> int32_t& { return in.m_partnerships[2].mi_dismissed; }, n,
         lm + "innings[1].partnerships[2].dismissed: " + past},
        {[&]() -> int32_t& { return in.mv_overTallies[1].mi_bowler; }, n,
         lm + "innings[1].overTallies[1].bowler: " + past},
        {[&]() -> int32_t& { return in.m_currentOver.mi_bowler; }, -1,
         lm + "innings[1].currentOver.bowler: player index -1" + players},
        {[&]() -> int32_t& { return done.m_innings[3].mi_battingOrder[4]; }, 11,
         "block 34 finished matches: finishedMatches[0].innings[3].battingOrder[4]: batting line 11 outside 0..10"},
        {[&]() -> int32_t& { return done.m_home.m_players[7].mi_player; }, n,
         "block 34 finished matches: finishedMatches[0].home.players[7].player: " + past},
        {[&]() -> int32_t& { return s.histories[2].mi_furtherId; }, n,
         "block 38 player histories: histories[2].playerId: " + past},
        {[&]() -> int32_t& { return s.histories[0].mi_furtherId; }, -1,
         "block 38 player histories: histories[0].playerId: player index -1" + players},
        {[&]() -> int32_t& { return s.ballInPlay.mi_fielder; }, n,
         "extension section BALL: ballInPlay.fielder: " + past},
        {[&]() -> int32_t& { return s.ballInPlay.mi_fielder; }, -2,
         "extension section BALL: ballInPlay.fielder: player index -2" + players},
        {[&]() -> int32_t& { return s.userCoaches.front().m_searchListSettings.mi_furtherChoice; }, 99999,
         "extension section USER: userCoaches[0].searchListSettings.furtherChoice: choice 99999 outside -1..1000 "
         "and no club with that id"},
    };
    // The untouched stage, including the resized lists, must pass first. Only then does each
    // message below belong to the one value just written.
    ASSERT_EQ(staged.Check(), "");
    for (const Case& c : cases) {
        int32_t& field = c.field();
        // One value is wrong at a time. Check returns a single message, so a value left in place
        // could hide those of the later cases.
        const int32_t kept = field;
        field = c.value;
        EXPECT_EQ(staged.Check(), c.message);
        field = kept;
    }
    // Passes only if every field was really put back.
    EXPECT_EQ(staged.Check(), "");
}

// Clearing the coaches also removes the only inbox, so the awaiting-reply position is set to none
// as well. Otherwise the calendar would hold a position in an inbox that is gone, a second thing
// to refuse besides the missing coach.
TEST_F(SaveCheckTest, ACareerFileNeedsAUserCoach)
{
    StagedWorld staged;
    staged.s.userCoaches.clear();
    staged.s.calendar.mi_awaitingReplyItem = -1;
    EXPECT_EQ(staged.Check(), "block 8 user coaches: userCoaches: a career file without a user coach");
}

// A series file: five matches at most between nations of the file, at
// grounds of the file, the index of the one being played; no user coach
// needed, and the career's last awaiting-reply position may stand there
// (the series mode never runs the day advance that reads it).
TEST_F(SaveCheckTest, ASeriesScheduleIsCheckedAgainstTheFilesNations)
{
    // The schedule needs two nations and a ground from the world, read here before the stage is
    // made.
    ASSERT_GE(g_Countries.size(), 2u);
    ASSERT_FALSE(g_Grounds.empty());
    CSeriesMatch entry;
    entry.mi_homeTeam = g_Countries[0].mi_id;
    entry.mi_awayTeam = g_Countries[1].mi_id;
    entry.mi_venue = g_Grounds.front().mi_id;
    const int32_t unknown = 998;
    // The id used for an unknown nation must really be unknown, or the cases built on it would be
    // accepted.
    ASSERT_EQ(FindCountry(unknown), nullptr);

    // The argument stages the world as a series file, which brings in the schedule's rules and
    // lifts the need for a user coach.
    StagedWorld staged(true);
    save::CareerState& s = staged.s;
    ASSERT_TRUE(s.liveMatches.empty());
    s.userCoaches.clear();
    // There is no inbox left at all, yet 7 is accepted here. In a career file the same field must
    // lie inside the first coach's inbox or be -1.
    s.calendar.mi_awaitingReplyItem = 7;
    s.series.schedule.assign(5, entry);
    s.series.matchCount = 5;
    // None played: the first made ready for its human side, or none yet.
    s.series.matchIndex = 0;
    // Index 0 with nothing started and index -1 both pass: an index may point at a match that is
    // only ready to be played.
    EXPECT_EQ(staged.Check(), "");
    s.series.matchIndex = -1;
    EXPECT_EQ(staged.Check(), "");

    struct Case {
        std::function<void()> damage;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[&] { s.series.schedule.push_back(entry); }, "block 2 series header: schedule: 6 matches, at most 5"},
        {[&] { s.series.schedule[2].mi_homeTeam = unknown; },
         "block 2 series header: schedule[2].homeTeam: no nation with id 998"},
        {[&] { s.series.schedule[4].mi_awayTeam = unknown; },
         "block 2 series header: schedule[4].awayTeam: no nation with id 998"},
        {[&] { s.series.schedule[0].mi_awayTeam = USER_CLUB; },
         "block 2 series header: schedule[0].awayTeam: no nation with id 1101"},
        {[&] { s.series.matchIndex = 5; }, "block 2 series header: matchIndex: schedule index 5 outside -1..4"},
        {[&] { s.series.matchIndex = -2; }, "block 2 series header: matchIndex: schedule index -2 outside -1..4"},
        {[&] {
             // With no entries the highest index is 0 - 1 = -1, so the range shrinks to -1..-1 and
             // 0 falls outside. The match count is still 5 here, but the message expected is the
             // one about the index.
             s.series.schedule.clear();
             s.series.matchIndex = 0;
         },
         "block 2 series header: matchIndex: schedule index 0 outside -1..-1"},
        {[&] { s.calendar.mi_awaitingReplyItem = -2; },
         "block 3 calendar: calendar.awaitingReplyItem: inbox position -2"},
        {[&] { s.series.schedule[3].mi_venue = 0; }, "block 2 series header: schedule[3].venue: no ground with id 0"},
    };
    for (const Case& c : cases) {
        // Everything a case may have changed is set before the damage rather than restored after
        // it, so the cases need no clean-up and can stand in any order.
        s.series.schedule.assign(5, entry);
        s.series.matchCount = 5;
        s.series.matchIndex = 0;
        s.calendar.mi_awaitingReplyItem = -1;
        c.damage();
        EXPECT_EQ(staged.Check(), c.message);
    }
}

// A series schedule must fit together and with the match lists the file
// holds: entry i finished is finished match i, a started entry is the one
// live match and the one the index names.
TEST_F(SaveCheckTest, ASeriesScheduleIsCheckedAgainstItsMatches)
{
    // The third nation and, below, the second ground are real ones. A case using them is refused
    // for not fitting the series, not for an id the file does not hold.
    ASSERT_GE(g_Countries.size(), 3u);
    ASSERT_FALSE(g_Grounds.empty());
    const int32_t home = g_Countries[0].mi_id;
    const int32_t away = g_Countries[1].mi_id;
    const int32_t third = g_Countries[2].mi_id;
    const int32_t venue = g_Grounds.front().mi_id;
    ASSERT_GE(g_Grounds.size(), 2u);
    const int32_t other = g_Grounds[1].mi_id;
    // Three matches between the two sides, made as the career makes them.
    std::vector<std::unique_ptr<CMatch>> held;
    for (int k = 0; k < 3; ++k) {
        CFixture f;
        f.mi_homeId = home;
        f.mi_awayId = away;
        f.mi_competitionId = 601;
        f.mi_fixtureNumber = 9001 + k;
        f.mi_groundId = venue;
        f.m_date = m_calendar.m_date;
        // The fixture is in the table only while CreateMatch runs, which is given its number and
        // not the fixture itself. It is taken out again at once, so the staged world does not
        // contain it.
        g_Fixtures.push_back(f);
        m_calendar.CreateMatch(f.mi_fixtureNumber);
        g_Fixtures.pop_back();
        ASSERT_FALSE(g_LiveMatches.empty());
        // Moves the new match out of the world's live list and then drops the emptied entry,
        // leaving that list as it was before. The numbers 9001 to 9003 keep the three fixtures
        // apart.
        held.push_back(std::move(g_LiveMatches.back()));
        g_LiveMatches.pop_back();
    }
    // Kept as an id because the matches move between the lists and `held`; series() uses it to
    // tell which of them belongs in the live list.
    const int32_t liveId = held[0]->mi_matchId;
    // The two finished ones have ended.
    held[1]->mi_status = held[2]->mi_status = MATCHSTATUS_FINISHED;

    // The world's tables are the stage's from here on.
    StagedWorld staged(true);
    save::CareerState& s = staged.s;
    // series() gathers whatever the stage's two lists hold, so they must start empty or matches of
    // the world would join the three made here.
    ASSERT_TRUE(s.liveMatches.empty() && s.finishedMatches.empty());
    // The series as it stands after two of four matches, the third live;
    // a case may take matches away into `held`.
    auto series = [&] {
        CSeriesMatch e;
        e.mi_homeTeam = home;
        e.mi_awayTeam = away;
        e.mi_venue = venue;
        e.mb_homeHuman = 1;
        // Four equal entries, of which the first two are then marked finished and the third
        // started; the fourth keeps the default state and stands for a match still to be played.
        s.series.schedule.assign(4, e);
        s.series.schedule[0].mi_state = s.series.schedule[1].mi_state = SERIESMATCHSTATE_FINISHED;
        s.series.schedule[2].mi_state = SERIESMATCHSTATE_STARTED;
        s.series.matchCount = 4;
        s.series.matchIndex = 2;
        // Brings all three matches together in `held`, whichever list they are in, behind any that
        // a case has put there. If a case took the last finished match, that one now comes first,
        // so the finished list is rebuilt in the other order.
        for (auto* list : {&s.liveMatches, &s.finishedMatches})
            for (auto& m : *list)
                held.push_back(std::move(m));
        // After the moves both lists hold only null pointers, so they are emptied before the
        // matches are dealt out again.
        s.liveMatches.clear();
        s.finishedMatches.clear();
        // The match with the live id goes to the live list and the other two to the finished list,
        // in the order they have in `held`.
        for (auto& m : held)
            (m->mi_matchId == liveId ? s.liveMatches : s.finishedMatches).push_back(std::move(m));
        held.clear();
    };
    // Must run before the case list is built, because the first expected message reads the id of
    // the second finished match while the list is being made.
    series();
    EXPECT_EQ(staged.Check(), "");

    struct Case {
        const char* what;
        // Breaks one thing in the state that series() has just set up. Nothing needs undoing, as
        // long as a match taken out of a list is left in `held`.
        std::function<void()> damage;
        std::string message;
    };
    const std::string at = "block 2 series header: ";
    // (The venue cases come first: a case that takes a match away changes
    // the order the next ones find the matches in.)
    const std::vector<Case> cases = {
        {"a finished entry at another ground than its match's", [&] { s.series.schedule[1].mi_venue = other; },
         at + "schedule[1].venue: venue " + std::to_string(other) + " where finished match 1 (match " +
             std::to_string(s.finishedMatches[1]->mi_matchId) + ") was played at ground " + std::to_string(venue)},
        {"the started entry at another ground than its live match's", [&] { s.series.schedule[2].mi_venue = other; },
         at + "schedule[2].venue: venue " + std::to_string(other) + " where its live match is at ground " +
             std::to_string(venue)},
        {"a count unlike the entries", [&] { s.series.matchCount = 5; },
         at + "matchCount: match count 5 where the schedule holds 4"},
        {"two pairs of sides", [&] { std::swap(s.series.schedule[3].mi_homeTeam, s.series.schedule[3].mi_awayTeam); },
         at + "schedule[3].homeTeam: sides " + std::to_string(away) + " v " + std::to_string(home) +
             " where the series is between " + std::to_string(home) + " and " + std::to_string(away)},
        {"a third nation", [&] { s.series.schedule[1].mi_awayTeam = third; },
         at + "schedule[1].homeTeam: sides " + std::to_string(home) + " v " + std::to_string(third) +
             " where the series is between " + std::to_string(home) + " and " + std::to_string(away)},
        {"a nation against itself",
         [&] {
             // All the entries are changed alike, so they still agree on one pair of sides and the
             // only thing wrong is that the two sides are the same.
             for (CSeriesMatch& e : s.series.schedule)
                 e.mi_awayTeam = home;
         },
         at + "schedule[0].awayTeam: nation " + std::to_string(home) + " plays itself"},
        {"both sides human", [&] { s.series.schedule[0].mb_awayHuman = 1; },
         at + "schedule[0].awayHuman: both sides coached by a human"},
        {"played out of order", [&] { s.series.schedule[3].mi_state = SERIESMATCHSTATE_FINISHED; },
         at + "schedule[3].state: state 2 after an entry in state 1: the entries are played in schedule order"},
        {"two started", [&] { s.series.schedule[3].mi_state = SERIESMATCHSTATE_STARTED; },
         at + "schedule[3].state: a second match started (entry 2 is)"},
        {"a started entry the index does not name", [&] { s.series.matchIndex = 1; },
         at + "schedule[2].state: started, but the index names entry 1 as the one being played"},
        {"a started entry without its live match",
         [&] {
             // The match is moved to `held` and not destroyed, so the next series() can put it
             // back into the live list.
             held.push_back(std::move(s.liveMatches.back()));
             s.liveMatches.pop_back();
         },
         at + "schedule[2].state: started, but the file holds 0 live matches, not its one"},
        {"a live match without a started entry", [&] { s.series.schedule[2].mi_state = SERIESMATCHSTATE_NOTPLAYED; },
         at + "schedule: no entry started, but the file holds 1 live matches"},
        {"more finished entries than finished matches",
         [&] {
             // Leaves one finished match for two finished entries.
             held.push_back(std::move(s.finishedMatches.back()));
             s.finishedMatches.pop_back();
         },
         at + "schedule: 2 entries finished, but the file holds 1 finished matches"},
    };
    for (const Case& c : cases) {
        // Adds the case's description to any failure in this pass, which the message comparison
        // alone would not show.
        SCOPED_TRACE(c.what);
        series();
        c.damage();
        EXPECT_EQ(staged.Check(), c.message);
    }
    // An empty schedule (a series not set up) says nothing of the matches.
    series();
    // Count and index are cleared along with the entries, since a count other than 0 or an index
    // of 0 would no longer fit an empty schedule. One live and two finished matches are still in
    // the stage.
    s.series.schedule.clear();
    s.series.matchCount = 0;
    s.series.matchIndex = -1;
    EXPECT_EQ(staged.Check(), "");
}

} // namespace

} // namespace savechecktest
