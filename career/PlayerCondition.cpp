// The players' daily fitness and injuries.
#include "career/DailyUpdates.h"

void UpdatePlayerCondition()
{
}
