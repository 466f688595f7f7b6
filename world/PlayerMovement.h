#pragma once
// The log of players who joined and left the clubs. A saved career stores
// each line as one 100-byte image, so the layout is part of the file format.
// The log's texts and the rest of its handling belong to the career code.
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

    friend bool operator==(const CPlayerMovement&, const CPlayerMovement&) = default;
};

extern std::vector<CPlayerMovement> g_PlayerMovements;

// Appends a line dated today (the calendar's current date).
void AppendPlayerMovement(int32_t from, int32_t to, int32_t player);
