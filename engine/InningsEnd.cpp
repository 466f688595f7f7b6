// The end of an innings and of the match.
#include "engine/Match.h"

// The whole-match rules (all out, overs used, targets, declarations and
// results) come with the over and innings code; until then a ball never ends
// an innings by itself.
bool CMatch::CheckInningsEnd(bool)
{
    return false;
}
