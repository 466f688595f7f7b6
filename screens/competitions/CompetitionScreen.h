#pragma once
// The competition centre (COMPETITION_SCREEN): one competition, named by
// g_targetCompetitionId, as a set of pages. A domestic competition (ids
// below 500) and a group tournament (505 to 549) have Standings, Fixtures,
// Player Stats, Team Stats, History and Rules; the two ranking tables (500
// Tests, 501 one-day internationals) have the ranking table and two lists
// of series and tours instead.
//
// CompetitionScreen.cpp holds the state, the widgets, Enter, Leave, input,
// the shared part of Draw and CompetitionScreen_ShowPage;
// CompetitionLists.cpp the lists (BuildLists) and the Fixtures, Future
// Series and Current/Past Series pages; CompetitionStandings.cpp the league
// tables, the cup bracket, the group views and the ranking tables;
// CompetitionStats.cpp the Player Stats and Team Stats pages;
// CompetitionHistory.cpp the History and Rules pages.
#include "career/MatchList.h"
#include "career/StatRows.h"
#include "screens/shared/ScrolledList.h"

#include <cstdint>
#include <vector>

class CButton;
class CDropDown;
class CHotSpot;
class CPanel;
class CScrollBar;
class CTitleBar;
struct CCompetition;
struct CGroupTournament;
struct CTableRow;

enum CompetitionPage : int32_t {
    COMPPAGE_STANDINGS = 5001,
    COMPPAGE_FIXTURES = 5002,
    COMPPAGE_PLAYER_STATS = 5004,
    COMPPAGE_TEAM_STATS = 5005,
    COMPPAGE_HISTORY = 5006,
    COMPPAGE_RULES = 5007,
    COMPPAGE_FUTURE_TOURS = 5008,
    COMPPAGE_PAST_TOURS = 5009,
};

// The ranking tables and the range of group tournaments.
constexpr int32_t COMPID_TEST_RANKINGS = 500;
constexpr int32_t COMPID_ODI_RANKINGS = 501;
constexpr int32_t COMPID_FIRST_INTERNATIONAL = 500; // 500 to 504 have no history page
constexpr int32_t COMPID_LAST_RULES = 504;          // ids above have no rules page
constexpr int32_t COMPID_FIRST_GROUP_TOURNAMENT = 505;
constexpr int32_t COMPID_LAST_GROUP_TOURNAMENT = 549;

// The series lists of the one-day ranking table.
enum SeriesListKind : int32_t {
    SERIESLIST_STANDARD = 1,
    SERIESLIST_TRIANGULAR = 2,
};

// A group tournament's views.
enum GroupStageView : int32_t {
    GROUPVIEW_GROUP = 1,
    GROUPVIEW_SUPER_EIGHT = 3,
    GROUPVIEW_KNOCKOUT = 4,
};

// The page buttons.
enum CompetitionButton : int {
    COMPBUTTON_STANDINGS = 0,
    COMPBUTTON_FIXTURES,
    COMPBUTTON_RESULTS,
    COMPBUTTON_PLAYER_STATS,
    COMPBUTTON_TEAM_STATS,
    COMPBUTTON_HISTORY,
    COMPBUTTON_RULES,
    COMPBUTTON_COUNT,
};

// The Future Series page's season buttons.
enum SeasonButton : int {
    SEASONBUTTON_PREVIOUS = 0,
    SEASONBUTTON_NEXT,
    SEASONBUTTON_CURRENT,
    SEASONBUTTON_COUNT,
};

// Row hot spots and list lines a page shows at most.
constexpr int COMPETITION_ROWS = 25;

// Screen state, living for the whole run.
extern int32_t g_competitionPage;
extern int32_t g_lastCompetitionShown;
// The season whose matches the lists hold.
extern int32_t g_competitionSeason;
// The season whose tours the Future Series page lists.
extern int32_t g_tourSeason;
extern int32_t g_playerStatView;
extern int32_t g_playerStatTeam;
extern int32_t g_teamStatView;
extern int32_t g_seriesListKind;
extern int32_t g_groupStageView;
extern int32_t g_selectedGroup;

// The lists: the competition's matches of the season (latest first), and
// the ranking tables' series, tours, triangular tours and triangular
// tournaments (ids, in the order of their tables).
extern std::vector<CMatchListRow> g_competitionMatchRows;
extern std::vector<int32_t> g_rankingSeriesIds;
extern std::vector<int32_t> g_rankingTourIds;
extern std::vector<int32_t> g_rankingTriangularTourIds;
extern std::vector<int32_t> g_rankingTriangularIds;
extern CMatchFilter g_competitionListFilter;
extern CIdListPair g_competitionStatFilter;
// The statistics pages' rows: the player table, the innings totals, a copy
// of the competition's table in the order of a run counter (the table
// itself is never reordered here), and the team of each pair of team rows
// of the player category list (the n-th pair is rows 12 + 2n and 13 + 2n;
// 0 for a group tournament's empty slot).
extern std::vector<CStatRow> g_competitionStatRows;
extern std::vector<CTeamTotalRow> g_competitionTeamTotals;
extern std::vector<CTableRow> g_competitionCounterRows;
extern std::vector<int32_t> g_playerStatPairTeams;

// The scrolled lists of the Fixtures and Current/Past Series pages: shown
// from 25 rows, with the range 0 to rows - 25.
extern CScrolledList g_competitionList;

// The screen's panel and its widgets while it shows (null otherwise).
extern CPanel g_competitionPanel;
extern CTitleBar* g_competitionTitleBar;
extern CButton* g_competitionButtons[COMPBUTTON_COUNT];
extern CButton* g_competitionSeasonButtons[SEASONBUTTON_COUNT];
extern CDropDown* g_competitionPlayerCategory;
extern CDropDown* g_competitionTeamCategory;
extern CDropDown* g_competitionSeriesKind;
extern CDropDown* g_competitionStageList;
extern CScrollBar* g_competitionScrollBar;
extern CHotSpot* g_competitionRows[COMPETITION_ROWS];

// The competition shown, or null when no record has the id; the group
// tournament of the same id, or null.
CCompetition* CompetitionScreen_Competition();
CGroupTournament* CompetitionScreen_GroupTournament();
// The kinds of id.
bool CompetitionScreen_IsDomestic();        // below 500
bool CompetitionScreen_IsRankingTable();    // 500 or 501
bool CompetitionScreen_IsGroupTournament(); // 505 to 549
// The calendar's current season (0 without a calendar) and the highest
// season id of g_Seasons (the current one when the table is empty).
int32_t CompetitionScreen_CurrentSeason();
int32_t CompetitionScreen_LastSeason();

// The screen callbacks.
void CompetitionScreen_Enter();
void CompetitionScreen_Leave();
void CompetitionScreen_HandleInput();
void CompetitionScreen_Draw();
// The controls of the current page made visible, placed and captioned.
void CompetitionScreen_ShowPage();

// ------------------------------------ the statistics (CompetitionStats.cpp)
// The rows of the statistics page shown, for its stored view: the player
// table (one team's averages when g_playerStatTeam is not -1), the table's
// rows ordered by a run counter, or the innings totals. Other pages only
// reset the filter.
void CompetitionScreen_BuildStatRows();
// Enter's part: the rows of the two category lists.
void CompetitionScreen_FillStatLists();
void CompetitionScreen_DrawPlayerStats();
void CompetitionScreen_PlacePlayerStats();
bool CompetitionScreen_HandlePlayerStats();
void CompetitionScreen_DrawTeamStats();
void CompetitionScreen_PlaceTeamStats();
void CompetitionScreen_HandleTeamStats();

// ---------------------------------- history and rules (CompetitionHistory.cpp)
void CompetitionScreen_DrawHistory();
void CompetitionScreen_PlaceHistory();
void CompetitionScreen_DrawRules();

// ------------------------------------------------ the lists (CompetitionLists.cpp)
void CompetitionScreen_BuildLists();
// Each page: its drawing, its controls (called by ShowPage after the common
// part) and its clicks (true when the click switched screens: the tick ends).
void CompetitionScreen_DrawFixtures();
void CompetitionScreen_PlaceFixtures();
bool CompetitionScreen_HandleFixtures();
void CompetitionScreen_DrawFutureTours();
void CompetitionScreen_PlaceFutureTours();
bool CompetitionScreen_HandleFutureTours();
void CompetitionScreen_DrawPastTours();
void CompetitionScreen_PlacePastTours();
bool CompetitionScreen_HandlePastTours();
// The series kind list of the one-day table (pages 5008 and 5009).
void CompetitionScreen_HandleSeriesKind();

// --------------------------------------- the standings (CompetitionStandings.cpp)
// Enter's part for a group tournament: the stage list's rows, the tables
// ordered, the view from the stage (hidden and out of reach for other ids).
void CompetitionScreen_FillStageList();
void CompetitionScreen_DrawStandings();
void CompetitionScreen_PlaceStandings();
bool CompetitionScreen_HandleStandings();
// A row chosen in the stage list.
void CompetitionScreen_HandleStageList();
