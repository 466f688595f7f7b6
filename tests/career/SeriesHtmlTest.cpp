// The HTML series summary, read back by Python's html.parser
// (series_summary_check.py): the heading and status, a table per match
// started (a finished Test with the follow-on, a live match with its
// situation, an innings of fewer than three scorers), the averages with the
// haul columns of the first entry's kind, names from the data escaped, and
// a page that cannot be written reported.
#include "SeriesFixture.h"

#include "career/SeriesHtml.h"
#include "career/StatRows.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"

#include "tests/common/ReportCheck.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace serieshtmltest {

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class SeriesHtmlTest : public SeriesWorldTest {
protected:
    // The page written to the test's folder and read back by the checker:
    // its lines, the raw page in m_page.
    std::vector<std::string> WriteAndParse()
    {
        std::string path;
        std::string error;
        EXPECT_TRUE(WriteSeriesHtmlFile(m_folder.string(), "200712051030", path, error)) << error;
        m_page = ReadWhole(path);
        std::string output;
        EXPECT_EQ(RunHtmlCheck("career/series_summary_check.py", path, "", output), 0) << output;
        return Lines(output);
    }

    static std::string GroundLine(int32_t groundId)
    {
        const CGround& g = *FindGround(groundId);
        return std::string(g.ms_name) + ", " + g.ms_address1 + ", " + g.ms_address2;
    }

    static std::string Surname(int32_t player) { return g_Players[static_cast<size_t>(player)].ms_surname; }

    // The checker's line for a Test innings' heading: the side, which of
    // its innings, the total and the wickets when not all out.
    static std::string HeadingLine(const CMatch& m, int slot, bool followingOn = false)
    {
        const CInnings& in = m.m_innings[slot];
        std::string line = std::string("line: ") + m.GetSideName(in.mi_battingSide) +
                           (slot < 2 ? " 1st Innings " : followingOn ? " 2nd Innings (Following On) " : " 2nd Innings ") +
                           std::to_string(in.GetTotal());
        const int wickets = in.CountWickets();
        if (wickets < 10)
            line += "/" + std::to_string(wickets) + (in.mi_state == INNINGS_DECLARED ? " dec" : "");
        return line;
    }

    std::string m_page;
};

// A computer Test booked, England (renamed with the three characters that
// mean something in HTML) following on in it, then an ODI of the home
// side's human coach under way: both tables, the follow-on's heading, an
// innings of two scorers and one bowler, the live match's situation, and
// the averages of both sides with the Test's haul columns.
TEST_F(SeriesHtmlTest, FinishedAndLiveMatchesWithTheFollowOnAndEscapedNames)
{
    Schedule(SERIES_AUSTRALIA, SERIES_ENGLAND, {SERIESMATCH_TEST});
    g_seriesHomeHuman = 1;
    ASSERT_EQ(AddSeriesMatch(SERIESMATCH_ODI, SERIES_SPARE), SERIESADD_OK);
    Play(2);
    ASSERT_EQ(g_FinishedMatches.size(), 1u);
    ASSERT_EQ(g_LiveMatches.size(), 1u);
    std::memcpy(FindCountry(SERIES_ENGLAND)->ms_name, "Eng<&>land", 11);

    // The Test's fourth innings England's, following on: two batsmen, one
    // bowler who took no wicket.
    CMatch& test = *g_FinishedMatches[0];
    test.mb_followOnOrder = 1;
    CInnings& followOn = test.m_innings[3];
    followOn = CInnings();
    followOn.mb_started = 1;
    followOn.mi_battingSide = SERIES_ENGLAND;
    followOn.mi_fieldingSide = SERIES_AUSTRALIA;
    const int32_t opener = test.m_away.m_players[0].mi_player;
    const int32_t second = test.m_away.m_players[1].mi_player;
    const int32_t bowler = test.m_home.m_players[10].mi_player;
    std::memcpy(g_Players[static_cast<size_t>(opener)].ms_surname, "O<&>Neil", 9);
    for (CBattingLine& line : followOn.m_batting)
        line.mi_howOut = DISMISSAL_DID_NOT_BAT;
    followOn.m_batting[0] = CBattingLine{};
    followOn.m_batting[0].mi_player = opener;
    followOn.m_batting[0].mi_howOut = DISMISSAL_NOT_OUT;
    followOn.m_batting[0].mi_fours = 10;
    followOn.m_batting[0].mi_ones = 5;
    followOn.m_batting[1].mi_player = second;
    followOn.m_batting[1].mi_howOut = DISMISSAL_NOT_OUT;
    followOn.m_batting[1].mi_ones = 12;
    followOn.m_bowling[0].mi_player = bowler;
    followOn.m_bowling[0].mi_balls = 30;
    followOn.m_bowling[0].mi_runs = 20;

    // The ODI under way: the toss made, its first ball not yet bowled.
    CMatch& odi = *g_LiveMatches[0];
    odi.mi_tossWinner = SERIES_AUSTRALIA;
    odi.mi_tossChoice = TOSS_BAT;
    odi.DoToss();

    const std::vector<std::string> lines = WriteAndParse();
    const std::string header = "Australia vs Eng<&>land";
    EXPECT_TRUE(Has(lines, "title: International Series - " + header));
    EXPECT_TRUE(Has(lines, "heading: " + header));
    EXPECT_TRUE(Has(lines, std::string("status: ") + g_seriesStatusText));
    EXPECT_TRUE(Has(lines, "match: 1st Test, " + GroundLine(test.mi_groundId)));
    EXPECT_TRUE(Has(lines, "match: 2nd ODI, " + GroundLine(odi.mi_groundId)));
    EXPECT_TRUE(Has(lines, "line: Eng<&>land 2nd Innings (Following On) 57/0"));
    EXPECT_TRUE(Has(lines, "line: O<&>Neil 45, " + Surname(second) + " 12"));
    EXPECT_TRUE(Has(lines, "line: " + Surname(bowler) + " 0/20"));
    EXPECT_TRUE(Has(lines, std::string("line: ") + test.GetSituationText()));
    // The Test's other innings: a first and a second of each side.
    for (int slot = 0; slot < 3; ++slot) {
        if (!test.m_innings[slot].mb_started)
            continue;
        const std::string heading = HeadingLine(test, slot);
        EXPECT_TRUE(Has(lines, heading)) << heading;
    }
    // The live ODI: its first innings with the two openers, its situation.
    const CInnings& first = odi.m_innings[0];
    const int32_t a = first.m_batting[first.mi_battingOrder[0]].mi_player;
    const int32_t b = first.m_batting[first.mi_battingOrder[1]].mi_player;
    EXPECT_TRUE(Has(lines, std::string("line: ") + odi.GetSideName(first.mi_battingSide) + " 0/0"));
    EXPECT_TRUE(Has(lines, "line: " + Surname(a) + " 0, " + Surname(b) + " 0") ||
                Has(lines, "line: " + Surname(b) + " 0, " + Surname(a) + " 0"));
    EXPECT_TRUE(Has(lines, std::string("line: ") + odi.GetSituationText()));
    // The averages: both sides, the Test's hauls, the escaped names.
    const std::string batting = "columns: Player|Mat|Inn|NO|Runs|HS|Ave|SR|100s|50s";
    const std::string bowling = "columns: Player|Overs|Wickets|Best|Ave|SR|Econ|5wi|10wm";
    const std::vector<std::string> tables = {"table: Australia Batting Averages", batting,
                                             "table: Australia Bowling Averages", bowling,
                                             "table: Eng<&>land Batting Averages", batting,
                                             "table: Eng<&>land Bowling Averages", bowling};
    size_t from = 0;
    for (const std::string& t : tables) {
        const auto at = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), t);
        ASSERT_NE(at, lines.end()) << t;
        from = static_cast<size_t>(at - lines.begin());
    }
    const CPlayer& oneil = g_Players[static_cast<size_t>(opener)];
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) {
                               return l.rfind(std::string("cells: ") + oneil.ms_initials + " O<&>Neil|", 0) == 0;
                           }),
              lines.end());
    EXPECT_TRUE(Has(lines, "problems: 0"));
    // The page holds the names escaped, and nothing of them raw.
    EXPECT_NE(m_page.find("Eng&lt;&amp;&gt;land"), std::string::npos);
    EXPECT_NE(m_page.find("O&lt;&amp;&gt;Neil"), std::string::npos);
    EXPECT_EQ(m_page.find("<&>"), std::string::npos);
}

// A Test's innings in the order they were played. After an enforced
// follow-on the side following on bats third, from its own second slot
// (slot 3), and the other side's second innings (slot 2) comes last; without
// it the slots are played in turn.
TEST_F(SeriesHtmlTest, ATestsInningsInTheOrderTheyWerePlayed)
{
    Schedule(SERIES_AUSTRALIA, SERIES_ENGLAND, {SERIESMATCH_TEST});
    Play(1);
    ASSERT_EQ(g_FinishedMatches.size(), 1u);
    CMatch& test = *g_FinishedMatches[0];
    // All four innings in: one the match never reached opens at 0/0.
    for (CInnings& in : test.m_innings)
        in.mb_started = 1;
    ASSERT_NE(test.m_innings[0].mi_battingSide, test.m_innings[1].mi_battingSide);
    ASSERT_EQ(test.m_innings[1].mi_battingSide, test.m_innings[3].mi_battingSide);

    const struct Case {
        bool followOn;
        int order[INNINGS_SLOTS];
    } cases[] = {{true, {0, 1, 3, 2}}, {false, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.followOn);
        test.mi_followOnState = c.followOn ? FOLLOW_ON_ENFORCED : 0;
        test.mb_followOnOrder = c.followOn ? 1 : 0;
        const std::vector<std::string> lines = WriteAndParse();
        std::vector<std::string> headings;
        for (const std::string& line : lines)
            if (line.find(" Innings ") != std::string::npos)
                headings.push_back(line);
        std::vector<std::string> expected;
        for (int slot : c.order)
            expected.push_back(HeadingLine(test, slot, c.followOn && slot == 3));
        EXPECT_EQ(headings, expected);
        EXPECT_TRUE(Has(lines, "problems: 0"));
    }
}

// The haul columns follow the first entry's kind; a series whose first
// match is live has that match's table, its situation, and no table for an
// entry not played.
TEST_F(SeriesHtmlTest, HaulColumnsByTheFirstEntryAndALiveFirstMatch)
{
    struct Case {
        int32_t first;
        const char* hauls;
    } cases[] = {{SERIESMATCH_ODI, "4wi|5wi"}, {SERIESMATCH_T20, "4wi|5wi"}, {SERIESMATCH_TEST, "5wi|10wm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ResetSeries();
        Schedule(SERIES_INDIA, SERIES_ENGLAND, {c.first, SERIESMATCH_TEST}, 1, 0);
        Play(1);
        ASSERT_EQ(g_LiveMatches.size(), 1u);
        CMatch& live = *g_LiveMatches[0];
        live.mi_tossWinner = SERIES_ENGLAND;
        live.mi_tossChoice = TOSS_BAT;
        live.DoToss();

        const std::vector<std::string> lines = WriteAndParse();
        const char* kind = c.first == SERIESMATCH_TEST ? " Test, " : c.first == SERIESMATCH_ODI ? " ODI, " : " T20 Match, ";
        EXPECT_TRUE(Has(lines, std::string("match: 1st") + kind + GroundLine(live.mi_groundId)));
        EXPECT_TRUE(Has(lines, std::string("line: ") + live.GetSituationText()));
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("match: ", 0) == 0; }),
                  1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(),
                             std::string("columns: Player|Overs|Wickets|Best|Ave|SR|Econ|") + c.hauls),
                  2);
        EXPECT_TRUE(Has(lines, "problems: 0"));
    }
}

// The averages tables give "-" where there is no average, as the game's
// pages do: a batsman never out (two innings, two not outs, 58 runs) and a
// player who did not bat; a bowler without a wicket (average and strike
// rate). Every other row has its figure.
TEST_F(SeriesHtmlTest, AveragesWithoutADismissalOrAWicketAreDashes)
{
    Schedule(SERIES_AUSTRALIA, SERIES_ENGLAND, {SERIESMATCH_TEST});
    Play(1);
    ASSERT_EQ(g_FinishedMatches.size(), 1u);
    CMatch& test = *g_FinishedMatches[0];
    const int32_t batsman = test.m_home.m_players[0].mi_player;
    const int32_t bowler = test.m_away.m_players[10].mi_player;
    int batted = 0, bowled = 0;
    for (CInnings& in : test.m_innings) {
        if (!in.mb_started)
            continue;
        for (CBattingLine& line : in.m_batting) {
            if (line.mi_player != batsman || in.mi_battingSide != test.mi_homeId || batted == 2)
                continue;
            line = CBattingLine{};
            line.mi_player = batsman;
            line.mi_howOut = DISMISSAL_NOT_OUT;
            line.mi_ones = 29;
            ++batted;
        }
        for (CBowlingLine& line : in.m_bowling) {
            if (line.mi_player != bowler || in.mi_fieldingSide != test.mi_awayId)
                continue;
            line.mi_balls = std::max(line.mi_balls, 12);
            line.mi_wickets = 0;
            ++bowled;
        }
    }
    ASSERT_GE(batted, 1);
    ASSERT_GE(bowled, 1);

    const std::vector<std::string> lines = WriteAndParse();
    const auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        std::string rest = line.substr(std::strlen("cells: "));
        for (size_t bar; (bar = rest.find('|')) != std::string::npos; rest.erase(0, bar + 1))
            out.push_back(rest.substr(0, bar));
        out.push_back(rest);
        return out;
    };
    const std::string batsmanName =
        std::string(g_Players[static_cast<size_t>(batsman)].ms_initials) + " " + Surname(batsman);
    const std::string bowlerName =
        std::string(g_Players[static_cast<size_t>(bowler)].ms_initials) + " " + Surname(bowler);
    bool batting = false;
    int battingDashes = 0, bowlingDashes = 0;
    bool batsmanSeen = false, bowlerSeen = false;
    for (const std::string& line : lines) {
        if (line.rfind("table: ", 0) == 0)
            batting = line.find(" Batting Averages") != std::string::npos;
        if (line.rfind("cells: ", 0) != 0)
            continue;
        const std::vector<std::string> c = cells(line);
        ASSERT_GE(c.size(), 7u) << line;
        if (batting) {
            // Player|Mat|Inn|NO|Runs|HS|Ave|...
            const bool none = std::stoi(c[2]) - std::stoi(c[3]) < 1;
            EXPECT_EQ(c[6] == "-", none) << line;
            battingDashes += none ? 1 : 0;
            if (c[0] == batsmanName) {
                batsmanSeen = true;
                EXPECT_EQ(c[4], std::to_string(29 * batted)) << line;
                EXPECT_EQ(c[6], "-") << line;
            }
        } else {
            // Player|Overs|Wickets|Best|Ave|SR|...
            const bool none = std::stoi(c[2]) < 1;
            EXPECT_EQ(c[4] == "-", none) << line;
            EXPECT_EQ(c[5] == "-", none) << line;
            bowlingDashes += none ? 1 : 0;
            if (c[0] == bowlerName) {
                bowlerSeen = true;
                EXPECT_EQ(c[4], "-") << line;
            }
        }
    }
    EXPECT_TRUE(batsmanSeen);
    EXPECT_TRUE(bowlerSeen);
    EXPECT_GE(battingDashes, 1);
    EXPECT_GE(bowlingDashes, 1);
    EXPECT_TRUE(Has(lines, "problems: 0"));
}

// A page that cannot be written is reported and leaves no file; a series
// without matches writes nothing.
TEST_F(SeriesHtmlTest, AnUnwritableFolderIsReported)
{
    Schedule(SERIES_AUSTRALIA, SERIES_ENGLAND, {SERIESMATCH_T20});
    Play(1);
    const fs::path missing = m_folder / "no such folder";
    const fs::path notAFolder = m_folder / "a file";
    std::ofstream(notAFolder) << "x";
    for (const fs::path& folder : {missing, notAFolder}) {
        SCOPED_TRACE(folder.string());
        std::string path;
        std::string error;
        EXPECT_FALSE(WriteSeriesHtmlFile(folder.string(), "200712051030", path, error));
        EXPECT_EQ(path, (folder / "AUS v ENG Series Summary 200712051030.html").string());
        EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(path));
    }
    EXPECT_FALSE(fs::exists(missing));

    ResetSeries();
    std::string path;
    std::string error;
    EXPECT_FALSE(WriteSeriesHtmlFile(m_folder.string(), "1", path, error));
    EXPECT_EQ(error, "the series has no matches to write");
    std::ostringstream out;
    WriteSeriesHtmlSummary(out);
    EXPECT_TRUE(out.str().empty());
}

// The file name from the first entry's short names and the stamp, every
// part made safe.
TEST_F(SeriesHtmlTest, FileNameFromTheShortNames)
{
    Schedule(SERIES_ENGLAND, SERIES_AUSTRALIA, {SERIESMATCH_ODI});
    EXPECT_EQ(SeriesHtmlFileName("200706051030"), "ENG v AUS Series Summary 200706051030.html");
    std::memcpy(FindCountry(SERIES_ENGLAND)->ms_shortName, "../E", 5);
    EXPECT_EQ(SeriesHtmlFileName("12:30/x"), "E v AUS Series Summary 1230x.html");
}

} // namespace

} // namespace serieshtmltest
