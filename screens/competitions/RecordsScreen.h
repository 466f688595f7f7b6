#pragma once
// The records screen (RECORDS_SCREEN): one table of one of the four record
// books, chosen by the shell's g_recordsClass and g_recordsCategory
// (shell/frontend/ShellSeams.h, set by OpenRecordsScreen), under the page's
// title and the book's. It has no control of its own besides its title bar.
//
// The top-rated screen (TOP_RATED_SCREEN): a page backdrop and the date;
// its two tab buttons stay in its panel undrawn, and a click on one stores
// the chosen view in g_topRatedView, which nothing reads.
#include <cstdint>

class CButton;
class CPanel;
class CRecordBook;
class CTitleBar;

// The book a record class shows: 1 first-class, 2 Test, 3 List A, any
// other one-day internationals.
const CRecordBook& RecordsBookOf(int32_t recordClass);

extern CPanel g_recordsPanel;
extern CTitleBar* g_recordsTitleBar;

void RecordsScreen_Enter();
void RecordsScreen_Leave();
void RecordsScreen_Draw();

enum TopRatedView : int32_t {
    TOPRATED_BATSMEN = 5501,
    TOPRATED_BOWLERS = 5502,
};
extern int32_t g_topRatedView;

extern CPanel g_topRatedPanel;
extern CButton* g_topRatedBatsmenButton;
extern CButton* g_topRatedBowlersButton;

void TopRatedScreen_Enter();
void TopRatedScreen_Leave();
void TopRatedScreen_HandleInput();
void TopRatedScreen_Draw();
