// Blocks 33 (live matches) and 34 (finished matches).
#include "career/SaveFile.h"

namespace save {

template <class V>
void MatchesBlock(V& v, std::vector<std::unique_ptr<CMatch>>& matches, bool live)
{
    Unheld(v, live ? "live matches" : "finished matches", matches);
}

template <class V>
void MatchesExtension(V& v, std::vector<std::unique_ptr<CMatch>>& matches, bool live)
{
    Unheld(v, live ? "live matches" : "finished matches", matches);
}

template <class V>
void BallInPlayExtension(V& v, CBallInPlay& ball)
{
    (void)v;
    (void)ball;
}

SAVE_INSTANTIATE(MatchesBlock, std::vector<std::unique_ptr<CMatch>>&, bool)
SAVE_INSTANTIATE(MatchesExtension, std::vector<std::unique_ptr<CMatch>>&, bool)
SAVE_INSTANTIATE(BallInPlayExtension, CBallInPlay&)

} // namespace save
