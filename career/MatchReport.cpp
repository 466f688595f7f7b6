#include "career/News.h"

// The match reports (scores, the day's best batsman and bowler, injuries)
// are not written yet: the end of the day calls this for every finished
// match and every match at its close of play, and for now no report is
// posted.
void CNews::PostMatchReport(int /*liveIndex*/)
{
}
