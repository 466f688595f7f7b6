#include "world/TextInput.h"

#include <limits>

CTextInput g_textInput;

bool CTextInput::Open(const std::string& path)
{
    Close();
    m_file.open(path, std::ios::in | std::ios::binary);
    return m_file.is_open();
}

void CTextInput::Close()
{
    if (m_file.is_open())
        m_file.close();
    m_file.clear();
}

bool CTextInput::AtEnd()
{
    if (!m_file.is_open())
        return true;
    return m_file.peek() == std::char_traits<char>::eof();
}

bool CTextInput::ReadTo(char delim, std::string& out, bool stopAtLineEnd, size_t maxLen)
{
    out.clear();
    if (AtEnd())
        return false;
    std::streambuf* buf = m_file.rdbuf();
    constexpr auto END = std::char_traits<char>::eof();
    bool crKept = false; // the last byte read was a '\r' that went into `out`
    for (;;) {
        int c = buf->sbumpc();
        if (c == END) {
            // The end of the file ends the last line like a line end.
            if (stopAtLineEnd && crKept)
                out.pop_back();
            m_file.setstate(std::ios::eofbit);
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
        if (value > LIMIT)
            value = LIMIT;
    }
    if (negative)
        return static_cast<int32_t>(-value);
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
