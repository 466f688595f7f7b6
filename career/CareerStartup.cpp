#include "career/CareerStartup.h"

#include "world/WorldLoad.h"

void InitialiseCareerWorld() {}

void InstallCareerStartup() { SetStartupSeam(StartupSeam::CAREER_INIT, InitialiseCareerWorld); }
