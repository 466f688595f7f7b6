#pragma once
// Compares two records field by field through their saved-image description
// and names every field that differs, with both values: a check of the whole
// record, not only of the fields a rule names.
#include "world/Record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

// One field of an encoded image as text, read by its kind and width.
inline std::string RecordFieldText(const rec::FieldInfo& field, const std::vector<uint8_t>& image)
{
    const uint8_t* p = image.data() + field.offset;
    std::ostringstream out;
    switch (field.kind) {
    case rec::FieldKind::Text:
        out << '"' << std::string(reinterpret_cast<const char*>(p), strnlen(reinterpret_cast<const char*>(p), field.width))
            << '"';
        break;
    case rec::FieldKind::Float:
        if (field.width == 4) {
            float f;
            std::memcpy(&f, p, 4);
            out << f;
        } else {
            double d;
            std::memcpy(&d, p, 8);
            out << d;
        }
        break;
    case rec::FieldKind::Pad:
        out << "(pad)";
        break;
    default: {
        uint64_t u = 0;
        for (size_t i = 0; i < field.width; ++i)
            u |= static_cast<uint64_t>(p[i]) << (8 * i);
        if (field.kind == rec::FieldKind::Int && field.width == 4)
            out << static_cast<int32_t>(u);
        else
            out << u;
    }
    }
    return out.str();
}

template <class R>
void ExpectSameRecord(const R& expected, const R& actual, const std::string& who)
{
    static const std::vector<rec::FieldInfo> layout = rec::Layout<R>();
    const std::vector<uint8_t> want = rec::Encode(expected);
    const std::vector<uint8_t> got = rec::Encode(actual);
    ASSERT_EQ(want.size(), got.size());
    for (const rec::FieldInfo& field : layout) {
        if (std::memcmp(want.data() + field.offset, got.data() + field.offset, field.width) != 0)
            ADD_FAILURE() << who << ": " << field.name << " is " << RecordFieldText(field, got) << ", expected "
                          << RecordFieldText(field, want);
    }
}
