// The new-career screen: two name boxes, the clubs of the home country to
// choose from, Back to the main menu and Continue into the career.
#include "shell/frontend/SetupGameScreen.h"

#include "career/CareerProblems.h"
#include "career/Coaching.h"
#include "career/ScreenIds.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/TextBox.h"
#include "shell/platform/Input.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/FileIO.h"
#include "world/GameRand.h"
#include "world/PlayerHistory.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

std::vector<int32_t> g_setupTeamList;
int32_t g_setupRowsShown = 0;
int32_t g_setupChosenTeam = -1;
int32_t g_setupListFilter = SETUP_LIST_COUNTRY;
uint8_t g_setupTabLatch = 0;
CTextBox* g_setupFirstNameBox = nullptr;
CTextBox* g_setupSurnameBox = nullptr;
CButton* g_setupBackButton = nullptr;
CButton* g_setupContinueButton = nullptr;
CHotSpot* g_setupTeamRows[SETUP_TEAM_ROWS] = {};
CPanel g_setupGamePanel;

namespace {

constexpr uint32_t ROW_SHADE = 0xFF232323u;

// The team rows: 400 x 49 click areas 50 pixels apart; the badge and the
// name sit one pixel below a row's top.
constexpr int TEAM_ROW_LEFT = 312;
constexpr int TEAM_ROW_RIGHT = 712;
constexpr int TEAM_ROW_TOP = 320;
constexpr int TEAM_ROW_STEP = 50;
constexpr int TEAM_ROW_HEIGHT = 49;
constexpr int BADGE_X = 314;
constexpr int BADGE_SIZE = 48;
constexpr int NAME_X = 372;
constexpr int PERSONAL_DETAILS_Y = 128;

// The save-name tag's random number runs from 7 to 776.
constexpr int TAG_NUMBER_RANGE = 770;
constexpr int TAG_NUMBER_FIRST = 7;

// A club of these ids starts its career in October; all others keep the
// April start the main menu prepared.
constexpr int32_t OCTOBER_CLUB_FIRST = 1000;
constexpr int32_t APRIL_BLOCK_FIRST = 1300;
constexpr int32_t APRIL_BLOCK_LAST = 1399;
constexpr int32_t OCTOBER = 10;
constexpr int32_t OCTOBER_SEASON_ID = 365;

CFont* GameFont(CFont CGame::* font) { return g_pGame ? &(g_pGame->*font) : nullptr; }

// A team's name, which may fill its field without a terminating zero.
std::string TeamName(const CTeam& team) { return std::string(team.ms_name, strnlen(team.ms_name, sizeof team.ms_name)); }

bool Clicked(const CWidget* w) { return w && w->mi_state == WIDGET_CLICKED; }

CButton* MakeButton(int x, int y, const char* caption, const char* hint)
{
    auto* b = new CButton();
    b->SetRect(x, y, 110, 20);
    b->SetCaption(caption);
    b->SetHint(hint);
    return b;
}

CTextBox* MakeTextBox(int y, int32_t maxLength)
{
    auto* box = new CTextBox();
    box->SetRect(513, y, 220, 30);
    box->SetCaption("");
    box->mi_maxLength = maxLength;
    return box;
}

// A human coach already has this club as his domestic team.
bool CoachedByAHuman(int32_t teamId)
{
    return std::any_of(g_UserCoaches.begin(), g_UserCoaches.end(),
                       [teamId](const CUserCoach& u) { return u.m_coach.mi_teamId == teamId; });
}

// The career's two player-history files, new and empty: the data file with
// nothing in it and the index holding the single -1 that means "no lines".
// Each is written under a temporary name and renamed into place, so an older
// file stays whole when the write fails. False when either failed.
bool CreateNewPlayerHistoryFiles(const std::string& folder)
{
    auto path = [&folder](const char* file) { return folder.empty() ? std::string(file) : folder + "/" + file; };
    return fileio::WriteFileAtomic(path(PLAYER_HISTORY_DATA_FILE), {}) &&
           fileio::WriteFileAtomic(path(PLAYER_HISTORY_INDEX_FILE), BuildPlayerHistoryIndex({}));
}

// The day and month of today's real date (UTC) and a random number: the
// tag that names the career's save files.
void SetSaveNameTag(CCalendar& calendar)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    if (gmtime_r(&now, &utc)) {
        calendar.mi_tagDay = utc.tm_mday;
        calendar.mi_tagMonth = utc.tm_mon + 1;
    }
    calendar.mi_tagNumber = GameRand() % TAG_NUMBER_RANGE + TAG_NUMBER_FIRST;
}

void GiveFocus(CTextBox* to, CTextBox* from)
{
    if (from)
        from->KillFocus();
    if (to)
        to->mb_focus = 1;
}

// Tab moves the keyboard between the two boxes, starting at the first name.
void HandleTab()
{
    if (!g_pSystem)
        return;
    if (!g_pSystem->m_input.IsKeyDown(DIK_TAB)) {
        g_setupTabLatch = 0;
        return;
    }
    if (g_setupTabLatch)
        return;
    g_setupTabLatch = 1;
    CTextBox* first = g_setupFirstNameBox;
    CTextBox* surname = g_setupSurnameBox;
    if (first && first->mb_focus)
        GiveFocus(surname, first);
    else if (surname && surname->mb_focus)
        GiveFocus(first, surname);
    else
        GiveFocus(first, nullptr);
}

// Continue: the new user coach takes over the chosen club and the career's
// first day begins.
void StartCareer()
{
    const int32_t teamId = g_setupChosenTeam;
    CTeam* team = FindTeam(teamId);
    if (!team) {
        AddCareerProblem("New career: the chosen club %d is not in the club table; no career starts", teamId);
        return;
    }
    // A club a human already coaches cannot be taken by a second one.
    if (CoachedByAHuman(teamId))
        return;
    CCalendar* calendar = g_pCalendar;
    if (!calendar) {
        AddCareerProblem("New career: there is no calendar, so no career can start");
        return;
    }
    // The history files come first: should they fail, nothing of the world
    // has changed yet, no half-made career is left behind, and Continue can
    // simply be tried again.
    if (!CreateNewPlayerHistoryFiles(g_savesFolder)) {
        const std::string text =
            "The new career could not be started: the player history files could not be written in the "
            "saves folder \"" + std::string(g_savesFolder) + "\".";
        QueueMessageBox(text.c_str(), MESSAGE_OK);
        return;
    }

    SetSaveNameTag(*calendar);
    calendar->mi_userTeamId = teamId;
    // Clubs of the October season begin on the first of October; the rest
    // keep the April start.
    if (teamId >= OCTOBER_CLUB_FIRST && (teamId < APRIL_BLOCK_FIRST || teamId > APRIL_BLOCK_LAST)) {
        calendar->m_date.mi_month = OCTOBER;
        calendar->m_date.mi_seasonId = OCTOBER_SEASON_ID;
    }

    // The typed names, or "Mr" and "Player <n>" for empty boxes.
    const CStaff coach = MakeHumanCoach(teamId, g_setupFirstNameBox ? g_setupFirstNameBox->ms_caption : "",
                                        g_setupSurnameBox ? g_setupSurnameBox->ms_caption : "");
    g_Staff.push_back(coach);
    CUserCoach user;
    user.m_coach = coach;
    g_UserCoaches.push_back(user);

    if (g_setupBackButton)
        g_setupBackButton->Disable();
    calendar->mi_userCoachIndex = 0;
    team->AppointCoach(coach.mi_id);
    const CDate& today = calendar->m_date;
    for (CUserCoach& u : g_UserCoaches)
        u.DeliverNews(today.mi_day, today.mi_month, today.mi_year);
    const CStaff& firstUser = g_UserCoaches.front().m_coach;
    calendar->mi_userTeamId = firstUser.mi_teamId > 0 ? firstUser.mi_teamId : firstUser.mi_countryId;

    calendar->mb_holiday = 0;
    calendar->mb_frozenAges = 0;
    calendar->mb_frozenAges2 = 0;
    // The day advance may switch screens itself, which ends this screen and
    // deletes its widgets: nothing of them is used from here on.
    calendar->AdvanceDay();

    if (!g_pGame)
        return;
    g_pGame->mi_currentKind = SCREEN_FRAMED;
    g_pGame->SwitchScreen(MAIN_SCREEN);
    g_pGame->mv_backStack.clear();
    g_pGame->mv_forwardStack.clear();
    g_pGame->UpdateHistoryButtons();
}

} // namespace

bool TeamIdsByName(int32_t a, int32_t b)
{
    const CTeam* ta = FindTeam(a);
    const CTeam* tb = FindTeam(b);
    // A missing team has the empty name.
    const std::string na = ta ? TeamName(*ta) : std::string();
    const std::string nb = tb ? TeamName(*tb) : std::string();
    return na < nb;
}

void BuildTeamList()
{
    g_setupTeamList.clear();
    for (const CTeam& team : g_Teams)
        if (IsFullClub(team.mi_id) && team.mi_countryId == g_setupListFilter)
            g_setupTeamList.push_back(team.mi_id);
    std::stable_sort(g_setupTeamList.begin(), g_setupTeamList.end(), TeamIdsByName);
    g_setupRowsShown = static_cast<int32_t>(std::min<size_t>(g_setupTeamList.size(), SETUP_TEAM_ROWS));
    for (int i = 0; i < SETUP_TEAM_ROWS; ++i)
        if (g_setupTeamRows[i])
            g_setupTeamRows[i]->mb_visible = i < g_setupRowsShown ? 1 : 0;
}

void SetupGameScreen_Enter()
{
    // Entered twice without leaving: the first set of widgets goes.
    SetupGameScreen_Leave();
    g_setupFirstNameBox = MakeTextBox(155, SETUP_FIRST_NAME_MAX);
    g_setupSurnameBox = MakeTextBox(200, SETUP_SURNAME_MAX);
    g_setupBackButton = MakeButton(15, 735, "Back", "Return to Main Menu");
    g_setupContinueButton = MakeButton(895, 735, "Continue", "Begin game");
    g_setupContinueButton->mb_disabled = 1;
    g_setupGamePanel.AddWidget(g_setupFirstNameBox);
    g_setupGamePanel.AddWidget(g_setupSurnameBox);
    g_setupGamePanel.AddWidget(g_setupBackButton);
    g_setupGamePanel.AddWidget(g_setupContinueButton);
    for (int i = 0; i < SETUP_TEAM_ROWS; ++i) {
        g_setupTeamRows[i] = new CHotSpot();
        g_setupTeamRows[i]->SetRect(TEAM_ROW_LEFT, TEAM_ROW_TOP + TEAM_ROW_STEP * i, TEAM_ROW_RIGHT - TEAM_ROW_LEFT, TEAM_ROW_HEIGHT);
        g_setupGamePanel.AddWidget(g_setupTeamRows[i]);
    }
    if (g_pGame) {
        g_pGame->mb_keepInHistory = 0;
        g_pGame->mi_currentKind = SCREEN_FULL;
        g_pGame->mb_showDate = 0;
    }
    g_setupChosenTeam = -1;
    g_setupListFilter = SETUP_LIST_COUNTRY;
    g_setupTabLatch = 0;
    BuildTeamList();
}

void SetupGameScreen_Draw()
{
    DrawFrontEndBackdrop("Setup Game");
    CFont* title = GameFont(&CGame::m_titleFont);
    CFont* heavy = GameFont(&CGame::m_heavyFont);
    // A few pixels lower than the other headings: at y 120 the letters' tops
    // would meet the gold line that ends the navigation bar at y 123.
    DrawWidgetText(322, PERSONAL_DETAILS_Y, ALIGN_LEFT, YELLOW, title, "Enter Personal Details");
    DrawWidgetText(322, 160, ALIGN_LEFT, WHITE, heavy, "First Name");
    DrawWidgetText(322, 200, ALIGN_LEFT, WHITE, heavy, "Surname");
    DrawWidgetText(322, 240, ALIGN_LEFT, YELLOW, title, "Choose Team");
    for (int i = 0; i < SETUP_TEAM_ROWS; ++i) {
        const int y = TEAM_ROW_TOP + TEAM_ROW_STEP * i;
        BlendWidgetRect(TEAM_ROW_LEFT, y, TEAM_ROW_RIGHT, y + TEAM_ROW_HEIGHT, ROW_SHADE);
    }
    for (int i = 0; i < g_setupRowsShown && i < static_cast<int>(g_setupTeamList.size()); ++i) {
        const int32_t id = g_setupTeamList[static_cast<size_t>(i)];
        const int y = TEAM_ROW_TOP + 1 + TEAM_ROW_STEP * i;
        DrawTeamBadge(id, 0, BADGE_X, y, BADGE_SIZE, BADGE_SIZE);
        const CTeam* team = FindTeam(id);
        // A long name from the database is fitted short of the row's edge.
        DrawWidgetTextFitted(NAME_X, y, ALIGN_LEFT, id == g_setupChosenTeam ? YELLOW : WHITE, title,
                             TEAM_ROW_RIGHT - 3 - NAME_X, team ? TeamName(*team).c_str() : "");
    }
    g_setupGamePanel.Draw();
}

void SetupGameScreen_HandleInput()
{
    HandleTab();
    if (Clicked(g_setupBackButton)) {
        g_setupBackButton->mi_state = WIDGET_NORMAL;
        if (g_pGame)
            g_pGame->SwitchScreen(MENU_SCREEN);
        return;
    }
    for (int i = 0; i < SETUP_TEAM_ROWS; ++i) {
        if (!Clicked(g_setupTeamRows[i]))
            continue;
        g_setupTeamRows[i]->mi_state = WIDGET_NORMAL;
        if (i < g_setupRowsShown && i < static_cast<int>(g_setupTeamList.size())) {
            g_setupChosenTeam = g_setupTeamList[static_cast<size_t>(i)];
            if (g_setupContinueButton)
                g_setupContinueButton->mb_disabled = 0;
        }
    }
    if (Clicked(g_setupContinueButton)) {
        g_setupContinueButton->mi_state = WIDGET_NORMAL;
        StartCareer();
    }
}

void SetupGameScreen_Leave()
{
    g_setupGamePanel.RemoveAll();
    delete g_setupFirstNameBox;
    delete g_setupSurnameBox;
    delete g_setupBackButton;
    delete g_setupContinueButton;
    g_setupFirstNameBox = nullptr;
    g_setupSurnameBox = nullptr;
    g_setupBackButton = nullptr;
    g_setupContinueButton = nullptr;
    for (CHotSpot*& row : g_setupTeamRows) {
        delete row;
        row = nullptr;
    }
}

void RegisterSetupGameScreen()
{
    if (!g_pGame)
        return;
    CScreenDesc setup;
    setup.mi_id = SETUP_GAME_SCREEN;
    setup.mi_kind = SCREEN_FRAMED;
    setup.m_draw = SetupGameScreen_Draw;
    setup.m_handleInput = SetupGameScreen_HandleInput;
    setup.m_enter = SetupGameScreen_Enter;
    setup.m_leave = SetupGameScreen_Leave;
    setup.m_rootPanel = &g_setupGamePanel;
    g_pGame->SetScreen(setup);
}
