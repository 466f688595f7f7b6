// International tours.
#include "career/CareerSeams.h"
#include "career/Internationals.h"
#include "world/International.h"

void RunToursForDay(int32_t seasonId) { NoteCareerStep("RunToursForDay", seasonId); }
