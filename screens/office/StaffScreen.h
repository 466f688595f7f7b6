#pragma once
// The staff page (STAFF_SCREEN): one coach, the one g_targetStaffId names,
// in two views chosen by tabs. The profile: his personal details (a
// computer coach's birth date and nationalities, the user coach's skill,
// reputation and job security), his managerial record and his times at
// clubs. The achievements: his job history and his trophy cabinet, ten
// rows of each at a time. The page shows the coach's record in g_Staff;
// links lead to his countries, his club and his national side.
//
// On the served user coach's own page three actions wait behind a Yes/No
// window: resigning from his job (his club, or his national side when the
// club plays today), a holiday for the season and a holiday until the next
// action or match; both holidays start the holiday screen. The window is
// modal: while it shows, the rest of the page takes no input.
#include "screens/shared/ScrolledList.h"

#include <cstdint>

class CButton;
class CHotSpot;
class CPanel;
class CScrollBar;
class CTitleBar;
class CWindow;
struct CStaff;

enum StaffPage : int32_t {
    STAFFPAGE_PROFILE = 2000,
    STAFFPAGE_ACHIEVEMENTS = 2001,
};

// The action the Yes/No window asks about.
enum StaffAction : int32_t {
    STAFFACTION_NONE = 0,
    STAFFACTION_RESIGN,
    STAFFACTION_HOLIDAY_SEASON,
    STAFFACTION_HOLIDAY_NEXT,
};

// Rows of the job history and of the trophy cabinet shown at a time.
constexpr int STAFF_LIST_ROWS = 10;

// The view shown; every visit starts on the profile.
extern int32_t g_staffPage;
// What "Yes" would do while the window shows; STAFFACTION_NONE otherwise.
extern int32_t g_staffAction;

// The page's widgets: made by Enter, deleted by Leave, null otherwise.
extern CPanel g_staffPanel;
extern CTitleBar* g_staffTitleBar;
extern CWindow* g_staffConfirmWindow;
extern CButton* g_staffYesButton;
extern CButton* g_staffNoButton;
extern CButton* g_staffResignButton;
extern CButton* g_staffSeasonHolidayButton;
extern CButton* g_staffNextHolidayButton;
extern CHotSpot* g_staffNationalityLink;
extern CHotSpot* g_staffSecondNationalityLink;
extern CHotSpot* g_staffClubLink;
extern CHotSpot* g_staffNationLink;
extern CButton* g_staffProfileTab;
extern CButton* g_staffAchievementsTab;
extern CScrollBar* g_staffJobBar;
extern CScrollBar* g_staffTrophyBar;

// The two lists and their bars: each scrolls from eleven entries on, with
// the range 0 to entries - 10.
extern CScrolledList g_staffJobList;
extern CScrolledList g_staffTrophyList;

// The coach the page shows, or null when g_targetStaffId names none.
CStaff* StaffScreen_Coach();

void StaffScreen_Enter();
void StaffScreen_Draw();
void StaffScreen_HandleInput();
void StaffScreen_Leave();
