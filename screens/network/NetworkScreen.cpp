#include "screens/network/NetworkScreen.h"

#include "career/ScreenIds.h"
#include "net/Pump.h"
#include "screens/network/NetworkScreens.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/TextBox.h"
#include "shell/platform/Clock.h"
#include "shell/platform/Log.h"
#include "world/CountText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

cCommClient g_commClient;
cCommServer g_commServer;

int32_t g_netScreenState = NETSTATE_IDLE;
uint32_t g_netLastTick = 0;
int32_t g_netFrameCounter = 0;

CPanel g_networkPanel;
CButton* g_networkBack = nullptr;
CButton* g_networkHost = nullptr;
CButton* g_networkConnect = nullptr;
CTextBox* g_networkAddressBox = nullptr;

namespace networkscreen {

// Both endpoints are pumped through this one (it keeps only scratch lists).
cPump g_pump;
// The server's newest log text: the reason of a start it refused.
std::string g_serverLastText;
// While the server checks its settings its texts are held back: a refusal
// reaches the log once, in the page's own line.
bool g_holdServerText = false;
std::string g_heldServerText;

// The lines written to the log file open now, and in this minute of the
// loop's clock (from its start), and those left out in it.
int g_netLogFileLines = 0;
int g_netLogMinuteLines = 0;
uint32_t g_netLogMinuteStart = 0;
int64_t g_netLogLeftOut = 0;

int LineCount(const std::string& text)
{
    return std::max(1, static_cast<int>(std::count(text.begin(), text.end(), '\n')));
}

// Writes to the open file; one that has had its lines goes to the old
// file's name first and the session goes on in a fresh one.
void WriteToFile(const std::string& text)
{
    const int lines = LineCount(text);
    if (g_netLog.IsOpen() && g_netLogFileLines + lines > NET_LOG_FILE_LINES) {
        g_netLog.Close();
        g_netLog.Flush(-1);
        std::rename(NET_LOG_FILE, NET_LOG_OLD_FILE);
        g_netLog.Open(NET_LOG_FILE);
        g_netLog.Printf("Earlier lines of this session are in %s.\n", NET_LOG_OLD_FILE);
        g_netLogFileLines = 1;
    }
    g_netLogFileLines += lines;
    g_netLog.Printf("%s", text.c_str());
}

// The count of the lines the last minute left out, once.
void ReportLeftOut()
{
    if (g_netLogLeftOut == 0)
        return;
    WriteToFile(std::to_string(g_netLogLeftOut) + " more lines of the network game were not written in a minute (at most " +
                std::to_string(NET_LOG_LINES_A_MINUTE) + " a minute).\n");
    g_netLogLeftOut = 0;
}

// Writes an endpoint's text within the minute's lines.
void WriteNetLog(const std::string& text)
{
    const uint32_t now = LoopClock().Milliseconds();
    if (now - g_netLogMinuteStart >= NET_LOG_MINUTE_MS) {
        ReportLeftOut();
        g_netLogMinuteStart = now;
        g_netLogMinuteLines = 0;
    }
    const int lines = LineCount(text);
    if (g_netLogMinuteLines + lines > NET_LOG_LINES_A_MINUTE) {
        g_netLogLeftOut += lines;
        return;
    }
    g_netLogMinuteLines += lines;
    WriteToFile(text);
}

void ClientLog(const std::string& text)
{
    WriteNetLog(text);
}

void ServerLog(const std::string& text)
{
    g_serverLastText = text;
    if (g_holdServerText)
        g_heldServerText += text;
    else
        WriteNetLog(text);
}

// The log closed, and what it kept in memory of that file dropped, so the
// next file begins with nothing of this one. Lines logged while no file was
// open (the settings' complaints) stay for the next file.
void CloseNetLog()
{
    if (!g_netLog.IsOpen())
        return;
    ReportLeftOut();
    g_netLog.Close();
    g_netLog.Flush(-1);
}

void OpenNetLog()
{
    CloseNetLog();
    g_netLog.Open(NET_LOG_FILE);
    g_netLogFileLines = 0;
    g_netLogMinuteLines = 0;
    g_netLogMinuteStart = LoopClock().Milliseconds();
    g_netLogLeftOut = 0;
}

// Disconnect shuts the sending side of a connected client and closes the
// socket of one in any other state: twice closes it whatever its state.
void CloseClient()
{
    g_commClient.Disconnect();
    g_commClient.Disconnect();
}

void SetButtonsUsable(bool usable)
{
    for (CButton* b : {g_networkHost, g_networkConnect}) {
        if (!b)
            continue;
        b->mb_disabled = usable ? 0 : 1;
        b->mi_state = WIDGET_NORMAL;
    }
}

std::string WithoutLineEnd(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// Starts the server as the settings say; the reason when it is not listening.
std::string StartServer()
{
    cServerSettings settings;
    settings.bindAddress = g_netSettings.ms_bindAddress;
    settings.port = g_netSettings.mi_port;
    settings.password = g_netSettings.ms_password;
    g_serverLastText.clear();
    g_heldServerText.clear();
    g_holdServerText = true;
    const int refused = g_commServer.Start(settings, ServerLog);
    g_holdServerText = false;
    if (refused != 0)
        return WithoutLineEnd(g_serverLastText);
    if (!g_heldServerText.empty())
        WriteNetLog(g_heldServerText);
    // The address is dotted: its answer, the bind and the listen come with
    // the first pump.
    g_commServer.ResolveHost(nullptr, 0);
    g_pump.Run(g_commServer);
    if (g_commServer.Running())
        return std::string();
    const int error = g_commServer.SetupError();
    return screenkit::Printed("cannot serve on %s port %d: %s", g_netSettings.ms_bindAddress,
                              static_cast<int>(g_netSettings.mi_port),
                              error != 0 ? std::strerror(error) : WithoutLineEnd(g_serverLastText).c_str());
}

} // namespace networkscreen

using namespace networkscreen;

void NetworkScreen_Enter()
{
    HideShellControls();
    // On the footer, below its rule.
    g_networkBack = NewButton(20, NETWORK_FOOTER_Y + 7, 110, 30, "Back");
    g_networkAddressBox = new CTextBox();
    g_networkAddressBox->SetRect(362, 340, 300, 30);
    g_networkAddressBox->SetCaption(g_netSettings.ms_serverAddress);
    g_networkHost = NewButton(362, 150, 300, 30, "Host a network game");
    g_networkConnect = NewButton(362, 300, 300, 30, "Connect to a network game");
    for (CWidget* w : std::initializer_list<CWidget*>{g_networkBack, g_networkHost, g_networkConnect,
                                                      g_networkAddressBox})
        g_networkPanel.AddWidget(w);
    g_netScreenState = NETSTATE_IDLE;
    if (g_pGame)
        g_pGame->mb_showDate = 0;
}

void NetworkScreen_Leave()
{
    g_networkPanel.RemoveAll();
    g_networkPanel.mv_widgets.shrink_to_fit();
    screenkit::DeleteWidget(g_networkBack);
    screenkit::DeleteWidget(g_networkHost);
    screenkit::DeleteWidget(g_networkConnect);
    screenkit::DeleteWidget(g_networkAddressBox);
    ShowShellControls();
    CloseNetworkGame();
}

const char* NetworkScreen_Title()
{
    static char title[160];
    switch (g_netScreenState) {
    case NETSTATE_SERVING:
        // Only the players logged in count: a connection still to log in is
        // not a client yet.
        std::snprintf(title, sizeof title, "Server running.... %s %s ip",
                      CountText(g_commServer.LoggedInCount(), "client", "clients").c_str(),
                      g_commServer.DottedAddress());
        break;
    case NETSTATE_CONNECTING:
        std::snprintf(title, sizeof title, "Connecting to remote PC... %d %s", g_netFrameCounter,
                      g_netSettings.ms_serverAddress);
        break;
    default:
        std::snprintf(title, sizeof title, "Setup Network Game");
        break;
    }
    return title;
}

void NetworkScreen_Draw()
{
    ++g_netFrameCounter;
    if (!g_pGame)
        return;
    // The footer reaches the surface's bottom edge, as on every page.
    DrawFullScreenBackdrop(NetworkScreen_Title(), NETWORK_FOOTER_Y);
    g_networkPanel.Draw();
}

void NetworkScreen_Update()
{
    if (g_netScreenState != NETSTATE_SERVING && g_netScreenState != NETSTATE_CONNECTING)
        return;
    const uint32_t now = LoopClock().Milliseconds();
    const auto since = static_cast<int32_t>(now - g_netLastTick);
    const int elapsed = since > 0 ? since : 1;
    g_netLastTick = now;
    if (g_netScreenState == NETSTATE_SERVING) {
        g_pump.Run(g_commServer);
        g_commServer.Poll(elapsed);
    } else {
        g_pump.Run(g_commClient);
        g_commClient.Poll(elapsed);
    }
}

void NetworkScreen_HandleInput()
{
    if (!g_pGame)
        return;
    if (screenkit::Clicked(g_networkBack))
        g_pGame->SwitchScreen(MENU_SCREEN);
    else if (screenkit::Clicked(g_networkHost))
        NetworkScreen_Host();
    else if (screenkit::Clicked(g_networkConnect))
        NetworkScreen_Connect();
}

void NetworkScreen_Host()
{
    OpenNetLog();
    // The page runs one endpoint at a time: a client it started is not
    // pumped while the server runs, so it goes.
    CloseClient();
    const std::string refusal = StartServer();
    if (!refusal.empty()) {
        g_commServer.Disconnect();
        const std::string text = "Cannot host a network game: " + refusal;
        g_netLog.Error("%s\n", text.c_str());
        QueueMessageBox(text.c_str(), MESSAGE_OK);
        g_netScreenState = NETSTATE_IDLE;
        SetButtonsUsable(true);
        return;
    }
    g_netLastTick = LoopClock().Milliseconds();
    g_netScreenState = NETSTATE_SERVING;
    SetButtonsUsable(false);
}

void NetworkScreen_Connect()
{
    // A client that was running goes with its players; its log begins again.
    CloseClient();
    OpenNetLog();
    g_commClient.Start(ClientLog);
    g_commClient.SetUser(g_netSettings.ms_userName, g_netSettings.ms_password);
    g_commClient.ResolveHost(g_netSettings.ms_serverAddress, g_netSettings.mi_port);
    g_netLastTick = LoopClock().Milliseconds();
    g_netScreenState = NETSTATE_CONNECTING;
}

void CloseNetworkGame()
{
    g_commServer.Disconnect();
    CloseClient();
    CloseNetLog();
    g_netScreenState = NETSTATE_IDLE;
}

void RegisterNetworkScreens()
{
    if (!g_pGame)
        return;
    CScreenDesc desc;
    desc.mi_id = NETWORK_SCREEN;
    desc.mi_kind = SCREEN_FRAMED;
    desc.m_enter = NetworkScreen_Enter;
    desc.m_draw = NetworkScreen_Draw;
    desc.m_update = NetworkScreen_Update;
    desc.m_handleInput = NetworkScreen_HandleInput;
    desc.m_leave = NetworkScreen_Leave;
    desc.m_rootPanel = &g_networkPanel;
    g_pGame->SetScreen(desc);
}
