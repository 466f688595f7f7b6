#pragma once
// Drives one network endpoint from the main loop: a call delivers the
// answer of a pending host lookup, then polls the endpoint's sockets once
// (without waiting unless asked to) and hands what it found to the endpoint as socket events
// (read, write, accept, connect, close with an error). A socket the endpoint
// closes while handling one event gets none of the events that poll() had
// reported for it afterwards.
#include "net/Comm.h"

#include <vector>

#include <poll.h>

class cPump {
public:
    // Events handed to the endpoint (a lookup answer counts as one), or -1
    // when poll() itself failed. With `waitMs` > 0 (and no lookup answer to
    // hand over) poll() waits up to that long for a socket to have work: a
    // loop with nothing else to do sleeps there instead of spinning.
    int Run(cComm& endpoint, int waitMs = 0);

private:
    std::vector<PollSocket> m_sockets;
    std::vector<pollfd> m_fds;
};
