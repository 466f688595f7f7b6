/*
 * Reads a text file byte by byte through one buffer, refilled from a file descriptor when it runs
 * out. Peek does the refilling, Take moves past the byte it shows, and the line and field reads
 * are built on those two through ReadTo. The CSV helpers read from the shared g_textInput, so it
 * must be open at the right place before they are called.
 */
#include "world/TextInput.h"

#include "world/FileIO.h"

#include <cerrno>
#include <limits>

#include <unistd.h>

CTextInput g_textInput;

bool CTextInput::Open(const std::string& path)
{
    Close();
    mi_fd = fileio::OpenRegularFile(path);
    return mi_fd >= 0;
}

void CTextInput::Close()
{
    if (mi_fd >= 0)
        close(mi_fd);
    mi_fd = -1;
    mi_pos = 0;
    mi_end = 0;
}

int CTextInput::Peek()
{
    if (mi_pos == mi_end) {
        if (mi_fd < 0)
            return -1;
        ssize_t n;
        // A read broken off by a signal is tried again, so it isn't taken for the end of the file.
        do
            n = read(mi_fd, m_buffer, sizeof m_buffer);
        while (n < 0 && errno == EINTR);
        mi_pos = 0;
        mi_end = n > 0 ? static_cast<size_t>(n) : 0;
        if (mi_end == 0)
            return -1;
    }
    return static_cast<unsigned char>(m_buffer[mi_pos]);
}

int CTextInput::Take()
{
    const int c = Peek();
    if (c >= 0)
        ++mi_pos;
    return c;
}

bool CTextInput::AtEnd()
{
    return Peek() < 0;
}

bool CTextInput::ReadTo(char delim, std::string& out, bool stopAtLineEnd, size_t maxLen)
{
    out.clear();
    if (AtEnd())
        return false;
    bool crKept = false; // the last byte read was a '\r' that went into `out`
    for (;;) {
        const int c = Take();
        if (c < 0) {
            // The end of the file ends the last line like a line end.
            if (stopAtLineEnd && crKept)
                out.pop_back();
            break;
        }
        char ch = static_cast<char>(c);
        if (stopAtLineEnd && ch == '\n') {
            if (crKept)
                out.pop_back();
            break;
        }
        if (ch == delim)
            break;
        // Cleared for each byte kept or dropped, so a '\r' is removed from `out` just when it went
        // in last. With maxLen 3, "abc\r\n" gives "abc": the '\r' never went in, and a pop would
        // cost the 'c'.
        crKept = false;
        if (out.size() < maxLen) {
            out.push_back(ch);
            crKept = ch == '\r';
        }
    }
    return true;
}

bool CTextInput::ReadLine(std::string& out, size_t maxLen)
{
    return ReadTo('\n', out, true, maxLen);
}

bool CTextInput::SkipLine()
{
    std::string ignored;
    return ReadTo('\n', ignored, false, 0);
}

int32_t ParseLeadingInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulated as a negative number so that the int32 minimum fits.
    constexpr int64_t LIMIT = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping after each digit keeps the next step within int64, however many digits follow.
        if (value > LIMIT)
            value = LIMIT;
    }
    if (negative)
        return static_cast<int32_t>(-value);
    // The positive limit is one lower than the negative one.
    return static_cast<int32_t>(value >= LIMIT ? LIMIT - 1 : value);
}

int32_t ReadCsvIntField()
{
    std::string field;
    g_textInput.ReadTo(',', field);
    return ParseLeadingInt(field);
}

int32_t ReadCsvIntLine()
{
    std::string field;
    g_textInput.ReadLine(field);
    return ParseLeadingInt(field);
}
