// The transfer market over a whole career, season by season, and the check
// that it stays alive: clubs keep offering and renewing contracts, the
// user's club can renew its players, and no club's money runs away in
// either direction.
#include "CareerTool.h"

#include "career/SeasonChange.h"
#include "world/Calendar.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {


// A living market, for the world's domestic clubs in one of their seasons.
constexpr int LEAST_OFFERS = 15;
constexpr int LEAST_RENEWALS = 8;
constexpr int MOST_RELEASES = 40;
// The limit itself still passes: Check reports a club only when its lowest balance is strictly
// below this.
constexpr float LOWEST_BALANCE = -250000.0f;
// A factor on the club's own balance from Start, not an amount: a club that began with 100000 is
// reported once its highest balance passes 300000.
constexpr float MOST_TIMES_THE_START = 3.0f;

// Rounds to whole units for the printed lines, so 1234.6 gives "1235". snprintf stops at the
// buffer's end, so a huge amount is cut short instead of overrunning it.
std::string Money(float amount)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(amount));
    return text;
}

} // namespace

// Takes the balances that Check and Print measure against, so it has to run before the first day
// is played. A club that is not full at this moment gets no entry, and both readers allow for
// that.
void CMarketWatch::Start()
{
    m_startBalances.clear();
    for (const CTeam& club : g_Teams) {
        if (IsFullClub(club.mi_id))
            m_startBalances[club.mi_id] = club.mf_balance;
    }
}

// Finds the entry for a season or appends a new one. Only the last entry is compared, so days must
// arrive in season order: going back to an earlier id would append a second entry for it. Use the
// returned reference before the next call, which may add to the list.
CMarketWatch::CSeason& CMarketWatch::Current(int32_t seasonId)
{
    if (mv_seasons.empty() || mv_seasons.back().mi_id != seasonId) {
        CSeason season;
        season.mi_id = seasonId;
        for (const CTeam& club : g_Teams) {
            // Counted once, when the season's entry is made. EndDay reads the count to decide
            // whether the season has a domestic market worth checking.
            if (IsFullClub(club.mi_id) && IsDomesticSeason(club.mi_countryId, seasonId))
                ++season.mi_clubsPlaying;
        }
        mv_seasons.push_back(season);
    }
    return mv_seasons.back();
}

void CMarketWatch::NoteReminder(const CReminderReply& reply)
{
    // The reply carries no season here, so it is booked under the calendar's season at the time of
    // the call.
    CSeason& season = Current(CurrentDate().mi_seasonId);
    ++season.mi_reminders;
    season.mi_remindersDue += reply.mb_contractsEnding;
    // Counts replies, while the next line sums offers: a reply with three offers adds 1 here and 3
    // there.
    season.mi_remindersWithOffers += reply.mi_renewalOffers > 0;
    season.mi_renewalOffers += reply.mi_renewalOffers;
}

// Call once at the end of each day, with the season that day began in. Faults can appear only on
// the day the season changes, so a season still running when the career stops is printed but not
// checked.
void CMarketWatch::EndDay(bool seasonChanged, int32_t oldSeason, bool check, std::vector<std::string>& faults)
{
    // The day's balances belong to the season the day began in.
    CSeason& season = Current(oldSeason);
    for (const CTeam& club : g_Teams) {
        if (!IsFullClub(club.mi_id))
            continue;
        // try_emplace leaves an existing range alone and reports whether the club is new. A new
        // club takes the day's balance as both ends, so no default value enters the range:
        // balances of 500, 300 and 800 on three days give 300 to 800.
        auto [range, added] = season.m_balances.try_emplace(club.mi_id);
        CClubRange& r = range->second;
        r.mf_lowest = added ? club.mf_balance : std::min(r.mf_lowest, club.mf_balance);
        r.mf_highest = added ? club.mf_balance : std::max(r.mf_highest, club.mf_balance);
    }
    if (!seasonChanged)
        return;
    // A season in which no full club plays at home would fail the minimum counts for no good
    // reason, so it is skipped and not counted in mi_checked.
    if (check && season.mi_clubsPlaying > 0) {
        Check(season, faults);
        ++mi_checked;
    }
}

// Appends one line per broken limit and changes nothing in the watch. The counts of offers,
// renewals and releases come from SeasonTransferFigures, the reminders and balances from what the
// watch gathered.
void CMarketWatch::Check(const CSeason& season, std::vector<std::string>& faults) const
{
    const std::string name = "market of season " + std::to_string(season.mi_id) + ": ";
    const CSeasonTransfers t = SeasonTransferFigures(season.mi_id);
    if (t.mi_offers < LEAST_OFFERS)
        faults.push_back(name + std::to_string(t.mi_offers) + " offers, fewer than " + std::to_string(LEAST_OFFERS));
    if (t.mi_renewals < LEAST_RENEWALS)
        faults.push_back(name + std::to_string(t.mi_renewals) + " renewals, fewer than " +
                         std::to_string(LEAST_RENEWALS));
    if (t.mi_releases > MOST_RELEASES)
        faults.push_back(name + std::to_string(t.mi_releases) + " releases, more than " +
                         std::to_string(MOST_RELEASES));
    // With five reminders due and three that brought offers, the line reads "2 of 5".
    if (season.mi_remindersWithOffers < season.mi_remindersDue)
        faults.push_back(name + std::to_string(season.mi_remindersDue - season.mi_remindersWithOffers) + " of " +
                         std::to_string(season.mi_remindersDue) +
                         " contract reminders with contracts ending brought no renewal offer");
    for (const auto& [id, range] : season.m_balances) {
        const auto start = m_startBalances.find(id);
        if (range.mf_lowest < LOWEST_BALANCE)
            faults.push_back(name + SideText(id) + "'s balance fell to " + Money(range.mf_lowest));
        // A start of zero or less gives no usable ceiling: from -100 the limit would be -300, and
        // a balance of -50 would count as a rise.
        if (start != m_startBalances.end() && start->second > 0.0f &&
            range.mf_highest > MOST_TIMES_THE_START * start->second)
            faults.push_back(name + SideText(id) + "'s balance rose to " + Money(range.mf_highest) +
                             ", over three times its " + Money(start->second) + " at the start");
    }
}

void CMarketWatch::Print() const
{
    std::printf("dump: market\n");
    std::printf("  season  offers renewals releases chairman  reminders (with offers, offers)  balances lowest .. "
                "highest by club\n");
    for (const CSeason& season : mv_seasons) {
        // Fetched again by season id, not kept from Check, so seasons that were never checked get
        // their figures too.
        const CSeasonTransfers t = SeasonTransferFigures(season.mi_id);
        std::printf("  %6d %7d %8d %8d %8d  %9d (%d, %d)", season.mi_id, t.mi_offers, t.mi_renewals, t.mi_releases,
                    t.mi_chairman, season.mi_reminders, season.mi_remindersWithOffers, season.mi_renewalOffers);
        for (const auto& [id, range] : season.m_balances)
            std::printf("  %d %s..%s", id, Money(range.mf_lowest).c_str(), Money(range.mf_highest).c_str());
        std::printf("\n");
    }
    // Over the whole run, each club against where it began.
    std::map<int32_t, CClubRange> whole;
    for (const CSeason& season : mv_seasons) {
        for (const auto& [id, range] : season.m_balances) {
            // The first season that holds a club seeds its range, and later ones widen it:
            // 300..800 followed by 100..600 becomes 100..800.
            auto [w, added] = whole.try_emplace(id, range);
            w->second.mf_lowest = std::min(w->second.mf_lowest, range.mf_lowest);
            w->second.mf_highest = std::max(w->second.mf_highest, range.mf_highest);
        }
    }
    for (const auto& [id, range] : whole) {
        const auto start = m_startBalances.find(id);
        // The temporary strings live until the printf call ends, so their c_str pointers stay
        // valid while it reads them.
        std::printf("  club %s: start %s, lowest %s, highest %s\n", SideText(id).c_str(),
                    start == m_startBalances.end() ? "?" : Money(start->second).c_str(),
                    Money(range.mf_lowest).c_str(), Money(range.mf_highest).c_str());
    }
}
