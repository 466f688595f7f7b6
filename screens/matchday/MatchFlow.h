#pragma once
// The match screen's step: one ball of the watched match (its markers turned
// into popups, milestones kept), one time slice of every other live match
// without a user side, and the controls brought in line.
#include "screens/matchday/MatchScreen.h"

void MatchScreen_Step();
// The watched match's part of a step; only MatchScreen_Step calls it.
void MatchScreen_UpdateMatchFlow();
