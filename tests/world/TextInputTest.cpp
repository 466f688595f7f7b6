// The shared text input stream and its field readers.
#include "world/TextInput.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>

namespace textinputtest {

namespace {

// A temporary file holding `text`, removed again with the object; the shared
// stream is closed at both ends so no test sees another's file.
class CTextFile {
public:
    explicit CTextFile(const std::string& text)
    {
        char pattern[] = "/tmp/kb_text_XXXXXX";
        int fd = mkstemp(pattern);
        if (fd >= 0)
            close(fd);
        m_path = pattern;
        std::ofstream(m_path, std::ios::binary) << text;
        g_textInput.Close();
    }
    ~CTextFile()
    {
        g_textInput.Close();
        unlink(m_path.c_str());
    }
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;

    bool Open() { return g_textInput.Open(m_path); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace

TEST(TextInput, LeadingIntegerOfATextCases)
{
    struct SCase {
        const char* text;
        int32_t value;
    };
    const SCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  42", 42},
        {"\t-3x", -3},
        {"+7", 7},
        {"-", 0},
        {"12 34", 12},
        {"1.9", 1},
        {"007", 7},
        {"\r\n9", 0}, // a line end is not skipped like a blank
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ParseLeadingInt(c.text), c.value) << '"' << c.text << '"';
}

// Fields run to the next comma, a line's last field to its end, with or
// without "\r\n"; empty and non-numeric fields read 0, and so does every read
// past the end of the file.
TEST(TextInput, CsvFieldsAndLines)
{
    CTextFile file("12,abc,-7, 42x,\r\n9\r\n,5\n");
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(ReadCsvIntField(), 12);
    EXPECT_EQ(ReadCsvIntField(), 0);
    EXPECT_EQ(ReadCsvIntField(), -7);
    EXPECT_EQ(ReadCsvIntField(), 42);
    EXPECT_EQ(ReadCsvIntLine(), 0); // nothing after the last comma
    EXPECT_EQ(ReadCsvIntLine(), 9);
    EXPECT_EQ(ReadCsvIntField(), 0); // an empty first field
    EXPECT_EQ(ReadCsvIntLine(), 5);
    EXPECT_TRUE(g_textInput.AtEnd());
    EXPECT_EQ(ReadCsvIntField(), 0);
    EXPECT_EQ(ReadCsvIntLine(), 0);
    g_textInput.Close();
    EXPECT_FALSE(g_textInput.IsOpen());
    EXPECT_EQ(ReadCsvIntLine(), 0);
}

// A name file: the count line, lines skipped, names read whole with their
// line ends removed, a last line without a line end, then the end.
TEST(TextInput, LinesOfANameFile)
{
    CTextFile file("3\r\nAnn Lee\r\nBob\r\n\r\nCy\r");
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(ReadCsvIntLine(), 3);
    EXPECT_TRUE(g_textInput.SkipLine());
    std::string line = "stale";
    EXPECT_TRUE(g_textInput.ReadLine(line));
    EXPECT_EQ(line, "Bob");
    EXPECT_TRUE(g_textInput.ReadLine(line));
    EXPECT_EQ(line, ""); // an empty line is a line
    EXPECT_TRUE(g_textInput.ReadLine(line));
    EXPECT_EQ(line, "Cy");
    EXPECT_FALSE(g_textInput.ReadLine(line));
    EXPECT_EQ(line, "");
    EXPECT_FALSE(g_textInput.SkipLine());
}

// Texts up to '#', as the ball-by-ball tables read them: the numbers after
// the mark, a comment line skipped after its mark, and a comment without a
// mark that ends at its line when the caller asks for it.
TEST(TextInput, TextsUpToAMark)
{
    CTextFile file("a full toss#3,1,2\n%note#skipped,1\n%plain note\nlast#4\n");
    ASSERT_TRUE(file.Open());
    std::string text;
    ASSERT_TRUE(g_textInput.ReadTo('#', text));
    EXPECT_EQ(text, "a full toss");
    EXPECT_EQ(ReadCsvIntField(), 3);
    EXPECT_EQ(ReadCsvIntField(), 1);
    EXPECT_EQ(ReadCsvIntLine(), 2);
    ASSERT_TRUE(g_textInput.ReadTo('#', text));
    EXPECT_EQ(text, "%note");
    EXPECT_TRUE(g_textInput.SkipLine());
    ASSERT_TRUE(g_textInput.ReadTo('#', text, true));
    EXPECT_EQ(text, "%plain note");
    ASSERT_TRUE(g_textInput.ReadTo('#', text, true));
    EXPECT_EQ(text, "last");
    EXPECT_EQ(ReadCsvIntLine(), 4);
    EXPECT_FALSE(g_textInput.ReadTo('#', text));
    EXPECT_EQ(text, "");
}

// An over-long field or line keeps its first 255 characters and the rest is
// dropped up to its end, so the next read starts where it should.
TEST(TextInput, OverLongTextsAreCutAndTheNextReadStaysInStep)
{
    const std::string longField(300, 'a');
    const std::string longLine(1000, 'b');
    CTextFile file(longField + ",5\n" + longLine + "\r\nnext\n" + std::string(255, 'c') + "\r\n");
    ASSERT_TRUE(file.Open());
    std::string text;
    ASSERT_TRUE(g_textInput.ReadTo(',', text));
    EXPECT_EQ(text, longField.substr(0, TEXT_INPUT_MAX));
    EXPECT_EQ(ReadCsvIntLine(), 5);
    ASSERT_TRUE(g_textInput.ReadLine(text));
    EXPECT_EQ(text, longLine.substr(0, TEXT_INPUT_MAX));
    ASSERT_TRUE(g_textInput.ReadLine(text));
    EXPECT_EQ(text, "next");
    // Exactly the limit, then "\r\n": the '\r' is a line end, not text.
    ASSERT_TRUE(g_textInput.ReadLine(text));
    EXPECT_EQ(text, std::string(255, 'c'));
    EXPECT_TRUE(g_textInput.AtEnd());
}

TEST(TextInput, OpeningAndReopening)
{
    CTextFile first("1\n");
    CTextFile second("2\n");
    EXPECT_FALSE(g_textInput.Open("/nonexistent/kb_no_such_file.csv"));
    EXPECT_FALSE(g_textInput.IsOpen());
    EXPECT_TRUE(g_textInput.AtEnd());
    std::string text = "stale";
    EXPECT_FALSE(g_textInput.ReadLine(text));
    EXPECT_EQ(text, "");

    ASSERT_TRUE(first.Open());
    EXPECT_EQ(ReadCsvIntLine(), 1);
    EXPECT_EQ(ReadCsvIntLine(), 0); // at the end: the stream is in its end state
    // Opening the next file while one is open (or at its end) starts afresh.
    ASSERT_TRUE(second.Open());
    EXPECT_EQ(ReadCsvIntLine(), 2);
    ASSERT_TRUE(first.Open());
    EXPECT_EQ(ReadCsvIntLine(), 1);
}

// The stream reads the file in blocks: texts that cross from one block to
// the next, a "\r\n" split between two blocks, and files many blocks long
// read as if they came in one piece.
TEST(TextInput, TextsAcrossTheReadBlocks)
{
    for (size_t firstLine : {size_t{16383}, size_t{16384}, size_t{16382}, size_t{40000}}) {
        SCOPED_TRACE(firstLine);
        std::string file(firstLine, 'a');
        file += "\r\n";
        for (int i = 0; i < 5000; ++i)
            file += "Name" + std::to_string(i) + ",X" + std::to_string(i % 7) + "\r\n";
        CTextFile text(file);
        ASSERT_TRUE(text.Open());
        std::string line;
        ASSERT_TRUE(g_textInput.ReadLine(line, 100000));
        EXPECT_EQ(line, std::string(firstLine, 'a'));
        bool inStep = true;
        for (int i = 0; i < 5000 && inStep; ++i) {
            std::string name;
            inStep = g_textInput.ReadTo(',', name) && name == "Name" + std::to_string(i) &&
                     g_textInput.ReadLine(line) && line == "X" + std::to_string(i % 7);
            EXPECT_TRUE(inStep) << "line " << i + 1 << ": " << name << "," << line;
        }
        EXPECT_TRUE(g_textInput.AtEnd());
        EXPECT_FALSE(g_textInput.ReadLine(line));
    }
}

} // namespace textinputtest
