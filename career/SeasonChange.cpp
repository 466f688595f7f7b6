// The change of season.
#include "world/Calendar.h"

void CCalendar::ChangeSeason()
{
}
