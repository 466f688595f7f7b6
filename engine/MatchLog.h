#pragma once
// The match log: the notable moments of a match's play (days, innings,
// intervals, milestones, new ball, falls of wicket), one small fixed record
// each, turned into a line of text for the scorecard and the match report.
#include <cstdint>

enum MatchEventCode : int32_t {
    MATCHEVENT_DAY = 3001,        // value 1 day number
    MATCHEVENT_INNINGS = 3002,    // value 1 innings slot (-1 limited overs), value 2 batting side
    MATCHEVENT_INTERVAL = 3004,   // score at lunch, tea or close; value 10 kind 1..3
    MATCHEVENT_MILESTONE = 3005,  // a batsman's fifty, hundred, ...
    MATCHEVENT_NEW_BALL = 3006,   // as an interval with value 10 = 0
    MATCHEVENT_WICKET = 3007,     // fall of wicket with the partnership
    MATCHEVENT_ABANDONED = 3008,  // the engine gave the match up; value 1 the steps it took
};

// Value 10 of an interval entry.
enum IntervalKind : int32_t {
    INTERVAL_LUNCH = 1,
    INTERVAL_TEA = 2,
    INTERVAL_END_OF_DAY = 3,
};

constexpr int MATCH_EVENT_VALUES = 10;

struct CMatchEvent {
    int32_t mi_code = 0;                            // MatchEventCode
    int32_t mi_values[MATCH_EVENT_VALUES] = {};     // value 1 .. value 10

    int32_t Value(int n) const { return mi_values[n - 1]; }   // n = 1..10

    // The entry as one line of text, in one static buffer valid until the
    // next call. " " for a code or variant without a text.
    const char* GetText() const;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("code", r.mi_code);
        v.Array("values", r.mi_values);
    }
};
