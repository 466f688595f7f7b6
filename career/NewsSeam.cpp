// The career's news seam.
#include "career/NewsSeam.h"

#include "world/Calendar.h"

#include <utility>

namespace {
NewsPoster& Poster()
{
    static NewsPoster poster;
    return poster;
}
} // namespace

void SetNewsPoster(NewsPoster poster) { Poster() = std::move(poster); }

void PostNews(const CNewsEvent& event, const std::vector<int>& coaches)
{
    if (Poster())
        Poster()(event, coaches);
}

CNewsEvent MakeNewsEvent(int32_t newsType, const CDate& delivery)
{
    CNewsEvent event;
    event.mi_newsType = newsType;
    event.mi_bodyType = newsType;
    event.mi_spare[0] = -300;
    event.mi_spare[1] = -300;
    event.mi_day = delivery.mi_day;
    event.mi_month = delivery.mi_month;
    event.mi_year = delivery.mi_year;
    return event;
}

CDate TomorrowsDate()
{
    CDate date = CurrentDate();
    date.NextDay();
    return date;
}
