#pragma once
// The network game's messages. Each is a fixed-size little-endian record
// whose first four bytes are its type; the receiver frames a message by the
// size its type implies. The records are written and read field by field;
// text fields are 32 bytes, NUL-terminated unless the text fills all 32,
// and zero after the text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

enum NetMessageType : uint32_t {
    MSG_LOGIN_REQUEST = 1,  // client to server
    MSG_LOGIN_REPLY = 2,    // server to client
    MSG_CONNECT_NOTICE = 3, // server to client
    MSG_PLAYER_STATES = 4,  // has no fixed size: never framed
    MSG_KEEPALIVE = 5,      // client to server
};

constexpr size_t LOGIN_REQUEST_SIZE = 72;
constexpr size_t LOGIN_REPLY_SIZE = 20;
constexpr size_t CONNECT_NOTICE_SIZE = 60;
constexpr size_t KEEPALIVE_SIZE = 16;
constexpr size_t NET_TYPE_SIZE = 4;
constexpr size_t NET_LARGEST_MESSAGE = LOGIN_REQUEST_SIZE;

// The whole size of a message of this type, 0 for a type that cannot be
// framed (the player states and every unknown type).
size_t NetMessageSize(uint32_t type);

// The result word of a login reply.
enum LoginResult : int32_t {
    LOGIN_OK = 0,
    LOGIN_SERVER_FULL = 1,
    LOGIN_VERSION_MISMATCH = 2,
    LOGIN_WRONG_PASSWORD = 3,
    LOGIN_NAME_IN_USE = 4,
};

// The status word of a connect notice.
enum NoticeStatus : int32_t {
    NOTICE_ENTERED = 1,
    NOTICE_ALREADY_PLAYING = 2,
    NOTICE_LEFT = 3,
};

// A text field on the wire holds up to 32 characters; in memory it is kept
// with room for its terminating zero.
constexpr size_t NET_TEXT_BYTES = 32;
using NetText = char[NET_TEXT_BYTES + 1];

// Copies at most 32 characters of a text into a field, zero after the text.
void SetNetText(NetText& field, const char* text);
// Equal in their first 32 characters.
bool SameNetText(const char* a, const char* b);
// The same test for a secret: it always looks at all 32 characters, so the
// time it takes does not tell where the two texts differ.
bool SameNetSecret(const char* a, const char* b);
// A peer's text for a log line: every byte outside printable ASCII becomes '?'.
std::string PrintableText(const char* text);

constexpr uint16_t NET_VERSION_1 = 0;
constexpr uint16_t NET_VERSION_2 = 1;

struct cLoginRequest {
    uint16_t d_version1 = NET_VERSION_1;
    uint16_t d_version2 = NET_VERSION_2;
    NetText d_name = {};
    NetText d_password = {};
};

struct cLoginReply {
    int32_t d_success = LOGIN_OK;
    int32_t d_maxPlayers = 0;
    int32_t d_packetNumber = 0; // the server's packet counter
    int32_t d_playerId = 0;     // the client's connection on the server
};

struct cConnectNotice {
    NetText d_name = {};         // empty in a "left" notice
    int32_t d_status = 0;        // NoticeStatus
    int32_t d_alreadyPlaying = 0; // 1 in an "already playing" notice
    int32_t d_playerId = 0;
};

struct cKeepAlive {
    int32_t d_one = 1;
    int32_t d_playerId = 0;
    int32_t d_packetNumber = 0;
};

using LoginRequestBytes = std::array<uint8_t, LOGIN_REQUEST_SIZE>;
using LoginReplyBytes = std::array<uint8_t, LOGIN_REPLY_SIZE>;
using ConnectNoticeBytes = std::array<uint8_t, CONNECT_NOTICE_SIZE>;
using KeepAliveBytes = std::array<uint8_t, KEEPALIVE_SIZE>;

LoginRequestBytes WriteLoginRequest(const cLoginRequest& m);
LoginReplyBytes WriteLoginReply(const cLoginReply& m);
ConnectNoticeBytes WriteConnectNotice(const cConnectNotice& m);
KeepAliveBytes WriteKeepAlive(const cKeepAlive& m);

// Each reader takes a whole message of its type (size and type word both
// checked) and returns false, leaving `out` as it was, for anything else.
bool ReadLoginRequest(const uint8_t* data, size_t size, cLoginRequest& out);
bool ReadLoginReply(const uint8_t* data, size_t size, cLoginReply& out);
bool ReadConnectNotice(const uint8_t* data, size_t size, cConnectNotice& out);
bool ReadKeepAlive(const uint8_t* data, size_t size, cKeepAlive& out);

// The type word at the start of a message (the caller has four bytes).
uint32_t ReadNetType(const uint8_t* data);
