/*
 * Keeps a connection's two message queues in step with their byte counts. Received packets count
 * by full size and outgoing ones by the bytes still unsent, so whoever sends part of a queued
 * packet must lower outBytes too.
 */
#include "net/Connection.h"

#include "net/Socket.h"

#include <cstring>

cPacket::cPacket(size_t size)
{
    // An oversized request leaves m_size at 0, so the copying constructor copies nothing and
    // Complete() stays false.
    if (size <= sizeof m_bytes)
        m_size = size;
}

cPacket::cPacket(const uint8_t* data, size_t size) : cPacket(size)
{
    if (m_size != 0 && data != nullptr)
        std::memcpy(m_bytes, data, m_size);
}

cConnection::~cConnection()
{
    netsock::Close(socket);
}

void cConnection::QueueIn(const cPacket& packet)
{
    inQueue.push_back(packet);
    inBytes += packet.Size();
}

void cConnection::QueueOut(const cPacket& packet)
{
    outQueue.push_back(packet);
    outBytes += packet.Missing();
}

const cPacket* cConnection::FirstComplete() const
{
    if (inQueue.empty() || !inQueue.front().Complete())
        return nullptr;
    return &inQueue.front();
}

void cConnection::PopIn()
{
    if (inQueue.empty())
        return;
    inBytes -= inQueue.front().Size();
    inQueue.pop_front();
    if (inQueue.empty())
        partialReceive = false;
}

void cConnection::ClearIn()
{
    inQueue.clear();
    inBytes = 0;
    partialReceive = false;
    typeDone = 0;
}

void cConnection::ClearQueues()
{
    ClearIn();
    outQueue.clear();
    outBytes = 0;
}
