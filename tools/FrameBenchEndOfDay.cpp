#include "tools/FrameBenchMatchDay.h"

void EndOfDayBench(CGame&, CCalendar&) {}
