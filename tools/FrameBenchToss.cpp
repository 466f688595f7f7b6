#include "tools/FrameBenchMatchDay.h"

void TossBench(CGame&, CCalendar&, int) {}
