#pragma once
// The match engine's tactical vocabulary: named fielding positions, field
// settings that put the nine fielders on nine of them, and bowling plans.
//
// The saved game stores fielding positions and field settings whole, so
// their layouts are part of the file format; bowling plans are written field
// by field with their deliveries as 24-byte images.
#include <cstdint>
#include <vector>

// A fielding position, named by its index in g_FieldingPositions.
struct CFieldingPosition {
    char ms_name[39] = {};     // e.g. "Bat/Pad"
    int32_t mi_x = 0;          // on the field diagram, pixels
    int32_t mi_y = 0;
    uint8_t mb_planFlag = 0;   // counted by the bowling-plan editor
    uint8_t mb_legBehindSquare = 0; // behind square on the leg side
    int32_t mi_attack = 0;
    uint8_t mb_loaded = 0;     // 1 after loading

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Text("name", r.ms_name);
        v.Pad(1);
        v.Field("x", r.mi_x);
        v.Field("y", r.mi_y);
        v.Field("planFlag", r.mb_planFlag);
        v.Field("legBehindSquare", r.mb_legBehindSquare);
        v.Pad(2);
        v.Field("attack", r.mi_attack);
        v.Field("loaded", r.mb_loaded);
        v.Pad(3);
    }
};

struct CFieldSetting {
    static constexpr int FIELDERS = 9;

    char ms_name[49] = {};
    char ms_description[254] = {};
    int32_t mi_id = 0;                   // the setting's row in its file, from 0
    int32_t mi_positions[FIELDERS] = {}; // indices into g_FieldingPositions
    uint8_t mb_keeperUp = 0;             // the keeper stands up to the stumps
    uint8_t mb_spare = 0;                // 0 after loading
    int32_t mi_attackSum = 0;            // attack values of the nine positions

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Text("name", r.ms_name);
        v.Pad(1);
        v.Text("description", r.ms_description);
        v.Pad(4);
        v.Field("id", r.mi_id);
        v.Array("positions", r.mi_positions);
        v.Field("keeperUp", r.mb_keeperUp);
        v.Field("spare", r.mb_spare);
        v.Pad(2);
        v.Field("attackSum", r.mi_attackSum);
    }
};

// Length codes 8001..8004 and movement codes 9001..9011 belong to the delivery.
struct CBowlingPlanBall {
    int32_t mi_fieldSetting = 0; // a row of g_FieldSettings
    int32_t mi_side = 0;         // 0 over the wicket, 1 round the wicket
    int32_t mi_length = 0;       // 8001..8004
    int32_t mi_movement = 0;     // 9001..9011
    int32_t mi_further = 0;      // kept and copied with the ball
    int32_t mi_effort = 0;       // 0..10

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("fieldSetting", r.mi_fieldSetting);
        v.Field("side", r.mi_side);
        v.Field("length", r.mi_length);
        v.Field("movement", r.mi_movement);
        v.Field("further", r.mi_further);
        v.Field("effort", r.mi_effort);
    }
};

struct CBowlingPlan {
    int32_t mi_id = 0;
    char ms_name[29] = {};
    char ms_description[99] = {};
    int32_t mi_sideBall = 0;     // the ball whose side gives the delivery side
    std::vector<CBowlingPlanBall> mv_balls;
    uint8_t mb_pace = 0;         // offered to pace bowlers
    uint8_t mb_spin = 0;         // offered to spin bowlers
    uint8_t mb_restriction = 0;  // may be used while fielding restrictions apply
    uint8_t mb_edited = 0;       // set by the bowling-plan editor
    float mf_totalEffort = 0.0f; // sum of the balls' efforts

    // The field setting of ball n; 0 for a ball the plan does not have.
    int GetBallFieldSetting(int n) const
    {
        return n >= 0 && n < static_cast<int>(mv_balls.size()) ? mv_balls[n].mi_fieldSetting : 0;
    }
};
