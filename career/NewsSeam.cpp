// The career's way of answering a news item for a user coach.
#include "career/NewsSeam.h"

#include "career/CareerProblems.h"

#include <cstddef>

void AcceptNewsItem(CUserCoach& coach, CNewsItem& item)
{
    for (size_t index = 0; index < g_UserCoaches.size(); ++index) {
        if (&g_UserCoaches[index] == &coach) {
            item.Accept(static_cast<int32_t>(index));
            return;
        }
    }
    AddCareerProblem("Item %d was to be answered for a coach who is not a user coach; left as it was", item.mi_id);
}
