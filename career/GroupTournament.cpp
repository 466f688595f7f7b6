// Group tournaments of national sides.
#include "world/Competition.h"
