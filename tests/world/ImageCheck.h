#pragma once
// Checks for record images whose byte offsets are part of a file format.
#include "world/Record.h"

#include <gtest/gtest.h>

#include <initializer_list>

struct ExpectedOffset {
    const char* name;
    size_t offset;
};

// Checks a record image's size and the offsets of the named fields.
template <class R>
void ExpectImage(const char* record, size_t size, std::initializer_list<ExpectedOffset> offsets)
{
    EXPECT_EQ(rec::EncodedSize<R>(), size) << record;
    auto layout = rec::Layout<R>();
    for (const ExpectedOffset& o : offsets) {
        bool found = false;
        for (const auto& f : layout) {
            if (f.name == o.name) {
                EXPECT_EQ(f.offset, o.offset) << record << "." << o.name;
                found = true;
            }
        }
        EXPECT_TRUE(found) << record << "." << o.name;
    }
}
