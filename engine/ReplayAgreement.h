#pragma once
// Whether a watched ball's stored replay tells the ball as the match booked
// it. The replay's wicket byte (the highlights' "Wickets", the pitch map's
// wicket marks, the replay's score line) and its out lines ("OUT! Caught!",
// the catch line with the catcher's name, "Run out!", "OUT! Bowled",
// "OUT! It's been given!") must agree with the ball's booked outcome and
// with the scorecard's line of the batsman out: a ball booked without a
// wicket shows none, a wicket shows its own kind and names its own fielder.
#include <string>

class CMatch;

// "" when replay `index` of the match agrees with its ball as booked;
// otherwise what disagrees, in a few words. The out lines are read only
// while the replay still holds its events (ReplayStore.h): look at a replay
// as soon as it is stored.
std::string ReplayDisagreement(const CMatch& match, int index);
