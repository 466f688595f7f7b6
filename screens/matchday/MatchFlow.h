#pragma once
// The match screen's step: one ball of the watched match (its markers turned
// into popups, milestones kept), one time slice of every other live match
// without a user side, and the controls brought in line.
#include "screens/matchday/MatchScreen.h"

void MatchScreen_Step();
// The watched match's part of a step; only MatchScreen_Step calls it.
void MatchScreen_UpdateMatchFlow();

// The crease the screen's panels show: the innings, the two batsmen's and
// the striker's batting positions, the two bowlers in use and the bowler of
// the over.
struct CShownCrease {
    int32_t mi_innings = -1;
    int32_t mi_batsmanA = 0;
    int32_t mi_batsmanB = 1;
    int32_t mi_striker = 0;
    int32_t mi_bowler1 = 0;
    int32_t mi_bowler2 = 0;
    int32_t mi_currentBowler = 0;
};

// Whether the screen still shows an innings that has ended: from the step
// whose last wicket ended it (the engine has begun the next innings in that
// step) until the user dismisses that wicket's popup, held for the replay
// of its ball or shown. Meanwhile the overview, the score line and the
// innings' figures show the innings as its last ball left it, and the
// side panel of tactics stays down, as during a replay: the screen moves on
// to the next innings only once the user has seen the wicket.
bool MatchScreen_ShowsEndedInnings(const CMatch& m);

// The watched match's crease, or the ended innings' as the step found it
// before its last ball while MatchScreen_ShowsEndedInnings holds.
CShownCrease MatchScreen_ShownCrease(const CMatch& m);

// No ended innings is shown any more (the screen entered, the match let go).
void MatchScreen_ForgetEndedInnings();
