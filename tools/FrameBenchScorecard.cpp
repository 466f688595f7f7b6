#include "tools/FrameBenchMatchDay.h"

void ScorecardBench(CGame&, CMatch&, int) {}
