// One frame: the screen, then what the shell puts on top of it.
#include "shell/frontend/FrameDrawing.h"

#include "shell/Game.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Window.h"
#include "shell/platform/Clock.h"
#include "shell/platform/System.h"
#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/Date.h"

namespace {

// Walks the whole button table, skipping empty slots and Continue. Continue's flag is left to the
// callers, which is how HideShellControlsExceptContinue keeps it as it was.
void SetNavigationVisible(uint8_t visible)
{
    const CShellControls& c = g_shellControls;
    for (int i = 0; i < CShellControls::BUTTON_COUNT; ++i)
        if (CButton* button = c.Buttons(i); button && button != c.m_continue.get())
            button->mb_visible = visible;
}

void HideOptionsWindow()
{
    if (g_shellControls.m_optionsWindow)
        g_shellControls.m_optionsWindow->mb_visible = 0;
}

} // namespace

// The order of the steps decides what covers what: the screen, then the frame or the modal window,
// the pointer, the dimming and the progress box. g_pSystem must exist by the time this runs.
void CGame::Render()
{
    if (mb_inactive || !g_pSystem->HasDevice())
        return;
    // A device that is not ready costs this frame: nothing is drawn or counted in mi_frames, and
    // the short sleep keeps a loop that calls Render again at once from spinning.
    if (g_pSystem->CheckDevice() != DEVICE_OK) {
        LoopClock().Sleep(50);
        return;
    }
    ++mi_frames;
    CCanvas& canvas = g_pSystem->Canvas();
    canvas.Clear(0xFF000000u);
    g_pSystem->BeginFrameMarks();
    g_pSystem->m_draw();
    if (mi_currentKind == SCREEN_FRAMED) {
        m_shellFramePanel.Draw();
    } else if (CWidget* top = m_shellFramePanel.ModalWidget()) {
        // Full-screen screens show no frame, but an open shell window (the
        // message box above all) is still drawn: it holds the screen's input.
        top->Draw();
    }
    // In a window the system's own cursor is used.
    if (!g_pSystem->mb_windowed && g_pSystem->mb_drawPointer) {
        // The progress overlay alone brings up the busy pointer, even while mb_busy is 0.
        const CSprite& pointer =
            mb_busy || g_progressOverlayOn ? g_pSystem->m_busyPointerSprite : g_pSystem->m_pointerSprite;
        pointer.Draw(g_pSystem->MouseX(), g_pSystem->MouseY());
    }
    // Comes after the pointer, which is darkened too, and before the progress box, which so keeps
    // its full brightness.
    if (mb_busy)
        DimWholeSurface();
    if (g_progressOverlayOn)
        DrawProgressBox();
    g_pSystem->EndFrameMarks();
    g_pSystem->Present();
}

void DrawFrontEndBackdrop(const char* title)
{
    if (!g_pGame)
        return;
    CGame& game = *g_pGame;
    DrawWidgetSprite(&game.m_background, 0, 0);
    // Only the background picture is dimmed; the frame pictures follow, so they keep their own
    // colours.
    DimWidgetRect(207, 103, 1019, 695);
    DrawWidgetSprite(&game.m_header, 0, 0);
    DrawWidgetSprite(&game.m_footer, 0, 723);
    DrawWidgetSprite(&game.m_sidebar, 0, 81);
    DrawWidgetSprite(&game.m_navBar, 207, 81);
    DrawWidgetText(512, 15, ALIGN_CENTRE, 0xFFFFFFFFu, &game.m_headlineFont, title);
}

void DrawFullScreenBackdrop(const char* title, int footerY)
{
    if (!g_pGame)
        return;
    CGame& game = *g_pGame;
    DrawWidgetSprite(&game.m_background, 0, 0);
    // The dimmed body starts at x = 4 instead of 207, as no side bar is drawn here.
    DimWidgetRect(4, 103, 1019, 695);
    DrawWidgetSprite(&game.m_header, 0, 0);
    DrawWidgetSprite(&game.m_footer, 0, footerY);
    DrawWidgetText(512, 15, ALIGN_CENTRE, 0xFFFFFFFFu, &game.m_headlineFont, title);
}

void DrawPageFrameImages()
{
    if (!g_pGame)
        return;
    CGame& game = *g_pGame;
    DrawWidgetSprite(&game.m_header, 0, 0);
    DrawWidgetSprite(&game.m_sidebar, 0, 81);
    DrawWidgetSprite(&game.m_navBar, 207, 81);
    DrawWidgetSprite(&game.m_footer, 0, 723);
}

void DrawPageFrame()
{
    if (!g_pGame)
        return;
    // Darkens whatever is already painted there, so a page calls this after its background and
    // before its own content.
    DimWidgetRect(207, 150, 1019, 715);
    DrawPageFrameImages();
    if (g_pGame->mb_showDate && g_pCalendar) {
        DrawWidgetText(10, 10, ALIGN_LEFT, 0xFFFFFFFFu, &g_pGame->m_titleFont, FormatDate(g_pCalendar->m_date));
        DrawWidgetText(10, 30, ALIGN_LEFT, 0xFFFFFFFFu, &g_pGame->m_titleFont, PageClockText());
    }
}

const char* PageClockText()
{
    if (!g_pCalendar)
        return "";
    const CCalendar& calendar = *g_pCalendar;
    if (calendar.mi_dayStep == DAYSTEP_SCOREBOARD)
        return FormatClockTime(AtEvening(calendar.m_date));
    // The sign is tested before the cast, since -1 would turn into a huge size_t. An index past
    // the end or an empty slot falls through to the calendar's time.
    if (calendar.mi_dayStep == DAYSTEP_MATCH_SCREEN && g_watchedMatch >= 0 &&
        static_cast<size_t>(g_watchedMatch) < g_LiveMatches.size() && g_LiveMatches[static_cast<size_t>(g_watchedMatch)])
        return FormatClockTime(g_LiveMatches[static_cast<size_t>(g_watchedMatch)]->m_clock);
    return FormatClockTime(calendar.m_date);
}

void DimWholeSurface()
{
    // CSystem::DimRect clamps its corners to the last pixel and fills up to
    // them, which would leave the last row and column bright.
    g_pSystem->mb_blendFill = 1;
    g_pSystem->Canvas().FillBlended(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT, BUSY_DIM_COLOUR);
    // The flag ends at 0 whatever it held before the call.
    g_pSystem->mb_blendFill = 0;
}

void DrawProgressBox()
{
    CSystem& sys = *g_pSystem;
    CFont* font = g_pGame ? &g_pGame->m_hintFont : &sys.m_systemFont;
    sys.FillRect(706, 23, 994, 102, 0xFF9B9B9Bu);
    // Inset by 2 pixels on each side, which leaves the grey fill beneath showing as a border.
    sys.FillRect(708, 25, 992, 100, 0xFF3169AAu);
    if (g_pCalendar)
        sys.DrawTextf(850, 28, ALIGN_CENTRE, 0xFFFFFFFFu, font, "%s", FormatDate(g_pCalendar->m_date));
    sys.FillRect(750, 52, 950, 60, 0xFF787878u);
    // The percentage is cut to whole steps; anything outside 0..100 stays
    // inside the bar.
    float percent = g_progressPercent;
    // The limits are tested before the cast because converting a float beyond int's range is
    // undefined; a NaN fails both tests and gives 0.
    int p = percent > 100.0f ? 100 : percent > 0.0f ? static_cast<int>(percent) : 0;
    // Two pixels per percent on a 200-pixel track: 37.8 is cut to 37 and the fill ends at x = 824.
    sys.FillRect(750, 52, 750 + 2 * p, 60, 0xFFFFFF00u);
    // The precision stops the read after PROGRESS_TEXT_SIZE - 1 characters even if no terminator
    // was found, and a '%' in the text is not taken for a format.
    sys.DrawTextInRect(710, 67, 988, 100, ALIGN_CENTRE, 0xFFFFFFFFu, font, "%.*s", int(PROGRESS_TEXT_SIZE - 1),
                       g_progressText);
}

void DrawOptionsWindowLabels()
{
    const CWindow* window = g_shellControls.m_optionsWindow.get();
    if (!window || !g_pGame)
        return;
    // Labels are placed from the window's corner, so they follow it when it moves.
    int x = window->mi_x;
    int y = window->mi_y;
    g_pSystem->DrawTextf(x + 65, y + 75, ALIGN_LEFT, 0xFFFFFFFFu, &g_pGame->m_titleFont, "Autosave");
    g_pSystem->DrawTextf(x + 65, y + 115, ALIGN_LEFT, 0xFFFFFFFFu, &g_pGame->m_titleFont, "Play Match View Sounds");
    g_pSystem->DrawTextf(x + SKIN_SELECTOR_X - 10, y + window->mi_titleHeight + SKIN_SELECTOR_Y + 4, ALIGN_RIGHT,
                         0xFFFFFFFFu, &g_pGame->m_titleFont, "Skin");
}

void HideShellControls()
{
    SetNavigationVisible(0);
    if (g_shellControls.m_continue)
        g_shellControls.m_continue->mb_visible = 0;
    HideOptionsWindow();
}

void HideShellControlsExceptContinue()
{
    SetNavigationVisible(0);
    HideOptionsWindow();
}

void ShowShellControls()
{
    // Shows every navigation button, whichever of them were visible before the hiding.
    SetNavigationVisible(1);
    if (g_shellControls.m_continue)
        g_shellControls.m_continue->mb_visible = 1;
}
