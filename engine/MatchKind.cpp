/*
 * Returns one of two compile-time constant records by reference, chosen by match type.
 */
#include "engine/MatchKind.h"

#include "engine/Match.h"

const CMatchKindPlay& MatchKindPlay(int matchType)
{
    return IsTwentyOverType(matchType) ? TWENTY_OVER_PLAY : COMMON_PLAY;
}
