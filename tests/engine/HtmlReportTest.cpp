// The HTML match report: header, scorecards, fall of wickets, bowling and
// notes, the escaping of names from data, the file name, the write and a
// whole Test read back by Python's html.parser (html_report_check.py).
#include "MatchFixture.h"

#include "world/Calendar.h"
#include "world/Ground.h"

#include "tests/common/ReportCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace htmlreporttest {

namespace {

constexpr int GROUND_ID = 7;
constexpr int COMPETITION_ID = 10;

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A temporary folder for the test's files, removed afterwards.
struct TempDir {
    std::filesystem::path path;
    TempDir()
    {
        char pattern[] = "/tmp/kb_report_XXXXXX";
        if (mkdtemp(pattern))
            path = pattern;
    }
    ~TempDir()
    {
        if (!path.empty())
            std::filesystem::remove_all(path);
    }
    std::string File(const char* name) const { return (path / name).string(); }
};

} // namespace

// A one-day match between the clubs at a ground with a competition title, on
// a calendar of the career mode. Players have one-letter initials: 'A' +
// their slot ("A Home0", "B Away1").
class HtmlReportTest : public MatchInPlayTest {
protected:
    void SetUp() override
    {
        MatchInPlayTest::SetUp();
        std::swap(m_grounds, g_Grounds);
        std::swap(m_competitions, g_Competitions);
        m_savedCalendar = g_pCalendar;
        m_calendar.mi_mode = GAMEMODE_CAREER;
        g_pCalendar = &m_calendar;

        for (int i = 0; i < static_cast<int>(g_Players.size()); ++i) {
            const char initials[2] = {static_cast<char>('A' + i % 11), 0};
            rec::SetText(g_Players[i].ms_initials, initials);
        }
        CGround ground;
        ground.mi_id = GROUND_ID;
        rec::SetText(ground.ms_name, "Bay Oval");
        rec::SetText(ground.ms_address1, "Shore Road");
        rec::SetText(ground.ms_address2, "Kestrel Bay");
        g_Grounds.push_back(ground);
        CCompetition competition;
        competition.mi_id = COMPETITION_ID;
        rec::SetText(competition.ms_name, "Kestrelbay Cup");
        g_Competitions.push_back(competition);

        m->mi_competitionId = COMPETITION_ID;
        m->mi_groundId = GROUND_ID;
        m->m_startDate.mi_day = 29;
        m->m_startDate.mi_month = 4;
        m->m_startDate.mi_year = 2007;
        m->mi_tossWinner = HOME_ID;
        m->mi_tossChoice = TOSS_BAT;
        ClearInnings(0);
    }

    void TearDown() override
    {
        std::swap(m_grounds, g_Grounds);
        std::swap(m_competitions, g_Competitions);
        g_pCalendar = m_savedCalendar;
        MatchInPlayTest::TearDown();
    }

    // Innings slot `slot` started with nobody in yet: the home side (players
    // 0..10) bats in slots 0 and 2, the away side (11..21) in 1 and 3.
    CInnings& ClearInnings(int slot)
    {
        m->m_innings[slot] = CInnings();
        CInnings& inn = SetOutInnings(slot);
        inn.mb_started = 1;
        return inn;
    }

    // A batsman out (or not out) with his runs as singles and his balls.
    static void Bat(CInnings& inn, int position, int howOut, int runs, int balls, int bowlerSlot = 0,
                    int fielder = 0)
    {
        CBattingLine& line = inn.m_batting[inn.mi_battingOrder[position]];
        line.mi_howOut = howOut;
        line.mi_ones = runs;
        line.mi_dots = balls - runs;
        line.mi_bowlerSlot = bowlerSlot;
        line.mi_fielder = fielder;
    }

    static void Bowl(CInnings& inn, int slot, int balls, int maidens, int runs, int wickets, int wides,
                     int noBalls)
    {
        CBowlingLine& line = inn.m_bowling[slot];
        line.mi_balls = balls;
        line.mi_maidens = maidens;
        line.mi_runs = runs;
        line.mi_wickets = wickets;
        line.mi_wides = wides;
        line.mi_noBalls = noBalls;
    }

    static void FallOfWicket(CInnings& inn, int wicket, int total, int dismissed, int balls)
    {
        CPartnership& p = inn.m_partnerships[wicket - 1];
        p.mi_state = PARTNERSHIP_ENDED;
        p.mi_totalAtFall = total;
        p.mi_dismissed = dismissed;
        p.mi_oversAtFall = balls / 6;
        p.mi_ballsAtFall = balls % 6;
    }

    std::string InningsHtml(int slot, bool links = false)
    {
        std::ostringstream out;
        m->WriteHtmlInnings(out, slot, links);
        return out.str();
    }

    std::string Header()
    {
        std::ostringstream out;
        m->WriteHtmlHeader(out);
        return out.str();
    }

    // A whole match of four innings with the follow-on: the home side 320
    // and 40 for 1, the away side 110 and (following on) 260 all out.
    void BuildFollowOnTest()
    {
        m->mi_matchType = MATCHTYPE_TEST;
        m->mb_followOnOrder = 1;
        m->mi_followOnState = FOLLOW_ON_ENFORCED;
        m->mi_dayIndex = 3;
        m->mi_status = MATCHSTATUS_FINISHED;
        m->mi_manOfMatch = 3;
        m->mb_manOfMatchSet = 1;
        const int totals[INNINGS_SLOTS] = {320, 110, 40, 260};
        for (int slot = 0; slot < INNINGS_SLOTS; ++slot) {
            CInnings& inn = ClearInnings(slot);
            const int first = slot == 0 || slot == 2 ? 0 : 11;
            const int wickets = slot == 2 ? 1 : 10;
            for (int w = 1; w <= wickets; ++w) {
                Bat(inn, w - 1, w % 2 ? DISMISSAL_CAUGHT : DISMISSAL_BOWLED, totals[slot] / 12, 30, w % 3,
                    (first + 11 + 5) % 22);
                FallOfWicket(inn, w, totals[slot] / 12 * w, first + w - 1, 40 * w);
            }
            Bat(inn, wickets, DISMISSAL_NOT_OUT, totals[slot] - totals[slot] / 12 * wickets - 2, 60);
            if (wickets < 10)
                Bat(inn, wickets + 1, DISMISSAL_NOT_OUT, 0, 3);
            inn.mi_extras[EXTRAS_BYES] = 2;
            inn.mi_balls = 61 * 6 + slot;
            for (int k = 0; k < 4; ++k) {
                inn.mi_bowlingOrder[k] = k;
                inn.m_bowling[k].mi_balls = inn.mi_balls / 4;
                inn.m_bowling[k].mi_runs = totals[slot] / 4;
            }
            inn.mi_state = wickets == 10 ? INNINGS_ALL_OUT : INNINGS_IN_PLAY;
        }
        for (int day = 1; day <= 4; ++day) {
            m->LogEvent(MATCHEVENT_DAY, day);
            if (day <= 3) {
                m->LogEvent(MATCHEVENT_INNINGS, day - 1, day % 2 ? HOME_ID : AWAY_ID);
                m->LogEvent(MATCHEVENT_MILESTONE, day, 50, 80, 101, 6, 1);
                m->LogEvent(MATCHEVENT_WICKET, 1, 40, 66, day, 20, 12, 15, 5);
                m->LogEvent(MATCHEVENT_INTERVAL, HOME_ID, 120, 2, 30, 4, day, 40, 12, 3, INTERVAL_END_OF_DAY);
            }
        }
        m->LogEvent(MATCHEVENT_INNINGS, 3, AWAY_ID);
    }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
    std::vector<CGround> m_grounds;
    std::vector<CCompetition> m_competitions;
};

// One innings of a one-day match written whole: a caught batsman, a not-out
// batsman with an empty bowler cell, a bowled one, eight who did not bat and
// have no row, extras, 45.3 overs, the fall of wickets and the bowling in
// first-bowled order.
TEST_F(HtmlReportTest, OneDayInningsWrittenWhole)
{
    CInnings& inn = Innings();
    Bat(inn, 0, DISMISSAL_CAUGHT, 0, 0, 1, 14);
    inn.m_batting[0].mi_fours = 4;
    inn.m_batting[0].mi_sixes = 1;
    inn.m_batting[0].mi_ones = 3;
    inn.m_batting[0].mi_dots = 5;
    inn.m_batting[0].mi_seconds = 1250;
    Bat(inn, 1, DISMISSAL_NOT_OUT, 10, 30);
    inn.m_batting[1].mi_seconds = 3599;
    Bat(inn, 2, DISMISSAL_BOWLED, 0, 2, 0);
    inn.mi_extras[EXTRAS_LEG_BYES] = 2;
    inn.mi_extras[EXTRAS_WIDES] = 3;
    inn.mi_balls = 273;
    FallOfWicket(inn, 1, 30, 0, 62);
    FallOfWicket(inn, 2, 31, 2, 72);
    inn.mi_bowlingOrder[0] = 1;
    inn.mi_bowlingOrder[1] = 0;
    Bowl(inn, 1, 60, 1, 20, 1, 3, 0);
    Bowl(inn, 0, 213, 2, 15, 1, 0, 0);

    const std::string expected =
        "<table border = 0 cellspacing='0' cellpadding='0'>\n"
        "<tr><th colspan = 2>Kestrel Bay</th>\n"
        "<th width=154></th>\n"
        "<th width=70 align=right>Runs</th><th width=50 align=right>Balls</th><th width=50 align=right>Mins</th>"
        "<th width=50 align=center>4's</th><th width=50 align=center>6's</th></tr>\n"
        "<tr><td width=220>A Home0</td><td width=154>\nc Away3</td><td width=154>b Away1</td>\n"
        "<td align=right>25</td><td align=right>13</td><td align=right>20</td><td align=center>4</td>"
        "<td align=center>1</td></tr>\n"
        "<tr><td width=220>B Home1</td><td width=154>\n<i>not out</i></td><td width=154></td>\n"
        "<td align=right>10</td><td align=right>30</td><td align=right>59</td><td align=center>0</td>"
        "<td align=center>0</td></tr>\n"
        "<tr><td width=220>C Home2</td><td width=154>\n</td><td width=154>b Away0</td>\n"
        "<td align=right>0</td><td align=right>2</td><td align=right>0</td><td align=center>0</td>"
        "<td align=center>0</td></tr>\n"
        "<tr><td>Extras</td><td colspan=2>\n(lb 2 w 3)</td>"
        "<td align = right>5</td><td></td><td></td><td></td><td></td></tr>\n"
        "<tr><td>Total</td><td colspan=2>\n(for 2 wickets, 45.3 overs)</td>"
        "<td align = right>40</td><td></td><td></td><td></td><td></td></tr>\n"
        "</table><br>\n"
        "<table cellspacing = 0 cellpadding = 0 border = 0><tr><th width=798>Fall of wickets</th></tr>"
        "<tr><td width=798>\n1-30 (Home0, 10.2 ov), 2-31 (Home2, 12.0 ov)</td></tr></table>\n<br>"
        "<table border = 0 cellspacing=0 cellpadding=0>\n"
        "<tr><th width=230>Harbour Town Bowling</th>\n"
        "<th width = 80 align=right>Overs</th><th width = 80 align=right>Maidens</th>"
        "<th width = 80 align=right>Runs</th><th width = 80 align=right>Wickets</th>"
        "<th width = 168 align=right>Wides</th><th width = 80 align=right>No balls</th></tr>"
        "<tr>\n<td>B Away1</td><td align=right>10</td><td align=right>1</td><td align=right>20</td>"
        "<td align=right>1</td><td align=right>3</td><td align=right>0</td></tr>\n"
        "<tr>\n<td>A Away0</td><td align=right>35.3</td><td align=right>2</td><td align=right>15</td>"
        "<td align=right>1</td><td align=right>0</td><td align=right>0</td></tr>\n"
        "</table><br>\n";
    EXPECT_EQ(InningsHtml(0), expected);
}

// Every way out, with the bowler's cell for the four kinds credited to him
// and an empty one otherwise.
TEST_F(HtmlReportTest, WaysOut)
{
    const struct {
        int howOut;
        const char* text;
    } cases[] = {
        {DISMISSAL_BOWLED, "</td><td width=154>b Away2</td>\n"},
        {DISMISSAL_CAUGHT, "c Away5</td><td width=154>b Away2</td>\n"},
        {DISMISSAL_LBW, "lbw</td><td width=154>b Away2</td>\n"},
        {DISMISSAL_STUMPED, "st Away5</td><td width=154>b Away2</td>\n"},
        {DISMISSAL_RUN_OUT, "run out</td><td width=154></td>\n"},
        {DISMISSAL_HANDLED_BALL, "handled ball</td><td width=154></td>\n"},
        {DISMISSAL_HIT_WICKET, "hit wicket</td><td width=154></td>\n"},
        {DISMISSAL_HIT_BALL_TWICE, "hit ball twice</td><td width=154></td>\n"},
        {DISMISSAL_OBSTRUCTING_FIELD, "obstructing field</td><td width=154></td>\n"},
        {DISMISSAL_TIMED_OUT, "timed out</td><td width=154></td>\n"},
        {DISMISSAL_RETIRED_OUT, "retired</td><td width=154></td>\n"},
        {DISMISSAL_NOT_OUT, "<i>not out</i></td><td width=154></td>\n"},
        {12, "</td><td width=154></td>\n"},   // a code without a text
    };
    for (const auto& c : cases) {
        CInnings& inn = ClearInnings(0);
        Bat(inn, 4, c.howOut, 7, 9, 2, 16);
        const std::string page = InningsHtml(0);
        EXPECT_NE(page.find("<tr><td width=220>E Home4</td><td width=154>\n" + std::string(c.text)),
                  std::string::npos)
            << c.howOut << "\n" << page;
        EXPECT_EQ(page.find("<td width=220>", page.find("E Home4")), std::string::npos) << "one row only";
    }
}

// The innings heading by match type, slot and innings order; Tk is the
// total of slot k (here 300, 150, 260 and 180).
TEST_F(HtmlReportTest, InningsHeadings)
{
    const struct {
        int type;
        bool followOn;
        int slot;
        const char* heading;
    } cases[] = {
        {MATCHTYPE_ONE_DAY, false, 0, "<th width=154></th>\n"},
        {MATCHTYPE_ONE_DAY, false, 1, "<th width=154>Target: 301</th>\n"},
        {MATCHTYPE_ODI, false, 1, "<th width=154>Target: 301</th>\n"},
        {MATCHTYPE_MULTI_DAY, false, 0, "<th width=154>1st Innings</th>"},
        {MATCHTYPE_MULTI_DAY, false, 1, "<th width=154>1st Innings</th>"},
        {MATCHTYPE_TEST, false, 2, "<th width=154>2nd Innings</th>"},
        {MATCHTYPE_TEST, false, 3, "<th width=154>2nd Innings (Target: 411)</th>"},   // T0 + T2 - T1 + 1
        {MATCHTYPE_TEST, true, 1, "<th width=154>1st Innings</th>"},
        {MATCHTYPE_TEST, true, 3, "<th width=154>2nd Innings (Following on)</th>"},
        {MATCHTYPE_TEST, true, 2, "<th width=154>2nd Innings (Target: 31)</th>"},     // T1 + T3 - T0 + 1
    };
    const int totals[INNINGS_SLOTS] = {300, 150, 260, 180};
    for (int slot = 0; slot < INNINGS_SLOTS; ++slot)
        ClearInnings(slot).mi_extras[EXTRAS_BYES] = totals[slot];
    for (const auto& c : cases) {
        m->mi_matchType = c.type;
        m->mb_followOnOrder = c.followOn ? 1 : 0;
        const std::string side = c.slot == 0 || c.slot == 2 ? "Kestrel Bay" : "Harbour Town";
        const std::string want =
            "<tr><th colspan = 2>" + side + "</th>\n" + c.heading + "<th width=70 align=right>Runs</th>";
        EXPECT_NE(InningsHtml(c.slot).find(want), std::string::npos) << c.type << " " << c.slot << " " << c.heading;
    }
}

// The total line: one wicket, all out, declared, a complete last over.
TEST_F(HtmlReportTest, TotalLine)
{
    const struct {
        int wickets;
        int state;
        int balls;
        const char* text;
    } cases[] = {
        {1, INNINGS_IN_PLAY, 273, "(for 1 wicket, 45.3 overs)"},
        {10, INNINGS_ALL_OUT, 300, "(all out, 50 overs)"},
        {7, INNINGS_DECLARED, 541, "(for 7 wickets declared, 90.1 overs)"},
        {0, INNINGS_IN_PLAY, 0, "(for 0 wickets, 0 overs)"},
    };
    for (const auto& c : cases) {
        CInnings& inn = ClearInnings(0);
        for (int p = 0; p < c.wickets; ++p)
            Bat(inn, p, DISMISSAL_LBW, 1, 1);
        inn.mi_state = c.state;
        inn.mi_balls = c.balls;
        const std::string want = std::string("<tr><td>Total</td><td colspan=2>\n") + c.text + "</td>" +
                                 "<td align = right>" + std::to_string(c.wickets) + "</td>";
        EXPECT_NE(InningsHtml(0).find(want), std::string::npos) << c.text;
    }
}

// The extras in the order byes, leg byes, wides, no balls, the zero ones
// left out; none at all leaves the brackets out too.
TEST_F(HtmlReportTest, ExtrasLine)
{
    const struct {
        int byes, legByes, wides, noBalls;
        const char* text;
    } cases[] = {
        {0, 0, 0, 0, "</td><td align = right>0</td>"},
        {4, 1, 2, 3, "(b 4 lb 1 w 2 nb 3)</td><td align = right>10</td>"},
        {0, 0, 0, 5, "(nb 5)</td><td align = right>5</td>"},
        {1, 0, 6, 0, "(b 1 w 6)</td><td align = right>7</td>"},
    };
    for (const auto& c : cases) {
        CInnings& inn = ClearInnings(0);
        inn.mi_extras[EXTRAS_BYES] = c.byes;
        inn.mi_extras[EXTRAS_LEG_BYES] = c.legByes;
        inn.mi_extras[EXTRAS_WIDES] = c.wides;
        inn.mi_extras[EXTRAS_NO_BALLS] = c.noBalls;
        EXPECT_NE(InningsHtml(0).find(std::string("<tr><td>Extras</td><td colspan=2>\n") + c.text), std::string::npos)
            << c.text;
    }
}

// The header whole, on the third day of a finished match.
TEST_F(HtmlReportTest, HeaderWrittenWhole)
{
    m->mi_dayIndex = 2;
    m->mi_status = MATCHSTATUS_FINISHED;
    m->mi_manOfMatch = 5;
    m->mb_manOfMatchSet = 1;
    const std::string expected = std::string(
                                     "<table border = 0 cellspacing = 0 cellpadding = 0><tr><th width = 798>"
                                     "<b>Kestrel Bay</b> vs <b>Harbour Town</b></th></tr>\n"
                                     "<tr><td>Kestrelbay Cup</td></tr>\n"
                                     "<tr><td>Bay Oval, Shore Road, Kestrel Bay</td></tr>\n"
                                     "<tr><td>29,30 April,1 May 2007</td></tr>\n\n"
                                     "<tr><td>Toss: Kestrel Bay won the toss and chose to bat</td></tr>\n"
                                     "<tr><td>MoM: F Home5</td></tr>\n"
                                     "<tr><td>Result: ") +
                                 m->GetSituationText() + "</td></tr>\n</table><br>\n";
    EXPECT_EQ(Header(), expected);
}

// The days played, the month named where it changes.
TEST_F(HtmlReportTest, DatesLine)
{
    const struct {
        int day, month, year, dayIndex;
        const char* text;
    } cases[] = {
        {29, 4, 2007, 2, "29,30 April,1 May 2007"},
        {5, 10, 2007, 0, "5 October 2007"},
        {1, 6, 2007, 3, "1,2,3,4 June 2007"},
        {30, 12, 2007, 3, "30,31 December,1,2 January 2008"},
        // A match whose last day ends a month names that month, not the next.
        {28, 4, 2007, 2, "28,29,30 April 2007"},
        {31, 12, 2007, 0, "31 December 2007"},
        // A day index below 0 (a damaged save) shows the first day alone.
        {29, 4, 2007, -3, "29 April 2007"},
    };
    for (const auto& c : cases) {
        m->m_startDate.mi_day = c.day;
        m->m_startDate.mi_month = c.month;
        m->m_startDate.mi_year = c.year;
        m->mi_dayIndex = c.dayIndex;
        EXPECT_NE(Header().find(std::string("<tr><td>") + c.text + "</td></tr>\n\n"), std::string::npos) << c.text;
    }
    // A day index from a damaged save does not walk for ever.
    m->mi_dayIndex = 2000000000;
    EXPECT_LT(Header().size(), 5000u);
}

// Who won the toss and what he chose, the man of the match (none for
// player 0 or when not set), and the state of a match still in progress.
TEST_F(HtmlReportTest, TossManOfMatchAndState)
{
    m->mi_tossWinner = AWAY_ID;
    m->mi_tossChoice = TOSS_BOWL;
    m->mi_status = MATCHSTATUS_PLAY;
    m->mi_manOfMatch = 0;
    m->mb_manOfMatchSet = 1;
    std::string header = Header();
    EXPECT_NE(header.find("<tr><td>Toss: Harbour Town won the toss and chose to bowl</td></tr>\n"), std::string::npos);
    EXPECT_EQ(header.find("MoM:"), std::string::npos);
    EXPECT_NE(header.find("<tr><td>Match State: "), std::string::npos);
    EXPECT_EQ(header.find("Result: "), std::string::npos);

    m->mi_manOfMatch = 14;
    m->mb_manOfMatchSet = 0;
    EXPECT_EQ(Header().find("MoM:"), std::string::npos);
    m->mb_manOfMatchSet = 1;
    EXPECT_NE(Header().find("<tr><td>MoM: D Away3</td></tr>\n"), std::string::npos);
}

// In the international-series mode the page has no title row, no dates
// and no year in its title.
TEST_F(HtmlReportTest, SeriesModeLeavesOutTitleAndDates)
{
    TempDir dir;
    m_calendar.mi_mode = GAMEMODE_SERIES;
    const std::string header = Header();
    EXPECT_EQ(header.find("Custom Series"), std::string::npos);
    EXPECT_EQ(header.find("April"), std::string::npos);
    EXPECT_NE(header.find("</th></tr>\n<tr><td>Bay Oval, Shore Road, Kestrel Bay</td></tr>\n<tr><td>Toss: "),
              std::string::npos)
        << header;
    ASSERT_EQ(m->WriteHtmlReport(0, dir.File("series.html").c_str()), 1);
    EXPECT_EQ(ReadWhole(dir.File("series.html")).rfind("<html><head><title>Match - Kestrel Bay vs Harbour Town</title>\n", 0),
              0u);
}

// The match log: a day's line in bold after an empty row, an innings line in
// bold, any other line plain, each list closed inside its cell, and the
// log's own text escaped like any other text.
TEST_F(HtmlReportTest, StatisticalNotes)
{
    m->LogEvent(MATCHEVENT_DAY, 1);
    m->LogEvent(MATCHEVENT_INNINGS, 0, HOME_ID);
    m->LogEvent(MATCHEVENT_MILESTONE, 3, 50, 61, 75, 7, 0);
    std::ostringstream out;
    m->WriteHtmlNotes(out);
    const std::string expected =
        "<table border = 0 cellspacing = 0 cellpadding = 0><tr><th width = 798>Statistical Notes</th></tr>"
        "<tr><td></td></tr><tr><td><br><b>\n<ul> <li>Day 1</li> </ul></b></td></tr>\n"
        "<tr><td><ul><b> <li>Kestrel Bay 1st innings</li> </b></ul></td></tr>\n"
        "<tr><td><ul> <li>Home3 50: 61 balls, 75 minutes (7 x 4&#39;s, 0 x 6&#39;s)</li> </ul></td></tr>\n"
        "<tr><td>&nbsp;</td></tr></table>\n";
    EXPECT_EQ(out.str(), expected);
}

// Mode 800 links every name (batsman, fielder, bowler, fall of wickets,
// bowling figures) to the player's page; any other mode links none.
TEST_F(HtmlReportTest, LinksInMode800)
{
    CInnings& inn = Innings();
    Bat(inn, 0, DISMISSAL_CAUGHT, 12, 20, 1, 14);
    FallOfWicket(inn, 1, 12, 0, 20);
    inn.mi_bowlingOrder[0] = 1;
    const std::string page = InningsHtml(0, true);
    for (const char* link : {
             "<td width=220><a href='../players/0.html'>A Home0</a></td>",
             "c <a href='../players/14.html'>Away3</a></td>",
             "<td width=154>b <a href='../players/12.html'>Away1</a></td>",
             "1-12 (<a href='../players/0.html'>Home0</a>, 3.2 ov)",
             "<tr>\n<td><a href='../players/12.html'>B Away1</a></td>",
         })
        EXPECT_NE(page.find(link), std::string::npos) << link << "\n" << page;

    TempDir dir;
    ASSERT_EQ(m->WriteHtmlReport(800, dir.File("links.html").c_str()), 1);
    ASSERT_EQ(m->WriteHtmlReport(0, dir.File("plain.html").c_str()), 1);
    EXPECT_NE(ReadWhole(dir.File("links.html")).find("<a href='../players/0.html'>A Home0</a>"), std::string::npos);
    EXPECT_EQ(ReadWhole(dir.File("plain.html")).find("../players/"), std::string::npos);
}

// Names from data are escaped wherever they appear: sides, players (also
// inside a link), the ground, the competition title and the log's lines.
TEST_F(HtmlReportTest, NamesFromDataAreEscaped)
{
    rec::SetText(g_Teams[0].ms_name, "Kestrel & <Bay>");
    rec::SetText(g_Players[0].ms_surname, "O'Neil\"<b>");
    rec::SetText(g_Grounds[0].ms_name, "Oval <1>");
    rec::SetText(g_Competitions[0].ms_name, "Cup & 'Shield'");
    CInnings& inn = Innings();
    Bat(inn, 0, DISMISSAL_RUN_OUT, 55, 70);
    FallOfWicket(inn, 1, 55, 0, 70);
    m->LogEvent(MATCHEVENT_MILESTONE, 0, 50, 61, 75, 7, 0);
    m->LogEvent(MATCHEVENT_INNINGS, 0, HOME_ID);

    TempDir dir;
    ASSERT_EQ(m->WriteHtmlReport(800, dir.File("escaped.html").c_str()), 1);
    const std::string page = ReadWhole(dir.File("escaped.html"));
    for (const char* text : {
             "<title>Match - Kestrel &amp; &lt;Bay&gt; vs Harbour Town in 2007</title>",
             "<b>Kestrel &amp; &lt;Bay&gt;</b> vs",
             "<tr><td>Cup &amp; &#39;Shield&#39;</td></tr>",
             "<tr><td>Oval &lt;1&gt;, Shore Road",
             "Toss: Kestrel &amp; &lt;Bay&gt; won",
             "<tr><th colspan = 2>Kestrel &amp; &lt;Bay&gt;</th>",
             "<a href='../players/0.html'>A O&#39;Neil&quot;&lt;b&gt;</a>",
             "1-55 (<a href='../players/0.html'>O&#39;Neil&quot;&lt;b&gt;</a>, 11.4 ov)",
             "<tr><th width=230>Harbour Town Bowling</th>",
             "<li>O&#39;Neil&quot;&lt;b&gt; 50: 61 balls",
             "<li>Kestrel &amp; &lt;Bay&gt; 1st innings</li>",
         })
        EXPECT_NE(page.find(text), std::string::npos) << text;
    EXPECT_EQ(page.find("<Bay>"), std::string::npos);
    EXPECT_EQ(page.find("Neil\"<b>"), std::string::npos);
    EXPECT_EQ(page.find("'Shield'"), std::string::npos);
}

// The page is written whole and replaces an older file; a path that cannot
// be written reports failure and leaves nothing behind.
TEST_F(HtmlReportTest, WriteReportsSuccessAndFailure)
{
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string path = dir.File("report.html");
    {
        std::ofstream old(path);
        old << "an older report that is much longer than nothing at all";
    }
    ASSERT_EQ(m->WriteHtmlReport(0, path.c_str()), 1);
    const std::string page = ReadWhole(path);
    EXPECT_EQ(page.rfind("<html><head><title>Match - Kestrel Bay vs Harbour Town in 2007</title>\n<style", 0), 0u);
    EXPECT_NE(page.find("</style>\n</head>\n<body>\n<table border = 0 cellspacing = 0 cellpadding = 0>"),
              std::string::npos);
    EXPECT_NE(page.find("Statistical Notes"), std::string::npos);
    const std::string end = "</table>\n</body></html>\n";
    ASSERT_GT(page.size(), end.size());
    EXPECT_EQ(page.substr(page.size() - end.size()), end);
    EXPECT_EQ(page.find("older report"), std::string::npos);

    EXPECT_EQ(m->WriteHtmlReport(0, dir.File("no such folder/report.html").c_str()), 0);
    EXPECT_EQ(m->WriteHtmlReport(0, dir.path.string().c_str()), 0);   // a folder, not a file
    EXPECT_EQ(m->WriteHtmlReport(0, ""), 0);
    EXPECT_EQ(m->WriteHtmlReport(0, nullptr), 0);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary file left behind";
}

// "<home short> v <away short> <stamp>.html", with anything that could steer
// the path left out.
TEST_F(HtmlReportTest, ReportFileName)
{
    const struct {
        const char* home;
        const char* away;
        const char* stamp;
        const char* name;
    } cases[] = {
        {"KB", "HT", "200704291530", "KB v HT 200704291530.html"},
        {"../KB", "HT", "1", "KB v HT 1.html"},
        {"K\\B", "H:T\n", "12:30\t/../x", "KB v HT 1230..x.html"},
        {".hid", "HT", "2", "hid v HT 2.html"},
        {"KB", "HT", nullptr, "KB v HT .html"},
    };
    for (const auto& c : cases) {
        rec::SetText(g_Teams[0].ms_shortName, c.home);
        rec::SetText(g_Teams[1].ms_shortName, c.away);
        const std::string name = m->GetHtmlReportFileName(c.stamp);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_NE(name.front(), '.');
    }
}

// A Test with the follow-on shows its innings in slot order: the side batting
// last (slot 2) after slot 1 and before the follow-on innings (slot 3).
TEST_F(HtmlReportTest, FollowOnInningsInSlotOrder)
{
    BuildFollowOnTest();
    std::ostringstream out;
    m->WriteHtmlAllInnings(out, false);
    const std::string page = out.str();
    const size_t first = page.find("<tr><th colspan = 2>Kestrel Bay</th>\n<th width=154>1st Innings</th>");
    const size_t second = page.find("<tr><th colspan = 2>Harbour Town</th>\n<th width=154>1st Innings</th>");
    const size_t last = page.find("<tr><th colspan = 2>Kestrel Bay</th>\n<th width=154>2nd Innings (Target: 51)</th>");
    const size_t followOn =
        page.find("<tr><th colspan = 2>Harbour Town</th>\n<th width=154>2nd Innings (Following on)</th>");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(last, std::string::npos);
    ASSERT_NE(followOn, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_LT(second, last);
    EXPECT_LT(last, followOn);

    // An innings not yet started has no table.
    m->m_innings[2].mb_started = 0;
    std::ostringstream three;
    m->WriteHtmlAllInnings(three, false);
    EXPECT_EQ(three.str().find("Target: "), std::string::npos);
    EXPECT_NE(three.str().find("(Following on)"), std::string::npos);
}

// A whole four-innings Test read back by Python's html.parser: well-nested
// tables, rows, cells, lists and links, both sides' innings each with its
// fall of wickets and bowling, and the Statistical Notes. The checker itself
// rejects a page with the wrong number of innings and a cut-off page.
TEST_F(HtmlReportTest, TestReportParsesWithPython)
{
    BuildFollowOnTest();
    TempDir dir;
    const std::string page = dir.File("test match.html");
    for (int mode : {0, 800}) {
        ASSERT_EQ(m->WriteHtmlReport(mode, page.c_str()), 1);
        std::string output;
        EXPECT_EQ(RunReportCheck(page, mode == 0 ? "--innings 4" : "--min-innings 2", output), 0) << mode << "\n"
                                                                                                   << output;
    }
    const std::string text = ReadWhole(page);
    EXPECT_NE(text.find("Kestrel Bay Bowling"), std::string::npos);
    EXPECT_NE(text.find("Harbour Town Bowling"), std::string::npos);

    std::string output;
    EXPECT_EQ(RunReportCheck(page, "--innings 3", output), 1) << output;
    const std::string cut = dir.File("cut.html");
    {
        std::ofstream out(cut, std::ios::binary);
        out << text.substr(0, text.find("Statistical Notes"));
    }
    output.clear();
    EXPECT_EQ(RunReportCheck(cut, "--min-innings 2", output), 1) << output;
    EXPECT_NE(output.find("never closed"), std::string::npos) << output;
}

} // namespace htmlreporttest
