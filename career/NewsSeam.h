#pragma once
// Where the career's job code answers a news item for the user. Leaving a
// club answers the items that still await a reply with their positive
// reply; the replies themselves belong to the inbox's reply code, which sets
// the answering function. Until then an answer does nothing; tests set one
// to watch what is answered.
#include "world/UserCoach.h"

#include <functional>

using NewsAcceptHook = std::function<void(CUserCoach& coach, CNewsItem& item)>;

// Sets the answering function; an empty function makes answers do nothing.
void SetNewsAcceptHook(NewsAcceptHook hook);

// Gives the item its positive reply (nothing while no function is set).
void AcceptNewsItem(CUserCoach& coach, CNewsItem& item);
