#pragma once
// Moving a career between the world and a save::CareerState.
//
// Saving borrows the world's tables (WorldLoan swaps them into the state and
// back again, also when the walk throws), so nothing is copied. Loading
// reads into a fresh state (NewStage) and, once everything in it has been
// checked, CommitToWorld makes it the world.
#include "career/SaveFile.h"

#include <memory>

namespace save {

// A state ready to be read into: every record as a new one, the record
// books with their kinds.
std::unique_ptr<CareerState> NewStage(bool seriesFile);

// Swaps every table the file holds, the record books and the ball in play
// between the world and `s`. Calling it twice gives everything back.
void SwapTablesWithWorld(CareerState& s);

// For saving: the world's tables swapped into `s` for the lifetime of the
// loan, and the values the file holds beside the tables (calendar, caption,
// block 5, 6, 7, 23 and 36, the series globals, the counters) copied in.
class WorldLoan {
public:
    WorldLoan(CareerState& s);
    ~WorldLoan();
    WorldLoan(const WorldLoan&) = delete;
    WorldLoan& operator=(const WorldLoan&) = delete;

private:
    CareerState& m_state;
};

// Makes a checked state the world: its tables swapped in (the world's old
// ones are left in `s`, to be destroyed with it), the calendar copied with
// the first user coach served, block 23's sides, block 36's values, the
// series globals of a series file and the counters, which never run back
// below what the loaded records hold. Cannot fail.
void CommitToWorld(CareerState& s);

// A file that ends where block 38 does holds the blocks' layout alone,
// without this game's extension and trailer (a file of another copy of the
// game). What the extension would hold is set as a new career sets it
// (SaveWithoutExtension.cpp), in two steps:
//
// FillWithoutExtension, on the staged career before its checks: the
// counters as a new career starts them (a loaded record's id still raises
// them, CommitToWorld); the competitions' champion flags, the climates'
// weather figures and the countries' squads-named flags from the tables a
// new career starts from (StartupTables, by id; a record they lack keeps a
// new record's values); the team ids after the 20th empty. False with
// `error` naming the block, entry and field when the blocks hold what the
// layout alone cannot carry (a competition of more than 20 teams). `note`
// gets the start of the line that says what was set.
bool FillWithoutExtension(CareerState& s, std::string& note, std::string& error);

// FinishWithoutExtension, once such a file has become the world (it reads
// the loaded fixtures, competitions and players): each match's stage and
// winner rule from the fixture it was made from, as its creation sets them;
// a live match's decision rhythm as its start sets it, its bowling
// preference ranked again, and a new day not begun where its clock still
// stands on an earlier day than the calendar. Adds to `note`. Cannot fail.
void FinishWithoutExtension(std::string& note);

} // namespace save
