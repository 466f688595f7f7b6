/*
 * Turns the game's messages into fixed-size little-endian byte arrays and back. One Fields
 * overload per message lists its layout, and the same list drives a FieldWriter or a FieldReader,
 * so the two directions cannot drift apart. WriteMessage puts the type word in front of the
 * fields; ReadMessage checks size and type before it walks them. The text helpers treat a field as
 * ending at its first zero or at NET_TEXT_BYTES, whichever comes first.
 */
#include "net/Messages.h"

#include <cstring>

namespace {

// Writes a message's fields one after another, little-endian; what is not
// written stays zero.
class FieldWriter {
public:
    // Nothing here checks bounds: the array must hold the type word and the whole layout, and must
    // start zeroed, because Text and Zeros skip bytes without writing them.
    explicit FieldWriter(uint8_t* bytes) : m_bytes(bytes) {}
    void U16(const uint16_t& v)
    {
        // The low byte goes first whatever the host's byte order: 0x1234 is stored as 34 12.
        m_bytes[m_at] = static_cast<uint8_t>(v);
        m_bytes[m_at + 1] = static_cast<uint8_t>(v >> 8);
        m_at += 2;
    }
    void U32(const uint32_t& v)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[m_at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
        m_at += 4;
    }
    void I32(const int32_t& v) { U32(static_cast<uint32_t>(v)); }
    // A text field: its characters up to the first zero or the field's end,
    // zero bytes after them.
    void Text(const NetText& text)
    {
        std::memcpy(m_bytes + m_at, text, strnlen(text, NET_TEXT_BYTES));
        m_at += NET_TEXT_BYTES;
    }
    void Zeros(size_t count) { m_at += count; }

private:
    uint8_t* m_bytes;
    size_t m_at = 0;
};

// Reads the same fields back from a whole message.
class FieldReader {
public:
    // Reads without bounds checks, relying on ReadMessage having compared the size first.
    explicit FieldReader(const uint8_t* bytes) : m_bytes(bytes) {}
    void U16(uint16_t& v)
    {
        v = static_cast<uint16_t>(m_bytes[m_at] | (m_bytes[m_at + 1] << 8));
        m_at += 2;
    }
    void U32(uint32_t& v)
    {
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(m_bytes[m_at + static_cast<size_t>(i)]) << (8 * i);
        m_at += 4;
    }
    void I32(int32_t& v)
    {
        uint32_t u = 0;
        U32(u);
        // The bit pattern is kept, so FF FF FF FF reads back as -1.
        v = static_cast<int32_t>(u);
    }
    void Text(NetText& text)
    {
        const uint8_t* p = m_bytes + m_at;
        size_t length = 0;
        // A text that fills the field has no zero in it, so the length bound is what stops the
        // scan.
        while (length < NET_TEXT_BYTES && p[length] != 0)
            ++length;
        std::memcpy(text, p, length);
        std::memset(text + length, 0, sizeof(NetText) - length);
        m_at += NET_TEXT_BYTES;
    }
    void Zeros(size_t count) { m_at += count; }

private:
    const uint8_t* m_bytes;
    size_t m_at = 0;
};

// Each message's layout after its type word, once for writing and reading.
template <class Walk>
void Fields(Walk& w, cLoginRequest& m)
{
    // The order of these calls is the wire order; moving one changes both what is written and what
    // is read.
    w.U16(m.d_version1);
    w.U16(m.d_version2);
    w.Text(m.d_name);
    w.Text(m.d_password);
}

template <class Walk>
void Fields(Walk& w, cLoginReply& m)
{
    w.I32(m.d_success);
    w.I32(m.d_maxPlayers);
    w.I32(m.d_packetNumber);
    w.I32(m.d_playerId);
}

template <class Walk>
void Fields(Walk& w, cConnectNotice& m)
{
    w.Text(m.d_name);
    w.I32(m.d_status);
    w.I32(m.d_alreadyPlaying);
    w.I32(m.d_playerId);
    w.Zeros(12); // unused, zero
}

template <class Walk>
void Fields(Walk& w, cKeepAlive& m)
{
    w.I32(m.d_one);
    w.I32(m.d_playerId);
    w.I32(m.d_packetNumber);
}

template <size_t N, class M>
std::array<uint8_t, N> WriteMessage(uint32_t type, const M& m)
{
    std::array<uint8_t, N> bytes{};
    FieldWriter w(bytes.data());
    w.U32(type);
    // Fields takes a mutable reference because the reader fills the message through it, so writing
    // walks a copy of the const one.
    M fields = m;
    Fields(w, fields);
    return bytes;
}

// A whole message of its type (size and type word both checked) read into
// `out`; false, `out` untouched, for anything else.
template <class M>
bool ReadMessage(const uint8_t* data, size_t size, uint32_t type, size_t expected, M& out)
{
    // The size test must come before ReadNetType, which reads four bytes unchecked.
    if (data == nullptr || size != expected || ReadNetType(data) != type)
        return false;
    FieldReader r(data);
    // Steps over the type word, already compared above.
    r.Zeros(4);
    Fields(r, out);
    return true;
}

} // namespace

size_t NetMessageSize(uint32_t type)
{
    // The 0 for an unknown type lets a caller tell it from a known message before any length is
    // assumed.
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
    // Clearing the whole field first means a shorter text leaves nothing of a longer one behind;
    // null gives an empty text, and characters past NET_TEXT_BYTES are dropped.
    std::memset(field, 0, sizeof(NetText));
    if (text != nullptr)
        std::memcpy(field, text, strnlen(text, NET_TEXT_BYTES));
}

bool SameNetText(const char* a, const char* b)
{
    return std::strncmp(a, b, NET_TEXT_BYTES) == 0;
}

bool SameNetSecret(const char* a, const char* b)
{
    // Differences are gathered over every position instead of returning at the first mismatch, so
    // the number of rounds does not tell where two texts part. For "ab" against "abc" the third
    // round compares 0 with 'c', which leaves a non-zero difference.
    unsigned difference = 0;
    bool aEnded = false, bEnded = false;
    for (size_t i = 0; i < NET_TEXT_BYTES; ++i) {
        // Past its end a text reads as zeros, without a branch on the bytes.
        aEnded = aEnded || a[i] == '\0';
        bEnded = bEnded || b[i] == '\0';
        const unsigned ca = aEnded ? 0u : static_cast<unsigned char>(a[i]);
        const unsigned cb = bEnded ? 0u : static_cast<unsigned char>(b[i]);
        difference |= ca ^ cb;
    }
    return difference == 0;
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
    // Widening before the shift keeps a top byte of 0x80 or more out of a signed int's sign bit.
    return static_cast<uint32_t>(data[0]) | (static_cast<uint32_t>(data[1]) << 8) |
           (static_cast<uint32_t>(data[2]) << 16) | (static_cast<uint32_t>(data[3]) << 24);
}

LoginRequestBytes WriteLoginRequest(const cLoginRequest& m)
{
    return WriteMessage<LOGIN_REQUEST_SIZE>(MSG_LOGIN_REQUEST, m);
}

LoginReplyBytes WriteLoginReply(const cLoginReply& m)
{
    return WriteMessage<LOGIN_REPLY_SIZE>(MSG_LOGIN_REPLY, m);
}

ConnectNoticeBytes WriteConnectNotice(const cConnectNotice& m)
{
    return WriteMessage<CONNECT_NOTICE_SIZE>(MSG_CONNECT_NOTICE, m);
}

KeepAliveBytes WriteKeepAlive(const cKeepAlive& m)
{
    return WriteMessage<KEEPALIVE_SIZE>(MSG_KEEPALIVE, m);
}

bool ReadLoginRequest(const uint8_t* data, size_t size, cLoginRequest& out)
{
    return ReadMessage(data, size, MSG_LOGIN_REQUEST, LOGIN_REQUEST_SIZE, out);
}

bool ReadLoginReply(const uint8_t* data, size_t size, cLoginReply& out)
{
    return ReadMessage(data, size, MSG_LOGIN_REPLY, LOGIN_REPLY_SIZE, out);
}

bool ReadConnectNotice(const uint8_t* data, size_t size, cConnectNotice& out)
{
    return ReadMessage(data, size, MSG_CONNECT_NOTICE, CONNECT_NOTICE_SIZE, out);
}

bool ReadKeepAlive(const uint8_t* data, size_t size, cKeepAlive& out)
{
    return ReadMessage(data, size, MSG_KEEPALIVE, KEEPALIVE_SIZE, out);
}
