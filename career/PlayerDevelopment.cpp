// Player development and retirement.
#include "career/CareerSeams.h"
#include "career/Transfers.h"

void DecideRetirements() { NoteCareerStep("DecideRetirements"); }
void SeasonEndDevelopment() { NoteCareerStep("SeasonEndDevelopment"); }
