#pragma once
// A career saved by an earlier version of the game, brought onto this
// version's rules when it is loaded. Such a career is told by its tours:
// every tour of a career is made when it starts, and since twenty-over
// internationals came into the calendar most one-day tours hold some, so a
// career whose tours hold none began before them (and before the clubs'
// salary budgets followed their balances from season to season).
#include <string>

// Brings a career begun before twenty-over internationals onto this
// version's rules, and does nothing to any other career:
// - every paid club gets the difference between this version's monthly
//   handout and the earlier half-size one for each month-end the career
//   has had, so its balance stands about where this version keeps it;
// - then every club's salary budget is set from its balance as a new world
//   sets it (the earlier versions kept the first season's budget for good,
//   where this version sets it again at each of the club's seasons);
// - the tours of the seasons after the current one (not made yet) are
//   taken from the game's tours database, so the career plays this
//   version's calendar, twenty-over internationals included, from its next
//   season. When the database cannot be read the old tours stay.
// Returns the text that tells the player what changed ("" when nothing
// did); a message box shows it and the debug log keeps it.
std::string UpgradeOlderCareer();
