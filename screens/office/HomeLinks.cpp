#include "screens/office/HomeLinks.h"

#include "career/News.h"
#include "shell/Game.h"
#include "world/News.h"
#include "world/UserCoach.h"

namespace {

// Any user coach's item with this id: the body panel may show another
// coach's item that the shell brought up after a day.
const CNewsItem* FindItemById(int32_t id)
{
    for (const CUserCoach& coach : g_UserCoaches)
        for (const CNewsItem& item : coach.mv_inbox)
            if (item.mi_id == id)
                return &item;
    return nullptr;
}

} // namespace

std::string MainScreen_ExpandWord(const std::string& word, int32_t& kind, int32_t& id)
{
    const CNewsItem* item = FindItemById(g_shownNewsItemId);
    if (!item)
        return word;
    int32_t k = LINK_NONE;
    int32_t i = -1;
    std::string text = ExpandNewsTemplate(*item, word, k, i);
    kind = -1;
    id = -1;
    return text;
}

void MainScreen_OpenLink(int32_t, int32_t) {}

bool MainScreen_FollowLink() { return false; }

void MainScreen_BuildCompetitionLinks() {}
