/*
 * Copies the names of chosen players from g_Players into the database's players file. The whole
 * file is read and its size checked against its count, then the name fields are patched in memory
 * at the offsets given by the record layout, and the file is written back in one piece. Other
 * bytes go back as they were read.
 */
#include "world/PlayersWriter.h"

#include "world/Database.h"
#include "world/DbFiles.h"
#include "world/FileIO.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Where a text field of the players file's record lies within the record;
// a width of 0 for a name the record does not have.
struct CTextSlot {
    size_t offset = 0;
    size_t width = 0;
};

CTextSlot RecordTextSlot(const char* name)
{
    for (const rec::FieldInfo& f : rec::Layout<CPlayer>(dbfile::PlayerFileRecord{}))
        if (f.name == name)
            return {f.offset, f.width};
    return {};
}

// The text into its slot: its characters, cut to leave room for the ending
// zero, then zeros to the field's end.
void PutText(std::vector<uint8_t>& bytes, size_t at, const CTextSlot& slot, const char* text)
{
    // A width of 0 would make the subtraction wrap, so SavePlayerNames rejects such slots
    // beforehand. With a width of 16, a text of 20 characters is cut to 15.
    const size_t length = std::min(strnlen(text, slot.width), slot.width - 1);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + slot.offset), slot.width, uint8_t{0});
    std::copy_n(text, length, bytes.begin() + static_cast<std::ptrdiff_t>(at + slot.offset));
}

} // namespace

bool SavePlayerNames(std::span<const int32_t> players, std::string* error)
{
    const std::string path = DatabaseFilePath(dbfile::PLAYERS);
    auto fail = [&](const std::string& why) {
        if (error)
            *error = "Could not save the player names to " + path + ": " + why;
        return false;
    };
    if (path.empty())
        return fail("no database set");
    const size_t recordSize = rec::EncodedSize<CPlayer>(dbfile::PlayerFileRecord{});
    std::vector<uint8_t> bytes;
    if (!fileio::ReadFileBytes(path, bytes))
        return fail("the file cannot be read");
    rec::ByteReader reader(bytes);
    const int32_t count = reader.I32();
    // The reader is tested first because the subtraction would wrap for a file shorter than its
    // count field. The exact size match keeps every record offset computed below inside the
    // buffer.
    if (!reader.Ok() || count < 0 || bytes.size() - sizeof(int32_t) != static_cast<size_t>(count) * recordSize)
        return fail("the file is not a players file");
    const CTextSlot firstName = RecordTextSlot("firstName");
    const CTextSlot initials = RecordTextSlot("initials");
    const CTextSlot surname = RecordTextSlot("surname");
    const CTextSlot dbSurname = RecordTextSlot("dbSurname");
    for (const CTextSlot* slot : {&firstName, &initials, &surname, &dbSurname})
        if (slot->width == 0)
            return fail("the players file's record has no field for a name");
    for (int32_t index : players) {
        // The index must fit both the file and g_Players, whose sizes may differ. One bad index
        // abandons the whole save, with nothing written yet.
        if (index < 0 || index >= count || static_cast<size_t>(index) >= g_Players.size())
            return fail("the file holds no player " + std::to_string(index));
        const CPlayer& p = g_Players[static_cast<size_t>(index)];
        const size_t at = sizeof(int32_t) + static_cast<size_t>(index) * recordSize;
        PutText(bytes, at, firstName, p.ms_firstName);
        PutText(bytes, at, initials, p.ms_initials);
        PutText(bytes, at, surname, p.ms_surname);
        // The database surname is taken from ms_surname too, since ms_dbSurname may still hold the
        // older text here.
        PutText(bytes, at, dbSurname, p.ms_surname);
    }
    if (!fileio::WriteFileAtomic(path, bytes))
        return fail("the file cannot be written");
    // Memory follows only after the write has succeeded, so a failed save leaves ms_dbSurname
    // unchanged.
    for (int32_t index : players)
        rec::SetText(g_Players[static_cast<size_t>(index)].ms_dbSurname, g_Players[static_cast<size_t>(index)].ms_surname);
    return true;
}
