#pragma once
// The daily world updates of the morning's processing.

// The money of the 28th: every club's monthly handout and its wages.
void PayMonthEnd();

// The daily fitness, recoveries and new injuries of every player.
void UpdatePlayerCondition();
