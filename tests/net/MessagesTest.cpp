// The message records on the wire: each field at its offset, little-endian,
// text fields bounded to their 32 bytes in both directions.
#include "net/Messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace messagestest {

// Fills records, writes them to byte arrays and checks chosen offsets, then feeds such arrays,
// whole or damaged, back to the readers. U32At builds a number from single bytes, so the expected
// values hold whatever the host's byte order or alignment. The last tests pin the type-to-size
// table and the filter for printable text. No state is shared between tests.
uint32_t U32At(const uint8_t* p)
{
    // The top byte is cast before its shift because p[3] promotes to signed int, where 0x80 or
    // more would reach the sign bit; the player id of -2 below puts 0xFF there.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

TEST(NetMessages, RecordsAreLaidOutFieldByFieldLittleEndian)
{
    cLoginRequest request;
    request.d_version1 = 0x0102;
    request.d_version2 = 0x0304;
    SetNetText(request.d_name, "Ravi");
    SetNetText(request.d_password, "pw");
    const LoginRequestBytes r = WriteLoginRequest(request);
    EXPECT_EQ(U32At(&r[0]), 1u);
    EXPECT_EQ(r[4], 0x02);
    EXPECT_EQ(r[5], 0x01);
    EXPECT_EQ(r[6], 0x04);
    EXPECT_EQ(r[7], 0x03);
    // The explicit length of 5 brings the zero after "Ravi" into the comparison.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[8]), 5), std::string("Ravi\0", 5));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[40]), 3), std::string("pw\0", 3));
    // The name starts at 8 and its four characters end at 11, so 12 to 39 is the rest of its 32
    // bytes.
    for (size_t i = 12; i < 40; ++i)
        EXPECT_EQ(r[i], 0) << "name padding at " << i;
    for (size_t i = 42; i < 72; ++i)
        EXPECT_EQ(r[i], 0) << "password padding at " << i;

    cLoginReply reply;
    reply.d_success = LOGIN_WRONG_PASSWORD;
    reply.d_maxPlayers = 8;
    reply.d_packetNumber = 0x11223344;
    reply.d_playerId = -2;
    const LoginReplyBytes p = WriteLoginReply(reply);
    EXPECT_EQ(U32At(&p[0]), 2u);
    EXPECT_EQ(U32At(&p[4]), 3u);
    EXPECT_EQ(U32At(&p[8]), 8u);
    EXPECT_EQ(p[12], 0x44);
    EXPECT_EQ(p[15], 0x11);
    EXPECT_EQ(U32At(&p[16]), 0xFFFFFFFEu);

    cConnectNotice notice;
    SetNetText(notice.d_name, "Mo");
    notice.d_status = NOTICE_ALREADY_PLAYING;
    notice.d_alreadyPlaying = 1;
    notice.d_playerId = 9;
    const ConnectNoticeBytes n = WriteConnectNotice(notice);
    EXPECT_EQ(U32At(&n[0]), 3u);
    EXPECT_EQ(n[4], 'M');
    EXPECT_EQ(n[6], 0);
    EXPECT_EQ(U32At(&n[36]), 2u);
    EXPECT_EQ(U32At(&n[40]), 1u);
    EXPECT_EQ(U32At(&n[44]), 9u);
    // The last field ends at 48 but the record is 60 bytes long; the tail must go out as zeros.
    for (size_t i = 48; i < 60; ++i)
        EXPECT_EQ(n[i], 0) << "unused byte " << i;

    cKeepAlive keepAlive;
    keepAlive.d_playerId = 7;
    keepAlive.d_packetNumber = 4;
    const KeepAliveBytes k = WriteKeepAlive(keepAlive);
    EXPECT_EQ(U32At(&k[0]), 5u);
    // The test never sets this field, so the 1 is what a default record sends at offset 4.
    EXPECT_EQ(U32At(&k[4]), 1u);
    EXPECT_EQ(U32At(&k[8]), 7u);
    EXPECT_EQ(U32At(&k[12]), 4u);
}

// A text that fills its 32 bytes has no zero on the wire and is read back
// whole, kept with its zero; a longer text is cut to 32 characters.
TEST(NetMessages, TextFieldsAreBoundedToTheirThirtyTwoBytes)
{
    const std::string full(32, 'x');
    const std::string longer = full + "TAIL";
    cLoginRequest request;
    SetNetText(request.d_name, longer.c_str());
    SetNetText(request.d_password, full.c_str());
    LoginRequestBytes bytes = WriteLoginRequest(request);
    EXPECT_EQ(std::memcmp(&bytes[8], full.data(), 32), 0);
    EXPECT_EQ(std::memcmp(&bytes[40], full.data(), 32), 0);

    cLoginRequest back;
    ASSERT_TRUE(ReadLoginRequest(bytes.data(), bytes.size(), back));
    EXPECT_EQ(std::string(back.d_name), full);
    EXPECT_EQ(std::string(back.d_password), full);
    EXPECT_EQ(back.d_name[32], '\0');

    // Bytes after a zero inside the field are not part of the text.
    bytes[8 + 3] = 0;
    // `back` still holds 32 characters from the first read, so a short text must also end a longer
    // one left in the record.
    ASSERT_TRUE(ReadLoginRequest(bytes.data(), bytes.size(), back));
    EXPECT_EQ(std::string(back.d_name), "xxx");
    EXPECT_TRUE(SameNetText(back.d_name, "xxx"));
}

TEST(NetMessages, ReadersTakeOnlyAWholeMessageOfTheirType)
{
    const KeepAliveBytes keepAlive = WriteKeepAlive(cKeepAlive{});
    const LoginReplyBytes reply = WriteLoginReply(cLoginReply{});
    cKeepAlive k;
    cLoginReply r;
    EXPECT_TRUE(ReadKeepAlive(keepAlive.data(), keepAlive.size(), k));
    EXPECT_FALSE(ReadKeepAlive(keepAlive.data(), keepAlive.size() - 1, k));
    EXPECT_FALSE(ReadLoginReply(keepAlive.data(), keepAlive.size(), r)) << "wrong size and type";
    // Keeps the right size of 20 and changes only the type, so the size check alone cannot reject
    // it.
    LoginReplyBytes wrongType = reply;
    wrongType[0] = 3;
    EXPECT_FALSE(ReadLoginReply(wrongType.data(), wrongType.size(), r));
    EXPECT_FALSE(ReadLoginReply(nullptr, 20, r));
}

TEST(NetMessages, OnlyTheFourFixedTypesHaveASize)
{
    const struct {
        uint32_t type;
        size_t size;
    } cases[] = {{0, 0}, {1, 72}, {2, 20}, {3, 60}, {4, 0}, {5, 16}, {6, 0}, {99, 0}, {0xFFFFFFFFu, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(NetMessageSize(c.type), c.size) << "type " << c.type;
}

TEST(NetMessages, PrintableTextReplacesControlAndHighBytes)
{
    EXPECT_EQ(PrintableText("%s%n%x"), "%s%n%x");
    // Replacement goes byte by byte: the last two bytes are one UTF-8 character but give two
    // question marks, and the length stays 8.
    EXPECT_EQ(PrintableText("a\tb\nc\x7f\xc3\xa9"), "a?b?c???");
}

} // namespace messagestest
