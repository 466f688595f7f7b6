// The user's replies to the inbox items that ask for a decision: a club's or
// a nation's job offer, a national squad to name, the central contracts to
// name and the contracts about to end at the user's club.
//
// None of the calls made here delivers news into an inbox (they only queue
// events), so the item replied to stays where it is while the reply runs.
#include "career/CareerProblems.h"
#include "career/Coaching.h"
#include "career/NationalSquads.h"
#include "career/News.h"
#include "career/ShellHooks.h"
#include "career/Transfers.h"
#include "engine/Selection.h"
#include "world/Calendar.h"
#include "world/News.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr const char* JOB_ACCEPTED = "The job offer was accepted.";
constexpr const char* JOB_DECLINED = "The job offer was declined.";
constexpr const char* SQUAD_CONFIRMED = "The squad has been confirmed.";
constexpr const char* SQUAD_CONFIRMED_ELEVEN_PICKED =
    "The squad has been confirmed. Your playing eleven could not be kept, as not all of it is in the new squad "
    "and fit, so the eleven, captain, wicket keeper and opening bowlers have been picked again: check them on the "
    "Team Selection page.";
constexpr const char* SQUAD_CONFIRMED_STAND_INS =
    "The squad has been confirmed. Players of your eleven who are not in the new squad or are injured have "
    "been replaced by stand-ins, who take their places in the batting order and their roles; the rest of your "
    "eleven stays: check it on the Team Selection page.";
constexpr const char* CONTRACTS_CHOSEN = "Central contracts have been chosen.";
constexpr const char* SQUAD_REFUSED =
    "Your squad is currently not valid! Please check to ensure the number of players is correct and you have "
    "at least 11 fit players. Only players with injuries less than 3 weeks in length can be included in a "
    "squad. In addition, you can't select players who have retired from this form of international cricket.";
constexpr const char* MAIN_SCREEN_TRACE = "Calling switch to MAIN_SCREEN from CNews.cpp";

bool IsSquadRequest(int32_t newsType)
{
    return newsType >= NEWS_INTERNATIONAL_SQUAD_HOME_TEST && newsType <= NEWS_INTERNATIONAL_SQUAD_TOURNAMENT;
}

void SetBothTexts(CNewsItem& item, const char* text)
{
    item.ms_replyText = text;
    item.ms_body = text;
}

bool HolidayRuns() { return g_pCalendar && g_pCalendar->mb_holiday != 0; }

// Back to the home page after a reply that ends the holiday.
void EndHolidayOnHomePage()
{
    if (g_pCalendar)
        g_pCalendar->mb_holiday = 0;
    ShellDebugLog(MAIN_SCREEN_TRACE);
    ShellSwitchScreen(MAIN_SCREEN);
}

// Once a coach has taken a job, his other offers of the same kind are
// answered: all handled, and every one not already accepted says it was
// declined.
void CloseOtherOffers(CUserCoach& coach, int32_t newsType)
{
    for (CNewsItem& other : coach.mv_inbox) {
        if (other.mi_newsType != newsType)
            continue;
        other.mb_handled = 1;
        if (other.ms_replyText.find(JOB_ACCEPTED) == std::string::npos)
            SetBothTexts(other, JOB_DECLINED);
    }
}

// The results of a coach's new club job count from nothing: the match
// results and the tenure values with the two ints after them. The five
// further counters between them are kept.
void RestartClubCounters(CStaff& coach)
{
    for (int counter = STAFFCOUNT_MATCHES; counter <= STAFFCOUNT_TIES; ++counter)
        coach.mi_careerCounters[counter] = 0;
    for (int counter = STAFFCOUNT_LONGEST_TENURE; counter < STAFFCOUNT_COUNT; ++counter)
        coach.mi_careerCounters[counter] = 0;
}

// The side and coach of a job offer; false (with a problem line, the item
// handled so the day is not held up) when either is missing.
bool ReadOffer(CNewsItem& item, const char* what, int32_t& side, CStaff*& coach)
{
    if (item.mv_bindings.size() < 2) {
        AddCareerProblem("%s offer item %d has %zu bindings, not the side and the coach; only marked handled", what,
                         item.mi_id, item.mv_bindings.size());
        item.mb_handled = 1;
        return false;
    }
    side = item.mv_bindings[0].mi_id;
    coach = FindStaff(item.mv_bindings[1].mi_id);
    if (!coach) {
        AddCareerProblem("%s offer item %d names coach %d, who is not in the world; only marked handled", what,
                         item.mi_id, item.mv_bindings[1].mi_id);
        item.mb_handled = 1;
        return false;
    }
    return true;
}

// A club plays its season in one half of the year: the clubs of country 2
// from April (the even season ids), every other club from October (the odd
// ones). A coach taking a club that plays now stops a running holiday; one
// taking a club that does not keeps it going, or starts one.
void SettleHolidayForClub(const CTeam& club)
{
    const int32_t seasonId = g_pCalendar ? g_pCalendar->m_date.mi_seasonId : 0;
    const bool evenSeason = IsAprilSeason(seasonId);
    const bool clubPlaysNow = club.mi_countryId == 2 ? evenSeason : !evenSeason;
    if (HolidayRuns()) {
        if (clubPlaysNow)
            EndHolidayOnHomePage();
        else
            ShellSwitchScreen(AUTOSIM_SCREEN);
    } else if (!clubPlaysNow) {
        AutoSimScreen_Start(AUTOSIM_HOLIDAY);
    }
}

void AcceptClubOffer(CNewsItem& item)
{
    int32_t clubId = 0;
    CStaff* coach = nullptr;
    if (!ReadOffer(item, "Club job", clubId, coach))
        return;
    CTeam* club = FindTeam(clubId);
    if (!club) {
        AddCareerProblem("Club job offer item %d names club %d, which is not in the world; only marked handled",
                         item.mi_id, clubId);
        item.mb_handled = 1;
        return;
    }
    const int32_t staffId = coach->mi_id;
    if (coach->mi_teamId > 0)
        coach->LeaveClubJob();
    club->AppointCoach(staffId);
    coach->mi_teamId = clubId;
    coach->mi_clubJob = 1;
    CUserCoach* accepting = nullptr;
    for (CUserCoach& user : g_UserCoaches) {
        if (user.m_coach.mi_id != staffId)
            continue;
        user.m_coach.mi_teamId = clubId;
        user.m_coach.mi_clubJob = 1;
        RestartClubCounters(user.m_coach);
        accepting = &user;
    }
    // The world's record is the one the day advance counts on and the staff
    // page shows: the new job's results start from 0 there as well.
    if (accepting)
        RestartClubCounters(*coach);
    item.mb_handled = 1;
    SetBothTexts(item, JOB_ACCEPTED);
    if (accepting)
        CloseOtherOffers(*accepting, NEWS_COACH_JOB_OFFER);
    SettleHolidayForClub(*club);
}

void AcceptNationalOffer(CNewsItem& item)
{
    int32_t nationId = 0;
    CStaff* coach = nullptr;
    if (!ReadOffer(item, "National job", nationId, coach))
        return;
    CCountry* nation = FindCountry(nationId);
    if (!nation) {
        AddCareerProblem("National job offer item %d names nation %d, which is not in the world; only marked "
                         "handled",
                         item.mi_id, nationId);
        item.mb_handled = 1;
        return;
    }
    const int32_t staffId = coach->mi_id;
    if (coach->mi_countryId > 0)
        coach->LeaveNationalJob();
    nation->AppointCoach(staffId);
    coach->mi_countryId = nationId;
    coach->mi_nationalJob = 1;
    CUserCoach* accepting = nullptr;
    for (CUserCoach& user : g_UserCoaches) {
        if (user.m_coach.mi_id != staffId)
            continue;
        user.m_coach.mi_countryId = nationId;
        user.m_coach.mi_nationalJob = 1;
        accepting = &user;
    }
    item.mb_handled = 1;
    SetBothTexts(item, JOB_ACCEPTED);
    if (accepting)
        CloseOtherOffers(*accepting, NEWS_COACH_NATIONAL_JOB_OFFER);
    EndHolidayOnHomePage();
}

// A national side's eleven in batting order and its four roles.
struct CElevenAndRoles {
    std::array<int32_t, CCountry::ELEVEN> eleven{};
    std::array<int32_t, 4> roles{};

    bool HasPlayers() const
    {
        return std::any_of(eleven.begin(), eleven.end(), [](int32_t player) { return player > 0; });
    }
    bool operator==(const CElevenAndRoles&) const = default;
};

CElevenAndRoles ElevenAndRolesOf(const CCountry& nation)
{
    CElevenAndRoles side;
    std::copy(std::begin(nation.mi_eleven), std::end(nation.mi_eleven), side.eleven.begin());
    side.roles = {nation.mi_captain, nation.mi_wicketKeeper, nation.mi_openingBowler1, nation.mi_openingBowler2};
    return side;
}

// Whether the eleven after the squad was named is the one before with
// stand-ins: every place whose player is in the squad and fit still holds
// him.
bool KeptWithStandIns(const CElevenAndRoles& before, const CElevenAndRoles& after,
                      const std::vector<int32_t>& squad)
{
    // Those of the eleven before who can still play are all in it after, in
    // the same order; stand-ins may stand between them.
    auto next = after.eleven.begin();
    for (const int32_t player : before.eleven) {
        const CPlayer* p = player > 0 ? PlayerByIndex(player) : nullptr;
        if (!p || p->mb_injured || !IsInList(squad, player))
            continue;
        next = std::find(next, after.eleven.end(), player);
        if (next == after.eleven.end())
            return false;
        ++next;
    }
    return true;
}

// The nation a squad or contracts request is about; nullptr (with a
// problem line, the item handled) when the item names none in the world.
CCountry* RequestNation(CNewsItem& item)
{
    CCountry* nation = item.mv_bindings.empty() ? nullptr : FindCountry(item.mv_bindings[0].mi_id);
    if (!nation) {
        AddCareerProblem("Request item %d (type %d) names no nation of the world; only marked handled", item.mi_id,
                         item.mi_newsType);
        item.mb_handled = 1;
    }
    return nation;
}

// The user names the squad he has built in the selection list of the squad
// type in force. The group tournaments' own types 4 and 5 are named like
// type 3: fifteen players in the one-day list.
void SubmitSquad(CNewsItem& item)
{
    CCountry* nation = RequestNation(item);
    if (!nation)
        return;
    const int32_t rules = SquadRulesType(nation->mi_squadType);
    const bool test = rules == SQUAD_HOME_TEST || rules == SQUAD_TOURING_TEST;
    const std::vector<int32_t>& list = test ? nation->mv_testSelection : nation->mv_oneDaySelection;
    const int size = NamedSquadSize(nation->mi_squadType);
    const bool valid = size > 0 && static_cast<int>(list.size()) == size && nation->IsSquadFit();
    if (!valid) {
        // The item stays open so the user can mend the squad and try again.
        SetBothTexts(item, SQUAD_REFUSED);
        return;
    }
    switch (rules) {
    case SQUAD_HOME_TEST: nation->mb_squadNamed[NAMED_HOME_TEST] = 1; break;
    case SQUAD_TOURING_TEST: nation->mb_squadNamed[NAMED_TOURING_TEST] = 1; break;
    default: nation->mb_squadNamed[NAMED_ONE_DAY] = 1; break;
    }
    // The eleven he chose before stays when all of it can play for the new
    // squad; when the confirmation had to pick it again he is told so, so
    // that a changed eleven or captaincy does not surprise him on the day.
    const CElevenAndRoles before = ElevenAndRolesOf(*nation);
    if (test)
        nation->ConfirmTestSquad();
    else
        nation->ConfirmOneDaySquad();
    item.mb_handled = 1;
    SetBothTexts(item, SQUAD_CONFIRMED);
    const CElevenAndRoles after = ElevenAndRolesOf(*nation);
    if (before.HasPlayers() && after != before)
        SetBothTexts(item, KeptWithStandIns(before, after, list) ? SQUAD_CONFIRMED_STAND_INS
                                                                 : SQUAD_CONFIRMED_ELEVEN_PICKED);
}

void SubmitCentralContracts(CNewsItem& item)
{
    CCountry* nation = RequestNation(item);
    if (!nation)
        return;
    nation->mb_centralContractsNamed = 1;
    nation->ConfirmCentralContracts();
    item.ms_replyText = CONTRACTS_CHOSEN;
    item.mb_handled = 1;
}

// The assistant renews the ending contracts at the club of the coach who
// replied; a coach without a club has nothing to renew.
void AssistantHandlesContracts(CNewsItem& item, int32_t coachIndex)
{
    if (coachIndex < 0 || static_cast<size_t>(coachIndex) >= g_UserCoaches.size()) {
        AddCareerProblem("Contracts item %d answered for user coach %d, who does not exist; only marked handled",
                         item.mi_id, coachIndex);
    } else if (const int32_t club = g_UserCoaches[static_cast<size_t>(coachIndex)].m_coach.mi_teamId; club > 0) {
        AssistantOfferRenewals(club);
    }
    item.mb_handled = 1;
}

void DeclineOffer(CNewsItem& item, bool national)
{
    if (item.mv_bindings.size() < 2) {
        AddCareerProblem("Job offer item %d has %zu bindings, not the side and the coach; nobody notes the refusal",
                         item.mi_id, item.mv_bindings.size());
    } else {
        const int32_t side = item.mv_bindings[0].mi_id;
        const int32_t coach = item.mv_bindings[1].mi_id;
        if (national) {
            if (CCountry* nation = FindCountry(side))
                nation->NoteDeclinedOffer(coach);
            else
                AddCareerProblem("Declined offer item %d names nation %d, which is not in the world", item.mi_id,
                                 side);
        } else if (CTeam* club = FindTeam(side)) {
            club->NoteDeclinedOffer(coach);
        } else {
            AddCareerProblem("Declined offer item %d names club %d, which is not in the world", item.mi_id, side);
        }
    }
    SetBothTexts(item, JOB_DECLINED);
    item.mb_handled = 1;
    if (HolidayRuns())
        ShellSwitchScreen(AUTOSIM_SCREEN);
}

} // namespace

const char* CNewsItem::GetAcceptCaption() const
{
    if (mi_newsType == NEWS_COACH_JOB_OFFER || mi_newsType == NEWS_COACH_NATIONAL_JOB_OFFER)
        return "Accept job";
    if (IsSquadRequest(mi_newsType))
        return "Submit Current Squad";
    if (mi_newsType == NEWS_INTERNATIONAL_CENTRAL_CONTRACTS)
        return "Submit Contract List";
    if (mi_newsType == NEWS_TRANSFER_CONTRACTS_ENDING)
        return "Ask assistant to handle";
    return "-";
}

const char* CNewsItem::GetDeclineCaption() const
{
    if (mi_newsType == NEWS_COACH_JOB_OFFER || mi_newsType == NEWS_COACH_NATIONAL_JOB_OFFER)
        return "Decline Job Offer";
    if (mi_newsType == NEWS_TRANSFER_CONTRACTS_ENDING)
        return "Handle contracts yourself";
    return "-";
}

void CNewsItem::Accept(int32_t coachIndex)
{
    if (mi_newsType == NEWS_COACH_JOB_OFFER)
        AcceptClubOffer(*this);
    else if (mi_newsType == NEWS_COACH_NATIONAL_JOB_OFFER)
        AcceptNationalOffer(*this);
    else if (IsSquadRequest(mi_newsType))
        SubmitSquad(*this);
    else if (mi_newsType == NEWS_INTERNATIONAL_CENTRAL_CONTRACTS)
        SubmitCentralContracts(*this);
    else if (mi_newsType == NEWS_TRANSFER_CONTRACTS_ENDING)
        AssistantHandlesContracts(*this, coachIndex);
}

void CNewsItem::Decline(int32_t /*coachIndex*/)
{
    if (mi_newsType == NEWS_COACH_JOB_OFFER)
        DeclineOffer(*this, false);
    else if (mi_newsType == NEWS_COACH_NATIONAL_JOB_OFFER)
        DeclineOffer(*this, true);
    else if (mi_newsType == NEWS_TRANSFER_CONTRACTS_ENDING)
        mb_handled = 1;
}
