// The scorecard screen on the match day: opening it, its tabs and cards as
// recorded draw calls, the links to the player, club and nation pages, the
// notes' scroll range, the batsman's runs chart, the HTML page it writes,
// and screenshots of every page of a played match.
#include "screens/matchday/MatchText.h"
#include "tests/common/ReportCheck.h"
#include "tests/common/FittedText.h"
#include "tests/matchday/InfoAreaDrawLog.h"
#include "tests/matchday/MatchDayShots.h"
#include "tests/common/TextOverlap.h"

#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "screens/matchday/MatchEnd.h"
#include "screens/matchday/ScorecardScreen.h"
#include "shell/Screens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/Settings.h"
#include "shell/gui/TitleBar.h"
#include "shell/gui/Window.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/SeriesState.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace scorecardscreentest {

namespace {

namespace fs = std::filesystem;

const CPlayer& P(int index) { return PlayerOrBlank(index); }

std::string Name(int playerIndex) { return std::string(P(playerIndex).ms_initials) + " " + P(playerIndex).ms_surname; }

// A folder of its own under the system's temporary folder, removed at the end.
struct TempFolder {
    fs::path path;
    explicit TempFolder(const char* tag)
    {
        path = fs::temp_directory_path() / (std::string("kb_scorecard_") + tag + "_" + std::to_string(getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

} // namespace

class ScorecardScreenTest : public InfoDrawTest {
protected:
    // A summary band's total on the line y: in its column from x 730 on,
    // a clear gap (30 pixels) right of the side's name at 260. "" when
    // there is none there.
    std::string BandTotal(int y) const
    {
        const CWidgetDrawCall* name = TextCall(260, y);
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_TEXT && c.mi_y == y && c.mi_x >= 730 && c.mi_x < 900) {
                if (name) {
                    EXPECT_GE(c.mi_x - fitted_text::Extent(*name).right, 30) << name->ms_text << " " << c.ms_text;
                }
                return c.ms_text;
            }
        return "";
    }

    void SetUp() override
    {
        InfoDrawTest::SetUp();
        if (HasFatalFailure())
            return;
        std::swap(m_savedFinished, g_FinishedMatches);
        std::memcpy(m_savedOutput, g_outputFolder, sizeof m_savedOutput);
        g_scorecardMatch = nullptr;
        m_calendar.mi_mode = GAMEMODE_CAREER;
    }
    void TearDown() override
    {
        if (m_headless && g_pGame && g_pGame->mi_currentScreen == SCORECARD_SCREEN)
            Game().SwitchScreen(MAIN_SCREEN);
        g_scorecardMatch = nullptr;
        g_FinishedMatches.clear();
        std::swap(m_savedFinished, g_FinishedMatches);
        std::memcpy(g_outputFolder, m_savedOutput, sizeof m_savedOutput);
        InfoDrawTest::TearDown();
    }

    // A row of the card list chosen, handled on the next tick.
    void ChooseCard(int32_t id)
    {
        ASSERT_NE(g_scorecardCardList, nullptr);
        ASSERT_TRUE(g_scorecardCardList->mb_visible);
        int row = -1;
        for (size_t i = 0; i < g_scorecardCardList->mv_rows.size(); ++i)
            if (g_scorecardCardList->mv_rows[i].mi_id == id)
                row = static_cast<int>(i);
        ASSERT_GE(row, 0);
        g_scorecardCardList->mi_selected = row;
        g_scorecardCardList->mi_ddState = DROPDOWN_CHOSEN;
        Game().Tick();
    }

    // The watched match's scorecard, as the match screen opens it.
    void Open()
    {
        ScorecardScreen_OpenMatch(Watched().mi_matchId);
        ASSERT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
        ASSERT_EQ(g_scorecardMatch, &Watched());
    }
    void OpenInnings(int number, int32_t card = SCCARDROW_BATTING)
    {
        Open();
        ClickWidget(g_scorecardTabs[number]);
        ASSERT_EQ(g_scorecardPage, SCPAGE_INNINGS_1 + number - 1);
        if (card != SCCARDROW_BATTING)
            ChooseCard(card);
    }
    void DrawPage() { Draw([] { ScorecardScreen_Draw(); }); }
    std::string Title() const { return g_scorecardTitle ? g_scorecardTitle->ms_caption : ""; }
    // The sides' line at the top, wherever along its row it had to stand.
    const CWidgetDrawCall* SidesLineCall() const
    {
        // Centred in the header, in the headline font or (a long pairing)
        // a smaller one kept about the headline's middle.
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_TEXT && c.mi_align == ALIGN_CENTRE && c.mi_y >= 15 && c.mi_y < 40 &&
                (c.m_font == &g_pGame->m_headlineFont || c.m_font == &g_pGame->m_largeFont ||
                 c.m_font == &g_pGame->m_titleFont))
                return &c;
        return nullptr;
    }
    std::string SidesLine() const { return SidesLineCall() ? SidesLineCall()->ms_text : ""; }
    // The line names both sides, "home<joint>away", each name cut with
    // "..." when the room between the date and Output to HTML is too short
    // for both.
    void ExpectSidesLine(const std::string& home, const char* joint, const std::string& away) const
    {
        const std::string line = SidesLine();
        const size_t at = line.find(joint);
        ASSERT_NE(at, std::string::npos) << line;
        EXPECT_TRUE(fitted_text::FittedFrom(line.substr(0, at), home)) << line;
        EXPECT_TRUE(fitted_text::FittedFrom(line.substr(at + std::strlen(joint)), away)) << line;
        const fitted_text::CExtent e = fitted_text::Extent(*SidesLineCall());
        EXPECT_GE(e.left, 110) << line;
        ASSERT_NE(g_scorecardHtmlButton, nullptr);
        EXPECT_LE(e.right, g_scorecardHtmlButton->mi_x) << line;
    }

    // The watched match played by the computer captains without recording,
    // until done() holds or the match ends.
    void PlayUnwatched(const std::function<bool()>& done) { PlayComputerUntil(done, false); }
    // The user's match as a fifty-over match, played to its end; its log
    // opens with the first innings as the toss screen writes it.
    void PlayOneDayMatch()
    {
        CMatch& m = Watched();
        m.mi_matchType = MATCHTYPE_ONE_DAY;
        m.mi_length = 50;
        m.m_conditions.mi_oversPerBowler = 10;
        m.mv_log.clear();
        m.LogEvent(MATCHEVENT_INNINGS, -1, m.mi_battingSide);
        PlayUnwatched([] { return false; });
        ASSERT_EQ(m.mi_status, MATCHSTATUS_FINISHED);
    }

    // Innings record k with its balls set, so that its page can be opened.
    CInnings& Innings(int k, int balls)
    {
        CInnings& in = Watched().m_innings[k];
        in.mb_started = 1;
        in.mi_balls = balls;
        return in;
    }

    std::string LastMessage() const { return g_messageQueue.empty() ? "" : g_messageQueue.back().ms_text; }

    std::vector<std::unique_ptr<CMatch>> m_savedFinished;
    char m_savedOutput[sizeof g_outputFolder] = {};
};

// ------------------------------------------------------------ opening

// Source 1 reads the finished matches, any other value the live ones; an
// index outside the list opens the home page. A match id is looked for among
// the live matches first; an id neither list holds changes nothing.
TEST_F(ScorecardScreenTest, OpenAndOpenMatch)
{
    auto finished = std::make_unique<CMatch>();
    finished->mi_matchId = 1; // the watched match's id: the live one wins
    CMatch* finishedMatch = finished.get();
    g_FinishedMatches.push_back(std::move(finished));

    struct Case {
        int source, index;
        int32_t screen;
        CMatch* shown;
    };
    const Case cases[] = {
        {0, 1, SCORECARD_SCREEN, g_LiveMatches[1].get()}, {2, 2, SCORECARD_SCREEN, g_LiveMatches[2].get()},
        {1, 0, SCORECARD_SCREEN, finishedMatch},          {1, 1, MAIN_SCREEN, nullptr},
        {0, 3, MAIN_SCREEN, nullptr},                     {0, -1, MAIN_SCREEN, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << c.source << ", index " << c.index);
        Game().SwitchScreen(MATCH_SCREEN);
        g_scorecardMatch = nullptr;
        ScorecardScreen_Open(c.source, c.index);
        EXPECT_EQ(Game().mi_currentScreen, c.screen);
        EXPECT_EQ(g_scorecardMatch, c.shown);
    }

    Game().SwitchScreen(MAIN_SCREEN);
    ScorecardScreen_OpenMatch(1);
    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    EXPECT_EQ(g_scorecardMatch, &Watched());
    // An unknown id: neither the screen nor the match shown changes.
    ScorecardScreen_OpenMatch(4711);
    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    EXPECT_EQ(g_scorecardMatch, &Watched());
    Game().SwitchScreen(MAIN_SCREEN);
    ScorecardScreen_OpenMatch(4711);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);

    // Enter: the summary with the batting card chosen, outside the history.
    ScorecardScreen_OpenMatch(2);
    EXPECT_EQ(g_scorecardMatch, g_LiveMatches[1].get());
    EXPECT_EQ(g_scorecardPage, SCPAGE_SUMMARY);
    EXPECT_EQ(g_scorecardCard, SCCARD_BATTING);
    EXPECT_EQ(Game().mb_keepInHistory, 0);
    EXPECT_EQ(Game().mb_showDate, 1);
    EXPECT_FALSE(g_scorecardCardList->mb_visible);
    for (CHotSpot* spot : g_scorecardSpots)
        EXPECT_FALSE(spot->mb_visible);
    // The root panel in its order: the spots, the title, the button, the
    // tabs, the card list and the scroll bar.
    const auto& widgets = g_scorecardPanel.mv_widgets;
    ASSERT_EQ(widgets.size(), 35u);
    EXPECT_EQ(widgets[0], g_scorecardSpots[0]);
    EXPECT_EQ(widgets[25], g_scorecardTitle);
    EXPECT_EQ(widgets[26], g_scorecardHtmlButton);
    EXPECT_EQ(widgets[27], g_scorecardTabs[0]);
    EXPECT_EQ(widgets[33], g_scorecardCardList);
    EXPECT_EQ(widgets[34], g_scorecardNotesBar);
    // Outside the series mode the shell's controls stay as they were.
    EXPECT_TRUE(g_shellControls.m_news->mb_visible);

    // The small pitch goes with the display and comes back with it.
    ASSERT_NE(g_scorecardPitchPicture, nullptr);
    EXPECT_TRUE(g_scorecardPitchPicture->IsLoaded());
    ScorecardScreen_DeviceLost();
    EXPECT_EQ(g_scorecardPitchPicture, nullptr);
    ScorecardScreen_DeviceReset();
    ASSERT_NE(g_scorecardPitchPicture, nullptr);
    EXPECT_TRUE(g_scorecardPitchPicture->IsLoaded());

    // Leaving deletes the widgets and the picture.
    Game().SwitchScreen(MAIN_SCREEN);
    EXPECT_TRUE(g_scorecardPanel.mv_widgets.empty());
    EXPECT_EQ(g_scorecardTitle, nullptr);
    EXPECT_EQ(g_scorecardCardList, nullptr);
    EXPECT_EQ(g_scorecardSpots[24], nullptr);
    EXPECT_EQ(g_scorecardPitchPicture, nullptr);

    // In the series mode only Continue is left of the shell's controls.
    m_calendar.mi_mode = GAMEMODE_SERIES;
    ScorecardScreen_OpenMatch(1);
    EXPECT_FALSE(g_shellControls.m_news->mb_visible);
    EXPECT_FALSE(g_shellControls.m_back->mb_visible);
    EXPECT_TRUE(g_shellControls.m_continue->mb_visible);
}

// A limited-overs match has two innings tabs, 150 wide, named after the side
// batting; a longer match four short ones, an innings without a ball not to
// be opened.
TEST_F(ScorecardScreenTest, InningsTabsByMatchType)
{
    CMatch& m = Watched();
    const int first = m.m_innings[0].mi_battingSide;
    const int second = m.m_innings[1].mi_battingSide;
    ASSERT_NE(first, second);
    m.mi_matchType = MATCHTYPE_ONE_DAY;
    Open();
    EXPECT_EQ(g_scorecardTabs[1]->mi_x, 320);
    EXPECT_EQ(g_scorecardTabs[2]->mi_x, 470);
    EXPECT_EQ(g_scorecardTabs[5]->mi_x, 620);
    for (int t : {1, 2, 5})
        EXPECT_EQ(g_scorecardTabs[t]->mi_width, 150);
    EXPECT_FALSE(g_scorecardTabs[3]->mb_visible);
    EXPECT_FALSE(g_scorecardTabs[4]->mb_visible);
    // The whole names where both fit a tab; else both sides by their short
    // names ("New South Wales Sentinels" reads "NSW", its opponent short too).
    bool whole = true;
    for (const int side : {first, second})
        whole = whole && MeasureWidgetText(CaptionFont(), m.GetSideName(side)) <= 140;
    for (int k = 0; k < 2; ++k) {
        const int side = k == 0 ? first : second;
        const std::string caption = g_scorecardTabs[1 + k]->ms_caption;
        EXPECT_EQ(caption, whole ? std::string(m.GetSideName(side)) : std::string(m.GetSideShortName(side)));
        EXPECT_LE(MeasureWidgetText(CaptionFont(), caption.c_str()), 140);
    }

    Game().SwitchScreen(MAIN_SCREEN);
    m.mi_matchType = MATCHTYPE_MULTI_DAY;
    Innings(0, 40);
    Open();
    for (int t = 0; t < SCORECARD_TABS; ++t) {
        EXPECT_EQ(g_scorecardTabs[t]->mi_x, 220 + 100 * t);
        EXPECT_EQ(g_scorecardTabs[t]->mi_width, 100);
        EXPECT_TRUE(g_scorecardTabs[t]->mb_visible);
        EXPECT_EQ(g_scorecardTabs[t]->mi_style, BUTTON_NAV);
    }
    EXPECT_EQ(std::string(g_scorecardTabs[1]->ms_caption), std::string(m.GetSideShortName(first)) + " 1st");
    EXPECT_EQ(std::string(g_scorecardTabs[2]->ms_caption), std::string(m.GetSideShortName(second)) + " 1st");
    EXPECT_EQ(std::string(g_scorecardTabs[3]->ms_caption), std::string(m.GetSideShortName(first)) + " 2nd");
    EXPECT_FALSE(g_scorecardTabs[1]->mb_disabled);
    for (int t = 2; t <= 4; ++t)
        EXPECT_TRUE(g_scorecardTabs[t]->mb_disabled);
    // A disabled tab cannot be clicked.
    ClickWidget(g_scorecardTabs[2]);
    EXPECT_EQ(g_scorecardPage, SCPAGE_SUMMARY);
}

// Each page's title; the card list only on the innings pages.
TEST_F(ScorecardScreenTest, PageTitles)
{
    CMatch& m = Watched();
    const CInnings& in = Innings(0, 30);
    Open();
    const std::string start = FormatDate(m.m_startDate);
    // A four-day match on its first day: that day alone (below, by days).
    EXPECT_EQ(Title(), "Match Played: " + start);
    ClickWidget(g_scorecardTabs[1]);
    EXPECT_TRUE(g_scorecardCardList->mb_visible);
    EXPECT_EQ(Title(), m.GetSideName(in.mi_battingSide));
    ChooseCard(SCCARDROW_BOWLING);
    EXPECT_EQ(g_scorecardCard, SCCARD_BOWLING);
    EXPECT_STREQ(g_scorecardCardList->ms_caption, "Bowling Card");
    EXPECT_EQ(Title(), std::string(m.GetSideName(in.mi_fieldingSide)) + " Bowling Figures");
    ChooseCard(SCCARDROW_PARTNERSHIPS);
    EXPECT_EQ(g_scorecardCard, SCCARD_PARTNERSHIPS);
    EXPECT_EQ(Title(), std::string(m.GetSideName(in.mi_battingSide)) + " Partnerships");
    ClickWidget(g_scorecardTabs[5]);
    EXPECT_EQ(g_scorecardPage, SCPAGE_NOTES);
    EXPECT_EQ(Title(), "Statistical Notes");
    EXPECT_FALSE(g_scorecardCardList->mb_visible);

    Game().SwitchScreen(MAIN_SCREEN);
    m.mi_matchType = MATCHTYPE_ODI;
    Open();
    EXPECT_EQ(Title(), "Match Played: " + start);
    Game().SwitchScreen(MAIN_SCREEN);
    m_calendar.mi_mode = GAMEMODE_SERIES;
    Open();
    EXPECT_EQ(Title(), "International Series");
}

// A match of more than one day is dated from its start to the last day
// played so far (the match clock's day), never to days still to come: the
// first day of a Test alone, a Test won on its third day to that day, and
// no further than the match's last day.
TEST_F(ScorecardScreenTest, MatchPlayedTitleEndsOnTheLastDayPlayed)
{
    CMatch& m = Watched();
    m.mi_matchType = MATCHTYPE_TEST;
    m.mi_length = 5;
    // 4 to 8 October 2007.
    m.m_startDate = CDate{.mi_day = 4, .mi_month = 10, .mi_year = 2007};
    m.m_lastDay = m.m_startDate;
    m.m_lastDay.mi_day = 8;
    struct Case {
        const char* what;
        int clockDay; // of October
        int32_t status;
        const char* title;
    };
    const Case cases[] = {
        {"first day, in progress", 4, MATCHSTATUS_PLAY, "Match Played: 04 Oct 2007"},
        {"third day, at close of play", 6, MATCHSTATUS_CLOSE_OF_PLAY, "Match Played: 04 Oct 2007 - 06 Oct 2007"},
        {"won on the third day", 6, MATCHSTATUS_FINISHED, "Match Played: 04 Oct 2007 - 06 Oct 2007"},
        {"played to its last day", 8, MATCHSTATUS_FINISHED, "Match Played: 04 Oct 2007 - 08 Oct 2007"},
        {"a clock past the last day", 12, MATCHSTATUS_FINISHED, "Match Played: 04 Oct 2007 - 08 Oct 2007"},
        {"a clock before the start", 1, MATCHSTATUS_PLAY, "Match Played: 04 Oct 2007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.m_clock = m.m_startDate;
        m.m_clock.mi_day = c.clockDay;
        m.m_clock.mi_hours = 17;
        m.m_clock.mi_minutes = 30;
        m.mi_status = c.status;
        Open();
        EXPECT_EQ(Title(), c.title);
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

// The calendar's clock stands at the toss or the start of play while the
// user's match is on; once his play ends for the day, the scorecard (and
// every page after it) reads the time it ended.
TEST_F(ScorecardScreenTest, AfterTheUsersDayTheClockReadsWhenHisPlayEnded)
{
    g_LiveMatches.resize(1); // no other match to finish for the day
    CareerMatchDay(DAYSTEP_MATCH_SCREEN);
    struct Case {
        const char* what;
        int calendarHours, calendarMinutes; // the toss, or the start of play
        int32_t status;
        int endHours, endMinutes;
        const char* shown;
    };
    const Case cases[] = {
        {"close of play after the toss", 10, 15, MATCHSTATUS_CLOSE_OF_PLAY, 17, 30, "17:30"},
        {"close of play on a later day", 10, 30, MATCHSTATUS_CLOSE_OF_PLAY, 18, 5, "18:05"},
        {"the match won during the day", 10, 15, MATCHSTATUS_FINISHED, 15, 42, "15:42"},
    };
    CMatch& m = Watched();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_calendar.mi_dayStep = DAYSTEP_MATCH_SCREEN;
        m_calendar.m_date.mi_hours = c.calendarHours;
        m_calendar.m_date.mi_minutes = c.calendarMinutes;
        Game().SwitchScreen(MATCH_SCREEN);
        m.mi_status = c.status;
        m.m_clock.mi_hours = c.endHours;
        m.m_clock.mi_minutes = c.endMinutes;
        ASSERT_TRUE(MatchScreen_Continue());
        ASSERT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
        EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCORECARD);
        DrawPage();
        EXPECT_EQ(TextAt(10, 30), c.shown);
        EXPECT_EQ(TextAt(10, 10), FormatDate(m_calendar.m_date)) << "the same day";
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

// ------------------------------------------------------------ batting card

// The total line's wording: all out, one wicket, any other number, declared.
TEST_F(ScorecardScreenTest, TotalLineWording)
{
    struct Case {
        int wickets;
        bool declared;
        const char* text;
    };
    const Case cases[] = {
        {10, false, "(all out, 20.3 overs)"},
        {10, true, "(all out, 20.3 overs)"},
        {1, false, "(for 1 wicket, 20.3 overs)"},
        {0, false, "(for 0 wickets, 20.3 overs)"},
        {6, false, "(for 6 wickets, 20.3 overs)"},
        {1, true, "(for 1 wicket declared, 20.3 overs)"},
        {7, true, "(for 7 wickets declared, 20.3 overs)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ShapeInnings(0, 246, c.wickets);
        CInnings& in = Innings(0, 123);
        in.mi_state = c.declared ? INNINGS_DECLARED : INNINGS_IN_PLAY;
        OpenInnings(1);
        DrawPage();
        EXPECT_EQ(TextAt(390, 420), c.text);
        EXPECT_EQ(TextAt(830, 420), "246");
        EXPECT_EQ(TextAt(860, 420), "(at 12.00 rpo)");
        EXPECT_EQ(TextAt(830, 400), "246"); // all the runs went to the extras
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

// Each dismissal in its columns; a not-out batsman's row yellow, a batsman
// who did not bat white and without figures; the captain's and keeper's
// marks.
TEST_F(ScorecardScreenTest, BattingRowsByDismissal)
{
    CMatch& m = Watched();
    CInnings& in = Innings(0, 60);
    for (int i = 0; i < SIDE_PLAYERS; ++i)
        in.mi_battingOrder[i] = i;
    const int bowlerSlot = 4;
    const int bowler = in.m_bowling[bowlerSlot].mi_player;
    const int fielder = in.m_bowling[7].mi_player;
    ASSERT_NE(bowler, fielder);
    const std::string b = MatchPlayerName(m, bowler);
    const std::string f = MatchPlayerName(m, fielder);
    struct Case {
        int howOut;
        int fielder;
        const char* at435;
        std::string at530, at600;
        uint32_t colour;
    };
    const Case cases[] = {
        {DISMISSAL_NOT_OUT, 0, "", "Not Out", "", 0xFFFAFA00u},
        {DISMISSAL_DID_NOT_BAT, 0, "", "", "", 0xFFFFFFFFu},
        {DISMISSAL_BOWLED, 0, "", "", "b " + b, 0xFFDCDCDCu},
        {DISMISSAL_CAUGHT, bowler, "", "", "c & b " + b, 0xFFDCDCDCu},
        {DISMISSAL_CAUGHT, fielder, "", "", "b " + b, 0xFFDCDCDCu},
        {DISMISSAL_LBW, 0, "lbw", "", "b " + b, 0xFFDCDCDCu},
        {DISMISSAL_STUMPED, fielder, "", "", "b " + b, 0xFFDCDCDCu},
        {DISMISSAL_RUN_OUT, 0, "run out", "", "", 0xFFDCDCDCu},
        {DISMISSAL_HIT_WICKET, 0, "", "", "", 0xFFDCDCDCu},
    };
    for (int i = 0; i < 9; ++i) {
        CBattingLine& line = in.m_batting[i];
        line.mi_howOut = cases[i].howOut;
        line.mi_bowlerSlot = bowlerSlot;
        line.mi_fielder = cases[i].fielder;
        line.mi_ones = 3;
        line.mi_fours = 2;
        line.mi_dots = 5;
        line.mi_seconds = 1250;
    }
    CMatchSide& side = m.SideById(in.mi_battingSide);
    side.SetCaptainPosition(0, 2);
    side.SetKeeperPosition(0, 2);
    OpenInnings(1);
    DrawPage();
    for (int i = 0; i < 9; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "how out " << c.howOut);
        const int y = 180 + 20 * i;
        std::string at435 = c.at435;
        if (c.howOut == DISMISSAL_CAUGHT && c.fielder == fielder)
            at435 = "c " + f;
        if (c.howOut == DISMISSAL_STUMPED)
            at435 = "st " + f;
        EXPECT_EQ(TextAt(435, y), at435);
        EXPECT_EQ(TextAt(530, y), c.at530);
        EXPECT_EQ(TextAt(600, y), c.at600);
        const CWidgetDrawCall* name = TextCall(230, y);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->mi_colour, c.colour);
        EXPECT_TRUE(HasRect(DRAW_DIM, 798, y - 2, 1019, y + 17));
        if (c.howOut == DISMISSAL_DID_NOT_BAT) {
            EXPECT_EQ(TextAt(830, y), "");
        } else {
            EXPECT_EQ(TextAt(830, y), "11"); // 3 ones and 2 fours
            EXPECT_EQ(TextAt(880, y), "10");
            EXPECT_EQ(TextAt(930, y), "20");
            EXPECT_EQ(TextAt(970, y), "2");
            EXPECT_EQ(TextAt(1005, y), "0");
        }
    }
    const int p2 = in.m_batting[2].mi_player;
    EXPECT_EQ(TextAt(230, 220), "*+" + Name(p2));
    EXPECT_EQ(TileAt(210, 222), GetPlayerRoleIcon(p2));
    Game().SwitchScreen(MAIN_SCREEN);
    side.SetKeeperPosition(0, 3);
    OpenInnings(1);
    DrawPage();
    EXPECT_EQ(TextAt(230, 220), "*" + Name(p2));
    EXPECT_EQ(TextAt(230, 240), "+" + Name(in.m_batting[3].mi_player));
    EXPECT_EQ(TextAt(230, 260), Name(in.m_batting[4].mi_player));
}

// The first five falls of wicket stand in the left column, the sixth to
// tenth in the right one, level with them.
TEST_F(ScorecardScreenTest, FallsOfWicketInTwoColumns)
{
    for (int wickets : {7, 10}) {
        SCOPED_TRACE(wickets);
        ShapeInnings(0, 180, wickets);
        CInnings& in = Innings(0, 200);
        for (int k = 0; k < SIDE_PLAYERS; ++k) {
            CPartnership& part = in.m_partnerships[k];
            part.mi_wicketNumber = k + 1;
            part.mi_totalAtFall = 15 * (k + 1);
            part.mi_dismissed = in.m_batting[k].mi_player;
            part.mi_oversAtFall = 3 * k;
            part.mi_ballsAtFall = k % 6;
        }
        OpenInnings(1);
        DrawPage();
        for (int k = 0; k < 10; ++k) {
            const CPartnership& part = in.m_partnerships[k];
            char text[128];
            std::snprintf(text, sizeof text, "%d - %d (%s, %d.%d ov)", k + 1, 15 * (k + 1),
                          Name(part.mi_dismissed).c_str(), 3 * k, k % 6);
            const int row = k % 5;
            const bool left = k < 5;
            const int x = left ? 230 : 651;
            const int y = 480 + 20 * row;
            EXPECT_EQ(TextAt(x, y), k < wickets ? text : "") << k;
            if (k < wickets) {
                EXPECT_TRUE(left ? HasRect(DRAW_DIM, 207, 478 + 20 * row, 626, 497 + 20 * row)
                                 : HasRect(DRAW_DIM, 628, 478 + 20 * row, 1019, 497 + 20 * row));
            }
        }
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

TEST_F(ScorecardScreenTest, InningsWithoutABall)
{
    CMatch& m = Watched();
    m.mi_matchType = MATCHTYPE_ONE_DAY; // both innings tabs can be opened
    Innings(1, 0);
    OpenInnings(2);
    DrawPage();
    EXPECT_EQ(TextAt(230, 200), "Innings hasn't started");
    EXPECT_EQ(TextAt(830, 160), "");
    EXPECT_TRUE(HasRect(DRAW_DIM, 207, 150, 1019, 648));
}

// ------------------------------------------------------------ bowling card

// Entry k of the bowling order is drawn on row k and its link lies over that
// row: an entry that has not bowled leaves a gap and no link, and the link
// of a later row opens that row's bowler. The extras note puts no-balls
// before wides.
TEST_F(ScorecardScreenTest, BowlingRowsTheirLinksAndExtras)
{
    CInnings& in = Innings(0, 90);
    std::fill(std::begin(in.mi_bowlingOrder), std::end(in.mi_bowlingOrder), -1);
    const int order[5] = {3, 5, 7, 8, 1};
    for (int k = 0; k < 5; ++k)
        in.mi_bowlingOrder[k] = order[k];
    for (CBowlingLine& line : in.m_bowling) {
        const int player = line.mi_player;
        line = CBowlingLine{};
        line.mi_player = player;
    }
    struct Figures {
        int balls, maidens, runs, wickets, noBalls, wides;
        const char* overs;
        const char* note;
    };
    const Figures figures[5] = {
        {24, 1, 20, 2, 0, 2, "4", "(2w)"},         {0, 0, 0, 0, 0, 0, "", ""},
        {19, 0, 31, 1, 1, 3, "3.1", "(1nb, 3w)"}, {18, 2, 9, 0, 2, 0, "3", "(2nb)"},
        {29, 0, 40, 3, 0, 0, "4.5", ""},
    };
    for (int k = 0; k < 5; ++k) {
        CBowlingLine& line = in.m_bowling[order[k]];
        line.mi_balls = figures[k].balls;
        line.mi_maidens = figures[k].maidens;
        line.mi_runs = figures[k].runs;
        line.mi_wickets = figures[k].wickets;
        line.mi_noBalls = figures[k].noBalls;
        line.mi_wides = figures[k].wides;
    }
    OpenInnings(1, SCCARDROW_BOWLING);
    DrawPage();
    EXPECT_EQ(TextAt(230, 180), "Bowling");
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const int y = 200 + 20 * k;
        const int player = in.m_bowling[order[k]].mi_player;
        CHotSpot* spot = g_scorecardSpots[SCORECARD_BOWLING_SPOT + k];
        if (figures[k].balls == 0) {
            EXPECT_EQ(TextAt(230, y), "");
            EXPECT_FALSE(spot->mb_visible);
            continue;
        }
        EXPECT_EQ(TextAt(230, y), Name(player));
        EXPECT_EQ(TextAt(530, y), figures[k].overs);
        EXPECT_EQ(TextAt(580, y), std::to_string(figures[k].maidens));
        EXPECT_EQ(TextAt(630, y), std::to_string(figures[k].runs));
        EXPECT_EQ(TextAt(680, y), std::to_string(figures[k].wickets));
        EXPECT_EQ(TextAt(720, y), figures[k].note);
        EXPECT_EQ(TileAt(210, y + 2), GetPlayerRoleIconNoKeeper(player));
        EXPECT_TRUE(spot->mb_visible);
        EXPECT_FALSE(spot->mb_disabled);
        EXPECT_EQ(spot->mi_y, y - 2);
        EXPECT_EQ(spot->mi_x, 207);
        EXPECT_EQ(spot->mi_width, 812);
    }
    for (int s = SCORECARD_BOWLING_SPOT + 5; s < SCORECARD_SPOTS; ++s)
        EXPECT_FALSE(g_scorecardSpots[s]->mb_visible);
    for (int s = 0; s < SCORECARD_BOWLING_SPOT; ++s)
        EXPECT_FALSE(g_scorecardSpots[s]->mb_visible);

    // The fourth row (after the gap) opens the fourth entry's bowler.
    ClickWidget(g_scorecardSpots[SCORECARD_BOWLING_SPOT + 3]);
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, P(in.m_bowling[order[3]].mi_player).mi_id);
}

// ------------------------------------------------------------ partnerships

TEST_F(ScorecardScreenTest, PartnershipRows)
{
    CInnings& in = Innings(0, 100);
    for (CPartnership& part : in.m_partnerships)
        part = CPartnership{};
    CPartnership& first = in.m_partnerships[0];
    first.mi_state = PARTNERSHIP_ENDED;
    first.mi_batsman1 = in.m_batting[0].mi_player;
    first.mi_batsman2 = in.m_batting[1].mi_player;
    first.mi_runs1 = 30;
    first.mi_runs2 = 12;
    first.mi_balls1 = 40;
    first.mi_balls2 = 15;
    first.mi_extras = 4;
    first.mi_seconds = 3700;
    first.mi_totalAtFall = 46;
    CPartnership& second = in.m_partnerships[1];
    second.mi_state = PARTNERSHIP_IN_PROGRESS;
    second.mi_batsman1 = in.m_batting[1].mi_player;
    second.mi_batsman2 = in.m_batting[2].mi_player;
    second.mi_runs1 = 5;
    second.mi_balls1 = 7;
    OpenInnings(1, SCCARDROW_PARTNERSHIPS);
    DrawPage();
    EXPECT_EQ(TextAt(230, 200), "46");
    EXPECT_EQ(TextAt(300, 200), "46");
    EXPECT_EQ(TextAt(360, 200), "9.1");
    EXPECT_EQ(TextAt(420, 200), "61");
    EXPECT_EQ(TextAt(500, 200), Name(first.mi_batsman1) + " (30)");
    EXPECT_EQ(TextAt(720, 200), Name(first.mi_batsman2) + " (12)");
    EXPECT_EQ(TextAt(230, 220), "-");
    EXPECT_EQ(TextAt(360, 220), "1.1");
    EXPECT_EQ(TextAt(720, 220), Name(second.mi_batsman2) + " (0)");
    EXPECT_EQ(TextAt(230, 240), ""); // no ball faced: no row
    EXPECT_TRUE(HasRect(DRAW_DIM, 207, 198, 1019, 217));
    for (CHotSpot* spot : g_scorecardSpots)
        EXPECT_FALSE(spot->mb_visible);
}

// ------------------------------------------------------------ notes

// Twenty-eight entries fit a page; with more the scroll bar shows and its
// range is the entries less 28; the page starts at the bar's value.
TEST_F(ScorecardScreenTest, NotesScrollRange)
{
    CMatch& m = Watched();
    struct Case {
        int entries;
        bool bar;
        int maximum;
    };
    const Case cases[] = {{0, false, 100}, {28, false, 100}, {29, true, 1}, {45, true, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        m.mv_log.clear();
        for (int i = 0; i < c.entries; ++i)
            m.LogEvent(i % 5 == 0 ? MATCHEVENT_DAY : MATCHEVENT_ABANDONED, i / 5 + 1, 100 + i, 2);
        Open();
        EXPECT_EQ(g_scorecardNotesBar->mi_maximum, c.maximum);
        EXPECT_EQ(g_scorecardNotesBar->mi_minimum, 0);
        EXPECT_FALSE(g_scorecardNotesBar->mb_visible);
        ClickWidget(g_scorecardTabs[5]);
        EXPECT_EQ(g_scorecardNotesBar->mb_visible != 0, c.bar);
        EXPECT_EQ(g_scorecardNotesBar->mi_value, 0);
        const int first = c.bar ? c.maximum : 0;
        g_scorecardNotesBar->mi_value = first;
        DrawPage();
        const int shown = std::min(c.entries, 28);
        for (int i = 0; i < 28; ++i) {
            const int y = 150 + 20 * i;
            if (i >= shown) {
                EXPECT_EQ(TextAt(215, y) + TextAt(235, y), "");
                continue;
            }
            const CMatchEvent& e = m.mv_log[static_cast<size_t>(first + i)];
            const std::string text = e.GetText();
            const bool heading = e.mi_code == MATCHEVENT_DAY;
            const CWidgetDrawCall* call = TextCall(heading ? 215 : 235, y);
            ASSERT_NE(call, nullptr) << i;
            EXPECT_EQ(call->ms_text, text);
            EXPECT_EQ(call->mi_colour, heading ? 0xFFFFFF00u : 0xFFFFFFFFu);
            EXPECT_TRUE(HasRect(DRAW_DIM, 210, y, 998, y + 19));
        }
        // Another tab hides the bar again.
        ClickWidget(g_scorecardTabs[0]);
        EXPECT_FALSE(g_scorecardNotesBar->mb_visible);
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

// ------------------------------------------------------------ summary

// A limited-overs match shows both innings with their leading performers; a
// longer match only the result, the bonus points of a domestic competition
// and the man of the match.
TEST_F(ScorecardScreenTest, SummaryByMatchType)
{
    CMatch& m = Watched();
    m.mi_matchType = MATCHTYPE_ONE_DAY;
    CInnings& in = Innings(0, 123);
    for (CBattingLine& line : in.m_batting) {
        line.mi_howOut = DISMISSAL_DID_NOT_BAT;
        line.mi_ones = line.mi_fours = line.mi_dots = 0;
    }
    in.m_batting[2].mi_howOut = DISMISSAL_NOT_OUT;
    in.m_batting[2].mi_fours = 10; // 40*
    in.m_batting[5].mi_howOut = DISMISSAL_BOWLED;
    in.m_batting[5].mi_ones = 25; // 25
    in.mi_extras[0] = in.mi_extras[1] = in.mi_extras[2] = in.mi_extras[3] = 0;
    for (CBowlingLine& line : in.m_bowling)
        line.mi_wickets = line.mi_runs = line.mi_balls = 0;
    in.m_bowling[6].mi_balls = 30;
    in.m_bowling[6].mi_wickets = 1;
    in.m_bowling[6].mi_runs = 22;
    Watched().m_innings[1].mb_started = 0;
    m.mi_battingBonus[0] = 2;
    m.mi_bowlingBonus[0] = 1;
    m.mi_battingBonus[1] = 4;
    Open();
    DrawPage();
    EXPECT_EQ(TextAt(260, 183), m.GetSideName(in.mi_battingSide));
    EXPECT_EQ(BandTotal(183), "65/1");
    EXPECT_EQ(TextAt(900, 187), "20.3 overs");
    EXPECT_EQ(TextAt(230, 240), MatchPlayerName(m, in.m_batting[2].mi_player));
    EXPECT_EQ(TextAt(430, 240), "40*");
    EXPECT_EQ(TextAt(430, 270), "25");
    EXPECT_EQ(TextAt(430, 300), "");
    EXPECT_EQ(TextAt(730, 240), MatchPlayerName(m, in.m_bowling[6].mi_player));
    EXPECT_EQ(TextAt(940, 240), "1/22");
    EXPECT_EQ(TextAt(730, 270), "");
    // The second block is there, empty.
    EXPECT_TRUE(HasRect(DRAW_DIM, 207, 405, 1019, 627));
    EXPECT_TRUE(HasRect(DRAW_FILL, 207, 458, 1019, 460));
    EXPECT_EQ(TextAt(260, 413), "");
    EXPECT_EQ(TextAt(611, 658), m.GetSituationText());
    // The bonus points stand at the strip's right end, each side's points
    // in sight.
    EXPECT_EQ(TextAt(914, 642), "Bonus Points");
    const std::string homeLine = TextAt(1014, 657);
    const std::string awayLine = TextAt(1014, 672);
    ASSERT_GE(homeLine.size(), 3u);
    ASSERT_GE(awayLine.size(), 3u);
    EXPECT_EQ(homeLine.substr(homeLine.size() - 3), ": 3");
    EXPECT_EQ(awayLine.substr(awayLine.size() - 3), ": 4");
    EXPECT_TRUE(fitted_text::FittedFrom(homeLine.substr(0, homeLine.size() - 3), m.GetSideName(m.mi_homeId)));
    EXPECT_TRUE(fitted_text::FittedFrom(awayLine.substr(0, awayLine.size() - 3), m.GetSideName(m.mi_awayId)));
    EXPECT_EQ(TextAt(215, 672), ""); // not finished

    Game().SwitchScreen(MAIN_SCREEN);
    m.mi_matchType = MATCHTYPE_MULTI_DAY;
    m.mi_status = MATCHSTATUS_FINISHED;
    m.mb_manOfMatchSet = 1;
    m.mi_manOfMatch = in.m_batting[2].mi_player;
    Open();
    DrawPage();
    EXPECT_EQ(TextAt(215, 672), "MOM: " + Name(m.mi_manOfMatch));
    EXPECT_EQ(TextAt(611, 658), m.GetSituationText());
    // Four shorter bands, one for each innings: the first played, its best
    // batsmen on two rows; the second not begun, its band empty.
    EXPECT_EQ(TextAt(260, 183), m.GetSideName(in.mi_battingSide));
    EXPECT_EQ(BandTotal(183), "65/1");
    EXPECT_EQ(TextAt(430, 233), "40*");
    EXPECT_EQ(TextAt(430, 258), "25");
    EXPECT_FALSE(HasRect(DRAW_DIM, 207, 175, 1019, 397));
    for (int band = 0; band < 4; ++band)
        EXPECT_TRUE(HasRect(DRAW_DIM, 207, 175 + 116 * band, 1019, 175 + 116 * band + 110)) << band;
    EXPECT_EQ(TextAt(260, 299), "");
}

// A match of several days shows each of its innings on the summary, one
// band each: the batting side, its total, its best batsmen and bowlers,
// above the result strip; no text runs into another.
TEST_F(ScorecardScreenTest, AMultiDaySummaryShowsEveryInningsPlayed)
{
    CMatch& m = Watched();
    ASSERT_TRUE(IsMultiDayType(m.mi_matchType));
    m.mv_log.clear();
    m.LogEvent(MATCHEVENT_INNINGS, -1, m.mi_battingSide);
    PlayUnwatched([] { return false; });
    ASSERT_EQ(m.mi_status, MATCHSTATUS_FINISHED);
    int started = 0;
    for (const CInnings& in : m.m_innings)
        started += in.mb_started ? 1 : 0;
    ASSERT_GE(started, 2);
    Open();
    DrawPage();
    std::vector<std::string> texts;
    for (const CWidgetDrawCall& c : m_log)
        if (c.mi_kind == DRAW_TEXT && c.mi_y >= 150 && c.mi_y < 640)
            texts.push_back(c.ms_text);
    int named = 0;
    for (const CInnings& in : m.m_innings)
        if (in.mb_started)
            named += std::count(texts.begin(), texts.end(), std::string(m.GetSideName(in.mi_battingSide))) > 0;
    EXPECT_EQ(named, started) << "each innings names its side";
    EXPECT_GE(texts.size(), static_cast<size_t>(started) * 4) << "a band for each innings";
    std::vector<CWidgetDrawCall> page;
    for (const CWidgetDrawCall& c : m_log)
        if ((c.mi_kind == DRAW_TEXT || c.mi_kind == DRAW_TEXT_RECT) && c.mi_y >= 150)
            page.push_back(c);
    EXPECT_EQ(textoverlap::Overlaps(page), std::vector<std::string>{});
    g_widgetDrawLog = nullptr;
    Game().Render();
    EXPECT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("scorecard_summary_multiday")));
    g_widgetDrawLog = &m_log;
}

// The sides' line by the kind of match.
TEST_F(ScorecardScreenTest, SidesLineByCompetition)
{
    CMatch& m = Watched();
    const std::string home = m.GetSideName(m.mi_homeId);
    const std::string away = m.GetSideName(m.mi_awayId);
    struct Case {
        int competition;
        const char* joint; // null: no line
    };
    const Case cases[] = {{10, " v "}, {503, " v "}, {520, " v "}, {600, " vs "}, {500, nullptr}, {560, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competition);
        m.mi_competitionId = c.competition;
        Open();
        DrawPage();
        if (c.joint)
            ExpectSidesLine(home, c.joint, away);
        else
            EXPECT_EQ(SidesLine(), "");
        Game().SwitchScreen(MAIN_SCREEN);
    }
    // The calendar's date and time, the match's title and its ground.
    m.mi_competitionId = 10;
    m_calendar.m_date.mi_hours = 18;
    m_calendar.m_date.mi_minutes = 5;
    Open();
    DrawPage();
    EXPECT_EQ(TextAt(10, 10), FormatDate(m_calendar.m_date));
    EXPECT_EQ(TextAt(10, 30), FormatClockTime(m_calendar.m_date));
    EXPECT_EQ(TextAt(512, 55), m.GetTitle());
    const CGround* ground = FindGround(m.mi_groundId);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(TextAt(1000, 55), std::string(ground->ms_name) + ", " + ground->ms_address1);
    Game().SwitchScreen(MAIN_SCREEN);
    m.mi_competitionId = 500;
    m_calendar.mi_mode = GAMEMODE_SERIES;
    std::snprintf(g_seriesTitle, sizeof g_seriesTitle, "Somewhere vs Elsewhere");
    Open();
    DrawPage();
    ExpectSidesLine(home, " v ", away);
    EXPECT_EQ(TextAt(512, 50), "Somewhere vs Elsewhere");
    EXPECT_EQ(TextAt(10, 10), ""); // no date in the series mode
    g_seriesTitle[0] = '\0';
}

// A pairing too long for the headline font between the date and Output to
// HTML is shown whole in a smaller font, about the headline's middle; only a
// pairing too long for every font is cut, each side still named.
TEST_F(ScorecardScreenTest, ALongPairingIsShownWholeWhereTheHeaderHasRoom)
{
    CMatch& m = Watched();
    m.mi_competitionId = 10;
    CTeam* home = FindTeam(m.mi_homeId);
    CTeam* away = FindTeam(m.mi_awayId);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(away, nullptr);
    struct Case {
        const char* home;
        const char* away;
        bool whole;
    };
    const Case cases[] = {
        {"Western Australia Stingrays", "New South Wales Sentinels", true},
        {"WESTERN AUSTRALIA STINGRAYS AND WOMBATS MEMORIAL", "NEW SOUTH WALES SENTINELS OF THE OUTER HARBOUR", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home);
        std::snprintf(home->ms_name, sizeof home->ms_name, "%s", c.home);
        std::snprintf(away->ms_name, sizeof away->ms_name, "%s", c.away);
        Open();
        DrawPage();
        ASSERT_NE(SidesLineCall(), nullptr);
        EXPECT_EQ(SidesLine() == std::string(c.home) + " v " + c.away, c.whole) << SidesLine();
        ExpectSidesLine(c.home, " v ", c.away);
        if (c.whole) {
            g_widgetDrawLog = nullptr;
            Game().Render();
            EXPECT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("scorecard_long_title")));
            g_widgetDrawLog = &m_log;
        }
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

// ------------------------------------------------------------ batsman page

// A batting row opens the batsman's page; its name leads to his player page
// and his side's name to the club page (on its team page) or the nation
// page (on its team selection). In the series mode nothing leads away.
TEST_F(ScorecardScreenTest, LinksToPlayerClubAndNation)
{
    CInnings& in = Innings(0, 60);
    const int slot = 3;
    const int player = in.LineAtPosition(slot).mi_player;
    OpenInnings(1);
    for (int k = 0; k < SIDE_PLAYERS; ++k) {
        EXPECT_TRUE(g_scorecardSpots[k]->mb_visible);
        EXPECT_EQ(g_scorecardSpots[k]->mi_y, 178 + 20 * k);
    }
    ClickWidget(g_scorecardSpots[slot]);
    EXPECT_EQ(g_scorecardPage, SCPAGE_BATSMAN);
    EXPECT_EQ(g_scorecardSlot, slot);
    EXPECT_EQ(g_scorecardInnings, 0);
    EXPECT_EQ(g_scorecardSpots[0]->mi_height, 39);
    EXPECT_EQ(g_scorecardSpots[1]->mi_y, 180);
    ClickWidget(g_scorecardSpots[0]);
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, P(player).mi_id);

    OpenInnings(1);
    ClickWidget(g_scorecardSpots[slot]);
    g_teamPageId = 0;
    ClickWidget(g_scorecardSpots[1]);
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(g_teamPageId, in.mi_battingSide);
    EXPECT_EQ(g_teamPageCode, TEAM_PAGE_SELECTION);

    // A national side's innings (only the side's id matters to the link).
    const int club = in.mi_battingSide;
    in.mi_battingSide = 7;
    OpenInnings(1);
    ClickWidget(g_scorecardSpots[slot]);
    ClickWidget(g_scorecardSpots[1]);
    EXPECT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
    EXPECT_EQ(g_countryPageId, 7);
    EXPECT_EQ(g_countryPageCode, COUNTRY_PAGE_SELECTION);
    in.mi_battingSide = club;

    // The series mode: the batting rows still open the batsman's page, but
    // the names and the bowling rows lead nowhere.
    m_calendar.mi_mode = GAMEMODE_SERIES;
    std::fill(std::begin(in.mi_bowlingOrder), std::end(in.mi_bowlingOrder), -1);
    in.mi_bowlingOrder[0] = 2;
    in.m_bowling[2].mi_balls = 12;
    OpenInnings(1);
    ClickWidget(g_scorecardSpots[slot]);
    ASSERT_EQ(g_scorecardPage, SCPAGE_BATSMAN);
    EXPECT_TRUE(g_scorecardSpots[0]->mb_visible);
    EXPECT_TRUE(g_scorecardSpots[0]->mb_disabled);
    EXPECT_TRUE(g_scorecardSpots[1]->mb_disabled);
    ClickWidget(g_scorecardSpots[0]);
    ClickWidget(g_scorecardSpots[1]);
    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    ClickWidget(g_scorecardTabs[1]);
    ChooseCard(SCCARDROW_BOWLING);
    CHotSpot* bowling = g_scorecardSpots[SCORECARD_BOWLING_SPOT];
    EXPECT_TRUE(bowling->mb_visible);
    EXPECT_TRUE(bowling->mb_disabled);
    ClickWidget(bowling);
    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
}

// The runs chart stands two pixels a run: its marks read 25 runs apart and
// a bar taller than the chart, with its figure, stops at the chart's top.
// The page reads one batting line throughout, also after the batting order
// was changed.
TEST_F(ScorecardScreenTest, BatsmanPageAndRunsChart)
{
    CMatch& m = Watched();
    CInnings& in = Innings(0, 150);
    // The batting order changed during the match: position 2 holds line 6.
    for (int i = 0; i < SIDE_PLAYERS; ++i)
        in.mi_battingOrder[i] = i;
    std::swap(in.mi_battingOrder[2], in.mi_battingOrder[6]);
    CBattingLine& line = in.m_batting[6];
    const int batsman = line.mi_player;
    line = CBattingLine{};
    line.mi_player = batsman;
    line.mi_howOut = DISMISSAL_NOT_OUT;
    line.mi_dots = 30;
    line.mi_ones = 10; // 10 runs: 20 pixels
    line.mi_threes = 0;
    line.mi_fours = 20; // 80 runs: 160 pixels
    line.mi_sixes = 20; // 120 runs: cut to the top
    line.mi_seconds = 95 * 60 + 20;
    for (int s = 0; s < DIRECTION_SECTORS; ++s)
        line.mi_sectorRuns[s] = 10 * (s + 1);
    CBattingLine& other = in.m_batting[2];
    other.mi_ones = other.mi_twos = other.mi_fours = other.mi_sixes = 0;
    other.mi_dots = 1;
    OpenInnings(1);
    ClickWidget(g_scorecardSpots[2]);
    ASSERT_EQ(g_scorecardPage, SCPAGE_BATSMAN);
    DrawPage();
    const CPlayer& p = P(line.mi_player);
    EXPECT_EQ(TextAt(230, 150), std::string(p.ms_firstName) + " " + p.ms_surname);
    EXPECT_EQ(TextAt(230, 180), m.GetSideName(in.mi_battingSide));
    EXPECT_EQ(TextAt(230, 220), "Runs: 210");
    EXPECT_EQ(TextAt(230, 240), "Balls: 80");
    EXPECT_EQ(TextAt(230, 260), "Minutes: 95");
    EXPECT_EQ(TextAt(230, 280), "Strike rate: 262.50");
    EXPECT_EQ(TextAt(660, 440), "0's: 30 (37.50%)");
    EXPECT_EQ(TextAt(660, 460), "1's: 10 (12.50%)");
    EXPECT_EQ(TextAt(660, 480), "2's: 0 (0.00%)");
    EXPECT_EQ(TextAt(660, 560), "6's: 20 (25.00%)");
    EXPECT_NE(Find(DRAW_SPRITE, 660, 160), nullptr);
    static const char* const SECTORS[6][3] = {{"747", "200", "10"}, {"892", "200", "20"}, {"932", "280", "30"},
                                              {"747", "370", "40"}, {"892", "370", "50"}, {"717", "280", "60"}};
    for (const auto& s : SECTORS)
        EXPECT_EQ(TextAt(std::stoi(s[0]), std::stoi(s[1])), s[2]);

    // The marks.
    const char* marks[4] = {"75", "50", "25", "0"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(TextAt(250, 450 + 50 * k), marks[k]);
    EXPECT_EQ(TextAt(220, 410), "Runs");
    // The bars and their figures.
    EXPECT_TRUE(HasRect(DRAW_FILL, 270, 580, 318, 600));
    EXPECT_TRUE(HasRect(DRAW_FILL, 420, 440, 468, 600));
    EXPECT_TRUE(HasRect(DRAW_FILL, 520, 410, 568, 600));
    EXPECT_EQ(TextAt(295, 560), "10");
    EXPECT_EQ(TextAt(445, 420), "80");
    EXPECT_EQ(TextAt(545, 410), "120");
    EXPECT_EQ(TextAt(345, 580), "0"); // no twos: a figure, no bar
    EXPECT_FALSE(HasRect(DRAW_FILL, 320, 600, 368, 600));
    for (const CWidgetDrawCall& c : m_log) {
        if (c.mi_kind == DRAW_FILL && c.mi_colour == 0xFF0000FFu) {
            EXPECT_GE(c.mi_y, 410);
        }
    }

    // A batsman who faced no ball: no shares and no chart.
    ClickWidget(g_scorecardTabs[1]);
    ClickWidget(g_scorecardSpots[6]);
    other.mi_dots = 0;
    DrawPage();
    EXPECT_EQ(TextAt(230, 240), "Balls: 0");
    EXPECT_EQ(TextAt(660, 440), "");
    EXPECT_EQ(TextAt(250, 450), "");
    EXPECT_EQ(TextAt(747, 200), "0");
}

// ------------------------------------------------------------ HTML page

// "Output to HTML" writes "<home> v <away> <stamp>.html" into the output
// folder, a page Python's html.parser reads as a whole match report; a
// folder that cannot take the file gets no page and the user is told so.
TEST_F(ScorecardScreenTest, OutputToHtml)
{
    PlayOneDayMatch();
    CMatch& m = Watched();
    TempFolder folder("html");
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", folder.path.c_str());
    Open();
    ClickWidget(g_scorecardHtmlButton);
    EXPECT_EQ(LastMessage(), "Scorecard has been saved");
    EXPECT_EQ(g_messageQueue.back().mi_kind, MESSAGE_OK);
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(folder.path))
        pages.push_back(entry.path());
    ASSERT_EQ(pages.size(), 1u);
    const std::string name = pages[0].filename().string();
    const std::string prefix = std::string(m.GetSideShortName(m.mi_homeId)) + " v " + m.GetAwayShortName() + " ";
    EXPECT_EQ(name.substr(0, prefix.size()), prefix) << name;
    EXPECT_TRUE(std::regex_match(name.substr(prefix.size()), std::regex("[0-9]{12}\\.html"))) << name;

    // The engine's own check of a match report page.
    std::string output;
    EXPECT_EQ(RunReportCheck(pages[0].string(), "--innings 2", output), 0) << output;

    // The box holds up the screen until it is answered.
    Game().Tick();
    ASSERT_TRUE(g_messageBox.m_window && g_messageBox.m_window->mb_visible);
    ClickWidget(g_messageBox.m_ok, g_messageBox.m_window);
    ASSERT_FALSE(g_messageBox.m_window->mb_visible);

    // A folder under a regular file cannot be made or written into.
    const fs::path blocker = folder.path / "not_a_folder";
    std::ofstream(blocker) << "x";
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s/Output", blocker.c_str());
    ClickWidget(g_scorecardHtmlButton);
    EXPECT_EQ(LastMessage(), "Scorecard could not be saved");
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2u); // the page and the blocking file
}

TEST_F(ScorecardScreenTest, HtmlPathJoinsTheFolderAndTheEnginesName)
{
    Open();
    const std::string name = Watched().GetHtmlReportFileName("200710101530");
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "/home/coach/Documents/TALV/Output");
    EXPECT_EQ(ScorecardScreen_HtmlPath("200710101530"), "/home/coach/Documents/TALV/Output/" + name);
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "output/");
    EXPECT_EQ(ScorecardScreen_HtmlPath("200710101530"), "output/" + name);
    g_outputFolder[0] = '\0';
    EXPECT_EQ(ScorecardScreen_HtmlPath("200710101530"), name);
}

// ------------------------------------------------------------ screenshots

// Every page of a played fifty-over match.
TEST_F(ScorecardScreenTest, Screenshots)
{
    PlayOneDayMatch();
    CMatch& m = Watched();
    m.m_innings[0].FindTopScorers();
    const int top = m.m_innings[0].mi_topScorers[0];
    int slot = 0;
    for (int i = 0; i < SIDE_PLAYERS; ++i)
        if (m.m_innings[0].LineIndexAtPosition(i) == top)
            slot = i;
    auto shoot = [&](const char* name) {
        g_widgetDrawLog = nullptr;
        Game().Render();
        const std::string path = matchday_shots::ShotPath(name);
        EXPECT_TRUE(matchday_shots::SavePng(System().Canvas(), path)) << path;
        std::printf("screenshot: %s\n", path.c_str());
        g_widgetDrawLog = &m_log;
    };
    Open();
    shoot("scorecard_summary");
    ClickWidget(g_scorecardTabs[1]);
    shoot("scorecard_batting");
    ChooseCard(SCCARDROW_BOWLING);
    shoot("scorecard_bowling");
    ChooseCard(SCCARDROW_PARTNERSHIPS);
    shoot("scorecard_partnerships");
    ChooseCard(SCCARDROW_BATTING);
    ClickWidget(g_scorecardSpots[slot]);
    ASSERT_EQ(g_scorecardPage, SCPAGE_BATSMAN);
    shoot("scorecard_batsman");
    ClickWidget(g_scorecardTabs[5]);
    shoot("scorecard_notes");
}

} // namespace scorecardscreentest
