#pragma once
// The booking of a finished international-series match: its result into the
// schedule and the tally, the record books, and the match moved to the
// finished list. No drawing; the series screens call it too.
void FinishSeriesMatch();
