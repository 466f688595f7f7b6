#pragma once
// Drives one network endpoint from the main loop: a call delivers the
// answer of a pending host lookup, then polls the endpoint's sockets once
// without waiting and hands what it found to the endpoint as socket events
// (read, write, accept, connect, close with an error). A socket the endpoint
// closes while handling one event gets none of the events that poll() had
// reported for it afterwards.
#include "net/Comm.h"

#include <vector>

#include <poll.h>

class cPump {
public:
    // Events handed to the endpoint (a lookup answer counts as one), or -1
    // when poll() itself failed.
    int Run(cComm& endpoint);
    // Waits up to `waitMs` until one of the endpoint's sockets has work (or
    // a lookup answer waits), handing nothing over: a loop with nothing else
    // to do sleeps here instead of spinning, then brings its clock up to
    // date and runs the pump. The number of sockets with work, -1 when
    // poll() failed.
    int Wait(cComm& endpoint, int waitMs);

private:
    std::vector<PollSocket> m_sockets;
    std::vector<pollfd> m_fds;
};
