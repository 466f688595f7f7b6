// International tours.
#include "career/CareerSeams.h"
#include "career/Internationals.h"
#include "world/International.h"

void RunToursForDay(int32_t seasonId) { NoteCareerStep("RunToursForDay", seasonId); }

// Filled in with the tour code.
void CTour::ProcessDay() {}
void CTour::Create() {}
void CTour::BuildSchedule() {}
void CTour::Finish() {}
void CTour::PostSeriesNews() {}
int32_t PickTourMatchHost(int32_t, int32_t, int32_t) { return -1; }
void RequestNationalSquad(int32_t, int32_t, int32_t, int32_t) {}
