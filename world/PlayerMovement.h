#pragma once
// The log of players who joined and left the clubs. A saved career stores
// each line as one 100-byte image, so the layout is part of the file format.
#include "world/Date.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Special origins and destinations of a line.
enum MovementEnd : int32_t {
    MOVEMENT_NONE = 0,           // from nowhere / released
    MOVEMENT_RETIRED = -1,       // to
    MOVEMENT_YOUTH = -2,         // from: a youth intake
    MOVEMENT_CHAIRMAN = -3,      // from: a chairman's purchase
};

// One line of the log (100 bytes).
struct CPlayerMovement {
    static constexpr size_t NAME_SIZE = 52;

    CDate m_date;                       // 0; its season id is the line's season
    int32_t mi_from = 0;                // 36: a club id or a MovementEnd
    int32_t mi_to = 0;                  // 40: a club id or a MovementEnd
    int32_t mi_player = 0;              // 44: player index, -1 once the name is stored
    char ms_storedName[NAME_SIZE] = {}; // 48: "first surname", once frozen

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Record("date", r.m_date);
        v.Field("from", r.mi_from);
        v.Field("to", r.mi_to);
        v.Field("player", r.mi_player);
        v.Text("storedName", r.ms_storedName);
    }

    // Where he came from: "None", "Chairman purchased", "Youth" or
    // the club's name ("" for a club that is not in g_Teams).
    const char* GetFromText() const;
    // Where he went: "Released", "Retired" or the club's name (as above).
    const char* GetToText() const;
    // "first surname" of the player while the line names one (an index above
    // 0 inside g_Players; one static buffer), else the stored name.
    const char* GetPlayerName() const;
    // Freezes the line: the player's "first surname" is stored (an index of
    // 0, or one outside g_Players, keeps the stored text) and the index
    // becomes -1. A frozen line stays as it is. The career freezes every
    // line at the change of season, so the log outlives retired players.
    void StoreName();

    friend bool operator==(const CPlayerMovement&, const CPlayerMovement&) = default;
};

extern std::vector<CPlayerMovement> g_PlayerMovements;

// Appends a line dated today (the calendar's current date).
void AppendPlayerMovement(int32_t from, int32_t to, int32_t player);

// Which end of a line ListTeamMovements matches the club against.
enum MovementDirection : int {
    MOVEMENTS_OUT = 0, // lines whose origin is the club
    MOVEMENTS_IN = 1,  // lines whose destination is the club
};

// Empties `out` and fills it, in log order, with the index of every line
// whose destination (MOVEMENTS_IN; any other value than MOVEMENTS_OUT counts
// as in) or origin (MOVEMENTS_OUT) is the club and whose date lies in the
// season; a season id below 1 takes every season.
void ListTeamMovements(int32_t clubId, int32_t seasonId, int direction, std::vector<int32_t>& out);
