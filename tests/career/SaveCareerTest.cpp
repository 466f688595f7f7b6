// A whole career through the saved game: the generated world after four
// days of the cup (one four-day match finished, another on its second day)
// with one of everything the file must carry put into it by hand: a team
// name using all its characters, a competition of 25 teams with its
// champion flag, twenty-row best-bowling tables, list settings, a pending
// event with every value field and seven bindings, an inbox item whose
// texts are longer than their fields, a country's contract lists, a
// climate's weather value, the counters and the screen values. The file is
// loaded over an emptied world, so whatever comes back came from the file.
#include "tests/career/DayAdvanceFixture.h"

#include "career/News.h"
#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "world/Competition.h"
#include "world/Ground.h"
#include "world/PlayerHistory.h"
#include "world/RecordBooks.h"
#include "world/ScreenState.h"
#include "world/TransferOffer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Id under which AddOneOfEverything adds its competition and Copy looks it up again. It must
// differ from the ids of the generated world's competitions, or FindCompetition could hand back
// one of those instead.
constexpr int32_t EXTRA_COMPETITION = 99;

// Builds one season line for a player with a fixed two matches; every field not set here keeps its
// default. SetUp writes three of these: two seasons for player 3 and one for player 5.
CPlayerHistoryEntry HistoryLine(int32_t player, int32_t season, int32_t runs)
{
    CPlayerHistoryEntry line;
    line.mi_furtherId = player;
    line.mi_seasonId = season;
    line.mi_matches = 2;
    line.mi_runs = runs;
    return line;
}

// What the test compares after the load: copies taken before the save.
struct CWorldCopy {
    // Whole tables are copied by value, so they outlast EmptyWorld, which clears the globals they
    // were taken from.
    std::vector<CPlayer> players;
    std::vector<CUserCoach> coaches;
    std::vector<CClimate> climates;
    std::string teamName;
    std::string teamShortName;
    CCompetition competition;
    uint8_t contractsNamed = 0;
    std::vector<int32_t> squadLists[2];
    std::vector<CRecordBook> books;
    int32_t nextMatchId = 0;
    int32_t squadChanges = 0;
    int32_t lastNewsItemId = 0;
    int32_t shownNewsItem = 0;
    int32_t bowlMode = 0;
    int32_t replaySpeed = 0;
    // The match lists own their matches through pointers, so a match is represented here by its
    // id, its situation text and the length of its log. The three vectors of a list run in step:
    // position i in each belongs to the same match.
    std::vector<int32_t> liveIds, finishedIds;
    std::vector<std::string> liveTexts, finishedTexts;
    std::vector<size_t> liveLogs, finishedLogs;
};

// Builds on the small day-advance world and gives it a saves folder of its own. The helpers run in
// a fixed order: PlayFourDays adds the user coach whom AddOneOfEverything then fills, and Copy
// needs the competition that AddOneOfEverything adds.
class SaveCareerTest : public DayWorldTest {
protected:
    void SetUp() override
    {
        DayWorldTest::SetUp();
        // mkdtemp writes the folder's real name over the six X characters, so this must be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/kb_save_career.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        SetSavesFolder(m_folder);
        ASSERT_TRUE(WritePlayerHistoryFiles(m_folder, {HistoryLine(3, 364, 410), HistoryLine(3, 363, 95),
                                                       HistoryLine(5, 364, 12)}));
        // Both counters are globals that outlive a test, so they are set here and do not depend on
        // what ran earlier in the same process.
        g_lastNewsItemId = 0;
        g_transferSquadChanges = 0;
    }

    // Undoes SetUp in reverse: the saves folder is pointed elsewhere before the temporary one is
    // deleted, and the base fixture goes last.
    void TearDown() override
    {
        SetSavesFolder("");
        // With an error code passed in, remove_all reports a failure there instead of throwing, so
        // the base TearDown still runs.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        DayWorldTest::TearDown();
    }

    // Four days of the cup with the user unemployed: a match from the
    // first day, finished on the fourth; another from the third, live at
    // its close of play.
    void PlayFourDays()
    {
        AddUser(0, 0);
        AddFixtureToday(CUP, HOME_CLUB, AWAY_CLUB);
        for (int day = 0; day < 4; ++day) {
            // The loop counts from 0, so the second match gets only the passes 2 and 3, while the
            // first one gets all four. That is what leaves one match finished and one live in the
            // two checks below.
            if (day == 2)
                AddFixtureToday(CUP, OTHER_CLUB, 1104);
            ASSERT_LE(AdvanceUntilTomorrow(), 50);
        }
        ASSERT_EQ(g_FinishedMatches.size(), 1u);
        ASSERT_EQ(g_LiveMatches.size(), 1u);
    }

    // Call it after PlayFourDays, since further days could change what is set here. It takes the
    // front of the team, coach, country and climate tables without asking, so none of them may be
    // empty.
    void AddOneOfEverything()
    {
        CTeam& team = g_Teams.front();
        // Each fill stops one byte short of the field and leaves the last byte alone; the name
        // ends there only because that byte is already zero. The test later expects 49 and 5
        // characters back.
        std::memset(team.ms_name, 'N', sizeof team.ms_name - 1);
        std::memset(team.ms_shortName, 'S', sizeof team.ms_shortName - 1);

        CCompetition c;
        c.mi_id = EXTRA_COMPETITION;
        std::memset(c.ms_name, 'C', sizeof c.ms_name - 1);
        std::memset(c.ms_shortName, 'c', sizeof c.ms_shortName - 1);
        c.mi_state = 1;
        c.mi_numTeams = 25;
        c.mb_champion = 1;
        // The modulo starts again at the first team when the world has fewer than 25: with 10
        // teams, slot 10 holds the id of team 0 again. Repeated ids do no harm, because only the
        // slots' values are compared.
        for (int i = 0; i < c.mi_numTeams; ++i)
            c.mi_teamIds[i] = g_Teams[static_cast<size_t>(i) % g_Teams.size()].mi_id;
        g_Competitions.push_back(c);

        CRecordBook& book = g_RecordBooks[1];
        for (int i = 0; i < CRecordBook::LONG_ROWS; ++i) {
            // Both tables get the same rows, so each is written and read at its full length.
            for (CRecordPlayerRow* table : {book.m_bestBowling, book.m_bestBowlingMatch}) {
                CRecordPlayerRow& row = table[i];
                std::snprintf(row.m_player.ms_name, sizeof row.m_player.ms_name, "Bowler %d", i + 1);
                row.m_player.mi_playerIndex = -1;
                row.m_match.mi_matchId = -1;
                std::snprintf(row.m_match.ms_title, sizeof row.m_match.ms_title, "Match %d", i + 1);
                // Integer division gives two neighbouring rows the same first value: rows 0 and 1
                // hold 10, rows 18 and 19 hold 1. The second value climbs from 20 to 39, so no two
                // rows of a table are alike.
                row.mi_value = 10 - i / 2;
                row.mi_value2 = 20 + i;
            }
        }

        CUserCoach& user = g_UserCoaches.front();
        user.m_searchListSettings.ms_searchText = "Ramsden";
        user.m_searchListSettings.mi_furtherChoice = 3;
        user.m_searchListSettings.mb_filterFlags[0] = 1;
        user.m_searchListSettings.mb_filterFlags[18] = 1;
        user.m_nationalListSettings.ms_searchText = std::string(300, 'q');
        user.m_nationalListSettings.mb_filterFlags[1] = 1;

        // The values from mi_value1 down to mi_year all differ, so two fields exchanged on the way
        // through the file cannot compare equal.
        CNewsEvent event;
        event.mi_value1 = 11;
        event.mi_value2 = 22;
        event.mi_number1 = 33;
        event.mi_matchId = 99;
        event.mi_recordsLink = 2003;
        event.mi_value11 = 7;
        event.mi_recordPosition = 4;
        event.mi_recordClass = 2;
        event.mi_subject3 = 5;
        event.mi_day = 20;
        event.mi_month = 10;
        event.mi_year = 2007;
        for (int i = 0; i < 7; ++i)
            event.mv_bindings.push_back({LINK_PLAYER, i + 1});
        event.mi_bodyType = event.mi_newsType = 4001;
        // Negative and too large for a signed byte, so a lost sign or a narrowed field would show.
        event.mi_spare[0] = event.mi_spare[1] = -300;
        user.mv_pendingNews.push_back(event);

        CNewsItem item;
        // The counter is raised first and its new value used, so the newest item's id and
        // g_lastNewsItemId agree, as they must when both come back.
        item.mi_id = ++g_lastNewsItemId;
        item.mi_newsType = 4001;
        item.mi_day = 12;
        item.mi_month = 10;
        item.mi_year = 2007;
        item.mi_matchId = 1;
        for (int i = 0; i < 5; ++i)
            item.mv_bindings.push_back({LINK_CLUB, 1101 + i});
        item.ms_headline = std::string(150, 'h');
        item.ms_replyText = std::string(700, 'r');
        item.ms_body = std::string(900, 'b') + "<PLAYER1>";
        item.mb_read = 1;
        user.mv_inbox.push_back(item);

        CCountry& nation = g_Countries.front();
        nation.mb_centralContractsNamed = 1;
        // The two lists differ in length, three players and one, so a count read for the wrong
        // list would shift the players.
        nation.mv_squadLists[0] = {1, 2, 3};
        nation.mv_squadLists[1] = {4};

        g_Climates.front().mf_weatherValue = 42.5f;
        g_transferSquadChanges = 17;
        g_shownNewsItem = 1;
        g_bowlMode = 2;
        g_replaySpeed = 3;
    }

    // Used before the save and again after the load, so both sides of the comparison are gathered
    // the same way. The lookup result is dereferenced directly, which makes the extra competition
    // a precondition.
    CWorldCopy Copy() const
    {
        CWorldCopy w;
        w.players = g_Players;
        w.coaches = g_UserCoaches;
        w.climates = g_Climates;
        w.teamName = g_Teams.front().ms_name;
        w.teamShortName = g_Teams.front().ms_shortName;
        w.competition = *FindCompetition(EXTRA_COMPETITION);
        w.contractsNamed = g_Countries.front().mb_centralContractsNamed;
        w.squadLists[0] = g_Countries.front().mv_squadLists[0];
        w.squadLists[1] = g_Countries.front().mv_squadLists[1];
        w.books.assign(std::begin(g_RecordBooks), std::end(g_RecordBooks));
        w.nextMatchId = g_nextMatchId;
        w.squadChanges = g_transferSquadChanges;
        w.lastNewsItemId = g_lastNewsItemId;
        w.shownNewsItem = g_shownNewsItem;
        w.bowlMode = g_bowlMode;
        w.replaySpeed = g_replaySpeed;
        for (const auto& m : g_LiveMatches) {
            w.liveIds.push_back(m->mi_matchId);
            w.liveTexts.push_back(m->GetSituationText());
            w.liveLogs.push_back(m->mv_log.size());
        }
        for (const auto& m : g_FinishedMatches) {
            w.finishedIds.push_back(m->mi_matchId);
            w.finishedTexts.push_back(m->GetSituationText());
            w.finishedLogs.push_back(m->mv_log.size());
        }
        return w;
    }

    // Everything the file holds, gone.
    static void EmptyWorld()
    {
        ClearWorldTables();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        g_nextMatchId = 1;
        g_transferSquadChanges = 0;
        g_lastNewsItemId = 0;
        g_shownNewsItem = 0;
        // The new book is built from the old one's kind before the assignment replaces it, so each
        // slot keeps its kind and loses its rows.
        for (CRecordBook& book : g_RecordBooks)
            book = CRecordBook(book.mi_kind);
    }

    std::string m_folder;
};

TEST_F(SaveCareerTest, OneOfEverythingComesBackFieldForField)
{
    PlayFourDays();
    AddOneOfEverything();
    // The copy and the history lines are taken before EmptyWorld runs; afterwards the image is the
    // only source left for the tables it clears.
    const CWorldCopy before = Copy();
    std::vector<CPlayerHistoryEntry> linesBefore;
    ASSERT_TRUE(ReadPlayerHistoryData(m_folder, linesBefore));
    const std::vector<uint8_t> image = BuildSaveImage(false);
    ASSERT_FALSE(image.empty());

    EmptyWorld();
    std::string error;
    ASSERT_TRUE(LoadSaveImage(image, false, error, m_folder)) << error;

    // Save, load, save: the same bytes.
    EXPECT_EQ(BuildSaveImage(false), image);

    // Equal bytes alone would not reveal a field that the file leaves out, since it would be
    // absent from both images. The values themselves are therefore compared as well.
    const CWorldCopy after = Copy();
    EXPECT_TRUE(after.players == before.players);
    // Stops the test here if the coach is missing, because front() on an empty vector is
    // undefined.
    ASSERT_EQ(after.coaches.size(), 1u);
    const CUserCoach& user = after.coaches.front();
    const CUserCoach& was = before.coaches.front();
    EXPECT_EQ(user.mv_pendingNews, was.mv_pendingNews);
    EXPECT_EQ(user.mv_pendingNews.front().mv_bindings.size(), 7u);
    EXPECT_EQ(user.mv_inbox, was.mv_inbox);
    // 900 filler characters and the nine of the placeholder make 909, so the body came back uncut.
    EXPECT_EQ(user.mv_inbox.back().ms_body.size(), 909u);
    EXPECT_EQ(user.m_searchListSettings, was.m_searchListSettings);
    EXPECT_EQ(user.m_nationalListSettings, was.m_nationalListSettings);
    EXPECT_EQ(after.teamName, std::string(49, 'N'));
    EXPECT_EQ(after.teamShortName, "SSSSS");
    EXPECT_STREQ(after.competition.ms_name, before.competition.ms_name);
    EXPECT_STREQ(after.competition.ms_shortName, before.competition.ms_shortName);
    EXPECT_EQ(after.competition.mi_numTeams, 25);
    EXPECT_EQ(after.competition.mb_champion, 1);
    // Runs over every slot the competition has, so the slots beyond its 25 teams must be unchanged
    // too.
    for (int i = 0; i < CCompetition::MAX_TEAMS; ++i)
        EXPECT_EQ(after.competition.mi_teamIds[i], before.competition.mi_teamIds[i]) << i;
    EXPECT_EQ(after.contractsNamed, 1);
    EXPECT_EQ(after.squadLists[0], before.squadLists[0]);
    EXPECT_EQ(after.squadLists[1], before.squadLists[1]);
    ASSERT_EQ(after.climates.size(), before.climates.size());
    for (size_t i = 0; i < after.climates.size(); ++i) {
        const CClimate& a = after.climates[i];
        const CClimate& b = before.climates[i];
        EXPECT_EQ(a.mf_weatherSpread, b.mf_weatherSpread) << i;
        // Built-in arrays cannot be compared element by element with EXPECT_EQ, so both are copied
        // into vectors first.
        EXPECT_EQ(std::vector<int32_t>(std::begin(a.mi_weatherThresholds), std::end(a.mi_weatherThresholds)),
                  std::vector<int32_t>(std::begin(b.mi_weatherThresholds), std::end(b.mi_weatherThresholds)))
            << i;
        EXPECT_EQ(a.mv_forecast, b.mv_forecast) << i;
        EXPECT_EQ(a.mf_weatherValue, b.mf_weatherValue) << i;
    }
    for (size_t i = 0; i < before.books.size(); ++i)
        EXPECT_TRUE(after.books[i] == before.books[i]) << "book " << i;
    // The last of the twenty rows, whose second value was set to 20 + 19.
    EXPECT_EQ(after.books[1].m_bestBowling[19].mi_value2, 39);
    EXPECT_EQ(after.nextMatchId, before.nextMatchId);
    EXPECT_EQ(after.squadChanges, 17);
    EXPECT_EQ(after.lastNewsItemId, before.lastNewsItemId);
    EXPECT_EQ(after.shownNewsItem, 1);
    EXPECT_EQ(after.bowlMode, 2);
    EXPECT_EQ(after.replaySpeed, 3);
    EXPECT_EQ(after.liveIds, before.liveIds);
    EXPECT_EQ(after.liveTexts, before.liveTexts);
    EXPECT_EQ(after.liveLogs, before.liveLogs);
    EXPECT_EQ(after.finishedIds, before.finishedIds);
    EXPECT_EQ(after.finishedTexts, before.finishedTexts);
    EXPECT_EQ(after.finishedLogs, before.finishedLogs);

    // The history files hold the file's lines again.
    std::vector<CPlayerHistoryEntry> lines;
    ASSERT_TRUE(ReadPlayerHistoryData(m_folder, lines));
    // The sizes must agree before the loop, which indexes linesBefore by the positions of the
    // lines read now. The order of the lines counts as well.
    ASSERT_EQ(lines.size(), linesBefore.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i] == linesBefore[i]) << i;
}

} // namespace
