#pragma once
// The visitors that write and read a saved game.
//
// A saved game is a fixed walk of blocks. Each block is written and read by
// one description, a template over the visitor:
//
//     template <class V> void Walk(V& v, std::vector<CTeam>& teams)
//     {
//         v.List("teams", teams, TeamSave{});
//     }
//
// save::Encoder writes, save::Decoder reads into fresh records. Besides the
// record layer's Field, Text, Array, Record (a record's image description)
// and Pad, both know:
//
//   List(name, vector, describe[, minEach])
//                                     a 4-byte count, then the entries;
//                                     reading appends one entry per entry
//                                     and refuses a count the rest of the
//                                     file cannot hold at minEach bytes an
//                                     entry (writing ignores minEach)
//   Entries(name, vector, describe)   the same count and entries, but for a
//                                     list that already holds one element per
//                                     entry (an extension section beside its
//                                     block): reading refuses another count
//                                     and fills the elements in place
//   String(name, std::string, width)  a fixed-width text field from a string
//   Nested(name, record, describe)    a record under a second description
//   Count(name, int32_t&)             an int that must not be negative
//   CountFits(name, count, each)      (reader only) false, with a fault at
//                                     the field, when the rest of the input
//                                     cannot hold count entries of each bytes
//   Block(number, name, body)         one block of the file, for the inspector
//   Section(tag, body)                one extension section: tag, length, body
//
// `describe` is a callable (visitor&, element&). Visitors expose
// `static constexpr bool kReading`, so a description can run code that only
// belongs to one direction (a reader's derived values, say).
//
// The decoder never reads past its input, never allocates for a count the
// rest of the input could not hold, and stops at the first fault. Its Error()
// names the block and the field path ("block 9 teams: teams[3].name: file
// ends early").
#include "world/Record.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace save {

// One block as the decoder met it (the inspector prints these).
struct BlockInfo {
    int number = 0;         // 1..38, or 39 for the extension block
    std::string name;
    int64_t entries = -1;   // the count of its top-level list; -1 when it has none
    size_t offset = 0;      // where the block starts in the file
    size_t bytes = 0;
};

// One extension section as the decoder met it.
struct SectionInfo {
    std::string tag;
    int64_t entries = -1;
    size_t offset = 0;      // of the tag
    size_t bytes = 0;       // the section's body, without tag and length
};

// The encoded size of a record under a description (for a fixed-size one).
template <class R, class D>
size_t FixedSize(D describe)
{
    static const R sample{};
    rec::SizeCounter c;
    describe(c, sample);
    return c.Size();
}

// Section tags are four characters.
constexpr size_t SECTION_TAG_SIZE = 4;

// ------------------------------------------------------------------ writer

class Encoder : public rec::ElementWalker<Encoder> {
public:
    static constexpr bool kReading = false;

    explicit Encoder(std::vector<uint8_t>& out) : m_out(out), m_w(out) {}

    rec::ByteWriter& Writer() { return m_w; }
    size_t Offset() const { return m_out.size(); }

    template <rec::Scalar T>
    void Field(const char*, const T& value)
    {
        rec::Encoder e(m_w);
        e.Field(nullptr, value);
    }

    template <size_t N>
    void Text(const char*, const char (&s)[N])
    {
        m_w.Text(s, N);
    }

    void String(const char*, const std::string& s, size_t width) { m_w.Text(s.c_str(), width); }

    void Pad(size_t n) { m_w.Zeros(n); }

    template <class R, class D>
    void Nested(const char*, R& r, D describe)
    {
        describe(*this, r);
    }

    void Count(const char*, const int32_t& n) { m_w.I32(n); }

    // minEach only concerns the reader; a description passes the same
    // arguments in both directions.
    template <class T, class D>
    void List(const char*, std::vector<T>& list, D describe, size_t /*minEach*/ = 1)
    {
        m_w.I32(static_cast<int32_t>(list.size()));
        for (T& e : list)
            describe(*this, e);
    }

    template <class T, class D>
    void Entries(const char* name, std::vector<T>& list, D describe)
    {
        List(name, list, describe);
    }

    template <class F>
    void Block(int, const char*, F&& body)
    {
        body();
    }

    template <class F>
    void Section(const char* tag, F&& body)
    {
        char t[SECTION_TAG_SIZE] = {};
        std::memcpy(t, tag, strnlen(tag, SECTION_TAG_SIZE));
        m_w.Bytes(t, SECTION_TAG_SIZE);
        size_t lengthAt = m_out.size();
        m_w.U32(0);
        size_t start = m_out.size();
        body();
        uint32_t length = static_cast<uint32_t>(m_out.size() - start);
        for (int i = 0; i < 4; ++i)
            m_out[lengthAt + i] = static_cast<uint8_t>(length >> (8 * i));
    }

    // Writers never fail.
    bool Ok() const { return true; }

private:
    std::vector<uint8_t>& m_out;
    rec::ByteWriter m_w;
};

// ------------------------------------------------------------------ reader

class Decoder : public rec::ElementWalker<Decoder> {
public:
    static constexpr bool kReading = true;

    explicit Decoder(std::span<const uint8_t> in) : m_in(in), m_r(in) {}

    bool Ok() const { return m_error.empty() && m_r.Ok(); }
    // The first fault: "block N name: path: reason"; empty while all is well.
    const std::string& Error() const { return m_error; }
    size_t Offset() const { return m_r.Offset(); }
    size_t Remaining() const { return m_r.Remaining(); }
    rec::ByteReader& Reader() { return m_r; }

    // Records a fault at the current field (the first one wins).
    void Fail(const std::string& reason);
    // Records a fault naming a field below the current path.
    void FailAt(const std::string& field, const std::string& reason);

    template <rec::Scalar T>
    void Field(const char* name, T& value)
    {
        if (!Ok()) {
            value = T{};
            return;
        }
        rec::Decoder d(m_r);
        d.Field(nullptr, value);
        if (!m_r.Ok())
            FailAt(name, "file ends early");
    }

    template <size_t N>
    void Text(const char* name, char (&s)[N])
    {
        ReadText(name, s, N);
    }

    void String(const char* name, std::string& s, size_t width);

    void Pad(size_t n)
    {
        if (Ok() && !m_r.Skip(n))
            Fail("file ends early");
    }

    template <class R>
    void Record(const char* name, R& r)
    {
        Push(name);
        rec::DescribeImage(*this, r);
        Pop();
    }

    template <class R, class D>
    void Nested(const char* name, R& r, D describe)
    {
        Push(name);
        describe(*this, r);
        Pop();
    }

    void Count(const char* name, int32_t& n)
    {
        Field(name, n);
        if (Ok() && n < 0)
            FailAt(name, "negative count " + std::to_string(n));
    }

    // Whether the rest of the input can hold `count` entries of at least
    // `each` bytes; when it cannot, the fault names the field. Checked before
    // anything is allocated for the count. False once the decoder has failed.
    bool CountFits(const char* name, int64_t count, size_t each)
    {
        if (!Ok())
            return false;
        if (m_r.CountFits(count, each))
            return true;
        FailAt(name, "count " + std::to_string(count) + " is more than the rest of the file holds");
        return false;
    }

    // Appends one element per entry. Each entry must take at least
    // `minEach` bytes (1 by default: every entry holds something), so a
    // count the rest of the file cannot hold is refused before anything is
    // allocated.
    template <class T, class D>
    void List(const char* name, std::vector<T>& list, D describe, size_t minEach = 1)
    {
        int32_t count = 0;
        if (!ReadCount(name, count, minEach))
            return;
        Push(name);
        for (int32_t i = 0; i < count && Ok(); ++i) {
            list.emplace_back();
            PushIndex(i);
            describe(*this, list.back());
            Pop();
        }
        Pop();
    }

    template <class T, class D>
    void Entries(const char* name, std::vector<T>& list, D describe)
    {
        int32_t count = 0;
        if (!ReadCount(name, count, 0))
            return;
        if (static_cast<size_t>(count) != list.size()) {
            FailAt(name, std::to_string(count) + " entries where its block holds " + std::to_string(list.size()));
            return;
        }
        Push(name);
        for (int32_t i = 0; i < count && Ok(); ++i) {
            PushIndex(i);
            describe(*this, list[static_cast<size_t>(i)]);
            Pop();
        }
        Pop();
    }

    template <class F>
    void Block(int number, const char* name, F&& body)
    {
        if (!Ok())
            return;
        BlockInfo info;
        info.number = number;
        info.name = name;
        info.offset = m_r.Offset();
        m_block = &info;
        m_blockNumber = number;
        m_blockName = name;
        body();
        info.bytes = m_r.Offset() - info.offset;
        m_block = nullptr;
        m_blocks.push_back(std::move(info));
    }

    template <class F>
    void Section(const char* tag, F&& body)
    {
        if (!Ok())
            return;
        SectionInfo info;
        info.offset = m_r.Offset();
        uint32_t length = 0;
        if (!BeginSection(tag, info, length))
            return;
        // The body reads inside the section's bytes only.
        rec::ByteReader outer = m_r;
        std::span<const uint8_t> inner = m_in.subspan(m_r.Offset(), length);
        size_t base = m_r.Offset();
        m_r = rec::ByteReader(inner);
        m_sectionBase = base;
        m_section = &info;
        body();
        bool consumed = m_r.AtEnd();
        m_r = outer;
        m_section = nullptr;
        m_sectionBase = 0;
        if (Ok() && !consumed)
            Fail("section " + info.tag + " holds more than its entries");
        if (Ok())
            m_r.Skip(length);
        m_sections.push_back(std::move(info));
    }

    const std::vector<BlockInfo>& Blocks() const { return m_blocks; }
    const std::vector<SectionInfo>& Sections() const { return m_sections; }

    // The current block's number and name (0 and "" outside a block).
    int BlockNumber() const { return m_blockNumber; }

private:
    void ReadText(const char* name, char* dst, size_t width);
    bool ReadCount(const char* name, int32_t& count, size_t minEach);
    bool BeginSection(const char* tag, SectionInfo& info, uint32_t& length);
    void Push(const char* name) { m_path.push_back({name, -1}); }
    void PushIndex(int index) { m_path.push_back({nullptr, index}); }
    void Pop() { m_path.pop_back(); }
    std::string Path() const;

    struct PathPart {
        const char* name;
        int index;
    };

    std::span<const uint8_t> m_in;
    rec::ByteReader m_r;
    std::string m_error;
    std::vector<PathPart> m_path;
    std::vector<BlockInfo> m_blocks;
    std::vector<SectionInfo> m_sections;
    BlockInfo* m_block = nullptr;
    SectionInfo* m_section = nullptr;
    size_t m_sectionBase = 0;
    int m_blockNumber = 0;
    std::string m_blockName;
};

// ---------------------------------------------------------------- helpers

// The image description of a record, as a describe callable for List.
struct Image {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        rec::DescribeImage(v, r);
    }
};

// A plain int32 list element.
struct Int {
    template <class V>
    void operator()(V& v, int32_t& value) const
    {
        v.Field("value", value);
    }
};

} // namespace save
