/*
 * Shows one player, named by g_targetPlayerId, on a tabbed page. PlayerScreen_Enter builds the
 * widgets and the player's data, PlayerScreen_HandleInput turns clicks into a new g_playerPage,
 * another screen or an action, and PlayerScreen_Draw paints the body that g_playerPage selects.
 * The widgets live in globals that start null, are made by CreateWidgets and are freed by
 * DeleteWidgets, so Enter must come before input and Leave after it. The record is looked up
 * afresh at each step and may be null. A picture moves both the details and the links lying over
 * them, and the series mode cuts the tabs to three.
 */
#include "screens/squad/PlayerScreen.h"

#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "screens/shared/PlayerPhoto.h"
#include "screens/shared/PlayerTable.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "shell/gui/Window.h"
#include "shell/platform/Sprite.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Ground.h"
#include "world/InjuryType.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

// The page whose body is drawn. PlayerScreen_OpenPage changes it together with the title, the
// links and the history widgets, so setting it alone would leave those of the page before on show.
int32_t g_playerPage = PLAYERPAGE_DETAILS;
int32_t g_playerHistoryView = PLAYERHIST_FC_BATTING;
// 1 once LoadPicture has loaded a picture. Drawing reads it for the layout, so it must agree with
// where the links were put.
uint8_t g_playerPhotoShown = 0;
// 1 when the calendar stood in an April season as the page was entered, 0 otherwise or without a
// calendar. It is not refreshed while the page stays open.
uint8_t g_playerPageAprilSeason = 0;

// The panel is given pointers to the widgets below, which DeleteWidgets frees one by one through
// these globals. A new widget therefore needs both an AddWidget call and a delete there.
CPanel g_playerPagePanel;
CTitleBar* g_playerTitleBar = nullptr;
CButton* g_playerTabs[PLAYERTAB_COUNT] = {};
CPopupMenu* g_playerActionMenu = nullptr;
CWindow* g_playerConfirmWindow = nullptr;
CButton* g_playerConfirmYes = nullptr;
CButton* g_playerConfirmNo = nullptr;
CHotSpot* g_playerAprilClubLink = nullptr;
CHotSpot* g_playerOctoberClubLink = nullptr;
CHotSpot* g_playerNationalityLink = nullptr;
CHotSpot* g_playerSecondNationalityLink = nullptr;
CDropDown* g_playerHistoryChoice = nullptr;
CScrollBar* g_playerHistoryBar = nullptr;
CSprite* g_playerPhoto = nullptr;

// The page's own parts, in a namespace of their own: the squad screens are
// compiled together in batches.
namespace playerpage {

using screenkit::Clicked;
using screenkit::HeadingFont;
using screenkit::TextFont;
using screenkit::TitleFont;

constexpr uint32_t LIGHT_GREY = 0xFFDCDCDCu;
constexpr uint32_t INJURY_COLOUR = 0xFFC3C314u;

// How far the details move down below a picture.
constexpr int PHOTO_SHIFT = 135;

// The widths the personal values may take.
constexpr int LEFT_VALUE_WIDTH = 246;
constexpr int RIGHT_LABEL_X = 653;
constexpr int RIGHT_VALUE_X = 810;
constexpr int RIGHT_VALUE_RIGHT = 1015;
// The least room between a label and its value.
constexpr int LABEL_GAP = 8;
// The name and the club line under it.
constexpr int HEADER_WIDTH = 620;

// The history's drop-down.
constexpr int HISTORY_CHOICE_WIDTH = 170;
// The Actions menu.
constexpr int ACTION_MENU_WIDTH = 236;

// A page opened from here as a plain visit.
constexpr int32_t PLAIN_VISIT = 0;

struct CTabInfo {
    int x;
    const char* caption;
    const char* hint;
};
// Indexed by PlayerTab, so the rows must stay in the order of that enum. Each tab starts 101 after
// the one before and is 100 wide, which leaves a gap of 1.
constexpr CTabInfo TABS[PLAYERTAB_COUNT] = {
    {220, "Details", "View personal details and skill ratings"},
    {321, "Form", "View latest performances"},
    {422, "Career Stats", "View career statistics"},
    {523, "Current Stats", "View seasonal statistics"},
    {624, "Contract", "View contract/transfer information"},
    {725, "History", "View player history"},
    {826, "Actions", "Things to do with this player"},
};
constexpr int TAB_Y = 81;
constexpr int TAB_WIDTH = 100;
constexpr int TAB_HEIGHT = 33;
// The series mode's three wide tabs.
constexpr int SERIES_TAB_WIDTH = 220;
// The same gap of 1 with the wide tabs: 220 + 220 + 1 = 441, and 441 + 220 + 1 = 662.
constexpr int SERIES_TAB_X[3] = {220, 441, 662};
constexpr PlayerTab SERIES_TABS[3] = {PLAYERTAB_DETAILS, PLAYERTAB_CAREER_STATS, PLAYERTAB_CURRENT_STATS};

// The links over the values they open: x, y without a picture, width.
struct CLinkPlace {
    int x;
    int y;
    int width;
};
// Each y is 2 above the text it covers in DrawPersonal. The April club is the second row there:
// 180 + 20 = 200, so its link starts at 198. The October club is the first row (180, link 178),
// and the nationalities are the fifth and sixth (260 and 280, links 258 and 278).
constexpr CLinkPlace APRIL_LINK = {808, 198, 160};
constexpr CLinkPlace OCTOBER_LINK = {808, 178, 160};
constexpr CLinkPlace NATIONALITY_LINK = {398, 258, 248};
constexpr CLinkPlace SECOND_NATIONALITY_LINK = {398, 278, 248};
constexpr int LINK_HEIGHT = 19;

// The records the player's ids name, or null when an id names nothing.
const CTeam* Club(int32_t id) { return id >= 1 ? FindTeam(id) : nullptr; }
const CCountry* Nation(int32_t id) { return id >= 1 ? FindCountry(id) : nullptr; }

std::string ClubText(int32_t id)
{
    const CTeam* club = Club(id);
    return club ? screenkit::FieldText(club->ms_name) : std::string(screenkit::MISSING_NAME);
}

// A club's name and its short name, the forms its row fits it by.
screenkit::CNameForms ClubNames(int32_t id)
{
    // With no club the result is an empty pair of names, while ClubText gives the placeholder for
    // the same id. DrawPersonal passes both on, so a missing club still has a text to draw.
    const CTeam* club = Club(id);
    if (!club)
        return {};
    return {{screenkit::FieldText(club->ms_name), screenkit::FieldText(club->ms_shortName)}};
}

// A nationality as a person's (the country's second name), or "-".
std::string NationalityText(int32_t id)
{
    const CCountry* nation = Nation(id);
    return nation ? screenkit::FieldText(nation->ms_secondName) : std::string(screenkit::MISSING_NAME);
}

// The country's own name, for sentences such as "Centrally contracted to ...". NationalityText
// takes the other name field, the one that describes a person.
std::string NationText(int32_t id)
{
    const CCountry* nation = Nation(id);
    return nation ? screenkit::FieldText(nation->ms_name) : std::string(screenkit::MISSING_NAME);
}

void Text(int x, int y, uint32_t colour, CFont* font, const std::string& text)
{
    DrawWidgetText(x, y, ALIGN_LEFT, colour, font, text.c_str());
}
void Label(int x, int y, const char* text) { DrawWidgetText(x, y, ALIGN_LEFT, LIGHT_GREY, HeadingFont(), text); }
void Value(int x, int y, const std::string& text) { Text(x, y, WHITE, TextFont(), text); }
void Number(int x, int y, int value) { Value(x, y, std::to_string(value)); }
void Heading(int x, int y, const char* text) { DrawWidgetText(x, y, ALIGN_LEFT, YELLOW, HeadingFont(), text); }
void WhiteLine(int x1, int y1, int x2, int y2) { FillWidgetRect(x1, y1, x2, y2, WHITE); }

// ------------------------------------------------------------ widgets

CButton* NewTab(int x, int width, const CTabInfo& info)
{
    CButton* tab = NewButton(x, TAB_Y, width, TAB_HEIGHT, info.caption, info.hint);
    tab->mi_style = 2;
    return tab;
}

CHotSpot* NewLink(const CLinkPlace& place, const char* hint)
{
    auto* link = new CHotSpot();
    link->SetRect(place.x, place.y, place.width, LINK_HEIGHT);
    if (hint)
        link->SetHint(hint);
    else
        link->mb_noHint = 1;
    // Links start hidden and disabled, because ShowLinks turns on those with a record behind them
    // and does not touch the rest.
    link->mb_visible = 0;
    link->mb_disabled = 1;
    return link;
}

void Hide(CWidget* w) { screenkit::ShowWidget(w, false); }
void Show(CWidget* w) { screenkit::ShowWidget(w, true); }

// The four links with the ids they open: clubs for the first two,
// countries for the others. A link shows only over a record it can open.
struct CLink {
    CHotSpot* m_spot;
    int32_t mi_id;
    bool mb_club;

    // Looks the record up at the moment of asking, so the same test serves for showing the link
    // and for accepting a click on it.
    bool Opens() const { return mb_club ? Club(mi_id) != nullptr : Nation(mi_id) != nullptr; }
};

// Pairs each link with the player's present ids. The pairs are built again for each use and not
// stored, so a changed club or nationality is picked up the next time.
void PlayerLinks(CLink (&links)[4], const CPlayer& p)
{
    links[0] = {g_playerAprilClubLink, p.mi_aprilTeam, true};
    links[1] = {g_playerOctoberClubLink, p.mi_octoberTeam, true};
    links[2] = {g_playerNationalityLink, p.mi_nationality, false};
    links[3] = {g_playerSecondNationalityLink, p.mi_secondNationality, false};
}

// Turns links on but never off. A link whose id names nothing stays as it was, so this relies on
// the links having been hidden before, by NewLink or by HideLinks.
void ShowLinks()
{
    const CPlayer* p = PlayerScreen_Player();
    if (!p)
        return;
    CLink links[4];
    PlayerLinks(links, *p);
    for (const CLink& link : links)
        if (link.Opens())
            Show(link.m_spot);
}

void HideLinks()
{
    for (CHotSpot* link :
         {g_playerAprilClubLink, g_playerOctoberClubLink, g_playerNationalityLink, g_playerSecondNationalityLink})
        Hide(link);
}

// Frees all the widgets and sets their pointers to null, so it may run before anything was made or
// twice in a row. Whatever holds pointers to the widgets is emptied first: the panel here, then
// the history list's bar, and later the window's children.
void DeleteWidgets()
{
    g_playerPagePanel.RemoveAll();
    g_playerPagePanel.mv_widgets.shrink_to_fit();
    g_playerHistoryList.SetBar(nullptr);
    for (CButton*& tab : g_playerTabs) {
        delete tab;
        tab = nullptr;
    }
    delete g_playerHistoryBar;
    g_playerHistoryBar = nullptr;
    delete g_playerTitleBar;
    g_playerTitleBar = nullptr;
    if (g_playerActionMenu)
        g_playerActionMenu->ClearRows();
    delete g_playerActionMenu;
    g_playerActionMenu = nullptr;
    for (CHotSpot** link : {&g_playerAprilClubLink, &g_playerOctoberClubLink, &g_playerNationalityLink,
                            &g_playerSecondNationalityLink}) {
        delete *link;
        *link = nullptr;
    }
    if (g_playerHistoryChoice)
        g_playerHistoryChoice->ClearRows();
    delete g_playerHistoryChoice;
    g_playerHistoryChoice = nullptr;
    // The two buttons are deleted through their own pointers below, so the window gives them up
    // before it goes.
    if (g_playerConfirmWindow)
        g_playerConfirmWindow->mv_children.clear();
    delete g_playerConfirmWindow;
    g_playerConfirmWindow = nullptr;
    delete g_playerConfirmYes;
    g_playerConfirmYes = nullptr;
    delete g_playerConfirmNo;
    g_playerConfirmNo = nullptr;
    if (g_playerPhoto)
        g_playerPhoto->Release();
    delete g_playerPhoto;
    g_playerPhoto = nullptr;
}

// Builds the whole set for PlayerScreen_Enter, which has already called DeleteWidgets by way of
// PlayerScreen_Leave. Running it over a live set would overwrite the pointers and lose the old
// widgets.
void CreateWidgets(bool series)
{
    g_playerTitleBar = new CTitleBar();
    g_playerTitleBar->SetRect(205, 125, 816, 25);
    g_playerTitleBar->SetCaption("Details");
    g_playerTitleBar->mi_style = 0;
    // All seven tabs are made in the series mode too, though three of them go on the panel there.
    // HandleTabs and PlayerScreen_HandleInput ask about each tab without regard to the mode, so
    // the pointers have to exist.
    for (int t = 0; t < PLAYERTAB_COUNT; ++t)
        g_playerTabs[t] = NewTab(TABS[t].x, TAB_WIDTH, TABS[t]);
    if (series) {
        for (int i = 0; i < 3; ++i)
            g_playerTabs[SERIES_TABS[i]]->SetRect(SERIES_TAB_X[i], TAB_Y, SERIES_TAB_WIDTH, TAB_HEIGHT);
        g_playerTabs[PLAYERTAB_CURRENT_STATS]->SetCaption("International Series Statistics");
    }
    // Wide enough for "Remove from central contracts" in the game's font.
    g_playerActionMenu = new CPopupMenu();
    // The position is a placeholder: PlayerScreen_HandleInput gives the real one when it opens the
    // menu under its tab.
    g_playerActionMenu->SetRect(1, 1, ACTION_MENU_WIDTH, 20);
    g_playerPagePanel.AddWidget(g_playerTitleBar);

    g_playerConfirmWindow = new CWindow();
    g_playerConfirmWindow->SetRect(300, 480, 540, 160);
    g_playerConfirmWindow->SetCaption("Are you sure you want to?");
    g_playerConfirmYes = NewButton(120, 90, 100, 20, "Yes");
    g_playerConfirmNo = NewButton(320, 90, 100, 20, "No");
    g_playerConfirmWindow->Hide();
    g_playerPagePanel.AddWidget(g_playerConfirmWindow);
    g_playerConfirmWindow->AddChild(g_playerConfirmYes);
    g_playerConfirmWindow->AddChild(g_playerConfirmNo);

    // Without a row the Actions tab cannot be used.
    if (const CPlayer* p = PlayerScreen_Player(); p && !series)
        PlayerScreen_FillActionMenu(*p);
    // The menu must exist and have been filled before this test. In the series mode the filling is
    // skipped, so the menu is empty and the tab is disabled there.
    if (g_playerActionMenu->mv_rows.empty()) {
        g_playerTabs[PLAYERTAB_ACTIONS]->Disable();
        g_playerTabs[PLAYERTAB_ACTIONS]->mi_state = WIDGET_NORMAL;
    }

    g_playerAprilClubLink = NewLink(APRIL_LINK, "Visit team page");
    g_playerOctoberClubLink = NewLink(OCTOBER_LINK, "Visit team page");
    g_playerNationalityLink = NewLink(NATIONALITY_LINK, "Visit country page");
    g_playerSecondNationalityLink = NewLink(SECOND_NATIONALITY_LINK, nullptr);
    for (CHotSpot* link :
         {g_playerAprilClubLink, g_playerOctoberClubLink, g_playerNationalityLink, g_playerSecondNationalityLink})
        g_playerPagePanel.AddWidget(link);
    ShowLinks();

    // Wide enough for its longest row beside the arrow in the game's font.
    g_playerHistoryChoice = new CDropDown();
    g_playerHistoryChoice->SetRect(800, 125, HISTORY_CHOICE_WIDTH, 25);
    g_playerHistoryChoice->SetCaption("First Class Batting");
    g_playerHistoryChoice->SetHint("Select data to view");
    PlayerScreen_AddHistoryChoices(*g_playerHistoryChoice);
    // The page opens on the details, and the drop-down belongs to the history.
    // PlayerScreen_OpenPage brings it up when that page is chosen.
    Hide(g_playerHistoryChoice);
    g_playerPagePanel.AddWidget(g_playerHistoryChoice);
    g_playerHistoryBar = new CScrollBar();
    g_playerHistoryBar->mb_horizontal = 0;
    g_playerHistoryBar->SetRect(980, 140, 17, 500);
    g_playerHistoryBar->mi_minimum = 0;
    g_playerHistoryBar->mi_value = 0;
    g_playerHistoryBar->mb_visible = 0;
    g_playerPagePanel.AddWidget(g_playerHistoryBar);
    // The list keeps a pointer to this bar, which is why DeleteWidgets sets it back to null before
    // deleting the bar.
    g_playerHistoryList.SetBar(g_playerHistoryBar);

    // In the series mode the other four tabs and the Actions menu are left off the panel, so the
    // panel does not draw them. They are still freed with the rest.
    if (series) {
        for (PlayerTab t : SERIES_TABS)
            g_playerPagePanel.AddWidget(g_playerTabs[t]);
    } else {
        for (CButton* tab : g_playerTabs)
            g_playerPagePanel.AddWidget(tab);
        g_playerPagePanel.AddWidget(g_playerActionMenu);
    }
}

// The picture: his own, else the default one. With one the links move down
// with the values they stand over.
void LoadPicture(int32_t player)
{
    // The sprite is made even when no picture is found. Drawing must therefore go by
    // g_playerPhotoShown and not by whether the pointer is null.
    g_playerPhoto = new CSprite();
    g_playerPhotoShown = LoadPlayerPhoto(*g_playerPhoto, player) ? 1 : 0;
    if (!g_playerPhotoShown)
        return;
    // The move is relative to where the links are now, so it must happen once for each set of new
    // links. The April club's link goes from 198 to 333, over its value at 135 + 200 = 335. A
    // second call would put it at 468.
    for (CHotSpot* link :
         {g_playerAprilClubLink, g_playerOctoberClubLink, g_playerNationalityLink, g_playerSecondNationalityLink})
        link->SetRect(link->mi_x, link->mi_y + PHOTO_SHIFT, link->mi_width, link->mi_height);
}

// ------------------------------------------------------------ the tabs

const char* CurrentSeasonTitle()
{
    // The buffer is static so that the returned pointer outlives the call. The next call
    // overwrites it, and a title longer than 63 characters is cut.
    static char title[64];
    const CSeason* season = g_pCalendar ? FindSeason(g_pCalendar->m_date.mi_seasonId) : nullptr;
    std::snprintf(title, sizeof title, "Current Season: %s",
                  season ? screenkit::FieldText(season->ms_name).c_str() : screenkit::MISSING_NAME);
    return title;
}

} // namespace playerpage

// The one place where the page changes. Besides the body it settles which widgets go with it: the
// drop-down and the scroll bar with the history, the links with the details. A link left on under
// another page would lie over text it has nothing to do with.
void PlayerScreen_OpenPage(int32_t page, const char* title)
{
    using namespace playerpage;
    g_playerPage = page;
    if (g_playerTitleBar)
        g_playerTitleBar->SetCaption(title);
    if (page == PLAYERPAGE_HISTORY) {
        Show(g_playerHistoryChoice);
        PlayerScreen_FilterHistory();
        HideLinks();
        return;
    }
    Hide(g_playerHistoryChoice);
    // The wheel is passed to the history list while this flag is set, so clearing it also stops
    // the list from scrolling behind another page.
    if (g_playerHistoryBar)
        g_playerHistoryBar->mb_visible = 0;
    if (page == PLAYERPAGE_DETAILS)
        ShowLinks();
    else
        HideLinks();
}

namespace playerpage {

void OpenPage(int32_t page, const char* title) { PlayerScreen_OpenPage(page, title); }

// Maps the clicked tab to its page and title. The Actions tab is missing here because it opens a
// menu and not a page, which PlayerScreen_HandleInput does.
void HandleTabs()
{
    const bool series = PlayerScreen_SeriesMode();
    if (Clicked(g_playerTabs[PLAYERTAB_DETAILS]))
        OpenPage(PLAYERPAGE_DETAILS, "Details");
    if (Clicked(g_playerTabs[PLAYERTAB_FORM]))
        OpenPage(PLAYERPAGE_FORM, "Form");
    if (Clicked(g_playerTabs[PLAYERTAB_CAREER_STATS]))
        OpenPage(PLAYERPAGE_CAREER_STATS, "Career Averages");
    if (Clicked(g_playerTabs[PLAYERTAB_CURRENT_STATS]))
        OpenPage(PLAYERPAGE_SEASON_STATS, series ? "International Series Averages" : CurrentSeasonTitle());
    if (Clicked(g_playerTabs[PLAYERTAB_CONTRACT]))
        OpenPage(PLAYERPAGE_CONTRACT, "Contracts");
    if (Clicked(g_playerTabs[PLAYERTAB_HISTORY]))
        OpenPage(PLAYERPAGE_HISTORY, "History");
}

// The club and nationality links: true when one opened its page (nothing
// else is handled in that tick). In the series mode a click does nothing.
bool HandleLinks(const CPlayer& p)
{
    const bool series = PlayerScreen_SeriesMode();
    CLink links[4];
    PlayerLinks(links, p);
    for (const CLink& link : links) {
        // A click counts if the link still names a record at that moment. Otherwise the loop goes
        // on, and the result is false when no link opened anything.
        if (!Clicked(link.m_spot) || series || !link.Opens())
            continue;
        if (link.mb_club) {
            // The target page's id and code are set before the switch, so that they are in place
            // when that page starts up.
            g_teamPageId = link.mi_id;
            g_teamPageCode = PLAIN_VISIT;
            g_pGame->SwitchScreen(TEAM_SCREEN);
            return true;
        }
        g_countryPageId = link.mi_id;
        g_countryPageCode = PLAIN_VISIT;
        g_pGame->SwitchScreen(COUNTRY_SCREEN);
        return true;
    }
    return false;
}

// ------------------------------------------------------------ drawing

void DrawBands(int x1, int x2, int top, int rows)
{
    // Rows are 20 apart, the same step as the text lines, and the text starts 2 below the top of
    // its band. Six rows from 178 begin at 178, 198 and so on to 278, and the last ends at 297.
    for (int i = 0; i < rows; ++i)
        DimWidgetRect(x1, top + 20 * i, x2, top + 19 + 20 * i);
}

std::string BirthText(const CPlayer& p)
{
    return playertable::BirthDate(p) + " (" + std::to_string(p.GetAge()) + ")";
}

// Draws two columns of six rows, all moved down by d, which is 0 without a picture and PHOTO_SHIFT
// with one.
void DrawPersonal(const CPlayer& p, int d)
{
    Heading(233, d + 158, "Personal");
    WhiteLine(210, d + 175, 986, d + 177);
    DrawBands(228, 646, d + 178, 6);
    DrawBands(648, 968, d + 178, 6);
    // The order of these rows is tied to the link places at the top: moving a club or a
    // nationality to another row means moving its link as well. Rows that hold no club pass an
    // empty pair of names and so offer no shorter form.
    const struct {
        const char* ms_left;
        std::string ms_leftValue;
        const char* ms_right;
        std::string ms_rightValue;
        screenkit::CNameForms m_rightNames; // a club's name and its short name
    } rows[] = {
        {"First Name", screenkit::FieldText(p.ms_firstName), "Club (SH)", ClubText(p.mi_octoberTeam),
         ClubNames(p.mi_octoberTeam)},
        {"Initials", screenkit::FieldText(p.ms_initials), "Club (NH)", ClubText(p.mi_aprilTeam),
         ClubNames(p.mi_aprilTeam)},
        {"Surname", screenkit::FieldText(p.ms_surname), "Batting Type", p.GetBattingHandAbbrev(), {}},
        {"Date of Birth (Age)", BirthText(p), "Bowling Classification", p.GetBowlingStyleText(), {}},
        {"Nationality", NationalityText(p.mi_nationality), "Fielding Type", p.GetFieldingPositionText(), {}},
        {"Other Nationality", NationalityText(p.mi_secondNationality), "Morale", p.GetMoraleText(), {}},
    };
    // The right values start at x 810, or further right where a label
    // ("Bowling Classification") would reach them: one column, clear of the
    // widest label.
    int rightValueX = RIGHT_VALUE_X;
    // A label wider than 149 pushes the whole column. For a width of 160 the sum is 653 + 160 + 8
    // = 821, which beats 810, and the values then have 1015 - 821 = 194 to fit in.
    for (const auto& row : rows)
        rightValueX = std::max(rightValueX, RIGHT_LABEL_X + MeasureWidgetText(HeadingFont(), row.ms_right) + LABEL_GAP);
    // Values from data are fitted to their column: the left ones before the
    // right labels, the right ones before the page's edge (a club by its
    // short name where its whole name does not fit).
    int y = d + 180;
    for (const auto& row : rows) {
        Label(233, y, row.ms_left);
        // The value may run to 400 + 246 = 646, exactly where the left bands end and 7 short of
        // the right labels.
        DrawWidgetTextFitted(400, y, ALIGN_LEFT, WHITE, TextFont(), LEFT_VALUE_WIDTH, row.ms_leftValue.c_str());
        Label(RIGHT_LABEL_X, y, row.ms_right);
        DrawWidgetText(rightValueX, y, ALIGN_LEFT, WHITE, TextFont(),
                       screenkit::FitNamingLine(TextFont(), row.ms_rightValue, {row.m_rightNames},
                                                RIGHT_VALUE_RIGHT - rightValueX)
                           .c_str());
        y += 20;
    }
}

// Draws the batting, bowling and fielding columns side by side. Each has its own bands, so the
// number of bands has to follow the number of rows in its table.
void DrawSkills(const CPlayer& p, int d)
{
    Heading(233, d + 320, "Batting");
    WhiteLine(210, d + 337, 986, d + 339);
    // Eight bands for the favourite position and the seven ratings below it. They end at 497, and
    // the taller band for the form picture begins at 498.
    DrawBands(228, 518, d + 338, 8);
    DimWidgetRect(228, d + 498, 518, d + 527);
    Label(233, d + 340, "Favourite position");
    Value(400, d + 340, p.GetBattingOrderText());
    const struct {
        const char* ms_label;
        int32_t mi_value;
    } batting[] = {{"Front foot", p.mi_frontFoot},   {"Back foot", p.mi_backFoot},
                   {"Offside shots", p.mi_offSide},  {"Onside shots", p.mi_onSide},
                   {"Playing pace", p.mi_againstPace}, {"Playing spin", p.mi_againstSpin},
                   {"Scoring speed", p.mi_scoringSpeed}};
    int y = d + 360;
    for (const auto& row : batting) {
        Label(233, y, row.ms_label);
        Number(400, y, row.mi_value);
        y += 20;
    }
    Label(233, d + 505, "Batting Form");
    // The form pictures are found by id and not through the record. Both name the same player as
    // long as p came from PlayerScreen_Player, as it does in PlayerScreen_DrawDetails.
    const int32_t player = g_targetPlayerId;
    screenkit::DrawLoadedPicture(GetBattingFormIcon(player), 400, d + 503);

    Heading(522, d + 320, "Bowling");
    DrawBands(520, 770, d + 338, 4);
    DimWidgetRect(520, d + 418, 770, d + 447);
    const struct {
        const char* ms_label;
        int32_t mi_value;
    } bowling[] = {{"Skill", p.mi_bowlingSkill},
                   {"Consistency", p.mi_consistency},
                   {"Variation", p.mi_variation},
                   {"Movement", p.mi_movement}};
    y = d + 340;
    for (const auto& row : bowling) {
        Label(525, y, row.ms_label);
        Number(692, y, row.mi_value);
        y += 20;
    }
    Label(525, d + 425, "Bowling Form");
    screenkit::DrawLoadedPicture(GetBowlingFormIcon(player), 692, d + 423);

    Heading(777, d + 320, "Fielding");
    DrawBands(772, 968, d + 338, 6);
    const struct {
        const char* ms_label;
        int32_t mi_value;
    } fielding[] = {{"Throwing accuracy", p.mi_throwingAccuracy}, {"Speed", p.mi_speed},
                    {"Catching (near)", p.mi_nearCatching},       {"Catching (far)", p.mi_farCatching},
                    {"Keeping Catching", p.mi_keepingCatching},   {"Keeping Movement", p.mi_keepingMovement}};
    y = d + 340;
    for (const auto& row : fielding) {
        Label(777, y, row.ms_label);
        Number(949, y, row.mi_value);
        y += 20;
    }
}

// Whether he may be picked by his country, his fitness and his central
// contract, beside the picture when there is one.
void DrawAvailability(const CPlayer& p)
{
    int x = 235;
    int y0 = 560;
    if (g_playerPhotoShown) {
        WhiteLine(210, 158, 986, 160);
        DrawWidgetSprite(g_playerPhoto, 230, 166);
        x = 455;
        // The three lines sit 20, 40 and 60 below the heading. Here that is 190, 210 and 230,
        // inside the box from 188 to 250. Without a picture it is 580, 600 and 620, inside 578 to
        // 640.
        y0 = 170;
        DimWidgetRect(450, 188, 968, 250);
    } else {
        WhiteLine(210, 578, 986, 580);
        DimWidgetRect(230, 578, 968, 640);
    }
    Heading(x, y0, "Availability");

    const char* duty = "Not on international duty";
    // Yellow marks anything out of the ordinary, and the last branch alone turns it white. The
    // order matters: duty comes before retirement, and the test for both forms before the tests
    // for one, or a player retired from both would be shown as retired from test cricket only.
    uint32_t dutyColour = YELLOW;
    if (p.mb_onNationalDuty == 1)
        duty = "On international duty";
    else if (p.mb_retiredTests && p.mb_retiredOdis)
        duty = "Retired from test and one day international cricket";
    else if (p.mb_retiredTests)
        duty = "Retired from test cricket";
    else if (p.mb_retiredOdis)
        duty = "Retired from one day international cricket";
    else
        dutyColour = WHITE;
    Text(x, y0 + 20, dutyColour, TextFont(), duty);

    // One buffer serves all the lines, since each is drawn before the next is written. A text
    // longer than 127 characters is cut.
    char text[128];
    // An injury replaces the fitness line, so one of the two is shown. An injury type that is not
    // found still gives a full sentence, with the placeholder as its name.
    if (p.mb_injured == 1) {
        const CInjuryType* injury = FindInjuryType(p.mi_injuryTypeId);
        std::snprintf(text, sizeof text, "Out for %s with %s", p.GetInjuryDurationText(),
                      injury ? screenkit::FieldText(injury->ms_name).c_str() : screenkit::MISSING_NAME);
        Text(x, y0 + 40, INJURY_COLOUR, TextFont(), text);
    } else {
        // The cast drops the fraction and does not round: 99.9 is shown as 99.
        std::snprintf(text, sizeof text, "%d per cent fit", static_cast<int>(p.mf_fitness));
        Text(x, y0 + 40, WHITE, TextFont(), text);
    }

    const std::string nation = NationText(p.mi_nationality);
    // Resting is tested first because its text already mentions the central contract. When neither
    // flag is set, the third line stays empty.
    if (p.mb_rested == 1) {
        std::snprintf(text, sizeof text, "Being rested by %s (centrally contracted)", nation.c_str());
        Text(x, y0 + 60, YELLOW, TextFont(), text);
    } else if (p.mb_centralContract == 1) {
        std::snprintf(text, sizeof text, "Centrally contracted to %s", nation.c_str());
        Text(x, y0 + 60, YELLOW, TextFont(), text);
    }
}

// The line under the name: his clubs of both seasons, April's first.
std::string ClubLine(const CPlayer& p)
{
    const CTeam* april = Club(p.mi_aprilTeam);
    const CTeam* october = Club(p.mi_octoberTeam);
    if (april && october)
        return screenkit::FieldText(april->ms_name) + " & " + screenkit::FieldText(october->ms_name);
    if (april)
        return screenkit::FieldText(april->ms_name);
    if (october)
        return screenkit::FieldText(october->ms_name);
    return "Free agent";
}

void DrawBody()
{
    // Runs on each draw, so a change of g_playerPage shows the next time the page is painted. A
    // value without a case leaves the body empty.
    switch (g_playerPage) {
    case PLAYERPAGE_DETAILS:
        PlayerScreen_DrawDetails();
        break;
    case PLAYERPAGE_FORM:
        PlayerScreen_DrawForm();
        break;
    case PLAYERPAGE_SEASON_STATS:
        PlayerScreen_DrawSeasonStats();
        break;
    case PLAYERPAGE_CAREER_STATS:
        PlayerScreen_DrawCareerStats();
        break;
    case PLAYERPAGE_HISTORY:
        PlayerScreen_DrawHistory();
        break;
    case PLAYERPAGE_CONTRACT:
        PlayerScreen_DrawContract();
        break;
    case PLAYERPAGE_COMPARISON:
        PlayerScreen_DrawComparison();
        break;
    default:
        break;
    }
}

} // namespace playerpage

// Gives null for an id below 1, and callers test for it. Nothing keeps the pointer between calls,
// so a change of g_targetPlayerId takes effect at the next one.
CPlayer* PlayerScreen_Player()
{
    // Record 0 is the table's empty record.
    return g_targetPlayerId >= 1 ? PlayerByIndex(g_targetPlayerId) : nullptr;
}

bool PlayerScreen_SeriesMode() { return g_pCalendar && g_pCalendar->mi_mode == GAMEMODE_SERIES; }

void PlayerScreen_Enter()
{
    using namespace playerpage;
    // Entered again without leaving: the first set goes.
    PlayerScreen_Leave();
    g_playerPage = PLAYERPAGE_DETAILS;
    g_playerHistoryView = PLAYERHIST_FC_BATTING;
    g_playerPhotoShown = 0;
    // The old widgets are gone and the state is reset by now, so leaving early here or below gives
    // an empty page and not a half-built one.
    if (!g_pGame)
        return;
    CPlayer* p = PlayerScreen_Player();
    if (!p) {
        // Nobody to show: the home page instead, and this page is not
        // returned to with Back.
        g_pGame->mb_keepInHistory = 0;
        g_pGame->SwitchScreen(MAIN_SCREEN);
        return;
    }
    const bool series = PlayerScreen_SeriesMode();
    CreateWidgets(series);
    // Must follow CreateWidgets, because it moves the links made there.
    LoadPicture(g_targetPlayerId);
    g_pGame->mb_showDate = 1;
    // Done before the first draw, so that the pages show averages worked out from the player's
    // present figures.
    p->RecomputeAverages();
    PlayerScreen_BuildForm(g_targetPlayerId);
    PlayerScreen_BuildHistory(g_targetPlayerId);
    PlayerScreen_BuildOffers(g_targetPlayerId);
    g_playerPageAprilSeason = g_pCalendar && IsAprilSeason(g_pCalendar->m_date.mi_seasonId) ? 1 : 0;
    if (series)
        HideLinks();
}

// Also called at the start of PlayerScreen_Enter, so it has to work when nothing has been built
// yet.
void PlayerScreen_Leave()
{
    playerpage::DeleteWidgets();
    g_playerFormEntries.clear();
    // Clearing alone keeps the vector's memory, and this asks for it to be given back while the
    // page is closed.
    g_playerFormEntries.shrink_to_fit();
}

// Paints from back to front: background, frame, header, the dimmed area, the body and then the
// widgets. The area is dimmed before the body so that the text keeps its full brightness, and the
// panel comes last so that menus and the confirm window lie on top.
void PlayerScreen_Draw()
{
    using namespace playerpage;
    if (!g_pSystem || !g_pGame)
        return;
    const CPlayer* p = PlayerScreen_Player();
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    DrawPageFrameImages();
    // Enter sets mb_showDate in each mode, so the series mode has to be ruled out here to keep the
    // date and clock off its page.
    if (!PlayerScreen_SeriesMode() && g_pGame->mb_showDate && g_pCalendar) {
        DrawWidgetText(10, 10, ALIGN_LEFT, WHITE, TextFont(), FormatDate(g_pCalendar->m_date));
        DrawWidgetText(10, 30, ALIGN_LEFT, WHITE, TextFont(), PageClockText());
    }
    if (p) {
        const std::string name = screenkit::FieldText(p->ms_firstName) + " " + screenkit::FieldText(p->ms_surname);
        DrawWidgetTextFitted(512, 15, ALIGN_CENTRE, WHITE, screenkit::TitleFont(), HEADER_WIDTH, name.c_str());
        DrawWidgetTextFitted(512, 50, ALIGN_CENTRE, WHITE, TextFont(), HEADER_WIDTH, ClubLine(*p).c_str());
    }
    DimWidgetRect(207, 150, 1019, 715);
    if (p)
        DrawBody();
    g_playerPagePanel.Draw();
}

void PlayerScreen_DrawDetails()
{
    using namespace playerpage;
    const CPlayer* p = PlayerScreen_Player();
    if (!p)
        return;
    // The same shift that LoadPicture gave the links, which keeps them over their values.
    const int d = g_playerPhotoShown ? PHOTO_SHIFT : 0;
    DrawPersonal(*p, d);
    DrawSkills(*p, d);
    DrawAvailability(*p);
}

// Handles one tick in order of priority. A link that opened its page ends the tick, since the
// screen is being changed, and so does a confirm window that took the input. After that come the
// tabs, the Actions menu, the history and last the chosen action.
void PlayerScreen_HandleInput()
{
    using namespace playerpage;
    if (!g_pGame || g_pGame->mi_currentScreen != PLAYER_SCREEN)
        return;
    CPlayer* p = PlayerScreen_Player();
    if (!p)
        return;
    if (HandleLinks(*p))
        return;
    if (PlayerScreen_HandleConfirm(*p))
        return;
    HandleTabs();
    CButton* actions = g_playerTabs[PLAYERTAB_ACTIONS];
    // Opens only from the closed state, so a click on the tab does not open a menu that is already
    // up. With the tab at 826, 81 and 33 high, the menu goes to 756, 115: just under the tab and
    // 70 to its left, so that its 236 end at 992.
    if (g_playerActionMenu && g_playerActionMenu->mi_menuState == MENU_CLOSED && Clicked(actions))
        g_playerActionMenu->Open(actions->mi_x - 70, actions->mi_y + actions->mi_height + 1);
    PlayerScreen_HandleHistoryChoice();
    if (g_playerHistoryBar && g_playerHistoryBar->mb_visible && g_pSystem)
        g_playerHistoryList.Wheel(g_pSystem->m_input.Wheel());
    PlayerScreen_HandleActionChoice();
}
