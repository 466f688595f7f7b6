#include "net/Messages.h"

#include <cstring>

namespace {

void PutU16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void PutU32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

void PutI32(uint8_t* p, int32_t v)
{
    PutU32(p, static_cast<uint32_t>(v));
}

uint16_t GetU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t GetU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

int32_t GetI32(const uint8_t* p)
{
    return static_cast<int32_t>(GetU32(p));
}

// A text field: its characters up to the first zero or the field's end,
// zero bytes after them.
void PutText(uint8_t* p, const NetText& text)
{
    std::memset(p, 0, NET_TEXT_BYTES);
    const size_t length = strnlen(text, NET_TEXT_BYTES);
    std::memcpy(p, text, length);
}

void GetText(const uint8_t* p, NetText& text)
{
    size_t length = 0;
    while (length < NET_TEXT_BYTES && p[length] != 0)
        ++length;
    std::memcpy(text, p, length);
    std::memset(text + length, 0, sizeof(NetText) - length);
}

bool IsMessage(const uint8_t* data, size_t size, uint32_t type, size_t expected)
{
    return data != nullptr && size == expected && GetU32(data) == type;
}

} // namespace

size_t NetMessageSize(uint32_t type)
{
    switch (type) {
    case MSG_LOGIN_REQUEST:
        return LOGIN_REQUEST_SIZE;
    case MSG_LOGIN_REPLY:
        return LOGIN_REPLY_SIZE;
    case MSG_CONNECT_NOTICE:
        return CONNECT_NOTICE_SIZE;
    case MSG_KEEPALIVE:
        return KEEPALIVE_SIZE;
    default:
        return 0;
    }
}

void SetNetText(NetText& field, const char* text)
{
    std::memset(field, 0, sizeof(NetText));
    if (text != nullptr)
        std::memcpy(field, text, strnlen(text, NET_TEXT_BYTES));
}

bool SameNetText(const char* a, const char* b)
{
    return std::strncmp(a, b, NET_TEXT_BYTES) == 0;
}

std::string PrintableText(const char* text)
{
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    return out;
}

uint32_t ReadNetType(const uint8_t* data)
{
    return GetU32(data);
}

LoginRequestBytes WriteLoginRequest(const cLoginRequest& m)
{
    LoginRequestBytes b{};
    PutU32(&b[0], MSG_LOGIN_REQUEST);
    PutU16(&b[4], m.d_version1);
    PutU16(&b[6], m.d_version2);
    PutText(&b[8], m.d_name);
    PutText(&b[40], m.d_password);
    return b;
}

LoginReplyBytes WriteLoginReply(const cLoginReply& m)
{
    LoginReplyBytes b{};
    PutU32(&b[0], MSG_LOGIN_REPLY);
    PutI32(&b[4], m.d_success);
    PutI32(&b[8], m.d_maxPlayers);
    PutI32(&b[12], m.d_packetNumber);
    PutI32(&b[16], m.d_playerId);
    return b;
}

ConnectNoticeBytes WriteConnectNotice(const cConnectNotice& m)
{
    ConnectNoticeBytes b{};
    PutU32(&b[0], MSG_CONNECT_NOTICE);
    PutText(&b[4], m.d_name);
    PutI32(&b[36], m.d_status);
    PutI32(&b[40], m.d_alreadyPlaying);
    PutI32(&b[44], m.d_playerId);
    // bytes 48 to 59 stay zero
    return b;
}

KeepAliveBytes WriteKeepAlive(const cKeepAlive& m)
{
    KeepAliveBytes b{};
    PutU32(&b[0], MSG_KEEPALIVE);
    PutI32(&b[4], m.d_one);
    PutI32(&b[8], m.d_playerId);
    PutI32(&b[12], m.d_packetNumber);
    return b;
}

bool ReadLoginRequest(const uint8_t* data, size_t size, cLoginRequest& out)
{
    if (!IsMessage(data, size, MSG_LOGIN_REQUEST, LOGIN_REQUEST_SIZE))
        return false;
    out.d_version1 = GetU16(data + 4);
    out.d_version2 = GetU16(data + 6);
    GetText(data + 8, out.d_name);
    GetText(data + 40, out.d_password);
    return true;
}

bool ReadLoginReply(const uint8_t* data, size_t size, cLoginReply& out)
{
    if (!IsMessage(data, size, MSG_LOGIN_REPLY, LOGIN_REPLY_SIZE))
        return false;
    out.d_success = GetI32(data + 4);
    out.d_maxPlayers = GetI32(data + 8);
    out.d_packetNumber = GetI32(data + 12);
    out.d_playerId = GetI32(data + 16);
    return true;
}

bool ReadConnectNotice(const uint8_t* data, size_t size, cConnectNotice& out)
{
    if (!IsMessage(data, size, MSG_CONNECT_NOTICE, CONNECT_NOTICE_SIZE))
        return false;
    GetText(data + 4, out.d_name);
    out.d_status = GetI32(data + 36);
    out.d_alreadyPlaying = GetI32(data + 40);
    out.d_playerId = GetI32(data + 44);
    return true;
}

bool ReadKeepAlive(const uint8_t* data, size_t size, cKeepAlive& out)
{
    if (!IsMessage(data, size, MSG_KEEPALIVE, KEEPALIVE_SIZE))
        return false;
    out.d_one = GetI32(data + 4);
    out.d_playerId = GetI32(data + 8);
    out.d_packetNumber = GetI32(data + 12);
    return true;
}
