/*
 * Runs one TCP endpoint, server or client, and cuts its byte stream into typed messages. Startup
 * sets the role, ResolveHost parses the address and leaves a look-up pending, and OnHostResolved
 * creates the socket and, for a server, starts listening; a client goes on to Connect and
 * SetConnected. ReceiveMessage reads a connection's socket and passes the bytes to TakeBytes,
 * which builds packets in its inQueue, while QueueMessage fills the outQueue that SendQueued
 * drains. Partial progress is kept in the cConnection, so either direction can stop at any byte
 * and resume on a later call.
 */
#include "net/Comm.h"

#include "net/Socket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// Keeps at most 63 characters; the zero fill supplies the terminator and wipes the old text. A
// null text gives an empty field. The text must not lie inside the field, which is cleared before
// it is read.
void CopyCut(char (&field)[64], const char* text)
{
    std::memset(field, 0, sizeof field);
    if (text != nullptr)
        std::memcpy(field, text, strnlen(text, sizeof field - 1));
}

} // namespace

cComm::cComm()
{
    Reset();
}

cComm::~cComm()
{
    netsock::Close(m_socket);
    m_socket = -1;
}

size_t cComm::MessageSize(uint32_t type) const
{
    return NetMessageSize(type);
}

int cComm::Reset()
{
    m_version = 2;
    m_state = COMM_IDLE;
    m_port = COMM_DEFAULT_PORT;
    CopyCut(m_sessionName, "[ Session name will appear here ]");
    CopyCut(m_hostName, "[ Server name will appear here ]");
    m_dottedAddress[0] = '\0';
    // Forgets the descriptor without closing it, so an open socket has to be closed before Reset
    // is called.
    m_socket = -1;
    m_lookupHandle = 0;
    m_lookupPending = false;
    m_lookupError = 0;
    m_connectPending = false;
    return 0;
}

int cComm::Startup(bool server)
{
    m_server = server;
    // The buffer is zeroed and its last byte withheld from gethostname, so the name stays
    // terminated even when it is cut. If the call fails, the present host name is kept.
    char name[64] = {};
    if (gethostname(name, sizeof name - 1) == 0)
        CopyCut(m_hostName, name);
    m_port = COMM_DEFAULT_PORT;
    return 0;
}

void cComm::ResolveHost(const char* host, int port)
{
    if (m_state != COMM_IDLE)
        return;
    m_state = COMM_CONNECTING;
    // A port outside 1 to 65535, such as 0 or 70000, leaves the present port in place.
    if (port > 0 && port <= 65535)
        m_port = static_cast<uint16_t>(port);
    if (host != nullptr)
        CopyCut(m_hostName, host);
    // OnHostResolved compares this number, so a late answer to an earlier look-up is ignored.
    m_lookupHandle = m_nextLookupHandle++;
    if (m_nextLookupHandle <= 0)
        m_nextLookupHandle = 1;
    m_lookupPending = true;
    // Only dotted addresses: looking a name up would stall the main loop.
    m_lookupError = netsock::ParseDotted(m_hostName, m_address) ? 0 : EINVAL;
}

// Returns 0 when the socket is ready, 1 for a stale or unexpected answer, 2 for a failed look-up,
// and 3, 4 or 5 when creating the socket, making it non-blocking or binding it fails. For 3 to 5
// the system's error is left in m_setupError. Failures from 2 up go through Disconnect, which
// takes a connecting endpoint back to idle.
int cComm::OnHostResolved(int lookupHandle, int error)
{
    if (!m_lookupPending || lookupHandle != m_lookupHandle)
        return 1;
    m_lookupPending = false;
    m_setupError = 0;
    if (error != 0) {
        Disconnect();
        return 2;
    }
    if (m_socket < 0) {
        int createError = 0;
        m_socket = netsock::CreateTcp(&createError);
        if (m_socket < 0) {
            m_setupError = createError;
            Disconnect();
            return 3;
        }
    }
    if (const int blockError = netsock::SetNonBlocking(m_socket); blockError != 0) {
        m_setupError = blockError;
        Disconnect();
        return 4;
    }
    if (!m_server)
        netsock::SendAtOnce(m_socket);
    std::string dotted = netsock::DottedText(m_address);
    CopyCut(m_dottedAddress, dotted.c_str());
    if (m_server) {
        if (const int bindError = netsock::BindListen(m_socket, m_address, m_port); bindError != 0) {
            m_setupError = bindError;
            Disconnect();
            return 5;
        }
        m_port = netsock::LocalPort(m_socket);
    }
    return 0;
}

int cComm::Connect()
{
    if (m_socket < 0)
        return EBADF;
    const int error = netsock::StartConnect(m_socket, m_address, m_port);
    // A zero result only marks the attempt as pending; the state stays as it was until
    // SetConnected.
    m_connectPending = error == 0;
    return error;
}

void cComm::SetConnected()
{
    m_state = COMM_CONNECTED;
    m_connectPending = false;
}

// A connected endpoint needs two calls: the first ends sending and keeps the socket open so that
// the peer's remaining data can still be read, and the second closes it.
int cComm::Disconnect()
{
    switch (m_state) {
    case COMM_CONNECTING:
    case COMM_CLOSING:
        CloseSocket(m_socket);
        m_state = COMM_IDLE;
        m_lookupPending = false;
        m_connectPending = false;
        return 0;
    case COMM_CONNECTED:
        m_state = COMM_CLOSING;
        return netsock::ShutdownSend(m_socket);
    case COMM_IDLE:
        break;
    }
    return 0;
}

// A chunk may hold several messages or part of one. With 20-byte messages, a chunk of 30 completes
// the first and leaves the second waiting for 10 bytes from the next call.
ReceiveResult cComm::TakeBytes(cConnection& c, const uint8_t* data, size_t size)
{
    ReceiveResult result;
    size_t at = 0;
    while (at < size) {
        if (!c.partialReceive) {
            // The type word first, however the bytes were split.
            const size_t take = std::min(NET_TYPE_SIZE - c.typeDone, size - at);
            std::memcpy(c.typeBytes + c.typeDone, data + at, take);
            c.typeDone += take;
            at += take;
            if (c.typeDone < NET_TYPE_SIZE)
                break;
            c.typeDone = 0;
            const uint32_t type = ReadNetType(c.typeBytes);
            const size_t messageSize = MessageSize(type);
            // The size follows from the type word alone and must at least hold that word, which is
            // copied into the packet next. On failure, messages already completed stay queued and
            // the rest of the chunk is dropped.
            if (messageSize < NET_TYPE_SIZE || messageSize > NET_LARGEST_MESSAGE) {
                result.status = ReceiveStatus::BadType;
                result.badType = type;
                return result;
            }
            cPacket packet(messageSize);
            std::memcpy(packet.Data(), c.typeBytes, NET_TYPE_SIZE);
            packet.done = NET_TYPE_SIZE;
            // The packet is queued before its body arrives, so while partialReceive is set the
            // last entry is unfinished and must stay at the back. A message that is only a type
            // word is complete at once.
            c.QueueIn(packet);
            c.partialReceive = !packet.Complete();
            continue;
        }
        cPacket& packet = c.inQueue.back();
        const size_t take = std::min(packet.Missing(), size - at);
        std::memcpy(packet.Data() + packet.done, data + at, take);
        packet.done += take;
        at += take;
        if (packet.Complete())
            c.partialReceive = false;
    }
    return result;
}

ReceiveResult cComm::ReceiveMessage(cConnection& c)
{
    ReceiveResult result;
    if (c.socket < 0) {
        result.status = ReceiveStatus::Failed;
        result.error = EBADF;
        return result;
    }
    uint8_t buffer[4096];
    // Both limits are tested before a read, so one call may pass the byte budget by up to 4095.
    // Bytes left unread wait in the socket.
    while (result.bytes < COMM_READ_BUDGET && c.inBytes < COMM_IN_QUEUE_LIMIT) {
        const netsock::IoResult io = netsock::Receive(c.socket, buffer, sizeof buffer);
        if (io.error != 0) {
            result.status = ReceiveStatus::Failed;
            result.error = io.error;
            return result;
        }
        if (io.closed) {
            // Messages taken before the end come first: the end is still
            // there to be read at the next event.
            if (result.bytes == 0)
                result.status = ReceiveStatus::PeerClosed;
            return result;
        }
        if (io.bytes == 0)
            break; // nothing more for now
        result.bytes += io.bytes;
        const ReceiveResult framed = TakeBytes(c, buffer, io.bytes);
        if (framed.status != ReceiveStatus::Open) {
            result.status = framed.status;
            result.badType = framed.badType;
            return result;
        }
        if (io.bytes < sizeof buffer)
            break; // the socket had no more than this
    }
    return result;
}

int cComm::SendQueued(cConnection& c)
{
    constexpr int MAX_PARTS = 16;
    iovec parts[MAX_PARTS];
    // Bounded: each round sends up to 16 packets whole or stops.
    for (int round = 0; round < 256 && c.socket >= 0; ++round) {
        // Finished packets are dropped first, so the front one always has bytes to offer and an
        // empty queue ends the loop.
        while (!c.outQueue.empty() && c.outQueue.front().Missing() == 0)
            c.outQueue.pop_front();
        if (c.outQueue.empty())
            break;
        int count = 0;
        size_t offered = 0;
        for (auto it = c.outQueue.begin(); it != c.outQueue.end() && count < MAX_PARTS; ++it) {
            if (it->Missing() == 0)
                continue;
            parts[count].iov_base = it->Data() + it->done;
            parts[count].iov_len = it->Missing();
            offered += it->Missing();
            ++count;
        }
        const netsock::IoResult io = netsock::SendVector(c.socket, parts, count);
        if (io.error != 0)
            return io.error;
        size_t sent = io.bytes;
        // The min keeps the unsigned total from wrapping below zero.
        c.outBytes -= std::min(sent, c.outBytes);
        // Spreads the sent bytes over the packets in order. If 100 and 50 bytes were offered and
        // 120 went out, the first packet is removed and the second keeps 30 to send.
        while (sent > 0 && !c.outQueue.empty()) {
            cPacket& packet = c.outQueue.front();
            const size_t take = std::min(sent, packet.Missing());
            packet.done += take;
            sent -= take;
            if (packet.Missing() == 0)
                c.outQueue.pop_front();
        }
        if (io.bytes < offered)
            break; // the socket takes no more for now
    }
    return 0;
}

int cComm::QueueMessage(cConnection& c, const uint8_t* data, size_t size)
{
    if (size < NET_TYPE_SIZE || size > NET_LARGEST_MESSAGE)
        return EINVAL;
    c.QueueOut(cPacket(data, size));
    // The message is already in the queue when ENOBUFS is returned, so queueing it again would
    // duplicate it. A zero return means accepted, though some bytes may still be waiting.
    if (c.outBytes > COMM_OUT_QUEUE_LIMIT)
        return ENOBUFS;
    return SendQueued(c);
}

void cComm::BeginPump()
{
    m_inPump = true;
    m_closedDuringPump.clear();
}

void cComm::EndPump()
{
    m_inPump = false;
    m_closedDuringPump.clear();
}

// The system may give a closed descriptor's number to a new socket, so an event gathered earlier
// in the same pump could be taken for the new one. A number reused within the pump still counts as
// closed until EndPump.
bool cComm::ClosedDuringPump(int fd) const
{
    return std::find(m_closedDuringPump.begin(), m_closedDuringPump.end(), fd) != m_closedDuringPump.end();
}

void cComm::CloseSocket(int& fd)
{
    if (fd < 0)
        return;
    netsock::Close(fd);
    // The number is recorded before the caller's variable becomes -1, which makes a second close
    // of the same variable do nothing.
    if (m_inPump)
        m_closedDuringPump.push_back(fd);
    fd = -1;
}

void cComm::Log(const std::string& text) const
{
    if (m_log)
        m_log(text);
}
