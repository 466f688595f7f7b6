// The match player: a recording file played on its own screen.
#include "screens/competitions/MatchPlayerScreen.h"

#include "career/ShellHooks.h"
#include "engine/ReplayList.h"
#include "engine/ReplayStore.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/gui/Panel.h"

#include <string>

CPanel g_matchPlayerPanel;
CButton* g_matchPlayerButtons[PLAYERBUTTON_COUNT] = {};

namespace matchplayer {


struct CButtonInfo {
    int x;
    const char* caption;
    const char* hint;
};
constexpr CButtonInfo BUTTONS[PLAYERBUTTON_COUNT] = {
    {200, "||", "Stop video"}, {300, "<<", "Rewind"}, {400, "|>", "Play"},
    {500, ">>", "Forward"},    {600, "Exit", "Quit the video player"},
};

// The recording read afresh. The player stops first, so that it starts
// over the new list; a file that is missing or does not read whole leaves
// an empty list, never one loaded earlier from another file.
void LoadRecording()
{
    g_recordingPlayerOn = 0;
    g_recordingIndex = 0;
    if (!ReadEventListFile(MATCH_PLAYER_FILE)) {
        g_ReplayList = CReplayList();
        ForgetEventListReplays();
        ShellDebugLog((std::string("Match player: the recording ") + MATCH_PLAYER_FILE + " could not be read").c_str());
    }
    ResetEventListPlayer();
}

void Centred(int y, const std::string& text)
{
    DrawWidgetText(512, y, ALIGN_CENTRE, WHITE, screenkit::SmallFont(), text.c_str());
}

} // namespace matchplayer

void MatchPlayerScreen_Enter()
{
    using namespace matchplayer;
    CreateHighlightsWindow();
    LoadRecording();
    for (int b = 0; b < PLAYERBUTTON_COUNT; ++b) {
        g_matchPlayerButtons[b] = NewButton(BUTTONS[b].x, 520, 60, 30, BUTTONS[b].caption, BUTTONS[b].hint);
        g_matchPlayerPanel.AddWidget(g_matchPlayerButtons[b]);
    }
}

void MatchPlayerScreen_Leave()
{
    g_matchPlayerPanel.RemoveAll();
    g_matchPlayerPanel.mv_widgets.shrink_to_fit();
    for (CButton*& b : g_matchPlayerButtons)
        screenkit::DeleteWidget(b);
    DestroyHighlightsWindow();
}

void MatchPlayerScreen_HandleInput()
{
    // The transport buttons have no action; their clicks are taken.
    for (int b = 0; b < PLAYERBUTTON_EXIT; ++b)
        screenkit::Clicked(g_matchPlayerButtons[b]);
    if (screenkit::Clicked(g_matchPlayerButtons[PLAYERBUTTON_EXIT]) && g_pGame)
        g_pGame->mb_running = 0;
}

void MatchPlayerScreen_Draw()
{
    using namespace matchplayer;
    Centred(50, "Tervalle Match Player");
    Centred(65, screenkit::Printed("%d of %zu", g_recordingIndex, g_ReplayList.mv_replays.size()));
    if (const CBallReplay* replay = CurrentReplay())
        Centred(80, screenkit::Printed("%d of %d", replay->mi_currentTime, replay->mi_endTime));
    g_matchPlayerPanel.Draw();
}
