#pragma once
// The shell's quick links to competitions: what a chosen row of one of its
// quick-link menus opens. The home page fills the menus each time it is
// entered; the shell step reads an opened menu's chosen row as it reads the
// record menu's.
#include <cstdint>

class CPopupMenu;

constexpr int32_t QUICK_MENU_WIDTH = 320;
constexpr int32_t NATIONS_MENU_WIDTH = 200;
// Where a menu opened by a row id alone appears: the nations menu just right
// of the side bar, a domestic menu or the record menu beside the nations
// menu. A row chosen in an open menu opens its menu in that menu's place
// instead: the nations menu where the chosen menu was, a domestic menu or
// the record menu beside the chosen menu (on its left when the page has no
// room on its right).
constexpr int32_t QUICK_MENU_X = 185;
constexpr int32_t QUICK_MENU_Y = 90;
constexpr int32_t QUICK_MENU_GAP = 10;
constexpr int32_t DOMESTIC_MENU_X = QUICK_MENU_X + NATIONS_MENU_WIDTH + QUICK_MENU_GAP;

// Row ids of the quick-link menus. Competition ids stand for themselves
// (1 to 599); a started series or triangular tour is 600 + its index in
// the tour table; a group tournament 4000 + its id; the rest open menus.
constexpr int32_t QUICK_LINK_NATIONS = -1;
constexpr int32_t QUICK_LINK_RECORDS = -2;
constexpr int32_t QUICK_LINK_FIRST_TOUR = 600;
constexpr int32_t QUICK_LINK_LAST_TOUR = 3999;
constexpr int32_t QUICK_LINK_FIRST_GROUP_TOURNAMENT = 4000;
constexpr int32_t QUICK_LINK_LAST_GROUP_TOURNAMENT = 7999;

// The nations rows -101 to -110 open the domestic menus of country ids 1,
// 10, 2, 3 ... 9. The country a row opens; 0 for any other id.
int32_t NationRowCountry(int32_t rowId);
// The nations row of a country id from 1 to 10; 0 for another id.
int32_t NationRowId(int32_t countryId);

// What a chosen row opens:
//  - a competition (1 to 599) its page in the competition centre;
//  - 600 to 3999 the summary of the series or triangular tournament that
//    tour (id - 600) created;
//  - 4000 to 7999 the competition centre on group tournament id - 4000;
//  - -1 the nations menu, -2 the menu of the four record books, -201 to
//    -204 the record menu of book 1 to 4, -101 to -110 the domestic menus.
// An id naming nothing the world holds (no competition, tour, series or
// tournament with it, a tour that created none) does nothing, as does any
// other id. True when the screen switched.
bool FollowQuickLink(int32_t rowId);

// The shell step's part: the first quick-link menu with a chosen row is
// closed and its row followed, a menu it leads to opened in its place.
// True when that switched the screen.
bool FollowChosenQuickLink();

// Opens a quick-link menu with its top-left corner at (x, y), kept wholly
// on the page. The first press made on it chooses, even when the menu
// chose a row before in the same visit.
void OpenQuickLinkMenu(CPopupMenu* menu, int x, int y);
