/*
 * Reads the fixed-width texts, list counts and section headers of a saved game, and turns bad
 * input into one located fault. The header's templates push names and indexes on m_path as they
 * descend, which is how a fault can say where it arose. After a fault, the text and count readers
 * return empty or zero results without reading on.
 */
#include "career/SaveCodec.h"

namespace save {

std::string Decoder::Path() const
{
    std::string path;
    for (const PathPart& part : m_path) {
        // An index attaches without a dot, giving "userCoaches[0].inbox[2]".
        if (part.name) {
            if (!path.empty())
                path += '.';
            path += part.name;
        } else {
            path += "[" + std::to_string(part.index) + "]";
        }
    }
    return path;
}

void Decoder::Fail(const std::string& reason)
{
    FailAt("", reason);
}

void Decoder::FailAt(const std::string& field, const std::string& reason)
{
    if (!m_error.empty())
        return;
    std::string where;
    // Tested first, since a block number can be set while a section is being read.
    if (m_section)
        where = "extension section " + m_section->tag;
    else if (m_blockNumber > 0)
        where = "block " + std::to_string(m_blockNumber) + " " + m_blockName;
    else
        where = "file";
    std::string path = Path();
    if (!field.empty())
        path += (path.empty() ? "" : ".") + field;
    m_error = where + (path.empty() ? "" : ": " + path) + ": " + reason;
    m_r.Fail();
}

void Decoder::ReadText(const char* name, char* dst, size_t width)
{
    std::memset(dst, 0, width);
    if (!Ok() || width == 0)
        return;
    if (!m_r.Bytes(dst, width)) {
        std::memset(dst, 0, width);
        FailAt(name, "file ends early");
        return;
    }
    // The characters up to the first zero; what follows it means nothing.
    size_t n = strnlen(dst, width - 1);
    // The scan stops at width - 1, so 20 bytes without a zero keep 19 characters and a terminator.
    std::memset(dst + n, 0, width - n);
}

void Decoder::String(const char* name, std::string& s, size_t width)
{
    s.clear();
    if (!Ok() || width == 0)
        return;
    std::vector<char> buffer(width);
    if (!m_r.Bytes(buffer.data(), width)) {
        FailAt(name, "file ends early");
        return;
    }
    s.assign(buffer.data(), strnlen(buffer.data(), width - 1));
}

bool Decoder::ReadCount(const char* name, int32_t& count, size_t minEach)
{
    count = 0;
    if (!Ok())
        return false;
    Count(name, count);
    if (!Ok())
        return false;
    // Entries passes 0 to skip this check, as it compares the count with its list instead.
    if (minEach > 0 && !CountFits(name, count, minEach))
        return false;
    // List and Entries push their name only after this call, so an empty path marks a top-level
    // list.
    if (m_path.empty()) {
        if (m_section && m_section->entries < 0)
            m_section->entries = count;
        else if (!m_section && m_block && m_block->entries < 0)
            m_block->entries = count;
    }
    return true;
}

bool Decoder::BeginSection(const char* tag, SectionInfo& info, uint32_t& length)
{
    char found[SECTION_TAG_SIZE] = {};
    if (!m_r.Bytes(found, SECTION_TAG_SIZE)) {
        Fail(std::string("extension section ") + tag + " missing: file ends early");
        return false;
    }
    // A four-character tag fills the array and has no terminator.
    info.tag.assign(found, strnlen(found, SECTION_TAG_SIZE));
    if (info.tag != std::string(tag, strnlen(tag, SECTION_TAG_SIZE))) {
        Fail("extension section " + std::string(tag) + " expected, found \"" + info.tag + "\"");
        return false;
    }
    length = m_r.U32();
    if (!m_r.Ok()) {
        Fail("extension section " + info.tag + ": file ends early");
        return false;
    }
    // Section takes a subspan of this length, which must lie within the input.
    if (length > m_r.Remaining()) {
        Fail("extension section " + info.tag + ": length " + std::to_string(length) +
             " is more than the rest of the file holds");
        return false;
    }
    info.bytes = length;
    return true;
}

} // namespace save
