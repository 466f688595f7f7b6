#pragma once
// Where the career's squad code hands its news to the news system.
//
// The squad operations build their news events here and pass them to one
// settable poster, which takes the event and the user coaches it is
// addressed to, as the news system's own posting does. Until the news
// system plugs itself in, the poster is empty and a post goes nowhere;
// tests set a poster to watch what is posted.
#include "world/Date.h"
#include "world/News.h"

#include <cstdint>
#include <functional>
#include <vector>

// What a binding of a news event refers to.
enum NewsLinkKind : int32_t {
    LINK_NONE = 0,
    LINK_PLAYER = 1,      // player index
    LINK_CLUB = 2,        // club id
    LINK_NATION = 3,      // national side id
    LINK_STAFF = 4,       // coach id
    LINK_COMPETITION = 5, // competition or series id
    LINK_MATCH = 6,       // match id
    LINK_RECORDS = 7,     // record class x 1000 + page
};

// News types posted by the squad code.
enum SquadNewsType : int32_t {
    NEWS_PLAYER_CALLED_UP = 5002,
    NEWS_PLAYER_BACK_FROM_DUTY = 5003,
    NEWS_PLAYER_CENTRAL_CONTRACT = 5007,
};

// Takes an event and the indices (in g_UserCoaches) of the coaches it goes to.
using NewsPoster = std::function<void(const CNewsEvent& event, const std::vector<int>& coaches)>;

// Sets the poster; an empty function makes posts go nowhere again.
void SetNewsPoster(NewsPoster poster);

// Hands an event to the poster (nothing happens while none is set).
void PostNews(const CNewsEvent& event, const std::vector<int>& coaches);

// An event of a news type (also its body type), for the delivery date, with
// the two spare values at -300 and no bindings.
CNewsEvent MakeNewsEvent(int32_t newsType, const CDate& delivery);

// The calendar's date advanced by one day.
CDate TomorrowsDate();
