#pragma once
// The contract offer screen (CONTRACT_SCREEN): the served coach's club
// offers one player a contract, a new one to its own player or an approach
// to another's. It shows what the agent asks, what the board allows and how
// the player would count against the club's overseas places; the coach
// sets the wage in steps of 500 and the length in whole seasons, may name
// an overseas player the signing replaces, and offers or cancels. While it
// shows the shell's twelve buttons are disabled; it is never kept in the
// Back or Forward history. The market decides the offer later, like any
// other (career/TransferMarket.cpp).
#include "world/TransferOffer.h"

#include <cstdint>

class CButton;
class CDropDown;
class CPanel;
class CTitleBar;

// The offer being edited, for the player and the club the opener named,
// and the board's allowance for it (never below 0), taken at Enter.
extern int32_t g_contractPlayer;
extern int32_t g_contractClub;
extern CTransferOffer g_contractOffer;
extern int32_t g_contractAllowance;

// The screen's widgets while it shows (null otherwise).
extern CPanel g_contractPanel;
extern CTitleBar* g_contractTitleBar;
extern CButton* g_contractWagePlus;
extern CButton* g_contractWageMinus;
extern CButton* g_contractLengthPlus;
extern CButton* g_contractLengthMinus;
extern CButton* g_contractCancel;
extern CButton* g_contractOfferButton;
extern CDropDown* g_contractReplacement;

// The wage moves in steps of this much; the length runs 1 to 5 seasons.
constexpr int32_t CONTRACT_WAGE_STEP = 500;
constexpr int32_t CONTRACT_MAX_SEASONS = 5;

// Opens the screen on an offer: a new one (NewOfferRecord, club -1: Enter
// works out the demand) or the club's open offer to the player as stored.
// The shell's buttons are disabled. Nothing happens, and false is
// returned, when the world holds no club with that id.
bool ContractScreen_Open(int32_t player, int32_t clubId, const CTransferOffer& offer);

void ContractScreen_Enter();
void ContractScreen_Draw();
void ContractScreen_HandleInput();
void ContractScreen_Leave();
