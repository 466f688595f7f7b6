/*
 * Sets up the 2D scene at once, but only registers LoadBallTextTables for later.
 */
#include "engine/EngineStartup.h"
#include "engine/ReplayList.h"
#include "engine/ViewScene.h"
#include "world/WorldLoad.h"

void InstallEngineStartup()
{
    g_viewScene.InitOnce();
    SetStartupSeam(StartupSeam::BALL_TEXT_TABLES, LoadBallTextTables);
}
