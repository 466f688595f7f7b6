// The record books of a new career in the generated world: all four start
// with their history from the database set, and a saved and loaded career
// keeps every book as it was, history rows, rows made since (with their
// player, team and match ids) and the lower rows of the best-bowling tables
// alike.
#include "tests/common/GeneratedCareer.h"

#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "world/Calendar.h"
#include "world/RecordBooks.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace careerrecordbookstest {

namespace {

namespace fs = std::filesystem;

class CareerRecordBooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedCalendar = g_pCalendar;
        m_folder = fs::temp_directory_path() / ("kb-careerbooks-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        SetSavesFolder(m_folder.string());

        StartGeneratedCupCareer(m_calendar, HOME_CLUB, 11);
    }

    void TearDown() override
    {
        ClearDayState();
        ResetShellHooks();
        ClearWorldTables();
        SetSavesFolder("");
        g_pCalendar = m_savedCalendar;
        fs::remove_all(m_folder);
    }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
    fs::path m_folder;
};

TEST_F(CareerRecordBooksTest, EveryBookStartsWithItsHistoryAndASavedCareerKeepsIt)
{
    // The history: every book's top score, best bowling and totals are
    // there, as texts from 1991/92 to 2006/07.
    for (int32_t kind = RECORDBOOK_FIRST_CLASS; kind <= RECORDBOOK_ODI; ++kind) {
        SCOPED_TRACE(RecordBookFile(kind));
        const CRecordBook& book = g_RecordBooks[kind - 1];
        EXPECT_EQ(book.mi_kind, kind);
        EXPECT_GT(book.m_highestScores[0].mi_value, 100);
        EXPECT_GT(book.m_bestBowling[CRecordBook::LONG_ROWS - 1].mi_value, 0);
        EXPECT_GT(book.m_highestTotals[CRecordBook::ROWS - 1].mi_value,
                  book.m_lowestTotals[CRecordBook::ROWS - 1].mi_value);
        EXPECT_EQ(book.m_highestScores[0].m_match.mi_matchId, -1);
        const std::string season = book.m_highestScores[0].m_match.GetSeasonText();
        EXPECT_GE(season, "1991/92");
        EXPECT_LE(season, "2006/07");
    }

    // Rows made in the career refer to their player, side and match by id;
    // a best-bowling row below the tenth is kept too.
    CRecordBook& test = g_RecordBooks[RECORDBOOK_TEST - 1];
    test.m_highestScores[0].m_player.mi_playerIndex = 5;
    test.m_highestScores[0].m_match.mi_matchId = 3;
    test.m_highestScores[0].mi_value = 401;
    test.m_highestTotals[0].m_team.mi_teamId = 2;
    test.m_bestBowling[14].m_player.mi_playerIndex = 7;
    test.m_bestBowling[14].mi_value = 9;
    g_RecordBooks[RECORDBOOK_ODI - 1].m_bestBowlingMatch[17].mi_value2 = 12;
    CRecordBook before[4];
    for (int k = 0; k < 4; ++k)
        before[k] = g_RecordBooks[k];

    std::string error;
    ASSERT_TRUE(SaveGame(m_folder.string(), "Books.scc", false, error)) << error;
    for (int32_t kind = RECORDBOOK_FIRST_CLASS; kind <= RECORDBOOK_ODI; ++kind)
        g_RecordBooks[kind - 1] = CRecordBook(kind);
    ASSERT_TRUE(LoadGame(m_folder.string(), "Books.scc", false, error)) << error;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(g_RecordBooks[k], before[k]) << RecordBookFile(k + 1);
}

} // namespace

} // namespace careerrecordbookstest
