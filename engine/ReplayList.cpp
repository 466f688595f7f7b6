/*
 * Saves, loads and rewinds the global list of ball replays, and loads the two ball text tables. A
 * load builds a separate list and moves it over g_ReplayList once it has read completely, dropping
 * the view's reference to an old entry. ResetEventListPlayer then points the view at entry 0 and
 * marks the player as running, so a load belongs before the start. The text tables are independent
 * of this: both go through the shared g_textInput, one after the other, and replace the old rows
 * as a whole.
 */
#include "engine/ReplayList.h"
#include "engine/ReplayStream.h"
#include "engine/ReplayStore.h"
#include "world/Database.h"
#include "world/FileIO.h"
#include "world/TextInput.h"
#include <algorithm>
#include <climits>
#include <cstring>

CReplayList g_ReplayList;
uint8_t g_recordingPlayerOn = 0;
int32_t g_recordingIndex = 0;
std::vector<CBallTextRow> g_BallTextRows;
std::vector<CShotTextRow> g_ShotTextRows;

// ------------------------------------------------------------- event list

CBallReplay* CReplayList::Current()
{
    // The sign is tested before the cast, which would turn -1 into a huge index. An empty list
    // gives nullptr although the index starts at 0.
    if (mi_currentIndex < 0 || static_cast<size_t>(mi_currentIndex) >= mv_replays.size())
        return nullptr;
    return &mv_replays[static_cast<size_t>(mi_currentIndex)];
}

std::string CReplayList::Title(int which) const
{
    const char* field = ms_text + (which == 0 ? 0 : TITLE_SIZE);
    return std::string(field, strnlen(field, TITLE_SIZE));
}

void CReplayList::SetTitle(int which, const char* text)
{
    // The length is taken and the field cleared before the copy, so text must not point into this
    // same field. A null text leaves the title empty.
    char* field = ms_text + (which == 0 ? 0 : TITLE_SIZE);
    size_t n = text ? strnlen(text, TITLE_SIZE - 1) : 0;
    std::memset(field, 0, TITLE_SIZE);
    if (n)
        std::memcpy(field, text, n);
}

bool WriteEventListFile(const std::string& path, CReplayList& list)
{
    std::vector<uint8_t> bytes;
    rec::ByteWriter w(bytes);
    // The head adds up to FILE_HEAD_SIZE: 50 + 50 + 255 bytes of text and 4 of count make 359.
    w.Bytes(list.ms_text, CReplayList::TITLE_SIZE);
    w.Bytes(list.ms_text + CReplayList::TITLE_SIZE, CReplayList::TITLE_SIZE);
    w.Bytes(list.ms_text, CReplayList::TEXT_BLOCK_SIZE);
    // The count is stored as a signed 32-bit number; a longer list is refused before the file is
    // touched.
    if (list.mv_replays.size() > static_cast<size_t>(INT32_MAX))
        return false;
    w.I32(static_cast<int32_t>(list.mv_replays.size()));
    for (CBallReplay& replay : list.mv_replays)
        replay.Write(w);
    return fileio::WriteFileAtomic(path, bytes);
}

bool ReadEventListFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!fileio::ReadFileBytes(path, bytes))
        return false;
    rec::ByteReader in(bytes);

    CReplayList list;
    // The two titles come first, then the whole text block that begins with
    // them again: the block is what the list keeps.
    in.Skip(2 * CReplayList::TITLE_SIZE);
    in.Bytes(list.ms_text, CReplayList::TEXT_BLOCK_SIZE);
    int32_t count = in.I32();
    // The count is checked against the bytes left, at the smallest size a replay can have, before
    // it is used to reserve memory. A damaged count thus fails here instead of asking for a huge
    // allocation.
    if (!in.Ok() || count < 0 || !in.CountFits(count, REPLAY_MIN_SIZE))
        return false;
    list.mv_replays.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        list.mv_replays.emplace_back();
        if (!list.mv_replays.back().Read(in))
            return false;
    }
    // Reached after the last replay has read; the earlier returns drop the local list and leave
    // the global one alone.
    g_ReplayList = std::move(list);
    ForgetEventListReplays(); // the replay on the screen was one of the old list's
    return true;
}

void ResetEventListPlayer()
{
    CReplayList& list = g_ReplayList;
    if (g_recordingPlayerOn || list.mv_replays.empty())
        return;
    // End times come from a file as well; the sum is kept within an int.
    int64_t total = 0;
    // Two end times of 2,000,000,000 add up to 4,000,000,000 in 64 bits, which the clamp below
    // turns into 2,147,483,647.
    for (const CBallReplay& replay : list.mv_replays)
        total += replay.mi_endTime;
    list.mi_totalTime = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));

    list.mi_currentIndex = 0;
    list.mi_currentTime = 0;
    CBallReplay& first = list.mv_replays.front();
    // Just the first replay is rewound here; the others keep their own time and fired marks.
    first.mi_currentTime = CBallReplay::NOT_STARTED;
    for (CMatchViewEvent& e : first.mv_events)
        e.mb_fired = 0;
    list.mb_paused = 0;

    g_currentReplay = CReplayRef::InEventList(0);
    g_viewScene.mb_flag1 = 0;
    g_recordingIndex = 0;
    g_recordingPlayerOn = 1;
}

// ------------------------------------------------------- ball text tables

namespace {

// Reads one table: per line a text up to "#" and `numbers` comma-separated
// ints; `addRow` stores them. False when the file cannot be opened.
template <class AddRow>
bool ReadTextTable(const char* file, int numbers, AddRow addRow)
{
    if (!g_textInput.Open(DatabaseFilePath(file))) {
        DatabaseProblems().push_back(std::string(file) + ": missing or unreadable, table left empty");
        return false;
    }
    std::string text;
    while (g_textInput.ReadTo('#', text) && !text.empty()) {
        if (text[0] == '%') {
            g_textInput.SkipLine();
            continue;
        }
        // Room for five numbers, the most a caller asks for; a wider table needs a larger array.
        int32_t values[5] = {};
        // The last number is read with the end-of-line reader so that the next text starts on a
        // new line. With three numbers, i = 0 and 1 use ReadCsvIntField and i = 2 uses
        // ReadCsvIntLine.
        for (int i = 0; i < numbers; ++i)
            values[i] = i + 1 < numbers ? ReadCsvIntField() : ReadCsvIntLine();
        addRow(text.c_str(), values);
    }
    g_textInput.Close();
    return true;
}

} // namespace

void LoadBallTextTables()
{
    std::vector<CBallTextRow> balls;
    // v holds the numbers in file order, while the row's fields stand in another order, so they
    // are assigned by name. The result is not checked: after a failed open the empty vector still
    // replaces the old rows.
    ReadTextTable("bbbc_ball.csv", 3, [&](const char* text, const int32_t* v) {
        CBallTextRow row;
        rec::SetText(row.ms_text, text); // cut to the row's field
        row.mi_c = v[2];
        row.mi_a = v[0];
        row.mi_b = v[1];
        balls.push_back(row);
    });
    g_BallTextRows = std::move(balls);

    std::vector<CShotTextRow> shots;
    ReadTextTable("bbbc_shot.csv", 5, [&](const char* text, const int32_t* v) {
        CShotTextRow row;
        rec::SetText(row.ms_text, text);
        row.mi_a = v[0];
        row.mi_b = v[1];
        row.mi_d = v[3];
        row.mi_c = v[2];
        row.mi_e = v[4];
        shots.push_back(row);
    });
    g_ShotTextRows = std::move(shots);
}
