#pragma once
// The player filter: a settings record (a name fragment, a nationality, the
// batting-order bands, the bowling types, keepers, injuries, international
// retirement and, optionally, whether a club could sign the player now)
// turned into the list of players who pass it. The player search runs it
// for its filter window; the national page for its pool of players.
#include "world/UserCoach.h"

#include <cstdint>
#include <span>
#include <vector>

class CTickBox;
class CWindow;

// The settings' flag bytes by what they allow; a cleared flag drops the
// players it names.
enum PlayerFilterFlag : int {
    FILTER_ALLOW_TEST_RETIRED = 0,
    FILTER_ALLOW_ODI_RETIRED,
    FILTER_OPENER,        // batting order 1 and 2
    FILTER_TOP_ORDER,     // 3 to 6
    FILTER_MIDDLE_ORDER,  // 6 and 7
    FILTER_LATE_ORDER,    // 8 and 9
    FILTER_TAIL_ENDER,    // 10 and 11
    FILTER_FAST,          // bowling types 1 to 6
    FILTER_FAST_MEDIUM,
    FILTER_MEDIUM_FAST,
    FILTER_MEDIUM,
    FILTER_OFF_SPIN,
    FILTER_LEG_SPIN,
    FILTER_SPARE,         // not read
    FILTER_NONE,          // bowling type 0, keepers excepted
    FILTER_WICKET_KEEPERS, // keeper status 1 or 2, whatever they bowl
    FILTER_ALLOW_INJURIES,
    FILTER_LIMIT_TO_NATIONALITY, // not read: the nationality choice alone decides
    FILTER_ONLY_AVAILABLE,       // set: only players the settings' club may approach now
};
static_assert(FILTER_ONLY_AVAILABLE + 1 == CPlayerListSettings::FILTER_FLAGS);

// Every player who passes the settings, in table order; `out` is emptied
// first. Players without a surname and retired players never pass.
void SearchPlayers(CPlayerListSettings settings, std::vector<int32_t>& out);

// The nationality choice back to any and the flags from Opener to Allow
// injuries set; the text, the club, the retirement flags, Limit to
// nationality and Only available players stay as they are.
void ResetPlayerFilterFlags(CPlayerListSettings& settings);

// The filter window's tick boxes that the player search and the national
// page's pool share, in this order: the five batting bands, the six bowling
// types, None, Wicket Keepers and Allow injuries. Each sits at (x, y) from
// the window's corner and sets one flag; a page labels them itself.
struct CFilterTick {
    int mi_x;
    int mi_y;
    PlayerFilterFlag me_flag;
};
constexpr int FILTER_WINDOW_TICKS = 14;
extern const CFilterTick FILTER_WINDOW_TICK_PLACES[FILTER_WINDOW_TICKS];

// The shared boxes made (20 x 20, ticked) into the first FILTER_WINDOW_TICKS
// entries of `boxes` and added to the window; the caller owns them.
void AddFilterWindowTicks(CWindow& window, std::span<CTickBox*> boxes);
// The shared boxes' ticks into the settings' flags, and the flags back into
// the boxes; a missing box is passed over.
void ReadFilterWindowTicks(std::span<CTickBox* const> boxes, CPlayerListSettings& settings);
void SetFilterWindowTicks(const CPlayerListSettings& settings, std::span<CTickBox* const> boxes);
