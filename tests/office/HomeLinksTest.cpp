// The home page's links and quick-link menus: the body's words carry the
// link of their tags into the panel, a clicked link is followed only after
// the page's input is routed and opens the page it names (or nothing when
// the world holds no such record), and the shell's quick-link menus are
// rebuilt from the world: the user's competitions, the nations and their
// domestic competitions, the international menu with its started tours.
#include "career/News.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "screens/matchday/MatchDayScreens.h"
#include "screens/office/HomeLinks.h"
#include "screens/office/HomePage.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/QuickLinks.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/gui/Button.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/TextPanel.h"
#include "shell/platform/Canvas.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Fixture.h"
#include "world/International.h"
#include "world/News.h"
#include "world/Player.h"
#include "world/ScreenState.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include "tests/common/ScreenshotPng.h"
#include "tests/office/OfficeCareerKit.h"
#include "tests/office/OfficePageKit.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace homelinkstest {

namespace {

constexpr int32_t UNSET = -5;
constexpr int32_t ITEM_ID = 40;

template <size_t N>
void Name(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(std::strlen(text), N - 1));
}

void AddPlayer(int32_t index, const char* first, const char* surname)
{
    if (g_Players.size() <= static_cast<size_t>(index))
        g_Players.resize(static_cast<size_t>(index) + 1);
    CPlayer& p = g_Players[static_cast<size_t>(index)];
    p.mi_id = index;
    Name(p.ms_firstName, first);
    Name(p.ms_surname, surname);
}

void AddClub(int32_t id, const char* name, int32_t country)
{
    CTeam club;
    club.mi_id = id;
    club.mi_countryId = country;
    Name(club.ms_name, name);
    g_Teams.push_back(club);
}

void AddNation(int32_t id, const char* name)
{
    CCountry nation;
    nation.mi_id = id;
    Name(nation.ms_name, name);
    g_Countries.push_back(nation);
}

CCompetition& AddCompetition(int32_t id, const char* name, int32_t format = 1)
{
    CCompetition c;
    c.mi_id = id;
    c.mi_format = format;
    Name(c.ms_name, name);
    g_Competitions.push_back(c);
    return g_Competitions.back();
}

void ListTeams(CCompetition& c, std::initializer_list<int32_t> teams)
{
    c.mi_numTeams = 0;
    for (int32_t team : teams)
        c.mi_teamIds[c.mi_numTeams++] = team;
}

// A league of one club for each country: the country's domestic menu then
// has a row.
void AddLeaguesOf(std::initializer_list<int32_t> countries)
{
    int32_t id = 40;
    for (int32_t country : countries) {
        AddClub(1100 + 10 * country, "Club", country);
        ListTeams(AddCompetition(id++, "League"), {1100 + 10 * country});
    }
}

// The season of the tests' tours, the day they start and the day the
// calendar stands on.
constexpr int32_t TOUR_SEASON = 365; // October 2007
constexpr int TOUR_START_DAY = 10;
constexpr int TODAY = 80;

void SetToday(CCalendar& calendar)
{
    calendar.m_date = DayNumberToDate(TODAY, TOUR_SEASON);
}

CTour& AddTour(int32_t kind, int32_t state, int32_t host, int32_t touring)
{
    CTour tour;
    tour.mi_id = static_cast<int32_t>(g_Tours.size()) + 1;
    tour.mi_kind = kind;
    tour.mi_state = state;
    tour.mi_host = host;
    tour.mi_touring = touring;
    tour.mi_seasonId = TOUR_SEASON;
    tour.mi_startDay = TOUR_START_DAY;
    g_Tours.push_back(tour);
    return g_Tours.back();
}

// A match of the tour (of its series, or a twenty-over international with
// competition 509) `days` from today, host v tourists; `matchId` names the
// match made of it, still in the live list when `live`.
void AddTourMatch(const CTour& tour, int32_t competition, int days, int32_t matchId = 0, bool live = false)
{
    CFixture f;
    f.mi_homeId = tour.mi_host;
    f.mi_awayId = tour.mi_touring;
    f.mi_competitionId = competition;
    f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
    f.m_date = DayNumberToDate(TODAY + days, TOUR_SEASON);
    f.mi_matchId = matchId;
    f.mi_status = matchId > 0 ? FIXTURE_MATCH_CREATED : 0;
    g_Fixtures.push_back(f);
    if (live) {
        auto match = std::make_unique<CMatch>();
        match->mi_matchId = matchId;
        match->mi_competitionId = competition;
        match->mi_homeId = tour.mi_host;
        match->mi_awayId = tour.mi_touring;
        match->mi_status = MATCHSTATUS_PLAY;
        g_LiveMatches.push_back(std::move(match));
    }
}

struct Row {
    std::string text;
    int32_t id;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) { return out << "{\"" << row.text << "\", " << row.id << "}"; }

std::vector<Row> Rows(const CPopupMenu* menu)
{
    std::vector<Row> rows;
    if (menu)
        for (const CListRow& r : menu->mv_rows)
            rows.push_back({r.ms_text, r.mi_id});
    return rows;
}

} // namespace

// The home page of a headless game over a small world of the test's own,
// with the match-day screens registered so that a scorecard can open.
class HomeLinksTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        ClearWorldTables();
        ASSERT_NO_FATAL_FAILURE(COfficePageTest::SetUp());
        RegisterMatchDayScreens();
        g_shownNewsItem = 0;
        g_shownNewsItemId = -1;
        g_scorecardMatch = nullptr;

        AddPlayer(3, "Jon", "Tiller");
        AddPlayer(1, "", ""); // a record that holds no player
        AddClub(1102, "Harbour Gulls", 1);
        AddNation(2, "Westmark");
        CStaff coach;
        coach.mi_id = 7;
        Name(coach.ms_firstName, "Ada");
        Name(coach.ms_surname, "Prowse");
        g_Staff.push_back(coach);
        AddCompetition(10, "Kestrelbay Cup");
        AddCompetition(509, "Twenty Over Internationals");
        AddCompetition(502, "Tour Matches");
        CInternationalSeries series;
        series.mi_id = 600;
        g_InternationalSeries.push_back(series);
        CTriangularTournament triangular;
        triangular.mi_id = 602;
        g_TriangularTournaments.push_back(triangular);

        CNewsItem item;
        item.mi_id = ITEM_ID;
        item.mi_team1 = 1102;
        item.mi_subject1 = 3;
        item.mi_number1 = 7;
        item.mi_matchId = 5;
        item.mi_recordsLink = 2003;
        item.ms_headline = "Harbour Gulls win";
        item.ms_body = "Well played <t1> today";
        g_UserCoaches.front().mv_inbox = {item};
    }
    void TearDown() override
    {
        if (m_headless && Game().mi_currentScreen == SCORECARD_SCREEN)
            Game().SwitchScreen(MAIN_SCREEN);
        g_scorecardMatch = nullptr;
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        // A link left noted by a failed case is dropped, not followed.
        g_shownNewsItemId = -2;
        (void)MainScreen_FollowLink();
        COfficePageTest::TearDown();
        ResetShellSeams();
        ClearWorldTables();
        g_shownNewsItem = 0;
        g_shownNewsItemId = -1;
        g_newsPanelText.clear();
    }

    void EnterHome() { Game().SwitchScreen(MAIN_SCREEN); }

    // The first word of the body that carries a link.
    const CTextWord* LinkWord() const
    {
        for (const CTextWord& w : g_newsTextPanel.mv_words)
            if (w.mi_link >= 0)
                return &w;
        return nullptr;
    }
};

// Every kind of link and what following it opens; a link that names no
// record of the world, or an id outside its kind's ranges, opens nothing.
// Noting a link never switches: only following it does.
TEST_F(HomeLinksTest, EachKindOfLinkOpensItsPageAndARecordlessOneNothing)
{
    struct Case {
        const char* what;
        int32_t kind;
        int32_t id;
        int32_t screen; // 0: nothing opens
        int32_t* target;
        int32_t value;
        int32_t* target2;
        int32_t value2;
    };
    const Case cases[] = {
        {"player", LINK_PLAYER, 3, PLAYER_SCREEN, &g_targetPlayerId, 3, nullptr, 0},
        {"player slot without a player", LINK_PLAYER, 1, 0, &g_targetPlayerId, UNSET, nullptr, 0},
        {"player beyond the table", LINK_PLAYER, 99, 0, &g_targetPlayerId, UNSET, nullptr, 0},
        {"negative player", LINK_PLAYER, -1, 0, &g_targetPlayerId, UNSET, nullptr, 0},
        {"club", LINK_CLUB, 1102, TEAM_SCREEN, &g_teamPageId, 1102, &g_teamPageCode, 0},
        {"unknown club", LINK_CLUB, 1999, 0, &g_teamPageId, UNSET, &g_teamPageCode, TEAM_PAGE_SELECTION},
        {"nation", LINK_NATION, 2, COUNTRY_SCREEN, &g_countryPageId, 2, &g_countryPageCode, 0},
        {"unknown nation", LINK_NATION, 4, 0, &g_countryPageId, UNSET, nullptr, 0},
        {"staff", LINK_STAFF, 7, STAFF_SCREEN, &g_targetStaffId, 7, nullptr, 0},
        {"unknown staff", LINK_STAFF, 8, 0, &g_targetStaffId, UNSET, nullptr, 0},
        {"domestic competition", LINK_COMPETITION, 10, COMPETITION_SCREEN, &g_targetCompetitionId, 10, nullptr, 0},
        {"twenty-over internationals", LINK_COMPETITION, 509, COMPETITION_SCREEN, &g_targetCompetitionId, 509,
         nullptr, 0},
        {"tour matches have no page", LINK_COMPETITION, 502, 0, &g_targetCompetitionId, UNSET, nullptr, 0},
        {"unknown competition", LINK_COMPETITION, 11, 0, &g_targetCompetitionId, UNSET, nullptr, 0},
        {"551 to 599", LINK_COMPETITION, 560, 0, &g_targetCompetitionId, UNSET, nullptr, 0},
        {"series", LINK_COMPETITION, 600, COMPETITION_SUMMARY_SCREEN, &g_targetTournamentId, 600, nullptr, 0},
        {"triangular", LINK_COMPETITION, 602, COMPETITION_SUMMARY_SCREEN, &g_targetTournamentId, 602, nullptr, 0},
        {"unknown series", LINK_COMPETITION, 604, 0, &g_targetTournamentId, UNSET, nullptr, 0},
        {"Test records page 3", LINK_RECORDS, 2003, RECORDS_SCREEN, &g_recordsClass, 2, &g_recordsCategory, 3},
        {"first-class records page 0", LINK_RECORDS, 1000, RECORDS_SCREEN, &g_recordsClass, 1, &g_recordsCategory,
         0},
        {"one-day international records page 999", LINK_RECORDS, 4999, RECORDS_SCREEN, &g_recordsClass, 4,
         &g_recordsCategory, 999},
        {"records below the classes", LINK_RECORDS, 999, RECORDS_SCREEN, &g_recordsClass, 0, &g_recordsCategory, 0},
        {"records above the classes", LINK_RECORDS, 5000, RECORDS_SCREEN, &g_recordsClass, 0, &g_recordsCategory,
         0},
        {"a screen", LINK_SCREEN, JOB_MARKET_SCREEN, JOB_MARKET_SCREEN, nullptr, 0, nullptr, 0},
        {"no such screen", LINK_SCREEN, 107, 0, nullptr, 0, nullptr, 0},
        {"no link", LINK_NONE, 3, 0, nullptr, 0, nullptr, 0},
        {"unknown kind", 7, 3, 0, nullptr, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterHome();
        for (int32_t* v : {&g_targetPlayerId, &g_teamPageId, &g_countryPageId, &g_targetStaffId,
                           &g_targetCompetitionId, &g_targetTournamentId, &g_recordsClass, &g_recordsCategory})
            *v = UNSET;
        g_teamPageCode = TEAM_PAGE_SELECTION;
        g_countryPageCode = COUNTRY_PAGE_SELECTION;

        MainScreen_OpenLink(c.kind, c.id);
        EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN) << "noting a link switched";
        EXPECT_EQ(MainScreen_FollowLink(), c.screen != 0);
        EXPECT_EQ(Game().mi_currentScreen, c.screen != 0 ? c.screen : MAIN_SCREEN);
        if (c.target) {
            EXPECT_EQ(*c.target, c.value);
        }
        if (c.target2) {
            EXPECT_EQ(*c.target2, c.value2);
        }
        // Followed once: the link is gone.
        EXPECT_FALSE(MainScreen_FollowLink());
    }
}

// A match link opens the match with its own id, the live one before a
// finished one; an id that no match has opens nothing (not the first
// finished match).
TEST_F(HomeLinksTest, AMatchLinkOpensItsOwnMatchOrNothing)
{
    auto add = [](std::vector<std::unique_ptr<CMatch>>& list, int32_t id) {
        list.push_back(std::make_unique<CMatch>());
        list.back()->mi_matchId = id;
        return list.back().get();
    };
    add(g_FinishedMatches, 8);
    const CMatch* finished = add(g_FinishedMatches, 9);
    const CMatch* finishedTwin = add(g_FinishedMatches, 5);
    const CMatch* live = add(g_LiveMatches, 5);
    ASSERT_NE(live, finishedTwin);
    struct Case {
        const char* what;
        int32_t id;
        const CMatch* shown; // null: nothing opens
    };
    const Case cases[] = {{"live", 5, live}, {"finished", 9, finished}, {"unknown", 77, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterHome();
        g_scorecardMatch = nullptr;
        MainScreen_OpenLink(LINK_MATCH, c.id);
        EXPECT_EQ(MainScreen_FollowLink(), c.shown != nullptr);
        EXPECT_EQ(Game().mi_currentScreen, c.shown ? SCORECARD_SCREEN : MAIN_SCREEN);
        EXPECT_EQ(g_scorecardMatch, c.shown);
    }
}

// A link noted for a body that is no longer on show is dropped.
TEST_F(HomeLinksTest, ALinkOfABodyNoLongerShownIsDropped)
{
    EnterHome();
    ASSERT_EQ(g_shownNewsItemId, ITEM_ID);
    MainScreen_OpenLink(LINK_PLAYER, 3);
    ShowNewsItemText(-1, " ");
    g_targetPlayerId = UNSET;
    EXPECT_FALSE(MainScreen_FollowLink());
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(g_targetPlayerId, UNSET);
}

// The body's words through the panel's text source: each word with tags
// shows their text and carries the link of the last linking tag, over the
// whole word; a word whose tags end in one without a link carries none.
TEST_F(HomeLinksTest, TheBodysWordsCarryTheirTagsLinksIntoThePanel)
{
    struct Case {
        const char* word;
        const char* text;
        int32_t kind; // LINK_NONE: no link recorded
        int32_t id;
    };
    const Case cases[] = {
        {"<p1full>'s", "Jon Tiller's", LINK_PLAYER, 3},
        {"<t1>", "Harbour Gulls", LINK_CLUB, 1102},
        {"<t1>/<m1short>", "Harbour Gulls/Prowse", LINK_NONE, -1},
        {"<linktomatch>", "(scorecard)", LINK_MATCH, 5},
        {"<recordpagelink>", "(records page)", LINK_RECORDS, 2003},
        {"plain", "plain", LINK_NONE, -1},
    };
    EnterHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        ShowNewsItemText(ITEM_ID, c.word);
        ASSERT_EQ(g_newsTextPanel.mv_words.size(), 1u);
        const CTextWord& word = g_newsTextPanel.mv_words.front();
        EXPECT_EQ(word.ms_text, c.text);
        if (c.kind == LINK_NONE) {
            EXPECT_TRUE(g_newsTextPanel.mv_links.empty());
            EXPECT_EQ(word.mi_link, NO_LINK);
            continue;
        }
        ASSERT_EQ(g_newsTextPanel.mv_links.size(), 1u);
        EXPECT_EQ(word.mi_link, 0);
        EXPECT_EQ(g_newsTextPanel.mv_links[0].mi_value1, c.kind);
        EXPECT_EQ(g_newsTextPanel.mv_links[0].mi_value2, c.id);
    }
    // No item has the shown id: the word stays as typed, without a link.
    ShowNewsItemText(ITEM_ID + 1, "<t1>");
    ASSERT_EQ(g_newsTextPanel.mv_words.size(), 1u);
    EXPECT_EQ(g_newsTextPanel.mv_words[0].ms_text, "<t1>");
    EXPECT_TRUE(g_newsTextPanel.mv_links.empty());
}

// A match report's body names its hero as his match does: "JT Tiller" while
// another Tiller played in that match, the plain surname for an item of no
// kept match.
TEST_F(HomeLinksTest, AMatchReportTellsItsHeroFromAnotherOfHisSurname)
{
    Name(g_Players[3].ms_initials, "JT");
    AddPlayer(4, "Ray", "Tiller");
    Name(g_Players[4].ms_initials, "RA");
    g_FinishedMatches.push_back(std::make_unique<CMatch>());
    CMatch& match = *g_FinishedMatches.back();
    match.mi_matchId = 5;
    match.m_home.m_players[0].mi_player = 3;
    match.m_away.m_players[0].mi_player = 4;
    CNewsItem& item = g_UserCoaches.front().mv_inbox.front();
    item.mi_number1 = 41;
    item.mb_out = 1;
    item.mi_number2 = 4;
    item.ms_body = " <pm1> took <pm1wi> for <psc1> as <t1> beat the Rovers. <linktomatch> ";
    item.ms_headline = ExpandNewsText(item, " <pm1> takes <pm1wi> wickets as <t1> win").substr(1);
    EXPECT_EQ(item.ms_headline, "JT Tiller takes 4 wickets as Harbour Gulls win");
    EnterHome();
    frametest::RecordFrame(Game());
    std::filesystem::create_directories(KB_SCREENSHOT_DIR);
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), std::string(KB_SCREENSHOT_DIR) + "/home_match_report_names.png"));
    std::string body;
    for (const CTextWord& w : g_newsTextPanel.mv_words)
        body += (body.empty() ? "" : " ") + w.ms_text;
    EXPECT_EQ(body.rfind("JT Tiller took 4 for 41 as Harbour Gulls beat the Rovers.", 0), 0u) << body;

    item.mi_matchId = 6; // a match no longer kept
    EXPECT_EQ(ExpandNewsText(item, " <pm1>"), " Tiller");
}

// A click on a body link through the real panel: the club page opens in
// the tick of the press, once the page has had its input.
TEST_F(HomeLinksTest, AClickedBodyLinkOpensItsPage)
{
    EnterHome();
    const CTextWord* word = LinkWord();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->ms_text, "Harbour Gulls");
    g_teamPageId = UNSET;
    g_teamPageCode = TEAM_PAGE_SELECTION;
    const int x = word->mi_x + word->mi_width / 2;
    const int y = word->mi_y + word->mi_height / 2;
    frametest::MouseTick(*m_headless, x, y, true);
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(g_teamPageId, 1102);
    EXPECT_EQ(g_teamPageCode, 0);
    EXPECT_EQ(g_homePositiveButton, nullptr) << "the home page was not left";
    frametest::MouseTick(*m_headless, x, y, false);
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
}

// A link to the home page itself: the page is left and entered again while
// its input is handled; nothing of the first set of widgets is used after
// (the sanitizer build checks it), and the page goes on working.
TEST_F(HomeLinksTest, ALinkToTheHomePageItselfEntersItAgain)
{
    EnterHome();
    g_newsTextPanel.m_textSource = [](const std::string& word, int32_t& kind, int32_t& id) {
        if (word != "<home>")
            return word;
        kind = LINK_SCREEN;
        id = MAIN_SCREEN;
        return std::string("home");
    };
    g_newsTextPanel.SetText("Back <home> again");
    const CTextWord* word = LinkWord();
    ASSERT_NE(word, nullptr);
    const int x = word->mi_x + word->mi_width / 2;
    const int y = word->mi_y + word->mi_height / 2;
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        frametest::Click(*m_headless, x, y);
        EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        ASSERT_NE(g_homePositiveButton, nullptr);
        (void)frametest::RecordFrame(Game());
    }
    frametest::Tick(*m_headless);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
}

// ------------------------------------------------------- quick-link menus

// The international menu: the ranking tables and the records, then the
// started series and triangular tours (one divider before the first), the
// group tournaments under way (not one whose tour has ended, though its
// record stays set up), and the way to the domestic menus. A series tour
// is listed while it has an international to play, today, to come or still
// under way, not once they are all played though the tour's last steps are
// still to come; a one-day tour with twenty-over internationals names them.
TEST_F(HomeLinksTest, TheInternationalMenuListsStartedToursAfterOneDivider)
{
    SetToday(m_calendar);
    AddNation(1, "Ostland");
    AddNation(3, "Farreach");
    AddTour(TOURKIND_TESTS, TOURSTATE_SCHEDULED, 2, 1);
    CTour& tests = AddTour(TOURKIND_TESTS, TOURSTATE_UNDER_WAY, 2, 1);
    tests.mi_seriesId = 601;
    AddTourMatch(tests, 601, -10, 31);
    AddTourMatch(tests, 601, 3);
    CTour& odis = AddTour(TOURKIND_ODIS, TOURSTATE_UNDER_WAY, 3, 2);
    odis.mi_seriesId = 602;
    AddTourMatch(odis, 602, 0);
    AddTour(TOURKIND_TRIANGULAR, TOURSTATE_UNDER_WAY, 1, 2);
    AddTour(505, TOURSTATE_UNDER_WAY, 3, 1);      // a group tournament's tour
    AddTour(TOURKIND_TESTS, TOURSTATE_FINISHED, 1, 3);
    CTour& lacking = AddTour(TOURKIND_ODIS, TOURSTATE_UNDER_WAY, 9, 1); // a host the world lacks
    lacking.mi_seriesId = 604;
    AddTourMatch(lacking, 604, 5);
    CTour& played = AddTour(TOURKIND_TESTS, TOURSTATE_UNDER_WAY, 3, 1); // its Tests over, its end to come
    played.mi_seriesId = 603;
    AddTourMatch(played, 603, -12, 32);
    AddTourMatch(played, 603, -5, 33);
    CTour& lastTest = AddTour(TOURKIND_TESTS, TOURSTATE_UNDER_WAY, 1, 3); // its last Test on its third day
    lastTest.mi_seriesId = 605;
    AddTourMatch(lastTest, 605, -2, 34, true);
    CTour& twenty = AddTour(TOURKIND_ODIS, TOURSTATE_UNDER_WAY, 1, 2); // its ODIs over, a T20 to come
    twenty.mi_seriesId = 606;
    AddTourMatch(twenty, 606, -3, 35);
    AddTourMatch(twenty, COMPID_INT_T20, 1);
    AddCompetition(505, "Grand Trophy");
    CGroupTournament running;
    running.mi_id = 505;
    running.mb_setUp = 1;
    running.mi_year = 2011;
    g_GroupTournaments.push_back(running);
    CGroupTournament idle;
    idle.mi_id = 506;
    g_GroupTournaments.push_back(idle);
    AddTour(507, TOURSTATE_FINISHED, 3, 1); // an earlier year's tournament
    AddCompetition(507, "Old Cup");
    CGroupTournament over = running;
    over.mi_id = 507;
    over.mi_year = 2007;
    g_GroupTournaments.push_back(over);

    MainScreen_BuildCompetitionLinks();
    const std::vector<Row> expected = {
        {"Test Championship", 500},
        {"ODI Championship", 501},
        {"Records", -2},
        {"SEPERATOR", -9999},
        {"Ostland in Westmark (Tests)", 601},
        {"Westmark in Farreach (ODIs)", 602},
        {"Ostland Triangular Series", 603},
        {"Ostland in - (ODIs)", 606},
        {"Farreach in Ostland (Tests)", 608},
        {"Westmark in Ostland (ODIs and T20s)", 609},
        {"Grand Trophy 2011", 4505},
        {"Domestic Cricket", -1},
    };
    EXPECT_EQ(Rows(g_shellControls.m_internationalMenu.get()), expected);
    EnterHome();
    ClickWidget(g_homeQuickLinkButtons[HOMELINK_INTERNATIONAL]);
    EXPECT_EQ(g_shellControls.m_internationalMenu->mi_menuState, MENU_OPEN);
    Screenshot("home_international_menu_tours");
    g_shellControls.m_internationalMenu->Close();

    // Built again: the same rows, none twice. Without a started tour there
    // is no divider.
    MainScreen_BuildCompetitionLinks();
    EXPECT_EQ(Rows(g_shellControls.m_internationalMenu.get()), expected);
    for (CTour& tour : g_Tours)
        tour.mi_state = TOURSTATE_SCHEDULED;
    g_GroupTournaments.clear();
    MainScreen_BuildCompetitionLinks();
    EXPECT_EQ(Rows(g_shellControls.m_internationalMenu.get()),
              (std::vector<Row>{{"Test Championship", 500}, {"ODI Championship", 501}, {"Records", -2},
                                {"Domestic Cricket", -1}}));
}

// The nations menu keeps its fixed order but lists only the nations whose
// domestic menu has a competition: a ">>>" row never opens an empty strip.
TEST_F(HomeLinksTest, TheNationsMenuLeadsToTheTenDomesticMenus)
{
    const std::vector<Row> all = {
        {"Australia", -101}, {"Bangladesh", -102}, {"England", -103},  {"India", -104},     {"New Zealand", -105},
        {"Pakistan", -106},  {"South Africa", -107}, {"Sri Lanka", -108}, {"West Indies", -109}, {"Zimbabwe", -110},
    };
    const int32_t countries[] = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(NationRowCountry(all[static_cast<size_t>(i)].id), countries[i]);
        EXPECT_NE(g_shellControls.DomesticMenu(countries[i]), nullptr);
    }
    for (int32_t other : {0, 11, -1})
        EXPECT_EQ(g_shellControls.DomesticMenu(other), nullptr);

    // The fixture's one competition lists no side: no nation has a menu.
    MainScreen_BuildCompetitionLinks();
    EXPECT_TRUE(Rows(g_shellControls.m_nationsMenu.get()).empty());

    // Leagues of England, Bangladesh and Zimbabwe: those three, in the
    // menu's order.
    AddLeaguesOf({2, 10, 9});
    MainScreen_BuildCompetitionLinks();
    EXPECT_EQ(Rows(g_shellControls.m_nationsMenu.get()),
              (std::vector<Row>{{"Bangladesh", -102}, {"England", -103}, {"Zimbabwe", -110}}));
}

// Domestic competitions filed by country: a league by its first listed
// side (a national side there: country 1), a cup by its first filled
// knockout slot among 1 to 4 and 9 to 14; countries without a menu, sides
// the world lacks and cups without a side leave a competition out.
TEST_F(HomeLinksTest, DomesticCompetitionsAreFiledUnderTheirCountries)
{
    AddClub(1101, "Ostland Rams", 1);
    AddClub(1201, "Westmark Owls", 2);
    AddClub(1301, "Faraway Foxes", 12);
    ListTeams(AddCompetition(20, "Ostland League"), {1101, 1201});
    ListTeams(AddCompetition(21, "Nations League"), {5, 1201});
    CCompetition& cup = AddCompetition(22, "Westmark Cup", 2);
    cup.mi_knockout[4] = 1101; // slot 5 is not looked at
    cup.mi_knockout[9] = 1201; // slot 10
    ListTeams(AddCompetition(23, "Faraway League"), {1301});
    AddCompetition(24, "Empty Cup", 2);
    ListTeams(AddCompetition(25, "Lost League"), {1999});
    AddCompetition(26, "Sideless League");
    ListTeams(AddCompetition(505, "Grand Trophy"), {1101});

    MainScreen_BuildCompetitionLinks();
    // Competition 10 of the fixture lists no side: it is left out too.
    EXPECT_EQ(Rows(g_shellControls.DomesticMenu(1)),
              (std::vector<Row>{{"Ostland League", 20}, {"Nations League", 21}}));
    EXPECT_EQ(Rows(g_shellControls.DomesticMenu(2)), (std::vector<Row>{{"Westmark Cup", 22}}));
    for (int32_t country = 3; country <= DOMESTIC_MENU_COUNT; ++country)
        EXPECT_TRUE(Rows(g_shellControls.DomesticMenu(country)).empty()) << country;
}

// The user's competitions: running leagues that list his side (not the
// ranking tables), and competitions with his side in a knockout slot
// among 1 to 4 and 9 to 14. His side is his club, else his national side;
// the calendar takes it. A coach without a job has an empty menu.
TEST_F(HomeLinksTest, TheUsersCompetitionsFollowHisSide)
{
    AddClub(1101, "Ostland Rams", 1);
    CCompetition& league = AddCompetition(20, "Ostland League");
    ListTeams(league, {1201, 1101});
    league.mi_state = 2;
    ListTeams(AddCompetition(21, "Next Season's League"), {1101});
    CCompetition& cup = AddCompetition(22, "Ostland Cup", 2);
    cup.mi_knockout[12] = 1101; // a finalist
    CCompetition& early = AddCompetition(23, "Quarter Cup", 2);
    early.mi_knockout[6] = 1101; // slot 7 is not looked at
    CCompetition& ranking = AddCompetition(500, "Test Rankings");
    ranking.mi_state = 2;
    ListTeams(ranking, {4, 1101});
    CCompetition& nations = AddCompetition(24, "Nations Cup", 2);
    nations.mi_knockout[0] = 4;
    CCompetition& nationsLeague = AddCompetition(501, "ODI Rankings");
    nationsLeague.mi_state = 2;
    ListTeams(nationsLeague, {4});

    struct Case {
        const char* what;
        int32_t club;
        int32_t nation;
        int32_t userTeam;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"club coach", 1101, 0, 1101, {{"Ostland League", 20}, {"Ostland Cup", 22}}},
        {"national coach", 0, 4, 4, {{"Nations Cup", 24}}},
        {"both: the club", 1101, 4, 1101, {{"Ostland League", 20}, {"Ostland Cup", 22}}},
        {"jobless", 0, 0, 0, {}},
        {"jobless, national side -1", 0, -1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStaff& coach = g_UserCoaches.front().m_coach;
        coach.mi_teamId = c.club;
        coach.mi_countryId = c.nation;
        m_calendar.mi_userTeamId = UNSET;
        g_shellControls.m_cup->mb_disabled = 1;
        MainScreen_BuildCompetitionLinks();
        EXPECT_EQ(m_calendar.mi_userTeamId, c.userTeam);
        EXPECT_EQ(Rows(g_shellControls.m_competitionsMenu.get()), c.rows);
        EXPECT_EQ(g_shellControls.m_cup->mb_disabled, 0);
    }
}

// A menu open with a row chosen when it is rebuilt is closed first: the
// chosen place must not be read against the new rows.
TEST_F(HomeLinksTest, ARebuildClosesAnOpenMenu)
{
    CPopupMenu& nations = *g_shellControls.m_nationsMenu;
    AddLeaguesOf({2, 10, 9});
    MainScreen_BuildCompetitionLinks();
    nations.Open(QUICK_MENU_X, QUICK_MENU_Y);
    nations.mi_chosen = 2;
    nations.mi_menuState = MENU_CHOSEN;
    MainScreen_BuildCompetitionLinks();
    EXPECT_EQ(nations.mi_menuState, MENU_CLOSED);
    EXPECT_EQ(nations.mb_visible, 0);
    EXPECT_EQ(nations.mv_rows.size(), 3u);
}

// ------------------------------------------------- the quick-link buttons

// The small world's coach at Harbour Gulls, which plays in the running
// Kestrelbay Cup: his competitions menu has a row, Ostland's domestic menu
// the cup, and a Test tour under way made series 600.
class HomeQuickLinksTest : public HomeLinksTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HomeLinksTest::SetUp());
        AddNation(1, "Ostland");
        for (CCompetition& c : g_Competitions)
            if (c.mi_id == 10) {
                ListTeams(c, {1102});
                c.mi_state = 2;
            }
        SetToday(m_calendar);
        CTour& tour = AddTour(TOURKIND_TESTS, TOURSTATE_UNDER_WAY, 2, 1);
        tour.mb_created = 1;
        tour.mi_seriesId = 600;
        AddTourMatch(tour, 600, 2);
        g_UserCoaches.front().m_coach.mi_teamId = 1102;
    }
    void TearDown() override
    {
        for (CPopupMenu* menu : g_shellControls.QuickLinkMenus())
            menu->Close();
        HomeLinksTest::TearDown();
    }

    // Every quick-link menu that is not closed.
    static std::vector<const CPopupMenu*> OpenMenus()
    {
        std::vector<const CPopupMenu*> open;
        for (const CPopupMenu* menu : g_shellControls.QuickLinkMenus())
            if (menu->mi_menuState != MENU_CLOSED)
                open.push_back(menu);
        return open;
    }
    // A row of an open menu clicked at once, the pointer not resting on it
    // first.
    void ClickRow(const CPopupMenu& menu, int32_t id)
    {
        const int32_t row = menu.FindRowIndexById(id);
        ASSERT_GE(row, 0) << "no row " << id;
        frametest::Click(*m_headless, menu.mi_x + 40, frametest::MenuRowMiddleY(menu, row));
    }
    // A press where nothing is: an open menu closes.
    void ClickAside() { frametest::Click(*m_headless, 1000, 60); }
};

// Each button opens its menu just below itself, wholly on the page, over
// a page that takes no input meanwhile; a press beside it closes it.
TEST_F(HomeQuickLinksTest, EachButtonOpensItsMenuBelowItself)
{
    CShellControls& c = g_shellControls;
    struct Case {
        int button;
        const char* caption;
        const char* hint;
        const CPopupMenu* menu;
    };
    const Case cases[] = {
        {HOMELINK_INTERNATIONAL, "International", "View international cricket", c.m_internationalMenu.get()},
        {HOMELINK_DOMESTIC, "Domestic", "View domestic cricket", c.m_nationsMenu.get()},
        {HOMELINK_MY_COMPETITIONS, "My Competitions", "View your team's competitions", c.m_competitionsMenu.get()},
    };
    EnterHome();
    for (const Case& t : cases) {
        SCOPED_TRACE(t.caption);
        const CButton* button = g_homeQuickLinkButtons[t.button];
        ASSERT_TRUE(officetest::Shown(button));
        EXPECT_STREQ(button->ms_caption, t.caption);
        EXPECT_STREQ(button->ms_hint, t.hint);
        ASSERT_NO_FATAL_FAILURE(ClickWidget(button));
        ASSERT_EQ(OpenMenus(), std::vector<const CPopupMenu*>{t.menu});
        EXPECT_FALSE(t.menu->mv_rows.empty());
        EXPECT_EQ(t.menu->mi_x, button->mi_x);
        EXPECT_GE(t.menu->mi_y, button->mi_y + button->mi_height);
        EXPECT_LE(t.menu->mi_y, button->mi_y + 40);
        EXPECT_LE(t.menu->mi_x + t.menu->mi_width, CANVAS_WIDTH);
        EXPECT_EQ(t.menu->mb_scrolling, 0) << "every row shows";
        // The page under the menu takes no clicks: "Mark all read" stays.
        ClickWidget(g_homeMarkAllReadButton);
        EXPECT_EQ(OpenMenus(), std::vector<const CPopupMenu*>{});
        ClickAside();
        EXPECT_TRUE(OpenMenus().empty());
        EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    }
}

// A chosen row opens what it names: a tour's row the summary of its
// series, the coach's competition its page; each menu chooses with a plain
// click, a second time in one visit too.
TEST_F(HomeQuickLinksTest, AChosenRowOpensItsPage)
{
    struct Case {
        int button;
        int32_t row;
        int32_t screen;
        int32_t* target;
        int32_t value;
    };
    const Case cases[] = {
        {HOMELINK_INTERNATIONAL, QUICK_LINK_FIRST_TOUR, COMPETITION_SUMMARY_SCREEN, &g_targetTournamentId, 600},
        {HOMELINK_MY_COMPETITIONS, 10, COMPETITION_SCREEN, &g_targetCompetitionId, 10},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.row);
        EnterHome();
        // The menu has chosen a row before: "Domestic Cricket" in this
        // visit, or the same row before Back came home. Its next press
        // still chooses.
        CPopupMenu& menu = *(t.button == HOMELINK_INTERNATIONAL ? g_shellControls.m_internationalMenu
                                                                : g_shellControls.m_competitionsMenu);
        const int32_t first = t.button == HOMELINK_INTERNATIONAL ? QUICK_LINK_NATIONS : t.row;
        ASSERT_NO_FATAL_FAILURE(ClickWidget(g_homeQuickLinkButtons[t.button]));
        ASSERT_NO_FATAL_FAILURE(ClickRow(menu, first));
        if (Game().mi_currentScreen != MAIN_SCREEN)
            ClickWidget(g_shellControls.m_back.get());
        ClickAside();
        ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        ASSERT_TRUE(OpenMenus().empty());

        *t.target = UNSET;
        ASSERT_NO_FATAL_FAILURE(ClickWidget(g_homeQuickLinkButtons[t.button]));
        ASSERT_NO_FATAL_FAILURE(ClickRow(menu, t.row));
        EXPECT_EQ(Game().mi_currentScreen, t.screen);
        EXPECT_EQ(*t.target, t.value);
        EXPECT_TRUE(OpenMenus().empty());
    }
}

// "Domestic Cricket" opens the nations menu in the international menu's
// place, a nation its domestic menu beside it, both wholly on the page; the
// press that chose a row, held on, chooses nothing in the menu it opened.
TEST_F(HomeQuickLinksTest, TheDomesticMenusOpenBesideTheMenuTheyCameFrom)
{
    CShellControls& c = g_shellControls;
    EnterHome();
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_homeQuickLinkButtons[HOMELINK_INTERNATIONAL]));
    const CPopupMenu& international = *c.m_internationalMenu;
    const int x = international.mi_x + 40;
    const int y = frametest::MenuRowMiddleY(international, international.FindRowIndexById(QUICK_LINK_NATIONS));
    for (int tick = 0; tick < 6; ++tick)
        frametest::MouseTick(*m_headless, x, y, true);
    frametest::MouseTick(*m_headless, x, y, false);
    const CPopupMenu& nations = *c.m_nationsMenu;
    ASSERT_EQ(OpenMenus(), std::vector<const CPopupMenu*>{&nations});
    EXPECT_EQ(nations.mi_menuState, MENU_OPEN);
    EXPECT_EQ(nations.mi_x, international.mi_savedX);
    EXPECT_EQ(nations.mi_y, international.mi_savedY);

    ASSERT_NO_FATAL_FAILURE(ClickRow(nations, NationRowId(1)));
    const CPopupMenu& ostland = *c.DomesticMenu(1);
    ASSERT_EQ(OpenMenus(), std::vector<const CPopupMenu*>{&ostland});
    EXPECT_GE(ostland.mi_x, nations.mi_savedX + nations.mi_width);
    EXPECT_EQ(ostland.mi_y, nations.mi_savedY);
    EXPECT_LE(ostland.mi_x + ostland.mi_width, CANVAS_WIDTH);
    EXPECT_EQ(ostland.mb_scrolling, 0);

    g_targetCompetitionId = UNSET;
    ASSERT_NO_FATAL_FAILURE(ClickRow(ostland, 10));
    EXPECT_EQ(Game().mi_currentScreen, COMPETITION_SCREEN);
    EXPECT_EQ(g_targetCompetitionId, 10);
}

// "My Competitions" is disabled while the coach's side is in no
// competition (or he has no side), and its menu never opens then.
TEST_F(HomeQuickLinksTest, MyCompetitionsIsDisabledWithoutARow)
{
    struct Case {
        const char* what;
        int32_t club;
        int32_t cupState;
        bool enabled;
    };
    const Case cases[] = {
        {"in the running cup", 1102, 2, true},
        {"the cup not started", 1102, 0, false},
        {"without a job", 0, 2, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        g_UserCoaches.front().m_coach.mi_teamId = t.club;
        for (CCompetition& competition : g_Competitions)
            if (competition.mi_id == 10)
                competition.mi_state = t.cupState;
        EnterHome();
        CButton* button = g_homeQuickLinkButtons[HOMELINK_MY_COMPETITIONS];
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->mb_disabled == 0, t.enabled);
        EXPECT_EQ(officetest::Shown(g_homeQuickLinkButtons[HOMELINK_INTERNATIONAL]), true);
        ClickWidget(button);
        EXPECT_EQ(g_shellControls.m_competitionsMenu->mi_menuState == MENU_OPEN, t.enabled);
        ClickAside();
    }
}

// The same menus over the generated world and a new career of club 1101.
class HomeLinksWorldTest : public officecareer::COfficeCareerTest {};

TEST_F(HomeLinksWorldTest, TheCareersMenusAndTheirLinks)
{
    Calendar().mi_userTeamId = 0;
    MainScreen_BuildCompetitionLinks();
    EXPECT_EQ(Calendar().mi_userTeamId, officecareer::CAREER_CLUB);
    const std::vector<Row> australia = Rows(g_shellControls.DomesticMenu(1));
    EXPECT_NE(std::find(australia.begin(), australia.end(), Row{"Kestrelbay Cup", 10}), australia.end());
    // Every nation listed under "Domestic Cricket" opens a menu with rows.
    const std::vector<Row> nations = Rows(g_shellControls.m_nationsMenu.get());
    ASSERT_FALSE(nations.empty());
    EXPECT_EQ(nations.front(), (Row{"Australia", -101}));
    for (const Row& nation : nations)
        EXPECT_FALSE(Rows(g_shellControls.DomesticMenu(NationRowCountry(nation.id))).empty()) << nation.text;
    // The cup has not started: the club is in no competition yet.
    EXPECT_TRUE(Rows(g_shellControls.m_competitionsMenu.get()).empty());

    ASSERT_NO_FATAL_FAILURE(ToMorning());
    MainScreen_BuildCompetitionLinks();
    EXPECT_EQ(Rows(g_shellControls.m_competitionsMenu.get()), (std::vector<Row>{{"Kestrelbay Cup", 10}}));

    // The tours under way this morning, each after the one divider.
    const std::vector<Row> international = Rows(g_shellControls.m_internationalMenu.get());
    EXPECT_EQ(std::count(international.begin(), international.end(), Row{"SEPERATOR", -9999}), 1);
    std::vector<int32_t> started;
    for (size_t i = 0; i < g_Tours.size(); ++i)
        if (g_Tours[i].mi_state == TOURSTATE_UNDER_WAY && g_Tours[i].mi_kind <= TOURKIND_TRIANGULAR)
            started.push_back(QUICK_LINK_FIRST_TOUR + static_cast<int32_t>(i));
    ASSERT_FALSE(started.empty()) << "no tour is under way";
    std::vector<int32_t> listed;
    for (const Row& row : international)
        if (row.id >= QUICK_LINK_FIRST_TOUR && row.id <= QUICK_LINK_LAST_TOUR)
            listed.push_back(row.id);
    EXPECT_EQ(listed, started);

    // Chosen, a tour's row opens the summary of the series it made.
    const CTour& tour = g_Tours[static_cast<size_t>(started.front() - QUICK_LINK_FIRST_TOUR)];
    ASSERT_TRUE(tour.mb_created);
    g_targetTournamentId = UNSET;
    EXPECT_TRUE(FollowQuickLink(started.front()));
    EXPECT_EQ(Game().mi_currentScreen, COMPETITION_SUMMARY_SCREEN);
    EXPECT_EQ(g_targetTournamentId, tour.mi_kind == TOURKIND_TRIANGULAR ? tour.mi_secondId : tour.mi_seriesId);

    // The same coach without his job.
    Game().SwitchScreen(MAIN_SCREEN);
    g_UserCoaches.front().m_coach.mi_teamId = 0;
    MainScreen_BuildCompetitionLinks();
    EXPECT_EQ(Calendar().mi_userTeamId, 0);
    EXPECT_TRUE(Rows(g_shellControls.m_competitionsMenu.get()).empty());
}

// For people to look at: the international menu opened over the home
// page, then a domestic menu chosen through the nations menu.
TEST_F(HomeLinksWorldTest, Screenshots)
{
    ASSERT_NO_FATAL_FAILURE(ToMorning());
    Game().SwitchScreen(MAIN_SCREEN);
    MainScreen_BuildCompetitionLinks();
    const std::filesystem::path folder = KB_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);

    // Opened by its button, as a player opens it.
    frametest::ClickWidget(Headless(), *g_homeQuickLinkButtons[HOMELINK_INTERNATIONAL]);
    ASSERT_EQ(g_shellControls.m_internationalMenu->mi_menuState, MENU_OPEN);
    Game().Render();
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), (folder / "home_quick_links.png").string()));
    // "Records" opens the menu of the record books beside it, and a book its
    // record menu (the Test book's, with the ball on its bowling rows).
    const CPopupMenu& international = *g_shellControls.m_internationalMenu;
    frametest::Click(Headless(), international.mi_x + 40,
                     frametest::MenuRowMiddleY(international, international.FindRowIndexById(QUICK_LINK_RECORDS)));
    const CPopupMenu& books = *g_shellControls.m_recordBooksMenu;
    ASSERT_EQ(books.mi_menuState, MENU_OPEN);
    Game().Render();
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), (folder / "home_record_books_menu.png").string()));
    frametest::Click(Headless(), books.mi_x + 40, frametest::MenuRowMiddleY(books, 1));
    ASSERT_EQ(g_shellControls.RecordMenu(2)->mi_menuState, MENU_OPEN);
    Game().Render();
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), (folder / "home_records_menu.png").string()));
    g_shellControls.RecordMenu(2)->Close();

    frametest::ClickWidget(Headless(), *g_homeQuickLinkButtons[HOMELINK_DOMESTIC]);
    const CPopupMenu& nations = *g_shellControls.m_nationsMenu;
    ASSERT_EQ(nations.mi_menuState, MENU_OPEN);
    frametest::Click(Headless(), nations.mi_x + 40, frametest::MenuRowMiddleY(nations, 0));
    ASSERT_EQ(g_shellControls.DomesticMenu(1)->mi_menuState, MENU_OPEN);
    Game().Render();
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), (folder / "home_domestic_menu.png").string()));
}

} // namespace homelinkstest
