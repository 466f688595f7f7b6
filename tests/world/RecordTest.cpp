/*
 * Checks a byte-level record format, then whole-file reads and replacing writes. Sample's Describe
 * lists its fields in byte order, and encoding, decoding, the encoded size and the layout table
 * are all tested against that list, so the fixed offsets in the record tests must be reworked when
 * it changes. The file tests work on real files in a temporary folder of their own. They pin what
 * ends up on disk as well as what the caller's buffer or error text holds after a refusal.
 */
#include "world/FileIO.h"
#include "world/Record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <unistd.h>

namespace recordtest {

namespace {

struct Inner {
    int16_t a = 0;
    uint8_t b = 0;

    // R is deduced from the argument, so one field list can serve a const record as well as a
    // writable one.
    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("a", r.a);
        v.Field("b", r.b);
        // Brings the encoded size to 2 + 1 + 1 = 4 bytes, so the elements of an Inner array start
        // 4 bytes apart.
        v.Pad(1);
    }
};

struct Sample {
    int32_t id = 0;
    char name[6] = {};
    float f = 0;
    double d = 0;
    int32_t list[3] = {};
    Inner inner[2];
    bool flag = false;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("id", r.id);
        v.Text("name", r.name);
        // id and name end at byte 10; two bytes of padding put f at 12 and d at 16.
        v.Pad(2);
        v.Field("f", r.f);
        v.Field("d", r.d);
        v.Array("list", r.list);
        v.Array("inner", r.inner);
        v.Field("flag", r.flag);
        // flag sits at byte 44, so three more bytes round the record up to 48.
        v.Pad(3);
    }
};

Sample MakeSample()
{
    Sample s;
    s.id = -2;
    rec::SetText(s.name, "Bob");
    s.f = 1.5f;
    s.d = -0.25;
    s.list[0] = 1;
    // Four different bytes, so a wrong byte order shows up in the encoding.
    s.list[1] = 0x01020304;
    s.list[2] = -1;
    s.inner[0] = {-3, 7};
    // 300 needs both bytes of a, and 255 is the largest value b can hold.
    s.inner[1] = {300, 255};
    s.flag = true;
    return s;
}

} // namespace

TEST(Record, EncodesLittleEndianWithZeroedPaddingAndText)
{
    // A text holding garbage after its NUL must still encode as zeros there.
    Sample s = MakeSample();
    // Index 4 is byte 8 of the encoding, where head below expects 0.
    s.name[4] = 'x';
    std::vector<uint8_t> bytes = rec::Encode(s);
    // Fatal on mismatch, because the checks below index fixed positions up to byte 47.
    ASSERT_EQ(bytes.size(), rec::EncodedSize<Sample>());
    ASSERT_EQ(bytes.size(), 4u + 6 + 2 + 4 + 8 + 12 + 8 + 1 + 3);

    // -2 is 0xFFFFFFFE, low byte first; then come the six bytes of name and the two bytes of
    // padding.
    const std::vector<uint8_t> head = {0xFE, 0xFF, 0xFF, 0xFF, 'B', 'o', 'b', 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12), head);
    // 1.5f = 0x3FC00000
    EXPECT_EQ(bytes[12], 0x00);
    EXPECT_EQ(bytes[15], 0x3F);
    EXPECT_EQ(bytes[14], 0xC0);
    // list[1] at 28
    EXPECT_EQ(bytes[28], 0x04);
    EXPECT_EQ(bytes[31], 0x01);
    // inner[1].a = 300 = 0x012C at 40, its padding at 43
    EXPECT_EQ(bytes[40], 0x2C);
    EXPECT_EQ(bytes[41], 0x01);
    EXPECT_EQ(bytes[43], 0);
    EXPECT_EQ(bytes[44], 1);   // flag
    // The OR is zero only if each of the three padding bytes is zero.
    EXPECT_EQ(bytes[45] | bytes[46] | bytes[47], 0);
}

TEST(Record, DecodesBackEqual)
{
    Sample s = MakeSample();
    std::vector<uint8_t> bytes = rec::Encode(s);
    Sample back;
    ASSERT_TRUE(rec::Decode(bytes, back));
    EXPECT_EQ(back.id, s.id);
    EXPECT_STREQ(back.name, "Bob");
    EXPECT_EQ(back.f, s.f);
    EXPECT_EQ(back.d, s.d);
    EXPECT_EQ(back.list[1], s.list[1]);
    EXPECT_EQ(back.inner[0].a, -3);
    EXPECT_EQ(back.inner[1].b, 255);
    EXPECT_TRUE(back.flag);
    // Encoding the decoded copy again also covers the fields not compared above, such as list[0]
    // and inner[0].b.
    EXPECT_EQ(rec::Encode(back), bytes);
}

TEST(Record, LayoutNamesOffsets)
{
    auto layout = rec::Layout<Sample>();
    // Returns a pointer into layout, or null when no entry has that name, so layout must stay
    // alive and unchanged while the result is used.
    auto find = [&](const std::string& name) -> const rec::FieldInfo* {
        for (const auto& f : layout)
            if (f.name == name)
                return &f;
        return nullptr;
    };
    ASSERT_NE(find("d"), nullptr);
    EXPECT_EQ(find("d")->offset, 16u);
    EXPECT_EQ(find("d")->kind, rec::FieldKind::Float);
    ASSERT_NE(find("inner[1].b"), nullptr);
    // inner starts at 36, its second element at 40, and b follows the two bytes of a: 42.
    EXPECT_EQ(find("inner[1].b")->offset, 42u);
    EXPECT_EQ(find("name")->width, 6u);
}

TEST(Record, ShortInputFailsWithoutReadingPastTheEnd)
{
    std::vector<uint8_t> bytes = rec::Encode(MakeSample());
    // The cuts leave nothing, part of id, everything up to the end of name, and all but the last
    // padding byte. The last one shows that trailing padding must be present too, although it
    // carries no value.
    for (size_t cut : {size_t{0}, size_t{3}, size_t{10}, bytes.size() - 1}) {
        // Copy into an exact-size buffer so that ASan would catch an over-read.
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + cut);
        Sample back = MakeSample();
        EXPECT_FALSE(rec::Decode(part, back)) << cut;
    }
}

TEST(Record, TextFieldIsAlwaysTerminatedOnDecode)
{
    std::vector<uint8_t> bytes = rec::Encode(MakeSample());
    // Bytes 4 to 9 are the whole of name, so the input has no NUL in it; decoding gives up the
    // sixth character for the terminator.
    for (int i = 4; i < 10; ++i)
        bytes[i] = 'Z';
    Sample back;
    ASSERT_TRUE(rec::Decode(bytes, back));
    EXPECT_STREQ(back.name, "ZZZZZ");
}

TEST(Record, SetTextCutsToTheField)
{
    // Left uninitialised, so the terminator the checks rely on has to come from SetText: five
    // characters and a NUL fill the six bytes.
    char field[6];
    rec::SetText(field, "Kestrelbay");
    EXPECT_STREQ(field, "Kestr");
    rec::SetText(field, nullptr);
    EXPECT_STREQ(field, "");
}

TEST(Record, TablesRejectBadCountsWithoutAllocating)
{
    std::vector<Sample> table = {MakeSample(), MakeSample()};
    std::vector<uint8_t> bytes;
    rec::ByteWriter w(bytes);
    rec::WriteTable(w, table);

    std::vector<Sample> back;
    rec::ByteReader r(bytes);
    ASSERT_TRUE(rec::ReadTable(r, back));
    EXPECT_EQ(back.size(), 2u);
    // The reader must have consumed the count and both records, with nothing left over.
    EXPECT_TRUE(r.AtEnd());

    struct Case {
        int32_t count;
        const char* what;
    };
    // As a count, 0x7FFFFFFF would ask for about 103 GB of 48-byte records, so it has to be
    // refused by comparing it with the bytes present.
    for (Case c : {Case{-1, "negative"}, Case{3, "one more than present"}, Case{0x7FFFFFFF, "huge"}}) {
        std::vector<uint8_t> bad = bytes;
        // The table opens with its count as four bytes, low byte first; 3 becomes 3, 0, 0, 0 while
        // the two records behind it stay as they were.
        bad[0] = static_cast<uint8_t>(c.count);
        bad[1] = static_cast<uint8_t>(c.count >> 8);
        bad[2] = static_cast<uint8_t>(c.count >> 16);
        bad[3] = static_cast<uint8_t>(c.count >> 24);
        std::vector<Sample> keep = {MakeSample()};
        rec::ByteReader br(bad);
        EXPECT_FALSE(rec::ReadTable(br, keep)) << c.what;
        // The one record put in beforehand must still be there: a refused table does not clear or
        // grow the output.
        EXPECT_EQ(keep.size(), 1u) << c.what;
    }
}

TEST(FileIO, AtomicWriteReplacesAndReadsBack)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("kb_fileio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string path = (dir / "table.dbj").string();

    ASSERT_TRUE(fileio::WriteFileAtomic(path, {1, 2, 3}));
    // Shorter than the first write, so a leftover third byte would show in the read below.
    ASSERT_TRUE(fileio::WriteFileAtomic(path, {4, 5}));
    std::vector<uint8_t> got;
    ASSERT_TRUE(fileio::ReadFileBytes(path, got));
    EXPECT_EQ(got, (std::vector<uint8_t>{4, 5}));
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // Too large for the caller's limit, a folder, a missing file: refused, output untouched.
    EXPECT_FALSE(fileio::ReadFileBytes(path, got, 1));
    EXPECT_FALSE(fileio::ReadFileBytes(dir.string(), got));
    EXPECT_FALSE(fileio::ReadFileBytes((dir / "missing").string(), got));
    // Still the two bytes from the successful read.
    EXPECT_EQ(got.size(), 2u);

    // A folder that does not exist: failure reported, nothing created.
    EXPECT_FALSE(fileio::WriteFileAtomic((dir / "no" / "such.dbj").string(), {1}));
    fs::remove_all(dir);
}

// Each failure names the path and the reason: the kind of file and its size
// are looked at before anything is read, and the system's own words are
// passed on.
TEST(FileIO, FailuresNameThePathAndTheReason)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kb_fileio_reasons_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string file = (dir / "table.dbj").string();
    ASSERT_TRUE(fileio::WriteFileAtomic(file, {1, 2, 3}));
    const std::string missing = (dir / "missing").string();

    struct Case {
        const char* what;
        // The calls capture the paths and got by reference, so they may only run while those
        // locals exist.
        std::function<bool(std::string&)> call;
        std::string reason;
    };
    std::vector<uint8_t> got;
    const Case cases[] = {
        {"a folder read", [&](std::string& e) { return fileio::ReadFileBytes(dir.string(), got, 100, e); },
         dir.string() + " is a folder, not a file"},
        {"a missing file read", [&](std::string& e) { return fileio::ReadFileBytes(missing, got, 100, e); },
         "cannot open " + missing + ": No such file or directory"},
        {"a file over the limit", [&](std::string& e) { return fileio::ReadFileBytes(file, got, 2, e); },
         file + " holds 3 bytes, more than the 2 bytes allowed"},
        {"a file under a missing folder",
         [&](std::string& e) { return fileio::ReplaceFile(missing + "/x.dbj", {1}, e); },
         "cannot create " + missing + "/x.dbj.tmp: No such file or directory"},
        {"a file under a plain file", [&](std::string& e) { return fileio::ReplaceFile(file + "/x.dbj", {1}, e); },
         "cannot create " + file + "/x.dbj.tmp: Not a directory"},
        {"a folder replaced", [&](std::string& e) { return fileio::ReplaceFile(dir.string(), {1}, e); },
         "cannot rename the finished file to " + dir.string() + ": "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(c.call(error));
        // Only the start is compared, since the expected text for the replaced folder stops before
        // the system's own words. An error shorter than the reason still fails the comparison.
        EXPECT_EQ(error.substr(0, c.reason.size()), c.reason);
        EXPECT_TRUE(got.empty());
    }
    // For the replaced folder the temporary file lies beside dir, not in it, so remove_all below
    // would not clear it away.
    EXPECT_FALSE(fs::exists(dir.string() + ".tmp"));
    fs::remove_all(dir);
}

// The check sees the finished temporary file, flushed, before the rename:
// a refusal keeps the old file byte for byte and leaves no temporary file;
// a check that says nothing still fails with the path named.
TEST(FileIO, ACheckedReplaceKeepsTheOldFileWhenTheCheckRefusesTheNewOne)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kb_fileio_checked_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "table.dbj").string();
    ASSERT_TRUE(fileio::WriteFileAtomic(path, {1, 2, 3}));

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // "-" stands for a check that refuses but leaves the error text empty.
        std::string refusal; // "" for a check that passes
        std::vector<uint8_t> after;
        std::string error;
    };
    const Case cases[] = {
        {"refused with a reason", {7, 8}, "no 9 in it", {1, 2, 3}, "no 9 in it"},
        {"refused without a reason", {7, 8}, "-", {1, 2, 3}, "the finished file for " + path + " did not pass its check"},
        {"passed", {9, 9}, "", {9, 9}, ""},
    };
    // The order of the cases matters: they share one file, and both refusals expect the original
    // 1, 2, 3, so the case that replaces it comes last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> seen;
        std::string error;
        const bool replaced = fileio::ReplaceFileChecked(
            path, c.bytes,
            [&](const std::string& temp, std::string& e) {
                EXPECT_EQ(temp, path + ".tmp");
                // Reads through the temporary file's path while the replace is still under way, so
                // the complete contents must already be visible to a second reader.
                EXPECT_TRUE(fileio::ReadFileBytes(temp, seen));
                if (c.refusal.empty())
                    return true;
                if (c.refusal != "-")
                    e = c.refusal;
                return false;
            },
            error);
        EXPECT_EQ(replaced, c.refusal.empty());
        // seen starts empty in each round, so this also proves that the check was called.
        EXPECT_EQ(seen, c.bytes);
        EXPECT_EQ(error, c.error);
        std::vector<uint8_t> got;
        ASSERT_TRUE(fileio::ReadFileBytes(path, got));
        EXPECT_EQ(got, c.after);
        EXPECT_FALSE(fs::exists(path + ".tmp"));
    }
    fs::remove_all(dir);
}

} // namespace recordtest
