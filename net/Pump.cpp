/*
 * Turns what poll() reports into socket events for one endpoint. Run answers a pending lookup,
 * lists the sockets, polls them and maps the result bits to events by socket kind; Wait builds the
 * same list but only sleeps on it. Both refill the two member vectors, which run in parallel by
 * index.
 */
#include "net/Pump.h"

#include "net/Socket.h"

#include <algorithm>
#include <cerrno>

namespace {

// Ends the pump's bookkeeping however the run leaves.
class PumpScope {
public:
    explicit PumpScope(cComm& endpoint) : m_endpoint(endpoint) { m_endpoint.BeginPump(); }
    ~PumpScope() { m_endpoint.EndPump(); }
    PumpScope(const PumpScope&) = delete;
    PumpScope& operator=(const PumpScope&) = delete;

private:
    cComm& m_endpoint;
};

} // namespace

// A negative waitMs is raised to 0, since poll() would take it as no time limit.
int cPump::Wait(cComm& endpoint, int waitMs)
{
    if (endpoint.LookupPending())
        return 1;
    m_sockets.clear();
    endpoint.ListSockets(m_sockets);
    m_fds.resize(m_sockets.size());
    for (size_t i = 0; i < m_sockets.size(); ++i)
        m_fds[i] = pollfd{m_sockets[i].fd, m_sockets[i].events, 0};
    // A signal ends the wait early: the caller looks at its stop flag.
    const int ready = ::poll(m_fds.data(), m_fds.size(), std::max(waitMs, 0));
    return ready < 0 && errno == EINTR ? 0 : ready;
}

int cPump::Run(cComm& endpoint)
{
    PumpScope scope(endpoint);
    int handed = 0;
    if (endpoint.LookupPending()) {
        endpoint.OnGetHost(endpoint.LookupHandle(), endpoint.LookupError());
        ++handed;
    }

    // Listed after the lookup answer, so the poll covers the sockets as that handler left them.
    m_sockets.clear();
    endpoint.ListSockets(m_sockets);
    if (m_sockets.empty())
        return handed;
    m_fds.resize(m_sockets.size());
    for (size_t i = 0; i < m_sockets.size(); ++i) {
        m_fds[i].fd = m_sockets[i].fd;
        m_fds[i].events = m_sockets[i].events;
        m_fds[i].revents = 0;
    }
    int ready = 0;
    do {
        ready = ::poll(m_fds.data(), m_fds.size(), 0);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0)
        return -1;

    // ready counts sockets, not events: with 1 ready and its entry at index 0, the loop ends
    // without looking at the rest.
    for (size_t i = 0; i < m_fds.size() && ready > 0; ++i) {
        const short revents = m_fds[i].revents;
        if (revents == 0)
            continue;
        --ready;
        const int fd = m_fds[i].fd;
        // Hands one event over unless the socket has been closed meanwhile.
        auto hand = [&](int event, int error) {
            // Asked before each event, because the read handler may close the socket while a write
            // from the same revents is still to come.
            if (endpoint.ClosedDuringPump(fd))
                return;
            endpoint.OnSocketEvent(fd, event, error);
            ++handed;
        };
        const bool failed = (revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
        switch (m_sockets[i].kind) {
        case PollSocket::Listening:
            if ((revents & POLLIN) != 0 || failed)
                hand(COMM_EVENT_ACCEPT, failed ? netsock::PendingError(fd) : 0);
            break;
        case PollSocket::Connecting:
            // POLLOUT marks the end of the attempt, good or bad; the error tells which, 0 meaning
            // connected.
            if ((revents & POLLOUT) != 0 || failed)
                hand(COMM_EVENT_CONNECT, netsock::PendingError(fd));
            break;
        case PollSocket::Stream:
            if ((revents & POLLIN) != 0)
                hand(COMM_EVENT_READ, 0);
            if ((revents & POLLOUT) != 0)
                hand(COMM_EVENT_WRITE, 0);
            // A reset or a hang-up the read above did not already meet.
            if ((revents & POLLIN) == 0 &&
                ((revents & (POLLERR | POLLNVAL)) != 0 ||
                 ((revents & POLLHUP) != 0 && (m_sockets[i].events & POLLIN) != 0))) {
                // POLLHUP comes unasked, so by itself it counts only where POLLIN was requested.
                // POLLIN with POLLHUP gives just a read.
                const int error = netsock::PendingError(fd);
                hand(COMM_EVENT_CLOSE, error);
            }
            break;
        }
    }
    return handed;
}
