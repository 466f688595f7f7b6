#pragma once
// The batsman's skill for a stroke, shared by every step of the ball that
// needs it (the choice of stroke, the stroke itself, fielding).
#include "world/Player.h"

// The striker's skill for a shot: his four batting skills (front foot, back
// foot, off side, on side) weighted by the shot's row. Any code that is not
// a stroke uses the leave's weights.
float ShotSkillFor(const CPlayer& player, int shot);
