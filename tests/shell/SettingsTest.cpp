// The documents folders and the settings file: where the folders go, what
// a first run writes, how every line reads back, and what bad lines become.
#include "shell/Game.h"
#include "shell/frontend/Settings.h"
#include "shell/platform/Log.h"

#include "career/SaveSeam.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace settingstest {

namespace fs = std::filesystem;

namespace {

// The game's thirteen lines, then the network game's five: the server
// address, the address served on, the port, the user name and no password.
const char* const OPTION_LINES = "std\n0\n1\n1\n0\n1\n0\n1\n0\n1\n2056\n0\n3\n";
const std::string DEFAULT_FILE = std::string(OPTION_LINES) + "127.0.0.1\n127.0.0.1\n7000\nPlayer\n\n";

// A temporary home folder with HOME pointing at it, the working folder moved
// into it and a game object for the score format. Everything is put back
// afterwards.
class SettingsTest : public ::testing::Test {
protected:
    // The old environment is kept before it is changed, and the working folder is moved only once
    // the temporary home exists. gtest builds a new fixture object for each test, so m_game and
    // the saved values start fresh every time.
    void SetUp() override
    {
        // This has to be a writable array, because mkdtemp replaces the X characters in place with
        // the name it made.
        char pattern[] = "/tmp/kb_settings_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_home = pattern;
        Save("HOME", m_oldHome);
        Save("XDG_CONFIG_HOME", m_oldConfig);
        Save("XDG_DOCUMENTS_DIR", m_oldDocuments);
        setenv("HOME", m_home.c_str(), 1);
        // With both variables gone, the desktop settings of the machine running the tests cannot
        // steer the documents lookup; tests that need them set them again.
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DOCUMENTS_DIR");
        m_oldCwd = fs::current_path();
        // When no documents folder is found, the settings fall back to relative names such as
        // "saves". Standing in the temporary home makes those land where TearDown deletes them.
        fs::current_path(m_home);
        ResetSettings();
        g_netLog.Flush(-1); // what earlier tests logged
        // Reading and writing the settings goes through the game object for the score format, so
        // the pointer must be in place before a test calls ReadSettings.
        g_pGame = &m_game;
    }
    void TearDown() override
    {
        // m_game dies with the fixture, so the global pointer must not outlive it.
        g_pGame = nullptr;
        ResetSettings();
        // ReadSettings also tells the career code where to save. This clears that, so later tests
        // do not point into a deleted folder.
        SetSavesFolder("");
        // Steps out of the temporary home before remove_all deletes it further down.
        fs::current_path(m_oldCwd);
        Restore("HOME", m_oldHome);
        Restore("XDG_CONFIG_HOME", m_oldConfig);
        Restore("XDG_DOCUMENTS_DIR", m_oldDocuments);
        fs::remove_all(m_home);
    }
    // Puts '=' before a value that is set, so that unset and empty stay apart: unset is kept as
    // "", an empty value as "=", and "/home/a" as "=/home/a".
    static void Save(const char* name, std::string& out)
    {
        const char* v = std::getenv(name);
        out = v ? std::string(1, '=') + v : "";
    }
    // Undoes Save: an empty string means the variable was not set, otherwise the text after the
    // leading '=' is the value.
    static void Restore(const char* name, const std::string& saved)
    {
        if (saved.empty())
            unsetenv(name);
        else
            setenv(name, saved.c_str() + 1, 1);
    }
    // Built from m_home rather than taken from g_optionsFolder, so it can check that global. It
    // holds only while the documents folder is the default ~/Documents.
    std::string Options() const { return m_home + "/Documents/TALV/Options"; }
    // Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an
    // empty string, the same as an empty file.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::string& path, const std::string& text)
    {
        fs::create_directories(fs::path(path).parent_path());
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before the caller goes on to read it.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Writes a settings file into an existing options folder and reads it.
    void ReadFile(const std::string& text)
    {
        Write(Options() + "/talv.ini", text);
        // Without this reset a value from the previous case could linger and pass for one read
        // from the new file.
        ResetSettings();
        ReadSettings();
    }

    std::string m_home;
    // In the form Save makes, with the leading '='; they are not plain values.
    std::string m_oldHome, m_oldConfig, m_oldDocuments;
    fs::path m_oldCwd;
    CGame m_game;
};

// Covers two starting points: a home with no folders at all, then an options folder that exists
// but has lost its file.
TEST_F(SettingsTest, FirstRunMakesTheFoldersAndWritesTheDefaultFile)
{
    ReadSettings();
    EXPECT_EQ(std::string(g_savesFolder), m_home + "/Documents/TALV/Saves");
    EXPECT_EQ(SavesFolder(), g_savesFolder) << "the career saves where the settings say";
    EXPECT_EQ(std::string(g_outputFolder), m_home + "/Documents/TALV/Output");
    EXPECT_EQ(std::string(g_optionsFolder), Options());
    for (const char* folder : {g_savesFolder, g_outputFolder, g_optionsFolder})
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_EQ(Read(Options() + "/talv.ini"), DEFAULT_FILE);
    EXPECT_STREQ(g_skinNameSetting, "std");
    const uint8_t expected[HIGHLIGHT_OPTION_COUNT] = {0, 0, 0, 0, 1, 1, 1, 1, 1};
    EXPECT_EQ(0, std::memcmp(g_highlightOptions, expected, sizeof expected));
    EXPECT_EQ(g_bowlMode, 2056);
    EXPECT_EQ(g_replaySpeed, 3);
    EXPECT_EQ(m_game.mb_australianScores, 0);

    // An options folder without a file also gets the default file.
    fs::remove(Options() + "/talv.ini");
    // Empties the skin name again, so the "std" checked below has to come from the second read.
    ResetSettings();
    ReadSettings();
    EXPECT_EQ(Read(Options() + "/talv.ini"), DEFAULT_FILE);
    EXPECT_STREQ(g_skinNameSetting, "std");
}

// A named pipe where the settings file or the desktop's folder list belongs
// must not hold the game up at start: it reads as a missing file, and the
// settings file is written over it with the defaults.
TEST_F(SettingsTest, PipesInPlaceOfTheFilesAreSkippedWithoutWaiting)
{
    fs::create_directories(Options());
    fs::create_directories(m_home + "/.config");
    // Opening a named pipe for reading normally waits until something opens it for writing, and
    // nothing does here.
    ASSERT_EQ(mkfifo((Options() + "/talv.ini").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((m_home + "/.config/user-dirs.dirs").c_str(), 0600), 0);
    // The handler turns a hang into a failed run with a message. It keeps to write and _exit
    // because those may be called inside a signal handler; the minus one leaves out the string's
    // closing zero byte.
    std::signal(SIGALRM, [](int) {
        const char message[] = "ReadSettings blocked on a named pipe\n";
        [[maybe_unused]] const ssize_t n = write(2, message, sizeof message - 1);
        _exit(1);
    });
    // ReadSettings gets ten seconds before the handler ends the process.
    alarm(10);
    ReadSettings();
    // The alarm is cancelled before the default action comes back, since the default action for
    // SIGALRM ends the process.
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
    EXPECT_EQ(std::string(g_optionsFolder), Options());
    // A pipe is not a regular file, so this shows the default file took the pipe's place instead
    // of being written into it.
    EXPECT_TRUE(fs::is_regular_file(Options() + "/talv.ini"));
    EXPECT_EQ(Read(Options() + "/talv.ini"), DEFAULT_FILE);
    EXPECT_STREQ(g_skinNameSetting, "std");
}

// Each case rewrites the list and looks the folder up again. Leading spaces and a quoted path with
// a space are accepted; a relative path, a commented line or another key falls back to
// ~/Documents.
TEST_F(SettingsTest, DocumentsFolderFollowsTheDesktopsUserDirs)
{
    struct Case {
        std::string line;
        std::string expected;
    } cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Papers\"", m_home + "/Papers"},
        {"  XDG_DOCUMENTS_DIR=\"" + m_home + "/abs docs\"", m_home + "/abs docs"},
        {"XDG_DOCUMENTS_DIR=\"relative/not/allowed\"", m_home + "/Documents"},
        {"# XDG_DOCUMENTS_DIR=\"$HOME/Commented\"", m_home + "/Documents"},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"", m_home + "/Documents"},
    };
    for (const Case& c : cases) {
        // The desktop entry comes first, so the lookup has to read past a line that is not its
        // own.
        Write(m_home + "/.config/user-dirs.dirs", std::string("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n") + c.line + "\n");
        EXPECT_EQ(FindDocumentsFolder(), c.expected) << c.line;
        // Nothing in the test makes these folders, so the lookup must have created them.
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.line;
    }
    // XDG_CONFIG_HOME moves the file.
    Write(m_home + "/cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/FromConfigHome\"\n");
    // The list in ~/.config still holds the music line from the last case, which would give
    // ~/Documents; only the file in the new place can give FromConfigHome.
    setenv("XDG_CONFIG_HOME", (m_home + "/cfg").c_str(), 1);
    EXPECT_EQ(FindDocumentsFolder(), m_home + "/FromConfigHome");
    ReadSettings();
    EXPECT_EQ(std::string(g_optionsFolder), m_home + "/FromConfigHome/TALV/Options");
}

// The environment's XDG_DOCUMENTS_DIR comes first, then user-dirs.dirs, then
// ~/Documents; a value that names no folder (empty, relative) is passed over.
TEST_F(SettingsTest, DocumentsFolderTakesTheEnvironmentFirst)
{
    Write(m_home + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/FromFile\"\n");
    struct Case {
        const char* env; // nullptr: not set
        std::string expected;
    } cases[] = {
        {nullptr, m_home + "/FromFile"},
        {"$HOME/FromEnv", m_home + "/FromEnv"},
        {"", m_home + "/FromFile"},
        {"relative/docs", m_home + "/FromFile"},
    };
    const std::string absolute = m_home + "/abs env";
    for (const Case& c : cases) {
        // An empty string still sets the variable, which is a different state from unsetting it.
        // Both must lead on to the file's folder.
        if (c.env)
            setenv("XDG_DOCUMENTS_DIR", c.env, 1);
        else
            unsetenv("XDG_DOCUMENTS_DIR");
        // setenv stores "$HOME/FromEnv" letter for letter, so the home path in the result is put
        // in by the lookup itself.
        EXPECT_EQ(FindDocumentsFolder(), c.expected) << (c.env ? c.env : "(unset)");
    }
    setenv("XDG_DOCUMENTS_DIR", absolute.c_str(), 1);
    EXPECT_EQ(FindDocumentsFolder(), absolute);
    EXPECT_TRUE(fs::is_directory(absolute));
    ReadSettings();
    EXPECT_EQ(std::string(g_savesFolder), absolute + "/TALV/Saves");

    // Without the desktop's file the environment still counts.
    fs::remove(m_home + "/.config/user-dirs.dirs");
    setenv("XDG_DOCUMENTS_DIR", "$HOME/OnlyEnv", 1);
    EXPECT_EQ(FindDocumentsFolder(), m_home + "/OnlyEnv");
    // With neither the variable nor the file left, the last choice is ~/Documents.
    unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(FindDocumentsFolder(), m_home + "/Documents");
}

// SetUp has already removed both XDG variables, so taking HOME away leaves the lookup nothing to
// go on. It answers with an empty string, and the three folders become plain names under the
// working folder.
TEST_F(SettingsTest, WithoutADocumentsFolderTheFoldersAreRelative)
{
    unsetenv("HOME");
    EXPECT_EQ(FindDocumentsFolder(), "");
    ReadSettings();
    EXPECT_STREQ(g_savesFolder, "saves");
    EXPECT_STREQ(g_outputFolder, "output");
    EXPECT_STREQ(g_optionsFolder, "options");
    // The relative "options" folder is found under m_home because SetUp made that the working
    // folder.
    EXPECT_EQ(Read(m_home + "/options/talv.ini"), DEFAULT_FILE);
    EXPECT_TRUE(fs::is_directory(m_home + "/saves"));
}

TEST_F(SettingsTest, OptionsFolderThatCannotBeMadeLeavesTheStartValues)
{
    // Makes Documents/TALV as a folder and puts a plain file named Options in it, so no folder of
    // that name can be created.
    Write(m_home + "/Documents/TALV/Options", "a file where the folder should be");
    ReadSettings();
    // The empty name tells the start values from the default file, which would have given "std";
    // the bowl mode and replay speed are the same in both.
    EXPECT_STREQ(g_skinNameSetting, "");
    EXPECT_EQ(g_bowlMode, 2056);
    EXPECT_EQ(g_replaySpeed, 3);
    // The file standing in the way must keep its text.
    EXPECT_EQ(Read(Options()), "a file where the folder should be");
    EXPECT_FALSE(WriteSettings());
}

// Each case changes one line of the default file. Bowl modes 2051 and 2059 are kept, while 2050,
// 2060, an empty line and an overlong number become 2058. Replay speeds 1 and 4 are kept, while 0,
// 5 and -4 become 3. For the switches, 1 means on, and 0, 2, -1 or text that does not start with a
// number means off. Spaces before a number and text after it are ignored, so "  2053xyz" is 2053.
TEST_F(SettingsTest, LinesReadAsTheyShould)
{
    fs::create_directories(Options());
    struct Case {
        int line; // 1-based line of the file that differs from the default
        const char* text;
        int32_t bowlMode, replaySpeed, australian, everyDelivery, celebrations;
    } cases[] = {
        {11, "2050", 2058, 3, 0, 0, 1},  {11, "2056", 2056, 3, 0, 0, 1}, {11, "2051", 2051, 3, 0, 0, 1},
        {11, "2059", 2059, 3, 0, 0, 1},  {11, "2060", 2058, 3, 0, 0, 1}, {11, "", 2058, 3, 0, 0, 1},
        {11, "  2053xyz", 2053, 3, 0, 0, 1}, {11, "99999999999999", 2058, 3, 0, 0, 1},
        {13, "0", 2056, 3, 0, 0, 1},     {13, "5", 2056, 3, 0, 0, 1},    {13, "1", 2056, 1, 0, 0, 1},
        {13, "4", 2056, 4, 0, 0, 1},     {13, "-4", 2056, 3, 0, 0, 1},   {12, "1", 2056, 3, 1, 0, 1},
        {12, "2", 2056, 3, 0, 0, 1},     {12, " +1", 2056, 3, 1, 0, 1},  {2, "1", 2056, 3, 0, 1, 1},
        {2, "2", 2056, 3, 0, 0, 1},      {2, "x1", 2056, 3, 0, 0, 1},    {3, "0", 2056, 3, 0, 0, 0},
        {3, "-1", 2056, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Rebuilt for each case, so only the one replaced line differs from the defaults.
        std::string lines[13] = {"std", "0", "1", "1", "0", "1", "0", "1", "0", "1", "2056", "0", "3"};
        lines[c.line - 1] = c.text;
        std::string text;
        for (const std::string& l : lines)
            text += l + "\n";
        ReadFile(text);
        std::string what = "line " + std::to_string(c.line) + " = \"" + c.text + "\"";
        EXPECT_EQ(g_bowlMode, c.bowlMode) << what;
        EXPECT_EQ(g_replaySpeed, c.replaySpeed) << what;
        EXPECT_EQ(m_game.mb_australianScores, c.australian) << what;
        EXPECT_EQ(g_highlightOptions[0], c.everyDelivery) << what;
        EXPECT_EQ(g_highlightOptions[8], c.celebrations) << what;
    }
}

TEST_F(SettingsTest, EachHighlightLineSwitchesItsOwnOption)
{
    fs::create_directories(Options());
    // Line 2 + i switches this option (everything, celebrations, chances,
    // dot balls, fours, singles, sixes, twos/threes/fives, wickets).
    const int optionOfLine[9] = {0, 8, 7, 1, 4, 2, 5, 3, 6};
    for (int i = 0; i < 9; ++i) {
        std::string text = "std\n";
        for (int j = 0; j < 9; ++j)
            text += j == i ? "1\n" : "0\n";
        ReadFile(text + "2056\n0\n3\n");
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(g_highlightOptions[k], k == optionOfLine[i] ? 1 : 0) << "line " << i + 2 << " option " << k;
    }
}

TEST_F(SettingsTest, ShortAndOddFilesReadAsEmptyLines)
{
    fs::create_directories(Options());
    // A file that stops after its first line: every number reads as 0.
    ReadFile("blue\n");
    EXPECT_STREQ(g_skinNameSetting, "blue");
    for (uint8_t option : g_highlightOptions)
        EXPECT_EQ(option, 0);
    // The start value is 2056, so 2058 shows that the missing line was read as 0 and then
    // replaced, not skipped.
    EXPECT_EQ(g_bowlMode, 2058);
    EXPECT_EQ(g_replaySpeed, 3);

    // Line breaks written by another system and lines past the 13th.
    ReadFile("blue\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n2052\r\n1\r\n2\r\n9\r\nextra\r\n");
    // The carriage return must be dropped from the name. On the number lines it would do no harm,
    // as text after a number is ignored.
    EXPECT_STREQ(g_skinNameSetting, "blue");
    for (uint8_t option : g_highlightOptions)
        EXPECT_EQ(option, 1);
    EXPECT_EQ(g_bowlMode, 2052);
    EXPECT_EQ(m_game.mb_australianScores, 1);
    EXPECT_EQ(g_replaySpeed, 2);

    // An empty first line leaves the name empty: the graphics use "std".
    ReadFile("\n0\n1\n1\n0\n1\n0\n1\n0\n1\n2056\n0\n3\n");
    EXPECT_STREQ(g_skinNameSetting, "");
}

TEST_F(SettingsTest, LongFirstLineKeepsTheOtherLines)
{
    fs::create_directories(Options());
    // Longer than the 49 characters that are kept, so 21 are left over on the first line.
    std::string name(70, 's');
    ReadFile(name + "\n1\n0\n0\n0\n0\n0\n0\n0\n0\n2054\n1\n4\n");
    EXPECT_EQ(std::string(g_skinNameSetting), name.substr(0, 49));
    EXPECT_EQ(g_highlightOptions[0], 1);
    EXPECT_EQ(g_highlightOptions[8], 0);
    EXPECT_EQ(g_bowlMode, 2054);
    EXPECT_EQ(m_game.mb_australianScores, 1);
    EXPECT_EQ(g_replaySpeed, 4);
}

// A name that is "." or ".." or holds a slash or backslash is replaced by "std". Dots alone are no
// reason to refuse: "a..b" and "..." are ordinary folder names and are kept.
TEST_F(SettingsTest, SkinNameIsOnlyAPlainFolderName)
{
    fs::create_directories(Options());
    for (const char* bad : {"..", ".", "../../etc", "a/b", "a\\b", "/abs"}) {
        ReadFile(std::string(bad) + "\n0\n1\n1\n0\n1\n0\n1\n0\n1\n2056\n0\n3\n");
        EXPECT_STREQ(g_skinNameSetting, "std") << bad;
    }
    for (const char* good : {"std", "dark blue", "a..b", "..."}) {
        ReadFile(std::string(good) + "\n");
        EXPECT_STREQ(g_skinNameSetting, good);
    }
}

TEST_F(SettingsTest, WrittenFileReadsBackToTheSameValues)
{
    // The home is new, so this makes the options folder and the default file that the write below
    // replaces.
    ReadSettings();
    // The written skin name comes from the game object; g_skinNameSetting still holds "std" here,
    // yet the file starts with "night".
    std::snprintf(m_game.ms_skinName, sizeof m_game.ms_skinName, "night");
    // In option order. The file lists them as options 0, 8, 7, 1, 4, 2, 5, 3, 6, so these values
    // are written as 1 1 0 0 0 1 1 1 0.
    const uint8_t options[HIGHLIGHT_OPTION_COUNT] = {1, 0, 1, 1, 0, 1, 0, 0, 1};
    std::memcpy(g_highlightOptions, options, sizeof options);
    g_bowlMode = 2053;
    g_replaySpeed = 1;
    m_game.mb_australianScores = 1;
    std::snprintf(g_netSettings.ms_serverAddress, sizeof g_netSettings.ms_serverAddress, "10.0.0.2");
    std::snprintf(g_netSettings.ms_bindAddress, sizeof g_netSettings.ms_bindAddress, "0.0.0.0");
    g_netSettings.mi_port = 65535;
    std::snprintf(g_netSettings.ms_userName, sizeof g_netSettings.ms_userName, "Mary O'Brien");
    std::snprintf(g_netSettings.ms_password, sizeof g_netSettings.ms_password, "%s", std::string(32, 'p').c_str());
    ASSERT_TRUE(WriteSettings());
    std::string written = Read(Options() + "/talv.ini");
    EXPECT_EQ(written, "night\n1\n1\n0\n0\n0\n1\n1\n1\n0\n2053\n1\n1\n10.0.0.2\n0.0.0.0\n65535\nMary O'Brien\n" +
                           std::string(32, 'p') + "\n");

    ResetSettings();
    // The score format lives in the game object and is cleared by hand, so the 1 checked below
    // must come from the file.
    m_game.mb_australianScores = 0;
    ReadSettings();
    EXPECT_STREQ(g_skinNameSetting, "night");
    EXPECT_EQ(0, std::memcmp(g_highlightOptions, options, sizeof options));
    EXPECT_EQ(g_bowlMode, 2053);
    EXPECT_EQ(g_replaySpeed, 1);
    EXPECT_EQ(m_game.mb_australianScores, 1);
    EXPECT_STREQ(g_netSettings.ms_serverAddress, "10.0.0.2");
    EXPECT_STREQ(g_netSettings.ms_bindAddress, "0.0.0.0");
    EXPECT_EQ(g_netSettings.mi_port, 65535);
    EXPECT_STREQ(g_netSettings.ms_userName, "Mary O'Brien");
    EXPECT_EQ(std::string(g_netSettings.ms_password), std::string(32, 'p'));
    EXPECT_STREQ(g_netLog.Text(), "") << "a good file is read without a word";
    // Writing what was just read must give the same bytes, so repeated saves do not drift.
    ASSERT_TRUE(WriteSettings());
    EXPECT_EQ(Read(Options() + "/talv.ini"), written);
}

// The network lines: a file of the game's thirteen lines keeps the network
// defaults (loopback both ways, port 7000 for both, "Player", no password)
// without a word; a bad value on any of the five lines gives that line's
// default and one line in the network log naming the line.
TEST_F(SettingsTest, NetworkLinesTakeTheirDefaultsWhenMissingOrBad)
{
    fs::create_directories(Options());
    ReadFile(OPTION_LINES);
    EXPECT_STREQ(g_netSettings.ms_serverAddress, "127.0.0.1");
    EXPECT_STREQ(g_netSettings.ms_bindAddress, "127.0.0.1");
    EXPECT_EQ(g_netSettings.mi_port, 7000);
    EXPECT_STREQ(g_netSettings.ms_userName, "Player");
    EXPECT_STREQ(g_netSettings.ms_password, "");
    EXPECT_STREQ(g_netLog.Text(), "") << "missing lines are no fault";

    // Each differs from its line's default, so a bad line that also reset a neighbour would be
    // noticed.
    const std::string good[5] = {"10.1.1.1", "192.168.0.9", "4321", "Ann", "s3cret pass"};
    struct Case {
        int line; // 14 to 18
        std::string text;
    };
    // These lines are stricter than the thirteen before them: "7000x" is refused as a port, though
    // "2053xyz" passes as a bowl mode. An address must be four plain numbers up to 255, without a
    // leading zero or space. The names and passwords are one character too long or hold a control
    // or non-ASCII character, and an empty name is refused too.
    const Case cases[] = {
        {14, "localhost"}, {14, "1.2.3"}, {14, "1.2.3.256"}, {14, "01.2.3.4"}, {14, " 1.2.3.4"}, {14, ""},
        {15, "0.0.0.0.0"}, {15, "::1"},
        {16, "0"}, {16, "65536"}, {16, "-7000"}, {16, "7000x"}, {16, ""}, {16, "99999999999"},
        {17, std::string(32, 'n')}, {17, ""}, {17, "tab\tname"}, {17, "caf\xc3\xa9"},
        {18, std::string(33, 'q')}, {18, "bell\apass"},
    };
    for (const Case& c : cases) {
        std::string text = OPTION_LINES;
        for (int line = 14; line <= 18; ++line)
            text += (line == c.line ? c.text : good[line - 14]) + "\n";
        // The log must hold this case's messages alone, or the count of one line below would
        // include earlier cases.
        g_netLog.Flush(-1);
        ReadFile(text);
        const std::string what = "line " + std::to_string(c.line) + " \"" + c.text + "\"";
        const CNetSettings defaults;
        // In each of these five checks the changed line must show its default and the other four
        // lines their good values.
        EXPECT_STREQ(g_netSettings.ms_serverAddress, c.line == 14 ? defaults.ms_serverAddress : "10.1.1.1") << what;
        EXPECT_STREQ(g_netSettings.ms_bindAddress, c.line == 15 ? defaults.ms_bindAddress : "192.168.0.9") << what;
        EXPECT_EQ(g_netSettings.mi_port, c.line == 16 ? 7000 : 4321) << what;
        EXPECT_STREQ(g_netSettings.ms_userName, c.line == 17 ? "Player" : "Ann") << what;
        EXPECT_STREQ(g_netSettings.ms_password, c.line == 18 ? "" : "s3cret pass") << what;
        const std::string log = g_netLog.Text();
        EXPECT_NE(log.find("talv.ini line " + std::to_string(c.line) + ": "), std::string::npos) << what << log;
        // Counts line ends, so a second message for the same bad value would fail here.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << what << log;
        if (c.line == 18) {
            EXPECT_EQ(log.find(c.text), std::string::npos) << "a bad password is never shown";
        }
    }
    // The edges that are good: port 1 and 65535, a 31-character name, a
    // 32-character password.
    g_netLog.Flush(-1);
    ReadFile(std::string(OPTION_LINES) + "1.1.1.1\n127.0.0.1\n1\n" + std::string(31, 'n') + "\n" +
             std::string(32, 'q') + "\n");
    EXPECT_EQ(g_netSettings.mi_port, 1);
    EXPECT_EQ(std::string(g_netSettings.ms_userName), std::string(31, 'n'));
    EXPECT_EQ(std::string(g_netSettings.ms_password), std::string(32, 'q'));
    // The empty last line is a valid way to say "no password", so it must not be logged.
    ReadFile(std::string(OPTION_LINES) + "1.1.1.1\n127.0.0.1\n65535\nA\n\n");
    EXPECT_EQ(g_netSettings.mi_port, 65535);
    // The test does not flush between the two reads above, so this covers both.
    EXPECT_STREQ(g_netLog.Text(), "");
}

// The file may hold a password: it is written for its owner alone, also
// over an older file (or a half-written one) that anyone could read.
TEST_F(SettingsTest, TheWrittenFileIsReadableByItsOwnerOnly)
{
    fs::create_directories(Options());
    const std::string path = Options() + "/talv.ini";
    Write(path, OPTION_LINES);
    Write(path + ".tmp", "left over");
    // The modes are set outright because the umask of the test run would otherwise decide them.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(chmod((path + ".tmp").c_str(), 0666), 0);
    ReadSettings();
    // Changed in memory only, so finding it in the file later proves that WriteSettings wrote the
    // file anew.
    std::snprintf(g_netSettings.ms_password, sizeof g_netSettings.ms_password, "hunter2");
    ASSERT_TRUE(WriteSettings());
    // The word struct is needed because stat is also the name of the function called below.
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // st_mode also carries the file type; the mask keeps just the permission bits, and 0600 is
    // read and write for the owner.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    // The line breaks on both sides show that the password fills a whole line of its own.
    EXPECT_NE(Read(path).find("\nhunter2\n"), std::string::npos);

    // A first run's default file too.
    fs::remove_all(m_home + "/Documents");
    ResetSettings();
    ReadSettings();
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

} // namespace

} // namespace settingstest
