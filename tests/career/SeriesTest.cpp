// The international-series mode's game: the venue lists and default venues
// of the schedule, the readiness of the human side, the start of a match
// (simulated, or handed to the toss), the Play button's preparation and
// the reset of the mode.
#include "SeriesFixture.h"

#include "career/Coaching.h"
#include "career/DayAdvance.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/RecordBooks.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace seriestest {

namespace {

class SeriesTest : public SeriesWorldTest {};

// The venue lists of three nations: seven grounds once each, three once
// each, and a nation of one ground keeping ten entries of it.
TEST_F(SeriesTest, VenueListsFollowTheHomeNationsGrounds)
{
    struct Case {
        int32_t nation;
        size_t entries;
        size_t grounds;
    } cases[] = {{SERIES_AUSTRALIA, 7, 7}, {SERIES_ENGLAND, 3, 3}, {SERIES_KENYA, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nation);
        RebuildSeriesVenues(c.nation);
        EXPECT_EQ(g_seriesVenues.size(), c.entries);
        EXPECT_EQ(std::set<int32_t>(g_seriesVenues.begin(), g_seriesVenues.end()).size(), c.grounds);
        for (int32_t id : g_seriesVenues) {
            ASSERT_NE(FindGround(id), nullptr);
            EXPECT_EQ(FindGround(id)->mi_countryId, c.nation);
        }
    }
}

// Each kind counts its own matches for its default venue, entry c of the
// venue list (its size wrapping round); a removed Test gives its number
// back. A kind or spare the schedule does not know changes nothing.
TEST_F(SeriesTest, DefaultVenuesByKindAndRefusals)
{
    Schedule(SERIES_ENGLAND, SERIES_AUSTRALIA, {SERIESMATCH_TEST, SERIESMATCH_ODI, SERIESMATCH_TEST});
    const std::vector<int32_t> venues = g_seriesVenues;
    ASSERT_EQ(venues.size(), 3u);
    auto venuesOf = [] {
        std::vector<int32_t> out;
        for (const CSeriesMatch& e : g_seriesSchedule)
            out.push_back(e.mi_venue);
        return out;
    };
    EXPECT_EQ(venuesOf(), (std::vector<int32_t>{venues[0], venues[0], venues[1]}));
    EXPECT_EQ(g_seriesMatchCount, 3);
    EXPECT_STREQ(g_seriesTitle, "England vs Australia");
    for (const CSeriesMatch& e : g_seriesSchedule) {
        EXPECT_EQ(e.mi_spare, SERIES_SPARE);
        EXPECT_EQ(e.mi_homeTeam, SERIES_ENGLAND);
        EXPECT_EQ(e.mi_awayTeam, SERIES_AUSTRALIA);
        EXPECT_EQ(e.mi_state, SERIESMATCHSTATE_NOTPLAYED);
        EXPECT_EQ(e.mi_result, SERIESRESULT_NONE);
    }

    // A third Test, then the first removed: two Tests left, and the next
    // Test takes entry 2 of the list.
    ASSERT_EQ(AddSeriesMatch(SERIESMATCH_TEST, SERIES_SPARE), SERIESADD_OK);
    ASSERT_TRUE(RemoveSeriesMatch(0));
    EXPECT_EQ(g_seriesTestCount, 2);
    EXPECT_EQ(g_seriesMatchCount, 3);
    ASSERT_EQ(AddSeriesMatch(SERIESMATCH_TEST, SERIES_SPARE), SERIESADD_OK);
    EXPECT_EQ(g_seriesSchedule.back().mi_venue, venues[2]);
    // A fourth English Test: the three grounds come round to the first.
    ASSERT_EQ(AddSeriesMatch(SERIESMATCH_TEST, SERIES_SPARE), SERIESADD_OK);
    EXPECT_EQ(g_seriesSchedule.back().mi_venue, venues[0]);
    EXPECT_EQ(g_seriesTestCount, 4);

    // Refused, nothing changed: an unknown kind, a negative spare, a sixth
    // match.
    ASSERT_TRUE(RemoveSeriesMatch(4));
    const std::vector<CSeriesMatch> before = g_seriesSchedule;
    const int32_t counts[3] = {g_seriesTestCount, g_seriesOdiCount, g_seriesT20Count};
    struct Refusal {
        int32_t kind, spare;
    } refusals[] = {{804, SERIES_SPARE}, {SERIESMATCH_TEST, -1}, {0, SERIES_SPARE}};
    for (const Refusal& r : refusals) {
        EXPECT_EQ(AddSeriesMatch(r.kind, r.spare), SERIESADD_REFUSED) << r.kind << " " << r.spare;
        EXPECT_EQ(g_seriesSchedule.size(), before.size());
        EXPECT_EQ(g_seriesTestCount, counts[0]);
        EXPECT_EQ(g_seriesOdiCount, counts[1]);
        EXPECT_EQ(g_seriesT20Count, counts[2]);
    }
    ASSERT_EQ(AddSeriesMatch(SERIESMATCH_T20, SERIES_SPARE), SERIESADD_OK);
    EXPECT_EQ(AddSeriesMatch(SERIESMATCH_T20, SERIES_SPARE), SERIESADD_REFUSED);
    EXPECT_EQ(g_seriesSchedule.size(), 5u);
    EXPECT_EQ(g_seriesT20Count, 1);
    // The sides are locked while the schedule holds entries.
    EXPECT_FALSE(ChooseSeriesSides(SERIES_INDIA, SERIES_KENYA));
    EXPECT_EQ(g_seriesHomeTeam, SERIES_ENGLAND - 1);
}

// The human side's eleven: complete, or each way it is not.
TEST_F(SeriesTest, ReadinessOfTheHumanSide)
{
    Schedule(SERIES_INDIA, SERIES_ENGLAND, {SERIESMATCH_ODI}, 0, 1);
    g_seriesMatchIndex = 0;
    SelectEleven(SERIES_ENGLAND, true);
    CCountry& england = *FindCountry(SERIES_ENGLAND);
    const CCountry saved = england;
    struct Case {
        const char* what;
        std::function<void(CCountry&)> spoil;
        bool ready;
    };
    const Case cases[] = {
        {"complete", [](CCountry&) {}, true},
        {"an opener twice", [](CCountry& n) { n.mi_openingBowler2 = n.mi_openingBowler1; }, false},
        {"an eleven slot 0", [](CCountry& n) { n.mi_eleven[6] = 0; }, false},
        {"an eleven slot empty", [](CCountry& n) { n.mi_eleven[2] = -1; }, false},
        {"captain 0", [](CCountry& n) { n.mi_captain = 0; }, false},
        {"keeper 0", [](CCountry& n) { n.mi_wicketKeeper = 0; }, false},
        {"an opening bowler 0", [](CCountry& n) { n.mi_openingBowler1 = 0; }, false},
        {"an injured player",
         [](CCountry& n) { g_Players[static_cast<size_t>(n.mi_eleven[4])].mb_injured = 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        england = saved;
        for (int32_t index : england.mi_eleven)
            g_Players[static_cast<size_t>(index)].mb_injured = 0;
        c.spoil(england);
        EXPECT_EQ(IsSeriesSquadReady(), c.ready);
        // The day advance asks the same of a human national side.
        EXPECT_EQ(IsNationalSelectionComplete(england), c.ready);
    }
    // The side examined is the human one (the touring side here): India's
    // empty eleven does not count.
    england = saved;
    for (int32_t index : england.mi_eleven)
        g_Players[static_cast<size_t>(index)].mb_injured = 0;
    EXPECT_TRUE(IsSeriesSquadReady());
    g_seriesMatchIndex = 1;
    EXPECT_FALSE(IsSeriesSquadReady());
}

// Play on a computer Test: the December calendar for a home side other
// than England, the match made from the series fixture (601, the Test
// elevens from the Test lists), played to its end with the calendar a day
// on at each close of play, booked as entry 0 and finished match 0.
TEST_F(SeriesTest, AComputerTestIsSimulatedAndBooked)
{
    Schedule(SERIES_AUSTRALIA, SERIES_ENGLAND, {SERIESMATCH_TEST, SERIESMATCH_ODI});
    const CSeriesPlay play = PlayNextSeriesMatch();
    EXPECT_EQ(play.mi_action, SERIESPLAY_COMPUTER);
    EXPECT_EQ(play.mi_index, 0);
    EXPECT_TRUE(CareerProblems().empty()) << CareerProblems().front();
    ASSERT_EQ(g_FinishedMatches.size(), 1u);
    EXPECT_TRUE(g_LiveMatches.empty());
    const CMatch& m = *g_FinishedMatches.front();
    EXPECT_EQ(m.mi_status, MATCHSTATUS_FINISHED);
    EXPECT_EQ(m.mi_competitionId, 601);
    EXPECT_EQ(m.mi_matchType, MATCHTYPE_TEST);
    EXPECT_EQ(m.mi_length, 5);
    EXPECT_EQ(m.mi_groundId, g_seriesVenues[0]);
    EXPECT_EQ(m.mi_sideKinds, SIDEKINDS_NATIONS);
    EXPECT_EQ(m.mi_followOnMargin, 200);
    EXPECT_EQ(m.m_startDate.mi_day, 5);
    EXPECT_EQ(m.m_startDate.mi_month, 12);
    EXPECT_EQ(m.m_startDate.mi_year, 2007);
    EXPECT_EQ(m.m_lastDay.mi_day, 9);
    EXPECT_EQ(m.m_lastDay.mi_hours, 18);
    // Every close of play moved the calendar on a day.
    EXPECT_GE(m.mi_dayIndex, 2);
    EXPECT_EQ(m_calendar.m_date.mi_day, 5 + m.mi_dayIndex);
    EXPECT_EQ(m_calendar.m_date.mi_month, 12);
    // The computer picked both elevens from the Test lists.
    for (const auto& [side, id] : {std::pair{&m.m_home, SERIES_AUSTRALIA}, std::pair{&m.m_away, SERIES_ENGLAND}}) {
        const std::vector<int32_t>& list = FindCountry(id)->mv_testSelection;
        for (const CMatchPlayer& p : side->m_players)
            EXPECT_NE(std::find(list.begin(), list.end(), p.mi_player), list.end()) << id << " " << p.mi_player;
    }
    // Booked: entry, tally, sentence, records.
    const CSeriesMatch& e = g_seriesSchedule[0];
    EXPECT_EQ(e.mi_state, SERIESMATCHSTATE_FINISHED);
    EXPECT_EQ(g_seriesMatchIndex, 0);
    EXPECT_EQ(g_seriesHomeWins + g_seriesAwayWins + g_seriesDraws + g_seriesTies, 1);
    EXPECT_NE(g_seriesStatusText[0], '\0');
    EXPECT_EQ(g_seriesSchedule[1].mi_state, SERIESMATCHSTATE_NOTPLAYED);
    // Its innings know their top scorers.
    EXPECT_GE(m.m_innings[0].mi_topScorers[0], 0);
}

// Play on an entry with a human side prepares it and opens his page; the
// shell's Continue then starts it, which asks for the toss with the match
// live and shown, its user side's own eleven in it.
TEST_F(SeriesTest, AHumanSidesMatchGoesToHisPageThenToTheToss)
{
    Schedule(SERIES_ENGLAND, SERIES_INDIA, {SERIESMATCH_ODI}, 1, 0);
    ShellStandIn().mi_currentScreen = INTERNATIONAL_SERIES_SCREEN;
    const CSeriesPlay play = PlayNextSeriesMatch();
    EXPECT_EQ(play.mi_action, SERIESPLAY_HUMAN);
    EXPECT_EQ(ShellStandIn().mi_currentScreen, COUNTRY_SCREEN);
    EXPECT_EQ(g_countryPageId, SERIES_ENGLAND);
    EXPECT_EQ(g_countryPageCode, COUNTRY_PAGE_SELECTION);
    EXPECT_TRUE(g_LiveMatches.empty());

    SelectEleven(SERIES_ENGLAND, true);
    ASSERT_TRUE(IsSeriesSquadReady());
    StartSeriesMatch(g_seriesMatchIndex);
    EXPECT_EQ(ShellStandIn().mi_currentScreen, TOSS_SCREEN);
    ASSERT_EQ(g_LiveMatches.size(), 1u);
    const CMatch& m = *g_LiveMatches.front();
    EXPECT_EQ(m.mi_competitionId, 505);
    EXPECT_EQ(m.mb_watched, 1);
    EXPECT_EQ(m.mb_homeHuman, 1);
    EXPECT_EQ(m.mb_awayHuman, 0);
    EXPECT_EQ(m.m_clock.mi_hours, 10);
    EXPECT_EQ(m.m_clock.mi_minutes, 30);
    EXPECT_EQ(m.m_startDate.mi_month, 6);
    EXPECT_EQ(m.m_conditions.mi_oversPerBowler, 10);
    EXPECT_EQ(g_seriesSchedule[0].mi_state, SERIESMATCHSTATE_STARTED);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(m.m_home.m_players[i].mi_player, FindCountry(SERIES_ENGLAND)->mi_eleven[i]);

    // Play again goes back to the match; a booked series has nothing left.
    EXPECT_EQ(PlayNextSeriesMatch().mi_action, SERIESPLAY_LIVE);
    EXPECT_EQ(ShellStandIn().mi_currentScreen, MATCH_SCREEN);
    FinishSeriesMatch();
    EXPECT_EQ(PlayNextSeriesMatch().mi_action, SERIESPLAY_NOTHING);
}

// A start the schedule cannot take is refused with a problem line and
// changes nothing.
TEST_F(SeriesTest, StartRefusals)
{
    Schedule(SERIES_AUSTRALIA, SERIES_ENGLAND, {SERIESMATCH_T20, SERIESMATCH_T20});
    PrepareNextSeriesMatch();
    struct Case {
        const char* what;
        std::function<void()> set;
        int32_t index;
    };
    const Case cases[] = {
        {"an index outside the schedule", [] {}, 2},
        {"no index", [] {}, -1},
        {"an entry already finished", [] { g_seriesSchedule[0].mi_state = SERIESMATCHSTATE_FINISHED; }, 0},
        {"a live match already there", [] { g_LiveMatches.push_back(std::make_unique<CMatch>()); }, 0},
        {"a fixture of other sides", [] { g_seriesFixture.mi_awayId = SERIES_INDIA; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrepareNextSeriesMatch();
        g_seriesSchedule[0].mi_state = SERIESMATCHSTATE_NOTPLAYED;
        g_LiveMatches.clear();
        ClearCareerProblems();
        c.set();
        const std::vector<CSeriesMatch> before = g_seriesSchedule;
        const size_t live = g_LiveMatches.size();
        StartSeriesMatch(c.index);
        EXPECT_EQ(CareerProblems().size(), 1u);
        EXPECT_EQ(g_LiveMatches.size(), live);
        EXPECT_TRUE(g_FinishedMatches.empty());
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(g_seriesSchedule[i].mi_state, before[i].mi_state);
    }
}

// The game half of Play: one series coach, the human side's nation marked,
// the calendar on 5 June (a series in England) or 5 December, with its
// season, day number and month index, the forecasts a day on, the fixture
// of the entry.
TEST_F(SeriesTest, PreparationOfTheNextMatch)
{
    struct Case {
        int32_t home, away;
        uint8_t homeHuman, awayHuman;
        int32_t kind;
        int32_t month, season, dayNumber, competition, humanNation;
    } cases[] = {
        {SERIES_ENGLAND, SERIES_INDIA, 0, 1, SERIESMATCH_TEST, 6, 364, 65, 601, SERIES_INDIA},
        {SERIES_AUSTRALIA, SERIES_ENGLAND, 1, 0, SERIESMATCH_ODI, 12, 365, 65, 505, SERIES_AUSTRALIA},
        {SERIES_INDIA, SERIES_KENYA, 0, 0, SERIESMATCH_T20, 12, 365, 65, 509, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home);
        ResetSeries();
        // A coach of an earlier series is still there.
        g_Staff.push_back(MakeHumanCoach(0, "Old", "Coach"));
        g_UserCoaches.assign(2, CUserCoach{});
        g_UserCoaches[0].m_coach = g_Staff.back();
        const size_t staff = g_Staff.size();
        FindCountry(c.away)->mb_humanManaged = 1;
        Schedule(c.home, c.away, {c.kind}, c.homeHuman, c.awayHuman);
        const std::vector<float> forecast = g_Climates.front().mv_forecast;

        const CSeriesPlay play = PrepareNextSeriesMatch();
        EXPECT_EQ(play.mi_action, c.humanNation ? SERIESPLAY_HUMAN : SERIESPLAY_COMPUTER);
        EXPECT_EQ(play.mi_index, 0);
        EXPECT_EQ(g_seriesMatchIndex, 0);
        EXPECT_EQ(g_seriesStarted, 1);
        ASSERT_EQ(g_UserCoaches.size(), 1u);
        const CStaff& coach = g_UserCoaches[0].m_coach;
        EXPECT_STREQ(coach.ms_firstName, "Pellam");
        EXPECT_STREQ(coach.ms_surname, "Wrenshaw");
        EXPECT_EQ(coach.mi_countryId, c.humanNation ? c.humanNation : c.home);
        EXPECT_EQ(g_UserCoaches[0].mb_dayStarted, 1);
        // The old coach's staff record made way for the new one's.
        EXPECT_EQ(g_Staff.size(), staff);
        EXPECT_EQ(g_Staff.back().mi_id, coach.mi_id);
        EXPECT_EQ(FindCountry(c.home)->mb_humanManaged, c.humanNation == c.home ? 1 : 0);
        EXPECT_EQ(FindCountry(c.away)->mb_humanManaged, c.humanNation == c.away ? 1 : 0);
        const CDate& d = m_calendar.m_date;
        EXPECT_EQ(m_calendar.mi_mode, GAMEMODE_SERIES);
        EXPECT_EQ(d.mi_day, 5);
        EXPECT_EQ(d.mi_month, c.month);
        EXPECT_EQ(d.mi_year, 2007);
        EXPECT_EQ(d.mi_hours, 10);
        EXPECT_EQ(d.mi_minutes, 30);
        EXPECT_EQ(d.mi_seasonId, c.season);
        EXPECT_EQ(d.mi_dayNumber, c.dayNumber);
        EXPECT_EQ(DayNumberToDate(d.mi_dayNumber, d.mi_seasonId).mi_day, 5);
        EXPECT_EQ(m_calendar.mi_monthIndex, c.month - 1);
        EXPECT_NE(g_Climates.front().mv_forecast, forecast);
        const CFixture& f = g_seriesFixture;
        EXPECT_EQ(f.mi_homeId, c.home);
        EXPECT_EQ(f.mi_awayId, c.away);
        EXPECT_EQ(f.mi_competitionId, c.competition);
        EXPECT_EQ(f.mi_groundId, g_seriesSchedule[0].mi_venue);
        EXPECT_EQ(f.m_date.mi_day, 5);
    }
}

// The whole mode back to its start; the title stays for the screen.
TEST_F(SeriesTest, ResetClearsTheWholeMode)
{
    // A computer match played, then one of the touring side's human coach
    // under way.
    Schedule(SERIES_ENGLAND, SERIES_AUSTRALIA, {SERIESMATCH_ODI});
    g_seriesAwayHuman = 1;
    ASSERT_EQ(AddSeriesMatch(SERIESMATCH_ODI, SERIES_SPARE), SERIESADD_OK);
    ASSERT_EQ(AddSeriesMatch(SERIESMATCH_TEST, SERIES_SPARE), SERIESADD_OK);
    Play(2);
    ASSERT_EQ(g_FinishedMatches.size(), 1u);
    ASSERT_EQ(g_LiveMatches.size(), 1u);
    ASSERT_EQ(g_UserCoaches.size(), 1u);
    const int32_t coachId = g_UserCoaches[0].m_coach.mi_id;
    g_scorecardMatch = g_LiveMatches.front().get();
    // A player of each side with this season's international figures, and
    // one of another nation.
    auto playerOf = [](int32_t nation) -> CPlayer& {
        return *std::find_if(g_Players.begin(), g_Players.end(),
                             [nation](const CPlayer& p) { return p.mi_nationality == nation; });
    };
    CPlayer& english = playerOf(SERIES_ENGLAND);
    CPlayer& australian = playerOf(SERIES_AUSTRALIA);
    CPlayer& indian = playerOf(SERIES_INDIA);
    for (CPlayer* p : {&english, &australian, &indian}) {
        p->m_stats[STATS_SEASON_TEST].mi_runs = 120;
        p->m_stats[STATS_SEASON_ODI].mi_wickets = 4;
        p->m_stats[STATS_TEST].mi_runs = 900;
    }
    const int32_t team = english.m_stats[STATS_SEASON_TEST].mi_teamId;
    const std::string title = g_seriesTitle;

    ResetSeries();

    EXPECT_TRUE(g_seriesSchedule.empty());
    EXPECT_EQ(g_seriesMatchIndex, -1);
    EXPECT_TRUE(g_seriesVenues.empty());
    EXPECT_EQ(g_seriesTestCount + g_seriesOdiCount + g_seriesT20Count, 0);
    EXPECT_EQ(g_seriesHomeWins + g_seriesAwayWins + g_seriesDraws + g_seriesTies, 0);
    EXPECT_EQ(g_seriesMatchCount, 0);
    EXPECT_EQ(g_seriesHomeTeam, -1);
    EXPECT_EQ(g_seriesAwayTeam, -1);
    EXPECT_STREQ(g_seriesStatusText, "");
    EXPECT_EQ(std::string(g_seriesTitle), title);
    EXPECT_TRUE(g_LiveMatches.empty());
    EXPECT_TRUE(g_FinishedMatches.empty());
    EXPECT_EQ(g_scorecardMatch, nullptr);
    EXPECT_TRUE(g_UserCoaches.empty());
    EXPECT_TRUE(g_newRecords.empty());
    EXPECT_TRUE(std::none_of(g_Staff.begin(), g_Staff.end(), [coachId](const CStaff& s) { return s.mi_id == coachId; }));
    for (const CCountry& c : g_Countries)
        EXPECT_EQ(c.mb_humanManaged, 0) << c.mi_id;
    EXPECT_EQ(g_seriesHomeHuman, 1);
    EXPECT_EQ(g_seriesAwayHuman, 0);
    EXPECT_EQ(g_seriesStarted, 0);
    // This season's figures of the two sides' players cleared, their
    // blocks' ids kept; careers and other nations untouched.
    EXPECT_EQ(english.m_stats[STATS_SEASON_TEST].mi_runs, 0);
    EXPECT_EQ(english.m_stats[STATS_SEASON_TEST].mi_teamId, team);
    EXPECT_EQ(australian.m_stats[STATS_SEASON_ODI].mi_wickets, 0);
    EXPECT_EQ(english.m_stats[STATS_TEST].mi_runs, 900);
    EXPECT_EQ(indian.m_stats[STATS_SEASON_TEST].mi_runs, 120);
}

} // namespace

} // namespace seriestest
