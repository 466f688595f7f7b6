#include "career/OlderCareers.h"

#include "career/ClubSquads.h"
#include "career/DailyUpdates.h"
#include "career/Internationals.h"
#include "career/News.h"
#include "career/SeasonChange.h"
#include "world/Calendar.h"
#include "world/Database.h"
#include "world/Competition.h"
#include "world/Date.h"
#include "world/Fixture.h"
#include "world/International.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

// Before the salary budgets followed the balances the association paid
// half this version's handout.
constexpr float EARLIER_MONTHLY_HANDOUT = 10000.0f;

// The month-ends (the 28th) a career has had up to the morning of `today`.
int64_t MonthEndsPaid(const CDate& today)
{
    const int64_t months = (int64_t{today.mi_year} - SeasonStartYear(FIRST_CAREER_SEASON)) * 12 +
                           (today.mi_month - SeasonStartMonth(FIRST_CAREER_SEASON)) + (today.mi_day > 28 ? 1 : 0);
    return std::max<int64_t>(months, 0);
}

// Each paid club gets what this version's handout would have paid it more
// at every month-end it had, so that its balance stands about where this
// version's economy keeps a club's balance.
void PayHandoutDifference(const CDate& today)
{
    const float owed = static_cast<float>(MonthEndsPaid(today)) * (MONTHLY_HANDOUT - EARLIER_MONTHLY_HANDOUT);
    for (CTeam& club : g_Teams)
        if (IsFullClub(club.mi_id))
            club.ChangeBalance(owed);
}

bool HasTwentyOvers(const std::vector<CTour>& tours)
{
    return std::any_of(tours.begin(), tours.end(), [](const CTour& tour) {
        return std::any_of(tour.mv_actions.begin(), tour.mv_actions.end(),
                           [](const CTourAction& a) { return a.mi_type == TOURACTION_TWENTY_OVER; });
    });
}

// The tours of the game's database, read without touching the career's.
std::vector<CTour> DatabaseTours()
{
    std::vector<CTour> careers = std::move(g_Tours);
    const size_t problems = DatabaseProblems().size();
    LoadToursDatabase();
    std::vector<CTour> read = std::move(g_Tours);
    g_Tours = std::move(careers);
    // A database that reported anything is not taken in part, and its
    // lines are no problem of the world the game loaded.
    if (DatabaseProblems().size() != problems) {
        DatabaseProblems().resize(problems);
        read.clear();
    }
    return read;
}

// The career's tours up to the current season, then the database's for
// the seasons after it. False (nothing changed) when the database holds
// none of those seasons with a twenty-over international, or when one of
// its tours would share an id with a tour the career keeps.
bool TakeLaterToursFromDatabase(int32_t seasonId)
{
    std::vector<CTour> later = DatabaseTours();
    std::erase_if(later, [seasonId](const CTour& t) { return t.mi_seasonId <= seasonId; });
    if (!HasTwentyOvers(later))
        return false;
    std::vector<CTour> kept = g_Tours;
    std::erase_if(kept, [seasonId](const CTour& t) { return t.mi_seasonId > seasonId; });
    for (const CTour& t : later)
        if (std::any_of(kept.begin(), kept.end(), [&t](const CTour& k) { return k.mi_id == t.mi_id; }))
            return false;
    for (CTour& t : later)
        kept.push_back(std::move(t));
    g_Tours = std::move(kept);
    return true;
}

// Every tour of a career is made when it begins: one whose tours hold no
// twenty-over international, and whose fixtures never held one either,
// began before they came into the calendar. (A career near its end may have
// no tour with one left to play; the fixtures keep those it has played.)
bool CareerBeganBeforeTwentyOvers()
{
    return !g_Tours.empty() && !HasTwentyOvers(g_Tours) &&
           std::none_of(g_Fixtures.begin(), g_Fixtures.end(),
                        [](const CFixture& f) { return f.mi_competitionId == COMPID_INT_T20; });
}

// ------------------------------------------------ smaller leftovers

// The game's clubs had their short names in small letters ("sa") before
// they were written in capitals, as the nations' are.
void ClubShortNamesInCapitals()
{
    for (CTeam& club : g_Teams) {
        if (!IsFullClub(club.mi_id))
            continue;
        for (char& c : club.ms_shortName)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

// The cup's round entry 8 was two weeks after entry 7, on day 138 (16
// February), inside the World Cup's group weeks, which take every ground of
// the host; it is now a week after it, on day 130. A career keeps its
// competitions' round days, so an earlier version's is moved on: its next
// cup season is built with the new day.
constexpr int32_t CUP_ID = 10;
constexpr size_t MOVED_CUP_ROUND = 8;
constexpr int32_t EARLIER_CUP_ROUND_DAYS[] = {124, 138}; // entries 7 and 8
constexpr int32_t CUP_ROUND_DAY = 130;

void CupRoundClearOfTheWorldCup()
{
    for (CCompetition& c : g_Competitions) {
        if (c.mi_id != CUP_ID || c.mv_rounds.size() <= MOVED_CUP_ROUND)
            continue;
        CCompetitionRound& round = c.mv_rounds[MOVED_CUP_ROUND];
        if (c.mv_rounds[MOVED_CUP_ROUND - 1].mi_dayNumber == EARLIER_CUP_ROUND_DAYS[0] &&
            round.mi_dayNumber == EARLIER_CUP_ROUND_DAYS[1])
            round.mi_dayNumber = CUP_ROUND_DAY;
    }
}

// Whether a user coach has the news of this series' result, waiting or in
// his inbox.
bool SeriesNewsHeld(int32_t seriesId)
{
    auto aboutSeries = [seriesId](int32_t type, const std::vector<CNewsBinding>& bindings) {
        return (type == NEWS_INTERNATIONAL_SERIES_WON || type == NEWS_INTERNATIONAL_SERIES_DRAWN) &&
               std::any_of(bindings.begin(), bindings.end(), [seriesId](const CNewsBinding& b) {
                   return b.mi_kind == LINK_COMPETITION && b.mi_id == seriesId;
               });
    };
    return std::any_of(g_UserCoaches.begin(), g_UserCoaches.end(), [&](const CUserCoach& coach) {
        return std::any_of(coach.mv_pendingNews.begin(), coach.mv_pendingNews.end(),
                           [&](const CNewsEvent& e) { return aboutSeries(e.mi_newsType, e.mv_bindings); }) ||
               std::any_of(coach.mv_inbox.begin(), coach.mv_inbox.end(),
                           [&](const CNewsItem& i) { return aboutSeries(i.mi_newsType, i.mv_bindings); });
    });
}

// An earlier version told a bilateral series' result at the end of its
// tour, a couple of days after the last match; this one tells it the
// morning after the last match. A career saved in between has had its last
// match and will see the tour end without news: its news is posted now.
void PostSeriesNewsMissed()
{
    if (g_UserCoaches.empty() || !g_pCalendar)
        return;
    for (const CTour& tour : g_Tours) {
        if (tour.mi_seasonId != g_pCalendar->m_date.mi_seasonId || tour.mi_state == TOURSTATE_FINISHED ||
            (tour.mi_kind != TOURKIND_TESTS && tour.mi_kind != TOURKIND_ODIS))
            continue;
        const CInternationalSeries* series = FindInternationalSeries(tour.mi_seriesId);
        if (series && SeriesAllPlayed(*series) && !SeriesNewsHeld(series->mi_id))
            PostSeriesResultNews(*series);
    }
}

} // namespace

std::string UpgradeOlderCareer()
{
    if (!g_pCalendar)
        return {};
    ClubShortNamesInCapitals();
    PostSeriesNewsMissed();
    CupRoundClearOfTheWorldCup();
    BookSharedGroundsApart();
    // Once in a career's life: the saves after it carry the mark, however
    // the tours came out (a last season has no later one to take).
    // A career over plays no more: it is left as it ended.
    if (g_pCalendar->mi_upgraded || IsCareerOver(g_pCalendar->m_date.mi_seasonId) ||
        !CareerBeganBeforeTwentyOvers())
        return {};
    g_pCalendar->mi_upgraded = 1;
    PayHandoutDifference(g_pCalendar->m_date);
    SetTeamSalaryBudgets();
    std::string text = "Saved by an earlier version: the clubs get this version's larger handout for the months "
                       "past, and budgets that follow their balances.";
    if (TakeLaterToursFromDatabase(g_pCalendar->m_date.mi_seasonId))
        text += " Twenty-over internationals come from next season.";
    else
        text += " Its tours hold no twenty-over internationals; a new career's do.";
    return text;
}
