// Triangular one-day tournaments.
#include "world/International.h"
