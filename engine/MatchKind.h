#pragma once
// How a kind of match is played where this game shapes it beyond the common
// rules of the engine. Only the twenty-over matches are shaped: their
// hitting, risks and interval are set here, in one place, so that the
// engine asks the match's kind rather than testing its type; every other
// kind plays by the common rules (the defaults below).
struct CMatchKindPlay {
    // Strokes of intent (contact classes 19002 to 19004) carry this many
    // times as far.
    float mf_strokePower = 1.0f;
    // The middle overs hit as the first quarter of the innings does (the
    // twenty-over hitting's early factors run to the last fifth).
    bool mb_middleOversHitEarly = false;
    // The striker's risks count his energy as at most this.
    float mf_riskEnergyCap = 100.0f;
    // Minutes between the innings of a limited-overs match; below 0 the
    // second innings starts at the end of lunch of the day's conditions.
    int mi_inningsBreakMinutes = -1;
};

// The common rules.
inline constexpr CMatchKindPlay COMMON_PLAY{};

// Twenty-over matches (types 7 and 8).
inline constexpr CMatchKindPlay TWENTY_OVER_PLAY{
    .mf_strokePower = 1.5f,
    .mb_middleOversHitEarly = true,
    .mf_riskEnergyCap = 80.0f,
    .mi_inningsBreakMinutes = -1,
};

// The play of the match type's kind.
const CMatchKindPlay& MatchKindPlay(int matchType);
