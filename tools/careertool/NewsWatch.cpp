// The inboxes watched through a career run: the match reports reaching
// every user coach, tags left in the texts, the items left awaiting a
// reply, the items delivered per season and news type and the record news
// per record book, no innings total told as both a highest and a lowest
// total, and no item dated after the day it arrives; the injury items
// reading as they arrived.
#include "CareerTool.h"

#include "career/News.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/RecordBooks.h"
#include "world/UserCoach.h"

#include <cstdio>

namespace {

bool IsMatchReport(int32_t newsType)
{
    return newsType == NEWS_MATCH_TOP_SCORER || newsType == NEWS_MATCH_TOP_BOWLER || newsType == NEWS_MATCH_RESULT;
}

// A tie, a draw and a match without a result are not reported.
bool IsReported(int32_t resultKind) { return resultKind != 3 && resultKind != 4 && resultKind != 6; }

// Tests a range, so it relies on the record news types being numbered together, with the
// partnership first and the lowest aggregate last. A new record type has to go between them to be
// counted.
bool IsRecordNews(int32_t newsType)
{
    return newsType >= NEWS_RECORD_PARTNERSHIP && newsType <= NEWS_RECORD_LOWEST_AGGREGATE;
}

// Gives the first match bound to the item, or -1 when none is bound.
int32_t MatchOf(const CNewsItem& item)
{
    for (const CNewsBinding& b : item.mv_bindings)
        if (b.mi_kind == LINK_MATCH)
            return b.mi_id;
    return -1;
}

CDate DateOf(const CNewsItem& item)
{
    CDate date;
    date.mi_day = item.mi_day;
    date.mi_month = item.mi_month;
    date.mi_year = item.mi_year;
    return date;
}

} // namespace

// The registered callback holds this object's address, so it must be removed before the object
// goes. An object that was never started leaves the watcher alone, as it may belong to another.
CNewsWatch::~CNewsWatch()
{
    if (mb_started)
        SetNewsDeliveryWatcher({});
}

// From here on each delivery reaches Delivered at once. The object must not be moved or copied
// while registered, because the callback keeps its address.
void CNewsWatch::Start()
{
    mb_started = true;
    SetNewsDeliveryWatcher([this](const CUserCoach& coach, const CNewsItem& item) {
        // The callback gets a coach, not an index, so the index is found by comparing addresses. A
        // coach outside g_UserCoaches matches nothing and is ignored.
        for (size_t c = 0; c < g_UserCoaches.size(); ++c)
            if (&g_UserCoaches[c] == &coach)
                Delivered(c, item);
    });
}

// Sorts each item into the counters and sets as it arrives. Faults wait in mv_faults until EndDay,
// since a delivery has no problem list to write to.
void CNewsWatch::Delivered(size_t coach, const CNewsItem& item)
{
    const int32_t season = g_pCalendar ? g_pCalendar->m_date.mi_seasonId : 0;
    ++m_items[{season, coach}][item.mi_newsType];
    // Grown on demand, so a coach who has received nothing yet may have no slot; EndDay checks the
    // size for that reason.
    if (mv_reportsSeen.size() <= coach)
        mv_reportsSeen.resize(coach + 1);
    if (IsMatchReport(item.mi_newsType))
        mv_reportsSeen[coach].insert(MatchOf(item));
    // Classes 1 to 4 fill slots 0 to 3; the range test keeps other values from indexing outside
    // the array.
    if (IsRecordNews(item.mi_newsType) && item.mi_recordClass >= 1 && item.mi_recordClass <= 4)
        ++m_recordItems[{season, coach}][static_cast<size_t>(item.mi_recordClass - 1)];
    if (item.mi_newsType == NEWS_RECORD_HIGHEST_TOTAL || item.mi_newsType == NEWS_RECORD_LOWEST_TOTAL) {
        // The innings: its match, batting side and total, in any book.
        const std::array<int32_t, 3> innings = {item.mi_matchId, item.mi_subject1, item.mi_number1};
        // The innings goes into its own set and is then looked up in the opposite one, so the
        // order of arrival doesn't matter: the second of the two items raises the fault. The sets
        // cover all coaches and the whole run, so the coach named is the one whose item completed
        // the pair.
        const bool highest = item.mi_newsType == NEWS_RECORD_HIGHEST_TOTAL;
        (highest ? mv_highestTotals : mv_lowestTotals).insert(innings);
        if ((highest ? mv_lowestTotals : mv_highestTotals).count(innings))
            mv_faults.push_back("coach " + std::to_string(coach) + ": item " + std::to_string(item.mi_id) +
                                " tells the total of " + std::to_string(item.mi_number1) + " in match " +
                                std::to_string(item.mi_matchId) + " as both a highest and a lowest total");
    }
    // An item reads the day it reached the inbox or an earlier one, never a
    // day the career has not reached.
    if (g_pCalendar && CalendarDayKey(item.mi_day, item.mi_month, item.mi_year) > CalendarDayKey(g_pCalendar->m_date)) {
        const std::string dated = FormatDate(DateOf(item));
        mv_faults.push_back("coach " + std::to_string(coach) + ": item " + std::to_string(item.mi_id) + " (type " +
                            std::to_string(item.mi_newsType) + ") is dated " + dated + " on " +
                            FormatDate(g_pCalendar->m_date));
    }
    const std::string body = ExpandNewsText(item, item.ms_body);
    // The body is searched after expansion, the headline and reply text as they are stored.
    for (const std::string* text : {&item.ms_headline, &body, &item.ms_replyText}) {
        if (text->find('<') != std::string::npos)
            mv_faults.push_back("coach " + std::to_string(coach) + ": item " + std::to_string(item.mi_id) +
                                " (type " + std::to_string(item.mi_newsType) + ") keeps a tag: " + *text);
    }
}

// Call for each booked match before that day's EndDay, which expects a report for each one kept
// here. Result kinds 3, 4 and 6 are dropped, as no report will come for them.
void CNewsWatch::MatchBooked(int32_t matchId, int32_t resultKind)
{
    if (IsReported(resultKind))
        mv_bookedToday.push_back(matchId);
}

// Hands over the faults gathered since the last call, then checks the reports and, if asked, the
// replies. Returns the number of lines added.
int32_t CNewsWatch::EndDay(bool withReplies, std::vector<std::string>& problems)
{
    const size_t before = problems.size();
    problems.insert(problems.end(), mv_faults.begin(), mv_faults.end());
    mv_faults.clear();
    auto reached = [&](size_t coach, int32_t matchId, const char* when) {
        if (coach >= mv_reportsSeen.size() || mv_reportsSeen[coach].count(matchId) == 0)
            problems.push_back("coach " + std::to_string(coach) + ": no report of match " + std::to_string(matchId) +
                               ", booked " + when);
    };
    // The first coach must have the report on the day of booking, the others by the end of the
    // next day. A match booked on Monday is checked for coach 0 on Monday and for coach 1 on
    // Tuesday.
    for (int32_t matchId : mv_bookedYesterday)
        for (size_t c = 1; c < g_UserCoaches.size(); ++c)
            reached(c, matchId, "the day before");
    if (!g_UserCoaches.empty())
        for (int32_t matchId : mv_bookedToday)
            reached(0, matchId, "today");
    // Must follow both loops: today's matches become yesterday's, and the list just checked is
    // emptied for the new day.
    mv_bookedYesterday.swap(mv_bookedToday);
    mv_bookedToday.clear();
    // Meaningful only in a run that answers its items; otherwise waiting items are expected.
    if (withReplies) {
        for (size_t c = 0; c < g_UserCoaches.size(); ++c)
            for (const CNewsItem& item : g_UserCoaches[c].mv_inbox)
                if (item.AwaitsReply())
                    problems.push_back("coach " + std::to_string(c) + ": item " + std::to_string(item.mi_id) +
                                       " (type " + std::to_string(item.mi_newsType) + ") left awaiting a reply");
    }
    return static_cast<int32_t>(problems.size() - before);
}

void CNewsWatch::PrintFigures() const
{
    for (const auto& [key, types] : m_items) {
        int total = 0;
        for (const auto& entry : types)
            total += entry.second;
        std::printf("  news items: season %d, coach %zu: %d;", key.first, key.second, total);
        for (const auto& [type, count] : types)
            std::printf(" %d x%d", type, count);
        std::printf("\n");
    }
    for (const auto& [key, books] : m_recordItems) {
        std::printf("  record news: season %d, coach %zu:", key.first, key.second);
        // Turns the slot back into its record class, undoing the shift made in Delivered.
        for (size_t b = 0; b < books.size(); ++b)
            std::printf(" %s %d%s", RecordBookName(static_cast<int32_t>(b) + 1), books[b],
                        b + 1 < books.size() ? "," : "");
        std::printf("\n");
    }
}

// Run daily: the first call that meets an injury item stores its wording, and later calls compare
// against it for as long as the item stays in the inbox.
void CInjuryNewsWatch::EndDay(std::vector<std::string>& problems)
{
    for (size_t c = 0; c < g_UserCoaches.size(); ++c) {
        for (const CNewsItem& item : g_UserCoaches[c].mv_inbox) {
            if (item.mi_newsType != NEWS_PLAYER_INJURED)
                continue;
            // Expands a fixed text instead of the item's body, so only the injury's length and
            // description are compared.
            const std::string words = ExpandNewsText(item, "<injurylength> with <injurydesc>");
            // emplace never overwrites, so the first wording stays the reference. The coach is
            // part of the key, which keeps each inbox's items apart.
            const auto [seen, fresh] = m_words.emplace(std::make_pair(c, item.mi_id), words);
            auto fault = [&](const std::string& what) {
                problems.push_back("coach " + std::to_string(c) + ": injury item " + std::to_string(item.mi_id) +
                                   " " + what);
            };
            if (!fresh && seen->second != words)
                fault("read \"" + seen->second + "\" when it arrived and now \"" + words + "\"");
            // Catches a length that comes out negative, which would put a minus sign at the front.
            // The empty test comes first because front() needs at least one character.
            if (!words.empty() && words.front() == '-')
                fault("reads \"" + words + "\"");
        }
    }
}
