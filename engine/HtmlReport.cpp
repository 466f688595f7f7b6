// The match as a self-contained HTML page: a header table (sides, title,
// ground, dates, toss, man of the match, result or state), the scorecard of
// every innings with its fall of wickets and bowling, and the match log as
// "Statistical Notes", inside the game's shared page style and footer.
//
// Every text that comes from data (side, player, ground and competition
// names, the log and the situation line) is written HTML-escaped, so a name
// like "O'Neil & Sons" can neither break the markup nor a link's attribute.
// The page is built in memory and written to a temporary file that is then
// renamed over the target, so a failed write never leaves half a report.
#include "engine/Match.h"

#include "world/Calendar.h"
#include "world/FileIO.h"
#include "world/FileNamePart.h"
#include "world/Ground.h"
#include "world/HtmlPage.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The report's mode that turns every player's name into a link to his page.
constexpr int HTML_MODE_LINKS = 800;

// A walk of the days played is bounded by a year, whatever a saved game
// claims the day index is.
constexpr int MAX_REPORT_DAYS = 365;

// A player's name (initials, a blank, surname) or his surname alone,
// wrapped in a link to his page when links are on. An index outside the
// players table writes the blank record's empty name.
void WritePlayer(std::ostream& out, int playerIndex, bool links, bool surnameOnly)
{
    const CPlayer& player = PlayerOrBlank(playerIndex);
    // Our paths use '/', so the link names the sibling folder that way.
    if (links)
        out << "<a href='../players/" << playerIndex << ".html'>";
    if (!surnameOnly) {
        WriteHtmlField(out, player.ms_initials);
        out << ' ';
    }
    WriteHtmlField(out, player.ms_surname);
    if (links)
        out << "</a>";
}

// "O.B" while an over is in progress, "O" when the last over is complete.
void WriteOvers(std::ostream& out, int balls)
{
    out << balls / 6;
    if (balls % 6 != 0)
        out << '.' << balls % 6;
}

// The day numbers of the match so far, the month named where it changes:
// "29,30 April,1 May 2007". The month and year at the end are those of the
// last day played, so a match whose last day ends a month reads
// "29,30 April 2007" rather than naming the month after it.
void WriteDaysPlayed(std::ostream& out, const CDate& start, int dayIndex)
{
    const int last = dayIndex < 0 ? 0 : dayIndex > MAX_REPORT_DAYS ? MAX_REPORT_DAYS : dayIndex;
    CDate day = start;
    for (int i = 0;; ++i) {
        out << day.mi_day;
        if (i == last)
            break;
        const CDate previous = day;
        day.NextDay();
        if (day.mi_day < previous.mi_day)
            out << ' ' << GetMonthName(previous) << ',';
        else
            out << ',';
    }
    out << ' ' << GetMonthName(day) << ' ' << day.mi_year;
}

// The text of a batsman's way out, before the bowler's cell.
void WriteHowOut(std::ostream& out, const CBattingLine& line, bool links)
{
    switch (line.mi_howOut) {
    case DISMISSAL_CAUGHT:
        out << "c ";
        WritePlayer(out, line.mi_fielder, links, true);
        break;
    case DISMISSAL_LBW:
        out << "lbw";
        break;
    case DISMISSAL_STUMPED:
        out << "st ";
        WritePlayer(out, line.mi_fielder, links, true);
        break;
    case DISMISSAL_RUN_OUT:
        out << "run out";
        break;
    case DISMISSAL_HANDLED_BALL:
        out << "handled ball";
        break;
    case DISMISSAL_HIT_WICKET:
        out << "hit wicket";
        break;
    case DISMISSAL_HIT_BALL_TWICE:
        out << "hit ball twice";
        break;
    case DISMISSAL_OBSTRUCTING_FIELD:
        out << "obstructing field";
        break;
    case DISMISSAL_TIMED_OUT:
        out << "timed out";
        break;
    case DISMISSAL_RETIRED_OUT:
        out << "retired";
        break;
    case DISMISSAL_NOT_OUT:
        out << "<i>not out</i>";
        break;
    default:   // bowled, and any code without a text
        break;
    }
    out << "</td>";
}

bool CreditsBowler(int howOut)
{
    return howOut == DISMISSAL_BOWLED || howOut == DISMISSAL_CAUGHT || howOut == DISMISSAL_LBW ||
           howOut == DISMISSAL_STUMPED;
}

void WriteBattingRows(std::ostream& out, const CInnings& innings, bool links)
{
    for (int position = 0; position < SIDE_PLAYERS; ++position) {
        const CBattingLine& line = innings.LineAtPosition(position);
        if (line.mi_howOut == DISMISSAL_DID_NOT_BAT)
            continue;
        out << "<tr><td width=220>";
        WritePlayer(out, line.mi_player, links, false);
        out << "</td>";
        out << "<td width=154>\n";
        WriteHowOut(out, line, links);
        if (CreditsBowler(line.mi_howOut)) {
            out << "<td width=154>b ";
            const CBowlingLine& bowler = innings.m_bowling[ClampIndex(line.mi_bowlerSlot, SIDE_PLAYERS)];
            WritePlayer(out, bowler.mi_player, links, true);
            out << "</td>\n";
        } else {
            out << "<td width=154></td>\n";
        }
        out << "<td align=right>" << line.GetRuns() << "</td>";
        out << "<td align=right>" << line.GetBalls() << "</td>";
        out << "<td align=right>" << line.mi_seconds / 60 << "</td>";
        out << "<td align=center>" << line.mi_fours << "</td>";
        out << "<td align=center>" << line.mi_sixes << "</td>";
        out << "</tr>\n";
    }
}

void WriteExtrasAndTotal(std::ostream& out, const CInnings& innings)
{
    struct Extra {
        const char* label;
        int value;
    };
    const Extra extras[] = {
        {"b ", innings.mi_extras[EXTRAS_BYES]},
        {"lb ", innings.mi_extras[EXTRAS_LEG_BYES]},
        {"w ", innings.mi_extras[EXTRAS_WIDES]},
        {"nb ", innings.mi_extras[EXTRAS_NO_BALLS]},
    };
    out << "<tr><td>Extras</td><td colspan=2>\n";
    int sum = 0;
    bool any = false;
    for (const Extra& e : extras) {
        sum += e.value;
        any = any || e.value != 0;
    }
    if (any) {
        out << '(';
        bool first = true;
        for (const Extra& e : extras) {
            if (e.value == 0)
                continue;
            out << (first ? "" : " ") << e.label << e.value;
            first = false;
        }
        out << ')';
    }
    out << "</td>";
    out << "<td align = right>" << sum << "</td><td></td><td></td><td></td><td></td></tr>\n";

    out << "<tr><td>Total</td><td colspan=2>\n";
    const int wickets = innings.CountWickets();
    if (wickets == 1)
        out << "(for 1 wicket";
    else if (wickets == 10)
        out << "(all out";
    else
        out << "(for " << wickets << " wickets";
    if (innings.mi_state == INNINGS_DECLARED)
        out << " declared";
    out << ", ";
    WriteOvers(out, innings.mi_balls);
    out << " overs)</td>";
    out << "<td align = right>" << innings.GetTotal() << "</td><td></td><td></td><td></td><td></td></tr>\n";
    out << "</table>";
    out << "<br>\n";
}

void WriteFallOfWickets(std::ostream& out, const CInnings& innings, bool links)
{
    out << "<table cellspacing = 0 cellpadding = 0 border = 0><tr><th width=798>Fall of wickets</th></tr>"
           "<tr><td width=798>\n";
    // Partnership w ended with the fall of wicket w + 1.
    int fallen[SIDE_PLAYERS - 1];
    int count = 0;
    for (int w = 0; w < SIDE_PLAYERS - 1; ++w)
        if (innings.m_partnerships[w].mi_state == PARTNERSHIP_ENDED)
            fallen[count++] = w;
    for (int k = 0; k < count; ++k) {
        const CPartnership& p = innings.m_partnerships[fallen[k]];
        if (k > 0)
            out << ' ';
        out << fallen[k] + 1 << '-' << p.mi_totalAtFall << " (";
        WritePlayer(out, p.mi_dismissed, links, true);
        out << ", " << p.mi_oversAtFall << '.' << p.mi_ballsAtFall << " ov)";
        if (k + 1 < count)
            out << ',';
    }
    out << "</td></tr></table>\n<br>";
}

void WriteBowling(std::ostream& out, const CInnings& innings, const char* fieldingName, bool links)
{
    out << "<table border = 0 cellspacing=0 cellpadding=0>\n";
    out << "<tr><th width=230>";
    WriteHtmlEscaped(out, fieldingName);
    out << " Bowling</th>\n";
    out << "<th width = 80 align=right>Overs</th><th width = 80 align=right>Maidens</th>"
           "<th width = 80 align=right>Runs</th><th width = 80 align=right>Wickets</th>"
           "<th width = 168 align=right>Wides</th><th width = 80 align=right>No balls</th></tr>";
    for (int i = 0; i < SIDE_PLAYERS; ++i) {
        const int slot = innings.mi_bowlingOrder[i];
        if (slot < 0 || slot >= SIDE_PLAYERS)
            continue;
        const CBowlingLine& line = innings.m_bowling[slot];
        out << "<tr>\n";
        out << "<td>";
        WritePlayer(out, line.mi_player, links, false);
        out << "</td>";
        out << "<td align=right>";
        WriteOvers(out, line.mi_balls);
        out << "</td>";
        for (int value : {line.mi_maidens, line.mi_runs, line.mi_wickets, line.mi_wides, line.mi_noBalls})
            out << "<td align=right>" << value << "</td>";
        out << "</tr>\n";
    }
    out << "</table><br>\n";
}

} // namespace

int CMatch::WriteHtmlReport(int mode, const char* path)
{
    if (!path || !*path)
        return 0;
    std::ostringstream out;
    out << "<html><head><title>Match - ";
    WriteHtmlEscaped(out, GetSideName(mi_homeId));
    out << " vs ";
    WriteHtmlEscaped(out, GetSideName(mi_awayId));
    if (!InSeriesMode())
        out << " in " << m_startDate.mi_year;
    out << "</title>\n";
    WriteHtmlStyle(out);
    out << "</head>\n";
    out << "<body>\n";
    WriteHtmlHeader(out);
    WriteHtmlAllInnings(out, mode == HTML_MODE_LINKS);
    WriteHtmlNotes(out);
    WriteHtmlFooter(out);
    out << "</body></html>\n";
    if (!out)
        return 0;
    const std::string page = out.str();
    return fileio::WriteFileAtomic(path, std::vector<uint8_t>(page.begin(), page.end())) ? 1 : 0;
}

void CMatch::WriteHtmlHeader(std::ostream& out)
{
    const bool series = InSeriesMode();
    out << "<table border = 0 cellspacing = 0 cellpadding = 0><tr><th width = 798><b>";
    WriteHtmlEscaped(out, GetSideName(mi_homeId));
    out << "</b> vs <b>";
    WriteHtmlEscaped(out, GetSideName(mi_awayId));
    out << "</b></th></tr>\n";
    if (!series) {
        out << "<tr><td>";
        WriteHtmlEscaped(out, GetTitle());
        out << "</td></tr>\n";
    }
    out << "<tr><td>";
    WriteHtmlGroundPlace(out, GroundOrFirst(mi_groundId));
    out << "</td></tr>\n";
    if (!series) {
        out << "<tr><td>";
        WriteDaysPlayed(out, m_startDate, mi_dayIndex);
        out << "</td></tr>\n";
        out << "\n";
    }
    out << "<tr><td>Toss: ";
    WriteHtmlEscaped(out, GetSideName(mi_tossWinner));
    out << " won the toss and " << (mi_tossChoice == TOSS_BAT ? "chose to bat" : "chose to bowl") << "</td></tr>\n";
    if (mb_manOfMatchSet && mi_manOfMatch > 0) {
        out << "<tr><td>MoM: ";
        WritePlayer(out, mi_manOfMatch, false, false);
        out << "</td></tr>\n";
    }
    out << (mi_status == MATCHSTATUS_FINISHED ? "<tr><td>Result: " : "<tr><td>Match State: ");
    WriteHtmlEscaped(out, GetSituationText());
    out << "</td></tr>\n";
    out << "</table>";
    out << "<br>\n";
}

void CMatch::WriteHtmlInnings(std::ostream& out, int slot, bool links)
{
    const int s = ClampIndex(slot, INNINGS_SLOTS);
    const CInnings& innings = m_innings[s];
    auto total = [this](int k) { return m_innings[k].GetTotal(); };

    out << "<table border = 0 cellspacing='0' cellpadding='0'>\n";
    out << "<tr><th colspan = 2>";
    WriteHtmlEscaped(out, GetSideName(innings.mi_battingSide));
    out << "</th>\n";
    if (IsMultiDay()) {
        if (s == 0 || s == 1)
            out << "<th width=154>1st Innings</th>";
        else if (mb_followOnOrder && s == 3)
            out << "<th width=154>2nd Innings (Following on)</th>";
        else if (mb_followOnOrder)
            out << "<th width=154>2nd Innings (Target: " << total(1) + total(3) - total(0) + 1 << ")</th>";
        else if (s == 2)
            out << "<th width=154>2nd Innings</th>";
        else
            out << "<th width=154>2nd Innings (Target: " << total(0) + total(2) - total(1) + 1 << ")</th>";
    } else if (s == 1) {
        out << "<th width=154>Target: " << total(0) + 1 << "</th>\n";
    } else {
        out << "<th width=154></th>\n";
    }
    out << "<th width=70 align=right>Runs</th><th width=50 align=right>Balls</th>"
           "<th width=50 align=right>Mins</th><th width=50 align=center>4's</th>"
           "<th width=50 align=center>6's</th></tr>\n";

    WriteBattingRows(out, innings, links);
    WriteExtrasAndTotal(out, innings);
    WriteFallOfWickets(out, innings, links);
    WriteBowling(out, innings, GetSideName(innings.mi_fieldingSide), links);
}

void CMatch::WriteHtmlAllInnings(std::ostream& out, bool links)
{
    for (int slot = 0; slot < INNINGS_SLOTS; ++slot)
        if (m_innings[slot].mb_started)
            WriteHtmlInnings(out, slot, links);
}

void CMatch::WriteHtmlNotes(std::ostream& out)
{
    out << "<table border = 0 cellspacing = 0 cellpadding = 0><tr><th width = 798>Statistical Notes</th></tr>";
    for (const CMatchEvent& event : mv_log) {
        const bool day = event.mi_code == MATCHEVENT_DAY;
        const bool innings = event.mi_code == MATCHEVENT_INNINGS;
        out << "<tr><td>";
        if (day)
            out << "</td></tr><tr><td><br><b>\n";
        out << "<ul>";
        if (innings)
            out << "<b>";
        out << " <li>";
        WriteHtmlEscaped(out, event.GetText());
        out << "</li> ";
        // Each element closes inside the one that holds it: the innings
        // line's bold inside the list, the list inside the day's bold, and
        // all of them inside the cell.
        if (innings)
            out << "</b>";
        out << "</ul>";
        if (day)
            out << "</b>";
        out << "</td></tr>\n";
    }
    out << "<tr><td>&nbsp;</td></tr>";
    out << "</table>\n";
}

std::string CMatch::GetHtmlReportFileName(const char* stamp) const
{
    std::string name = FileNamePart(GetSideShortName(mi_homeId));
    name += " v ";
    name += FileNamePart(GetAwayShortName());
    name += ' ';
    name += FileNamePart(stamp);
    name += ".html";
    return name;
}
