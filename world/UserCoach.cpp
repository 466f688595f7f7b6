/*
 * Gives a new user coach and his player lists their starting flags and options.
 */
#include "world/UserCoach.h"

#include <algorithm>

std::vector<CUserCoach> g_UserCoaches;

CPlayerListSettings::CPlayerListSettings()
{
    std::fill(mb_filterFlags + 2, mb_filterFlags + 18, uint8_t{1});
}

CUserCoach::CUserCoach()
{
    InitOptions();
}

void CUserCoach::InitOptions()
{
    mb_options[0] = 1;
    mb_options[1] = 0;
    mb_options[2] = 1;
}
