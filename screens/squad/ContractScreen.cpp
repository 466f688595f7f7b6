#include "screens/squad/ContractScreen.h"

#include "career/ScreenIds.h"
#include "career/UserOffers.h"
#include "screens/shared/ScreenKit.h"
#include "screens/shared/ShellButtons.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/TitleBar.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

int32_t g_contractPlayer = 0;
int32_t g_contractClub = 0;
CTransferOffer g_contractOffer;
int32_t g_contractAllowance = 0;

CPanel g_contractPanel;
CTitleBar* g_contractTitleBar = nullptr;
CButton* g_contractWagePlus = nullptr;
CButton* g_contractWageMinus = nullptr;
CButton* g_contractLengthPlus = nullptr;
CButton* g_contractLengthMinus = nullptr;
CButton* g_contractCancel = nullptr;
CButton* g_contractOfferButton = nullptr;
CDropDown* g_contractReplacement = nullptr;

// The screen's own parts, in a namespace of their own: the squad screens
// are compiled together in batches.
namespace contractscreen {

// What the club may still promise and what makes it up, as Enter took it
// (the allowance is its figure, never below 0).
CWageBudget g_wageBudget;

const CTeam* Club();

// Why the board allows nothing: what it has to spend and what is promised
// out of it, as the club's Finances page shows them. The budget is the
// season's the contract would start in: the one running while the club's
// domestic season is on, the next one outside it.
std::string NothingLeftText()
{
    const CWageBudget& w = g_wageBudget;
    const CTeam* club = Club();
    const bool inSeason =
        club && g_pCalendar && IsDomesticSeason(club->mi_countryId, g_pCalendar->m_date.mi_seasonId);
    std::string text = screenkit::Printed(
        "The board of directors regret to inform you that you have no money left in %s season's budget: half the "
        "club's balance is %lld and %lld is promised in wages",
        inSeason ? "this" : "next", static_cast<long long>(w.mi_halfBalance),
        static_cast<long long>(w.mi_promised));
    if (w.mi_placesShort > 0)
        text += screenkit::Printed(", with %lld kept for %s to fill", static_cast<long long>(w.mi_keptForPlaces),
                                   CountText(w.mi_placesShort, "place", "places").c_str());
    return text + ". You have no option but to break off negotiations.";
}

using screenkit::Clicked;
using screenkit::FieldText;
using screenkit::HeadingFont;
using screenkit::Printed;
using screenkit::TextFont;

constexpr uint32_t LIGHT_GREY = 0xFFDCDCDCu;
constexpr int32_t NO_REPLACEMENT = 0;
constexpr const char* NO_REPLACEMENT_TEXT = "Don't replace overseas player";
// The darkened boxes behind the terms (left) and the controls (right).
constexpr int DARK_BOXES[4][4] = {{203, 150, 650, 695}, {205, 152, 648, 693}, {654, 152, 1017, 693}, {652, 150, 1019, 695}};

const CTeam* Club() { return FindTeam(g_contractClub); }
const CCountry* ClubCountry()
{
    const CTeam* club = Club();
    return club ? FindCountry(club->mi_countryId) : nullptr;
}
const CPlayer* OfferedPlayer() { return g_contractPlayer >= 1 ? PlayerByIndex(g_contractPlayer) : nullptr; }

bool OverseasType(int32_t type) { return type == OFFERTYPE_OVERSEAS || type == OFFERTYPE_SUBSTITUTE_OVERSEAS; }

// The offer counts the player as an overseas player of his own.
void ReplaceNobody()
{
    g_contractOffer.mi_playerType = OFFERTYPE_OVERSEAS;
    g_contractOffer.mb_replaces = 0;
    g_contractOffer.mi_replacedPlayer = -1;
}

// The longest contract the offer may run: five seasons, an overseas
// player's no more than his club's country lets him sign (a limit below 1
// sets none).
int32_t MaxSeasons()
{
    const CCountry* country = ClubCountry();
    if (OverseasType(g_contractOffer.mi_playerType) && country && country->mi_maxOverseasSeasons >= 1)
        return std::min(CONTRACT_MAX_SEASONS, country->mi_maxOverseasSeasons);
    return CONTRACT_MAX_SEASONS;
}

std::string NameOf(const CPlayer& p) { return FieldText(p.ms_firstName) + " " + FieldText(p.ms_surname); }

// A new offer takes the player's demand as its terms.
void PriceNewOffer()
{
    if (g_contractOffer.mi_clubId != -1)
        return;
    g_contractOffer.mi_player = g_contractPlayer;
    g_contractOffer.mi_clubId = g_contractClub;
    g_contractOffer.ComputeDemand();
    g_contractOffer.mi_offeredWage = g_contractOffer.mi_askedWage;
    g_contractOffer.mi_offeredSeasons = g_contractOffer.mi_askedSeasons;
    g_contractOffer.mi_offeredSeasons = std::min(g_contractOffer.mi_offeredSeasons, MaxSeasons());
}

// The replacement choice: "Don't replace overseas player", then, for a
// player who would count as overseas, every overseas player of the club
// who cannot play this season. It shows what the offer holds: its replaced
// player when it names one, else nobody.
void FillReplacementChoice(const CPlayer& p, const CTeam& club)
{
    CDropDown& choice = *g_contractReplacement;
    choice.AddRow(NO_REPLACEMENT_TEXT, NO_REPLACEMENT);
    choice.Disable();
    if (!p.CanRepresent(club.mi_countryId)) {
        for (int32_t index : club.GetOverseasPlayers()) {
            const CPlayer* o = index >= 1 ? PlayerByIndex(index) : nullptr;
            if (o && index != g_contractPlayer && o->IsUnavailableThisSeason())
                choice.AddRow(NameOf(*o).c_str(), index);
        }
    }
    const int32_t replaced = g_contractOffer.mb_replaces ? g_contractOffer.mi_replacedPlayer : NO_REPLACEMENT;
    const CPlayer* stored = replaced >= 1 ? PlayerByIndex(replaced) : nullptr;
    // A stored replacement that names nobody replaces nobody: the offer
    // says what the drop-down shows.
    if (g_contractOffer.mb_replaces && !stored)
        ReplaceNobody();
    if (stored && choice.IdOf(choice.FindRowIndexById(replaced)) != replaced)
        choice.AddRow(NameOf(*stored).c_str(), replaced);
    if (choice.RowCount() > 1)
        choice.mb_disabled = 0;
    choice.mi_selected = stored ? choice.FindRowIndexById(replaced) : 0;
    choice.SetCaption(choice.mv_rows[static_cast<size_t>(choice.mi_selected)].ms_text);
}

void CreateWidgets(const CPlayer& p, const CTeam& club)
{
    g_contractTitleBar = new CTitleBar();
    g_contractTitleBar->SetRect(205, 125, 816, 25);
    g_contractTitleBar->SetCaption("Contract Details");
    g_contractWagePlus = NewButton(880, 190, 50, 20, "+", "Increase basic wage");
    g_contractWageMinus = NewButton(700, 190, 50, 20, "-", "Decrease basic wage");
    g_contractLengthPlus = NewButton(880, 230, 50, 20, "+", "Increase contract length");
    g_contractLengthMinus = NewButton(700, 230, 50, 20, "-", "Decrease contract length");
    g_contractCancel = NewButton(710, 500, 210, 20, "Cancel");
    g_contractOfferButton =
        NewButton(710, 400, 210, 20, "Offer Contract", "Offer this contract to the player and his agent");
    g_contractReplacement = screenkit::NewChoice(700, 270, 250, 26, nullptr, "Select data to view");
    FillReplacementChoice(p, club);
    for (CWidget* w : std::initializer_list<CWidget*>{g_contractTitleBar, g_contractWagePlus, g_contractWageMinus,
                                                      g_contractLengthPlus, g_contractLengthMinus, g_contractCancel,
                                                      g_contractOfferButton, g_contractReplacement})
        g_contractPanel.AddWidget(w);
    if (g_contractAllowance < 1)
        g_contractOfferButton->Disable();
}

void DeleteWidgets()
{
    g_contractPanel.RemoveAll();
    g_contractPanel.mv_widgets.shrink_to_fit();
    screenkit::DeleteWidget(g_contractTitleBar);
    for (CButton** b : {&g_contractWagePlus, &g_contractWageMinus, &g_contractLengthPlus, &g_contractLengthMinus,
                        &g_contractCancel, &g_contractOfferButton})
        screenkit::DeleteWidget(*b);
    if (g_contractReplacement)
        g_contractReplacement->ClearRows();
    screenkit::DeleteWidget(g_contractReplacement);
}

// "Offer Contract" against the allowance: raising the wage past it takes the
// offer away, lowering it to the allowance gives the offer back. Lowering
// never takes it away: a wage below an asked wage the board would go past
// may still be offered, as the asked wage itself may.
void RaiseWage()
{
    g_contractOffer.mi_offeredWage += CONTRACT_WAGE_STEP;
    if (g_contractOfferButton && g_contractOffer.mi_offeredWage > g_contractAllowance)
        g_contractOfferButton->Disable();
}

void LowerWage()
{
    g_contractOffer.mi_offeredWage = std::max(0, g_contractOffer.mi_offeredWage - CONTRACT_WAGE_STEP);
    if (g_contractOfferButton && g_contractOffer.mi_offeredWage <= g_contractAllowance)
        g_contractOfferButton->mb_disabled = 0;
}

void ChooseReplacement()
{
    const int32_t id = g_contractReplacement->GetSelectedId();
    g_contractReplacement->Close();
    if (id == NO_CHOICE)
        return;
    if (id == NO_REPLACEMENT) {
        ReplaceNobody();
    } else {
        g_contractOffer.mi_playerType = OFFERTYPE_SUBSTITUTE_OVERSEAS;
        g_contractOffer.mb_replaces = 1;
        g_contractOffer.mi_replacedPlayer = id;
    }
    g_contractReplacement->SetCaption(
        g_contractReplacement->mv_rows[static_cast<size_t>(g_contractReplacement->mi_selected)].ms_text);
}

// Back to the player's page, the shell's buttons given back.
void ReturnToPlayer()
{
    screenkit::RestoreShellButtons();
    g_targetPlayerId = g_contractPlayer;
    g_pGame->SwitchScreen(PLAYER_SCREEN);
}

void DrawHeading(int x, int y, const char* text) { DrawWidgetText(x, y, ALIGN_LEFT, LIGHT_GREY, HeadingFont(), text); }
void DrawBox(int y1, int y2, const std::string& text)
{
    DrawWidgetTextInRect(215, y1, 648, y2, ALIGN_LEFT, WHITE, HeadingFont(), text.c_str());
}

// How the player would count against the club's overseas places; more than
// one text may apply.
void DrawPlayerType(const CPlayer& p, const CTeam& club, const CCountry* country)
{
    DrawHeading(215, 560, "Player Type");
    const int32_t type = g_contractOffer.mi_playerType;
    const int32_t maxSeasons = country ? country->mi_maxOverseasSeasons : 0;
    std::string text;
    auto add = [&text](const std::string& more) { text += text.empty() ? more : " " + more; };
    if (type == OFFERTYPE_HOME_QUALIFIED && p.mb_centralContract)
        add("This player is home qualified and would not count as an overseas player. As the player is currently "
            "centrally contracted, you will not be obliged to pay his wages whilst he remains centrally contracted.");
    if (type == OFFERTYPE_HOME_QUALIFIED && !p.mb_centralContract && !p.IsOverseasFor(club.mi_countryId))
        add("This player is home qualified and would not count as an overseas player.");
    if (type == OFFERTYPE_OVERSEAS)
        add(Printed("This player is not home qualified and would count as an overseas player. You are allowed %s "
                    "at any time (currently %d). Overseas players can sign on for a maximum of %s at any time.",
                    CountText(country ? country->mi_maxOverseas : 0, "overseas player", "overseas players").c_str(),
                    club.mi_overseasCount, CountText(maxSeasons, "season", "seasons").c_str()));
    if (type == OFFERTYPE_SUBSTITUTE_OVERSEAS)
        add(Printed("This player is not home qualified and would count as a substitute overseas player. You are "
                    "allowed %s at any time (currently %d). Overseas players can sign on for a maximum of %s at any "
                    "time.",
                    CountText(country ? country->mi_maxSubstituteOverseas : 0, "substitute overseas player",
                              "substitute overseas players")
                        .c_str(),
                    club.mi_substituteOverseasCount, CountText(maxSeasons, "season", "seasons").c_str()));
    if (type == OFFERTYPE_HOME_QUALIFIED && p.IsOverseasFor(club.mi_countryId))
        add("This player has not played domestic (except as an overseas player) or international cricket for at "
            "least 12 months, and would therefore qualify under the treaty rule - meaning he does not count as an "
            "overseas player.");
    if (!text.empty())
        DrawBox(580, 700, text);
}

} // namespace contractscreen

bool ContractScreen_Open(int32_t player, int32_t clubId, const CTransferOffer& offer)
{
    // Nobody to offer to, or no club to offer for: the screen would fall
    // back to the home page with the shell's buttons left off.
    if (!g_pGame || clubId < 1 || !FindTeam(clubId) || player < 1 || !PlayerByIndex(player))
        return false;
    g_contractPlayer = player;
    g_contractClub = clubId;
    g_contractOffer = offer;
    screenkit::DisableShellButtons();
    g_pGame->SwitchScreen(CONTRACT_SCREEN);
    // The switch set "<" and ">" by the history: the screen keeps them off.
    screenkit::DisableShellButtons();
    return true;
}

void ContractScreen_Enter()
{
    using namespace contractscreen;
    DeleteWidgets();
    if (!g_pGame)
        return;
    g_pGame->mb_keepInHistory = 0;
    const CTeam* club = Club();
    const CPlayer* p = OfferedPlayer();
    if (!club || !p) {
        screenkit::RestoreShellButtons();
        screenkit::LeaveForHomePage();
        return;
    }
    contractscreen::g_wageBudget = club->GetWageBudget();
    g_contractAllowance = contractscreen::g_wageBudget.Allowance();
    PriceNewOffer();
    CreateWidgets(*p, *club);
}

void ContractScreen_Leave() { contractscreen::DeleteWidgets(); }

void ContractScreen_HandleInput()
{
    using namespace contractscreen;
    if (!g_pGame || g_pGame->mi_currentScreen != CONTRACT_SCREEN || !g_contractTitleBar)
        return;
    CTransferOffer& offer = g_contractOffer;
    if (Clicked(g_contractWagePlus)) {
        RaiseWage();
    } else if (Clicked(g_contractWageMinus)) {
        LowerWage();
    } else if (Clicked(g_contractLengthPlus)) {
        offer.mi_offeredSeasons = std::min(offer.mi_offeredSeasons + 1, MaxSeasons());
    } else if (Clicked(g_contractLengthMinus)) {
        offer.mi_offeredSeasons = std::max(1, offer.mi_offeredSeasons - 1);
    } else if (screenkit::Chosen(g_contractReplacement)) {
        ChooseReplacement();
    } else if (Clicked(g_contractCancel)) {
        ReturnToPlayer();
    } else if (Clicked(g_contractOfferButton)) {
        offer.mi_player = g_contractPlayer;
        offer.mi_clubId = g_contractClub;
        SubmitUserOffer(offer, g_pCalendar ? g_pCalendar->mi_userCoachIndex : -1);
        ReturnToPlayer();
    }
}

void ContractScreen_Draw()
{
    using namespace contractscreen;
    if (!g_pSystem || !g_pGame)
        return;
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    for (const auto& box : DARK_BOXES)
        DimWidgetRect(box[0], box[1], box[2], box[3]);
    DrawPageFrameImages();
    if (g_pGame->mb_showDate && g_pCalendar) {
        DrawWidgetText(10, 10, ALIGN_LEFT, WHITE, TextFont(), FormatDate(g_pCalendar->m_date));
        DrawWidgetText(10, 30, ALIGN_LEFT, WHITE, TextFont(), PageClockText());
    }
    const CPlayer* p = OfferedPlayer();
    const CTeam* club = Club();
    if (p && club && g_contractTitleBar) {
        const CTransferOffer& offer = g_contractOffer;
        DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, screenkit::TitleFont(), NameOf(*p).c_str());
        DrawWidgetText(512, 50, ALIGN_CENTRE, WHITE, TextFont(), "Offer Contract");
        DrawHeading(215, 170, "Terms of the contract");
        DrawWidgetText(215, 190, ALIGN_LEFT, WHITE, TextFont(), "Basic wage");
        DrawWidgetText(215, 230, ALIGN_LEFT, WHITE, TextFont(), "Contract length (seasons)");
        DrawWidgetText(790, 190, ALIGN_LEFT, WHITE, HeadingFont(), std::to_string(offer.mi_offeredWage).c_str());
        DrawWidgetText(790, 230, ALIGN_LEFT, WHITE, HeadingFont(), std::to_string(offer.mi_offeredSeasons).c_str());

        DrawHeading(215, 310, "Player requests");
        DrawBox(330, 420,
                Printed(offer.mi_askedSeasons == 1
                            ? "%s's agent says his client would like a contract worth %d that lasts %d season."
                            : "%s's agent says his client would like a contract worth %d that lasts %d seasons.",
                        FieldText(p->ms_surname).c_str(), offer.mi_askedWage, offer.mi_askedSeasons));
        DrawHeading(215, 430, "Board allowance");
        DrawBox(450, 550,
                g_contractAllowance < 1
                    ? NothingLeftText()
                    : Printed("The board of directors will allow you %d on wages for this player.",
                              g_contractAllowance));
        DrawPlayerType(*p, *club, ClubCountry());
    }
    g_contractPanel.Draw();
}
