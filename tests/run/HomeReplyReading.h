#pragma once
// How the window run reads the home page's reply buttons off a picture of
// the screen: whether an item waits for a reply, whether the buttons have
// gone once it is answered, and whether the first reply is "Accept job" (a
// job offered by another club, which the run declines with the second
// reply) or a longer caption such as the contract reminder's "Ask assistant
// to handle" (which it accepts). The run cannot read words, so it tells the
// captions apart by where their white text starts: the game centres a
// caption on its button, and the short one starts much further in.
//
// The window run meets a job offer only when the world's coaching market
// happens to pick its coach, so a fast test draws the real home page with
// each item and reads it with these very functions: a change of the
// buttons' drawing fails there, not hours into a window run.
#include "tests/shell/WindowRunKit.h"

#include <cstddef>
#include <cstdint>

namespace homereplyreading {

using windowrun::CPicture;
using windowrun::CRect;
using windowrun::HOME_POSITIVE;

// The second reply button, right of the first.
constexpr CRect HOME_NEGATIVE{430, 610, 200, 20};
// A first reply whose caption starts further in than this from the
// button's left edge is a short one: "Accept job", where the contract
// reminder's "Ask assistant to handle" starts 17 in.
constexpr int SHORT_CAPTION_INSET = 45;

// An item waits for a reply: the first reply button is shown. (`left` and
// `top` place the game's canvas on the picture.)
inline bool ReplyWaits(const CPicture& p, int left, int top)
{
    return windowrun::Share(p, left, top, HOME_POSITIVE, windowrun::ButtonBlue) > 0.5;
}

// The reply buttons have gone: hardly any of the first one's blue is left.
inline bool RepliesGone(const CPicture& p, int left, int top)
{
    return windowrun::Share(p, left, top, HOME_POSITIVE, windowrun::ButtonBlue) <= 0.1;
}

// How far in from the first reply button's left edge its caption's white
// text starts; -1 when the button shows no white text.
inline int FirstCaptionInset(const CPicture& p, int left, int top)
{
    for (int x = HOME_POSITIVE.x; x < HOME_POSITIVE.x + HOME_POSITIVE.w; ++x)
        for (int y = HOME_POSITIVE.y; y < HOME_POSITIVE.y + HOME_POSITIVE.h; ++y) {
            const int px = left + x;
            const int py = top + y;
            if (px < 0 || py < 0 || px >= p.mi_width || py >= p.mi_height)
                continue;
            const uint8_t* c = &p.mv_rgb[(static_cast<size_t>(py) * p.mi_width + px) * 3];
            if (c[0] > 200 && c[1] > 200 && c[2] > 200)
                return x - HOME_POSITIVE.x;
        }
    return -1;
}

// The first reply's caption is "Accept job": a job offered elsewhere.
inline bool OffersAJob(const CPicture& p, int left, int top)
{
    return FirstCaptionInset(p, left, top) > SHORT_CAPTION_INSET;
}

} // namespace homereplyreading
