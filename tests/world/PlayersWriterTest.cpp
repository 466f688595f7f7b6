// The players writer: the names it writes read back into the same players,
// every other field as the file held it, and a write that fails leaves the
// old file and the records as they were.
#include "DatabaseFixture.h"

#include "world/FileIO.h"
#include "world/PlayersWriter.h"
#include "world/Record.h"

#include <sys/stat.h>
#include <unistd.h>

namespace playerswritertest {

namespace {

// Gives every field of the players file its own value, so a field written
// to the wrong place cannot read back equal. Numbers count up from 10 (no
// skill low enough for the reader to redraw it); texts are tagged with the
// player and field.
class CFieldFiller : public rec::ElementWalker<CFieldFiller> {
public:
    CFieldFiller(int player, int32_t& next) : mi_player(player), mi_next(next) {}

    template <rec::Scalar T>
    void Field(const char*, T& value)
    {
        value = static_cast<T>(sizeof(T) == 1 ? (mi_next++ % 2) : mi_next++);
    }

    template <size_t N>
    void Text(const char* name, char (&s)[N])
    {
        rec::SetText(s, (std::string(name).substr(0, 4) + std::to_string(mi_player)).c_str());
    }

    void Pad(size_t) {}

private:
    int mi_player;
    int32_t& mi_next;
};

std::vector<CPlayer> DistinctPlayers(int count)
{
    std::vector<CPlayer> players(static_cast<size_t>(count));
    int32_t next = 10;
    for (int i = 0; i < count; ++i) {
        CPlayer& p = players[static_cast<size_t>(i)];
        CFieldFiller filler(i, next);
        dbfile::PlayerFileRecord{}(filler, p);
        p.mi_id = i;
        p.mi_bowlingType = i % 7;         // the reader keeps only 0..6
        p.mi_favouritePosition = 1 + i;   // below 9: the reader leaves it
        p.mi_frontFoot = p.mi_bowlingSkill + 20; // a bowler type 0 would become a medium pacer
    }
    return players;
}

class PlayersWriterTest : public DatabaseTest {
protected:
    static constexpr const char* PATH = "db/aus/db240782.dbj";

    // Writes `players` as the players file and reads it back into g_Players.
    void LoadFrom(const std::vector<CPlayer>& players)
    {
        WriteDb(dbfile::PLAYERS, dbfile::EncodePlayers(players));
        g_Players.clear();
        LoadPlayersDatabase();
        ASSERT_EQ(g_Players.size(), players.size());
    }

    static std::vector<uint8_t> FileBytes()
    {
        std::vector<uint8_t> bytes;
        fileio::ReadFileBytes(PATH, bytes);
        return bytes;
    }
};

TEST_F(PlayersWriterTest, SavedPlayersReadBackEqualWithTheCurrentSurnameInBothFields)
{
    LoadFrom(DistinctPlayers(5));
    ASSERT_STRNE(g_Players[3].ms_dbSurname, g_Players[3].ms_surname);
    rec::SetText(g_Players[2].ms_surname, "Edited");
    rec::SetText(g_Players[2].ms_firstName, "Eddie");

    std::string error = "untouched";
    const int32_t edited[] = {2};
    ASSERT_TRUE(SavePlayerNames(edited, &error));
    EXPECT_EQ(error, "untouched");
    const std::vector<CPlayer> saved = g_Players;
    EXPECT_STREQ(saved[2].ms_dbSurname, "Edited") << "the record too";
    EXPECT_STRNE(saved[3].ms_dbSurname, saved[3].ms_surname) << "a player not named keeps his";
    EXPECT_EQ(FileBytes().size(), 4u + 5u * 733u);

    g_Players.clear();
    LoadPlayersDatabase();
    ASSERT_EQ(g_Players.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE(i);
        CPlayer reread = g_Players[i];
        EXPECT_GE(reread.mi_morale, 60); // drawn afresh by the reader
        reread.mi_morale = saved[i].mi_morale;
        EXPECT_EQ(reread, saved[i]);
    }
    EXPECT_STREQ(g_Players[2].ms_surname, "Edited");
    EXPECT_STREQ(g_Players[2].ms_dbSurname, "Edited");
    EXPECT_STREQ(g_Players[2].ms_firstName, "Eddie");
    EXPECT_EQ(g_Players[1].mi_captaincy, 20);
}

TEST_F(PlayersWriterTest, AFailedWriteKeepsTheOldFileAndTheRecords)
{
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        bool needsNonRoot;
    } cases[] = {
        {"temporary name taken by a folder", [] { std::filesystem::create_directory("db/aus/db240782.dbj.tmp"); },
         false},
        {"set folder not writable", [] { chmod("db/aus", 0555); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && geteuid() == 0)
            continue; // root writes anyway
        LoadFrom(DistinctPlayers(3));
        const std::vector<uint8_t> before = FileBytes();
        rec::SetText(g_Players[0].ms_surname, "Renamed");
        const std::vector<CPlayer> records = g_Players;
        c.breakIt();

        std::string error;
        const int32_t edited[] = {0};
        EXPECT_FALSE(SavePlayerNames(edited, &error));
        EXPECT_NE(error.find(PATH), std::string::npos) << error;
        EXPECT_EQ(FileBytes(), before);
        EXPECT_EQ(g_Players, records) << "database surnames unchanged";
        EXPECT_FALSE(std::filesystem::is_regular_file("db/aus/db240782.dbj.tmp"));

        chmod("db/aus", 0755);
        std::filesystem::remove_all("db/aus/db240782.dbj.tmp");
    }
}

TEST_F(PlayersWriterTest, AFolderInThePlaceOfTheFileOrNoSetFolderFails)
{
    g_Players = DistinctPlayers(2);
    const int32_t edited[] = {1};
    std::filesystem::create_directory(PATH);
    EXPECT_FALSE(SavePlayerNames(edited));
    EXPECT_TRUE(std::filesystem::is_directory(PATH));
    EXPECT_FALSE(std::filesystem::exists("db/aus/db240782.dbj.tmp"));

    std::filesystem::remove_all("db");
    EXPECT_FALSE(SavePlayerNames(edited));
    EXPECT_FALSE(std::filesystem::exists("db"));
}

} // namespace

} // namespace playerswritertest
