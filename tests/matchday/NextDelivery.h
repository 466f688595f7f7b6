#pragma once
// The next delivery a match bowls, for tests that change what a bowler will
// bowl and then watch the ball come. The test plays the match on its own way
// (given the moment to stop); the first ball its current innings logs after
// the entries already there comes back as a copy, since the log grows and
// may move while the match goes on.
#include "engine/Innings.h"
#include "engine/Match.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// playOn(done) plays the match until done() holds or it gives up.
inline std::optional<COverSummary> NextDelivery(CMatch& m,
                                                const std::function<void(const std::function<bool()>&)>& playOn)
{
    const std::vector<COverSummary>& log = m.CurrentInnings().mv_overSummaries;
    const size_t before = log.size();
    const auto firstBall = [&]() -> const COverSummary* {
        for (size_t i = before; i < log.size(); ++i)
            if (log[i].IsBall())
                return &log[i];
        return nullptr;
    };
    playOn([&] { return firstBall() != nullptr; });
    if (const COverSummary* ball = firstBall())
        return *ball;
    return std::nullopt;
}
