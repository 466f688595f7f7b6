#pragma once
// A small text log. Messages are formatted printf-style and kept in memory
// (the newest 16383 characters); once a dump file is open every message also
// goes straight to that file, framed by time-stamped begin and end lines.
// The network code writes its progress and errors to the one log, g_netLog.
#include <cstdio>

class CLog {
public:
    static constexpr int TEXT_SIZE = 16384;     // in-memory text, NUL included
    static constexpr int PATH_SIZE = 260;       // dump file path, NUL included
    static constexpr int MESSAGE_SIZE = 2000;   // one Printf message, NUL included
    static constexpr int ERROR_SIZE = 300;      // one Error message, NUL included

    CLog();
    ~CLog();
    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;

    // Logs one message (cut to 1999 characters). No line break is added.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Logs "ERROR: " and the message (cut to 299 characters).
    void Error(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Writes the first n characters of the in-memory text to the dump file,
    // when one is open, and removes them from memory. A negative n or one at
    // least the text's length means the whole text.
    void Flush(int n);
    // Opens the dump file, replacing any old one, writes the text logged so
    // far to it and logs the "Log file begun" block. Nothing happens when
    // the path is null or a file is already open. The path comes from the
    // program itself; one too long for the path field is refused rather than
    // cut (a cut path would name some other file).
    void Open(const char* path);
    // Logs the "Log file ended" block and closes the dump file. 0 when no
    // file was open, else the result of closing the stream.
    int Close();

    const char* Text() const { return ms_text; }
    const char* Path() const { return ms_path; }
    bool IsOpen() const { return m_dumpFile != nullptr; }

private:
    void Append(const char* message);
    void LogTimeStamp(const char* what);

    char ms_text[TEXT_SIZE];
    char ms_path[PATH_SIZE];
    std::FILE* m_dumpFile = nullptr;
};

// The network game's log; its dump file is "test.txt" in the working folder.
extern CLog g_netLog;
