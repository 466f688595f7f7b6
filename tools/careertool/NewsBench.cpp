// careertool newsbench --events N --seed S: the cost of a news delivery.
//
// Makes N random events (any news type, with subjects drawn from the loaded
// world and the value fields a record item reads), spreads them over the
// days (about eight a day) for one user coach and delivers them day by day as the
// day's processing does. Items that ask for a reply are answered after each
// day, as a user would, so the inbox stays at its limit. Prints the items
// delivered, the microseconds per delivered item and a digest of the inbox
// texts (the same for the same seed), and checks the news after each day
// as a career run does.
#include "CareerTool.h"

#include "career/News.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// About as many events a day as a busy day of a career brings.
constexpr int EVENTS_PER_DAY = 8;

// An index below count (0 for an empty table).
int32_t Pick(size_t count)
{
    if (count == 0)
        return 0;
    const uint32_t wide = (static_cast<uint32_t>(GameRand()) << 15) | static_cast<uint32_t>(GameRand());
    return static_cast<int32_t>(wide % count);
}

CNewsBinding RandomBinding()
{
    switch (GameRand() % 6) {
    case 0:
        return {LINK_PLAYER, Pick(g_Players.size())};
    case 1:
        return {LINK_CLUB, g_Teams.empty() ? 0 : g_Teams[static_cast<size_t>(Pick(g_Teams.size()))].mi_id};
    case 2:
        return {LINK_NATION,
                g_Countries.empty() ? 0 : g_Countries[static_cast<size_t>(Pick(g_Countries.size()))].mi_id};
    case 3:
        return {LINK_STAFF, g_Staff.empty() ? 0 : g_Staff[static_cast<size_t>(Pick(g_Staff.size()))].mi_id};
    case 4:
        return {LINK_COMPETITION,
                g_Competitions.empty() ? 0 : g_Competitions[static_cast<size_t>(Pick(g_Competitions.size()))].mi_id};
    default:
        return {LINK_MATCH, 1 + GameRand() % 500};
    }
}

CNewsEvent RandomEvent(const CDate& date)
{
    const std::vector<int32_t>& types = AllNewsTypes();
    CNewsEvent event = MakeNewsEvent(types[static_cast<size_t>(Pick(types.size()))], date);
    event.mi_number1 = GameRand() % 300;
    event.mb_out = static_cast<uint8_t>(GameRand() % 2);
    event.mi_number2 = GameRand() % 10;
    event.mi_recordPosition = 1 + GameRand() % 10;
    event.mi_recordClass = 1 + GameRand() % 4;
    event.mi_subject3 = 1 + GameRand() % 4;
    if (event.mi_newsType == NEWS_COACH_TARGETS) {
        // The board's expectation names its competition and club and reads
        // its class from the second player field: no player is bound.
        event.mv_bindings.push_back(
            {LINK_COMPETITION,
             g_Competitions.empty() ? 0 : g_Competitions[static_cast<size_t>(Pick(g_Competitions.size()))].mi_id});
        event.mv_bindings.push_back(
            {LINK_CLUB, g_Teams.empty() ? 0 : g_Teams[static_cast<size_t>(Pick(g_Teams.size()))].mi_id});
        return event;
    }
    const int bindings = 1 + GameRand() % 5;
    for (int i = 0; i < bindings; ++i)
        event.mv_bindings.push_back(RandomBinding());
    return event;
}

uint64_t Digest(uint64_t hash, const std::string& text)
{
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

} // namespace

int RunNewsBench(const std::vector<std::string>& args)
{
    int events = 100000;
    int seed = 1;
    if (!ParseIntOptions(args, {{"--events", &events, false}, {"--seed", &seed, false}}) || events < 0)
        return 2;
    GameSrand(static_cast<uint32_t>(seed));
    g_UserCoaches.assign(1, CUserCoach());
    CUserCoach& coach = g_UserCoaches[0];

    // Each day's events are posted the day before, as producers post for
    // tomorrow.
    const int dayCount = std::max(1, events / EVENTS_PER_DAY);
    std::vector<CDate> days;
    CDate date = CurrentDate();
    for (int d = 0; d < dayCount; ++d) {
        date.NextDay();
        days.push_back(date);
    }
    std::vector<std::vector<CNewsEvent>> posts(days.size());
    for (int i = 0; i < events; ++i) {
        const size_t day = static_cast<size_t>(i) * days.size() / static_cast<size_t>(events);
        posts[day].push_back(RandomEvent(days[day]));
    }

    const int32_t firstId = g_lastNewsItemId;
    uint64_t digest = 1469598103934665603ull;
    std::chrono::steady_clock::duration spent{};
    CNewsChecker checker;
    std::vector<std::string> problems;
    for (size_t d = 0; d < days.size(); ++d) {
        const CDate& day = days[d];
        for (const CNewsEvent& event : posts[d])
            CNews::PostEvent(event);
        const auto start = std::chrono::steady_clock::now();
        coach.DeliverNews(day.mi_day, day.mi_month, day.mi_year);
        spent += std::chrono::steady_clock::now() - start;
        CDate tomorrow = day;
        tomorrow.NextDay();
        checker.Check(tomorrow, problems);
        for (CNewsItem& item : coach.mv_inbox) {
            if (item.AwaitsReply()) {
                item.mb_handled = 1;
                digest = Digest(digest, item.ms_headline);
                digest = Digest(digest, ExpandNewsText(item, item.ms_body));
            }
        }
    }
    for (const CNewsItem& item : coach.mv_inbox) {
        digest = Digest(digest, item.ms_headline);
        digest = Digest(digest, ExpandNewsText(item, item.ms_body));
    }
    const int32_t delivered = g_lastNewsItemId - firstId;
    const double micros = std::chrono::duration<double, std::micro>(spent).count();
    std::printf("events: %d over %d days\n", events, dayCount);
    std::printf("delivered: %d, pending: %zu, inbox: %zu\n", delivered, coach.mv_pendingNews.size(),
                coach.mv_inbox.size());
    std::printf("digest: %016llx\n", static_cast<unsigned long long>(digest));
    std::printf("microseconds per delivered item: %.2f\n", delivered > 0 ? micros / delivered : 0.0);
    for (const std::string& line : problems)
        std::printf("news check: %s\n", line.c_str());
    std::printf("news checks: %zu faults\n", problems.size());
    return delivered == events && coach.mv_pendingNews.empty() && problems.empty() ? 0 : 1;
}
