#include "screens/matchday/SeriesMatchEnd.h"

void FinishSeriesMatch() {}
