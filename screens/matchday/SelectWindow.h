#pragma once
// The captain's decisions on the match screen: the Select window (the next
// bowler or batsman), declaring, the follow-on, the new ball and the
// powerplay.

class CMatch;

// The Select window's draw callback.
void SelectBowlerPanel_Draw();

// The open decision window (Select, declare, follow-on) takes the tick;
// true when one was open.
bool MatchScreen_HandleDecisionWindows();
// The decision buttons among the screen's controls (Bowler, Declare, Take
// new ball, Take Power Play).
void MatchScreen_HandleDecisionButtons();

// The place the user's choice of the next batsman takes: the first batting
// position of the current innings, from the top, whose batsman has not
// batted. (The engine has already sent in the batsman after the last
// wicket; the choice is the one who follows him.) -1 once every batsman has
// batted or is batting.
int NextBatsmanPosition(const CMatch& m);
