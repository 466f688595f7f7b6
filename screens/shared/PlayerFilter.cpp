/*
 * Runs the player filter over the whole player table and keeps the filter window's shared tick
 * boxes in step with the settings' flag bytes. SearchPlayers tests each record in turn and hands
 * the flag tests to FlagsAllow, which asks BattingOrderAllowed first. On the window side, one
 * table ties each box to its flag. AddFilterWindowTicks makes the boxes, and the read and set
 * functions then copy ticks to flags and back, so a page must pass its boxes in the same order
 * throughout.
 */
#include "screens/shared/PlayerFilter.h"

#include "career/Transfers.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/Window.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cctype>
#include <string>

// The filter's own parts, in a namespace of their own: the shared screen
// code is compiled together in batches.
namespace playerfilter {

std::string Lowered(std::string text)
{
    // The cast to unsigned char matters: tolower is undefined for negative values, which accented
    // letters can give where char is signed.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Allowed(const CPlayerListSettings& s, PlayerFilterFlag flag) { return s.mb_filterFlags[flag] != 0; }

// The batting bands overlap at 6, which both Top Order and Middle Order
// cover; an order outside 1 to 11 belongs to no band.
bool BattingOrderAllowed(const CPlayerListSettings& s, int32_t order)
{
    if (order >= 1 && order <= 2 && !Allowed(s, FILTER_OPENER))
        return false;
    if (order >= 3 && order <= 6 && !Allowed(s, FILTER_TOP_ORDER))
        return false;
    // Order 6 is tested here and in the band above, so it needs both flags: clearing either Top
    // Order or Middle Order drops that player.
    if (order >= 6 && order <= 7 && !Allowed(s, FILTER_MIDDLE_ORDER))
        return false;
    if (order >= 8 && order <= 9 && !Allowed(s, FILTER_LATE_ORDER))
        return false;
    if (order >= 10 && order <= 11 && !Allowed(s, FILTER_TAIL_ENDER))
        return false;
    return true;
}

bool FlagsAllow(const CPlayerListSettings& s, const CPlayer& p)
{
    if (!BattingOrderAllowed(s, p.mi_favouritePosition))
        return false;
    // Bowling types follow the flags' order from FILTER_FAST, so type 5 reads FILTER_FAST + 4,
    // which is FILTER_OFF_SPIN. Types outside 0 to 6 meet no bowling test.
    if (p.mi_bowlingType >= 1 && p.mi_bowlingType <= 6 &&
        !Allowed(s, static_cast<PlayerFilterFlag>(FILTER_FAST + p.mi_bowlingType - 1)))
        return false;
    const bool keeper = p.mi_keeperStatus == 1 || p.mi_keeperStatus == 2;
    if (p.mi_bowlingType == 0 && !keeper && !Allowed(s, FILTER_NONE))
        return false;
    // A keeper who also bowls must pass both tests: with type 1 he needs Fast and Wicket Keepers
    // set.
    if (keeper && !Allowed(s, FILTER_WICKET_KEEPERS))
        return false;
    if (p.mb_injured == 1 && !Allowed(s, FILTER_ALLOW_INJURIES))
        return false;
    if (p.mb_retiredTests == 1 && !Allowed(s, FILTER_ALLOW_TEST_RETIRED))
        return false;
    if (p.mb_retiredOdis == 1 && !Allowed(s, FILTER_ALLOW_ODI_RETIRED))
        return false;
    return true;
}

} // namespace playerfilter

void SearchPlayers(CPlayerListSettings settings, std::vector<int32_t>& out)
{
    using namespace playerfilter;
    // Swapping with an empty vector also gives up the old storage, which clear() would keep.
    std::vector<int32_t>().swap(out);
    const std::string text = Lowered(settings.ms_searchText);
    const bool onlyAvailable = settings.mb_filterFlags[FILTER_ONLY_AVAILABLE] == 1;
    // A chosen club that FindTeam does not find goes to the transfer check as 0.
    const int32_t club = onlyAvailable && FindTeam(settings.mi_furtherChoice) ? settings.mi_furtherChoice : 0;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CPlayer& p = g_Players[i];
        const std::string surname = screenkit::FieldText(p.ms_surname);
        if (surname.empty())
            continue;
        if (settings.mi_nationalityChoice > 0 && !p.IsEligibleFor(settings.mi_nationalityChoice))
            continue;
        if (p.mb_retired == 1)
            continue;
        if (onlyAvailable && GetTransferBlockReason(static_cast<int32_t>(i), club, true) != 0)
            continue;
        // The fragment may sit anywhere in the surname, in either case: "MIT" finds Smith. An
        // empty fragment lets every surname through.
        if (!text.empty() && Lowered(surname).find(text) == std::string::npos)
            continue;
        if (!FlagsAllow(settings, p))
            continue;
        out.push_back(static_cast<int32_t>(i));
    }
}

void ResetPlayerFilterFlags(CPlayerListSettings& settings)
{
    settings.mi_nationalityChoice = 0;
    // The + 1 is needed because fill stops before its end; without it Allow injuries would keep
    // its old value.
    std::fill(settings.mb_filterFlags + FILTER_OPENER, settings.mb_filterFlags + FILTER_ALLOW_INJURIES + 1,
              uint8_t{1});
}

// A row's index is also its box's index in the callers' spans, so reordering rows changes which
// flag each box sets.
const CFilterTick FILTER_WINDOW_TICK_PLACES[FILTER_WINDOW_TICKS] = {
    {5, 30, FILTER_OPENER},           {5, 50, FILTER_TOP_ORDER},      {5, 70, FILTER_MIDDLE_ORDER},
    {5, 90, FILTER_LATE_ORDER},       {5, 110, FILTER_TAIL_ENDER},    {150, 30, FILTER_FAST},
    {150, 50, FILTER_FAST_MEDIUM},    {150, 70, FILTER_MEDIUM_FAST},  {150, 90, FILTER_MEDIUM},
    {150, 110, FILTER_OFF_SPIN},      {150, 130, FILTER_LEG_SPIN},    {150, 150, FILTER_NONE},
    {150, 170, FILTER_WICKET_KEEPERS}, {5, 170, FILTER_ALLOW_INJURIES},
};

void AddFilterWindowTicks(CWindow& window, std::span<CTickBox*> boxes)
{
    for (int t = 0; t < FILTER_WINDOW_TICKS && static_cast<size_t>(t) < boxes.size(); ++t) {
        const CFilterTick& place = FILTER_WINDOW_TICK_PLACES[t];
        auto* box = new CTickBox();
        box->SetRect(place.mi_x, place.mi_y, 20, 20);
        // Ticked matches the flags after ResetPlayerFilterFlags; for other settings, call
        // SetFilterWindowTicks afterwards.
        box->mb_checked = 1;
        window.AddChild(box);
        boxes[static_cast<size_t>(t)] = box;
    }
}

void ReadFilterWindowTicks(std::span<CTickBox* const> boxes, CPlayerListSettings& settings)
{
    // Flags without a box here, such as the retirement ones, keep their values.
    for (int t = 0; t < FILTER_WINDOW_TICKS && static_cast<size_t>(t) < boxes.size(); ++t)
        if (const CTickBox* box = boxes[static_cast<size_t>(t)])
            settings.mb_filterFlags[FILTER_WINDOW_TICK_PLACES[t].me_flag] = box->mb_checked ? 1 : 0;
}

void SetFilterWindowTicks(const CPlayerListSettings& settings, std::span<CTickBox* const> boxes)
{
    for (int t = 0; t < FILTER_WINDOW_TICKS && static_cast<size_t>(t) < boxes.size(); ++t)
        if (CTickBox* box = boxes[static_cast<size_t>(t)])
            box->mb_checked = settings.mb_filterFlags[FILTER_WINDOW_TICK_PLACES[t].me_flag] ? 1 : 0;
}
