#pragma once
// The daily world updates of the morning's processing.
#include <cstdint>

// The national association pays its clubs for their players: 20000 a
// month covers five eighths (six months in full and six at a quarter) of
// the wage bill of a squad of 22 to 25 players at what their ratings ask
// (about 400000 to 450000 a year), so that a club living within its means,
// with its gate money and prizes on top, keeps its balance from season to
// season.
constexpr float MONTHLY_HANDOUT = 20000.0f;

// The money of the 28th: every club's monthly handout and its wages.
void PayMonthEnd();

// The daily fitness, recoveries and new injuries of every player.
void UpdatePlayerCondition();
