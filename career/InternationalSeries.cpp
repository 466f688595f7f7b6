// Bilateral series and the international ranking tables.
#include "career/CareerSeams.h"
#include "career/Internationals.h"
#include "world/Competition.h"
#include "world/International.h"

void RecomputeRankingTables(CCompetition&, int32_t kind) { NoteCareerStep("RecomputeRankingTables", kind); }

void InstallInternationalLookups() {}

// Filled in with the series code.
void CInternationalSeries::RecordResult(int32_t, int32_t) {}
void CInternationalSeries::ApplyOdiRankingPoints(int32_t, int32_t) {}
void CInternationalSeries::ApplyTestRankingPoints() {}
void CInternationalSeries::ClearTail() {}
std::string CInternationalSeries::GetMatchTitle() const { return ""; }
std::string CInternationalSeries::GetStatusText() const { return ""; }
