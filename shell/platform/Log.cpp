/*
 * Keeps recent log text in memory and, while a dump file is open, sends each message there too.
 * Printf formats into a fixed stack buffer and hands the result to Append, which stores it; Error
 * and the time stamps go through Printf as well. Open first moves the text gathered so far into
 * the new file, so the file starts with what was logged before it existed. Nothing here takes a
 * lock.
 */
#include "shell/platform/Log.h"

#include <cstdarg>
#include <cstring>
#include <ctime>

CLog g_netLog;

namespace {

constexpr const char* DASHED_LINE = "------------------------------\n";

} // namespace

CLog::CLog()
{
    std::memset(ms_text, 0, sizeof ms_text);
    std::memset(ms_path, 0, sizeof ms_path);
}

CLog::~CLog()
{
    Close();
}

void CLog::Printf(const char* format, ...)
{
    char message[MESSAGE_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    Append(message);
}

// The text is formatted here first and passed on as an argument, so a percent sign in it is not
// read as a format again.
void CLog::Error(const char* format, ...)
{
    char message[ERROR_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    Printf("ERROR: %s", message);
}

// The oldest text makes room for the newest. With 16000 characters held and 500 arriving, keep is
// 15883 and the first 117 are dropped. Printf's cut to 1999 characters keeps the subtraction from
// going below zero.
void CLog::Append(const char* message)
{
    size_t messageLength = std::strlen(message);
    size_t textLength = std::strlen(ms_text);
    constexpr size_t CAPACITY = TEXT_SIZE - 1;
    if (textLength + messageLength > CAPACITY) {
        // Keep the newest characters: exactly enough room for the message.
        size_t keep = CAPACITY - messageLength;
        size_t drop = textLength - keep;
        std::memmove(ms_text, ms_text + drop, keep);
        std::memset(ms_text + keep, 0, TEXT_SIZE - keep);
        textLength = keep;
    }
    if (m_dumpFile) {
        std::fputs(message, m_dumpFile);
        std::fflush(m_dumpFile);
    }
    // The extra byte copies the terminating NUL, which the next strlen depends on.
    std::memcpy(ms_text + textLength, message, messageLength + 1);
}

void CLog::Flush(int n)
{
    size_t textLength = std::strlen(ms_text);
    size_t count = (n < 0 || static_cast<size_t>(n) >= textLength) ? textLength : static_cast<size_t>(n);
    if (m_dumpFile && count > 0) {
        std::fwrite(ms_text, 1, count, m_dumpFile);
        std::fflush(m_dumpFile);
    }
    size_t rest = textLength - count;
    std::memmove(ms_text, ms_text + count, rest);
    std::memset(ms_text + rest, 0, TEXT_SIZE - rest);
}

void CLog::LogTimeStamp(const char* what)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    Printf("Log file %s: %02d:%02d:%02d:%03d %02d/%02d/%04d\n", what, local.tm_hour, local.tm_min, local.tm_sec,
           static_cast<int>(now.tv_nsec / 1000000), local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

void CLog::Open(const char* path)
{
    if (!path || m_dumpFile || std::strlen(path) >= sizeof ms_path)
        return;
    // Closed on exec: a program the game starts does not inherit the file.
    m_dumpFile = std::fopen(path, "we");
    // Without a file the text logged so far stays in memory for a later
    // attempt instead of being thrown away.
    if (!m_dumpFile)
        return;
    // This must come before the opening block, or the block would land ahead of the older text.
    Flush(-1);
    Printf("%s", DASHED_LINE);
    LogTimeStamp("begun");
    std::memset(ms_path, 0, sizeof ms_path);
    std::memcpy(ms_path, path, std::strlen(path));
    Printf("%s", DASHED_LINE);
}

int CLog::Close()
{
    if (!m_dumpFile)
        return 0;
    // The closing block has to be logged while the stream is still open. Clearing the pointer
    // afterwards lets Open work again.
    Printf("%s", DASHED_LINE);
    LogTimeStamp("ended");
    Printf("%s", DASHED_LINE);
    int result = std::fclose(m_dumpFile);
    m_dumpFile = nullptr;
    return result;
}
