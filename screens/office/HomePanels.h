#pragma once
// The home page around its inbox: the page's background and frame, the
// coach's name and side as the page title, the next fixture, the squad's
// availability and the panel on the right, which turns between the featured
// cup's league table, its leading run scorers and its leading wicket
// takers (or lists vacant club jobs for a coach without one).
//
// What the panels show is gathered once when the page is entered; a frame
// only reads the prepared values.
#include "career/StatRows.h"

#include <cstdint>
#include <vector>

struct CFixture;

// Which list the turning panel shows.
enum HomePanelMode : int32_t {
    HOMEPANEL_LEAGUE_TABLE = 1,
    HOMEPANEL_RUN_SCORERS = 2,
    HOMEPANEL_WICKET_TAKERS = 3,
};

// The domestic cup whose table and leaders the home page shows (also what
// the shell's cup button opens).
constexpr int32_t COMPID_FEATURED_CUP = 10;
// Rows of the turning panel, and of each leaders list.
constexpr int HOME_PANEL_ROWS = 6;
// Each list shows this many ticks (2.56 s), in turn.
constexpr int HOME_PANEL_TICKS = 256;
// Vacant clubs kept for the job news, and how many of them fit the panel.
constexpr int HOME_JOB_NEWS_KEPT = 5;
constexpr int HOME_JOB_NEWS_SHOWN = 4;

// Prepared when the page is entered.
extern std::vector<int32_t> g_homeJobNews;    // vacant clubs, for a coach without a job
extern std::vector<int32_t> g_jobMarketList;  // every vacant club (the job market's list too)
extern int g_nextFixtureIndex;                // in g_Fixtures; -1 none
extern int g_injuredCount;
extern int g_intlDutyCount;
extern CIdListPair g_homeStatsFilter;          // the featured cup only
extern std::vector<CStatRow> g_leadingRunScorers;
extern std::vector<CStatRow> g_leadingWicketTakers;

// The turning panel: its tick count (kept for the whole run, never reset)
// and the list it shows.
extern int64_t g_homePanelTicks;
extern HomePanelMode g_homePanelMode;

// Fills g_jobMarketList with the clubs (ids below 3000) that have no coach,
// in table order.
void BuildVacantClubList();

// The panel data: job news (for a coach with neither a club nor a national
// side), the next fixture and the squad counts.
void MainScreen_PreparePanels();
// The featured cup's six leading run scorers and wicket takers from its
// finished matches.
void MainScreen_BuildLeaders();

// The served coach's club and national side (0 for none, also without a
// served coach).
int32_t HomeCoachClub();
int32_t HomeCoachNation();
// Neither a club nor a national side.
bool HomeCoachUnemployed();

// The prepared next fixture; null when there is none.
const CFixture* HomeNextFixture();
// Its opponent and whether the coach's side is the home side. Of a coach
// with both jobs, whichever side plays in it is his. False without a next
// fixture.
bool HomeNextOpponent(int32_t& opponentId, bool& atHome);

// The list a tick count shows: each for HOME_PANEL_TICKS ticks in turn.
HomePanelMode HomePanelModeAt(int64_t ticks);
// The rows the turning panel lists in a mode (a coach without a job sees
// the job news instead, which has no rows to click).
int HomePanelRowCount(HomePanelMode mode);

// The page's background: the picture, the dimmed boxes of the panels, the
// frame pictures and the date and clock in the top left corner.
void MainScreen_DrawFrame();
// The served coach's name under the page title.
void DrawCoachName();
// The club badge, the turning panel, the page title, the next fixture and
// the squad's availability.
void MainScreen_DrawPanels();
