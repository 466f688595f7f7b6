#pragma once
// Where the career's job code answers a news item for the user: a coach who
// leaves his club answers the club's items that still await a reply with
// their positive reply.
#include "world/UserCoach.h"

// Gives the item the positive reply of the coach whose inbox holds it
// (CNewsItem::Accept with his position in g_UserCoaches). A coach who is not
// one of g_UserCoaches answers nothing; a problem line says so.
void AcceptNewsItem(CUserCoach& coach, CNewsItem& item);
