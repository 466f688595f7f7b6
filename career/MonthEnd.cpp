// The money at the end of every month.
#include "career/DailyUpdates.h"

void PayMonthEnd()
{
}
