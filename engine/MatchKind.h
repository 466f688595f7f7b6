#pragma once
// How a kind of match is played where this game shapes it beyond the common
// rules of the engine. Only the twenty-over matches are shaped: their
// hitting, risks, running, extras and interval are set here, in one place,
// so that the engine asks the match's kind rather than testing its type;
// every other kind plays by the common rules (the defaults below).
#include <cstdint>

struct CMatchKindPlay {
    // Strokes of intent (contact classes 19002 to 19004) along the ground
    // carry this many times as far.
    float mf_strokePower = 1.0f;
    // The middle overs hit as the first quarter of the innings does (the
    // twenty-over hitting's early factors run to the last fifth).
    bool mb_middleOversHitEarly = false;
    // The striker's risks count his energy as at most this.
    float mf_riskEnergyCap = 100.0f;
    // Percent of the strokes of each contact class (19000 to 19004) that
    // the batsman means to hit in the air.
    int8_t mi_loftPercent[5] = {0, 0, 0, 0, 0};
    // A lofted stroke's height, base + rand() % range; a range of 0 keeps
    // the stroke's own (the hook keeps its own always).
    int16_t mi_loftHeightBase = 0;
    int16_t mi_loftHeightRange = 0;
    // The batsmen back themselves for a run: they set off when they would
    // make their ground within this many view ticks after the ball is
    // expected back at the stumps. (A second run is still only turned for
    // when it is safe.)
    int32_t mi_runMargin = 0;
    // A massive hit along the ground runs on as any other ground stroke;
    // only one in the air comes down where its carry says.
    bool mb_massiveCarryInAirOnly = false;
    // The chance of a wide, times this.
    float mf_wideFactor = 1.0f;
    // Minutes between the innings of a limited-overs match; below 0 the
    // second innings starts at the end of lunch of the day's conditions.
    int32_t mi_inningsBreakMinutes = -1;
};

// The common rules.
inline constexpr CMatchKindPlay COMMON_PLAY{};

// Twenty-over matches (types 7 and 8). By the common rules a first innings
// makes about 105 at 5.3 an over, most of its wickets bowled or lbw and few
// caught. Here the hitting of the middle overs, the stroke power and the
// risk cap bring it to about 154 at 7.8; two strokes of intent in five (one
// in four of the neutral class) go up, flat, so that about half the wickets
// are caught and some six sixes and fourteen fours come an innings; the
// batsmen back themselves for the single (some twenty-three an innings); a
// massive hit along the ground no longer sends the field to where it would
// have come down, which had the batsmen misjudge their runs (three wickets
// in ten were run outs, now about one in fourteen); wides are called three
// times as often, for some six or seven extras an innings; and the innings
// break lasts twenty minutes.
inline constexpr CMatchKindPlay TWENTY_OVER_PLAY{
    .mf_strokePower = 1.35f,
    .mb_middleOversHitEarly = true,
    .mf_riskEnergyCap = 90.0f,
    .mi_loftPercent = {0, 0, 25, 40, 40},
    .mi_loftHeightBase = 5,
    .mi_loftHeightRange = 15,
    .mi_runMargin = 100,
    .mb_massiveCarryInAirOnly = true,
    .mf_wideFactor = 3.0f,
    .mi_inningsBreakMinutes = 20,
};

// The play of the match type's kind.
const CMatchKindPlay& MatchKindPlay(int matchType);
