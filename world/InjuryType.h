#pragma once
// Kinds of injury a player can pick up. The saved game stores the record
// whole (40 bytes), so its layout is part of the file format.
#include <cstdint>

struct CInjuryType {
    int32_t mi_id = 0;
    char ms_name[28] = {};
    int32_t mi_runtime = 0;  // not in the database file; unused
    int32_t mi_daysOut = 0;  // injury days a player gets with this injury

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("id", r.mi_id);
        v.Text("name", r.ms_name);
        v.Field("runtime", r.mi_runtime);
        v.Field("daysOut", r.mi_daysOut);
    }
};
