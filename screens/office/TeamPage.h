#pragma once
// The club page (TEAM_SCREEN), its team-selection part only: the club's name
// as the page's title, the eleven in batting order with the captain, the
// wicket keeper and the two opening bowlers marked, and the "Auto Selection"
// button through which the club's coach asks his assistant to pick the side.
// On a day his club plays, the day advance opens this page and will not start
// the match until the selection is complete; the button is how the user
// completes it. The squad list, the tabs, dragging players into the eleven
// and the roles menu are not here.
//
// The page shows the club named by g_teamPageId and the page named by
// g_teamPageCode (career/ShellHooks.h); the selection lives in the club's
// record, so the page keeps no copy of it.
#include <cstdint>

class CButton;
class CPanel;
class CTitleBar;
struct CTeam;

extern CPanel g_teamPagePanel;
// The widgets while the page shows; null otherwise.
extern CButton* g_teamAutoSelectButton;
extern CTitleBar* g_teamTitleBar;

// The club the page shows, or null when g_teamPageId names none.
CTeam* TeamPage_Club();
// Whether the user coach the calendar serves is the club's coach: only he
// may pick its side.
bool TeamPage_CoachedByUser(const CTeam& club);
// The venue of the club's next fixture (today's or a later one, the earliest
// in the season): its own ground, else the home club's; 0 when the club has
// no fixture left.
int32_t TeamPage_NextFixtureGround(int32_t clubId);
// The assistant's pick for the club, stored in its record at once.
void TeamPage_AutoSelect(CTeam& club);

// Shows the title and the "Auto Selection" button for the current club and
// page: the button only on the selection page and only for the user's club.
void TeamScreen_Layout();

void TeamScreen_Enter();
void TeamScreen_Draw();
void TeamScreen_HandleInput();
void TeamScreen_Leave();
