// The player page's frame: what Enter builds, the tabs, the club and
// nationality links, the picture and the details page.
#include "tests/squad/PlayerPageKit.h"
#include "tests/common/FittedText.h"

#include "career/ShellHooks.h"
#include "screens/shared/PlayerPhoto.h"
#include "shell/Game.h"
#include "shell/frontend/ResourceList.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/Panel.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "shell/platform/Sprite.h"
#include "world/Calendar.h"
#include "world/Ground.h"
#include "world/InjuryType.h"
#include "world/Team.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace playerscreentest {

namespace fs = std::filesystem;
using squadtest::CPlayerPageTest;
using squadtest::TextAt;

constexpr uint32_t LIGHT_GREY = 0xFFDCDCDCu;
constexpr uint32_t INJURY_COLOUR = 0xFFC3C314u;

// A small picture file.
bool WritePicture(const fs::path& path, uint8_t red)
{
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 13, 24, SDL_PIXELFORMAT_RGB24);
    if (!s)
        return false;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, red, 40, 40));
    const bool ok = SDL_SaveBMP(s, path.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The page on a player of the generated world whose record the tests set
// as they need, read from a game folder of the test's own: with or without
// the default picture, and with whatever photos a test writes into it.
class CPlayerDetailsTest : public CPlayerPageTest {
protected:
    void SetUp() override
    {
        CPlayerPageTest::SetUp();
        ms_savedFolder = GameFolder();
        m_folder = fs::temp_directory_path() / ("kb_player_page_" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / res::PLAYER_PICTURE_FOLDER);
        // A player of the world, with two clubs and two nationalities the
        // tests change.
        ASSERT_GT(g_Players.size(), 1u);
        m_player = 1;
        CPlayer& p = Player();
        p.mi_aprilTeam = CLUB_A;
        p.mi_octoberTeam = CLUB_B;
        p.mi_nationality = 1;
        p.mi_secondNationality = 2;
        p.mi_birthDay = 7;
        p.mi_birthMonth = 3;
        p.mi_birthYear = 1980;
        p.mb_injured = 0;
        p.mf_fitness = 93.7f;
        p.mb_onNationalDuty = 0;
        p.mb_retiredTests = 0;
        p.mb_retiredOdis = 0;
        p.mb_rested = 0;
        p.mb_centralContract = 0;
    }

    void TearDown() override
    {
        SetGameFolder(ms_savedFolder);
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        CPlayerPageTest::TearDown();
    }

    CPlayer& Player() { return g_Players[static_cast<size_t>(m_player)]; }

    // The page entered with pictures read from the test's folder.
    void EnterFromFolder(bool withDefault)
    {
        const fs::path fallback = m_folder / res::DEFAULT_PLAYER_PICTURE;
        if (withDefault && !fs::exists(fallback))
            fs::copy_file(std::string(KB_GAME_DIR_PATH) + "/" + res::DEFAULT_PLAYER_PICTURE, fallback);
        if (!withDefault)
            fs::remove(fallback);
        SetGameFolder(m_folder.string());
        Enter(m_player);
        SetGameFolder(ms_savedFolder);
    }

    static std::string Name(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

    // The personal rows' right-hand values: the white texts of the row at y
    // right of the labels' column.
    static const CWidgetDrawCall* RightValue(const std::vector<CWidgetDrawCall>& log, int y)
    {
        for (const CWidgetDrawCall& c : log)
            if (c.mi_kind == DRAW_TEXT && c.mi_y == y && c.mi_x > 700 && c.mi_colour == WHITE)
                return &c;
        return nullptr;
    }
    static std::string RightValueText(const std::vector<CWidgetDrawCall>& log, int y)
    {
        const CWidgetDrawCall* c = RightValue(log, y);
        return c ? c->ms_text : "<none>";
    }
    static std::string ClubName(int32_t id)
    {
        const CTeam* t = FindTeam(id);
        return t ? Name(t->ms_name, sizeof t->ms_name) : "?";
    }
    static std::string SecondName(int32_t id)
    {
        const CCountry* c = FindCountry(id);
        return c ? Name(c->ms_secondName, sizeof c->ms_secondName) : "?";
    }

    static constexpr int32_t CLUB_A = 1101;
    static constexpr int32_t CLUB_B = 1102;
    int32_t m_player = 0;
    std::string ms_savedFolder;
    fs::path m_folder;
};

// Only an id that names a record shows it: the club line under the name
// (April's club first, also when both seasons name one club), the two
// club values, the nationalities and the four links over them.
TEST_F(CPlayerDetailsTest, TheDetailsShowWhatTheIdsNameAndOnlyTheirLinks)
{
    struct Case {
        const char* name;
        int32_t april, october, second;
        std::string line, sh, nh, other;
        bool links[4]; // April, October, nationality, second nationality
    };
    const std::string a = ClubName(CLUB_A);
    const std::string b = ClubName(CLUB_B);
    const Case cases[] = {
        {"both clubs", CLUB_A, CLUB_B, 2, a + " & " + b, b, a, SecondName(2), {true, true, true, true}},
        {"one club both seasons", CLUB_B, CLUB_B, 0, b + " & " + b, b, b, "-", {true, true, true, false}},
        {"April only", CLUB_A, 0, 0, a, "-", a, "-", {true, false, true, false}},
        {"October only", 0, CLUB_B, 0, b, b, "-", "-", {false, true, true, false}},
        {"free agent", 0, 0, 0, "Free agent", "-", "-", "-", {false, false, true, false}},
        {"ids naming nothing", 4242, -5, 777, "Free agent", "-", "-", "-", {false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().mi_aprilTeam = c.april;
        Player().mi_octoberTeam = c.october;
        Player().mi_secondNationality = c.second;
        EnterFromFolder(false);
        ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
        const auto log = DrawPage();
        EXPECT_EQ(TextAt(log, 512, 50), c.line);
        EXPECT_EQ(RightValueText(log, 180), c.sh);
        EXPECT_EQ(RightValueText(log, 200), c.nh);
        EXPECT_EQ(TextAt(log, 400, 260), SecondName(1));
        EXPECT_EQ(TextAt(log, 400, 280), c.other);
        const CHotSpot* links[4] = {g_playerAprilClubLink, g_playerOctoberClubLink, g_playerNationalityLink,
                                    g_playerSecondNationalityLink};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(links[i], nullptr);
            EXPECT_EQ(links[i]->mb_visible == 1 && links[i]->mb_disabled == 0, c.links[i]);
        }
    }
    // A nationality that names no country is "-" and its link stays hidden.
    Player().mi_nationality = 0;
    EnterFromFolder(false);
    EXPECT_EQ(TextAt(DrawPage(), 400, 260), "-");
    EXPECT_FALSE(g_playerNationalityLink->mb_visible);
}

// The personal rows, the skills and the forms as drawn without a picture:
// labels light grey, values white, a birth day not recorded leaves month,
// year and age.
TEST_F(CPlayerDetailsTest, PersonalRowsAndSkills)
{
    CPlayer& p = Player();
    p.mi_frontFoot = 61;
    p.mi_scoringSpeed = 47;
    p.mi_bowlingSkill = 33;
    p.mi_movement = 29;
    p.mi_throwingAccuracy = 71;
    p.mi_keepingMovement = 12;
    EnterFromFolder(false);
    auto log = DrawPage();
    char birth[32];
    std::snprintf(birth, sizeof birth, "7.3.1980 (%d)", p.GetAge());
    EXPECT_EQ(TextAt(log, 400, 240), birth);
    EXPECT_EQ(TextAt(log, 400, 180), Name(p.ms_firstName, sizeof p.ms_firstName));
    EXPECT_EQ(TextAt(log, 400, 220), Name(p.ms_surname, sizeof p.ms_surname));
    EXPECT_EQ(RightValueText(log, 220), p.GetBattingHandAbbrev());
    EXPECT_EQ(RightValueText(log, 280), p.GetMoraleText());
    EXPECT_EQ(TextAt(log, 233, 240), "Date of Birth (Age)");
    EXPECT_EQ(drawlog::TextAt(log, 233, 240)->mi_colour, LIGHT_GREY);
    EXPECT_EQ(drawlog::TextAt(log, 400, 240)->mi_colour, WHITE);
    EXPECT_EQ(drawlog::TextAt(log, 233, 158)->mi_colour, YELLOW);
    EXPECT_EQ(TextAt(log, 400, 340), p.GetBattingOrderText());
    EXPECT_EQ(TextAt(log, 400, 360), "61");
    EXPECT_EQ(TextAt(log, 400, 480), "47");
    EXPECT_EQ(TextAt(log, 692, 340), "33");
    EXPECT_EQ(TextAt(log, 692, 400), "29");
    EXPECT_EQ(TextAt(log, 949, 340), "71");
    EXPECT_EQ(TextAt(log, 949, 440), "12");
    EXPECT_EQ(TextAt(log, 233, 505), "Batting Form");
    EXPECT_EQ(TextAt(log, 525, 425), "Bowling Form");
    const auto pictures = drawlog::Calls(log, DRAW_SPRITE);
    const auto at = [&](int x, int y) {
        return std::find_if(pictures.begin(), pictures.end(),
                            [&](const CWidgetDrawCall& c) { return c.mi_x == x && c.mi_y == y; });
    };
    ASSERT_NE(at(400, 503), pictures.end());
    EXPECT_EQ(at(400, 503)->mi_code, GetBattingFormIcon(m_player));
    ASSERT_NE(at(692, 423), pictures.end());
    EXPECT_EQ(at(692, 423)->mi_code, GetBowlingFormIcon(m_player));

    p.mi_birthDay = -1;
    log = DrawPage();
    std::snprintf(birth, sizeof birth, "3.1980 (%d)", p.GetAge());
    EXPECT_EQ(TextAt(log, 400, 240), birth);
}

// The right-hand personal values stand in one column from x 810 or, where
// a label would reach that, clear of the widest label: "Bowling
// Classification" never runs into its value, and a long club name keeps the
// room to the page's edge. With a picture the rows move down alike.
TEST_F(CPlayerDetailsTest, RightHandLabelsStayClearOfTheirValues)
{
    CPlayer& p = Player();
    p.mi_aprilTeam = CLUB_A;
    p.mi_octoberTeam = CLUB_B;
    CTeam* club = FindTeam(CLUB_A);
    ASSERT_NE(club, nullptr);
    std::snprintf(club->ms_name, sizeof club->ms_name, "%s", "New South Wales Sentinels");
    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture);
        EnterFromFolder(picture);
        const int d = picture ? 135 : 0;
        const auto log = DrawPage();
        int column = -1;
        for (int row = 0; row < 6; ++row) {
            const int y = d + 180 + 20 * row;
            SCOPED_TRACE(y);
            const CWidgetDrawCall* label = drawlog::TextAt(log, 653, y);
            const CWidgetDrawCall* value = RightValue(log, y);
            ASSERT_NE(label, nullptr);
            ASSERT_NE(value, nullptr);
            EXPECT_GE(value->mi_x, 810);
            if (column < 0)
                column = value->mi_x;
            EXPECT_EQ(value->mi_x, column) << "one column";
            EXPECT_GE(fitted_text::Extent(*value).left - fitted_text::Extent(*label).right, 8) << label->ms_text;
        }
        EXPECT_EQ(RightValueText(log, d + 200), "New South Wales Sentinels");
        EXPECT_EQ(RightValueText(log, d + 240), p.GetBowlingStyleText());
    }
}

// The availability block's three lines: the first of duty and retirements
// that applies, the injury or the fitness, and the rest or the central
// contract, each in its colour.
TEST_F(CPlayerDetailsTest, AvailabilityLinesInTheirOrder)
{
    ASSERT_FALSE(g_InjuryTypes.empty());
    const CInjuryType& injury = g_InjuryTypes.front();
    const std::string nation = Name(FindCountry(1)->ms_name, sizeof FindCountry(1)->ms_name);
    struct Case {
        const char* name;
        uint8_t duty, tests, odis, injured, rested, contracted;
        const char* dutyLine;
        uint32_t dutyColour;
        bool injuredLine;
        std::string lastLine;
    };
    const Case cases[] = {
        {"on duty over everything", 1, 1, 1, 0, 0, 0, "On international duty", YELLOW, false, "<none>"},
        {"retired from both", 0, 1, 1, 0, 0, 1, "Retired from test and one day international cricket", YELLOW,
         false, "Centrally contracted to " + nation},
        {"retired from Tests", 0, 1, 0, 1, 0, 0, "Retired from test cricket", YELLOW, true, "<none>"},
        {"retired from one-day", 0, 0, 1, 0, 1, 1, "Retired from one day international cricket", YELLOW, false,
         "Being rested by " + nation + " (centrally contracted)"},
        {"neither", 0, 0, 0, 1, 1, 0, "Not on international duty", WHITE, true,
         "Being rested by " + nation + " (centrally contracted)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = Player();
        p.mb_onNationalDuty = c.duty;
        p.mb_retiredTests = c.tests;
        p.mb_retiredOdis = c.odis;
        p.mb_injured = c.injured;
        p.mi_injuryTypeId = injury.mi_id;
        p.mi_injuryDays = 12;
        p.mb_rested = c.rested;
        p.mb_centralContract = c.contracted;
        EnterFromFolder(false);
        const auto log = DrawPage();
        EXPECT_EQ(TextAt(log, 235, 560), "Availability");
        ASSERT_NE(drawlog::TextAt(log, 235, 580), nullptr);
        EXPECT_EQ(drawlog::TextAt(log, 235, 580)->ms_text, c.dutyLine);
        EXPECT_EQ(drawlog::TextAt(log, 235, 580)->mi_colour, c.dutyColour);
        const CWidgetDrawCall* fitness = drawlog::TextAt(log, 235, 600);
        ASSERT_NE(fitness, nullptr);
        if (c.injuredLine) {
            EXPECT_EQ(fitness->ms_text, std::string("Out for ") + p.GetInjuryDurationText() + " with " +
                                            Name(injury.ms_name, sizeof injury.ms_name));
            EXPECT_EQ(fitness->mi_colour, INJURY_COLOUR);
        } else {
            EXPECT_EQ(fitness->ms_text, "93 per cent fit");
            EXPECT_EQ(fitness->mi_colour, WHITE);
        }
        EXPECT_EQ(TextAt(log, 235, 620), c.lastLine);
    }
    // An injury type that names nothing.
    Player().mi_injuryTypeId = -9;
    EnterFromFolder(false);
    const std::string line = TextAt(DrawPage(), 235, 600);
    EXPECT_EQ(line.substr(line.size() - 7), " with -") << line;
}

// His own photo, else the default picture: either moves the details 135
// pixels down with the links over their texts, and puts the availability
// beside the picture. A name that could lead the path out of the photo
// folder never reads a file named after it. Without any picture nothing
// moves.
TEST_F(CPlayerDetailsTest, PhotoOrDefaultPictureMovesTheDetailsAndTheLinks)
{
    const std::string own = PlayerPhotoPath(m_player);
    ASSERT_FALSE(own.empty());
    ASSERT_TRUE(WritePicture(m_folder / own, 200));
    const std::string fallback = (m_folder / res::DEFAULT_PLAYER_PICTURE).string();

    struct Case {
        const char* name;
        const char* surname; // null: his own
        bool withDefault;
        std::string picture; // "" none
    };
    // A surname with a slash, with a picture waiting where it would lead:
    // "<first name> x/../../y 7 3 1980.bmp" climbs to graphics/pics.
    const fs::path players = m_folder / res::PLAYER_PICTURE_FOLDER;
    fs::create_directories(players / (Name(Player().ms_firstName, sizeof Player().ms_firstName) + " x"));
    ASSERT_TRUE(WritePicture(players / ".." / "y 7 3 1980.bmp", 90));
    const Case cases[] = {
        {"his own photo", nullptr, true, (m_folder / own).string()},
        {"no photo of his own", "Nophoto", true, fallback},
        {"a surname holding a slash", "x/../../y", true, fallback},
        {"no picture at all", "Nophoto", false, ""},
    };
    const std::string surname = Name(Player().ms_surname, sizeof Player().ms_surname);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::snprintf(Player().ms_surname, sizeof Player().ms_surname, "%s", c.surname ? c.surname : surname.c_str());
        EnterFromFolder(c.withDefault);
        const bool shown = !c.picture.empty();
        EXPECT_EQ(g_playerPhotoShown, shown ? 1 : 0);
        const int d = shown ? 135 : 0;
        const auto log = DrawPage();
        EXPECT_EQ(TextAt(log, 233, 180 + d), "First Name");
        EXPECT_EQ(TextAt(log, 233, 505 + d), "Batting Form");
        EXPECT_EQ(TextAt(log, 777, 440 + d), "Keeping Movement");
        EXPECT_EQ(TextAt(log, shown ? 455 : 235, shown ? 170 : 560), "Availability");
        EXPECT_EQ(TextAt(log, shown ? 455 : 235, shown ? 210 : 600), "93 per cent fit");
        const CWidgetDrawCall* picture = nullptr;
        for (const CWidgetDrawCall& call : log)
            if (call.mi_kind == DRAW_SPRITE && call.mi_x == 230 && call.mi_y == 166)
                picture = &call;
        if (shown) {
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->ms_text, c.picture);
        } else {
            EXPECT_EQ(picture, nullptr);
        }
        const struct {
            const CHotSpot* spot;
            int x, y;
        } links[] = {{g_playerAprilClubLink, 808, 198},
                     {g_playerOctoberClubLink, 808, 178},
                     {g_playerNationalityLink, 398, 258},
                     {g_playerSecondNationalityLink, 398, 278}};
        for (const auto& link : links) {
            EXPECT_EQ(link.spot->mi_x, link.x);
            EXPECT_EQ(link.spot->mi_y, link.y + d);
        }
    }
}

// Each tab's page, title and widgets; the Actions tab stays disabled while
// its menu has no rows.
TEST_F(CPlayerDetailsTest, TabsChooseThePageTheTitleAndTheWidgets)
{
    // A coach without a job, and the player already the comparison player:
    // the menu has no row.
    g_comparisonPlayerId = m_player;
    EnterFromFolder(false);
    g_comparisonPlayerId = 0;
    EXPECT_EQ(g_playerPage, PLAYERPAGE_DETAILS);
    EXPECT_EQ(std::string(g_playerTitleBar->ms_caption), "Details");
    EXPECT_TRUE(g_playerTabs[PLAYERTAB_ACTIONS]->mb_disabled);
    const CSeason* season = FindSeason(m_calendar.m_date.mi_seasonId);
    ASSERT_NE(season, nullptr);
    struct Case {
        PlayerTab tab;
        int32_t page;
        std::string title;
        bool choice, links;
    };
    const Case cases[] = {
        {PLAYERTAB_FORM, PLAYERPAGE_FORM, "Form", false, false},
        {PLAYERTAB_CAREER_STATS, PLAYERPAGE_CAREER_STATS, "Career Averages", false, false},
        {PLAYERTAB_CURRENT_STATS, PLAYERPAGE_SEASON_STATS,
         "Current Season: " + Name(season->ms_name, sizeof season->ms_name), false, false},
        {PLAYERTAB_CONTRACT, PLAYERPAGE_CONTRACT, "Contracts", false, false},
        {PLAYERTAB_HISTORY, PLAYERPAGE_HISTORY, "History", true, false},
        {PLAYERTAB_DETAILS, PLAYERPAGE_DETAILS, "Details", false, true},
        {PLAYERTAB_HISTORY, PLAYERPAGE_HISTORY, "History", true, false},
        {PLAYERTAB_FORM, PLAYERPAGE_FORM, "Form", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ClickWidget(g_playerTabs[c.tab]);
        EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
        EXPECT_EQ(g_playerPage, c.page);
        EXPECT_EQ(std::string(g_playerTitleBar->ms_caption), c.title);
        EXPECT_EQ(g_playerHistoryChoice->mb_visible == 1 && g_playerHistoryChoice->mb_disabled == 0, c.choice);
        if (!c.choice) {
            EXPECT_FALSE(g_playerHistoryBar->mb_visible);
        }
        EXPECT_EQ(g_playerAprilClubLink->mb_visible == 1 && g_playerAprilClubLink->mb_disabled == 0, c.links);
        EXPECT_EQ(g_playerNationalityLink->mb_visible == 1, c.links);
        EXPECT_EQ(g_playerSecondNationalityLink->mb_visible == 1, c.links);
    }
    // Every Enter starts again on the details.
    EnterFromFolder(false);
    EXPECT_EQ(g_playerPage, PLAYERPAGE_DETAILS);
    EXPECT_EQ(g_playerHistoryView, PLAYERHIST_FC_BATTING);
}

// The club links open the club page as a plain visit, the nationality links
// the national page; Back returns to the player page on its details.
TEST_F(CPlayerDetailsTest, LinksOpenTheClubAndNationalPages)
{
    struct Case {
        const char* name;
        CHotSpot** link;
        int32_t screen;
        int32_t* id;
        int32_t expected;
    };
    const Case cases[] = {
        {"April club", &g_playerAprilClubLink, TEAM_SCREEN, &g_teamPageId, CLUB_A},
        {"October club", &g_playerOctoberClubLink, TEAM_SCREEN, &g_teamPageId, CLUB_B},
        {"nationality", &g_playerNationalityLink, COUNTRY_SCREEN, &g_countryPageId, 1},
        {"second nationality", &g_playerSecondNationalityLink, COUNTRY_SCREEN, &g_countryPageId, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterFromFolder(false);
        ClickWidget(g_playerTabs[PLAYERTAB_FORM]);
        ClickWidget(g_playerTabs[PLAYERTAB_DETAILS]);
        g_teamPageCode = 99;
        g_countryPageCode = 99;
        ClickWidget(*c.link);
        EXPECT_EQ(Game().mi_currentScreen, c.screen);
        EXPECT_EQ(*c.id, c.expected);
        EXPECT_EQ(c.screen == TEAM_SCREEN ? g_teamPageCode : g_countryPageCode, 0);
        Game().NavigateHistory(HISTORY_BACK);
        EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
        EXPECT_EQ(g_playerPage, PLAYERPAGE_DETAILS);
    }
}

// The series mode: three wide tabs, the statistics captioned for the
// series, no date, and links that neither show at first nor act.
TEST_F(CPlayerDetailsTest, SeriesModeShowsThreeWideTabsAndInertLinks)
{
    m_calendar.mi_mode = GAMEMODE_SERIES;
    EnterFromFolder(false);
    const PlayerTab shown[3] = {PLAYERTAB_DETAILS, PLAYERTAB_CAREER_STATS, PLAYERTAB_CURRENT_STATS};
    const int xs[3] = {220, 441, 662};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_playerTabs[shown[i]]->mi_x, xs[i]);
        EXPECT_EQ(g_playerTabs[shown[i]]->mi_width, 220);
    }
    EXPECT_EQ(std::string(g_playerTabs[PLAYERTAB_CURRENT_STATS]->ms_caption), "International Series Statistics");
    const auto& widgets = g_playerPagePanel.mv_widgets;
    for (PlayerTab absent : {PLAYERTAB_FORM, PLAYERTAB_CONTRACT, PLAYERTAB_HISTORY, PLAYERTAB_ACTIONS})
        EXPECT_EQ(std::count(widgets.begin(), widgets.end(), g_playerTabs[absent]), 0) << absent;
    EXPECT_EQ(std::count(widgets.begin(), widgets.end(), static_cast<CWidget*>(g_playerActionMenu)), 0);
    EXPECT_FALSE(g_playerAprilClubLink->mb_visible);
    Game().mb_showDate = 1;
    EXPECT_EQ(TextAt(DrawPage(), 10, 10), "<none>");

    ClickWidget(g_playerTabs[PLAYERTAB_CURRENT_STATS]);
    EXPECT_EQ(std::string(g_playerTitleBar->ms_caption), "International Series Averages");
    ClickWidget(g_playerTabs[PLAYERTAB_DETAILS]);
    ASSERT_TRUE(g_playerAprilClubLink->mb_visible);
    ClickWidget(g_playerAprilClubLink);
    ClickWidget(g_playerNationalityLink);
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_playerAprilClubLink->mi_state, WIDGET_NORMAL);
}

// The details page as the game shows it, with the generated default
// picture, for people to look at.
TEST_F(CPlayerDetailsTest, DetailsScreenshot)
{
    Player().mb_injured = 1;
    Player().mi_injuryTypeId = g_InjuryTypes.empty() ? 0 : g_InjuryTypes.front().mi_id;
    Player().mi_injuryDays = 9;
    Player().mb_centralContract = 1;
    Game().mb_showDate = 1;
    Enter(m_player);
    ASSERT_EQ(g_playerPhotoShown, 1);
    Screenshot("player_details");
}

// A target that names no player (the empty record 0 it holds at the
// program's start, or an index past the table) never shows the page: the
// home page comes instead, and Back does not lead to the empty page.
TEST_F(CPlayerPageTest, ATargetNamingNoPlayerOpensTheHomePage)
{
    for (const int32_t target : {0, -3, static_cast<int32_t>(g_Players.size())}) {
        SCOPED_TRACE(target);
        Game().SwitchScreen(MENU_SCREEN);
        Game().mv_backStack.clear();
        Enter(target);
        EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        EXPECT_EQ(g_playerTitleBar, nullptr);
        EXPECT_EQ(Game().mv_backStack, std::vector<int32_t>{MENU_SCREEN});
    }
}

} // namespace playerscreentest
