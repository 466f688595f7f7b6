#pragma once
// Pitch, ball and weather conditions: the descriptive texts and icon numbers
// the screens show, and the playing hours a match copies for a day. The
// weather category and the forecast live with the ground and the climate
// (world/Ground.h).
#include "world/Competition.h"

// Texts; each returns a constant string (" " for a value in no band).
const char* GetPitchTurnText(float turn);
const char* GetPitchBounceText(float bounce);
const char* GetBallConditionText(float condition);
const char* GetWeatherText(int category);

// Icon numbers of the shared icon set; 86 for a value in no band.
int GetPitchTurnIcon(float turn);
int GetPitchBounceIcon(float bounce);

// The competition whose playing conditions a match uses: competition 500's
// for Tests and the three- and four-day tour matches, 501's for one-day and
// twenty-over internationals and the one-day tour match, otherwise its own.
int ConditionsCompetitionId(int competitionId, int matchType);

// The playing conditions of day `dayIndex` (0 the first day) of a match:
// the entry of that day in the list of ConditionsCompetitionId, the last
// entry for a day beyond the list, and an all-zero record when the list is
// empty. A missing competition reads as the first of the table. A
// twenty-over international (509) always allows 4 overs per bowler.
CPlayingConditions GetDayConditions(int competitionId, int matchType, int dayIndex);

// Overs per bowler in a twenty-over international whatever competition
// 501's conditions say.
constexpr int T20_OVERS_PER_BOWLER = 4;
