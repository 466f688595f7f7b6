#pragma once
// Where saved games go, and the file name a career is saved under when the
// user leaves the game: "<team> <d><m><n>.scc", or "Unemployed <d><m><n>.scc"
// without a job, where d, m and n are the calendar's three save-name numbers
// (the day and month the career began and its random number).
#include <string>

struct CCalendar;

// The name for the calendar's career. A team id that names no club or
// nation gives an empty team name; the name is made safe to stand in a
// file name (FileNamePart).
std::string CareerSaveName(const CCalendar& calendar);

// The saves folder the settings chose (g_savesFolder), read no further than
// its field's end.
std::string ChosenSavesFolder();
