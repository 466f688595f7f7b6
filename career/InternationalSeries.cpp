// Bilateral series and the international ranking tables.
#include "career/CareerSeams.h"
#include "career/Internationals.h"
#include "world/Competition.h"
#include "world/International.h"

void RecomputeRankingTables(CCompetition&, int32_t kind) { NoteCareerStep("RecomputeRankingTables", kind); }

void InstallInternationalLookups() {}
