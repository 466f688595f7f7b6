#include "career/CareerStartup.h"

#include "career/ClubSquads.h"
#include "career/Internationals.h"
#include "career/NationalSquads.h"
#include "career/SaveSeam.h"
#include "world/WorldLoad.h"

void InitialiseCareerWorld()
{
    // The youth intake comes first: the national squads are picked from
    // the filled club squads.
    FillTeamSquadsWithYouth();
    SetTeamSalaryBudgets();
    AutoSelectAllCountrySquads();
}

void InstallCareerStartup()
{
    SetStartupSeam(StartupSeam::CAREER_INIT, InitialiseCareerWorld);
    InstallInternationalLookups();
    InstallSavedGameWriter();
}
