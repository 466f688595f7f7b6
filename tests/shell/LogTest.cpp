/*
 * Checks CLog, which holds recent messages in memory and also writes them to a file while one is
 * open. The tests follow text along both routes: Text() shows what memory holds, and ReadAll shows
 * what reached the file after Close. Time stamps change from run to run, so the block that opens
 * and the block that ends a log are compared by shape, through Masked. Tests that create a file
 * remove it at their end.
 */
#include "shell/platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace logtest {

namespace {

// The process id keeps test runs going on at the same time off each other's files.
std::string TempPath(const char* name)
{
    return testing::TempDir() + "kb_log_" + std::to_string(getpid()) + "_" + name;
}

std::string ReadAll(const std::string& path)
{
    // A file that cannot be opened yields an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string DASHES = "------------------------------\n";
const std::string STAMP = "99:99:99:999 99/99/9999\n";

// The text with every digit turned into 9, to compare time stamps by shape.
std::string Masked(std::string text)
{
    for (char& c : text) {
        if (c >= '0' && c <= '9')
            c = '9';
    }
    return text;
}

} // namespace

TEST(Log, MessagesBeforeOpenComeFirstThenTheBegunBlock)
{
    std::string path = TempPath("begun.txt");
    {
        CLog log;
        log.Printf("connecting to %s:%d\n", "host", 4000);
        log.Error("no answer after %d s\n", 5);
        log.Open(path.c_str());
        EXPECT_TRUE(log.IsOpen());
        EXPECT_STREQ(log.Path(), path.c_str());
        log.Printf("after open\n");
        EXPECT_EQ(log.Close(), 0);
        EXPECT_FALSE(log.IsOpen());
        log.Printf("after close\n");   // memory only
    }
    // The log's destructor has run by now too, so anything it wrote after Close would break the
    // comparison.
    std::string text = ReadAll(path);
    std::string expected = "connecting to host:4000\nERROR: no answer after 5 s\n" + DASHES + "Log file begun: " + STAMP +
                           DASHES + "after open\n" + DASHES + "Log file ended: " + STAMP + DASHES;
    // Both sides are masked because the messages hold digits too: port 4000 becomes 9999 in each.
    EXPECT_EQ(Masked(text), Masked(expected));
    std::remove(path.c_str());
}

TEST(Log, CloseWithoutFileWritesNothing)
{
    CLog log;
    log.Printf("kept\n");
    EXPECT_EQ(log.Close(), 0);
    EXPECT_STREQ(log.Text(), "kept\n");
    log.Open(nullptr);
    EXPECT_FALSE(log.IsOpen());
}

TEST(Log, KeepsTheNewest16383Characters)
{
    CLog log;
    std::string block(1000, 'a');
    for (int i = 0; i < 16; ++i)
        log.Printf("%s", block.c_str());
    // 16 blocks of 1000 and these 383 make exactly 16383, so nothing has been pushed out yet.
    log.Printf("%s", std::string(383, 'b').c_str());
    ASSERT_EQ(std::strlen(log.Text()), 16383u);
    // Each further message pushes out exactly as many old characters.
    log.Printf("0123456789");
    std::string text = log.Text();
    ASSERT_EQ(text.size(), 16383u);
    EXPECT_EQ(text.substr(0, 990), std::string(990, 'a'));
    // Ten of the 16000 a's are gone, so they now end at 990 + 15000 = 15990, where the 383 b's
    // begin.
    EXPECT_EQ(text.substr(990, 15000), block.substr(0, 10) + std::string(14990, 'a'));
    EXPECT_EQ(text.substr(16383 - 10), "0123456789");
    EXPECT_EQ(text.substr(16383 - 393, 383), std::string(383, 'b'));
}

TEST(Log, MessagesAreCutToTheirLimits)
{
    CLog log;
    log.Printf("%s", std::string(3000, 'x').c_str());
    EXPECT_EQ(std::strlen(log.Text()), 1999u);
    log.Flush(-1);
    EXPECT_STREQ(log.Text(), "");
    log.Error("%s", std::string(500, 'y').c_str());
    // The prefix does not count towards the limit of 299: the whole text is 7 + 299 = 306
    // characters.
    EXPECT_EQ(std::string(log.Text()), "ERROR: " + std::string(299, 'y'));
}

TEST(Log, FlushWritesTheFirstCharactersAndKeepsTheRest)
{
    std::string path = TempPath("flush.txt");
    CLog log;
    log.Open(path.c_str());
    // A count of -1 empties the memory, so that Flush(2) below takes "ab" and not the start of the
    // begun block.
    log.Flush(-1);   // the begun block is already in the file
    log.Printf("abcdef");
    log.Flush(2);
    EXPECT_STREQ(log.Text(), "cdef");
    log.Flush(100);
    EXPECT_STREQ(log.Text(), "");
    log.Close();
    std::string text = ReadAll(path);
    // "abcdef" went to the file as it was logged, then "ab" and "cdef" again.
    EXPECT_NE(text.find("abcdefabcdef" + DASHES + "Log file ended"), std::string::npos) << text;
    std::remove(path.c_str());

    // Without a file the flushed characters are simply dropped.
    CLog memoryOnly;
    memoryOnly.Printf("12345");
    memoryOnly.Flush(3);
    EXPECT_STREQ(memoryOnly.Text(), "45");
}

TEST(Log, AFileThatCannotOpenKeepsTheTextInMemory)
{
    CLog log;
    log.Printf("early\n");
    std::string missingFolder = TempPath("no_such_folder/test.txt");
    log.Open(missingFolder.c_str());
    EXPECT_FALSE(log.IsOpen());
    // The failed Open neither drops the early text nor adds a begun block to it.
    EXPECT_STREQ(log.Text(), "early\n");

    // A path longer than the path field is refused, not cut short.
    std::string longPath = TempPath(std::string(300, 'p').c_str());
    log.Open(longPath.c_str());
    EXPECT_FALSE(log.IsOpen());
    EXPECT_STREQ(log.Path(), "");

    // The second Open of an open log does nothing.
    std::string path = TempPath("twice.txt");
    std::string other = TempPath("other.txt");
    log.Open(path.c_str());
    log.Open(other.c_str());
    EXPECT_STREQ(log.Path(), path.c_str());
    log.Close();
    // Searching back from position 0 can match only at the very start: the early text outlived
    // both failed opens.
    EXPECT_EQ(ReadAll(path).rfind("early\n", 0), 0u);
    EXPECT_EQ(access(other.c_str(), F_OK), -1);
    std::remove(path.c_str());
}

// The open log file is not handed on to programs the game starts.
TEST(Log, TheFileIsClosedOnExec)
{
    const std::string path = TempPath("cloexec.txt");
    CLog log;
    log.Open(path.c_str());
    ASSERT_TRUE(log.IsOpen());
    int found = 0;
    // On Linux this folder has one link per open descriptor, named by its number and pointing to
    // the file.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (std::filesystem::read_symlink(entry.path(), ec) != std::filesystem::path(path))
            continue;
        const int fd = std::atoi(entry.path().filename().c_str());
        ++found;
        EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << "descriptor " << fd;
    }
    // Without this count the test would pass even if the loop matched no descriptor.
    EXPECT_EQ(found, 1);
    log.Close();
    std::remove(path.c_str());
}

} // namespace logtest
