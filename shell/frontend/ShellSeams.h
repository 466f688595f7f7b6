#pragma once
// What the shell step asks of screens that come from the competition,
// records and series-mode screen libraries. Those libraries fill the seams
// when they register their screens; while a seam is empty the call does
// the safe nothing described beside it.
#include <cstdint>
#include <functional>

struct CShellSeams {
    // Opens the scorecard of the match with this id, live or finished (the
    // live one first). Empty, or an id no match has: nothing happens.
    std::function<void(int32_t matchId)> openMatchScorecard;
};

// The program's one set of seams.
CShellSeams& ShellSeams();
// Empties every seam.
void ResetShellSeams();

// The scorecard of a match by its id, through its seam.
void OpenMatchScorecard(int32_t matchId);

constexpr int32_t RECORD_CLASS_LIST_A = 3;

// The record book the records screen shows: class 1 first-class, 2 Test,
// 3 List A, anything else one-day internationals; the category is the
// record menu's row id (100 highest partnerships ...).
extern int32_t g_recordsClass;
extern int32_t g_recordsCategory;
// Stores the book and category and switches to RECORDS_SCREEN.
void OpenRecordsScreen(int32_t recordClass, int32_t category);
