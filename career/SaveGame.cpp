// The saved-game file: frame, staging and commit. (Being built.)
#include "career/SaveGame.h"
#include "career/SaveWalk.h"
