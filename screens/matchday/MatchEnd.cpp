#include "screens/matchday/MatchEnd.h"

bool MatchScreen_HandleAutoplayWindow() { return false; }
bool MatchScreen_HandleEndButtons() { return false; }
