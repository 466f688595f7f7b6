#pragma once
// What the shell draws over every screen: the shell frame panel on framed
// screens, the pointer in full screen, the dimming while the game is busy and
// the progress box of long work; also the Game Options window's labels and
// the switches that hide and show the shell's navigation controls.
#include <cstddef>
#include <cstdint>

// The progress box (g_progressOverlayOn, g_progressPercent,
// g_progressText) is the career's: long work inside a tick sets it and calls
// CGame::Render itself; it clears the flag when it is done.
#include "career/ShellHooks.h"

// The colour the busy dimming blends the surface with (the colour of
// CSystem::DimRect).
constexpr uint32_t BUSY_DIM_COLOUR = 0xFF232323u;

// The front end's page behind a screen's own content: the background
// picture, the dimmed content area, header, footer, side bar, navigation
// bar and the page's title centred in the header. Nothing without a game.
void DrawFrontEndBackdrop(const char* title);
// A full-screen page's backdrop: the background picture, the dimmed body,
// the header with the title centred in it and the footer at footerY.
// Nothing without a game.
void DrawFullScreenBackdrop(const char* title, int footerY);

// The skin's frame pictures: header, side bar, navigation bar and footer.
void DrawPageFrameImages();
// The standard frame of a framed page, over the page's own background: the
// dimmed content area, the frame pictures and, while the game's show-date
// flag is set, the calendar's date and PageClockText in the top left corner.
void DrawPageFrame();
// The time of day the pages show under the date: while the user's match is
// on (the day at its match-screen step) the watched match's own clock, at
// the day's close (its scoreboard step) "22:45", else the calendar's time.
const char* PageClockText();

// Dims every pixel of the surface, the last row and column included.
void DimWholeSurface();
// The progress box in the top right corner, drawn over the dimming.
void DrawProgressBox();

// The Game Options window's drawing callback: the labels of its tick boxes.
void DrawOptionsWindowLabels();

// Navigation controls: Exit, News, Squad, Records, the cup button, Player
// Search, Back, Forward, Options, Jobs and Goto Next Match; Continue; and the
// Game Options window.
void HideShellControls();               // all of them
void HideShellControlsExceptContinue(); // all but Continue
void ShowShellControls();               // the buttons and Continue; the window stays as it is
