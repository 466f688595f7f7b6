// The rating orders and the computer's choice of an eleven.
#include "engine/Selection.h"

#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// A rating made safe to compare: a value that is not a number (only a
// damaged saved game can hold such a form) ranks below every real value, so
// the orders stay strict weak orderings.
double Rank(double value)
{
    return std::isnan(value) ? -std::numeric_limits<double>::infinity() : value;
}

double FormOf(float form) { return static_cast<double>(form); }

// The keeper order's value: K x S + T / 30.
double KeeperRating(const CPlayer& p)
{
    double keeping = static_cast<double>(static_cast<int64_t>(p.mi_keepingCatching) + p.mi_keepingMovement);
    if (keeping <= 0)
        keeping = 1;
    double status;
    switch (p.mi_keeperStatus) {
    case 0: status = -1.0; break;
    case 1: status = 1.5; break;
    case 2: status = 1.1; break;
    default: status = 1.0; break;
    }
    double batting = static_cast<double>(static_cast<int64_t>(p.mi_frontFoot) + p.mi_backFoot + p.mi_offSide +
                                         p.mi_onSide);
    if (batting <= 0)
        batting = 1;
    // The game has always divided by thirty with the single-precision constant.
    return keeping * status + batting * static_cast<double>(0.033333335f);
}

// min(100, batting rating + form share).
double BattingWithForm(int index, const CPlayer& p, double formShare)
{
    return std::min(100.0, static_cast<double>(GetBattingRating(index)) + formShare * FormOf(p.mf_battingForm));
}

double OpenerFactor(int position, double top, double other) { return position < 3 ? top : other; }

double CentralFactor(const CPlayer& p, double factor) { return p.mb_centralContract == 1 ? factor : 1.0; }

double CaptaincyKey(int index)
{
    const CPlayer* p = PlayerByIndex(index);
    return p ? static_cast<double>(p->mi_captaincy) : 0.0;
}

// Lowest favourite position first, as a "highest first" key.
double BattingPositionKey(int index)
{
    const CPlayer* p = PlayerByIndex(index);
    return p ? -static_cast<double>(p->mi_favouritePosition) : 0.0;
}

TeamSelection FailedSelection()
{
    TeamSelection failed;
    failed.fill(-1);
    return failed;
}

bool IsValidPlayer(int index) { return PlayerByIndex(index) != nullptr; }

// The players a side may pick from, in squad slot or selection list order.
// A player listed twice counts once (the first time).
std::vector<int32_t> SelectionPool(const CTeam* club, const CCountry* nation, int oneDay)
{
    std::vector<int32_t> pool;
    auto add = [&pool](int index) {
        if (std::find(pool.begin(), pool.end(), index) == pool.end())
            pool.push_back(index);
    };
    if (club) {
        for (int32_t index : club->mi_squad) {
            const CPlayer* p = index > 0 ? PlayerByIndex(index) : nullptr;
            if (p && !p->mb_injured && !p->mb_onNationalDuty && !p->mb_rested)
                add(index);
        }
    } else if (nation) {
        const std::vector<int32_t>& list = oneDay ? nation->mv_oneDaySelection : nation->mv_testSelection;
        for (int32_t index : list) {
            const CPlayer* p = PlayerByIndex(index);
            if (p && !p->mb_injured)
                add(index);
        }
    }
    return pool;
}

// Whether a ground with this id turns enough for a second spinner.
bool IsTurningGround(int groundId)
{
    if (groundId <= 0)
        return false;
    const CGround* ground = FindGround(groundId);
    return ground && ground->mf_turn < 3.0f;
}

// A role held by player 0 (no player, in the game's slots) is given to the
// batsman at `slot` of the batting order; when that is player 0 too, or
// `other` (the two opening bowlers must stay two players), to the next one
// up the order.
int FillRole(int role, const std::vector<int32_t>& battingOrder, size_t slot, int other)
{
    if (role != 0)
        return role;
    const size_t count = battingOrder.size();
    for (size_t step = 0; step < count; ++step) {
        int candidate = battingOrder[(slot + count - step) % count];
        if (candidate != 0 && candidate != other)
            return candidate;
    }
    return role;
}

int PositionIn(const std::vector<int32_t>& battingOrder, int player, int fallback)
{
    auto it = std::find(battingOrder.begin(), battingOrder.end(), player);
    return it == battingOrder.end() ? fallback : static_cast<int>(it - battingOrder.begin());
}

} // namespace

// ------------------------------------------------------------ the values

double GetPaceValue(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    return p ? static_cast<double>(p->GetPaceValue()) : 0.0;
}

double GetSpinValue(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    return p ? static_cast<double>(p->GetSpinValue()) : 0.0;
}

bool IsInList(const std::vector<int32_t>& list, int playerIndex)
{
    return std::find(list.begin(), list.end(), playerIndex) != list.end();
}

double ElevenKeeperValue(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    return p ? KeeperRating(*p) : 0.0;
}

double ElevenOpenerValue(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    if (!p)
        return 0.0;
    return BattingWithForm(playerIndex, *p, 0.5) * OpenerFactor(p->mi_favouritePosition, 2.5, 0.5);
}

namespace {
// The middle-order factor of a favourite position. The eleven's order keeps
// 1 for position 7; the squad's order already counts 7 as a tail-ender.
double MiddleOrderFactor(int position, bool sevenIsTail)
{
    if (position >= 3 && position <= 6)
        return 1.25;
    if (position < 3)
        return 0.75;
    if (position > 7 || sevenIsTail)
        return 0.65;
    return 1.0;
}
} // namespace

double ElevenMiddleOrderValue(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    if (!p)
        return 0.0;
    return BattingWithForm(playerIndex, *p, 1.0) * MiddleOrderFactor(p->mi_favouritePosition, false);
}

double ElevenPaceValue(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    return p ? GetPaceValue(playerIndex) + FormOf(p->mf_bowlingForm) : 0.0;
}

double ElevenSpinValue(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    return p ? GetSpinValue(playerIndex) + FormOf(p->mf_bowlingForm) : 0.0;
}

double SquadKeeperValue(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    return p ? KeeperRating(*p) * CentralFactor(*p, 1.5) : 0.0;
}

double SquadOpenerValue(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    if (!p)
        return 0.0;
    return BattingWithForm(playerIndex, *p, 0.5) * OpenerFactor(p->mi_favouritePosition, 1.35, 0.65) *
           CentralFactor(*p, 2.0);
}

double SquadMiddleOrderValue(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    if (!p)
        return 0.0;
    return BattingWithForm(playerIndex, *p, 0.5) * MiddleOrderFactor(p->mi_favouritePosition, true) *
           CentralFactor(*p, 2.0);
}

double SquadPaceValue(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    return p ? (GetPaceValue(playerIndex) + 0.5 * FormOf(p->mf_bowlingForm)) * CentralFactor(*p, 2.0) : 0.0;
}

double SquadSpinValue(int playerIndex)
{
    const CPlayer* p = PlayerByIndex(playerIndex);
    return p ? (GetSpinValue(playerIndex) + 0.5 * FormOf(p->mf_bowlingForm)) * CentralFactor(*p, 2.0) : 0.0;
}

// ------------------------------------------------------------ the orders

namespace {
bool Before(double (*key)(int), int a, int b) { return Rank(key(a)) > Rank(key(b)); }
} // namespace

bool CompareElevenKeepers(int a, int b) { return Before(ElevenKeeperValue, a, b); }
bool CompareElevenOpeners(int a, int b) { return Before(ElevenOpenerValue, a, b); }
bool CompareElevenMiddleOrder(int a, int b) { return Before(ElevenMiddleOrderValue, a, b); }
bool CompareElevenPace(int a, int b) { return Before(ElevenPaceValue, a, b); }
bool CompareElevenSpin(int a, int b) { return Before(ElevenSpinValue, a, b); }
bool CompareCaptaincy(int a, int b) { return Before(CaptaincyKey, a, b); }
bool CompareBattingPosition(int a, int b) { return Before(BattingPositionKey, a, b); }
bool CompareSquadKeepers(int a, int b) { return Before(SquadKeeperValue, a, b); }
bool CompareSquadOpeners(int a, int b) { return Before(SquadOpenerValue, a, b); }
bool CompareSquadMiddleOrder(int a, int b) { return Before(SquadMiddleOrderValue, a, b); }
bool CompareSquadPace(int a, int b) { return Before(SquadPaceValue, a, b); }
bool CompareSquadSpin(int a, int b) { return Before(SquadSpinValue, a, b); }

// --------------------------------------------------- the automatic eleven

std::vector<int32_t> SortedPlayers(const std::vector<int32_t>& list, double (*key)(int))
{
    std::vector<std::pair<double, int>> keyed;
    keyed.reserve(list.size());
    for (int index : list)
        keyed.emplace_back(Rank(key(index)), index);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int32_t> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed)
        sorted.push_back(entry.second);
    return sorted;
}

void AddRankedUntil(std::vector<int32_t>& chosen, const std::vector<int32_t>& ranked, size_t size)
{
    for (int index : ranked) {
        if (chosen.size() >= size)
            return;
        if (std::find(chosen.begin(), chosen.end(), index) == chosen.end())
            chosen.push_back(index);
    }
}


bool IsFailedSelection(const TeamSelection& selection)
{
    return std::all_of(selection.begin(), selection.end(), [](int32_t v) { return v == -1; });
}

TeamSelection PickTeamSelection(int sideId, uint8_t national, int oneDay, int groundId)
{
    // A side that is not in its table has no players to pick from.
    const CTeam* club = national ? nullptr : FindTeam(sideId);
    const CCountry* nation = national ? FindCountry(sideId) : nullptr;
    const std::vector<int32_t> pool = SelectionPool(club, nation, oneDay);
    if (pool.size() < static_cast<size_t>(CTeam::ELEVEN))
        return FailedSelection();

    // Keeper, openers, middle order, spinners, then pace bowlers to eleven.
    std::vector<int32_t> eleven;
    const int keeper = SortedPlayers(pool, ElevenKeeperValue).front();
    eleven.push_back(keeper);
    const int keeperPosition = g_Players[static_cast<size_t>(keeper)].mi_favouritePosition;
    const size_t openers = keeperPosition == 1 || keeperPosition == 2 ? 1 : 2;
    AddRankedUntil(eleven, SortedPlayers(pool, ElevenOpenerValue), 1 + openers);
    AddRankedUntil(eleven, SortedPlayers(pool, ElevenMiddleOrderValue), 7);
    const size_t spinners = IsTurningGround(groundId) ? 2 : 1;
    AddRankedUntil(eleven, SortedPlayers(pool, ElevenSpinValue), eleven.size() + spinners);
    AddRankedUntil(eleven, SortedPlayers(pool, ElevenPaceValue), CTeam::ELEVEN);

    const int captainChoice = SortedPlayers(eleven, CaptaincyKey).front();
    const std::vector<int32_t> bowlers = SortedPlayers(eleven, ElevenPaceValue);
    const std::vector<int32_t> battingOrder = SortedPlayers(eleven, BattingPositionKey);

    const int captain = FillRole(captainChoice, battingOrder, 6, -1);
    const int wicketKeeper = FillRole(keeper, battingOrder, 6, -1);
    const int bowler1 = FillRole(bowlers[0], battingOrder, 9, bowlers[1]);
    const int bowler2 = FillRole(bowlers[1], battingOrder, 10, bowler1);

    TeamSelection selection;
    for (int i = 0; i < CTeam::ELEVEN; ++i)
        selection[static_cast<size_t>(i)] = battingOrder[static_cast<size_t>(i)];
    selection[SELECTION_CAPTAIN] = PositionIn(battingOrder, captain, 4);
    selection[SELECTION_KEEPER] = PositionIn(battingOrder, wicketKeeper, 5);
    selection[SELECTION_OPENING_BOWLER1] = PositionIn(battingOrder, bowler1, 9);
    selection[SELECTION_OPENING_BOWLER2] = PositionIn(battingOrder, bowler2, 10);

    // Every squad player starts out of the side; the eleven take their places.
    if (club) {
        for (int32_t index : club->mi_squad) {
            if (index > 0 && IsValidPlayer(index))
                g_Players[static_cast<size_t>(index)].mi_selectionPosition = 999;
        }
    }
    for (int i = 0; i < CTeam::ELEVEN; ++i)
        g_Players[static_cast<size_t>(battingOrder[static_cast<size_t>(i)])].mi_selectionPosition = i;
    return selection;
}
