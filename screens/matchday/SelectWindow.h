#pragma once
// The captain's decisions on the match screen: the Select window (the next
// bowler or batsman), declaring, the follow-on, the new ball and the
// powerplay.

// The Select window's draw callback.
void SelectBowlerPanel_Draw();

// The open decision window (Select, declare, follow-on) takes the tick;
// true when one was open.
bool MatchScreen_HandleDecisionWindows();
// The decision buttons among the screen's controls (Bowler, Declare, Take
// new ball, Take Power Play).
void MatchScreen_HandleDecisionButtons();
