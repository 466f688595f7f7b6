// The user's replies to the inbox items that ask for a decision.
#include "world/News.h"

const char* CNewsItem::GetAcceptCaption() const { return "-"; }
const char* CNewsItem::GetDeclineCaption() const { return "-"; }
void CNewsItem::Accept(int32_t /*coachIndex*/) {}
void CNewsItem::Decline(int32_t /*coachIndex*/) {}
