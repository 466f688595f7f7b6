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

// The batting position of the batsman the engine sent in after the last
// wicket of the current innings (wickets fallen + 1): the place the user's
// choice of the next batsman takes. -1 before the first wicket and once
// the side is all out.
int IncomingBatsmanPosition(const CMatch& m);
