// The calendar's day advance on the generated world: the steps of a day
// and the screens they ask for, the selection check, the progress of the
// day's simulation, the toss clock, the history clean-up, which user sides
// play today, and the holiday, in which nothing waits for the user.
#include "DayAdvanceFixture.h"

#include "career/Transfers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace dayadvancetest {

namespace {

CMatch& OnlyLiveMatch()
{
    EXPECT_EQ(g_LiveMatches.size(), 1u);
    return *g_LiveMatches.front();
}

int BallsBowled(const CMatch& match)
{
    return match.mi_ballsInMatch;
}

CNewsItem InboxItem(uint8_t needsReply, uint8_t handled)
{
    CNewsItem item;
    item.mb_needsReply = needsReply;
    item.mb_handled = handled;
    return item;
}

} // namespace

// --------------------------------------------------------- a plain day

TEST_F(DayWorldTest, DayWithoutMatchesGoesFromStartToEndInOneCall)
{
    ShellStandIn().mi_currentScreen = TEAM_SCREEN;
    m_calendar.AdvanceDay();

    EXPECT_EQ(m_calendar.m_date.mi_day, 11);
    EXPECT_EQ(m_calendar.m_date.mi_month, 10);
    EXPECT_EQ(m_calendar.m_date.mi_hours, 8);
    EXPECT_EQ(m_calendar.m_date.mi_minutes, 45);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
    EXPECT_EQ(CurrentScreen(), MAIN_SCREEN);
    EXPECT_TRUE(m_frames.empty());
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(DayWorldTest, MatchStoppedAtCloseOfPlayResumesOnADayWithoutFixtures)
{
    // Yesterday's match, stopped for the night with a bowler's question open.
    CFixture& yesterday = AddFixtureToday(CUP, OTHER_CLUB, 1104);
    yesterday.m_date.mi_day = 9;
    yesterday.mi_status = FIXTURE_MATCH_CREATED;
    m_calendar.CreateMatch(yesterday.mi_fixtureNumber);
    CMatch& match = OnlyLiveMatch();
    match.mi_status = MATCHSTATUS_CLOSE_OF_PLAY;
    match.mi_decision = DECISION_TIRED_BOWLER;

    m_calendar.AdvanceDay();

    // Morning, then the day simulated: the match was played today.
    EXPECT_GT(BallsBowled(match), 0);
    EXPECT_TRUE(match.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || match.mi_status == MATCHSTATUS_FINISHED);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCOREBOARD);
    EXPECT_EQ(CurrentScreen(), TODAYS_SCOREBOARD_SCREEN);
    EXPECT_EQ(g_scoreboardDate.mi_day, 10);
    EXPECT_EQ(m_calendar.m_date.mi_hours, 22);
    EXPECT_EQ(m_calendar.m_date.mi_minutes, 45);

    // The scoreboard shown, the next call ends the day.
    m_calendar.AdvanceDay();
    EXPECT_EQ(m_calendar.m_date.mi_day, 11);
    EXPECT_EQ(CurrentScreen(), MAIN_SCREEN);
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(DayWorldTest, QuestionAwaitingTheUsersReplyHoldsTheDay)
{
    CUserCoach& user = AddUser(0, 0);
    user.mv_inbox = {InboxItem(1, 1), InboxItem(1, 0), InboxItem(0, 0), InboxItem(1, 0), InboxItem(0, 1)};
    const int32_t fixture = AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB).mi_fixtureNumber;

    for (int press = 0; press < 3; ++press) {
        m_calendar.AdvanceDay();
        // The first one waiting, as the shell puts it on the home page: the
        // page then selects the very item whose body and reply it shows.
        EXPECT_EQ(ItemHoldingTheDay(), 1);
        EXPECT_EQ(m_calendar.mi_awaitingReplyItem, 1);
        EXPECT_TRUE(DayAdvanceHeldForReply()) << "the shell would not say why";
        EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
        EXPECT_EQ(m_calendar.m_date.mi_day, 10);
    }
    // Nothing of the day has begun.
    EXPECT_EQ(g_UserCoaches.front().mb_dayStarted, 0);
    EXPECT_TRUE(g_TodaysFixtures.empty());
    EXPECT_EQ(FindFixture(fixture)->mi_status, FIXTURE_SCHEDULED);

    // Answered, the day starts.
    g_UserCoaches.front().mv_inbox[1].mb_handled = 1;
    g_UserCoaches.front().mv_inbox[3].mb_handled = 1;
    m_calendar.AdvanceDay();
    EXPECT_EQ(ItemHoldingTheDay(), -1);
    EXPECT_EQ(m_calendar.mi_awaitingReplyItem, -1);
    EXPECT_FALSE(DayAdvanceHeldForReply());
    EXPECT_EQ(g_TodaysFixtures.size(), 1u);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_MORNING);
    EXPECT_EQ(CurrentScreen(), TODAYS_FIXTURES_SCREEN);

    // A question arrives with the morning's news (as one does that ends a
    // holiday on the home page): the morning holds for it, each press says
    // so, and the day's fixtures follow once it is answered.
    ShellStandIn().mi_currentScreen = MAIN_SCREEN;
    g_UserCoaches.front().mv_inbox.push_back(InboxItem(1, 0));
    for (int press = 0; press < 2; ++press) {
        m_calendar.AdvanceDay();
        EXPECT_EQ(ItemHoldingTheDay(), 5);
        EXPECT_TRUE(DayAdvanceHeldForReply());
        EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_MORNING);
        EXPECT_EQ(CurrentScreen(), MAIN_SCREEN);
    }
    g_UserCoaches.front().mv_inbox.back().mb_handled = 1;
    m_calendar.AdvanceDay();
    EXPECT_FALSE(DayAdvanceHeldForReply());
    EXPECT_EQ(CurrentScreen(), TODAYS_FIXTURES_SCREEN);
}

// Only the served coach's questions hold the day (a day starts with the
// first coach served): another coach's waiting item does not.
TEST_F(DayWorldTest, AnotherCoachsQuestionDoesNotHoldTheDay)
{
    AddUser(0, 0);
    g_UserCoaches.emplace_back();
    g_UserCoaches.back().mv_inbox = {InboxItem(1, 0)};
    EXPECT_EQ(ItemHoldingTheDay(), -1);
    m_calendar.AdvanceDay();
    EXPECT_FALSE(DayAdvanceHeldForReply());
    EXPECT_EQ(m_calendar.m_date.mi_day, 11);
}

TEST_F(DayWorldTest, FirstContinueOpensTodaysFixturesAndTheSecondSimulatesTheDay)
{
    const int32_t a = AddFixtureToday(CUP, OTHER_CLUB, 1104).mi_fixtureNumber;
    const int32_t b = AddFixtureToday(CUP, 1105, 1106).mi_fixtureNumber;

    m_calendar.AdvanceDay();
    EXPECT_EQ(CurrentScreen(), TODAYS_FIXTURES_SCREEN);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_MORNING);
    EXPECT_TRUE(g_LiveMatches.empty());
    EXPECT_EQ(g_TodaysFixtures.size(), 2u);
    EXPECT_EQ(FindFixture(a)->mi_status, FIXTURE_MATCH_CREATED);
    for (int32_t club : {OTHER_CLUB, 1104, 1105, 1106})
        EXPECT_EQ(FindTeam(club)->mb_playsToday, 1) << club;
    EXPECT_EQ(FindTeam(HOME_CLUB)->mb_playsToday, 0);

    m_calendar.AdvanceDay();
    ASSERT_EQ(g_LiveMatches.size(), 2u);
    EXPECT_EQ(g_LiveMatches[0]->mi_matchId, 1);
    EXPECT_EQ(g_LiveMatches[1]->mi_matchId, 2);
    EXPECT_EQ(FindFixture(a)->mi_matchId, 1);
    EXPECT_EQ(FindFixture(b)->mi_matchId, 2);
    for (const auto& match : g_LiveMatches) {
        EXPECT_GT(BallsBowled(*match), 0);
        EXPECT_EQ(match->mb_synchronised, 0);
    }
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCOREBOARD);
    EXPECT_EQ(CurrentScreen(), TODAYS_SCOREBOARD_SCREEN);
    // The fixtures screen was not put on the Back history.
    EXPECT_EQ(ShellStandIn().mv_back, std::vector<int32_t>({MAIN_SCREEN}));
}

// ------------------------------------------------------------ progress

TEST_F(DayWorldTest, ProgressBarStepsThroughTheLiveMatches)
{
    struct Case {
        int matches;
        std::vector<float> frames; // the opening frame, one per match, the closing one
    };
    const Case cases[] = {
        {4, {0.0f, 0.0f, 25.0f, 50.0f, 75.0f, 100.0f}},
        {3, {0.0f, 0.0f, 100.0f / 3.0f, 200.0f / 3.0f, 100.0f}},
        {1, {0.0f, 0.0f, 100.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matches);
        ClearDayState();
        m_frames.clear();
        // Matches already finished: nothing is played, only the frames drawn.
        for (int i = 0; i < c.matches; ++i) {
            auto match = std::make_unique<CMatch>();
            match->mi_homeId = HOME_CLUB;
            match->mi_awayId = AWAY_CLUB;
            match->mi_status = MATCHSTATUS_FINISHED;
            g_LiveMatches.push_back(std::move(match));
        }
        m_calendar.mi_dayStep = DAYSTEP_SIMULATE;
        m_calendar.AdvanceDay();

        ASSERT_EQ(m_frames.size(), c.frames.size());
        for (size_t i = 0; i < c.frames.size(); ++i)
            EXPECT_NEAR(m_frames[i], c.frames[i], 1e-4) << i;
        EXPECT_EQ(g_progressOverlayOn, 0);
        EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCOREBOARD);
    }
}

// ------------------------------------------------- the user's side plays

TEST_F(DayWorldTest, UserFixtureEndsAHolidayAndLeadsThroughTheSelectionToTheToss)
{
    AddUser(HOME_CLUB, 0);
    const int32_t user = AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB).mi_fixtureNumber;
    const int32_t other = AddFixtureToday(CUP, OTHER_CLUB, 1104).mi_fixtureNumber;
    m_calendar.mb_holiday = 1;

    // Start of the day: the holiday is over, today's fixtures shown.
    m_calendar.AdvanceDay();
    EXPECT_EQ(m_calendar.mb_holiday, 0);
    EXPECT_EQ(FindFixture(user)->mi_status, FIXTURE_HUMAN_TODAY);
    EXPECT_EQ(FindFixture(other)->mi_status, FIXTURE_MATCH_CREATED);
    EXPECT_EQ(CurrentScreen(), TODAYS_FIXTURES_SCREEN);
    // The morning's processing clears the day-started mark again with the
    // other visited-today marks.
    EXPECT_EQ(g_UserCoaches.front().mb_dayStarted, 0);

    // The user's team page, for his selection.
    m_calendar.AdvanceDay();
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_CHECK_SELECTION);
    EXPECT_EQ(CurrentScreen(), TEAM_SCREEN);
    EXPECT_EQ(g_teamPageId, HOME_CLUB);
    EXPECT_EQ(g_teamPageCode, TEAM_PAGE_SELECTION);
    EXPECT_EQ(m_calendar.mi_userTeamId, HOME_CLUB);
    EXPECT_EQ(g_userSidesToday, std::vector<int32_t>({HOME_CLUB}));
    EXPECT_TRUE(g_LiveMatches.empty());

    // No eleven chosen: he is told and stays on the page.
    m_calendar.AdvanceDay();
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_CHECK_SELECTION);
    ASSERT_EQ(ShellStandIn().mv_messages.size(), 1u);
    EXPECT_EQ(ShellStandIn().mv_messages[0], "Team incomplete. Please select 11 fit players, then assign a captain, "
                                              "wicket keeper and two opening bowlers");
    EXPECT_EQ(CurrentScreen(), TEAM_SCREEN);
    EXPECT_TRUE(g_LiveMatches.empty());

    // Chosen: both matches are made and the user goes to the toss.
    SelectEleven(*FindTeam(HOME_CLUB), HOME_CLUB, 0);
    m_calendar.AdvanceDay();
    ASSERT_EQ(g_LiveMatches.size(), 2u);
    EXPECT_TRUE(g_userSidesToday.empty());
    EXPECT_EQ(FindFixture(user)->mi_status, FIXTURE_MATCH_CREATED);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_MATCH_SCREEN);
    EXPECT_EQ(CurrentScreen(), TOSS_SCREEN);
    EXPECT_EQ(g_watchedMatch, 0);
    EXPECT_EQ(g_LiveMatches[0]->mi_homeId, HOME_CLUB);
    EXPECT_EQ(g_LiveMatches[0]->mb_homeHuman, 1);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(g_LiveMatches[0]->m_home.m_players[i].mi_player, FindTeam(HOME_CLUB)->mi_eleven[i]);

    // Leaving the match screen brings the user back to it.
    ShellSwitchScreen(MAIN_SCREEN);
    m_calendar.AdvanceDay();
    EXPECT_EQ(CurrentScreen(), MATCH_SCREEN);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_MATCH_SCREEN);
}

TEST_F(DayWorldTest, SelectionCheckOfClubAndNationalSides)
{
    AddUser(HOME_CLUB, 1);
    CTeam& club = *FindTeam(HOME_CLUB);
    CCountry& nation = *FindCountry(1);
    // A national eleven of uninjured players from the club's squad.
    auto selectNation = [&] {
        for (int i = 0; i < 11; ++i)
            nation.mi_eleven[i] = club.mi_squad[i];
        nation.mi_captain = nation.mi_eleven[3];
        nation.mi_wicketKeeper = nation.mi_eleven[6];
        nation.mi_openingBowler1 = nation.mi_eleven[9];
        nation.mi_openingBowler2 = nation.mi_eleven[10];
    };
    struct Case {
        const char* name;
        int32_t side;
        void (*spoil)(CTeam&, CCountry&);
        bool complete;
    };
    const Case cases[] = {
        {"club complete", HOME_CLUB, [](CTeam&, CCountry&) {}, true},
        {"club captain 0", HOME_CLUB, [](CTeam& c, CCountry&) { c.mi_captain = 0; }, false},
        {"club openers equal", HOME_CLUB,
         [](CTeam& c, CCountry&) { c.mi_openingBowler2 = c.mi_openingBowler1; }, false},
        {"club slot empty", HOME_CLUB, [](CTeam& c, CCountry&) { c.mi_eleven[4] = -1; }, false},
        {"club player injured", HOME_CLUB,
         [](CTeam& c, CCountry&) { g_Players[static_cast<size_t>(c.mi_eleven[2])].mb_injured = 1; }, false},
        {"club player rested", HOME_CLUB,
         [](CTeam& c, CCountry&) { g_Players[static_cast<size_t>(c.mi_eleven[2])].mb_rested = 1; }, false},
        {"nation complete", 1, [](CTeam&, CCountry&) {}, true},
        // Player 0 is the empty record: a role he holds is not assigned.
        {"nation captain 0", 1, [](CTeam&, CCountry& n) { n.mi_captain = 0; }, false},
        {"nation keeper 0", 1, [](CTeam&, CCountry& n) { n.mi_wicketKeeper = 0; }, false},
        {"nation opening bowler 0", 1, [](CTeam&, CCountry& n) { n.mi_openingBowler2 = 0; }, false},
        {"nation slot 0", 1, [](CTeam&, CCountry& n) { n.mi_eleven[5] = 0; }, false},
        {"nation openers equal", 1, [](CTeam&, CCountry& n) { n.mi_openingBowler1 = n.mi_openingBowler2; }, false},
        {"nation player injured", 1,
         [](CTeam&, CCountry& n) { g_Players[static_cast<size_t>(n.mi_eleven[0])].mb_injured = 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearDayState();
        ShellStandIn().mv_messages.clear();
        for (CPlayer& p : g_Players)
            p.mb_injured = p.mb_rested = p.mb_onNationalDuty = 0;
        SelectEleven(club, HOME_CLUB, 0);
        selectNation();
        c.spoil(club, nation);

        // The user is on the page of the side checked.
        g_userSidesToday = {c.side};
        if (c.side == HOME_CLUB) {
            g_teamPageId = HOME_CLUB;
            ShellSwitchScreen(TEAM_SCREEN);
        } else {
            g_countryPageId = 1;
            ShellSwitchScreen(COUNTRY_SCREEN);
        }
        m_calendar.mi_dayStep = DAYSTEP_CHECK_SELECTION;
        m_calendar.AdvanceDay();

        if (c.complete) {
            EXPECT_TRUE(g_userSidesToday.empty());
            EXPECT_NE(m_calendar.mi_dayStep, DAYSTEP_CHECK_SELECTION);
            EXPECT_TRUE(ShellStandIn().mv_messages.empty());
        } else {
            EXPECT_EQ(g_userSidesToday, std::vector<int32_t>({c.side}));
            EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_CHECK_SELECTION);
            EXPECT_EQ(ShellStandIn().mv_messages.size(), 1u);
            EXPECT_EQ(CurrentScreen(), c.side == HOME_CLUB ? TEAM_SCREEN : COUNTRY_SCREEN);
        }
    }
}

TEST_F(DayWorldTest, SelectionCheckReopensThePageTheUserLeft)
{
    AddUser(0, 1);
    g_userSidesToday = {1};
    m_calendar.mi_dayStep = DAYSTEP_CHECK_SELECTION;
    ShellSwitchScreen(PLAYER_SCREEN);

    m_calendar.AdvanceDay();
    EXPECT_EQ(CurrentScreen(), COUNTRY_SCREEN);
    EXPECT_EQ(g_countryPageId, 1);
    EXPECT_EQ(g_countryPageCode, COUNTRY_PAGE_SELECTION);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_CHECK_SELECTION);
    EXPECT_TRUE(ShellStandIn().mv_messages.empty()); // not checked yet
}

TEST_F(DayWorldTest, TossClockStandsAQuarterOfAnHourBeforePlay)
{
    struct Case {
        int startHour, startMinute;
        bool underWay;
        int screen, hour, minute;
    };
    const Case cases[] = {
        {11, 30, false, TOSS_SCREEN, 11, 15},
        {10, 0, false, TOSS_SCREEN, 9, 45},
        {10, 14, false, TOSS_SCREEN, 9, 59},
        {10, 15, false, TOSS_SCREEN, 10, 0},
        // A match under way opens its next day at the start of play.
        {10, 30, true, MATCH_SCREEN, 10, 30},
    };
    AddUser(HOME_CLUB, 0);
    SelectEleven(*FindTeam(HOME_CLUB), HOME_CLUB, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startHour * 100 + c.startMinute);
        ClearDayState();
        ShellSwitchScreen(MAIN_SCREEN);
        g_Fixtures.clear();
        m_calendar.CreateMatch(AddFixtureToday(CUP, AWAY_CLUB, HOME_CLUB).mi_fixtureNumber);
        CMatch& match = OnlyLiveMatch();
        match.m_conditions.m_startOfPlay.mi_hours = c.startHour;
        match.m_conditions.m_startOfPlay.mi_minutes = c.startMinute;
        if (c.underWay) {
            match.m_innings[0].mb_started = 1;
            match.m_innings[0].mi_balls = 6;
            match.mb_dayStarted = 1;
        }
        m_calendar.mi_dayStep = DAYSTEP_USER_MATCH;
        m_calendar.AdvanceDay();

        EXPECT_EQ(CurrentScreen(), c.screen);
        EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_MATCH_SCREEN);
        EXPECT_EQ(m_calendar.m_date.mi_hours, c.hour);
        EXPECT_EQ(m_calendar.m_date.mi_minutes, c.minute);
        EXPECT_EQ(g_watchedMatch, 0);
        if (c.underWay) {
            EXPECT_EQ(match.mb_dayStarted, 1); // the slice opened its day
        }
    }
}

TEST_F(DayWorldTest, CustomLeagueOnlySwitchesToTheMatchScreen)
{
    AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB);
    m_calendar.mi_mode = GAMEMODE_CUSTOM_LEAGUE;
    for (int32_t step : {DAYSTEP_START, DAYSTEP_END}) {
        ShellSwitchScreen(MAIN_SCREEN);
        m_calendar.mi_dayStep = step;
        m_calendar.AdvanceDay();
        EXPECT_EQ(CurrentScreen(), MATCH_SCREEN);
        EXPECT_EQ(m_calendar.mi_dayStep, step);
        EXPECT_EQ(m_calendar.m_date.mi_day, 10);
        EXPECT_TRUE(g_TodaysFixtures.empty());
        EXPECT_TRUE(g_LiveMatches.empty());
    }
}

// The user's own eleven for the day: the computer's pick with its first two
// batsmen swapped and its last place given to a squad player the computer
// left out; what `away` does to one of its players (his slot is returned)
// makes him unable to play. The club plays today, so that no one else is
// hurt in the morning.
enum class EAway { INJURED, NATIONAL_DUTY, RESTED, LEFT_THE_SQUAD };

int HandPickedEleven(CTeam& club, int32_t player)
{
    StoreComputerEleven(club, club.mi_id, 0, 1);
    std::swap(club.mi_eleven[0], club.mi_eleven[1]);
    for (int32_t index : club.mi_squad) {
        const CPlayer* p = index > 0 ? PlayerByIndex(index) : nullptr;
        if (p && !p->mb_injured && !p->mb_onNationalDuty && !p->mb_rested
            && std::find(std::begin(club.mi_eleven), std::end(club.mi_eleven), index) == std::end(club.mi_eleven)) {
            club.mi_eleven[10] = index;
            break;
        }
    }
    club.mb_playsToday = 1;
    const auto at = std::find(std::begin(club.mi_eleven), std::end(club.mi_eleven), player);
    return at == std::end(club.mi_eleven) ? -1 : static_cast<int>(at - std::begin(club.mi_eleven));
}

void SendAway(CTeam& club, int32_t index, EAway away)
{
    CPlayer& p = g_Players[static_cast<size_t>(index)];
    switch (away) {
    case EAway::INJURED:
        p.mb_injured = 1;
        p.mi_injuryDays = 10;
        break;
    case EAway::NATIONAL_DUTY: p.mb_onNationalDuty = 1; break;
    case EAway::RESTED: p.mb_rested = 1; break;
    case EAway::LEFT_THE_SQUAD:
        std::replace(std::begin(club.mi_squad), std::end(club.mi_squad), index, 0);
        break;
    }
}

// The eleven's players in order, less those listed.
template <class Side>
std::vector<int32_t> PlayingOrder(const Side& club, const std::vector<int32_t>& besides)
{
    std::vector<int32_t> order;
    for (const int32_t index : club.mi_eleven)
        if (index > 0 && std::find(besides.begin(), besides.end(), index) == besides.end())
            order.push_back(index);
    return order;
}

int Favourite(int32_t index) { return g_Players[static_cast<size_t>(index)].mi_favouritePosition; }

// The highest of a value over the eleven, leaving out `besides`.
template <class Side>
double BestValue(const Side& club, double (*value)(int), const std::vector<int32_t>& besides)
{
    double best = -1e9;
    for (const int32_t index : PlayingOrder(club, besides))
        best = std::max(best, value(index));
    return best;
}

double Captaincy(int index) { return g_Players[static_cast<size_t>(index)].mi_captaincy; }

// What the user is left with once stand-ins came in for `gone`: the players
// who still play in the order he gave them; each stand-in before the first
// of them whose favourite position comes after his; each role a gone player
// held with the one of the eleven best at it (the gloves to the best keeper,
// an opening bowler's role to the best pace bowler besides the keeper and
// the other opener); every other role as he gave it.
template <class Side>
void ExpectStandInsFitted(const Side& before, const Side& after, const std::vector<int32_t>& gone)
{
    const std::vector<int32_t> kept = PlayingOrder(before, gone);
    std::vector<int32_t> standIns;
    for (const int32_t index : after.mi_eleven)
        if (index > 0 && std::find(std::begin(before.mi_eleven), std::end(before.mi_eleven), index) ==
                             std::end(before.mi_eleven))
            standIns.push_back(index);
    EXPECT_EQ(standIns.size(), gone.size());
    EXPECT_EQ(PlayingOrder(after, standIns), kept) << "the players who play keep the user's order";
    const std::vector<int32_t> order = PlayingOrder(after, {});
    for (const int32_t standIn : standIns) {
        SCOPED_TRACE("stand-in " + std::to_string(standIn) + ", favourite position " +
                     std::to_string(Favourite(standIn)));
        const auto at = std::find(order.begin(), order.end(), standIn);
        bool after_ = false;
        for (auto it = order.begin(); it != order.end(); ++it) {
            if (it == at) {
                after_ = true;
                continue;
            }
            if (std::find(standIns.begin(), standIns.end(), *it) != standIns.end())
                continue;
            if (!after_) {
                EXPECT_LE(Favourite(*it), Favourite(standIn)) << "a player before him";
            } else {
                EXPECT_GT(Favourite(*it), Favourite(standIn)) << "the player after him";
                break;
            }
        }
    }
    auto left = [&gone](int32_t holder) { return std::find(gone.begin(), gone.end(), holder) != gone.end(); };
    if (left(before.mi_wicketKeeper))
        EXPECT_EQ(ElevenKeeperValue(after.mi_wicketKeeper), BestValue(after, ElevenKeeperValue, {}));
    else
        EXPECT_EQ(after.mi_wicketKeeper, before.mi_wicketKeeper);
    if (left(before.mi_captain))
        EXPECT_EQ(Captaincy(after.mi_captain), BestValue(after, Captaincy, {}));
    else
        EXPECT_EQ(after.mi_captain, before.mi_captain);
    for (const auto& [mine, other] : {std::pair{&Side::mi_openingBowler1, &Side::mi_openingBowler2},
                                      std::pair{&Side::mi_openingBowler2, &Side::mi_openingBowler1}}) {
        if (left(before.*mine))
            EXPECT_EQ(ElevenPaceValue(after.*mine),
                      BestValue(after, ElevenPaceValue, {after.mi_wicketKeeper, after.*other}));
        else
            EXPECT_EQ(after.*mine, before.*mine);
    }
    EXPECT_NE(after.mi_openingBowler1, after.mi_openingBowler2);
}

TEST_F(DayWorldTest, UserElevenStaysWithTheAssistantStandingInForAPlayerWhoCannotPlay)
{
    enum Role { NO_ROLE, KEEPER, OPENING_BOWLER, CAPTAIN };
    struct Case {
        const char* name;
        EAway away;
        Role role;
    };
    const Case cases[] = {
        {"an injured batsman", EAway::INJURED, NO_ROLE},
        {"the keeper away with his national squad", EAway::NATIONAL_DUTY, KEEPER},
        {"an opening bowler rested by his nation", EAway::RESTED, OPENING_BOWLER},
        {"the captain gone from the squad", EAway::LEFT_THE_SQUAD, CAPTAIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddUser(HOME_CLUB, 0);
        CTeam& club = *FindTeam(HOME_CLUB);
        StoreComputerEleven(club, HOME_CLUB, 0, 1);
        int32_t player = club.mi_eleven[4];
        if (c.role == KEEPER)
            player = club.mi_wicketKeeper;
        else if (c.role == OPENING_BOWLER)
            player = club.mi_openingBowler1;
        else if (c.role == CAPTAIN)
            player = club.mi_captain;
        const int slot = HandPickedEleven(club, player);
        ASSERT_GE(slot, 0);
        if (c.role == NO_ROLE) {
            ASSERT_TRUE(player != club.mi_captain && player != club.mi_wicketKeeper &&
                        player != club.mi_openingBowler1 && player != club.mi_openingBowler2);
        }
        const CTeam before = club;
        SendAway(club, player, c.away);
        const CFixture& fixture = AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB);
        // The assistant's eleven without him, for the ground of the day.
        const TeamSelection pick = PickTeamSelection(HOME_CLUB, 0, 0, FixtureVenue(fixture));
        ASSERT_FALSE(IsFailedSelection(pick));

        m_calendar.AdvanceDay(); // today's fixtures
        m_calendar.AdvanceDay(); // the team page
        ASSERT_EQ(CurrentScreen(), TEAM_SCREEN);
        ExpectStandInsFitted(before, club, {player});
        const std::vector<int32_t> standIns = PlayingOrder(club, PlayingOrder(before, {}));
        ASSERT_EQ(standIns.size(), 1u);
        const int32_t standIn = standIns.front();
        EXPECT_NE(std::find(pick.begin(), pick.begin() + CTeam::ELEVEN, standIn), pick.begin() + CTeam::ELEVEN);
        EXPECT_EQ(std::count(std::begin(club.mi_eleven), std::end(club.mi_eleven), standIn), 1);
        if (c.role == KEEPER) {
            EXPECT_EQ(standIn, pick[static_cast<size_t>(pick[SELECTION_KEEPER])]);
        }

        // The eleven is complete: on to the toss with no box.
        m_calendar.AdvanceDay();
        EXPECT_EQ(CurrentScreen(), TOSS_SCREEN);
        EXPECT_TRUE(ShellStandIn().mv_messages.empty());
        EXPECT_TRUE(CareerProblems().empty());
    }
}

// The report's day: of the user's hand-picked eleven one player is away
// with his nation and two are gone from the club, their contracts ended at
// the contract season. Only those three are replaced, each stand-in where
// he can bat; the fit players keep their order (the contract season used to
// pick the whole eleven again: a fit player dropped, the order reshuffled).
TEST_F(DayWorldTest, OnlyThePlayersWhoCannotPlayAreReplaced)
{
    for (const bool holiday : {false, true}) {
        SCOPED_TRACE(holiday ? "on a holiday" : "on the team page");
        TearDown();
        SetUp();
        AddUser(HOME_CLUB, 0);
        CTeam& club = *FindTeam(HOME_CLUB);
        StoreComputerEleven(club, HOME_CLUB, 0, 1);
        ASSERT_GE(HandPickedEleven(club, club.mi_eleven[0]), 0);
        const CTeam before = club;
        const int awaySlot = 1;
        const int goneSlots[] = {6, 8};
        SendAway(club, club.mi_eleven[awaySlot], EAway::NATIONAL_DUTY);
        // The contract season of season 365 (an October season): only the
        // two contracts end; nobody else's does.
        for (size_t i = 1; i < g_Players.size(); ++i) {
            g_Players[i].m_aprilContract.mi_years = std::max(g_Players[i].m_aprilContract.mi_years, 1);
            g_Players[i].m_octoberContract.mi_years = std::max(g_Players[i].m_octoberContract.mi_years, 1);
        }
        for (const int slot : goneSlots) {
            CPlayer& p = g_Players[static_cast<size_t>(club.mi_eleven[slot])];
            p.mi_octoberTeam = HOME_CLUB;
            p.mi_aprilTeam = 0;
            p.m_octoberContract.mi_years = 0;
        }
        ReleaseExpiredContracts();
        for (const int slot : goneSlots) {
            const int32_t gone = before.mi_eleven[slot];
            ASSERT_EQ(std::count(std::begin(club.mi_squad), std::end(club.mi_squad), gone), 0) << "gone: " << gone;
        }
        // The eleven still shows the user's choice, less the two gone, in his
        // order.
        const std::vector<int32_t> gone = {before.mi_eleven[goneSlots[0]], before.mi_eleven[goneSlots[1]]};
        std::vector<int32_t> still;
        for (const int32_t index : club.mi_eleven)
            if (std::find(std::begin(before.mi_eleven), std::end(before.mi_eleven), index) != std::end(before.mi_eleven))
                still.push_back(index);
        EXPECT_EQ(still, PlayingOrder(before, gone)) << "after the contract season";

        AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB);
        if (holiday) {
            AdvanceUntilTomorrow(true);
        } else {
            m_calendar.AdvanceDay(); // today's fixtures
            m_calendar.AdvanceDay(); // the team page
            ASSERT_EQ(CurrentScreen(), TEAM_SCREEN);
        }
        ExpectStandInsFitted(before, club,
                             {before.mi_eleven[awaySlot], before.mi_eleven[goneSlots[0]], before.mi_eleven[goneSlots[1]]});
        EXPECT_EQ(std::count_if(std::begin(club.mi_eleven), std::end(club.mi_eleven), [](int32_t i) { return i > 0; }),
                  CTeam::ELEVEN);
        if (!holiday) {
            m_calendar.AdvanceDay(); // complete: on to the toss, no box
            EXPECT_EQ(CurrentScreen(), TOSS_SCREEN);
            EXPECT_TRUE(ShellStandIn().mv_messages.empty());
        }
        const CMatch& match = OnlyLiveMatch();
        for (int i = 0; i < CTeam::ELEVEN; ++i)
            EXPECT_EQ(match.m_home.m_players[i].mi_player, club.mi_eleven[i]) << "the match's slot " << i;
        EXPECT_TRUE(CareerProblems().empty()) << CareerProblems().front();
    }
}

// The pitch report of the user's page on his match day and the toss's are
// one, from his first look on the match day's morning: the close of the day
// before draws the pitch and brings in the stand-in for an injured player,
// and neither changes through the morning's Continues.
TEST_F(DayWorldTest, TheMatchIsPlayedOnThePitchTheTeamPageReported)
{
    AddUser(HOME_CLUB, 0);
    CTeam& club = *FindTeam(HOME_CLUB);
    StoreComputerEleven(club, HOME_CLUB, 0, 0);
    const int32_t out = club.mi_eleven[3];
    SendAway(club, out, EAway::INJURED);
    CFixture& fixture = AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB);
    fixture.m_date.NextDay();
    const int32_t number = fixture.mi_fixtureNumber;
    ASSERT_LE(AdvanceUntilTomorrow(), 50);
    ASSERT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
    const CDayPitch* first = FindDayPitch(number);
    ASSERT_NE(first, nullptr) << "drawn before the morning's first look";
    const CDayPitch seen = *first;
    const CTeam arrival = club;
    EXPECT_EQ(std::count(std::begin(club.mi_eleven), std::end(club.mi_eleven), out), 0)
        << "the stand-in is in before the morning's first look";
    EXPECT_EQ(std::count_if(std::begin(club.mi_eleven), std::end(club.mi_eleven), [](int32_t i) { return i > 0; }),
              CTeam::ELEVEN);
    const CGround& ground = GroundOrFirst(FixtureVenue(fixture));
    EXPECT_LE(std::abs(seen.mf_bounce - ground.mf_bounce), 2.01f);
    EXPECT_LE(std::abs(seen.mf_turn - ground.mf_turn), 2.01f);

    m_calendar.AdvanceDay(); // today's fixtures
    m_calendar.AdvanceDay(); // the team page
    ASSERT_EQ(CurrentScreen(), TEAM_SCREEN);
    const CDayPitch* pitch = FindDayPitch(number);
    ASSERT_NE(pitch, nullptr);
    EXPECT_EQ(pitch->mf_bounce, seen.mf_bounce);
    EXPECT_EQ(pitch->mf_turn, seen.mf_turn);
    for (int i = 0; i < CTeam::ELEVEN; ++i)
        EXPECT_EQ(club.mi_eleven[i], arrival.mi_eleven[i]) << "slot " << i;
    m_calendar.AdvanceDay(); // the toss
    ASSERT_EQ(CurrentScreen(), TOSS_SCREEN);
    const CMatch& match = OnlyLiveMatch();
    EXPECT_EQ(match.m_pitch.mf_bounce, seen.mf_bounce);
    EXPECT_EQ(match.m_pitch.mf_turn, seen.mf_turn);
    for (int i = 0; i < CTeam::ELEVEN; ++i)
        EXPECT_EQ(match.m_home.m_players[i].mi_player, arrival.mi_eleven[i]) << "the match's slot " << i;
}

// A match morning that holds no drawn pitch (a fixture made, or a side
// taken on by the user, since the close of the day before): the day's start
// draws it, before any page of the day reports it. (A loaded morning keeps
// the pitch its file holds: SaveDayPitchTest.)
TEST_F(DayWorldTest, AMatchMorningWithoutAPitchDrawsItAtTheDaysStart)
{
    AddUser(HOME_CLUB, 0);
    SelectEleven(*FindTeam(HOME_CLUB), HOME_CLUB, 0);
    const CFixture& fixture = AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB);
    const int32_t number = fixture.mi_fixtureNumber;
    ASSERT_EQ(FindDayPitch(number), nullptr);
    m_calendar.AdvanceDay(); // today's fixtures
    const CDayPitch* pitch = FindDayPitch(number);
    ASSERT_NE(pitch, nullptr);
    const CDayPitch reported = *pitch;
    m_calendar.AdvanceDay(); // the team page
    m_calendar.AdvanceDay(); // the toss
    ASSERT_EQ(CurrentScreen(), TOSS_SCREEN);
    EXPECT_EQ(OnlyLiveMatch().m_pitch.mf_bounce, reported.mf_bounce);
    EXPECT_EQ(OnlyLiveMatch().m_pitch.mf_turn, reported.mf_turn);
}

// Two user coaches, and only the second one's club plays today: the morning
// goes to the user sides (his selection, then his match), not to the day's
// simulation, where his match would wait for him all day and stay live.
TEST_F(DayWorldTest, TheSecondCoachsClubPlayingAloneIsTheUsersMatch)
{
    AddUser(AWAY_CLUB + 4, 0); // the first coach: a club without a match today
    CUserCoach& second = AddUser(AWAY_CLUB, 0);
    second.m_coach.mi_id = USER_STAFF_ID + 1;
    FindTeam(AWAY_CLUB)->mi_coachId = USER_STAFF_ID + 1;
    SelectEleven(*FindTeam(AWAY_CLUB), AWAY_CLUB, 0);
    AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB);
    m_calendar.AdvanceDay(); // today's fixtures
    m_calendar.AdvanceDay();
    EXPECT_EQ(CurrentScreen(), TEAM_SCREEN);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_CHECK_SELECTION);
    EXPECT_EQ(m_calendar.mi_userTeamId, AWAY_CLUB);
    EXPECT_EQ(g_teamPageId, AWAY_CLUB);
    EXPECT_TRUE(g_LiveMatches.empty()) << "no match made before his selection";
    m_calendar.AdvanceDay();
    EXPECT_EQ(CurrentScreen(), TOSS_SCREEN);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_MATCH_SCREEN);
}

TEST_F(DayWorldTest, HolidayKeepsTheUserElevenWithAStandInForAnInjuredPlayer)
{
    AddUser(HOME_CLUB, 0);
    CTeam& club = *FindTeam(HOME_CLUB);
    StoreComputerEleven(club, HOME_CLUB, 0, 1);
    const int32_t injured = club.mi_eleven[4];
    const int slot = HandPickedEleven(club, injured);
    const CTeam before = club;
    SendAway(club, injured, EAway::INJURED);
    AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB);

    EXPECT_LE(AdvanceUntilTomorrow(true), 4);
    ASSERT_GE(slot, 0);
    ExpectStandInsFitted(before, club, {injured});
    const CMatch& match = OnlyLiveMatch();
    for (int i = 0; i < CTeam::ELEVEN; ++i)
        EXPECT_EQ(match.m_home.m_players[i].mi_player, club.mi_eleven[i]);
    EXPECT_TRUE(CareerProblems().empty());
}

// The national side the user coaches, on the day of its one-day match: its
// one-day list holds fourteen of the club's players and its record the
// computer's eleven from it.
CCountry& UserNationWithEleven(int32_t& otherNation)
{
    CCountry& nation = *FindCountry(1);
    const CTeam& club = *FindTeam(HOME_CLUB);
    nation.mi_squadType = 1;
    nation.mv_oneDaySelection.clear();
    for (int32_t index : club.mi_squad)
        if (index > 0 && nation.mv_oneDaySelection.size() < 14)
            nation.mv_oneDaySelection.push_back(index);
    StoreComputerEleven(nation, nation.mi_id, 1, 1);
    otherNation = 0;
    for (const CCountry& other : g_Countries)
        if (other.mi_id != nation.mi_id && otherNation == 0)
            otherNation = other.mi_id;
    return nation;
}

// The national side the user coaches gets the assistant's stand-in for an
// injured player of its eleven, as a club does: the rest of the eleven and
// its roles stay, the stand-in comes from the nation's list and takes the
// injured player's place and roles.
TEST_F(DayWorldTest, NationalElevenStaysWithTheAssistantStandingInForAnInjuredPlayer)
{
    enum Role { NO_ROLE, KEEPER, OPENING_BOWLER };
    for (Role role : {NO_ROLE, KEEPER, OPENING_BOWLER}) {
        SCOPED_TRACE(role);
        TearDown();
        SetUp();
        AddUser(0, 1);
        int32_t other = 0;
        CCountry& nation = UserNationWithEleven(other);
        ASSERT_GT(other, 0);
        int32_t player = nation.mi_eleven[4];
        for (int i = 0; role == NO_ROLE && i < CCountry::ELEVEN; ++i) {
            const int32_t p = nation.mi_eleven[i];
            if (p != nation.mi_captain && p != nation.mi_wicketKeeper && p != nation.mi_openingBowler1 &&
                p != nation.mi_openingBowler2)
                player = p;
        }
        if (role == KEEPER)
            player = nation.mi_wicketKeeper;
        else if (role == OPENING_BOWLER)
            player = nation.mi_openingBowler2;
        const int slot = static_cast<int>(std::find(std::begin(nation.mi_eleven), std::end(nation.mi_eleven), player) -
                                          std::begin(nation.mi_eleven));
        ASSERT_LT(slot, CCountry::ELEVEN);
        const CCountry before = nation;
        g_Players[static_cast<size_t>(player)].mb_injured = 1;
        g_Players[static_cast<size_t>(player)].mi_injuryDays = 10;
        AddFixtureToday(COMPID_SERIES_TEST + 1, 1, other);

        m_calendar.AdvanceDay(); // today's fixtures
        m_calendar.AdvanceDay(); // the national page
        ASSERT_EQ(CurrentScreen(), COUNTRY_SCREEN);
        ExpectStandInsFitted(before, nation, {player});
        const std::vector<int32_t> standIns = PlayingOrder(nation, PlayingOrder(before, {}));
        ASSERT_EQ(standIns.size(), 1u);
        const int32_t standIn = standIns.front();
        EXPECT_TRUE(nation.IsInSelectionList(standIn));
        EXPECT_EQ(std::count(std::begin(nation.mi_eleven), std::end(nation.mi_eleven), standIn), 1);
        EXPECT_TRUE(IsNationalSelectionComplete(nation));
        EXPECT_TRUE(CareerProblems().empty());
    }
}

// A role held by a player outside the eleven, at a club or a national side
// of the user: the assistant's holder of it takes it when he is in the
// eleven, the eleven itself stays; without such a holder the role is left
// for the user to give, and the selection check asks for it.
TEST_F(DayWorldTest, ARoleHeldOutsideTheElevenGoesToThePlayerTheAssistantGivesIt)
{
    struct Case {
        const char* name;
        bool national;
        int32_t CTeam::*clubRole;
        int32_t CCountry::*nationRole;
        int pickValue;
    };
    const Case cases[] = {
        {"club captain", false, &CTeam::mi_captain, nullptr, SELECTION_CAPTAIN},
        {"club keeper", false, &CTeam::mi_wicketKeeper, nullptr, SELECTION_KEEPER},
        {"nation captain", true, nullptr, &CCountry::mi_captain, SELECTION_CAPTAIN},
        {"nation opening bowler", true, nullptr, &CCountry::mi_openingBowler1, SELECTION_OPENING_BOWLER1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        int32_t other = 0;
        std::vector<int32_t> eleven;
        int32_t* role = nullptr;
        TeamSelection pick{};
        if (c.national) {
            AddUser(0, 1);
            CCountry& nation = UserNationWithEleven(other);
            const auto reserve = std::find_if(nation.mv_oneDaySelection.begin(), nation.mv_oneDaySelection.end(),
                                              [&nation](int32_t p) {
                                                  return std::find(std::begin(nation.mi_eleven), std::end(nation.mi_eleven),
                                                                   p) == std::end(nation.mi_eleven);
                                              });
            ASSERT_NE(reserve, nation.mv_oneDaySelection.end());
            role = &(nation.*c.nationRole);
            *role = *reserve;
            eleven.assign(std::begin(nation.mi_eleven), std::end(nation.mi_eleven));
            AddFixtureToday(COMPID_SERIES_TEST + 1, 1, other);
            pick = PickTeamSelection(1, 1, 1, FixtureVenue(g_Fixtures.back()));
        } else {
            AddUser(HOME_CLUB, 0);
            CTeam& club = *FindTeam(HOME_CLUB);
            StoreComputerEleven(club, HOME_CLUB, 0, 1);
            const auto reserve = std::find_if(std::begin(club.mi_squad), std::end(club.mi_squad), [&club](int32_t p) {
                return p > 0 && std::find(std::begin(club.mi_eleven), std::end(club.mi_eleven), p) ==
                                    std::end(club.mi_eleven);
            });
            ASSERT_NE(reserve, std::end(club.mi_squad));
            role = &(club.*c.clubRole);
            *role = *reserve;
            eleven.assign(std::begin(club.mi_eleven), std::end(club.mi_eleven));
            AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB);
            pick = PickTeamSelection(HOME_CLUB, 0, 0, FixtureVenue(g_Fixtures.back()));
        }
        ASSERT_FALSE(IsFailedSelection(pick));
        // The assistant's holders of the role (either of his opening
        // bowlers for an opening bowler's), the first in the eleven who is
        // not the other opening bowler already.
        const bool opener = c.pickValue == SELECTION_OPENING_BOWLER1;
        const int32_t otherOpener = c.national ? FindCountry(1)->mi_openingBowler2 : -1;
        std::vector<int> values = {c.pickValue};
        if (opener)
            values.push_back(SELECTION_OPENING_BOWLER2);
        int32_t expected = -1;
        for (int value : values) {
            const int32_t holder = pick[static_cast<size_t>(pick[static_cast<size_t>(value)])];
            if (expected == -1 && std::find(eleven.begin(), eleven.end(), holder) != eleven.end() &&
                (!opener || holder != otherOpener))
                expected = holder;
        }

        m_calendar.AdvanceDay(); // today's fixtures
        m_calendar.AdvanceDay(); // the selection page
        ASSERT_EQ(CurrentScreen(), c.national ? COUNTRY_SCREEN : TEAM_SCREEN);
        const int32_t* shown = c.national ? FindCountry(1)->mi_eleven : FindTeam(HOME_CLUB)->mi_eleven;
        EXPECT_EQ(std::vector<int32_t>(shown, shown + 11), eleven);
        EXPECT_EQ(*role, expected);
    }
}

// ------------------------------------------- the evening and the scorecard

TEST_F(DayWorldTest, ScorecardThenScoreboardThenTheEndOfTheDay)
{
    CMatch shown;
    g_scorecardMatch = &shown;
    m_calendar.mi_dayStep = DAYSTEP_SCORECARD;
    // The user's match ended in the early afternoon.
    m_calendar.m_date.mi_hours = 13;
    m_calendar.m_date.mi_minutes = 28;
    ShellSwitchScreen(MATCH_SCREEN);

    m_calendar.AdvanceDay();
    EXPECT_EQ(CurrentScreen(), SCORECARD_SCREEN);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCORECARD);

    m_calendar.AdvanceDay();
    EXPECT_EQ(CurrentScreen(), TODAYS_SCOREBOARD_SCREEN);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCOREBOARD);
    EXPECT_EQ(g_scoreboardDate.mi_day, 10);
    EXPECT_EQ(g_scoreboardDate.mi_month, 10);
    // The scoreboard is the evening's, and so is the clock every page shows.
    EXPECT_EQ(m_calendar.m_date.mi_hours, 22);
    EXPECT_EQ(m_calendar.m_date.mi_minutes, 45);

    g_scorecardMatch = nullptr;
    m_calendar.AdvanceDay();
    EXPECT_EQ(m_calendar.m_date.mi_day, 11);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
    EXPECT_EQ(CurrentScreen(), MAIN_SCREEN);
}

TEST_F(DayWorldTest, HolidaySkipsTheScorecardInsteadOfWaitingForIt)
{
    CMatch shown;
    g_scorecardMatch = &shown;
    AutoSimScreen_Start(AUTOSIM_HOLIDAY);
    m_calendar.mi_dayStep = DAYSTEP_SCORECARD;

    // The holiday screen stays up over the day's scoreboard.
    m_calendar.mb_holiday = 1;
    m_calendar.AdvanceDay();
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_END);
    EXPECT_EQ(CurrentScreen(), AUTOSIM_SCREEN);
    EXPECT_EQ(AdvanceUntilTomorrow(true, 5), 1);
    EXPECT_EQ(CurrentScreen(), AUTOSIM_SCREEN);
    g_scorecardMatch = nullptr;
}

TEST_F(DayWorldTest, UserMatchGoingOnIntoANewDayEndsAHolidayAsItsFirstDayDoes)
{
    AddUser(HOME_CLUB, 0);
    SelectEleven(*FindTeam(HOME_CLUB), HOME_CLUB, 0);
    AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB);
    m_calendar.AdvanceDay(); // today's fixtures
    m_calendar.AdvanceDay(); // the team page
    m_calendar.AdvanceDay(); // the toss
    ASSERT_EQ(m_calendar.mi_dayStep, DAYSTEP_MATCH_SCREEN);
    // The day's play over as the match screen leaves it: the match at its
    // close of play, the day at its scorecard.
    CMatch& user = OnlyLiveMatch();
    user.mi_status = MATCHSTATUS_CLOSE_OF_PLAY;
    m_calendar.mi_dayStep = DAYSTEP_SCORECARD;
    ASSERT_LE(AdvanceUntilTomorrow(), 3);

    // Away from the next morning's home page: the user is back for his
    // match's second day, which nobody has played for him.
    AutoSimScreen_Start(AUTOSIM_HOLIDAY);
    m_calendar.AdvanceDay();
    EXPECT_EQ(m_calendar.mb_holiday, 0);
    EXPECT_TRUE(user.HasHumanSide());
    EXPECT_EQ(BallsBowled(user), 0);
    EXPECT_EQ(CurrentScreen(), TOSS_SCREEN) << "nothing else starts today";
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(DayWorldTest, UserMatchStepWithoutAUserMatchSimulatesTheDayInstead)
{
    // The user's fixture made no match (its competition plays none): the
    // day's other match is simulated rather than the day waiting for ever.
    const int32_t computer = AddFixtureToday(CUP, OTHER_CLUB, 1104).mi_fixtureNumber;
    m_calendar.CreateMatch(computer);
    m_calendar.mi_dayStep = DAYSTEP_USER_MATCH;

    m_calendar.AdvanceDay();
    EXPECT_GT(BallsBowled(OnlyLiveMatch()), 0);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCOREBOARD);
    EXPECT_LE(AdvanceUntilTomorrow(), 1);
}

// ------------------------------------------------------- the stall guard

TEST_F(DayWorldTest, MatchThatCannotReachItsCloseOfPlayStaysLiveAndTheDayGoesOn)
{
    // A user's match among the day's simulation (a second human coach's,
    // say) waits for an answer nobody gives.
    AddUser(HOME_CLUB, 0);
    SelectEleven(*FindTeam(HOME_CLUB), HOME_CLUB, 0);
    m_calendar.CreateMatch(AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB).mi_fixtureNumber);
    CMatch& match = OnlyLiveMatch();
    match.mb_dayStarted = 1;
    match.mi_decision = DECISION_WAIT_USER;
    m_calendar.mi_dayStep = DAYSTEP_SIMULATE;

    m_calendar.AdvanceDay();
    EXPECT_EQ(match.mi_status, MATCHSTATUS_PLAY);
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems()[0].find("status 600, decision 605"), std::string::npos) << CareerProblems()[0];
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCOREBOARD);

    EXPECT_EQ(AdvanceUntilTomorrow(), 1);
    EXPECT_EQ(g_LiveMatches.size(), 1u);
}

// ----------------------------------------------------- the histories

TEST_F(DayWorldTest, ScoreboardOfAnEarlierDayLeavesTheHistories)
{
    struct Case {
        int day, month, year; // the scoreboard's date; today is 10/10/2007
        uint8_t dayChanged;
        bool dropped;
    };
    const Case cases[] = {
        {10, 10, 2007, 0, false},
        {9, 10, 2007, 1, false},
        {8, 10, 2007, 1, true},
        {10, 9, 2007, 0, true},
        {10, 10, 2006, 0, true},
        {30, 9, 2007, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day * 10000 + c.month * 100 + c.year % 100);
        g_scoreboardDate.mi_day = c.day;
        g_scoreboardDate.mi_month = c.month;
        g_scoreboardDate.mi_year = c.year;
        CShellStandIn& shell = ShellStandIn();
        shell.mv_back = {TODAYS_SCOREBOARD_SCREEN, TEAM_SCREEN, TODAYS_SCOREBOARD_SCREEN};
        shell.mv_forward = {TODAYS_SCOREBOARD_SCREEN};
        shell.mi_currentScreen = MATCH_SCREEN;
        m_calendar.mi_dayStep = DAYSTEP_MATCH_SCREEN; // nothing else happens
        m_calendar.AdvanceDay();

        EXPECT_EQ(shell.mb_dayChanged, c.dayChanged);
        if (c.dropped) {
            EXPECT_EQ(shell.mv_back, std::vector<int32_t>({TEAM_SCREEN}));
            EXPECT_TRUE(shell.mv_forward.empty());
        } else {
            EXPECT_EQ(shell.mv_back.size(), 3u);
            EXPECT_EQ(shell.mv_forward.size(), 1u);
        }
    }
}

// ------------------------------------------------ which user sides play

TEST_F(DayWorldTest, UserTeamPlaysTodayComparesTheSideTheCompetitionNames)
{
    AddUser(HOME_CLUB, 1);
    struct Case {
        int32_t competition, home, away;
        bool plays;
    };
    const Case cases[] = {
        {CUP, AWAY_CLUB, HOME_CLUB, true},
        {CUP, AWAY_CLUB, OTHER_CLUB, false},
        {502, HOME_CLUB, 2, true},   // tour: the club at home
        {503, AWAY_CLUB, 1, true},   // the nation away
        {504, 1, HOME_CLUB, false},  // neither in its place
        {560, HOME_CLUB, 3, true},
        {600, 2, 1, true},
        {601, 1, 3, true},
        {505, 3, 1, true},
        {509, HOME_CLUB, 2, false},  // both sides nations here
        {500, 2, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competition * 10000 + c.home);
        CFixture f;
        f.mi_competitionId = c.competition;
        f.mi_homeId = c.home;
        f.mi_awayId = c.away;
        g_TodaysFixtures = {f};
        g_LiveMatches.clear();
        EXPECT_EQ(UserTeamPlaysToday(), c.plays);

        // A match still live from an earlier day counts the same way.
        g_TodaysFixtures.clear();
        auto match = std::make_unique<CMatch>();
        match->mi_competitionId = c.competition;
        match->mi_homeId = c.home;
        match->mi_awayId = c.away;
        g_LiveMatches.push_back(std::move(match));
        EXPECT_EQ(UserTeamPlaysToday(), c.plays);
    }

    // A coach index from a damaged calendar serves nobody.
    m_calendar.mi_userCoachIndex = 5;
    EXPECT_FALSE(UserTeamPlaysToday());
    m_calendar.mi_userCoachIndex = -1;
    EXPECT_FALSE(UserTeamPlaysToday());
}

// ------------------------------------------------------------ holidays

TEST_F(DayWorldTest, HolidayCompletesAnIncompleteUserEleven)
{
    enum Start { AWAY_ALL_DAY, AWAY_FROM_THE_TEAM_PAGE };
    for (Start start : {AWAY_ALL_DAY, AWAY_FROM_THE_TEAM_PAGE}) {
        SCOPED_TRACE(start);
        TearDown();
        SetUp();
        AddUser(HOME_CLUB, 0);
        // His eleven names an injured player and no captain: the match would
        // take it as it stands.
        CTeam& club = *FindTeam(HOME_CLUB);
        SelectEleven(club, HOME_CLUB, 0);
        const int32_t injured = club.mi_eleven[3];
        g_Players[static_cast<size_t>(injured)].mb_injured = 1;
        g_Players[static_cast<size_t>(injured)].mi_injuryDays = 10; // still out tomorrow
        club.mi_captain = 0;
        const int32_t fixture = AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB).mi_fixtureNumber;
        if (start == AWAY_FROM_THE_TEAM_PAGE) {
            m_calendar.AdvanceDay(); // today's fixtures
            m_calendar.AdvanceDay(); // the team page
            ASSERT_EQ(m_calendar.mi_dayStep, DAYSTEP_CHECK_SELECTION);
            AutoSimScreen_Start(AUTOSIM_HOLIDAY);
        }

        EXPECT_LE(AdvanceUntilTomorrow(true), 4);

        for (int32_t index : club.mi_eleven) {
            EXPECT_GT(index, 0);
            EXPECT_NE(index, injured);
        }
        EXPECT_GT(club.mi_captain, 0);
        EXPECT_GT(club.mi_wicketKeeper, 0);
        EXPECT_NE(club.mi_openingBowler1, club.mi_openingBowler2);
        const CMatch& match = OnlyLiveMatch();
        EXPECT_EQ(FindFixture(fixture)->mi_status, FIXTURE_MATCH_CREATED);
        EXPECT_EQ(FindFixture(fixture)->mi_matchId, match.mi_matchId);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(match.m_home.m_players[i].mi_player, club.mi_eleven[i]);
        // Played by the computer for the absent user.
        EXPECT_GT(BallsBowled(match), 0);
        EXPECT_EQ(match.mb_homeHuman, 0);
        EXPECT_EQ(match.mb_watched, 0);
        EXPECT_EQ(match.mb_decisionFrequency, 1);
        EXPECT_TRUE(ShellStandIn().mv_messages.empty());
        EXPECT_TRUE(CareerProblems().empty());
        EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
    }
}

TEST_F(DayWorldTest, HolidayBegunAtTheMatchScreenEndsTheDayAndTheComputerCaptainsOn)
{
    AddUser(HOME_CLUB, 0);
    SelectEleven(*FindTeam(HOME_CLUB), HOME_CLUB, 0);
    AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB);
    AddFixtureToday(CUP, OTHER_CLUB, 1104);
    m_calendar.AdvanceDay(); // today's fixtures
    m_calendar.AdvanceDay(); // the team page
    m_calendar.AdvanceDay(); // the toss
    ASSERT_EQ(m_calendar.mi_dayStep, DAYSTEP_MATCH_SCREEN);
    ASSERT_EQ(CurrentScreen(), TOSS_SCREEN);

    AutoSimScreen_Start(AUTOSIM_HOLIDAY);
    EXPECT_LE(AdvanceUntilTomorrow(true), 2);

    ASSERT_EQ(g_LiveMatches.size(), 2u);
    CMatch& user = *g_LiveMatches[0];
    EXPECT_NE(user.mi_tossChoice, TOSS_NONE); // the computer tossed for him
    EXPECT_GT(BallsBowled(user), 0);
    EXPECT_EQ(user.mi_status, MATCHSTATUS_CLOSE_OF_PLAY); // a four-day match
    EXPECT_FALSE(user.HasHumanSide());
    EXPECT_TRUE(CareerProblems().empty());

    // Back from the holiday the next morning: the match goes on without
    // waiting for him.
    m_calendar.mb_holiday = 0;
    const int ballsBefore = BallsBowled(user);
    EXPECT_LE(AdvanceUntilTomorrow(), 2);
    EXPECT_GT(BallsBowled(user), ballsBefore);
    EXPECT_FALSE(user.HasHumanSide());
    EXPECT_TRUE(CareerProblems().empty());
}

// ------------------------------------------- state from a damaged saved game

TEST_F(DayWorldTest, DamagedDayStateNeverStallsTheDay)
{
    // A step no call knows starts the day again, with a line saying so.
    for (int32_t step : {6, 11, 14, -1, 99}) {
        SCOPED_TRACE(step);
        ClearDayState();
        m_calendar.mi_dayStep = step;
        const int day = m_calendar.m_date.mi_day;
        m_calendar.AdvanceDay();
        EXPECT_NE(m_calendar.m_date.mi_day, day); // a day without matches: over in one call
        EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_START);
        EXPECT_EQ(CareerProblems().size(), 1u);
    }

    // The selection check with no side left to check goes on to the matches.
    ClearDayState();
    AddFixtureToday(CUP, OTHER_CLUB, 1104);
    m_calendar.AdvanceDay(); // today's fixtures
    g_TodaysFixtures.front().mi_status = FIXTURE_HUMAN_TODAY;
    m_calendar.mi_dayStep = DAYSTEP_CHECK_SELECTION;
    m_calendar.AdvanceDay();
    EXPECT_EQ(g_LiveMatches.size(), 1u);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCOREBOARD);
    EXPECT_TRUE(CareerProblems().empty());
}

} // namespace dayadvancetest
