// The morning's world processing, run once at the start of every day before
// any match of the day is created: the season's scheduled events first,
// then the daily updates of the world.
#include "career/CareerProblems.h"
#include "career/CareerSeams.h"
#include "career/DailyUpdates.h"
#include "career/DayAdvance.h"
#include "career/Internationals.h"
#include "career/News.h"
#include "career/SeasonChange.h"
#include "career/ShellHooks.h"
#include "career/Transfers.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Player.h"
#include "world/ScreenState.h"
#include "world/TeamOps.h"
#include "world/TransferOffer.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

namespace {

enum SeasonEventType : int32_t {
    SEASONEVENT_START = 0,
    SEASONEVENT_END = 1,
    SEASONEVENT_QUARTER_FINALS = 2,
    SEASONEVENT_SEMI_FINALS = 3,
    SEASONEVENT_FINAL = 4,
    SEASONEVENT_NEW_SEASON = 5,
    SEASONEVENT_CONTRACTS_USER = 6,
    SEASONEVENT_CONTRACTS_COMPUTER = 7,
};

// Whether an event row's season selector picks this season: every April
// season (even ids), every October season (odd ids), or one season.
bool SelectorMatches(int32_t selector, int32_t seasonId)
{
    const bool even = IsAprilSeason(seasonId);
    if (selector == EVENT_APRIL_SEASONS)
        return even;
    if (selector == EVENT_OCTOBER_SEASONS)
        return !even;
    return selector == seasonId;
}

const char* EventName(int32_t type)
{
    switch (type) {
    case SEASONEVENT_START: return "start";
    case SEASONEVENT_END: return "season end";
    case SEASONEVENT_QUARTER_FINALS: return "quarter-finals";
    case SEASONEVENT_SEMI_FINALS: return "semi-finals";
    case SEASONEVENT_FINAL: return "final";
    default: return "event";
    }
}

// A competition's step of types 0 to 4. A row whose competition is missing
// is marked done as well, so that it is reported once, not every time the
// day comes round again.
void RunCompetitionEvent(CCompetitionEvent& row, const CDate& today)
{
    row.mb_done = 1;
    CCompetition* competition = FindCompetition(row.mi_competitionId);
    if (!competition) {
        AddCareerProblem("Season %d day %d: no competition %d for its %s, skipped", today.mi_seasonId,
                         today.mi_dayNumber, row.mi_competitionId, EventName(row.mi_eventType));
        return;
    }
    switch (row.mi_eventType) {
    case SEASONEVENT_START: competition->Start(); break;
    case SEASONEVENT_END: competition->EndSeason(); break;
    case SEASONEVENT_QUARTER_FINALS: competition->MakeQuarterFinals(); break;
    case SEASONEVENT_SEMI_FINALS: competition->MakeSemiFinals(); break;
    case SEASONEVENT_FINAL: competition->MakeFinal(); break;
    default: break;
    }
}

// A Test nation that hands out central contracts: its contracts byte and
// its first kept database value (1 for the Test nations) both 1.
bool GivesCentralContracts(const CCountry& country)
{
    return country.mb_centralContracts == 1 && country.mi_dbValues[0] == 1;
}

// The human-run Test nations whose domestic season begins are asked to name
// their centrally contracted players; each question goes to the user
// coaches of that nation only. The questions dated today are delivered at
// once.
void AskForCentralContracts(const CDate& today)
{
    for (CCountry& country : g_Countries) {
        if (!GivesCentralContracts(country) || !country.mb_humanManaged ||
            !IsDomesticSeason(country.mi_id, today.mi_seasonId))
            continue;
        country.mb_centralContractsNamed = 0;
        std::vector<int> coaches;
        for (size_t i = 0; i < g_UserCoaches.size(); ++i) {
            if (g_UserCoaches[i].m_coach.mi_countryId == country.mi_id)
                coaches.push_back(static_cast<int>(i));
        }
        // An empty list would mean every user coach: a nation run by a
        // human who is not among the user coaches asks nobody.
        if (coaches.empty())
            continue;
        CNewsEvent event = MakeNewsEvent(NEWS_INTERNATIONAL_CENTRAL_CONTRACTS, today);
        event.mv_bindings.push_back({LINK_NATION, country.mi_id});
        CNews::PostEvent(event, coaches);
    }
    for (CUserCoach& coach : g_UserCoaches)
        coach.DeliverNews(today.mi_day, today.mi_month, today.mi_year);
}

// The computer-run Test nations whose domestic season begins name their
// contracts without a list; those whose domestic season is over let their
// contracted players play domestic cricket again.
void SettleComputerCentralContracts(int32_t seasonId)
{
    for (CCountry& country : g_Countries) {
        if (GivesCentralContracts(country) && !country.mb_humanManaged &&
            IsDomesticSeason(country.mi_id, seasonId))
            country.mb_centralContractsNamed = 1;
    }
    for (CCountry& country : g_Countries) {
        if (!GivesCentralContracts(country) || country.mb_humanManaged ||
            IsDomesticSeason(country.mi_id, seasonId))
            continue;
        for (int32_t player : country.mv_nationalSquad) {
            if (CPlayer* p = PlayerByIndex(player))
                p->mb_rested = 0;
        }
    }
}

// Every fifteenth day the computer-run Test nations review which of their
// contracted players they rest from domestic cricket.
void ReviewRests(CCalendar& calendar)
{
    if (++calendar.mi_reviewCounter <= 14)
        return;
    calendar.mi_reviewCounter = 0;
    for (CCountry& country : g_Countries) {
        if (GivesCentralContracts(country) && !country.mb_humanManaged)
            country.UpdateRestFlags();
    }
}

// From 2011 on, the Test and one-day ranking tables are worked out afresh
// on every New Year's Day.
void RecomputeYearlyRankings(const CDate& today)
{
    if (today.mi_day != 1 || today.mi_month != 1 || today.mi_year < 2011)
        return;
    const struct {
        int32_t competitionId;
        int32_t kind;
        const char* name;
    } tables[] = {{500, 0, "Test"}, {501, 1, "one-day"}};
    for (const auto& table : tables) {
        if (CCompetition* competition = FindCompetition(table.competitionId))
            RecomputeRankingTables(*competition, table.kind);
        else
            AddCareerProblem("%d/%d/%d: no competition %d for the %s ranking table, skipped", today.mi_day,
                             today.mi_month, today.mi_year, table.competitionId, table.name);
    }
}

// The transfer and contract calendar by the day of the season. Kind 1 is
// the April-season clubs, kind 2 the October-season clubs: the clubs whose
// season begins now.
void RunTransferCalendar(const CDate& today)
{
    const int32_t d = today.mi_dayNumber;
    const int32_t kind = IsAprilSeason(today.mi_seasonId) ? 1 : 2;
    if (d == 1) {
        DecideRetirements();
        PostTransferRulesNotice();
        PostContractReminder();
    }
    if (d == APPROACH_NOTICE_DAY)
        PostApproachReminder();
    if (d == 1)
        OfferComputerRenewals(kind);
    if (d == TRANSFER_WINDOW_OPEN_DAY)
        PostTransferWindowOpen();
    if (d == COMPUTER_TRANSFER_ROUND_DAY)
        RunComputerTransferRound(kind);
    if (d == TRANSFER_WINDOW_CLOSE_DAY) {
        PostTransferWindowClosed();
        ReleaseExpiredContracts();
    }
    ProcessTransferOffers();
    CompleteTransfers();
    // While the window is open the squads follow the completed transfers.
    if (d < TRANSFER_WINDOW_CLOSE_DAY) {
        if (g_transferSquadChanges > 0)
            RebuildTeamSquads();
        g_transferSquadChanges = 0;
    }
}

// During a holiday the news is read as it comes; the item that holds the
// day (the served coach's first question) ends the holiday and brings the
// user to the home page. The served coach's home page selects what he has
// read: the newest item read here, or that question, so that after the
// holiday it opens on the latest news, not on what it showed before.
void ReadNewsOnHoliday(CCalendar& calendar)
{
    if (!calendar.mb_holiday)
        return;
    for (size_t c = 0; c < g_UserCoaches.size(); ++c) {
        std::vector<CNewsItem>& inbox = g_UserCoaches[c].mv_inbox;
        const bool served = static_cast<int32_t>(c) == calendar.mi_userCoachIndex;
        for (size_t i = 0; i < inbox.size(); ++i) {
            CNewsItem& item = inbox[i];
            if (served && !item.mb_read)
                g_shownNewsItem = static_cast<int32_t>(i);
            item.mb_read = 1;
        }
    }
    if (const int32_t held = ItemHoldingTheDay(calendar); held >= 0) {
        g_shownNewsItem = held;
        calendar.mb_holiday = 0;
        ShellSwitchScreen(MAIN_SCREEN);
    }
}

} // namespace

std::optional<int32_t> SeasonChangeDay(const std::vector<CCompetitionEvent>& events, int32_t seasonId)
{
    std::optional<int32_t> day;
    for (const CCompetitionEvent& row : events)
        if (row.mi_eventType == SEASONEVENT_NEW_SEASON && SelectorMatches(row.mi_seasonSelector, seasonId) &&
            (!day || row.mi_dayNumber < *day))
            day = row.mi_dayNumber;
    return day;
}

void CCalendar::ProcessSeasonEvents()
{
    // By index: a competition's step may add to the world's tables, never
    // to this one, but the row is looked up afresh each time all the same.
    for (size_t i = 0; i < g_CompetitionEvents.size(); ++i) {
        CCompetitionEvent& row = g_CompetitionEvents[i];
        if (row.mi_dayNumber != m_date.mi_dayNumber || row.mb_done != 0 ||
            !SelectorMatches(row.mi_seasonSelector, m_date.mi_seasonId))
            continue;
        switch (row.mi_eventType) {
        case SEASONEVENT_START:
        case SEASONEVENT_END:
        case SEASONEVENT_QUARTER_FINALS:
        case SEASONEVENT_SEMI_FINALS:
        case SEASONEVENT_FINAL:
            RunCompetitionEvent(g_CompetitionEvents[i], m_date);
            break;
        case SEASONEVENT_NEW_SEASON:
            ChangeSeason();
            break;
        case SEASONEVENT_CONTRACTS_USER:
            AskForCentralContracts(m_date);
            break;
        case SEASONEVENT_CONTRACTS_COMPUTER:
            SettleComputerCentralContracts(m_date.mi_seasonId);
            break;
        default:
            break;
        }
    }
}

void CCalendar::ProcessDay()
{
    // The season's events of today.
    ProcessSeasonEvents();

    // The rest review of the nations' contracted players, every 15 days.
    ReviewRests(*this);

    // The money of the month on the 28th.
    if (m_date.mi_day == 28)
        PayMonthEnd();

    // The tours of this season.
    RunToursForDay(m_date.mi_seasonId);

    // The ranking tables on New Year's Day.
    RecomputeYearlyRankings(m_date);

    // The coach market: vacant posts filled, offers to the user coaches.
    RunCoachMarket();

    // The players' fitness, recoveries and new injuries.
    UpdatePlayerCondition();

    // The weather follows the month.
    mi_monthIndex = m_date.mi_month - 1;
    for (CClimate& climate : g_Climates)
        climate.UpdateWeatherForecast();

    // Retirements, contracts and transfers.
    RunTransferCalendar(m_date);

    // News posted for tomorrow is in the inbox already this morning, and is
    // dated this morning: no item reads a day the career has not reached.
    const CDate tomorrow = TomorrowsDate();
    for (CUserCoach& coach : g_UserCoaches)
        coach.DeliverNews(tomorrow.mi_day, tomorrow.mi_month, tomorrow.mi_year, m_date.mi_day, m_date.mi_month,
                          m_date.mi_year);

    // A question in the inbox ends a holiday.
    ReadNewsOnHoliday(*this);

    // A new day: the day-started mark and the pages' visited marks are
    // cleared, so the screens start the day afresh.
    for (CUserCoach& coach : g_UserCoaches) {
        coach.mb_dayStarted = 0;
        coach.mb_teamPageSaved = 0;
        coach.mb_searchPageSaved = 0;
        coach.mb_nationalPageSaved = 0;
    }

    // The first user coach is served; his side is his national side when he
    // has one, else his club.
    mi_userCoachIndex = 0;
    if (!g_UserCoaches.empty()) {
        const CStaff& coach = g_UserCoaches.front().m_coach;
        mi_userTeamId = coach.mi_countryId > 0 ? coach.mi_countryId : coach.mi_teamId;
    }

    // Every coach's tenure counts the day.
    for (CStaff& coach : g_Staff)
        coach.CountTenureDay();
}
