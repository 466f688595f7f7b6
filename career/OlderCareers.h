#pragma once
// A career saved by an earlier version of the game, brought onto this
// version's rules when it is loaded. Such a career is told by its tours:
// every tour of a career is made when it starts, and since twenty-over
// internationals came into the calendar most one-day tours hold some, so a
// career whose tours hold none began before them (and before the clubs'
// salary budgets followed their balances from season to season).
#include <string>

// Brings a career saved by an earlier version onto this version's rules
// when it is loaded, and does nothing to any other career.
// At every load, what the earlier versions left behind is put right (each
// step changes nothing the second time):
// - the game's clubs' short names are written in capitals;
// - a bilateral series whose last match has been played while its tour
//   still runs, and whose result news no user coach has (an earlier version
//   told it at the tour's end, this one the morning after the last match),
//   has its news posted;
// - the cup's round entry 8, where it stands on the earlier day inside the
//   World Cup's group weeks, moves a week earlier, clear of them, for the
//   cup seasons still to be built;
// - a fixture still to be played at a ground a fixture booked before it
//   holds on one of its days goes to a free ground of its country
//   (BookSharedGroundsApart): no ground holds two matches on one day.
// Once in a career's life, for a career begun before twenty-over
// internationals and not over yet (the calendar's upgraded mark is then
// set, so the saves after it are loaded as they stand, whatever the tours
// came to):
// - every paid club gets the difference between this version's monthly
//   handout and the earlier half-size one for each month-end the career
//   has had, so its balance stands about where this version keeps it;
// - then every club's salary budget is set from its balance as a new world
//   sets it (the earlier versions kept the first season's budget for good,
//   where this version sets it again at each of the club's seasons);
// - the tours of the seasons after the current one (not made yet) are
//   taken from the game's tours database, so the career plays this
//   version's calendar, twenty-over internationals included, from its next
//   season. When the database cannot be read, or the career is in its last
//   season, the old tours stay.
// Returns the text that tells the player what the once-only upgrade changed
// ("" when it did not run); a message box shows it and the debug log keeps
// it.
std::string UpgradeOlderCareer();
