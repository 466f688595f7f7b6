// The toss screen: the buttons through the toss and the choice, the match
// the toss sets up, the log entry Continue makes, the team sheets' marks and
// photos, the series-mode header, and the screenshots before and after the
// toss.
#include "tests/common/FittedText.h"
#include "tests/matchday/InfoAreaDrawLog.h"
#include "tests/matchday/MatchDayShots.h"

#include "engine/Conditions.h"
#include "engine/MatchLog.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/SituationPanel.h"
#include "screens/matchday/TossScreen.h"
#include "shell/frontend/ResourceList.h"
#include "shell/gui/Button.h"
#include "world/Date.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/SeriesState.h"
#include "world/SmallRoutines.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

namespace tossscreentest {

namespace {

constexpr int HOME_X = 550;
constexpr int AWAY_X = 750;
int RowY(int slot) { return 212 + 42 * slot; }

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A small picture saved as a BMP.
bool WritePicture(const std::filesystem::path& path, uint8_t red)
{
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 13, 24, SDL_PIXELFORMAT_RGB24);
    if (!s)
        return false;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, red, 40, 40));
    const bool ok = SDL_SaveBMP(s, path.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

} // namespace

// The match day with the user's match not yet tossed: set up, sides loaded
// and started, as the day advance leaves it for this screen.
class TossScreenTest : public InfoDrawTest {
protected:
    void SetUp() override
    {
        InfoDrawTest::SetUp();
        if (HasFatalFailure())
            return;
        m_savedMode = m_calendar.mi_mode;
        m_calendar.mi_mode = GAMEMODE_CAREER;
        m_seriesCounts[0] = g_seriesMatchCount;
        m_seriesCounts[1] = g_seriesHomeWins;
        m_seriesCounts[2] = g_seriesAwayWins;
        m_seriesCounts[3] = g_seriesDraws;
        m_seriesCounts[4] = g_seriesTies;
        m_savedFolder = GameFolder();

        FreshMatch();
    }

    // A new, untossed user's match in the watched slot, in a career; the
    // screen it was on (toss or match) is left first.
    void FreshMatch()
    {
        using namespace matchday_fixture;
        if (Game().mi_currentScreen == TOSS_SCREEN || Game().mi_currentScreen == MATCH_SCREEN)
            Game().SwitchScreen(MAIN_SCREEN);
        m_calendar.mi_mode = GAMEMODE_CAREER;
        auto m = std::make_unique<CMatch>();
        const CTeam* home = FindTeam(USER_CLUB);
        ASSERT_NE(home, nullptr);
        const CDate& day = m_calendar.m_date;
        m->Init(1, CUP, home->mi_homeGroundId, USER_CLUB, USER_OPPONENT, day.mi_day, day.mi_month, day.mi_year, 365);
        m->mi_sideKinds = SIDEKINDS_CLUBS;
        m->LoadSide(USER_CLUB, 0);
        m->LoadSide(USER_OPPONENT, 0);
        m->Start();
        ASSERT_EQ(m->mi_tossWinner, 0);
        g_LiveMatches[0] = std::move(m);
        // Entering the match screen after the toss plays no opening step.
        g_enterStepDone = 1;
    }

    void TearDown() override
    {
        if (m_headless && g_pGame && g_pGame->mi_currentScreen == TOSS_SCREEN)
            TossScreen_Leave();
        SetGameFolder(m_savedFolder);
        if (!m_tempFolder.empty())
            std::filesystem::remove_all(m_tempFolder);
        g_seriesMatchCount = m_seriesCounts[0];
        g_seriesHomeWins = m_seriesCounts[1];
        g_seriesAwayWins = m_seriesCounts[2];
        g_seriesDraws = m_seriesCounts[3];
        g_seriesTies = m_seriesCounts[4];
        m_calendar.mi_mode = m_savedMode;
        InfoDrawTest::TearDown();
    }

    void EnterToss() { Game().SwitchScreen(TOSS_SCREEN); }
    void DrawToss()
    {
        Draw([] { TossScreen_Draw(); });
    }
    // A click as the panel leaves it: the button in the clicked state, then
    // the screen's input step.
    static void Press(CButton* b)
    {
        ASSERT_NE(b, nullptr);
        b->mi_state = WIDGET_CLICKED;
        TossScreen_HandleInput();
    }
    // The winner of the coming toss, and which sides a user runs.
    void Arrange(bool homeWins, bool homeUser, bool awayUser)
    {
        CMatch& m = Watched();
        m.mi_tossWinner = homeWins ? m.mi_homeId : m.mi_awayId;
        m.mb_homeHuman = homeUser ? 1 : 0;
        m.mb_awayHuman = awayUser ? 1 : 0;
    }
    static bool Shown(const CButton* b) { return b && b->mb_visible; }
    static bool Enabled(const CButton* b) { return b && !b->mb_disabled; }

    // The entries of the match log with a code.
    std::vector<CMatchEvent> LogEntries(int code)
    {
        std::vector<CMatchEvent> out;
        for (const CMatchEvent& e : Watched().mv_log)
            if (e.mi_code == code)
                out.push_back(e);
        return out;
    }

    // A game folder of our own holding the default photo (and whatever a
    // test adds); the photos are read from it while the screen is entered.
    std::filesystem::path TempGameFolder()
    {
        m_tempFolder = std::filesystem::temp_directory_path() / ("kb_toss_" + std::to_string(getpid()));
        std::filesystem::remove_all(m_tempFolder);
        const std::filesystem::path players = m_tempFolder / res::PLAYER_PICTURE_FOLDER;
        std::filesystem::create_directories(players);
        std::filesystem::copy_file(std::string(KB_GAME_DIR_PATH) + "/" + res::DEFAULT_PLAYER_PICTURE,
                                   m_tempFolder / res::DEFAULT_PLAYER_PICTURE);
        return m_tempFolder;
    }

    int32_t m_savedMode = 0;
    int32_t m_seriesCounts[5] = {};
    std::string m_savedFolder;
    std::filesystem::path m_tempFolder;
};

TEST_F(TossScreenTest, EnterStartsBeforeTheTossWithOnlyTheCoinToPress)
{
    Game().mb_showDate = 1;
    EnterToss();
    EXPECT_EQ(Game().mi_currentScreen, TOSS_SCREEN);
    EXPECT_EQ(Game().mi_currentKind, SCREEN_FULL) << "the shell frame is off";
    EXPECT_EQ(Game().mb_showDate, 0);
    EXPECT_EQ(Game().mb_keepInHistory, 0);
    EXPECT_EQ(g_tossState, TOSS_NOT_DONE);
    EXPECT_EQ(g_tossChoice, TOSS_CHOICE_NONE);

    struct Expect {
        CButton* b;
        const char* caption;
        int x, y, w;
        bool shown, enabled;
    } expected[] = {{g_tossContinueButton, "Continue", 895, 735, 110, true, false},
                    {g_tossMainMenuButton, "Main Menu", 20, 735, 110, true, false},
                    {g_tossCoinButton, "Do Coin Toss", 250, 640, 220, true, true},
                    {g_tossBatButton, "Bat", 232, 640, 100, false, false},
                    {g_tossBowlButton, "Bowl", 372, 640, 100, false, false}};
    ASSERT_EQ(g_tossScreenPanel.mv_widgets.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const Expect& e = expected[i];
        ASSERT_NE(e.b, nullptr) << e.caption;
        EXPECT_EQ(g_tossScreenPanel.mv_widgets[i], e.b) << "panel order: " << e.caption;
        EXPECT_STREQ(e.b->ms_caption, e.caption);
        EXPECT_EQ(e.b->mi_x, e.x) << e.caption;
        EXPECT_EQ(e.b->mi_y, e.y) << e.caption;
        EXPECT_EQ(e.b->mi_width, e.w) << e.caption;
        EXPECT_EQ(e.b->mi_height, 20) << e.caption;
        EXPECT_EQ(Shown(e.b), e.shown) << e.caption;
        EXPECT_EQ(Enabled(e.b), e.enabled) << e.caption;
    }

    DrawToss();
    CMatch& m = Watched();
    const std::string homeCaptain = PlayerSurname(m.m_home.m_players[m.m_home.GetCaptainPosition(0)].mi_player);
    const std::string awayCaptain = PlayerSurname(m.m_away.m_players[m.m_away.GetCaptainPosition(0)].mi_player);
    const std::string waiting = "The captains " + homeCaptain + " and " + awayCaptain +
                                " are waiting in the middle, the toss is about to take place.";
    EXPECT_EQ(TextAt(212, 580), waiting);
    EXPECT_TRUE(HasRect(DRAW_TEXT_RECT, 212, 580, 512, 638)) << "three lines fit above the coin button";
    EXPECT_EQ(TextAt(212, 600), "") << "no winner yet";
    EXPECT_EQ(TextAt(212, 640), "") << "no choice yet";
    EXPECT_EQ(TextAt(352, 540), "The Toss");
    EXPECT_EQ(TextAt(352, 150), "Pitch and Weather conditions");
    // The title line, wherever along its row it had to stand.
    std::string title;
    for (const CWidgetDrawCall& c : m_log)
        if (c.mi_kind == DRAW_TEXT && c.mi_y == 15 && c.m_font == &Game().m_headlineFont && title.empty())
            title = c.ms_text;
    EXPECT_EQ(title, std::string(m.GetSideName(m.mi_homeId)) + " vs " + m.GetSideName(m.mi_awayId));
}

// A club shows its badge above its name; a national side its name only.
TEST_F(TossScreenTest, SideNamesWithTheClubsBadges)
{
    CMatch& m = Watched();
    EnterToss();
    DrawToss();
    for (int column = 0; column < 2; ++column) {
        const int x = column == 0 ? HOME_X : AWAY_X;
        const int side = column == 0 ? m.mi_homeId : m.mi_awayId;
        // A name too long for its column starts further left where the home
        // column has room there, and is cut with "..." short of the next.
        const CWidgetDrawCall* name = nullptr;
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_TEXT && c.mi_y == 190 && c.mi_x <= x && c.mi_x > x - 70)
                name = &c;
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(fitted_text::FittedFrom(name->ms_text, m.GetSideName(side))) << name->ms_text;
        EXPECT_LE(fitted_text::Extent(*name).right, column == 0 ? AWAY_X - 10 : 1019);
        const CWidgetDrawCall* badge = Find(DRAW_SPRITE, x, 120);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->mi_code, GetTeamBadgeSprite(side));
        EXPECT_EQ(badge->mi_x2, x + 64);
        EXPECT_EQ(badge->mi_y2, 120 + 64);
    }
    // The away side as a nation (its eleven stays as loaded).
    ASSERT_NE(FindCountry(1), nullptr);
    m.mi_awayId = 1;
    DrawToss();
    EXPECT_EQ(TextAt(AWAY_X, 190), m.GetSideName(1));
    EXPECT_EQ(TextAt(AWAY_X, 190), FindCountry(1)->ms_name);
    EXPECT_EQ(Find(DRAW_SPRITE, AWAY_X, 120), nullptr);
    EXPECT_NE(Find(DRAW_SPRITE, HOME_X, 120), nullptr);
}

// Long side names where the screen has room: the title whole in a smaller
// font when the headline font cannot hold it between the date and the edge,
// and the home side's name whole, starting left of its column where it must
// but clear of the conditions' texts (to x 480) and of the away column.
TEST_F(TossScreenTest, LongSideNamesAreShownWholeWhereThereIsRoom)
{
    CMatch& m = Watched();
    CTeam* home = FindTeam(m.mi_homeId);
    CTeam* away = FindTeam(m.mi_awayId);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(away, nullptr);
    std::snprintf(home->ms_name, sizeof home->ms_name, "%s", "Western Australia Stingrays");
    std::snprintf(away->ms_name, sizeof away->ms_name, "%s", "New South Wales Sentinels");
    EnterToss();
    DrawToss();
    const CWidgetDrawCall* title = nullptr;
    for (const CWidgetDrawCall& c : m_log)
        if (c.mi_kind == DRAW_TEXT && c.mi_align == ALIGN_CENTRE && c.mi_y >= 15 && c.mi_y < 40 && !title)
            title = &c;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->ms_text, "Western Australia Stingrays vs New South Wales Sentinels");
    EXPECT_GE(fitted_text::Extent(*title).left, 120);
    EXPECT_LE(fitted_text::Extent(*title).right, 1014);
    const CWidgetDrawCall* name = nullptr;
    for (const CWidgetDrawCall& c : m_log)
        if (c.mi_kind == DRAW_TEXT && c.mi_y == 190 && c.mi_x < AWAY_X)
            name = &c;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->ms_text, "Western Australia Stingrays");
    EXPECT_GT(fitted_text::Extent(*name).left, 480);
    EXPECT_LE(fitted_text::Extent(*name).right, AWAY_X - 10);
    EXPECT_EQ(TextAt(AWAY_X, 190), "New South Wales Sentinels");
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("toss_long_names")));
}

// Who wins the toss, and whether a user runs the winner, decides what the
// screen offers next. A user winner's choice runs DoToss a second time,
// which sets up the sides and the first innings with the choice.
TEST_F(TossScreenTest, TossTableByWinnerAndController)
{
    struct Case {
        bool homeWins;
        bool winnerIsUser;
        bool userBats; // the user winner's button
    } cases[] = {{true, true, true}, {true, true, false}, {false, true, true}, {false, true, false},
                 {true, false, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "home wins " << c.homeWins << ", user winner " << c.winnerIsUser
                                        << ", bats " << c.userBats);
        FreshMatch();
        ASSERT_FALSE(HasFatalFailure());
        // The loser is the other kind of side.
        const bool homeUser = c.homeWins == c.winnerIsUser;
        Arrange(c.homeWins, homeUser, !homeUser);
        EnterToss();
        CMatch& m = Watched();
        const int winner = c.homeWins ? m.mi_homeId : m.mi_awayId;
        const int loser = c.homeWins ? m.mi_awayId : m.mi_homeId;

        Press(g_tossCoinButton);
        EXPECT_EQ(g_tossState, c.homeWins ? TOSS_WON_BY_HOME : TOSS_WON_BY_AWAY);
        EXPECT_EQ(m.mi_tossWinner, winner);
        EXPECT_FALSE(Shown(g_tossCoinButton));
        EXPECT_FALSE(Enabled(g_tossCoinButton));
        EXPECT_EQ(g_tossCoinButton->mi_state, WIDGET_NORMAL);
        DrawToss();
        EXPECT_EQ(TextAt(212, 600), std::string(m.GetSideName(winner)) + " have won the toss");
        EXPECT_EQ(TextAt(212, 580), "") << "the waiting line goes";

        const CMatchSide& side = c.homeWins ? m.m_home : m.m_away;
        const CPlayer& captain = PlayerOrBlank(side.m_players[side.GetCaptainPosition(0)].mi_player);
        const std::string chosen = std::string("Their captain ") + captain.ms_firstName + " " + captain.ms_surname +
                                   " has chosen to ";
        if (c.winnerIsUser) {
            EXPECT_EQ(g_tossChoice, TOSS_CHOICE_NONE);
            EXPECT_TRUE(Shown(g_tossBatButton) && Enabled(g_tossBatButton));
            EXPECT_TRUE(Shown(g_tossBowlButton) && Enabled(g_tossBowlButton));
            EXPECT_FALSE(Enabled(g_tossContinueButton));
            EXPECT_FALSE(Enabled(g_tossMainMenuButton));
            EXPECT_EQ(m.mi_tossChoice, TOSS_NONE) << "the user has not chosen yet";
            EXPECT_EQ(TextAt(212, 640), "");

            Press(c.userBats ? g_tossBatButton : g_tossBowlButton);
            EXPECT_EQ(g_tossChoice, c.userBats ? TOSS_CHOICE_BAT : TOSS_CHOICE_BOWL);
            EXPECT_EQ(m.mi_tossChoice, c.userBats ? TOSS_BAT : TOSS_BOWL);
            EXPECT_EQ(m.mi_tossWinner, winner) << "the second DoToss keeps the winner";
            // The second DoToss set up the sides and the first innings.
            EXPECT_EQ(m.mi_battingSide, c.userBats ? winner : loser);
            EXPECT_EQ(m.mi_fieldingSide, c.userBats ? loser : winner);
            EXPECT_EQ(m.m_innings[0].mi_battingSide, m.mi_battingSide);
            EXPECT_EQ(m.mi_currentInnings, 0);
            EXPECT_FALSE(Shown(g_tossBatButton));
            EXPECT_FALSE(Shown(g_tossBowlButton));
            EXPECT_EQ((c.userBats ? g_tossBatButton : g_tossBowlButton)->mi_state, WIDGET_NORMAL);
            DrawToss();
            EXPECT_EQ(TextAt(212, 640), chosen + (c.userBats ? "bat first" : "bowl first"))
                << "the user's own choice reads \"Their captain\" too";
        } else {
            // The computer chose at once.
            EXPECT_NE(m.mi_tossChoice, TOSS_NONE);
            const bool bats = m.mi_tossChoice == TOSS_BAT;
            EXPECT_EQ(g_tossChoice, bats ? TOSS_CHOICE_BAT : TOSS_CHOICE_BOWL);
            EXPECT_EQ(m.mi_battingSide, bats ? winner : loser);
            EXPECT_FALSE(Shown(g_tossBatButton));
            EXPECT_FALSE(Shown(g_tossBowlButton));
            EXPECT_EQ(TextAt(212, 640), chosen + (bats ? "bat first" : "bowl first"));
        }
        EXPECT_TRUE(Enabled(g_tossContinueButton)) << "no further click needed";
        EXPECT_TRUE(Enabled(g_tossMainMenuButton));
        EXPECT_EQ(Game().mi_currentScreen, TOSS_SCREEN);
    }
}

// The toss through the panel: the pointer clicks "Do Coin Toss" on the
// full-screen screen, then "Bowl".
TEST_F(TossScreenTest, ClicksReachTheButtonsThroughThePanel)
{
    Arrange(true, true, false);
    EnterToss();
    ClickWidget(g_tossCoinButton);
    EXPECT_EQ(g_tossState, TOSS_WON_BY_HOME);
    ASSERT_TRUE(Shown(g_tossBowlButton));
    ClickWidget(g_tossBowlButton);
    EXPECT_EQ(g_tossChoice, TOSS_CHOICE_BOWL);
    EXPECT_EQ(Watched().mi_battingSide, Watched().mi_awayId);
    ClickWidget(g_tossContinueButton);
    EXPECT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
}

// Continue logs the start of the first innings: the innings slot in a
// multi-day match, -1 in limited overs; the batting side's id; zeros.
TEST_F(TossScreenTest, ContinueLogsTheFirstInningsAndOpensTheMatch)
{
    const struct {
        int type;
        int expected;
    } cases[] = {{MATCHTYPE_TEST, 0},     {MATCHTYPE_MULTI_DAY, 0}, {MATCHTYPE_5, 0},
                 {MATCHTYPE_ODI, -1},     {MATCHTYPE_ONE_DAY, -1},  {MATCHTYPE_6, -1},
                 {MATCHTYPE_7, -1},       {MATCHTYPE_20_OVERS, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "match type " << c.type);
        FreshMatch();
        ASSERT_FALSE(HasFatalFailure());
        Arrange(false, true, false); // the computer's away side wins
        Watched().mi_matchType = c.type;
        EnterToss();
        Press(g_tossCoinButton);
        EXPECT_TRUE(LogEntries(MATCHEVENT_INNINGS).empty()) << "the toss itself logs nothing";
        const int batting = Watched().mi_battingSide;
        ASSERT_TRUE(batting == Watched().mi_homeId || batting == Watched().mi_awayId);
        Press(g_tossContinueButton);
        EXPECT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
        EXPECT_EQ(g_tossContinueButton, nullptr) << "leaving deleted the buttons";
        EXPECT_EQ(g_tossPlayerPhotos[0], nullptr) << "and the photos";
        const std::vector<CMatchEvent> entries = LogEntries(MATCHEVENT_INNINGS);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].Value(1), c.expected);
        EXPECT_EQ(entries[0].Value(2), batting);
        for (int v = 3; v <= MATCH_EVENT_VALUES; ++v)
            EXPECT_EQ(entries[0].Value(v), 0) << "value " << v;
    }
}

// Main Menu opens the coach's home page; the match stays as the toss left
// it, and the toss screen stays out of the Back history.
TEST_F(TossScreenTest, MainMenuLeavesTheMatchAsTossed)
{
    Game().SwitchScreen(TODAYS_FIXTURES_SCREEN);
    Arrange(true, false, true); // the computer's home side wins
    EnterToss();
    Press(g_tossCoinButton);
    CMatch& m = Watched();
    const int batting = m.mi_battingSide;
    const size_t logSize = m.mv_log.size();
    Press(g_tossMainMenuButton);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(m.mi_tossWinner, m.mi_homeId);
    EXPECT_EQ(m.mi_battingSide, batting);
    EXPECT_EQ(m.mv_log.size(), logSize) << "nothing logged";
    EXPECT_EQ(g_tossMainMenuButton, nullptr);
    EXPECT_TRUE(std::find(Game().mv_backStack.begin(), Game().mv_backStack.end(), TOSS_SCREEN) ==
                Game().mv_backStack.end());
}

// Captain "*", keeper "+", both "*+", each with the initials and surname;
// the keeper's row shows the keeper's role icon, the others the icon
// without the keeper's.
TEST_F(TossScreenTest, TeamSheetMarksAndRoleIcons)
{
    const struct {
        int captain, keeper;
    } cases[] = {{3, 3}, {0, 5}, {10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "captain " << c.captain << ", keeper " << c.keeper);
        FreshMatch();
        ASSERT_FALSE(HasFatalFailure());
        CMatch& m = Watched();
        m.m_home.SetCaptainPosition(0, c.captain);
        m.m_home.SetKeeperPosition(0, c.keeper);
        // The away side the other way round: marks follow each side's own.
        m.m_away.SetCaptainPosition(0, c.keeper);
        m.m_away.SetKeeperPosition(0, c.captain);
        EnterToss();
        DrawToss();
        for (int column = 0; column < 2; ++column) {
            const CMatchSide& side = column == 0 ? m.m_home : m.m_away;
            const int x = column == 0 ? HOME_X : AWAY_X;
            const int captain = column == 0 ? c.captain : c.keeper;
            const int keeper = column == 0 ? c.keeper : c.captain;
            for (int slot = 0; slot < 11; ++slot) {
                const int player = side.m_players[slot].mi_player;
                const CPlayer& p = PlayerOrBlank(player);
                std::string mark = slot == captain ? "*" : "";
                if (slot == keeper)
                    mark += "+";
                const CWidgetDrawCall* text = TextCall(x + 80, RowY(slot) + 13);
                ASSERT_NE(text, nullptr) << "column " << column << " slot " << slot;
                EXPECT_EQ(text->ms_text, mark + p.ms_initials + " " + p.ms_surname)
                    << "column " << column << " slot " << slot;
                EXPECT_EQ(text->mi_colour, 0xFFFFFFFFu);
                EXPECT_EQ(TileAt(x + 50, RowY(slot) + 15),
                          slot == keeper ? GetPlayerRoleIcon(player) : GetPlayerRoleIconNoKeeper(player))
                    << "column " << column << " slot " << slot;
            }
        }
    }
}

// In a career: the date and time of the match clock, the ground line at the
// top right and the competition's title. In the series mode: none of the
// first two, no Main Menu, and the match line counts the decided matches;
// a series of one match is a one-off.
TEST_F(TossScreenTest, HeaderByGameMode)
{
    CMatch& career = Watched();
    const CGround* ground = FindGround(career.mi_groundId);
    ASSERT_NE(ground, nullptr);
    EnterToss();
    DrawToss();
    EXPECT_EQ(TextAt(10, 10), FormatDate(career.m_clock));
    EXPECT_EQ(TextAt(10, 30), FormatClockTime(career.m_clock));
    EXPECT_EQ(TextAt(1000, 55), std::string(ground->ms_name) + ", " + ground->ms_address1);
    const std::string title = career.GetTitle();
    ASSERT_NE(TextCall(512, 55), nullptr);
    EXPECT_EQ(TextCall(512, 55)->ms_text, title);
    EXPECT_EQ(TextCall(512, 55)->m_font, SmallFont());

    const struct {
        int count, home, away, draws, ties;
        std::string line;
    } cases[] = {{5, 1, 0, 1, 0, "Match 3 of 5, "},
                 {3, 0, 1, 0, 1, "Match 3 of 3, "},
                 {2, 0, 0, 0, 0, "Match 1 of 2, "},
                 {1, 0, 0, 0, 0, "One Off Match, "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        FreshMatch();
        ASSERT_FALSE(HasFatalFailure());
        m_calendar.mi_mode = GAMEMODE_SERIES;
        g_seriesMatchCount = c.count;
        g_seriesHomeWins = c.home;
        g_seriesAwayWins = c.away;
        g_seriesDraws = c.draws;
        g_seriesTies = c.ties;
        Arrange(false, true, false);
        EnterToss();
        EXPECT_FALSE(Shown(g_tossMainMenuButton));
        DrawToss();
        EXPECT_EQ(TextAt(10, 10), "");
        EXPECT_EQ(TextAt(10, 30), "");
        EXPECT_EQ(TextAt(1000, 55), "");
        const CWidgetDrawCall* line = TextCall(512, 55);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->ms_text, c.line + ground->ms_name + ", " + ground->ms_address2);
        EXPECT_EQ(line->m_font, TitleFont());
        // After the toss Main Menu stays out of sight.
        Press(g_tossCoinButton);
        EXPECT_TRUE(Enabled(g_tossContinueButton));
        EXPECT_FALSE(Shown(g_tossMainMenuButton));
    }
}

// The three condition rows and their icons; while play is held up the
// weather icon shows the rain by its amount.
TEST_F(TossScreenTest, PitchAndWeatherRows)
{
    CMatch& m = Watched();
    const CGround* ground = FindGround(m.mi_groundId);
    ASSERT_NE(ground, nullptr);
    EnterToss();
    DrawToss();
    EXPECT_EQ(TextAt(290, 200), GetPitchBounceText(m.m_pitch.mf_bounce));
    EXPECT_TRUE(HasRect(DRAW_TEXT_RECT, 290, 200, 480, 300));
    EXPECT_EQ(TileAt(240, 200), GetPitchBounceIcon(m.m_pitch.mf_bounce));
    EXPECT_EQ(TextAt(290, 310), GetPitchTurnText(m.m_pitch.mf_turn));
    EXPECT_EQ(TileAt(240, 310), GetPitchTurnIcon(m.m_pitch.mf_turn));
    EXPECT_EQ(TextAt(290, 420), GetWeatherText(ground->GetWeatherCategory(m.m_pitch.mf_weather)));
    m.mi_sessionState = SESSION_PLAY;
    DrawToss();
    EXPECT_EQ(TileAt(240, 420), ground->GetWeatherIcon(m.m_pitch.mf_weather, false));
    const struct {
        float rain;
        int tile;
    } rain[] = {{0.0f, TILE_RAIN_LIGHT},   {14.9f, TILE_RAIN_LIGHT}, {15.0f, TILE_RAIN_MEDIUM},
                {60.0f, TILE_RAIN_MEDIUM}, {60.5f, TILE_RAIN_HEAVY}};
    m.mi_sessionState = SESSION_RAIN;
    for (const auto& r : rain) {
        m.m_pitch.mf_rain = r.rain;
        DrawToss();
        EXPECT_EQ(TileAt(240, 420), r.tile) << "rain " << r.rain;
    }
}

// Which names may go into a photo's file name.
TEST(TossPhotoNames, OnlyLettersDigitsBlanksApostrophesAndHyphens)
{
    const struct {
        const char* text;
        bool ok;
    } cases[] = {{"O'Brien", true},        {"Smith-Jones", true}, {"van der Berg", true}, {"M\xFCller", true},
                 {"Player 12", true},      {"", true},            {"../x", false},        {"a/b", false},
                 {"a\\b", false},          {"J.", false},         {"a:b", false},         {"tab\tname", false},
                 {"times\xD7two", false},  {"quote\"", false},    {"star*", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsPhotoNameText(c.text, std::strlen(c.text) + 1), c.ok) << c.text;
    // A field without its terminating zero is read only to its size.
    const char unterminated[4] = {'A', 'b', 'c', 'd'};
    EXPECT_TRUE(IsPhotoNameText(unterminated, sizeof unterminated));
    EXPECT_FALSE(IsPhotoNameText(nullptr, 4));
}

// Every slot's photo: the player's own file when there is one, the default
// picture when there is none or when his name could lead the path out of
// the photo folder; a slot without a player has no photo and no row.
TEST_F(TossScreenTest, PhotosFallBackToTheDefaultPicture)
{
    CMatch& m = Watched();
    const std::filesystem::path folder = TempGameFolder();
    CPlayer* own = PlayerByIndex(m.m_home.m_players[0].mi_player);
    CPlayer* sneaky = PlayerByIndex(m.m_home.m_players[1].mi_player);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(sneaky, nullptr);
    const std::string ownPath = PlayerPhotoPath(m.m_home.m_players[0].mi_player);
    ASSERT_FALSE(ownPath.empty());
    EXPECT_EQ(ownPath, std::string("graphics/pics/players/") + own->ms_firstName + " " + own->ms_surname + " " +
                           std::to_string(own->mi_birthDay) + " " + std::to_string(own->mi_birthMonth) + " " +
                           std::to_string(own->mi_birthYear) + ".bmp");
    ASSERT_TRUE(WritePicture(folder / ownPath, 200));
    // A first name that climbs out of the photo folder, with a picture
    // waiting where it would lead.
    std::snprintf(sneaky->ms_firstName, sizeof sneaky->ms_firstName, "../../../evil");
    char target[120];
    std::snprintf(target, sizeof target, "evil %s %d %d %d.bmp", sneaky->ms_surname, sneaky->mi_birthDay,
                  sneaky->mi_birthMonth, sneaky->mi_birthYear);
    ASSERT_TRUE(WritePicture(folder / target, 90));
    EXPECT_EQ(PlayerPhotoPath(m.m_home.m_players[1].mi_player), "");
    EXPECT_EQ(PlayerPhotoPath(-1), "");
    m.m_away.m_players[10].mi_player = -1;

    SetGameFolder(folder.string());
    EnterToss();
    SetGameFolder(m_savedFolder);
    const std::string fallback = (folder / res::DEFAULT_PLAYER_PICTURE).string();
    for (int i = 0; i < TOSS_PHOTO_COUNT; ++i) {
        SCOPED_TRACE(i);
        if (i == 21) {
            EXPECT_EQ(g_tossPlayerPhotos[i], nullptr) << "no player, no photo";
            continue;
        }
        ASSERT_NE(g_tossPlayerPhotos[i], nullptr);
        EXPECT_TRUE(g_tossPlayerPhotos[i]->IsLoaded());
        EXPECT_EQ(g_tossPlayerPhotos[i]->Path(), i == 0 ? (folder / ownPath).string() : fallback);
    }
    DrawToss();
    const CWidgetDrawCall* photo = Find(DRAW_SPRITE, HOME_X, RowY(0));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->mi_x2, HOME_X + 40);
    EXPECT_EQ(photo->mi_y2, RowY(0) + 40);
    EXPECT_EQ(photo->ms_text, (folder / ownPath).string());
    ASSERT_NE(Find(DRAW_SPRITE, HOME_X, RowY(1)), nullptr);
    EXPECT_EQ(Find(DRAW_SPRITE, HOME_X, RowY(1))->ms_text, fallback) << "a name with \"../\" loads the default";
    EXPECT_EQ(Find(DRAW_SPRITE, AWAY_X, RowY(10)), nullptr);
    EXPECT_EQ(TextCall(AWAY_X + 80, RowY(10) + 13), nullptr);
    EXPECT_EQ(TileAt(AWAY_X + 50, RowY(10) + 15), -1);

    // The generated game folder has no player's photo: every slot shows the
    // default picture.
    TossScreen_Leave();
    EnterToss();
    for (int i = 0; i < 21; ++i) {
        ASSERT_NE(g_tossPlayerPhotos[i], nullptr);
        EXPECT_TRUE(EndsWith(g_tossPlayerPhotos[i]->Path(), res::DEFAULT_PLAYER_PICTURE)) << i;
        EXPECT_TRUE(g_tossPlayerPhotos[i]->IsLoaded()) << i;
    }
}

// Without a watched match there is nothing to toss: the screen draws its
// frame and offers the way back to the home page.
TEST_F(TossScreenTest, NoWatchedMatch)
{
    g_watchedMatch = 7;
    EnterToss();
    EXPECT_FALSE(Enabled(g_tossCoinButton));
    EXPECT_TRUE(Shown(g_tossMainMenuButton) && Enabled(g_tossMainMenuButton));
    for (CSprite* photo : g_tossPlayerPhotos)
        EXPECT_EQ(photo, nullptr);
    DrawToss();
    EXPECT_EQ(TextAt(352, 540), "");
    Press(g_tossMainMenuButton);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
}

// Screenshots: before the toss, and after the user's club won it (Bat and
// Bowl offered).
TEST_F(TossScreenTest, Screenshots)
{
    Arrange(true, true, false);
    EnterToss();
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("toss_before")));
    Press(g_tossCoinButton);
    ASSERT_EQ(g_tossState, TOSS_WON_BY_HOME);
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("toss_user_won")));
    Press(g_tossBatButton);
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("toss_user_chose")));
}

} // namespace tossscreentest
