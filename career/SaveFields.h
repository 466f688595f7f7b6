#pragma once
// Small field helpers shared by the saved game's entry descriptions
// (SaveNations.h, SaveTables.h, SaveMatches.h, ...). Each is walked by both
// save::Encoder and save::Decoder, so a helper writes and reads the same
// bytes.
#include "career/SaveCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace save {

// "name[i]": an element's name in a reader's message.
inline std::string IndexedName(const char* name, size_t i)
{
    return std::string(name) + "[" + std::to_string(i) + "]";
}

// Runs `body` under the path name "name[index]", so that a reader's message
// names the element; the writer needs no names.
template <class V, class F>
void InIndexedPath(V& v, const char* name, int index, F&& body)
{
    if constexpr (V::kReading) {
        const std::string element = IndexedName(name, static_cast<size_t>(index));
        int unused = 0;
        v.Nested(element.c_str(), unused, [&](V&, int&) { body(); });
    } else if constexpr (requires { v.Indexed(name, index, body); }) {
        v.Indexed(name, index, body);
    } else {
        body();
    }
}

// Bytes that carry nothing (the room after a text array, a spare byte, the
// bytes after a one-byte value): zeros when written, skipped when read. A
// reader that runs out of file here names the field the bytes belong to.
template <class V>
void UnusedBytes(V& v, const char* name, size_t n)
{
    if constexpr (V::kReading) {
        if (v.Ok() && v.Remaining() < n) {
            v.FailAt(name, "file ends early");
            return;
        }
    }
    v.Pad(n);
}

// A text field one byte wider than its array: the array's text, then a zero.
// The reader keeps the array's width (the last byte of the field is never
// part of the text); a file that ends at that byte is reported at the field.
template <class V, size_t N>
void WiderText(V& v, const char* name, char (&text)[N])
{
    v.Text(name, text);
    UnusedBytes(v, name, 1);
}

} // namespace save
