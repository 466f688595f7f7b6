#include "screens/office/StaffScreen.h"

#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "screens/shared/ScreenKit.h"
#include "screens/shared/ShellButtons.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "shell/gui/Window.h"
#include "shell/platform/System.h"
#include "world/Competition.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

int32_t g_staffPage = STAFFPAGE_PROFILE;
int32_t g_staffAction = STAFFACTION_NONE;

CPanel g_staffPanel;
CTitleBar* g_staffTitleBar = nullptr;
CWindow* g_staffConfirmWindow = nullptr;
CButton* g_staffYesButton = nullptr;
CButton* g_staffNoButton = nullptr;
CButton* g_staffResignButton = nullptr;
CButton* g_staffSeasonHolidayButton = nullptr;
CButton* g_staffNextHolidayButton = nullptr;
CHotSpot* g_staffNationalityLink = nullptr;
CHotSpot* g_staffSecondNationalityLink = nullptr;
CHotSpot* g_staffClubLink = nullptr;
CHotSpot* g_staffNationLink = nullptr;
CButton* g_staffProfileTab = nullptr;
CButton* g_staffAchievementsTab = nullptr;
CScrollBar* g_staffJobBar = nullptr;
CScrollBar* g_staffTrophyBar = nullptr;

CScrolledList g_staffJobList(STAFF_LIST_ROWS + 1, STAFF_LIST_ROWS);
CScrolledList g_staffTrophyList(STAFF_LIST_ROWS + 1, STAFF_LIST_ROWS);

// The page's own parts, in a namespace of their own: the office screens are
// compiled together in batches.
namespace staffpage_impl {

using screenkit::Clicked;
using screenkit::FieldText;
using screenkit::HeadingFont;
using screenkit::Printed;
using screenkit::TextFont;

constexpr uint32_t LIGHT_GREY = 0xFFDCDCDCu;

constexpr const char* RESIGNED_TEXT = "You have resigned from your position";
constexpr const char* MIDWAY_TEXT = "You can't resign midway through a game!";
constexpr const char* SEASON_HOLIDAY_TEXT = "You have gone on holiday for the season";
constexpr const char* NEXT_HOLIDAY_TEXT = "You have gone on holiday until your next required action or match";

// The tabs: wide enough for "Achievements" in the caption font.
constexpr int TAB_WIDTH = 120;

// A page opened from here: the plain visit of a club or a nation.
constexpr int32_t PLAIN_VISIT = 0;

// The header and the profile's two columns.
constexpr int HEADER_CENTRE = 512;
constexpr int NAME_WIDTH = 600;
constexpr int LABEL_X = 230;
constexpr int VALUE_X = 400;
constexpr int RIGHT_LABEL_X = 630;
constexpr int RIGHT_VALUE_X = 800;
// A value beside the right column stops short of it; one below it runs to
// the box's edge.
constexpr int SHORT_VALUE_WIDTH = RIGHT_LABEL_X - VALUE_X - 10;
constexpr int LONG_VALUE_WIDTH = 960 - VALUE_X;
constexpr int RIGHT_VALUE_WIDTH = 960 - RIGHT_VALUE_X;

// The achievements' two tables: the lines of their headings, their rows'
// step, and their columns.
constexpr int JOB_TABLE_TOP = 160;
constexpr int TROPHY_TABLE_TOP = 400;
constexpr int ROW_STEP = 20;
constexpr int DATE_X = 230;
constexpr int LEFT_X = 350;
constexpr int JOB_TEAM_X = 470;
constexpr int JOB_RECORD_X = 700;
// The cabinet's team column is wide enough for the longest club name.
constexpr int TROPHY_TEAM_X = 350;
constexpr int TROPHY_COMPETITION_X = 570;
constexpr int TROPHY_SEASON_X = 740;

// A coach's jobs count their matches in the order of his career's counts:
// played, won, drawn, lost, tied.
constexpr int JOB_PLAYED = STAFFCOUNT_MATCHES;
constexpr int JOB_WON = STAFFCOUNT_WINS;
constexpr int JOB_DRAWN = STAFFCOUNT_DRAWS;
constexpr int JOB_LOST = STAFFCOUNT_LOSSES;
constexpr int JOB_TIED = STAFFCOUNT_TIES;

// ------------------------------------------------------------ the record

const CTeam* Club(int32_t id) { return id >= 1 ? FindTeam(id) : nullptr; }
const CCountry* Nation(int32_t id) { return id >= 1 ? FindCountry(id) : nullptr; }

// The served user coach's own page: only he acts on it.
bool OwnPage(const CStaff& coach)
{
    const CUserCoach* served = screenkit::ServedCoach();
    return served && served->m_coach.mi_id == coach.mi_id;
}

bool HasJob(const CStaff& coach) { return coach.mi_teamId > 0 || coach.mi_countryId > 0; }

// A nationality as a person's: the country's second name; "-" for none.
std::string NationalityText(int32_t id)
{
    const CCountry* nation = Nation(id);
    return nation ? FieldText(nation->ms_secondName) : std::string(screenkit::MISSING_NAME);
}

// The job security of his club, else of his national side; "-" without
// either, or when the record of the one he has is missing.
const char* SecurityText(const CStaff& coach)
{
    if (coach.mi_teamId > 0) {
        const CTeam* club = Club(coach.mi_teamId);
        return club ? club->GetJobSecurityText() : screenkit::MISSING_NAME;
    }
    if (coach.mi_countryId > 0) {
        const CCountry* nation = Nation(coach.mi_countryId);
        return nation ? nation->GetJobSecurityText() : screenkit::MISSING_NAME;
    }
    return screenkit::MISSING_NAME;
}

// Under the name: his club, else his national side, else "Unemployed".
const char* JobText(const CStaff& coach)
{
    return screenkit::CoachSideName(coach.mi_teamId, coach.mi_countryId, "Unemployed");
}

std::string DaysText(int days) { return Printed(days == 1 ? "%d day" : "%d days", days); }

// A spell at a club: "-" without one (its club id 0 or less), else its days
// with the club's name.
std::string SpellText(int days, int32_t clubId)
{
    if (clubId <= 0)
        return screenkit::MISSING_NAME;
    return Printed(days == 1 ? "%d day (%s)" : "%d days (%s)", days, screenkit::ClubName(clubId));
}

std::string DateText(const CDate& date) { return Printed("%d.%d.%d", date.mi_day, date.mi_month, date.mi_year); }

std::string SeasonName(int32_t seasonId)
{
    const CSeason* season = FindSeason(seasonId);
    return season ? FieldText(season->ms_name) : std::string(screenkit::MISSING_NAME);
}

// ------------------------------------------------------------ widgets

CHotSpot* NewLink(int y, const char* hint)
{
    auto* link = new CHotSpot();
    link->SetRect(VALUE_X, y, 200, 19);
    if (hint)
        link->SetHint(hint);
    else
        link->mb_noHint = 1;
    screenkit::ShowWidget(link, false);
    return link;
}

CButton* NewTab(int x, const char* caption, const char* hint)
{
    CButton* tab = NewButton(x, 81, TAB_WIDTH, 33, caption, hint);
    tab->mi_style = BUTTON_NAV;
    return tab;
}

void CreateWidgets()
{
    CPanel& panel = g_staffPanel;
    g_staffTitleBar = new CTitleBar();
    g_staffTitleBar->SetRect(205, 125, 816, 25);
    g_staffTitleBar->mi_style = TITLE_MINOR;
    g_staffTitleBar->SetCaption("Details");
    panel.AddWidget(g_staffTitleBar);

    // Wide enough for the longest question in its title band.
    g_staffConfirmWindow = new CWindow();
    g_staffConfirmWindow->SetRect(192, 304, 640, 160);
    g_staffConfirmWindow->SetCaption("Are you sure you want to?");
    g_staffConfirmWindow->mi_fixed = 1;
    g_staffConfirmWindow->Hide();
    panel.AddWidget(g_staffConfirmWindow);
    g_staffYesButton = NewButton(170, 90, 100, 20, "Yes");
    g_staffNoButton = NewButton(370, 90, 100, 20, "No");
    g_staffConfirmWindow->AddChild(g_staffYesButton);
    g_staffConfirmWindow->AddChild(g_staffNoButton);

    // Each action's button as wide as its caption needs, the three side by
    // side from x 230 to 980.
    g_staffResignButton = NewButton(230, 634, 200, 20, "Resign from job");
    g_staffSeasonHolidayButton = NewButton(440, 634, 230, 20, "Go on holiday for season");
    g_staffNextHolidayButton = NewButton(680, 634, 300, 20, "Go on holiday until next action/match");
    g_staffNationalityLink = NewLink(240, "Visit country page");
    g_staffSecondNationalityLink = NewLink(260, nullptr);
    g_staffClubLink = NewLink(280, "Visit team page");
    g_staffNationLink = NewLink(300, nullptr);
    g_staffProfileTab = NewTab(220, "Profile", "View staff profile");
    g_staffAchievementsTab = NewTab(220 + TAB_WIDTH, "Achievements", "View staff achievements");
    g_staffJobBar = NewListBar(990, 200, 17, 200);
    g_staffTrophyBar = NewListBar(990, 440, 17, 200);
    for (CWidget* w : std::initializer_list<CWidget*>{
             g_staffResignButton, g_staffSeasonHolidayButton, g_staffNextHolidayButton, g_staffNationalityLink,
             g_staffSecondNationalityLink, g_staffClubLink, g_staffNationLink, g_staffProfileTab,
             g_staffAchievementsTab, g_staffJobBar, g_staffTrophyBar})
        panel.AddWidget(w);
    g_staffJobList.SetBar(g_staffJobBar);
    g_staffTrophyList.SetBar(g_staffTrophyBar);
}

void DeleteWidgets()
{
    g_staffPanel.RemoveAll();
    g_staffPanel.mv_widgets.shrink_to_fit();
    g_staffJobList.SetBar(nullptr);
    g_staffTrophyList.SetBar(nullptr);
    // The window lists its buttons but does not own them.
    if (g_staffConfirmWindow)
        g_staffConfirmWindow->mv_children.clear();
    screenkit::DeleteWidget(g_staffConfirmWindow);
    for (CButton** b : {&g_staffYesButton, &g_staffNoButton, &g_staffResignButton, &g_staffSeasonHolidayButton,
                        &g_staffNextHolidayButton, &g_staffProfileTab, &g_staffAchievementsTab})
        screenkit::DeleteWidget(*b);
    for (CHotSpot** link : {&g_staffNationalityLink, &g_staffSecondNationalityLink, &g_staffClubLink,
                            &g_staffNationLink})
        screenkit::DeleteWidget(*link);
    screenkit::DeleteWidget(g_staffTitleBar);
    screenkit::DeleteWidget(g_staffJobBar);
    screenkit::DeleteWidget(g_staffTrophyBar);
    g_staffAction = STAFFACTION_NONE;
}

// The links over the values they open: a computer coach's nationalities,
// anyone's club and national side; each only over a record it can open.
void ShowLinks(const CStaff& coach)
{
    const bool computer = !coach.mb_humanControlled;
    screenkit::ShowWidget(g_staffNationalityLink, computer && Nation(coach.mi_nationality));
    screenkit::ShowWidget(g_staffSecondNationalityLink, computer && Nation(coach.mi_otherNationality));
    screenkit::ShowWidget(g_staffClubLink, Club(coach.mi_teamId) != nullptr);
    screenkit::ShowWidget(g_staffNationLink, Nation(coach.mi_countryId) != nullptr);
}

void HideLinks()
{
    for (CHotSpot* link : {g_staffNationalityLink, g_staffSecondNationalityLink, g_staffClubLink, g_staffNationLink})
        screenkit::ShowWidget(link, false);
}

// The three actions shown (each as usable as it was left) on the served
// coach's own profile; hidden elsewhere.
void ShowActions(bool shown)
{
    for (CButton* b : {g_staffResignButton, g_staffSeasonHolidayButton, g_staffNextHolidayButton})
        if (b) {
            b->mb_visible = shown ? 1 : 0;
            b->mi_state = WIDGET_NORMAL;
        }
}

// The actions as the coach's jobs allow them on his own page: resigning
// with a job, the season's holiday without one, the holiday until the next
// action always. Nobody else's page offers them.
void EnableActions(const CStaff& coach)
{
    const bool own = OwnPage(coach);
    const bool job = HasJob(coach);
    g_staffResignButton->mb_disabled = own && job ? 0 : 1;
    g_staffSeasonHolidayButton->mb_disabled = own && !job ? 0 : 1;
    g_staffNextHolidayButton->mb_disabled = own ? 0 : 1;
}

// The bars as the view has them: on the achievements each list's bar
// shows while the list scrolls; on the profile neither shows.
void ShowBars(const CStaff& coach, bool achievements)
{
    g_staffJobList.SetRows(static_cast<int>(coach.mv_jobHistory.size()));
    g_staffTrophyList.SetRows(static_cast<int>(coach.mv_trophies.size()));
    if (!achievements)
        for (CScrollBar* bar : {g_staffJobBar, g_staffTrophyBar})
            bar->mb_visible = 0;
}

void ShowProfile(const CStaff& coach)
{
    g_staffPage = STAFFPAGE_PROFILE;
    ShowLinks(coach);
    ShowActions(OwnPage(coach));
    ShowBars(coach, false);
}

void ShowAchievements(const CStaff& coach)
{
    g_staffPage = STAFFPAGE_ACHIEVEMENTS;
    HideLinks();
    ShowActions(false);
    ShowBars(coach, true);
}

// ------------------------------------------------------------ input

void Ask(StaffAction action, const char* question)
{
    g_staffAction = action;
    g_staffConfirmWindow->SetCaption(question);
    g_staffConfirmWindow->Show(true);
}

void Tell(const char* text) { QueueMessageBox(text, MESSAGE_OK); }

bool PlaysToday(const CStaff& coach, bool club)
{
    if (club) {
        const CTeam* team = Club(coach.mi_teamId);
        return team && team->mb_playsToday;
    }
    const CCountry* side = Nation(coach.mi_countryId);
    return side && side->mb_playsToday;
}

// His club job when the club does not play today, else his national job
// when that side does not play today; with every job of his playing today,
// nothing but the box.
void Resign(CStaff& coach)
{
    if (coach.mi_teamId > 0 && !PlaysToday(coach, true)) {
        coach.ResignClubJob();
    } else if (coach.mi_countryId > 0 && !PlaysToday(coach, false)) {
        coach.ResignNationalJob();
    } else {
        Tell(MIDWAY_TEXT);
        return;
    }
    Tell(RESIGNED_TEXT);
    g_staffResignButton->Disable();
    screenkit::ShowWidget(g_staffSeasonHolidayButton, true);
    // The team button names the job he keeps, as the home page names it.
    screenkit::CaptionTeamButton();
    ShowLinks(coach);
}

// "Yes": the action asked about. A holiday leaves the page at once.
void Confirm(CStaff& coach)
{
    const int32_t action = g_staffAction;
    g_staffAction = STAFFACTION_NONE;
    if (action == STAFFACTION_HOLIDAY_SEASON || action == STAFFACTION_HOLIDAY_NEXT) {
        AutoSimScreen_Start(AUTOSIM_HOLIDAY);
        Tell(action == STAFFACTION_HOLIDAY_SEASON ? SEASON_HOLIDAY_TEXT : NEXT_HOLIDAY_TEXT);
    } else if (action == STAFFACTION_RESIGN) {
        Resign(coach);
    }
}

// The window's answer, while it shows. True while the window held the tick
// (the rest of the page takes no input under it) or the page was left.
bool HandleWindow(CStaff& coach)
{
    if (!g_staffConfirmWindow->mb_visible)
        return false;
    if (Clicked(g_staffNoButton)) {
        g_staffConfirmWindow->Hide();
        g_staffAction = STAFFACTION_NONE;
    } else if (Clicked(g_staffYesButton)) {
        g_staffConfirmWindow->Hide();
        Confirm(coach);
    }
    return true;
}

void OpenNation(int32_t id)
{
    g_countryPageId = id;
    g_countryPageCode = PLAIN_VISIT;
    g_pGame->SwitchScreen(COUNTRY_SCREEN);
}

// A link clicked opens its page: true when the page was left.
bool HandleLinks(const CStaff& coach)
{
    if (Clicked(g_staffNationalityLink)) {
        OpenNation(coach.mi_nationality);
        return true;
    }
    if (Clicked(g_staffSecondNationalityLink)) {
        OpenNation(coach.mi_otherNationality);
        return true;
    }
    if (Clicked(g_staffClubLink)) {
        g_teamPageId = coach.mi_teamId;
        g_teamPageCode = PLAIN_VISIT;
        g_pGame->SwitchScreen(TEAM_SCREEN);
        return true;
    }
    if (Clicked(g_staffNationLink)) {
        OpenNation(coach.mi_countryId);
        return true;
    }
    return false;
}

// ------------------------------------------------------------ drawing

void Label(int x, int y, const char* text) { DrawWidgetText(x, y, ALIGN_LEFT, LIGHT_GREY, HeadingFont(), text); }
void Heading(int x, int y, const char* text) { DrawWidgetText(x, y, ALIGN_LEFT, YELLOW, HeadingFont(), text); }
void Value(int x, int y, int width, const std::string& text)
{
    DrawWidgetTextFitted(x, y, ALIGN_LEFT, WHITE, TextFont(), width, text.c_str());
}
// A label at x 230 with its value at x 400.
void Row(int y, const char* label, const std::string& value, int width = SHORT_VALUE_WIDTH)
{
    Label(LABEL_X, y, label);
    Value(VALUE_X, y, width, value);
}
void WhiteLine(int y) { FillWidgetRect(210, y, 980, y + 2, WHITE); }

void DrawHeader(const CStaff& coach)
{
    const std::string name = FieldText(coach.ms_firstName) + " " + FieldText(coach.ms_surname);
    DrawWidgetTextFitted(HEADER_CENTRE, 15, ALIGN_CENTRE, WHITE, screenkit::TitleFont(), NAME_WIDTH, name.c_str());
    DrawWidgetTextFitted(HEADER_CENTRE, 50, ALIGN_CENTRE, WHITE, TextFont(), NAME_WIDTH, JobText(coach));
}

void DrawProfile(const CStaff& coach)
{
    Heading(230, 150, "Personal");
    WhiteLine(168);
    DimWidgetRect(212, 170, 968, 322);
    DimWidgetRect(212, 358, 968, 542);
    Row(180, "First Name", FieldText(coach.ms_firstName));
    Row(200, "Second Name", FieldText(coach.ms_surname));
    if (!coach.mb_humanControlled) {
        const int age = coach.GetAge();
        Row(220, "Date of Birth (Age)",
            coach.mi_birthDay == -1
                ? Printed("%d.%d (%d)", coach.mi_birthMonth, coach.mi_birthYear, age)
                : Printed("%d.%d.%d (%d)", coach.mi_birthDay, coach.mi_birthMonth, coach.mi_birthYear, age));
        Row(240, "Nationality", NationalityText(coach.mi_nationality));
        Row(260, "Other Nationality", NationalityText(coach.mi_otherNationality));
        Label(RIGHT_LABEL_X, 220, "Skill");
        Value(RIGHT_VALUE_X, 220, RIGHT_VALUE_WIDTH, coach.GetRatingText());
        Label(RIGHT_LABEL_X, 240, "Reputation");
        Value(RIGHT_VALUE_X, 240, RIGHT_VALUE_WIDTH, coach.GetReputationText());
    } else {
        Row(220, "Skill", coach.GetRatingText());
        Row(240, "Reputation", coach.GetReputationText());
        Row(260, "Security", SecurityText(coach));
    }
    Row(280, "Club", screenkit::ClubName(coach.mi_teamId), LONG_VALUE_WIDTH);
    Row(300, "Country", screenkit::NationName(coach.mi_countryId), LONG_VALUE_WIDTH);

    Heading(230, 338, "Managerial Record");
    WhiteLine(358);
    const int32_t* counts = coach.mi_careerCounters;
    Row(360, "Played", Printed("%d", counts[STAFFCOUNT_MATCHES]));
    Row(380, "Won", Printed("%d", counts[STAFFCOUNT_WINS]));
    Row(400, "Drawn", Printed("%d", counts[STAFFCOUNT_DRAWS]));
    Row(420, "Tied", Printed("%d", counts[STAFFCOUNT_TIES]));
    Row(440, "Lost", Printed("%d", counts[STAFFCOUNT_LOSSES]));
    Row(480, "Current time at club", DaysText(counts[STAFFCOUNT_CURRENT_TENURE]), LONG_VALUE_WIDTH);
    Row(500, "Shortest time at club",
        SpellText(counts[STAFFCOUNT_SHORTEST_TENURE], counts[STAFFCOUNT_SHORTEST_TENURE_CLUB]), LONG_VALUE_WIDTH);
    Row(520, "Longest time at club",
        SpellText(counts[STAFFCOUNT_LONGEST_TENURE], counts[STAFFCOUNT_LONGEST_TENURE_CLUB]), LONG_VALUE_WIDTH);
}

// A column of the two tables: where it stands and its head (none for a
// column under the head before it).
struct CColumn {
    int x;
    const char* head;
};

// One of the achievements' two tables, from its heading's line `top` down:
// the heading, a white line and the dimmed box, the column heads, then the
// rows the list shows from its first, each entry's texts one per column.
template <class Entry, class Texts>
void DrawTable(int top, const char* title, const std::vector<CColumn>& columns, const std::vector<Entry>& entries,
               const CScrolledList& list, Texts texts)
{
    Heading(230, top, title);
    WhiteLine(top + 18);
    DimWidgetRect(210, top + 20, 980, top + 240);
    for (const CColumn& column : columns)
        if (column.head)
            DrawWidgetText(column.x, top + 20, ALIGN_LEFT, WHITE, HeadingFont(), column.head);
    const size_t first = static_cast<size_t>(list.First());
    for (size_t i = 0; i < STAFF_LIST_ROWS && first + i < entries.size(); ++i) {
        const int y = top + 40 + ROW_STEP * static_cast<int>(i);
        const std::vector<std::string> row = texts(entries[first + i]);
        for (size_t k = 0; k < row.size() && k < columns.size(); ++k) {
            const int right = k + 1 < columns.size() ? columns[k + 1].x - 5 : 980;
            Value(columns[k].x, y, right - columns[k].x, row[k]);
        }
    }
}

void DrawJobs(const CStaff& coach)
{
    const std::vector<CColumn> columns = {
        {DATE_X, "Date Joined"}, {LEFT_X, "Date Left"}, {JOB_TEAM_X, "Team/Country"}, {JOB_RECORD_X, nullptr}};
    DrawTable(JOB_TABLE_TOP, "Achievements", columns, coach.mv_jobHistory, g_staffJobList, [](const CStaffJob& job) {
        const int32_t* c = job.mi_counters;
        return std::vector<std::string>{
            DateText(job.m_start), job.m_end.mi_day < 1 ? std::string(screenkit::MISSING_NAME) : DateText(job.m_end),
            job.GetTeamName(),
            Printed("P(%d), W(%d), D(%d), T(%d), L(%d)", c[JOB_PLAYED], c[JOB_WON], c[JOB_DRAWN], c[JOB_TIED],
                    c[JOB_LOST])};
    });
}

void DrawTrophies(const CStaff& coach)
{
    const std::vector<CColumn> columns = {{DATE_X, "Date"},
                                          {TROPHY_TEAM_X, "Team/Country"},
                                          {TROPHY_COMPETITION_X, "Competition"},
                                          {TROPHY_SEASON_X, "Season"}};
    DrawTable(TROPHY_TABLE_TOP, "Trophy Cabinet", columns, coach.mv_trophies, g_staffTrophyList,
              [](const CStaffTrophy& trophy) {
                  return std::vector<std::string>{DateText(trophy.m_date), screenkit::SideName(trophy.mi_teamId),
                                                  trophy.GetCompetitionName(),
                                                  SeasonName(trophy.m_date.mi_seasonId)};
              });
}

} // namespace staffpage_impl

CStaff* StaffScreen_Coach() { return FindStaff(g_targetStaffId); }

void StaffScreen_Enter()
{
    using namespace staffpage_impl;
    // Entered again without leaving: the first set goes.
    DeleteWidgets();
    if (!g_pGame)
        return;
    const CStaff* coach = StaffScreen_Coach();
    if (!coach) {
        // No coach to show: the home page instead, and this page is not
        // returned to with Back.
        g_pGame->mb_keepInHistory = 0;
        g_pGame->SwitchScreen(MAIN_SCREEN);
        return;
    }
    CreateWidgets();
    EnableActions(*coach);
    ShowProfile(*coach);
    g_pGame->mb_showDate = 1;
}

void StaffScreen_Draw()
{
    using namespace staffpage_impl;
    if (!g_pSystem || !g_pGame)
        return;
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    DrawPageFrame();
    if (const CStaff* coach = StaffScreen_Coach()) {
        DrawHeader(*coach);
        if (g_staffPage == STAFFPAGE_ACHIEVEMENTS) {
            DrawJobs(*coach);
            DrawTrophies(*coach);
        } else {
            DrawProfile(*coach);
        }
    }
    g_staffPanel.Draw();
}

void StaffScreen_HandleInput()
{
    using namespace staffpage_impl;
    if (!g_pGame || g_pGame->mi_currentScreen != STAFF_SCREEN || !g_staffTitleBar)
        return;
    CStaff* coach = StaffScreen_Coach();
    if (!coach)
        return;
    if (HandleWindow(*coach))
        return;
    if (Clicked(g_staffResignButton)) {
        Ask(STAFFACTION_RESIGN, "Are you sure you want to resign?");
        return;
    }
    if (Clicked(g_staffSeasonHolidayButton)) {
        Ask(STAFFACTION_HOLIDAY_SEASON, "Are you sure you want to go on holiday for the season?");
        return;
    }
    if (Clicked(g_staffNextHolidayButton)) {
        Ask(STAFFACTION_HOLIDAY_NEXT,
            "Are you sure you want to go on holiday until your next required action or match?");
        return;
    }
    if (HandleLinks(*coach))
        return;
    if (Clicked(g_staffProfileTab))
        ShowProfile(*coach);
    else if (Clicked(g_staffAchievementsTab))
        ShowAchievements(*coach);
}

void StaffScreen_Leave()
{
    staffpage_impl::DeleteWidgets();
}
