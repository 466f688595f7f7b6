#pragma once
// The parts of "frame_bench match" and "frame_bench frontend": each prints
// its own figures.
#include "engine/Match.h"
#include "shell/Game.h"
#include "world/Calendar.h"

#include <memory>

class CHeadlessGame;
#include <vector>

double ThreadCpuMs();
// One mouse event (SDL_MOUSEMOTION, or a left button's SDL_MOUSEBUTTONDOWN
// or SDL_MOUSEBUTTONUP) at (x, y) handled as the main loop would, then one
// tick.
void MouseEvent(CGame& game, uint32_t type, int x, int y);
// The median and slowest of the times, counted in `unit` (frames, runs).
void PrintTimes(const char* what, std::vector<double> times, const char* unit = "frames");
// Frames of the whole screen, timed.
std::vector<double> TimeFrames(CGame& game, int frames);
// One live match of the day as the day advance makes it, tossed, home bats.
std::unique_ptr<CMatch> DayMatch(int id, int competition, int home, int away, const CDate& day);
// The user answers every popup and window at once.
void AnswerEverything(CMatch& m);

// The scorecard screen's pages on the match after its 300 balls.
void ScorecardBench(CGame& game, CMatch& m, int frames);
// The player panel's batsman innings page and bowler Tactics page, the plan
// editor and the field editor while dragging, on the match after its 300
// balls (FrameBenchMatchPanels.cpp).
void MatchPanelsBench(CGame& game, CMatch& m, int frames);
// The toss screen with both elevens' photos.
void TossBench(CGame& game, CCalendar& calendar, int frames);
// The CPU time of Continue at close of play and of Autoplay with two other
// four-day matches live.
void EndOfDayBench(CGame& game, CCalendar& calendar);

// The loading screen's slowest tick over the generated game folder, then
// the menu's and the new-career screen's frames.
int FrontEndBench(CHeadlessGame& headless, int frames);

// The office pages on a career of the generated world: today's fixtures
// and scoreboard (their Refresh calls and frames) and the home page (its
// Enter and frames) after a season's cup matches (FrameBenchOffice.cpp).
// Makes its own headless game.
int OfficeBench(int frames);

// The player page on a career whose club has finished two matches: its
// Enter and its builds, and each page's frame (FrameBenchSquad.cpp). Makes
// its own headless game.
int SquadBench(int frames);

// "frame_bench competitions": the competition centre over a played season
// (FrameBenchCompetitions.cpp).
int CompetitionsBench(int frames);

// "frame_bench series": the international-series screen's three views, the
// Play tick of a computer-only Test and Output to HTML
// (FrameBenchSeries.cpp). Makes its own headless game.
int SeriesBench(int frames);
// "frame_bench network": the network game's set-up page with the server
// holding eight clients (FrameBenchNetwork.cpp). Makes its own headless game.
int NetworkBench(int frames);
