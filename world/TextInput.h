#pragma once
// The shared text input stream: one program-wide text file reader used in
// turn by the name lookups, the List A record file and the ball-by-ball text
// tables. Each user opens it, reads what it needs and closes it again; no two
// users have it open at the same time (the game has one thread).
//
// The file is read byte for byte (no newline translation), so a line that
// ends in "\r\n" reaches the caller with its '\r' unless the call strips it
// (ReadLine does). Every read stops at the end of the file. A text longer
// than the call's limit keeps its first `maxLen` characters and the rest of
// it, up to and including the delimiter, is skipped: an over-long field
// never spills into the next read and never puts the stream into a failed
// state. Nothing read grows beyond the limit, whatever the file holds.
//
//     g_textInput.Open(path);
//     int count = ReadCsvIntLine();          // "12\r\n" -> 12
//     g_textInput.SkipLine();
//     std::string name;
//     g_textInput.ReadLine(name);            // "Smith\r\n" -> "Smith"
//     g_textInput.Close();
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The longest text one read keeps (the game's text buffers hold 255
// characters and a NUL).
constexpr size_t TEXT_INPUT_MAX = 255;

class CTextInput {
public:
    CTextInput() = default;
    ~CTextInput() { Close(); }
    CTextInput(const CTextInput&) = delete;
    CTextInput& operator=(const CTextInput&) = delete;

    // Opens the file for reading, closing any file still open first. False
    // (and nothing open) when it cannot be opened or is not a regular file:
    // a named pipe or a device in a file's place is refused without waiting
    // on it.
    bool Open(const std::string& path);

    // Closes the file; harmless when nothing is open.
    void Close();

    bool IsOpen() const { return mi_fd >= 0; }

    // True when nothing is open or every byte has been read.
    bool AtEnd();

    // Reads the text up to the next `delim` (the delimiter is consumed and not
    // kept) or to the end of the file. With stopAtLineEnd a line end also ends
    // the text: '\n' is consumed, and a '\r' just before it (or just before
    // the end of the file) is dropped.
    // `out` receives at most maxLen characters (see above). False, with `out`
    // empty, when nothing is open or the file was already at its end; true
    // otherwise, even for an empty text between two delimiters.
    bool ReadTo(char delim, std::string& out, bool stopAtLineEnd = false, size_t maxLen = TEXT_INPUT_MAX);

    // The rest of the current line, without its "\n" or "\r\n"; at most
    // maxLen characters. False as for ReadTo.
    bool ReadLine(std::string& out, size_t maxLen = TEXT_INPUT_MAX);

    // Skips the rest of the current line, however long. False when nothing
    // is left to skip.
    bool SkipLine();

private:
    // The next byte (0..255) without taking it, or -1 at the end of the file
    // (a failed read ends it too).
    int Peek();
    int Take();

    int mi_fd = -1;
    size_t mi_pos = 0; // the next byte of m_buffer to give
    size_t mi_end = 0; // the bytes of m_buffer filled
    char m_buffer[16384];
};

// The one program-wide stream.
extern CTextInput g_textInput;

// The leading decimal integer of a text: spaces and tabs skipped, an optional
// '+' or '-', then the digits up to the first other character; 0 when there
// are no digits. A value beyond the range of int32 stops at the nearest limit.
int32_t ParseLeadingInt(std::string_view text);

// Reads g_textInput up to the next comma (at most 255 characters kept) and
// gives the text's leading decimal integer; 0 when there is none, or at the
// end of the file. Like the field itself, this does not stop at a line end:
// read the last field of a line with ReadCsvIntLine.
int32_t ReadCsvIntField();

// The same up to the end of the line (a "\r\n" line end is fine).
int32_t ReadCsvIntLine();
