// The HTML series summary.
#include "career/SeriesHtml.h"

#include "career/StatRows.h"
#include "engine/Match.h"
#include "world/FileIO.h"
#include "world/FileNamePart.h"
#include "world/Ground.h"
#include "world/HtmlPage.h"
#include "world/Player.h"
#include "world/SeriesState.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace {

// Every row of a side's averages.
constexpr int AVERAGES_BATTING_ROWS = 99;
constexpr int AVERAGES_BOWLING_ROWS = 299;
// A listed innings with fewer wickets than this was not bowled out.
constexpr int ALL_OUT = 10;
// The innings slot of the side following on, once the follow-on's order
// of innings is used.
constexpr int FOLLOW_ON_SLOT = 3;

// An id without a nation writes nothing, so the markup around the name stands with an empty text.
void WriteNationName(std::ostream& out, int32_t id)
{
    if (const CCountry* nation = FindCountry(id))
        WriteHtmlField(out, nation->ms_name);
}

void WriteSurname(std::ostream& out, int32_t playerIndex)
{
    WriteHtmlField(out, PlayerOrBlank(playerIndex).ms_surname);
}

// The initials and the surname are escaped separately; the space between them is written even when
// the initials are empty.
void WriteFullName(std::ostream& out, int32_t playerIndex)
{
    const CPlayer& p = PlayerOrBlank(playerIndex);
    WriteHtmlField(out, p.ms_initials);
    out << " ";
    WriteHtmlField(out, p.ms_surname);
}

// printf into the stream.
template <class... A>
void Formatted(std::ostream& out, const char* format, A... values)
{
    // snprintf cuts anything longer than 63 characters. The text goes out unescaped, so this is
    // for numbers, not for names from the data.
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    out << text;
}

// Slots 0 and 1 hold the two first innings and later slots the second ones; only a Test's heading
// says which innings it is. The slot, not the position in the playing order, decides the wording,
// so an innings played third from slot 3 still reads as a second innings.
void WriteInningsHeading(std::ostream& out, const CMatch& m, int slot)
{
    const CInnings& in = m.m_innings[slot];
    out << "<TR><TD><b>";
    WriteHtmlEscaped(out, m.GetSideName(in.mi_battingSide));
    if (m.mi_matchType == MATCHTYPE_TEST) {
        if (slot < 2)
            out << " 1st Innings";
        else if (slot == FOLLOW_ON_SLOT && m.mb_followOnOrder)
            out << " 2nd Innings (Following On)";
        else
            out << " 2nd Innings";
    }
    out << " " << in.GetTotal();
    const int wickets = in.CountWickets();
    // Wickets are shown only below ten: 250 for 6 declared reads "250/6 dec", while a side bowled
    // out for 250 reads just "250".
    if (wickets < ALL_OUT) {
        out << "/" << wickets;
        if (in.mi_state == INNINGS_DECLARED)
            out << " dec";
    }
    out << "</b></TD></TR>\n";
}

// One row of an innings' ranked lines (its top scorers or best bowlers):
// those that exist, each written by `write`, joined by ", ".
template <class Line, class Write>
void WriteRankedRow(std::ostream& out, const int32_t (&ranks)[3], const Line (&lines)[SIDE_PLAYERS], Write write)
{
    // The ranks are indexes into the innings' lines, not player ids; the player comes from the
    // line itself. Both arrays are taken by reference with their sizes, so a list of another
    // length does not compile.
    out << "<TR><TD>";
    const char* separator = "";
    for (int32_t line : ranks) {
        // An unused rank falls outside the lines and is skipped. The separator changes only after
        // a name is written, so ranks 4, -1, 2 give two names with one comma between them and none
        // in front.
        if (line < 0 || line >= SIDE_PLAYERS)
            continue;
        out << separator;
        WriteSurname(out, lines[line].mi_player);
        write(lines[line]);
        separator = ", ";
    }
    out << "</TD></TR>";
}

void WriteTopScorers(std::ostream& out, const CInnings& in)
{
    WriteRankedRow(out, in.mi_topScorers, in.m_batting, [&out](const CBattingLine& b) { out << " " << b.GetRuns(); });
}

// Figures are wickets first, then runs conceded: five wickets for 43 runs read "5/43".
void WriteBestBowlers(std::ostream& out, const CInnings& in)
{
    WriteRankedRow(out, in.mi_bestBowlers, in.m_bowling,
                   [&out](const CBowlingLine& b) { out << " " << b.mi_wickets << "/" << b.mi_runs; });
}

// The statistics builder takes a filter of id lists; this one holds a single team, so each
// averages table covers one side.
CIdListPair SideFilter(int32_t sideId)
{
    CIdListPair filter;
    filter.AddTeam(sideId);
    return filter;
}

// Builds its own rows for the side and writes them in the order BuildStatRows leaves them. Every
// cell's position must match the heading row, so a new column needs a change in both places.
void WriteBattingAverages(std::ostream& out, int32_t sideId)
{
    std::vector<CStatRow> rows;
    BuildStatRows(SideFilter(sideId), rows, STATS_BATTING_AVERAGES, AVERAGES_BATTING_ROWS);
    out << "<TABLE BORDER=0 cellspacing = 0 cellpadding = 0 width=798>";
    out << "<TR><TH colspan=10><b>";
    WriteNationName(out, sideId);
    out << " Batting Averages</b></TH></TR>";
    out << "<TR><TH align=left width=170>Player</TH><TH>Mat</TH><TH>Inn</TH><TH>NO</TH><TH>Runs</TH><TH>HS</TH>"
           "<TH>Ave</TH><TH>SR</TH><TH>100s</TH><TH>50s</TH></TR>";
    for (const CStatRow& r : rows) {
        // Players without a match are left out of the table.
        if (r.mi_matches < 1)
            continue;
        out << "<TR>";
        out << "<TD align=left width=170>";
        WriteFullName(out, r.mi_playerId);
        out << "</TD> ";
        // These four fill Mat, Inn, NO and Runs in that order; in batting rows mi_value holds the
        // runs.
        for (int32_t value : {r.mi_matches, r.mi_innings, r.mi_notOuts, r.mi_value})
            out << "<TD>" << value << "</TD> ";
        out << "<TD>" << r.mi_highScore << (r.mb_highScoreNotOut ? "*" : "") << "</TD> ";
        out << "<TD><b>" << r.BattingAverageText() << "</b></TD> ";
        out << "<TD>";
        // Runs per hundred balls: 57 runs off 76 balls give 75.00. A batsman who has faced no ball
        // gets 0.00 instead of a division by zero.
        Formatted(out, "%2.2f", r.mi_balls != 0 ? static_cast<double>(r.mi_value) / r.mi_balls * 100.0 : 0.0);
        out << "</TD> ";
        out << "<TD>" << r.mi_hundreds << "</TD> ";
        out << "<TD>" << r.mi_fifties << "</TD> ";
        out << "\n</TR>";
    }
    out << "</TABLE>";
}

// Works like the batting table, with rows ranked for bowling. The testHauls flag chooses only the
// headings of the last two columns; the cells below them come from the same two fields either way.
void WriteBowlingAverages(std::ostream& out, int32_t sideId, bool testHauls)
{
    out << "<TABLE cellspacing = 0 cellpadding = 0 width=798>";
    out << "<TR><TH colspan=10><b>";
    WriteNationName(out, sideId);
    out << " Bowling Averages</b></TH></TR>";
    std::vector<CStatRow> rows;
    BuildStatRows(SideFilter(sideId), rows, STATS_BOWLING_AVERAGES, AVERAGES_BOWLING_ROWS);
    out << "<TR><TH>Player</TH><TH>Overs</TH><TH>Wickets</TH><TH>Best</TH><TH>Ave</TH><TH>SR</TH><TH>Econ</TH>"
        << (testHauls ? "<TH>5wi</TH><TH>10wm</TH>" : "<TH>4wi</TH><TH>5wi</TH>") << "</TR>";
    for (const CStatRow& r : rows) {
        // Leaves out those who have not bowled, which also keeps the economy rate below from
        // dividing by zero.
        if (r.mi_balls < 1)
            continue;
        // In bowling rows the second ranked value is the number of wickets.
        const int32_t wickets = r.mi_second;
        out << "<TR>";
        out << "<TD>";
        WriteFullName(out, r.mi_playerId);
        out << "</TD> ";
        // Balls become overs of six: 76 balls are 12 overs and 4 balls, written "12.4". The part
        // after the point counts balls and is not a decimal fraction.
        out << "<TD>" << r.mi_balls / 6 << "." << r.mi_balls % 6 << "</TD> ";
        out << "<TD>" << wickets << "</TD> ";
        out << "<TD>" << r.mi_bestWickets << "/" << r.mi_bestRuns << "</TD> ";
        out << "<TD><b>" << r.BowlingAverageText() << "</b></TD> ";
        out << "<TD>";
        // Balls per wicket; a bowler without a wicket has no such rate and gets a dash.
        if (wickets > 0)
            Formatted(out, "%2.2f", static_cast<double>(r.mi_balls) / wickets);
        else
            out << "-";
        out << "</TD> ";
        out << "<TD>";
        // Runs per over of six balls: 50 runs off 76 balls give 3.947, written "3.9".
        Formatted(out, "%2.1f", static_cast<double>(r.mi_runsConceded) / r.mi_balls * 6.0);
        out << "</TD> ";
        out << "<TD>" << r.mi_lowerHauls << "</TD> ";
        out << "<TD>" << r.mi_higherHauls << "</TD> ";
        out << "\n</TR>";
    }
    out << "</TABLE>";
}

} // namespace

// The home side comes first here, unlike in the name of a saved series. The data's short names and
// the stamp each pass through FileNamePart, while the fixed words are added as they are. The empty
// result for an empty schedule is what WriteSeriesHtmlFile tests for.
std::string SeriesHtmlFileName(const char* stamp)
{
    if (g_seriesSchedule.empty())
        return {};
    const CSeriesMatch& first = g_seriesSchedule.front();
    const CCountry* home = FindCountry(first.mi_homeTeam);
    const CCountry* away = FindCountry(first.mi_awayTeam);
    std::string name = home ? FileNamePart(home->ms_shortName, sizeof home->ms_shortName) : std::string();
    name += " v ";
    name += away ? FileNamePart(away->ms_shortName, sizeof away->ms_shortName) : std::string();
    name += " Series Summary ";
    name += FileNamePart(stamp);
    name += ".html";
    return name;
}

void WriteSeriesHtmlMatchTable(CMatch& m, int number, std::ostream& out)
{
    out << "<TABLE border = 0 cellspacing = 0 cellpadding = 0 width=798>\n";
    out << "<TR><TH>\n";
    // The number is used only with one of these three match types; a match of another type is
    // headed by its ground alone.
    switch (m.mi_matchType) {
    case MATCHTYPE_TEST:
        out << OrdinalText(number) << " Test, ";
        break;
    case MATCHTYPE_ODI:
        out << OrdinalText(number) << " ODI, ";
        break;
    case MATCHTYPE_20_OVERS:
        out << OrdinalText(number) << " T20 Match, ";
        break;
    default:
        break;
    }
    WriteHtmlGroundPlace(out, GroundOrFirst(m.mi_groundId));
    out << "</TH></TR>";
    // In the order they were played: after an enforced follow-on the side
    // following on bats third, from its own second slot.
    for (int slot : m.PlayedInningsSlots()) {
        CInnings& in = m.m_innings[slot];
        // Must run before the rows below are written, since they read the rankings stored in the
        // innings. It changes the innings, which is why the match is not const.
        in.FindTopScorers();
        WriteInningsHeading(out, m, slot);
        WriteTopScorers(out, in);
        WriteBestBowlers(out, in);
    }
    out << "<TR><TD><i>";
    WriteHtmlEscaped(out, m.GetSituationText());
    out << "<br></i></TD></TR></TABLE>\n";
}

void WriteSeriesHtmlAverages(std::ostream& out)
{
    if (g_seriesSchedule.empty())
        return;
    const CSeriesMatch& first = g_seriesSchedule.front();
    // The first entry's kind sets the haul headings for both sides' tables, whatever kinds follow
    // it.
    const bool testHauls = first.mi_kind == SERIESMATCH_TEST;
    for (int32_t side : {first.mi_homeTeam, first.mi_awayTeam}) {
        WriteBattingAverages(out, side);
        WriteBowlingAverages(out, side, testHauls);
    }
}

void WriteSeriesHtmlSummary(std::ostream& out)
{
    if (g_seriesSchedule.empty())
        return;
    const CSeriesMatch& first = g_seriesSchedule.front();
    out << "<HTML><HEAD><TITLE>International Series - ";
    WriteNationName(out, first.mi_homeTeam);
    out << " vs ";
    WriteNationName(out, first.mi_awayTeam);
    out << "</TITLE>";
    WriteHtmlStyle(out);
    out << "</HEAD><BODY>";
    out << "<TABLE width=798 border=0><TR><TH>";
    out << "<b>";
    WriteNationName(out, first.mi_homeTeam);
    out << "</b> vs <b>";
    WriteNationName(out, first.mi_awayTeam);
    out << "</TH></TR></b>";
    out << "<tr><td><i>";
    WriteHtmlField(out, g_seriesStatusText);
    out << "</i></td></tr></table>";
    // Walks the schedule in order; an entry still waiting to be played matches neither branch and
    // adds nothing to the page.
    for (size_t i = 0; i < g_seriesSchedule.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const int32_t state = g_seriesSchedule[i].mi_state;
        // A started entry is taken to be the first live match, and a finished entry i is finished
        // match i. With two entries finished and the third in play, the tables come from finished
        // matches 0 and 1 and then the live one. The list and pointer checks skip an entry whose
        // match is not there.
        if (state == SERIESMATCHSTATE_STARTED && !g_LiveMatches.empty() && g_LiveMatches.front())
            WriteSeriesHtmlMatchTable(*g_LiveMatches.front(), number, out);
        else if (state == SERIESMATCHSTATE_FINISHED && i < g_FinishedMatches.size() && g_FinishedMatches[i])
            WriteSeriesHtmlMatchTable(*g_FinishedMatches[i], number, out);
    }
    WriteSeriesHtmlAverages(out);
    WriteHtmlFooter(out);
    out << "</body>";
}

bool WriteSeriesHtmlFile(const std::string& folder, const char* stamp, std::string& path, std::string& error)
{
    error.clear();
    const std::string name = SeriesHtmlFileName(stamp);
    // An empty folder gives the bare file name, relative to the current directory, without a
    // leading slash.
    path = folder.empty() ? name : folder + "/" + name;
    if (name.empty()) {
        error = "the series has no matches to write";
        return false;
    }
    // The whole page is built in memory first, so the file on disk is replaced only once the text
    // is complete.
    std::ostringstream out;
    WriteSeriesHtmlSummary(out);
    const std::string page = out.str();
    return fileio::ReplaceFile(path, std::vector<uint8_t>(page.begin(), page.end()), error);
}
