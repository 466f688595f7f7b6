// The news of every user coach as text, and the checks a career run makes on
// it after each day.
#include "CareerTool.h"

#include "career/News.h"
#include "world/UserCoach.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

// Packs a date into one number that sorts by year, then month, then day, since a month stays below
// 16 and a day below 64. 31/12/2010 gives 2059039 and 1/1/2011 gives 2059329. The keys have gaps,
// so compare them but don't subtract them to count days.
int64_t DateKey(int32_t day, int32_t month, int32_t year)
{
    return (static_cast<int64_t>(year) * 16 + month) * 64 + day;
}

} // namespace

void DumpNews()
{
    for (size_t c = 0; c < g_UserCoaches.size(); ++c) {
        for (const CNewsItem& item : g_UserCoaches[c].mv_inbox) {
            // The five flag digits are, in order: needs reply, read, handled, accept offered,
            // decline offered.
            std::printf("news %02d/%02d/%04d coach %zu id %d type %d flags %d%d%d%d%d\n", item.mi_day, item.mi_month,
                        item.mi_year, c, item.mi_id, item.mi_newsType, item.mb_needsReply, item.mb_read,
                        item.mb_handled, item.mb_acceptOffered, item.mb_declineOffered);
            std::printf("  headline: %s\n", item.ms_headline.c_str());
            std::printf("  body: %s\n", ExpandNewsText(item, item.ms_body).c_str());
        }
    }
}

// Run after a day's delivery, with the date of the following day. Faults are appended to what the
// caller already holds, and the return value counts only those added by this call.
int32_t CNewsChecker::Check(const CDate& tomorrow, std::vector<std::string>& problems)
{
    const size_t before = problems.size();
    const int64_t tomorrowKey = DateKey(tomorrow.mi_day, tomorrow.mi_month, tomorrow.mi_year);
    for (size_t c = 0; c < g_UserCoaches.size(); ++c) {
        const CUserCoach& coach = g_UserCoaches[c];
        auto say = [&](const std::string& what) {
            problems.push_back("coach " + std::to_string(c) + ": " + what);
        };
        for (const CNewsEvent& event : coach.mv_pendingNews) {
            // Events dated tomorrow may still wait; anything earlier should have left the queue.
            if (DateKey(event.mi_day, event.mi_month, event.mi_year) < tomorrowKey)
                say("event of type " + std::to_string(event.mi_newsType) + " still pending after its date");
        }
        std::set<int32_t> ids;
        bool allAwait = true;
        for (const CNewsItem& item : coach.mv_inbox) {
            allAwait = allAwait && item.AwaitsReply();
            // Tested before the skip below, so a duplicate is reported every day it stays in the
            // inbox.
            if (!ids.insert(item.mi_id).second)
                say("item id " + std::to_string(item.mi_id) + " held twice");
            if (mv_seen.count(item.mi_id) != 0)
                continue; // checked when it arrived
            // A new id must lie above the counter of the last check and not above the present one:
            // if the counter went from 40 to 43, ids 41 to 43 pass.
            if (item.mi_id > g_lastNewsItemId || item.mi_id <= mi_lastCounter)
                say("item id " + std::to_string(item.mi_id) + " out of turn");
            if (item.ms_headline.find('<') != std::string::npos)
                say("item " + std::to_string(item.mi_id) + " headline keeps a tag: " + item.ms_headline);
            const std::string body = ExpandNewsText(item, item.ms_body);
            if (body.find('<') != std::string::npos)
                say("item " + std::to_string(item.mi_id) + " body keeps a tag: " + body);
        }
        // Added only after the loop, so that an item arriving today is not taken for one already
        // checked.
        for (int32_t id : ids)
            mv_seen.insert(id);
        // An inbox may exceed its limit only while every item in it awaits a reply.
        if (coach.mv_inbox.size() > static_cast<size_t>(CUserCoach::MAX_INBOX) && !allAwait)
            say("inbox holds " + std::to_string(coach.mv_inbox.size()) + " items");
    }
    if (g_lastNewsItemId < mi_lastCounter)
        problems.push_back("the item counter went back");
    // Moved on after all coaches are done, because each inbox is measured against the same old
    // value.
    mi_lastCounter = g_lastNewsItemId;
    return static_cast<int32_t>(problems.size() - before);
}
