/*
 * Wraps the system's socket calls so that their outcome comes back as a value. A server goes
 * through CreateTcp, BindListen and then Accept; a client through CreateTcp and StartConnect, then
 * PendingError once the socket turns writable. No state is kept here between calls: the caller
 * owns the descriptor and ends it with Close.
 */
#include "net/Socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace netsock {

namespace {

bool WouldBlock(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK;
}

sockaddr_in MakeAddress(const in_addr& address, uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr = address;
    return a;
}

} // namespace

// Only 1 is success: inet_pton returns 0 for malformed text such as "1.2.3".
bool ParseDotted(const char* text, in_addr& out)
{
    return text != nullptr && inet_pton(AF_INET, text, &out) == 1;
}

std::string DottedText(const in_addr& address)
{
    char text[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &address, text, sizeof text) == nullptr)
        return std::string();
    return text;
}

bool IsLoopback(const in_addr& address)
{
    return (ntohl(address.s_addr) >> 24) == 127;
}

int CreateTcp(int* error)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 && error != nullptr)
        *error = errno;
    return fd;
}

int SetNonBlocking(int fd)
{
    // The present flags are read first because F_SETFL replaces the whole set.
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
        return errno;
    return 0;
}

void LimitSendBuffer(int fd, int bytes)
{
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
}

void SendAtOnce(int fd)
{
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

int BindListen(int fd, const in_addr& address, uint16_t port)
{
    const int on = 1;
    // Has to come before bind() to have effect; it lets a restarted server take its port again
    // while old connections linger in TIME_WAIT.
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) < 0)
        return errno;
    const sockaddr_in a = MakeAddress(address, port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) < 0)
        return errno;
    if (::listen(fd, SOMAXCONN) < 0)
        return errno;
    return 0;
}

uint16_t LocalPort(int fd)
{
    sockaddr_in a{};
    socklen_t length = sizeof a;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) < 0 || a.sin_family != AF_INET)
        return 0;
    return ntohs(a.sin_port);
}

int StartConnect(int fd, const in_addr& address, uint16_t port)
{
    const sockaddr_in a = MakeAddress(address, port);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0)
        return 0;
    // EINPROGRESS means the attempt has only begun, so a 0 from here does not prove a connection.
    return errno == EINPROGRESS ? 0 : errno;
}

// Reading SO_ERROR also clears it, so a second call may return 0 for the same failure. If the
// query itself fails, its own errno is returned.
int PendingError(int fd)
{
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) < 0)
        return errno;
    return error;
}

int Accept(int listenFd, int* error, sockaddr_in* peer)
{
    sockaddr_in a{};
    socklen_t length = sizeof a;
    // On Linux an accepted socket does not inherit O_NONBLOCK from the listening one, so both
    // flags are asked for here.
    const int fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&a), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
        if (error != nullptr)
            *error = errno;
        return -1;
    }
    if (peer != nullptr)
        *peer = a;
    SendAtOnce(fd);
    return fd;
}

int AcceptQueueLength(int listenFd)
{
#ifdef TCP_INFO
    // For a listening socket the system reports its accept queue there.
    tcp_info info{};
    socklen_t length = sizeof info;
    // A shorter answer would leave fields of info unfilled, and on a connected socket tcpi_unacked
    // counts unacknowledged segments instead, so both cases fall through to -1.
    if (::getsockopt(listenFd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 && length >= sizeof info &&
        info.tcpi_state == TCP_LISTEN)
        return static_cast<int>(info.tcpi_unacked);
#else
    (void)listenFd;
#endif
    return -1;
}

// May send less than the parts hold, and the caller goes on from there: with parts of 100 and 50
// bytes and 120 sent, 30 bytes remain, from offset 20 of the second.
IoResult SendVector(int fd, const iovec* parts, int count)
{
    IoResult result;
    msghdr message{};
    message.msg_iov = const_cast<iovec*>(parts);
    message.msg_iovlen = static_cast<size_t>(count);
    for (;;) {
        const ssize_t sent = ::sendmsg(fd, &message, MSG_NOSIGNAL);
        if (sent >= 0) {
            result.bytes = static_cast<size_t>(sent);
            return result;
        }
        if (errno == EINTR)
            continue;
        // A full send buffer leaves the result at its defaults, so the caller sees 0 bytes and no
        // error and can try again later.
        if (!WouldBlock(errno))
            result.error = errno;
        return result;
    }
}

IoResult Receive(int fd, void* buffer, size_t size)
{
    IoResult result;
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, size, 0);
        if (got > 0) {
            result.bytes = static_cast<size_t>(got);
            return result;
        }
        if (got == 0) {
            // recv() also returns 0 when asked for 0 bytes, which says nothing about the peer.
            result.closed = size > 0;
            return result;
        }
        if (errno == EINTR)
            continue;
        if (!WouldBlock(errno))
            result.error = errno;
        return result;
    }
}

int ShutdownSend(int fd)
{
    return ::shutdown(fd, SHUT_WR) < 0 ? errno : 0;
}

void Close(int fd)
{
    // The -1 of a failed CreateTcp or Accept may be passed in and is ignored.
    if (fd >= 0)
        ::close(fd);
}

int OpenDescriptorCount()
{
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr)
        return -1;
    int n = 0;
    while (readdir(dir) != nullptr)
        ++n;
    closedir(dir);
    // With descriptors 0, 1 and 2 open, the listing takes 3 and shows six entries, giving 3.
    return n - 3; // ".", ".." and the listing's own descriptor
}

} // namespace netsock
