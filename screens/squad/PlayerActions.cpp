// The player page's Actions menu: what the served coach may do with the
// shown player. Release him from the coach's club (after the confirmation
// window), offer him a new contract or approach him to sign (both on the
// contract offer screen), put him into or take him out of the national
// squad and the central contracts of the coach's side, and choose him for
// the comparison.
#include "screens/squad/ContractScreen.h"
#include "screens/squad/PlayerScreen.h"

#include "career/NationalSquads.h"
#include "career/Transfers.h"
#include "career/UserOffers.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Screens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/Button.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/Window.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <algorithm>
#include <string>

int32_t g_comparisonPlayerId = 0;
int32_t g_lastTransferBlockReason = -1;

// The actions' own parts, in a namespace of their own: the squad screens
// are compiled together in batches.
namespace playeractions {

using screenkit::Clicked;
using screenkit::FieldText;
using screenkit::Printed;

// What CPlayer::ReleaseFromContract answers.
constexpr int RELEASED = 41;
constexpr int TOO_VALUABLE = 42;
constexpr int SQUAD_TOO_SMALL = 43;

// The served coach's club, when the world holds it; else null.
const CTeam* CoachClub()
{
    const CUserCoach* coach = screenkit::ServedCoach();
    return coach && coach->m_coach.mi_teamId > 0 ? FindTeam(coach->m_coach.mi_teamId) : nullptr;
}

// The served coach's national side, when the world holds it; else null.
CCountry* CoachNation()
{
    const CUserCoach* coach = screenkit::ServedCoach();
    return coach && coach->m_coach.mi_countryId > 0 ? FindCountry(coach->m_coach.mi_countryId) : nullptr;
}

// The shown player's national side as the coach's: his side holds him
// eligible. Null otherwise.
CCountry* EligibleNation(const CPlayer& p)
{
    CCountry* side = CoachNation();
    return side && p.IsEligibleFor(side->mi_id) ? side : nullptr;
}

// Whether the selection list of the squad type is named (locked). The
// group tournaments' own types 4 and 5 are never taken as locked.
bool SelectionLocked(const CCountry& side, int32_t squadType)
{
    switch (squadType) {
    case SQUAD_HOME_TEST: return side.mb_squadNamed[NAMED_HOME_TEST] != 0;
    case SQUAD_TOURING_TEST: return side.mb_squadNamed[NAMED_TOURING_TEST] != 0;
    case SQUAD_ONE_DAY:
    case SQUAD_GROUP_ONE_DAY: return side.mb_squadNamed[NAMED_ONE_DAY] != 0;
    default: return false;
    }
}

bool Contracted(const CCountry& side, int32_t player)
{
    return std::find(side.mv_nationalSquad.begin(), side.mv_nationalSquad.end(), player) !=
           side.mv_nationalSquad.end();
}

CListRow* RowById(int32_t id)
{
    if (!g_playerActionMenu)
        return nullptr;
    for (CListRow& row : g_playerActionMenu->mv_rows)
        if (row.mi_id == id)
            return &row;
    return nullptr;
}

void Grey(int32_t id, bool greyed)
{
    if (CListRow* row = RowById(id))
        row->mb_greyed = greyed ? 1 : 0;
}

// The pair of rows of a list: "add" greyed for a member, "remove" for
// anyone else.
void GreyPair(int32_t add, int32_t remove, bool member)
{
    Grey(add, member);
    Grey(remove, !member);
}

void GreySquadRows(const CCountry& side, int32_t player)
{
    GreyPair(PLAYERACTION_ADD_TO_SQUAD, PLAYERACTION_REMOVE_FROM_SQUAD, side.IsInSelectionList(player));
}

void GreyContractRows(const CCountry& side, int32_t player)
{
    GreyPair(PLAYERACTION_ADD_CONTRACT, PLAYERACTION_REMOVE_CONTRACT, Contracted(side, player));
}

// The comparison player, when he names a player.
const CPlayer* ComparisonPlayer()
{
    return g_comparisonPlayerId >= 1 ? PlayerByIndex(g_comparisonPlayerId) : nullptr;
}

void Message(const std::string& text) { QueueMessageBox(text.c_str(), MESSAGE_OK); }

// The offer handed to the contract offer screen: the club's open offer to
// the player when there is one, else a new one.
bool OpenOffer(int32_t player, const CTeam& club, bool renewal)
{
    CTransferOffer offer = NewOfferRecord(player, renewal);
    const int open = FindOpenOffer(player, club.mi_id);
    if (open >= 0)
        offer = g_TransferOffers[static_cast<size_t>(open)];
    return ContractScreen_Open(player, club.mi_id, offer);
}

// "Approach to sign": the transfer check first; a refusal is remembered
// for the contract page and told in a box.
bool Approach(int32_t player, const CPlayer& p)
{
    const CTeam* club = CoachClub();
    if (!club)
        return false;
    const int32_t reason = GetTransferBlockReason(player, club->mi_id, true);
    g_lastTransferBlockReason = reason;
    if (reason == 0)
        return OpenOffer(player, *club, false);
    const std::string text = PlayerScreen_ApproachMessage(reason, p, club->mi_id);
    if (!text.empty())
        Message(text);
    return false;
}

// "Yes" in the confirmation window: the release from the coach's club of
// the season in which the player is still his.
void Release(CPlayer& p)
{
    const CTeam* club = CoachClub();
    if (!club)
        return;
    int season = 0;
    if (p.mi_aprilTeam == club->mi_id)
        season = 1;
    else if (p.mi_octoberTeam == club->mi_id)
        season = 2;
    else
        return; // he has moved meanwhile
    switch (p.ReleaseFromContract(season)) {
    case RELEASED:
        g_playerActionMenu->ClearRows();
        g_playerActionMenu->AddRow("Approach to sign", PLAYERACTION_APPROACH);
        Message("Player has been released from contract");
        break;
    case TOO_VALUABLE:
        Message("The chairman has intervened, he says this player is too valuable to release, you should hold onto "
                "him");
        break;
    case SQUAD_TOO_SMALL:
        Message("The chairman has intervened, he says you must have at least 16 players contracted at any one time");
        break;
    default:
        break;
    }
}

// The seasons a contract still runs, in the words of the agent.
std::string StillUnderContract(const CPlayer& p, const CContract& contract, int32_t clubId)
{
    const std::string first = FieldText(p.ms_firstName);
    const std::string last = FieldText(p.ms_surname);
    const char* club = screenkit::ClubName(clubId);
    const int n = contract.mi_years;
    if (n != 1)
        return Printed("%s %s still has more than %s of his contract with %s to run", first.c_str(),
                       last.c_str(), CountText(n - 1, "year", "years").c_str(), club);
    const int day = g_pCalendar ? g_pCalendar->m_date.mi_dayNumber : 0;
    if (day <= 30)
        return Printed("%s %s still has more than a year of his contract with %s to run", first.c_str(), last.c_str(),
                       club);
    return Printed("%s %s still has a few months of his contract with %s to run", first.c_str(), last.c_str(), club);
}

} // namespace playeractions

std::string PlayerScreen_ApproachMessage(int32_t reason, const CPlayer& p, int32_t clubId)
{
    using namespace playeractions;
    const std::string first = FieldText(p.ms_firstName);
    const std::string last = FieldText(p.ms_surname);
    const bool aprilSeason = g_pCalendar && IsAprilSeason(g_pCalendar->m_date.mi_seasonId);
    switch (reason) {
    case 1:
        return Printed("%s %s's agent says his client is retiring at the end of the year. Therefore he isn't "
                       "interested in a move",
                       first.c_str(), last.c_str());
    case 2: {
        const CTeam* club = FindTeam(clubId);
        const CCountry* country = club ? FindCountry(club->mi_countryId) : nullptr;
        return Printed("The chairman has stopped your approach for %s %s. He says you already have the maximum of "
                       "%d foreign players.",
                       first.c_str(), last.c_str(), country ? country->mi_maxOverseas : 0);
    }
    case 3:
        return Printed("%s %s's agent says his client has already got a transfer to another club arranged",
                       first.c_str(), last.c_str());
    case 4:
        return aprilSeason ? "You cannot sign a player from another team outside of the transfer window. The transfer "
                             "window is open between April 8th and April 17th."
                           : "You cannot sign a player from another team outside of the transfer window. The transfer "
                             "window is open between October 8th and October 17th.";
    case 5: return "Foreign transfers not";
    case 6: return StillUnderContract(p, p.m_aprilContract, p.mi_aprilTeam);
    case 7: return StillUnderContract(p, p.m_octoberContract, p.mi_octoberTeam);
    case 8:
        return aprilSeason ? "Your assistant says that you need to wait until next October to pursue this transfer"
                           : "Your assistant says that you need to wait until next April to pursue this transfer";
    case 10: return "You have already used the maximum number of permitted replacement overseas players this season.";
    case 11: return "This player has already appeared for another team this season and is cuptied.";
    case 12: return "None of your overseas players are eligible to be replaced.";
    default: return std::string();
    }
}

void PlayerScreen_FillActionMenu(const CPlayer& p)
{
    using namespace playeractions;
    CPopupMenu* menu = g_playerActionMenu;
    if (!menu)
        return;
    const int32_t player = g_targetPlayerId;
    // A club the world does not hold gives no club rows.
    if (const CTeam* club = CoachClub(); club && !p.mb_signedForOtherClub) {
        if (p.mi_aprilTeam == club->mi_id || p.mi_octoberTeam == club->mi_id) {
            menu->AddRow("Release from contract", PLAYERACTION_RELEASE);
            menu->AddRow("Offer new contract", PLAYERACTION_RENEW);
        } else {
            menu->AddRow("Approach to sign", PLAYERACTION_APPROACH);
        }
    }
    if (CCountry* side = EligibleNation(p)) {
        // The side now picks the squad its last request asked for.
        side->mi_squadType = side->mi_secondSquadType;
        if (!SelectionLocked(*side, side->mi_squadType)) {
            menu->AddRow("Add to squad", PLAYERACTION_ADD_TO_SQUAD);
            menu->AddRow("Remove from squad", PLAYERACTION_REMOVE_FROM_SQUAD);
            GreySquadRows(*side, player);
        }
        if (!side->mb_centralContractsNamed) {
            menu->AddRow("Add to central contracts", PLAYERACTION_ADD_CONTRACT);
            menu->AddRow("Remove from central contracts", PLAYERACTION_REMOVE_CONTRACT);
            GreyContractRows(*side, player);
        }
    }
    if (player != g_comparisonPlayerId) {
        menu->AddRow("Set as comparison player", PLAYERACTION_SET_COMPARISON);
        if (const CPlayer* other = ComparisonPlayer())
            menu->AddRow(Printed("Compare with %s", FieldText(other->ms_surname).c_str()).c_str(),
                         PLAYERACTION_COMPARE);
    }
}

bool PlayerScreen_HandleConfirm(CPlayer& p)
{
    using namespace playeractions;
    if (!g_playerConfirmWindow || !g_playerConfirmWindow->mb_visible)
        return false;
    const bool yes = Clicked(g_playerConfirmYes);
    if (!yes && !Clicked(g_playerConfirmNo))
        return false;
    g_playerConfirmWindow->Hide();
    if (yes)
        Release(p);
    return true;
}

bool PlayerScreen_HandleActionChoice()
{
    using namespace playeractions;
    CPopupMenu* menu = g_playerActionMenu;
    if (!menu || menu->mi_menuState != MENU_CHOSEN)
        return false;
    const int32_t id = menu->GetChosenId();
    const int32_t player = g_targetPlayerId;
    CPlayer* p = PlayerScreen_Player();
    menu->Close();
    if (!p)
        return false;
    switch (id) {
    case PLAYERACTION_RELEASE:
        if (g_playerConfirmWindow)
            g_playerConfirmWindow->Show(true);
        return false;
    case PLAYERACTION_RENEW:
        if (const CTeam* club = CoachClub())
            return OpenOffer(player, *club, true);
        return false;
    case PLAYERACTION_APPROACH: return Approach(player, *p);
    case PLAYERACTION_ADD_TO_SQUAD:
    case PLAYERACTION_REMOVE_FROM_SQUAD:
        if (CCountry* side = EligibleNation(*p)) {
            if (id == PLAYERACTION_ADD_TO_SQUAD)
                side->AddToSelectionList(player);
            else
                side->RemoveFromSelectionList(player);
            GreySquadRows(*side, player);
        }
        return false;
    case PLAYERACTION_ADD_CONTRACT:
    case PLAYERACTION_REMOVE_CONTRACT:
        if (CCountry* side = EligibleNation(*p)) {
            const bool changed =
                id == PLAYERACTION_ADD_CONTRACT ? side->AddToSquad(player) : side->RemoveFromSquad(player);
            if (changed)
                GreyContractRows(*side, player);
        }
        return false;
    case PLAYERACTION_SET_COMPARISON:
        g_comparisonPlayerId = player;
        Grey(PLAYERACTION_SET_COMPARISON, true);
        if (CListRow* compare = RowById(PLAYERACTION_COMPARE)) {
            compare->mb_greyed = 1;
            compare->SetText("Compare with self");
        }
        return false;
    case PLAYERACTION_COMPARE:
        Grey(PLAYERACTION_SET_COMPARISON, true);
        PlayerScreen_OpenPage(PLAYERPAGE_COMPARISON, "Player Comparison");
        return false;
    default: return false;
    }
}
