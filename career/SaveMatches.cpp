// Blocks 33 (live matches) and 34 (finished matches), the extension
// sections that keep what their entries leave out, and the ball in play.
#include "career/SaveMatches.h"

#include "career/SaveFile.h"

namespace save {

namespace {

// A match list's entry: a new match (every field zero but what the
// constructor sets) read into, or the match written.
template <class D>
struct OwnedMatch {
    D describe;

    template <class V>
    void operator()(V& v, std::unique_ptr<CMatch>& match) const
    {
        if constexpr (V::kReading)
            match = std::make_unique<CMatch>();
        describe(v, *match);
    }
};

const char* ListName(bool live)
{
    return live ? "liveMatches" : "finishedMatches";
}

} // namespace

template <class V>
void MatchesBlock(V& v, std::vector<std::unique_ptr<CMatch>>& matches, bool live)
{
    const OwnedMatch<MatchSave> entry{MatchSave{live}};
    v.List(ListName(live), matches, entry, live ? LIVE_MATCH_ENTRY_BASE_SIZE : FINISHED_MATCH_ENTRY_BASE_SIZE);
}

template <class V>
void MatchesExtension(V& v, std::vector<std::unique_ptr<CMatch>>& matches, bool live)
{
    // Every match of the block is in place by now.
    v.Entries(ListName(live), matches, [live](V& w, std::unique_ptr<CMatch>& match) {
        if constexpr (V::kReading) {
            if (!match) {
                w.Fail("a match the block did not hold");
                return;
            }
        }
        MatchRestSave{live}(w, *match);
    });
}

template <class V>
void BallInPlayExtension(V& v, CBallInPlay& ball)
{
    BallInPlaySave{}(v, ball);
}

SAVE_INSTANTIATE(MatchesBlock, std::vector<std::unique_ptr<CMatch>>&, bool)
SAVE_INSTANTIATE(MatchesExtension, std::vector<std::unique_ptr<CMatch>>&, bool)
SAVE_INSTANTIATE(BallInPlayExtension, CBallInPlay&)

} // namespace save
