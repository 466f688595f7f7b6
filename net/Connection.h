#pragma once
// One peer connection of a network endpoint: its socket, the messages that
// arrived (in-queue) and the messages waiting to go out (out-queue).
#include "net/Messages.h"

#include <cstddef>
#include <cstdint>
#include <deque>

// One message: received (possibly still partial) or waiting to be sent.
// Every message of the game fits in a few dozen bytes, so the bytes live in
// the packet itself.
class cPacket {
public:
    cPacket() = default;
    // A zero-filled message of `size` bytes, nothing done yet; a size above
    // the largest message gives an empty packet.
    explicit cPacket(size_t size);
    // A copy of a whole message, nothing sent yet.
    cPacket(const uint8_t* data, size_t size);

    uint8_t* Data() { return m_bytes; }
    const uint8_t* Data() const { return m_bytes; }
    size_t Size() const { return m_size; }
    uint32_t Type() const { return m_size >= NET_TYPE_SIZE ? ReadNetType(m_bytes) : 0; }
    // Bytes received or sent so far.
    size_t done = 0;
    bool Complete() const { return m_size != 0 && done == m_size; }
    size_t Missing() const { return m_size - done; }

private:
    uint8_t m_bytes[NET_LARGEST_MESSAGE] = {};
    size_t m_size = 0;
};

class cConnection {
public:
    cConnection() = default;
    explicit cConnection(int socketFd) : socket(socketFd), id(socketFd) {}
    // Closes the socket when it is still open.
    virtual ~cConnection();
    cConnection(const cConnection&) = delete;
    cConnection& operator=(const cConnection&) = delete;

    int socket = -1;
    std::deque<cPacket> inQueue;
    std::deque<cPacket> outQueue;
    size_t inBytes = 0;  // bytes of the packets in the in-queue
    size_t outBytes = 0; // bytes of the out-queue still to be sent
    int64_t connectTime = 0; // the endpoint's clock (ms) when it was made
    bool partialReceive = false;
    // The type word of the next message, gathered before its size is known.
    uint8_t typeBytes[NET_TYPE_SIZE] = {};
    size_t typeDone = 0;
    NetText name = {};
    int id = 0;
    bool loggedIn = false;
    int loginPacketNumber = 0;

    void QueueIn(const cPacket& packet);
    void QueueOut(const cPacket& packet);
    // The first message of the in-queue when it has fully arrived.
    const cPacket* FirstComplete() const;
    // Frees the first message of the in-queue.
    void PopIn();
    // Empties the in-queue with the message being gathered.
    void ClearIn();
    // Empties both queues and the gathered type bytes.
    void ClearQueues();
};
