#include "shell/frontend/Settings.h"

#include "career/SaveSeam.h"

#include "shell/Game.h"
#include "shell/gui/Skin.h"
#include "shell/platform/Log.h"
#include "world/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <arpa/inet.h>
#include <sys/stat.h>

char g_savesFolder[FOLDER_TEXT_SIZE] = "";
char g_outputFolder[FOLDER_TEXT_SIZE] = "";
char g_optionsFolder[FOLDER_TEXT_SIZE] = "";
char g_skinNameSetting[SKIN_NAME_SIZE] = "";
CNetSettings g_netSettings;

namespace {

constexpr const char* SETTINGS_FILE_NAME = "talv.ini";
// The thirteen lines of the game's options, then the five of the network game.
constexpr int OPTION_LINE_COUNT = 13;
constexpr int SETTINGS_LINE_COUNT = OPTION_LINE_COUNT + 5;
// A line of the file is kept up to this many characters; the rest of a
// longer line is skipped, never read as the next line.
constexpr size_t LINE_KEEP = 520;

// Which highlight option (index into g_highlightOptions) lines 2 to 10 hold.
constexpr int HIGHLIGHT_LINE_OPTION[HIGHLIGHT_OPTION_COUNT] = {0, 8, 7, 1, 4, 2, 5, 3, 6};

// Reads one line of any length, keeping its first cap - 1 characters
// without the line break (and without a carriage return before it). False
// at the end of the file when nothing was read.
bool ReadLine(std::FILE* file, char* out, size_t cap)
{
    size_t kept = 0;
    bool any = false;
    for (int c; (c = std::fgetc(file)) != EOF;) {
        any = true;
        if (c == '\n')
            break;
        if (kept + 1 < cap)
            out[kept++] = static_cast<char>(c);
    }
    if (kept > 0 && out[kept - 1] == '\r')
        --kept;
    out[kept] = '\0';
    return any;
}

// The integer at the start of a line: blanks skipped, an optional sign, then
// digits; 0 when there is none. Values beyond the int range saturate.
int32_t LeadingNumber(const char* line)
{
    while (*line == ' ' || *line == '\t')
        ++line;
    bool negative = false;
    if (*line == '+' || *line == '-')
        negative = *line++ == '-';
    int64_t value = 0;
    for (; *line >= '0' && *line <= '9'; ++line)
        value = std::min<int64_t>(value * 10 + (*line - '0'), int64_t(INT32_MAX) + 1);
    if (negative)
        value = -value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// "created", "exists" or "failed", as the folder steps tell them apart.
enum class MakeFolder { CREATED, EXISTS, FAILED };

MakeFolder CreateFolder(const char* path)
{
    if (mkdir(path, 0755) == 0)
        return MakeFolder::CREATED;
    struct stat st {};
    if (errno == EEXIST && stat(path, &st) == 0 && S_ISDIR(st.st_mode))
        return MakeFolder::EXISTS;
    return MakeFolder::FAILED;
}

// out = base + tail; false (out empty) when it does not fit.
bool FormFolder(char (&out)[FOLDER_TEXT_SIZE], const std::string& base, const char* tail)
{
    int n = std::snprintf(out, sizeof out, "%s%s", base.c_str(), tail);
    if (n < 0 || static_cast<size_t>(n) >= sizeof out) {
        out[0] = '\0';
        return false;
    }
    return true;
}

std::string SettingsPath()
{
    return std::string(g_optionsFolder) + "/" + SETTINGS_FILE_NAME;
}

const char* CurrentSkinName()
{
    return g_pGame ? g_pGame->ms_skinName : g_skinNameSetting;
}

bool WriteSettingsFile(const char* skinName, bool australianScores)
{
    if (g_optionsFolder[0] == '\0')
        return false; // the folders were never formed
    std::string text = std::string(skinName) + "\n";
    for (int option : HIGHLIGHT_LINE_OPTION)
        text += g_highlightOptions[option] == 1 ? "1\n" : "0\n";
    text += std::to_string(g_bowlMode) + "\n";
    text += australianScores ? "1\n" : "0\n";
    text += std::to_string(g_replaySpeed) + "\n";
    text += std::string(g_netSettings.ms_serverAddress) + "\n";
    text += std::string(g_netSettings.ms_bindAddress) + "\n";
    text += std::to_string(g_netSettings.mi_port) + "\n";
    text += std::string(g_netSettings.ms_userName) + "\n";
    text += std::string(g_netSettings.ms_password) + "\n";
    // The password may be in it: the owner's eyes only.
    return fileio::WriteFileAtomic(SettingsPath(), std::vector<uint8_t>(text.begin(), text.end()),
                                   fileio::FileAccess::OwnerOnly);
}

// The default file holds the start values; they are also the values in
// memory until the file is read.
void WriteDefaultSettings()
{
    g_netSettings = CNetSettings();
    WriteSettingsFile(DEFAULT_SKIN_NAME, false);
    std::snprintf(g_skinNameSetting, sizeof g_skinNameSetting, "%s", DEFAULT_SKIN_NAME);
}

// Printable ASCII only, from 1 to maxLength characters (0 too when empty is allowed).
bool IsPlainText(const char* text, size_t maxLength, bool emptyAllowed)
{
    const size_t length = std::strlen(text);
    if (length > maxLength || (length == 0 && !emptyAllowed))
        return false;
    for (const char* c = text; *c; ++c)
        if (*c < 0x20 || *c > 0x7E)
            return false;
    return true;
}

// Four numbers 0 to 255 with dots between, nothing else.
bool IsDottedAddress(const char* text)
{
    in_addr address{};
    return std::strlen(text) < NET_ADDRESS_SIZE && inet_pton(AF_INET, text, &address) == 1;
}

// A whole number 1 to 65535 and nothing else; 0 otherwise.
int32_t PortNumber(const char* text)
{
    const size_t length = std::strlen(text);
    if (length == 0 || length > 5 || std::strspn(text, "0123456789") != length)
        return 0;
    const int32_t port = std::atoi(text);
    return port >= 1 && port <= 65535 ? port : 0;
}

// The network game's lines (the file's 14th on); `present` of them were in
// the file. A missing line keeps its default quietly; a bad one keeps it
// with a line in the network log.
void ReadNetworkLines(const char (*lines)[LINE_KEEP], int present)
{
    g_netSettings = CNetSettings();
    const auto bad = [](int line, const char* what) {
        g_netLog.Error("talv.ini line %d: %s; the default is used.\n", OPTION_LINE_COUNT + 1 + line, what);
    };
    const auto address = [&](int line, char (&out)[NET_ADDRESS_SIZE], const char* what) {
        if (line >= present)
            return;
        if (IsDottedAddress(lines[line]))
            std::snprintf(out, sizeof out, "%s", lines[line]);
        else
            bad(line, what);
    };
    address(0, g_netSettings.ms_serverAddress, "the server address is not a dotted IPv4 address");
    address(1, g_netSettings.ms_bindAddress, "the address to serve on is not a dotted IPv4 address");
    if (present > 2) {
        if (const int32_t port = PortNumber(lines[2]))
            g_netSettings.mi_port = port;
        else
            bad(2, "the port is not a number from 1 to 65535");
    }
    if (present > 3) {
        if (IsPlainText(lines[3], NET_NAME_SIZE - 1, false))
            std::snprintf(g_netSettings.ms_userName, sizeof g_netSettings.ms_userName, "%s", lines[3]);
        else
            bad(3, "the user name is not 1 to 31 printable characters");
    }
    // What a bad password line held is never told.
    if (present > 4) {
        if (IsPlainText(lines[4], NET_PASSWORD_SIZE - 1, true))
            std::snprintf(g_netSettings.ms_password, sizeof g_netSettings.ms_password, "%s", lines[4]);
        else
            bad(4, "the password is not up to 32 printable characters");
    }
}

// False when the file cannot be opened.
bool ReadSettingsFile()
{
    std::FILE* file = fileio::OpenRegularFileStream(SettingsPath());
    if (!file)
        return false;
    char lines[SETTINGS_LINE_COUNT][LINE_KEEP] = {};
    int linesRead = 0;
    for (auto& line : lines) {
        if (!ReadLine(file, line, sizeof line))
            break;
        ++linesRead;
    }
    std::fclose(file);

    // The skin name is its line's first 49 characters, and only a plain
    // folder name: anything else falls back to the standard skin.
    std::snprintf(g_skinNameSetting, sizeof g_skinNameSetting, "%.*s", int(SKIN_NAME_SIZE - 1), lines[0]);
    if (g_skinNameSetting[0] != '\0' && !IsPlainSkinName(g_skinNameSetting))
        std::snprintf(g_skinNameSetting, sizeof g_skinNameSetting, "%s", DEFAULT_SKIN_NAME);
    for (size_t i = 0; i < HIGHLIGHT_OPTION_COUNT; ++i)
        g_highlightOptions[HIGHLIGHT_LINE_OPTION[i]] = LeadingNumber(lines[1 + i]) == 1 ? 1 : 0;
    int32_t mode = LeadingNumber(lines[10]);
    g_bowlMode = mode >= BOWL_MODE_FIRST && mode <= BOWL_MODE_LAST ? mode : BOWL_MODE_OUT_OF_RANGE;
    if (g_pGame)
        g_pGame->mb_australianScores = LeadingNumber(lines[11]) == 1 ? 1 : 0;
    int32_t speed = LeadingNumber(lines[12]);
    g_replaySpeed = speed >= 1 && speed <= 4 ? speed : REPLAY_SPEED_DEFAULT;
    ReadNetworkLines(lines + OPTION_LINE_COUNT, linesRead - OPTION_LINE_COUNT);
    return true;
}

// A documents folder as the desktop names it: "$HOME/..." or an absolute
// path goes to `folder`; anything else (empty, relative) is no name.
bool DocumentsValue(const char* home, const std::string& value, std::string& folder)
{
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
        folder = std::string(home) + value.substr(5);
        return true;
    }
    if (!value.empty() && value[0] == '/') {
        folder = value;
        return true;
    }
    return false;
}

} // namespace

void ResetSettings()
{
    g_savesFolder[0] = g_outputFolder[0] = g_optionsFolder[0] = '\0';
    g_skinNameSetting[0] = '\0';
    const uint8_t start[HIGHLIGHT_OPTION_COUNT] = {0, 0, 0, 0, 1, 1, 1, 1, 1};
    std::memcpy(g_highlightOptions, start, sizeof start);
    g_bowlMode = BOWL_MODE_DEFAULT;
    g_replaySpeed = REPLAY_SPEED_DEFAULT;
    g_infoView = INFO_VIEW_UNSET;
    g_netSettings = CNetSettings();
}

std::string FindDocumentsFolder()
{
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/')
        return "";
    std::string folder = std::string(home) + "/Documents";

    // The desktop's own name for the folder, as xdg-user-dir gives it: the
    // variable XDG_DOCUMENTS_DIR when the environment sets it, else its line
    // XDG_DOCUMENTS_DIR="$HOME/..." or an absolute path in user-dirs.dirs.
    const char* set = std::getenv("XDG_DOCUMENTS_DIR");
    const bool named = set && DocumentsValue(home, set, folder);
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string dirsFile = (config && config[0] == '/' ? std::string(config) : std::string(home) + "/.config")
                           + "/user-dirs.dirs";
    if (std::FILE* file = named ? nullptr : fileio::OpenRegularFileStream(dirsFile)) {
        char line[FOLDER_TEXT_SIZE];
        const char key[] = "XDG_DOCUMENTS_DIR=\"";
        while (ReadLine(file, line, sizeof line)) {
            const char* p = line;
            while (*p == ' ' || *p == '\t')
                ++p;
            if (std::strncmp(p, key, sizeof key - 1) != 0)
                continue;
            p += sizeof key - 1;
            const char* end = std::strchr(p, '"');
            if (!end)
                continue;
            DocumentsValue(home, std::string(p, end), folder);
        }
        std::fclose(file);
    }
    if (CreateFolder(folder.c_str()) == MakeFolder::FAILED)
        return "";
    return folder;
}

void ReadSettings()
{
    std::string documents = FindDocumentsFolder();
    // A documents path too long for the folder texts counts as none.
    bool known = !documents.empty() && documents.size() + 20 < FOLDER_TEXT_SIZE;
    if (known) {
        char root[FOLDER_TEXT_SIZE];
        FormFolder(root, documents, "/TALV");
        CreateFolder(root);
        FormFolder(g_savesFolder, documents, "/TALV/Saves");
        FormFolder(g_outputFolder, documents, "/TALV/Output");
        FormFolder(g_optionsFolder, documents, "/TALV/Options");
    } else {
        std::snprintf(g_savesFolder, sizeof g_savesFolder, "saves");
        std::snprintf(g_outputFolder, sizeof g_outputFolder, "output");
        std::snprintf(g_optionsFolder, sizeof g_optionsFolder, "options");
    }
    CreateFolder(g_savesFolder);
    // The career writes its saved games and history files here.
    SetSavesFolder(g_savesFolder);
    CreateFolder(g_outputFolder);
    switch (CreateFolder(g_optionsFolder)) {
    case MakeFolder::CREATED:
        WriteDefaultSettings();
        break;
    case MakeFolder::EXISTS:
        if (!ReadSettingsFile())
            WriteDefaultSettings();
        break;
    case MakeFolder::FAILED:
        break; // the start values stay in force
    }
}

bool WriteSettings()
{
    return WriteSettingsFile(CurrentSkinName(), g_pGame && g_pGame->mb_australianScores);
}
