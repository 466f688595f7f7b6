// The career's news-reply seam.
#include "career/NewsSeam.h"

#include <utility>

namespace {
NewsAcceptHook& Hook()
{
    static NewsAcceptHook hook;
    return hook;
}
} // namespace

void SetNewsAcceptHook(NewsAcceptHook hook) { Hook() = std::move(hook); }

void AcceptNewsItem(CUserCoach& coach, CNewsItem& item)
{
    if (Hook())
        Hook()(coach, item);
}
