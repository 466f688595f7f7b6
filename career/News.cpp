// Posting news events and delivering them into the user coaches' inboxes.
#include "career/News.h"

#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

// Events are copied into each addressed coach's mv_pendingNews by CNews::PostEvent and wait there
// until a delivery picks them. Both CUserCoach::DeliverNews overloads and
// DeliverPendingNewsAboutPlayer go through DeliverDue, which turns each picked event into an item
// with MakeItem, makes room in the inbox, appends it and sorts the inbox at the end. Who receives
// an event is settled when it is posted, so a coach who changes club afterwards still gets what
// was queued. Item ids come from this counter, which has to be restored after a load before the
// next delivery.
int32_t g_lastNewsItemId = 0;

namespace {

// An item keeps at most this many of its event's bindings; the queued event itself may hold more.
constexpr int MAX_ITEM_BINDINGS = 5;

bool ValidCoachIndex(int coach)
{
    return coach >= 0 && static_cast<size_t>(coach) < g_UserCoaches.size();
}

// Goes by the news type, not the body type, and only ever raises flags: a type not listed keeps
// what Init gave it. Squad and central contract requests can only be accepted, while job offers
// and ending contracts can also be declined.
void SetReplyFlags(CNewsItem& item)
{
    switch (item.mi_newsType) {
    case NEWS_INTERNATIONAL_SQUAD_HOME_TEST:
    case NEWS_INTERNATIONAL_SQUAD_HOME_ODI:
    case NEWS_INTERNATIONAL_SQUAD_TOUR_TEST:
    case NEWS_INTERNATIONAL_SQUAD_TOUR_ODI:
    case NEWS_INTERNATIONAL_SQUAD_TOURNAMENT:
    case NEWS_INTERNATIONAL_CENTRAL_CONTRACTS:
        item.mb_needsReply = 1;
        item.mb_acceptOffered = 1;
        break;
    case NEWS_COACH_JOB_OFFER:
    case NEWS_COACH_NATIONAL_JOB_OFFER:
    case NEWS_TRANSFER_CONTRACTS_ENDING:
        item.mb_needsReply = 1;
        item.mb_acceptOffered = 1;
        item.mb_declineOffered = 1;
        break;
    default:
        break;
    }
}

// The item of an event, its headline not one `taken` says is on the
// coach's day already.
CNewsItem MakeItem(const CNewsEvent& event, const std::function<bool(const std::string&)>& taken)
{
    CNewsItem item;
    item.Init();
    // Incremented before use, so the first item after a fresh start gets id 1 and 0 is never
    // handed out here.
    item.mi_id = ++g_lastNewsItemId;
    // The first bindings win: an event with seven keeps its first five, one with three keeps all
    // three.
    const size_t kept = std::min(event.mv_bindings.size(), static_cast<size_t>(MAX_ITEM_BINDINGS));
    item.mv_bindings.assign(event.mv_bindings.begin(), event.mv_bindings.begin() + static_cast<std::ptrdiff_t>(kept));
    item.mi_day = event.mi_day;
    item.mi_month = event.mi_month;
    item.mi_year = event.mi_year;
    item.mi_newsType = event.mi_newsType;
    item.mi_number1 = event.mi_number1;
    item.mb_out = event.mb_out;
    item.mi_number2 = event.mi_number2;
    item.mi_subject1 = event.mi_subject1;
    item.mi_subject2 = event.mi_subject2;
    item.mi_team1 = event.mi_team1;
    item.mi_team2 = event.mi_team2;
    item.mi_matchId = event.mi_matchId;
    item.mi_recordsLink = event.mi_recordsLink;
    item.mi_value11 = event.mi_value11;
    item.mi_recordPosition = event.mi_recordPosition;
    item.mi_recordClass = event.mi_recordClass;
    item.mi_subject3 = event.mi_subject3;
    SetReplyFlags(item);
    // Both texts are made from the item, so its bindings and fields must be copied before this
    // point. The item still carries the event's own date here; DeliverDue moves a late one
    // afterwards.
    CNews::MakeHeadline(item, event.mi_newsType, taken);
    CNews::MakeBody(item, event.mi_bodyType, true);
    return item;
}

// Makes room for one more item: while the inbox is full, its first item that
// awaits no reply gives way. Items awaiting a reply are never dropped, so an
// inbox of nothing but those grows past the limit; once they are answered,
// the next delivery brings it back to the limit.
void MakeRoom(std::vector<CNewsItem>& inbox)
{
    // Runs before the new item is appended, so it stops one below the limit. An inbox that had
    // grown to MAX_INBOX + 1 loses two answered items here and is back at exactly MAX_INBOX after
    // the append.
    while (inbox.size() >= static_cast<size_t>(CUserCoach::MAX_INBOX)) {
        auto first = std::find_if(inbox.begin(), inbox.end(), [](const CNewsItem& i) { return !i.AwaitsReply(); });
        if (first == inbox.end())
            return;
        inbox.erase(first);
    }
}

} // namespace

const std::vector<int32_t>& AllNewsTypes()
{
    // Built on the first call and kept, so the returned reference stays valid. The list is
    // maintained by hand: a type added to NEWS_TYPE needs an entry here as well.
    static const std::vector<int32_t> types = {
        NEWS_COACH_APPOINTED, NEWS_COACH_REPLACED, NEWS_PLAYER_INJURED, NEWS_PLAYER_RECOVERY,
        NEWS_COACH_RESIGNED, NEWS_COACH_SACKED, NEWS_COACH_APPLICATION, NEWS_COACH_JOB_OFFER,
        NEWS_COACH_TARGETS, NEWS_COACH_NATIONAL_APPOINTED, NEWS_COACH_NATIONAL_REPLACED,
        NEWS_COACH_NATIONAL_RESIGNED, NEWS_COACH_NATIONAL_SACKED, NEWS_COACH_NATIONAL_APPLICATION,
        NEWS_COACH_NATIONAL_JOB_OFFER, NEWS_MATCH_TOP_SCORER, NEWS_MATCH_TOP_BOWLER, NEWS_MATCH_RESULT,
        NEWS_RECORD_PARTNERSHIP, NEWS_RECORD_INNINGS, NEWS_RECORD_FIFTY, NEWS_RECORD_HUNDRED,
        NEWS_RECORD_INNINGS_BOWLING, NEWS_RECORD_MATCH_BOWLING, NEWS_RECORD_INNINGS_VICTORY,
        NEWS_RECORD_RUNS_MARGIN, NEWS_RECORD_NARROWEST_WIN, NEWS_RECORD_CLOSEST_DRAW,
        NEWS_RECORD_HIGHEST_TOTAL, NEWS_RECORD_RUN_CHASE, NEWS_RECORD_HIGHEST_AGGREGATE,
        NEWS_RECORD_LOWEST_TOTAL, NEWS_RECORD_LOWEST_AGGREGATE, NEWS_COMPETITION_WON,
        NEWS_COMPETITION_RELEGATED, NEWS_COMPETITION_PROMOTED, NEWS_PLAYER_RELEASED, NEWS_PLAYER_CALLED_UP,
        NEWS_PLAYER_BACK_FROM_DUTY, NEWS_PLAYER_RELEASE_BLOCKED_SQUAD, NEWS_PLAYER_RELEASE_BLOCKED_VALUE,
        NEWS_PLAYER_RETIRING, NEWS_PLAYER_CENTRAL_CONTRACT, NEWS_INTERNATIONAL_SERIES_WON,
        NEWS_INTERNATIONAL_SERIES_DRAWN, NEWS_INTERNATIONAL_SQUAD_HOME_TEST, NEWS_INTERNATIONAL_SQUAD_HOME_ODI,
        NEWS_INTERNATIONAL_SQUAD_TOUR_TEST, NEWS_INTERNATIONAL_SQUAD_TOUR_ODI,
        NEWS_INTERNATIONAL_SQUAD_TOURNAMENT, NEWS_INTERNATIONAL_CENTRAL_CONTRACTS,
        NEWS_INTERNATIONAL_TOURNAMENT_START, NEWS_INTERNATIONAL_GROUP, NEWS_INTERNATIONAL_QUALIFIED,
        NEWS_INTERNATIONAL_OUT_IN_GROUP, NEWS_INTERNATIONAL_THROUGH, NEWS_INTERNATIONAL_OUT,
        NEWS_INTERNATIONAL_TOURNAMENT_WON, NEWS_TRANSFER_AGREED, NEWS_TRANSFER_RENEWAL_AGREED,
        NEWS_TRANSFER_RENEWED, NEWS_TRANSFER_JOINED, NEWS_TRANSFER_WINDOW_OPEN_APRIL,
        NEWS_TRANSFER_WINDOW_CLOSED_APRIL, NEWS_TRANSFER_WINDOW_OPEN_OCTOBER,
        NEWS_TRANSFER_WINDOW_CLOSED_OCTOBER, NEWS_TRANSFER_CONTRACTS_ENDING, NEWS_TRANSFER_APPROACH_OPEN,
        NEWS_TRANSFER_REJECTED, NEWS_TRANSFER_CANCELLED_SQUAD_FULL, NEWS_TRANSFER_CANCELLED_OVERSEAS,
        NEWS_TRANSFER_CONTRACT_EXPIRED, NEWS_TRANSFER_RULES, NEWS_TRANSFER_CANCELLED_SUBSTITUTE,
        NEWS_TRANSFER_REPLACED, NEWS_TRANSFER_CANCELLED_WINDOW_CLOSED, NEWS_TRANSFER_OFFER_RECEIVED,
    };
    return types;
}

void RestoreNewsItemCounter()
{
    // The maximum starts from the counter's present value, so it can rise but never fall. With the
    // counter at 12 and a highest loaded id of 40 it becomes 40, and the next item gets 41.
    for (const CUserCoach& coach : g_UserCoaches)
        for (const CNewsItem& item : coach.mv_inbox)
            g_lastNewsItemId = std::max(g_lastNewsItemId, item.mi_id);
}

bool CNews::IsRecipient(const CNewsEvent& event, int coach)
{
    // Must come first, because the index is used to subscript g_UserCoaches below. After it, each
    // doubtful case answers true, so news is held back only when both clubs are found and their
    // countries differ.
    if (!ValidCoachIndex(coach))
        return false;
    if (event.mi_bodyType != NEWS_COACH_APPOINTED && event.mi_bodyType != NEWS_COACH_SACKED)
        return true;
    const int32_t ownClub = g_UserCoaches[static_cast<size_t>(coach)].m_coach.mi_teamId;
    if (ownClub <= 0)
        return true;
    // The club the news is about is its first club binding (the value
    // fields are only bound from the bindings at delivery).
    auto binding = std::find_if(event.mv_bindings.begin(), event.mv_bindings.end(),
                                [](const CNewsBinding& b) { return b.mi_kind == LINK_CLUB; });
    if (binding == event.mv_bindings.end())
        return true;
    const CTeam* own = FindTeam(ownClub);
    const CTeam* other = FindTeam(binding->mi_id);
    if (!own || !other)
        return true;
    return own->mi_countryId == other->mi_countryId;
}

void CNews::PostEvent(const CNewsEvent& event, const std::vector<int>& coaches)
{
    // Each recipient gets his own copy, so delivering it to one coach leaves the others' queues
    // untouched.
    auto post = [&event](int coach) {
        if (IsRecipient(event, coach))
            g_UserCoaches[static_cast<size_t>(coach)].mv_pendingNews.push_back(event);
    };
    // An empty list means everybody, so a caller whose own filtering leaves no coach must not post
    // at all.
    if (!coaches.empty()) {
        for (int coach : coaches)
            post(coach);
        return;
    }
    for (size_t coach = 0; coach < g_UserCoaches.size(); ++coach)
        post(static_cast<int>(coach));
}

namespace {
NewsDeliveryWatcher& DeliveryWatcher()
{
    // A function-local static exists from its first use, so a watcher can be set whatever order
    // the program's globals are constructed in.
    static NewsDeliveryWatcher watcher;
    return watcher;
}
} // namespace

void SetNewsDeliveryWatcher(NewsDeliveryWatcher watcher) { DeliveryWatcher() = std::move(watcher); }

namespace {

// Hands the coach's pending events that `due` picks into his inbox, in queue
// order; the others stay queued in theirs. An item is dated by its event,
// but never later than the latest date.
template <class Due>
void DeliverDue(CUserCoach& coach, Due due, const CDate& latest)
{
    const int64_t latestKey = CalendarDayKey(latest);
    std::vector<CNewsEvent> waiting;
    std::vector<CNewsEvent> delivered;
    for (CNewsEvent& event : coach.mv_pendingNews) {
        if (due(event))
            delivered.push_back(std::move(event));
        else
            waiting.push_back(std::move(event));
    }
    // The queue is replaced before any item is made. An event posted while the items are being
    // handed over, for instance by the watcher, therefore joins the queue for a later delivery and
    // does not disturb the loop below.
    coach.mv_pendingNews = std::move(waiting);
    for (const CNewsEvent& event : delivered) {
        // The item's day: the event's, or the latest the delivery may give.
        const bool late = CalendarDayKey(event.mi_day, event.mi_month, event.mi_year) > latestKey;
        // With 8 May as the latest day, an event dated 9 May is shown on 8 May and one dated 6 May
        // stays on 6 May.
        const int64_t day = late ? latestKey : CalendarDayKey(event.mi_day, event.mi_month, event.mi_year);
        // Compares against the day the item will finally carry, and sees items appended earlier in
        // this same loop as well as older ones.
        auto taken = [&coach, day](const std::string& headline) {
            return std::any_of(coach.mv_inbox.begin(), coach.mv_inbox.end(), [&](const CNewsItem& other) {
                return other.ms_headline == headline && CalendarDayKey(other.mi_day, other.mi_month, other.mi_year) == day;
            });
        };
        CNewsItem item = MakeItem(event, taken);
        if (late) {
            item.mi_day = latest.mi_day;
            item.mi_month = latest.mi_month;
            item.mi_year = latest.mi_year;
        }
        // Calling an empty std::function throws, hence the test. The watcher runs once the date is
        // final and before the item is moved into the inbox.
        if (DeliveryWatcher())
            DeliveryWatcher()(coach, item);
        MakeRoom(coach.mv_inbox);
        coach.mv_inbox.push_back(std::move(item));
    }
    // Sorting once at the end means MakeRoom sees the older items first and this delivery's
    // newcomers behind them. The stable sort keeps items that compare equal in the order they
    // arrived.
    std::stable_sort(coach.mv_inbox.begin(), coach.mv_inbox.end(), CompareInboxItems);
}

CDate LatestNewsDay(int day, int month, int year)
{
    CDate date;
    date.mi_day = day;
    date.mi_month = month;
    date.mi_year = year;
    return date;
}

} // namespace

void CUserCoach::DeliverNews(int day, int month, int year)
{
    // The same date serves as due limit and latest day, so nothing picked can be later than it and
    // no item is redated.
    DeliverNews(day, month, year, day, month, year);
}

void CUserCoach::DeliverNews(int day, int month, int year, int latestDay, int latestMonth, int latestYear)
{
    // Everything due by this date goes, in queue order: an event whose own
    // day passed without a delivery arrives late rather than never.
    const int64_t upTo = CalendarDayKey(day, month, year);
    auto due = [upTo](const CNewsEvent& event) {
        return CalendarDayKey(event.mi_day, event.mi_month, event.mi_year) <= upTo;
    };
    // The two dates may differ: delivering up to 2 April with 1 April as the latest day hands over
    // an event of 2 April dated 1 April.
    DeliverDue(*this, due, LatestNewsDay(latestDay, latestMonth, latestYear));
}

void DeliverPendingNewsAboutPlayer(int32_t playerIndex)
{
    // The event's date is ignored, so news meant for a later day is picked too and DeliverDue
    // redates it to today. Kind and id are tested together because a club may have the same number
    // as the player.
    auto aboutHim = [playerIndex](const CNewsEvent& event) {
        return std::any_of(event.mv_bindings.begin(), event.mv_bindings.end(), [playerIndex](const CNewsBinding& b) {
            return b.mi_kind == LINK_PLAYER && b.mi_id == playerIndex;
        });
    };
    for (CUserCoach& coach : g_UserCoaches)
        DeliverDue(coach, aboutHim, CurrentDate());
}

CNewsEvent MakeNewsEvent(int32_t newsType, const CDate& delivery)
{
    CNewsEvent event;
    event.mi_newsType = newsType;
    // A producer that wants a different body changes this after the call; IsRecipient then judges
    // the event by the changed value.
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
    // Works on a copy, so NextDay does not move the calendar itself.
    CDate date = CurrentDate();
    date.NextDay();
    return date;
}
