/*
 * Holds the series mode's state as the program starts: nothing scheduled or tallied, and the next
 * new match kind set to Test. Countries start at -1 because 0 is a valid index.
 */
#include "world/SeriesState.h"

std::vector<CSeriesMatch> g_seriesSchedule;
int32_t g_seriesMatchCount = 0;
int32_t g_seriesMatchIndex = -1;
int32_t g_seriesHomeTeam = -1;
int32_t g_seriesAwayTeam = -1;
uint8_t g_seriesHomeHuman = 1;
uint8_t g_seriesAwayHuman = 0;
int32_t g_seriesNewMatchKind = SERIESMATCH_TEST;
int32_t g_seriesTestCount = 0;
int32_t g_seriesOdiCount = 0;
int32_t g_seriesT20Count = 0;
std::vector<int32_t> g_seriesVenues;
char g_seriesTitle[SERIES_TEXT_SIZE] = {};
char g_seriesStatusText[SERIES_TEXT_SIZE] = {};
int32_t g_seriesHomeWins = 0;
int32_t g_seriesAwayWins = 0;
int32_t g_seriesDraws = 0;
int32_t g_seriesTies = 0;
uint8_t g_seriesStarted = 0;
CFixture g_seriesFixture;
