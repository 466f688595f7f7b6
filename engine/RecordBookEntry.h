#pragma once
// Entering a finished match into the record books. CRecordBook's
// UpdateFromMatch (declared with the books in world/RecordBooks.h) is
// defined here, beside the match records it reads.
#include "world/RecordBooks.h"

class CMatch;

// The ids of the match that its rows refer to.
CRecordMatchInfo GetRecordMatchInfo(const CMatch& match);

// The books a finished match of this type updates, in the order they are
// updated: a Test the Test and then the first-class book, a three- or
// four-day match the first-class book, a one-day international the ODI and
// then the List A book, a domestic one-day match the List A book; any other
// type (the twenty-over match among them) none. Gives how many of the two
// entries it filled.
int GetRecordBookKindsForMatch(int32_t matchType, int32_t (&kinds)[2]);

// Updates every book of g_RecordBooks that the match's type names.
void EnterMatchInRecordBooks(const CMatch& match);
