#pragma once
// The network game's set-up page (NETWORK_SCREEN): "Host a network game"
// starts the program's server on the settings' bind address and port,
// "Connect to a network game" starts its client towards the settings' server
// address with the settings' name and password. The page drives whichever
// runs once per tick and shows what it is doing in its title; both write
// to the network log, which Host and Connect open on "test.txt" in the
// working folder and Leave closes. Leave also stops both.
//
// Only the user's own actions raise a message box (a server that cannot
// start); whatever a peer does goes to the log.
#include "net/CommClient.h"
#include "net/CommServer.h"

#include <cstdint>

class CButton;
class CPanel;
class CTextBox;

// The program's one client and one server, alive for the whole run.
extern cCommClient g_commClient;
extern cCommServer g_commServer;

enum NetScreenState : int32_t {
    NETSTATE_IDLE = 0,       // "Setup Network Game"
    NETSTATE_SERVING = 1,    // the server runs
    NETSTATE_CONNECTING = 2, // the client runs (connecting, logged in or refused)
    NETSTATE_STOPPED = 3,    // idle again; the same title as 0
};

extern int32_t g_netScreenState;
// The loop clock's milliseconds at the previous Update (set by Host and Connect).
extern uint32_t g_netLastTick;
// Grows by one with every frame the page draws.
extern int32_t g_netFrameCounter;

// The footer's top row: the footer picture ends at the surface's bottom.
constexpr int NETWORK_FOOTER_Y = 723;
constexpr const char* NET_LOG_FILE = "test.txt";
// The most lines the server and the client write to the log in a minute of
// the loop's clock; the rest are counted and the count written when the
// minute is over (or the log closes). The server's own shares keep it well
// below this, so its approvals and closes are never the ones left out; a
// server that floods the client with notices is held to it.
constexpr int NET_LOG_LINES_A_MINUTE = 2000;
constexpr uint32_t NET_LOG_MINUTE_MS = 60 * 1000;
// After this many lines the log file is moved to NET_LOG_OLD_FILE (one
// before it there goes) and the session goes on in a fresh NET_LOG_FILE:
// however long peers come and go, the log neither ends nor fills the disk.
constexpr int NET_LOG_FILE_LINES = 20000;
constexpr const char* NET_LOG_OLD_FILE = "test.old.txt";

extern CPanel g_networkPanel;
extern CButton* g_networkBack;
extern CButton* g_networkHost;
extern CButton* g_networkConnect;
// Shows the server address Connect uses; what is typed in it is used by nothing.
extern CTextBox* g_networkAddressBox;

void NetworkScreen_Enter();
void NetworkScreen_Draw();
void NetworkScreen_Update();
void NetworkScreen_HandleInput();
void NetworkScreen_Leave();

// Starts the server. A start that is refused (an address other than the
// loopback without a password, an address that is no dotted IPv4, a port
// in use, any failed bind) queues an OK box with the reason, logs it and
// leaves the page idle with both buttons usable; a server that listens
// makes the page serve and greys both buttons.
void NetworkScreen_Host();
// Starts the client afresh (a connection it had is closed first and its
// log begun again) and starts connecting.
void NetworkScreen_Connect();

// The title the page shows now.
const char* NetworkScreen_Title();
