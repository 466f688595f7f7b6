#pragma once
// Binary record layer shared by every file the game reads or writes: the
// database tables, the players writer and the saved game.
//
// A record's layout is written once, as a static member template
//
//     template <class V, class R> static void Describe(V& v, R& r)
//     {
//         v.Field("id", r.id);
//         v.Text("name", r.name);
//         v.Pad(4);
//         v.Record("born", r.born);
//     }
//
// where R is the record type or its const form. The same description then
// drives the encoder, the decoder and the layout table (offsets by field
// name) that the tests check. A record with a second on-disk form (a
// database file order that differs from the saved image) gets a second
// description and passes it explicitly.
//
// Everything is little-endian. Text fields keep their full width on disk and
// are NUL-terminated inside it; padding and the bytes after a text's NUL are
// always written as zero. Decoding never reads past the end of its input:
// a short input marks the reader failed and the remaining fields read as zero.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace rec {

// ---------------------------------------------------------------- primitives

// Little-endian values at a position the caller has already bounds-checked.
inline uint16_t LoadU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t LoadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : m_out(out) {}

    void U8(uint8_t v) { m_out.push_back(v); }
    void I8(int8_t v) { U8(static_cast<uint8_t>(v)); }
    void U16(uint16_t v);
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void U32(uint32_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U64(uint64_t v);
    void I64(int64_t v) { U64(static_cast<uint64_t>(v)); }
    void F32(float v);
    void F64(double v);
    void Bytes(const void* data, size_t n);
    void Zeros(size_t n) { m_out.insert(m_out.end(), n, 0); }
    // A fixed-width text: at most width-1 characters, then zeros to the width.
    void Text(const char* s, size_t width);

    size_t Size() const { return m_out.size(); }

private:
    std::vector<uint8_t>& m_out;
};

class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const uint8_t> in) : m_in(in) {}

    // False once any read ran past the end; stays false.
    bool Ok() const { return m_ok; }
    size_t Offset() const { return m_pos; }
    size_t Remaining() const { return m_in.size() - m_pos; }
    bool AtEnd() const { return m_pos == m_in.size(); }

    uint8_t U8();
    int8_t I8() { return static_cast<int8_t>(U8()); }
    uint16_t U16();
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    uint64_t U64();
    int64_t I64() { return static_cast<int64_t>(U64()); }
    float F32();
    double F64();
    // Copies n bytes; on short input fills dst with zeros and fails.
    bool Bytes(void* dst, size_t n);
    // Reads a fixed-width text into dst (capacity >= width), forcing the NUL.
    bool Text(char* dst, size_t width);
    bool Skip(size_t n);

    // True when `count` entries of at least `minEach` bytes each could still
    // be in the input. Use it before reserving room for a count from a file.
    bool CountFits(int64_t count, size_t minEach) const;

    // Marks the input as bad (a value out of range, say).
    void Fail() { m_ok = false; }

private:
    // Claims n bytes; returns nullptr (and fails) when fewer remain.
    const uint8_t* Take(size_t n);

    std::span<const uint8_t> m_in;
    size_t m_pos = 0;
    bool m_ok = true;
};

// ------------------------------------------------------------------- fields

template <class T>
concept Scalar = std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t> || std::is_same_v<T, char> ||
                 std::is_same_v<T, bool> || std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
                 std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t> ||
                 std::is_same_v<T, uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double>;

enum class FieldKind { Int, UInt, Float, Text, Pad };

// Calls the record's own description.
template <class V, class R>
void DescribeImage(V& v, R& r)
{
    std::remove_const_t<R>::Describe(v, r);
}

// Arrays and nested records for a visitor that needs no names: an array is
// its elements in order, a nested record its own description.
template <class Derived>
class ElementWalker {
public:
    template <class T, size_t N>
    void Array(const char* name, T (&a)[N])
    {
        Derived& self = static_cast<Derived&>(*this);
        for (size_t i = 0; i < N; ++i) {
            if constexpr (Scalar<std::remove_const_t<T>>)
                self.Field(name, a[i]);
            else
                self.Record(name, a[i]);
        }
    }

    template <class R>
    void Record(const char*, R& r)
    {
        DescribeImage(static_cast<Derived&>(*this), r);
    }
};

// Writes a record.
class Encoder : public ElementWalker<Encoder> {
public:
    explicit Encoder(ByteWriter& w) : m_w(w) {}

    template <Scalar T>
    void Field(const char*, const T& value)
    {
        if constexpr (std::is_same_v<T, float>) {
            m_w.F32(value);
        } else if constexpr (std::is_same_v<T, double>) {
            m_w.F64(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            m_w.U8(value ? 1 : 0);
        } else if constexpr (sizeof(T) == 1) {
            m_w.U8(static_cast<uint8_t>(value));
        } else if constexpr (sizeof(T) == 2) {
            m_w.U16(static_cast<uint16_t>(value));
        } else if constexpr (sizeof(T) == 4) {
            m_w.U32(static_cast<uint32_t>(value));
        } else {
            m_w.U64(static_cast<uint64_t>(value));
        }
    }

    template <size_t N>
    void Text(const char*, const char (&s)[N])
    {
        m_w.Text(s, N);
    }

    void Pad(size_t n) { m_w.Zeros(n); }

private:
    ByteWriter& m_w;
};

// Reads a record. Fields past a short input read as zero.
class Decoder : public ElementWalker<Decoder> {
public:
    explicit Decoder(ByteReader& r) : m_r(r) {}

    template <Scalar T>
    void Field(const char*, T& value)
    {
        if constexpr (std::is_same_v<T, float>) {
            value = m_r.F32();
        } else if constexpr (std::is_same_v<T, double>) {
            value = m_r.F64();
        } else if constexpr (std::is_same_v<T, bool>) {
            value = m_r.U8() != 0;
        } else if constexpr (sizeof(T) == 1) {
            value = static_cast<T>(m_r.U8());
        } else if constexpr (sizeof(T) == 2) {
            value = static_cast<T>(m_r.U16());
        } else if constexpr (sizeof(T) == 4) {
            value = static_cast<T>(m_r.U32());
        } else {
            value = static_cast<T>(m_r.U64());
        }
    }

    template <size_t N>
    void Text(const char*, char (&s)[N])
    {
        m_r.Text(s, N);
    }

    void Pad(size_t n) { m_r.Skip(n); }

private:
    ByteReader& m_r;
};

// One entry of a record's layout: where a field sits in the encoded bytes.
struct FieldInfo {
    std::string name;   // nested names joined with '.', array elements as name[i]
    FieldKind kind;
    size_t offset;
    size_t width;
};

// Walks a description and lists every field with its offset and width.
class LayoutBuilder {
public:
    template <Scalar T>
    void Field(const char* name, const T&)
    {
        FieldKind kind = std::is_floating_point_v<T> ? FieldKind::Float
                         : std::is_signed_v<T>       ? FieldKind::Int
                                                     : FieldKind::UInt;
        Add(name, kind, std::is_same_v<T, bool> ? 1 : sizeof(T));
    }

    template <size_t N>
    void Text(const char* name, const char (&)[N])
    {
        Add(name, FieldKind::Text, N);
    }

    template <class T, size_t N>
    void Array(const char* name, const T (&a)[N])
    {
        for (size_t i = 0; i < N; ++i) {
            std::string element = std::string(name) + "[" + std::to_string(i) + "]";
            if constexpr (Scalar<T>) {
                Field(element.c_str(), a[i]);
            } else {
                Record(element.c_str(), a[i]);
            }
        }
    }

    template <class R>
    void Record(const char* name, const R& r)
    {
        std::string saved = m_prefix;
        m_prefix += std::string(name) + ".";
        DescribeImage(*this, r);
        m_prefix = saved;
    }

    void Pad(size_t n) { Add("(pad)", FieldKind::Pad, n); }

    const std::vector<FieldInfo>& Fields() const { return m_fields; }
    size_t Size() const { return m_offset; }

private:
    void Add(const char* name, FieldKind kind, size_t width)
    {
        m_fields.push_back({m_prefix + name, kind, m_offset, width});
        m_offset += width;
    }

    std::string m_prefix;
    std::vector<FieldInfo> m_fields;
    size_t m_offset = 0;
};

// Counts the encoded size without building anything.
class SizeCounter : public ElementWalker<SizeCounter> {
public:
    template <Scalar T>
    void Field(const char*, const T&)
    {
        m_size += std::is_same_v<T, bool> ? 1 : sizeof(T);
    }
    template <size_t N>
    void Text(const char*, const char (&)[N])
    {
        m_size += N;
    }
    void Pad(size_t n) { m_size += n; }
    size_t Size() const { return m_size; }

private:
    size_t m_size = 0;
};

// --------------------------------------------------------- record helpers
//
// The `describe` argument is any callable (visitor&, record&) -> void; the
// defaults use the record's own Describe.

struct ImageDescription {
    template <class V, class R>
    void operator()(V& v, R& r) const
    {
        DescribeImage(v, r);
    }
};

template <class R, class D = ImageDescription>
void Encode(ByteWriter& w, const R& r, D describe = {})
{
    Encoder e(w);
    describe(e, r);
}

template <class R, class D = ImageDescription>
std::vector<uint8_t> Encode(const R& r, D describe = {})
{
    std::vector<uint8_t> out;
    ByteWriter w(out);
    Encode(w, r, describe);
    return out;
}

// Decodes into r; false when the input ran short.
template <class R, class D = ImageDescription>
bool Decode(ByteReader& reader, R& r, D describe = {})
{
    Decoder d(reader);
    describe(d, r);
    return reader.Ok();
}

template <class R, class D = ImageDescription>
bool Decode(std::span<const uint8_t> bytes, R& r, D describe = {})
{
    ByteReader reader(bytes);
    return Decode(reader, r, describe);
}

// Encoded size of a fixed-size record.
template <class R, class D = ImageDescription>
size_t EncodedSize(D describe = {})
{
    static const R sample{};
    SizeCounter c;
    describe(c, sample);
    return c.Size();
}

template <class R, class D = ImageDescription>
std::vector<FieldInfo> Layout(D describe = {})
{
    static const R sample{};
    LayoutBuilder b;
    describe(b, sample);
    return b.Fields();
}

// A table as the database files and saved games hold it: a signed 32-bit
// count, then the records. Writes the count and every record.
template <class R, class D = ImageDescription>
void WriteTable(ByteWriter& w, const std::vector<R>& table, D describe = {})
{
    w.I32(static_cast<int32_t>(table.size()));
    for (const R& r : table)
        Encode(w, r, describe);
}

// Reads a counted table into `out` (replaced only on success). A negative
// count, or one that cannot fit in the remaining input, fails without
// allocating for it. Records start from R{} before decoding, so fields the
// description does not cover keep their defaults.
template <class R, class D = ImageDescription>
bool ReadTable(ByteReader& reader, std::vector<R>& out, D describe = {})
{
    int32_t count = reader.I32();
    if (!reader.Ok() || count < 0 || !reader.CountFits(count, EncodedSize<R>(describe))) {
        reader.Fail();
        return false;
    }
    std::vector<R> table;
    table.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        table.emplace_back();
        if (!Decode(reader, table.back(), describe))
            return false;
    }
    out = std::move(table);
    return true;
}

// The text of a fixed-width field, which need not end in a zero: the
// characters up to the first zero or the field's end.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// Copies a C string into a fixed-width text field, cutting it to fit.
template <size_t N>
void SetText(char (&dst)[N], const char* src)
{
    size_t n = src ? strnlen(src, N - 1) : 0;
    std::memcpy(dst, src ? src : "", n);
    std::memset(dst + n, 0, N - n);
}

} // namespace rec
