#pragma once
// The few POSIX socket calls the network game makes, all on non-blocking
// IPv4 TCP sockets. Every call reports failure through its result and the
// errno value it returns; none of them ever waits.
#include <cstddef>
#include <cstdint>
#include <string>

#include <netinet/in.h>
#include <sys/uio.h>

namespace netsock {

// The outcome of one send or receive: bytes moved, or the errno value of a
// failure. "Would block" is neither: no bytes and no error.
struct IoResult {
    size_t bytes = 0;
    int error = 0;       // errno of a failure, 0 otherwise
    bool closed = false; // receive only: the peer shut its sending side
};

// A dotted IPv4 address ("127.0.0.1") in network order; false for anything
// else (host names are not looked up: a lookup would block).
bool ParseDotted(const char* text, in_addr& out);
// The dotted text of an address.
std::string DottedText(const in_addr& address);
// 127.0.0.0/8.
bool IsLoopback(const in_addr& address);

// A new non-blocking, close-on-exec TCP socket, or -1 with *error set.
int CreateTcp(int* error);
// Marks a descriptor non-blocking; 0 or errno.
int SetNonBlocking(int fd);
// Small messages go out at once instead of waiting to be joined (no Nagle).
void SendAtOnce(int fd);
// Fixes the system's send buffer of a socket (the system may double it);
// without this it may grow to megabytes for a peer that does not read.
void LimitSendBuffer(int fd, int bytes);
// Binds (with address reuse) and listens with the system's backlog; 0 or errno.
int BindListen(int fd, const in_addr& address, uint16_t port);
// The local port of a bound socket (host order), 0 when it cannot be read.
uint16_t LocalPort(int fd);
// Starts a connection: 0 when it is made or pending (EINPROGRESS), else errno.
int StartConnect(int fd, const in_addr& address, uint16_t port);
// The pending error of a socket (SO_ERROR); 0 when there is none.
int PendingError(int fd);
// Accepts one waiting connection as a non-blocking, close-on-exec socket
// that sends at once;
// -1 with *error set (EAGAIN when none waits).
int Accept(int listenFd, int* error, sockaddr_in* peer);
// How many connections wait to be accepted on a listening socket; -1 when
// the system does not say.
int AcceptQueueLength(int listenFd);
// Sends from up to `count` buffers in one call without raising SIGPIPE.
IoResult SendVector(int fd, const iovec* parts, int count);
// Receives up to `size` bytes.
IoResult Receive(int fd, void* buffer, size_t size);
// Shuts the sending side; 0 or errno.
int ShutdownSend(int fd);
// Closes a descriptor (its errno is of no use once it is gone).
void Close(int fd);
// How many descriptors this process holds open (its listing of them not
// counted); -1 when the system does not say.
int OpenDescriptorCount();

} // namespace netsock
