#include "screens/office/HomeLinks.h"

#include "career/Internationals.h"
#include "career/News.h"
#include "career/ShellHooks.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/QuickLinks.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/gui/Button.h"
#include "shell/gui/PopupMenu.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/International.h"
#include "world/News.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/ScreenState.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <string>

// The helpers have a namespace of their own: the library is compiled in
// batches, where every file's unnamed namespace is one.
namespace homelinks {
namespace {

using rec::FieldText;

// The club and national pages open on their first page, not on the team
// selection the day advance asks for.
constexpr int32_t PLAIN_PAGE = 0;

// ------------------------------------------------------------ body links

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

// The link the body panel reported, kept until the page's input handling
// follows it; it belongs to the body it was clicked in.
struct CNotedLink {
    bool mb_set = false;
    int32_t mi_kind = LINK_NONE;
    int32_t mi_id = -1;
    int32_t mi_itemId = -1;
};
CNotedLink g_notedLink;

bool SwitchTo(int32_t screen)
{
    g_pGame->SwitchScreen(screen);
    return true;
}

bool HoldsPlayer(const CPlayer& p) { return p.ms_surname[0] != '\0'; }

// Domestic competitions and the group tournaments' range open in the
// competition centre, series and triangular tournaments in their summary;
// the ranking tables (500, 501), the tour matches' ids (502 to 504) and
// 551 to 599 have no page.
bool OpenCompetitionLink(int32_t id)
{
    if (id < COMPID_TEST_RANKING || (id >= FIRST_GROUP_TOURNAMENT_ID && id <= 550)) {
        if (!FindCompetition(id))
            return false;
        g_targetCompetitionId = id;
        return SwitchTo(COMPETITION_SCREEN);
    }
    if (IsSeriesCompetition(id)) {
        if (!FindInternationalSeries(id) && !FindTriangularTournament(id))
            return false;
        g_targetTournamentId = id;
        return SwitchTo(COMPETITION_SUMMARY_SCREEN);
    }
    return false;
}

// A records link is the record class x 1000 + the page: classes 1 to 4;
// any other value opens class 0 (the one-day international book) at page 0.
bool OpenRecordsLink(int32_t id)
{
    int32_t recordClass = 0;
    int32_t page = 0;
    if (id >= 1000 && id <= 4999) {
        recordClass = id / 1000;
        page = id % 1000;
    }
    OpenRecordsScreen(recordClass, page);
    return true;
}

// The scorecard of the match with that id, live or finished; nothing for
// an id that no match has.
bool OpenMatchLink(int32_t matchId)
{
    const int32_t before = g_pGame->mi_currentScreen;
    OpenMatchScorecard(matchId);
    return g_pGame->mi_currentScreen != before;
}

// ------------------------------------------------------- quick-link menus

// A side's country for the domestic menus: a club's country, a national
// side's own id; 0 when no record has the id.
int32_t SideCountry(int32_t sideId)
{
    if (sideId >= 1000) {
        const CTeam* club = FindTeam(sideId);
        return club ? club->mi_countryId : 0;
    }
    return sideId >= 1 && FindCountry(sideId) ? sideId : 0;
}

// A league (format 1); the others are knockout cups.
bool IsLeague(const CCompetition& c) { return c.mi_format == 1; }

// The knockout slots the menus look at: 1 to 4 and 9 to 14 of the fifteen.
template <class Visit>
bool AnyKnockoutSlot(const CCompetition& c, Visit visit)
{
    for (int slot = 1; slot <= 14; ++slot) {
        if (slot >= 5 && slot <= 8)
            continue;
        if (visit(c.mi_knockout[slot - 1]))
            return true;
    }
    return false;
}

bool ListsTeam(const CCompetition& c, int32_t teamId)
{
    const int teams = std::min(std::max(c.mi_numTeams, 0), CCompetition::MAX_TEAMS);
    for (int i = 0; i < teams; ++i)
        if (c.mi_teamIds[i] == teamId)
            return true;
    return false;
}

// The user's side takes part: in a running league by its team list (the
// ranking tables aside), elsewhere by a knockout slot.
bool TakesPart(const CCompetition& c, int32_t teamId)
{
    if (IsLeague(c) && c.mi_state == 2 && c.mi_id != COMPID_TEST_RANKING && c.mi_id != COMPID_ODI_RANKING)
        return ListsTeam(c, teamId);
    return AnyKnockoutSlot(c, [teamId](int32_t slot) { return slot == teamId; });
}

// The country whose domestic menu files the competition: a league's by its
// first listed side (a national side there files it under country 1), a
// cup's by its first filled knockout slot; 0 when there is none.
int32_t DomesticCountry(const CCompetition& c)
{
    if (IsLeague(c)) {
        if (c.mi_numTeams < 1)
            return 0;
        const int32_t first = c.mi_teamIds[0];
        if (first >= 1 && first < 1000)
            return 1;
        return SideCountry(first);
    }
    int32_t country = 0;
    AnyKnockoutSlot(c, [&country](int32_t slot) {
        if (slot < 1)
            return false;
        country = SideCountry(slot);
        return true;
    });
    return country;
}

std::string CountryName(int32_t id)
{
    const CCountry* nation = FindCountry(id);
    return nation ? FieldText(nation->ms_name) : std::string("-");
}

std::string CompetitionName(int32_t id)
{
    const CCompetition* c = FindCompetition(id);
    return c ? FieldText(c->ms_name) : std::string("-");
}

// The row of a started series or triangular tour; "" for another tour.
std::string TourRowText(const CTour& tour)
{
    char text[160];
    switch (tour.mi_kind) {
    case TOURKIND_TESTS:
        std::snprintf(text, sizeof text, "%s in %s (Tests)", CountryName(tour.mi_touring).c_str(),
                      CountryName(tour.mi_host).c_str());
        return text;
    case TOURKIND_ODIS:
        // A one-day tour with twenty-over internationals says so: its page
        // lists them with the series.
        std::snprintf(text, sizeof text, TourTwentyOverCount(tour) > 0 ? "%s in %s (ODIs and T20s)" : "%s in %s (ODIs)",
                      CountryName(tour.mi_touring).c_str(), CountryName(tour.mi_host).c_str());
        return text;
    case TOURKIND_TRIANGULAR:
        std::snprintf(text, sizeof text, "%s Triangular Series", CountryName(tour.mi_host).c_str());
        return text;
    default:
        return {};
    }
}

struct CNationRow {
    const char* ms_text;
    int32_t mi_country;
};
// The nations menu, in its order; each row opens its country's domestic menu.
constexpr CNationRow NATION_ROWS[] = {
    {"Australia", 1},    {"Bangladesh", 10},   {"England", 2},   {"India", 3},       {"New Zealand", 4},
    {"Pakistan", 5},     {"South Africa", 6}, {"Sri Lanka", 7}, {"West Indies", 8}, {"Zimbabwe", 9},
};

// Whether a group tournament is being played: a tour of it is under way.
// A tournament of an earlier year keeps its record (and its name with that
// year) but is no longer on the menu.
bool TournamentUnderWay(int32_t tournamentId)
{
    return std::any_of(g_Tours.begin(), g_Tours.end(), [&](const CTour& tour) {
        return tour.mi_kind == tournamentId && tour.mi_state == TOURSTATE_UNDER_WAY;
    });
}

void FillInternationalMenu(CPopupMenu& menu)
{
    menu.ClearRows();
    menu.AddRow("Test Championship", COMPID_TEST_RANKING);
    menu.AddRow("ODI Championship", COMPID_ODI_RANKING);
    menu.AddRow("Records", QUICK_LINK_RECORDS);
    bool divided = false;
    for (size_t i = 0; i < g_Tours.size(); ++i) {
        const CTour& tour = g_Tours[i];
        // Row ids above the tours' range would name group tournaments.
        if (i > static_cast<size_t>(QUICK_LINK_LAST_TOUR - QUICK_LINK_FIRST_TOUR))
            break;
        if (tour.mi_state != TOURSTATE_UNDER_WAY)
            continue;
        // A series tour leaves the menu once its internationals are played,
        // though the tour's last steps (its squads stood down) are still to
        // come.
        if ((tour.mi_kind == TOURKIND_TESTS || tour.mi_kind == TOURKIND_ODIS) && !TourHasInternationalsLeft(tour))
            continue;
        const std::string text = TourRowText(tour);
        if (text.empty())
            continue;
        if (!divided) {
            menu.AddRow("SEPERATOR", SEPARATOR_ID);
            divided = true;
        }
        menu.AddRow(text.c_str(), QUICK_LINK_FIRST_TOUR + static_cast<int32_t>(i));
    }
    for (const CGroupTournament& t : g_GroupTournaments) {
        if (!t.mb_setUp || !TournamentUnderWay(t.mi_id))
            continue;
        if (t.mi_id < 0 || t.mi_id > QUICK_LINK_LAST_GROUP_TOURNAMENT - QUICK_LINK_FIRST_GROUP_TOURNAMENT)
            continue;
        char text[80];
        std::snprintf(text, sizeof text, "%s %d", CompetitionName(t.mi_id).c_str(), t.mi_year);
        menu.AddRow(text, QUICK_LINK_FIRST_GROUP_TOURNAMENT + t.mi_id);
    }
    menu.AddRow("Domestic Cricket", QUICK_LINK_NATIONS);
}

// A menu about to get new rows: a row chosen from the old ones must not be
// read against the new.
void Empty(CPopupMenu* menu)
{
    if (!menu)
        return;
    if (menu->mi_menuState != MENU_CLOSED)
        menu->Close();
    menu->ClearRows();
}

} // namespace
} // namespace homelinks

std::string MainScreen_ExpandWord(const std::string& word, int32_t& kind, int32_t& id)
{
    const CNewsItem* item = homelinks::FindItemById(g_shownNewsItemId);
    if (!item)
        return word;
    return ExpandNewsTemplate(*item, word, kind, id);
}

void MainScreen_OpenLink(int32_t kind, int32_t id)
{
    homelinks::g_notedLink.mb_set = true;
    homelinks::g_notedLink.mi_kind = kind;
    homelinks::g_notedLink.mi_id = id;
    homelinks::g_notedLink.mi_itemId = g_shownNewsItemId;
}

bool MainScreen_FollowLink()
{
    if (!homelinks::g_notedLink.mb_set)
        return false;
    const homelinks::CNotedLink link = homelinks::g_notedLink;
    homelinks::g_notedLink = homelinks::CNotedLink{};
    // A link of a body no longer shown is dropped.
    if (!g_pGame || link.mi_itemId != g_shownNewsItemId)
        return false;
    const int32_t id = link.mi_id;
    switch (link.mi_kind) {
    case LINK_PLAYER: {
        const CPlayer* p = PlayerByIndex(id);
        if (!p || !homelinks::HoldsPlayer(*p))
            return false;
        g_targetPlayerId = id;
        return homelinks::SwitchTo(PLAYER_SCREEN);
    }
    case LINK_CLUB:
        if (!FindTeam(id))
            return false;
        g_teamPageId = id;
        g_teamPageCode = homelinks::PLAIN_PAGE;
        return homelinks::SwitchTo(TEAM_SCREEN);
    case LINK_NATION:
        if (!FindCountry(id))
            return false;
        g_countryPageId = id;
        g_countryPageCode = homelinks::PLAIN_PAGE;
        return homelinks::SwitchTo(COUNTRY_SCREEN);
    case LINK_STAFF:
        if (!FindStaff(id))
            return false;
        g_targetStaffId = id;
        return homelinks::SwitchTo(STAFF_SCREEN);
    case LINK_COMPETITION:
        return homelinks::OpenCompetitionLink(id);
    case LINK_MATCH:
        return homelinks::OpenMatchLink(id);
    case LINK_SCREEN:
        if (!ScreenName(id))
            return false;
        return homelinks::SwitchTo(id);
    case LINK_RECORDS:
        return homelinks::OpenRecordsLink(id);
    default:
        return false;
    }
}

void MainScreen_BuildCompetitionLinks()
{
    CShellControls& c = g_shellControls;
    homelinks::Empty(c.m_competitionsMenu.get());
    homelinks::Empty(c.m_nationsMenu.get());
    homelinks::Empty(c.m_furtherMenu.get());
    for (int32_t country = 1; country <= DOMESTIC_MENU_COUNT; ++country)
        homelinks::Empty(c.DomesticMenu(country));

    // The first human coach's side: his club, else his national side.
    int32_t userTeam = 0;
    if (!g_UserCoaches.empty()) {
        const CStaff& coach = g_UserCoaches.front().m_coach;
        userTeam = coach.mi_teamId > 0 ? coach.mi_teamId : coach.mi_countryId;
        if (g_pCalendar)
            g_pCalendar->mi_userTeamId = userTeam;
    }

    if (CPopupMenu* menu = c.m_competitionsMenu.get(); menu && userTeam > 0)
        for (const CCompetition& competition : g_Competitions)
            if (homelinks::TakesPart(competition, userTeam))
                menu->AddRow(homelinks::FieldText(competition.ms_name).c_str(), competition.mi_id);

    if (c.m_cup)
        c.m_cup->mb_disabled = 0;

    // Domestic competitions under their countries. Ids of 1 and up only:
    // a row id of 0 or below would open a menu.
    for (const CCompetition& competition : g_Competitions) {
        if (competition.mi_id < 1 || competition.mi_id >= COMPID_TEST_RANKING)
            continue;
        if (CPopupMenu* menu = c.DomesticMenu(homelinks::DomesticCountry(competition)))
            menu->AddRow(homelinks::FieldText(competition.ms_name).c_str(), competition.mi_id);
    }

    // A nation is listed only when its domestic menu has a competition to
    // open: a row with ">>>" leads to a menu, never to an empty strip.
    if (CPopupMenu* menu = c.m_nationsMenu.get())
        for (const homelinks::CNationRow& row : homelinks::NATION_ROWS)
            if (const CPopupMenu* domestic = c.DomesticMenu(row.mi_country); domestic && domestic->RowCount() > 0)
                menu->AddRow(row.ms_text, NationRowId(row.mi_country));

    if (CPopupMenu* menu = c.m_internationalMenu.get()) {
        homelinks::Empty(menu);
        homelinks::FillInternationalMenu(*menu);
    }
}
