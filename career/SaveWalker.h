#pragma once
// A third visitor of the saved game's block walks, beside save::Encoder and
// save::Decoder: it walks a career already in memory exactly as the writer
// would, and tells a listener (save::FieldSink) every field on the way with
// its name, its place among the records (the same path the reader's
// messages give), its value and where the writer puts it in the file.
//
// The loader's range checks (SaveCheck.cpp) listen this way, so every field
// a file holds passes them; the damage tools use the places to spoil one
// field of a real save.
#include "career/SaveCodec.h"
#include "world/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace save {

class FieldSink {
public:
    virtual ~FieldSink() = default;

    // A block (1..38) or an extension section (number 0, its tag as name).
    virtual void BeginBlock(int number, const char* name) = 0;
    // A record, a list or one element: index is -1 for a named scope, the
    // element's index for an element of a list or array (name then null).
    virtual void Enter(const char* name, int64_t index) = 0;
    virtual void Leave() = 0;
    // A whole record about to be walked field by field. True when the
    // listener has dealt with the record as a whole; its fields still
    // follow.
    virtual void Record(const std::type_info& type, const void* record) = 0;
    // A list's count (also a count written on its own).
    virtual void Count(const char* name, int64_t count, size_t offset) = 0;
    // A number: index >= 0 for an element of an array of numbers.
    virtual void Integer(const char* name, int64_t index, int64_t value, size_t offset, size_t width) = 0;
    virtual void Real(const char* name, int64_t index, double value, size_t offset, size_t width) = 0;
    // Text fields carry nothing a rule checks (the reader ends every text
    // inside its field); they are told for completeness.
    virtual void Text(const char* name, size_t offset, size_t width) = 0;
    // False once the listener wants no more (the walk then skips lists).
    virtual bool Wants() const { return true; }
    // False for a block or section the listener skips whole (its places
    // are then not told either).
    virtual bool WantsBlock(int /*number*/, const char* /*name*/) const { return true; }
};

class FieldWalker : public rec::ElementWalker<FieldWalker> {
public:
    static constexpr bool kReading = false;

    explicit FieldWalker(FieldSink& sink) : m_sink(sink), m_w(m_out) {}

    rec::ByteWriter& Writer() { return m_w; }
    size_t Offset() const { return m_offset + m_out.size(); }
    bool Ok() const { return true; }

    template <rec::Scalar T>
    void Field(const char* name, const T& value)
    {
        Number(name, -1, value);
    }

    template <class T, size_t N>
    void Array(const char* name, T (&a)[N])
    {
        if constexpr (rec::Scalar<std::remove_const_t<T>>) {
            for (size_t i = 0; i < N; ++i)
                Number(name, static_cast<int64_t>(i), a[i]);
        } else {
            m_sink.Enter(name, -1);
            for (size_t i = 0; i < N; ++i) {
                m_sink.Enter(nullptr, static_cast<int64_t>(i));
                m_sink.Record(typeid(T), &a[i]);
                rec::DescribeImage(*this, a[i]);
                m_sink.Leave();
            }
            m_sink.Leave();
        }
    }

    template <class R>
    void Record(const char* name, R& r)
    {
        m_sink.Enter(name, -1);
        m_sink.Record(typeid(R), &r);
        rec::DescribeImage(*this, r);
        m_sink.Leave();
    }

    template <class R, class D>
    void Nested(const char* name, R& r, D describe)
    {
        m_sink.Enter(name, -1);
        m_sink.Record(typeid(R), &r);
        describe(*this, r);
        m_sink.Leave();
    }

    // An element of a run the description walks itself ("name[index]").
    template <class F>
    void Indexed(const char* name, int index, F&& body)
    {
        m_sink.Enter(name, -1);
        m_sink.Enter(nullptr, index);
        body();
        m_sink.Leave();
        m_sink.Leave();
    }

    template <size_t N>
    void Text(const char* name, const char (&s)[N])
    {
        m_sink.Text(name, Offset(), N);
        Advance(N);
        (void)s;
    }

    void String(const char* name, const std::string&, size_t width)
    {
        m_sink.Text(name, Offset(), width);
        Advance(width);
    }

    void Pad(size_t n) { Advance(n); }

    void Count(const char* name, const int32_t& n)
    {
        m_sink.Count(name, n, Offset());
        Advance(4);
    }

    template <class T, class D>
    void List(const char* name, std::vector<T>& list, D describe, size_t /*minEach*/ = 1)
    {
        m_sink.Count(name, static_cast<int64_t>(list.size()), Offset());
        Advance(4);
        m_sink.Enter(name, -1);
        for (size_t i = 0; i < list.size() && m_sink.Wants(); ++i) {
            m_sink.Enter(nullptr, static_cast<int64_t>(i));
            if constexpr (IsOwner<T>::value) {
                if (list[i])
                    m_sink.Record(typeid(*list[i]), list[i].get());
            } else if constexpr (!rec::Scalar<T>) {
                m_sink.Record(typeid(T), &list[i]);
            }
            describe(*this, list[i]);
            m_sink.Leave();
        }
        m_sink.Leave();
    }

    template <class T, class D>
    void Entries(const char* name, std::vector<T>& list, D describe)
    {
        List(name, list, describe);
    }

    template <class F>
    void Block(int number, const char* name, F&& body)
    {
        if (!m_sink.Wants() || !m_sink.WantsBlock(number, name))
            return;
        m_sink.BeginBlock(number, name);
        body();
    }

    template <class F>
    void Section(const char* tag, F&& body)
    {
        if (!m_sink.Wants() || !m_sink.WantsBlock(0, tag))
            return;
        Advance(SECTION_TAG_SIZE + 4);
        m_sink.BeginBlock(0, tag);
        body();
    }

    // Starts the offsets at `offset` (where the walked part begins in the
    // file).
    void StartAt(size_t offset) { m_offset = offset - m_out.size(); }

private:
    template <class T>
    struct IsOwner : std::false_type {};
    template <class T>
    struct IsOwner<std::unique_ptr<T>> : std::true_type {};

    template <class T>
    void Number(const char* name, int64_t index, const T& value)
    {
        const size_t width = std::is_same_v<T, bool> ? 1 : sizeof(T);
        if constexpr (std::is_floating_point_v<T>)
            m_sink.Real(name, index, static_cast<double>(value), Offset(), width);
        else
            m_sink.Integer(name, index, static_cast<int64_t>(value), Offset(), width);
        Advance(width);
    }

    // Only offsets are needed: the bytes a description writes through
    // Writer() (a text of its own length) are counted, then dropped.
    void Advance(size_t n)
    {
        m_offset += m_out.size() + n;
        m_out.clear();
    }

    FieldSink& m_sink;
    std::vector<uint8_t> m_out;
    rec::ByteWriter m_w;
    size_t m_offset = 0;
};

} // namespace save
