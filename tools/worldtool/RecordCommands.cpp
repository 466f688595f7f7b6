/*
 * Prints record books and players' history lines from the loaded world as text tables. RunRecords
 * picks a book and perhaps one table, then hands each chosen table to PrintTable, which reads the
 * rows by the table's form and leaves the code-specific wording to Figures. RunHistory takes the
 * player's name from g_Players but his lines from the history files of a folder. Both return 2 on
 * bad arguments and 0 otherwise, even when there is nothing to list.
 */
#include "RecordCommands.h"

#include "world/Player.h"
#include "world/PlayerHistory.h"
#include "world/RecordBooks.h"
#include "world/WorldTables.h"

#include <charconv>
#include <cstdio>

namespace {

// The whole text as an integer; false for anything else.
bool ReadWholeInt(const std::string& text, long& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

std::string Where(const CRecordMatchRef& match)
{
    return match.GetTitle() + ", " + match.GetGroundText() + ", " + match.GetSeasonText();
}

// A row's figures as the records screen shows them.
std::string Figures(int32_t code, int32_t value, int32_t value2, uint8_t declared)
{
    char text[48];
    // The meaning of value2 depends on the code: a not-out flag for a highest score (131 and 1
    // give "131*"), runs conceded for bowling (6 and 40 give "6-40"), and the number after the
    // slash for totals. Codes without a case print value alone.
    switch (code) {
    case RECORDS_HIGHEST_SCORE:
        std::snprintf(text, sizeof text, "%d%s", value, value2 ? "*" : "");
        break;
    case RECORDS_FASTEST_FIFTY:
    case RECORDS_FASTEST_HUNDRED:
        std::snprintf(text, sizeof text, "%d balls", value);
        break;
    case RECORDS_BEST_BOWLING:
    case RECORDS_BEST_BOWLING_MATCH:
        std::snprintf(text, sizeof text, "%d-%d", value, value2);
        break;
    case RECORDS_HIGHEST_TOTAL:
    case RECORDS_HIGHEST_FOURTH_INNINGS:
    case RECORDS_LOWEST_TOTAL:
    case RECORDS_HIGHEST_AGGREGATE:
    case RECORDS_LOWEST_AGGREGATE:
        // Only this group reads declared: 350 and 7 give "350/7 dec" when it is set and "350/7"
        // when it is not.
        std::snprintf(text, sizeof text, declared ? "%d/%d dec" : "%d/%d", value, value2);
        break;
    default:
        std::snprintf(text, sizeof text, "%d", value);
        break;
    }
    return text;
}

// Prints one table under its heading. A row with a zero main figure counts as empty and is
// skipped, but the others keep the number of their own slot, so the printed numbers can have gaps.
void PrintTable(const CRecordBook& book, const CRecordTableInfo& table)
{
    std::printf("\n%s (%d)\n", table.ms_heading, table.mi_code);
    int shown = 0;
    if (table.m_form == RecordRowForm::PARTNERSHIP) {
        for (int w = 0; w < CRecordBook::WICKETS; ++w) {
            const CRecordPartnershipRow& row = book.m_partnerships[w];
            if (row.mi_runs == 0)
                continue;
            ++shown;
            // The slot index counts from 0, so slot 0 prints as wicket 1. The star marks a stand
            // that was not ended; the blank in its place keeps the columns aligned.
            std::printf("  wkt %-2d %4d%s  %s & %s  %s\n", w + 1, row.mi_runs, row.mb_ended ? " " : "*",
                        row.m_first.GetText().c_str(), row.m_second.GetText().c_str(), Where(row.m_match).c_str());
        }
    } else if (table.m_form == RecordRowForm::PLAYER) {
        const auto rows = book.PlayerTable(table.mi_code);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].mi_value == 0)
                continue;
            ++shown;
            std::printf("  %2zu  %-10s %-20s %s\n", i + 1,
                        Figures(table.mi_code, rows[i].mi_value, rows[i].mi_value2, 0).c_str(),
                        rows[i].m_player.GetText().c_str(), Where(rows[i].m_match).c_str());
        }
    } else {
        const auto rows = book.TeamTable(table.mi_code);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].mi_value == 0)
                continue;
            ++shown;
            const std::string team = rows[i].m_team.GetText();
            // A row without a team text drops the two-space separator too, so the match follows
            // the figures column directly.
            std::printf("  %2zu  %-12s %s%s%s\n", i + 1,
                        Figures(table.mi_code, rows[i].mi_value, rows[i].mi_value2, rows[i].mb_declared).c_str(),
                        team.c_str(), team.empty() ? "" : "  ", Where(rows[i].m_match).c_str());
        }
    }
    if (shown == 0)
        std::printf("  (no records)\n");
}

// These codes number the classes differently from the book kinds in RunRecords: 1 is Test here but
// the first-class book there, so the two must not be mixed.
const char* ClassName(int32_t code)
{
    switch (code) {
    case 1:
        return "Test";
    case 2:
        return "ODI";
    case 3:
        return "First-class";
    case 4:
        return "List A";
    default:
        return "?";
    }
}

} // namespace

int RunRecords(const std::vector<std::string>& args, double)
{
    long kind = 0;
    long code = 0;
    const CRecordBook* book = nullptr;
    const CRecordTableInfo* only = nullptr;
    // The argument count is tested before args[0] is read, and the range before the value is
    // narrowed to 32 bits.
    if (!args.empty() && args.size() <= 2 && ReadWholeInt(args[0], kind) && kind >= 1 && kind <= 4)
        book = FindRecordBook(static_cast<int32_t>(kind));
    if (book && args.size() == 2) {
        if (ReadWholeInt(args[1], code) && code >= 100 && code <= 123)
            only = FindRecordTable(static_cast<int32_t>(code));
        // An unknown table code clears the book as well, so a bad table and a bad book share the
        // usage message below.
        if (!only)
            book = nullptr;
    }
    if (!book) {
        std::fprintf(stderr, "worldtool: records <book 1..4> [table]\n  books: 1 first-class, 2 Test, 3 List A, 4 ODI\n"
                             "  tables:");
        for (const CRecordTableInfo& t : GetRecordTables())
            std::fprintf(stderr, " %d", t.mi_code);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::printf("%s\n", GetRecordBookHeading(book->mi_kind));
    for (const CRecordTableInfo& table : GetRecordTables()) {
        // The tables are compared by address, so FindRecordTable has to return a pointer into the
        // same list that GetRecordTables gives. A copy would match nothing and only the heading
        // would be printed.
        if (!only || only == &table)
            PrintTable(*book, table);
    }
    return 0;
}

int RunHistory(const std::vector<std::string>& args, double)
{
    long player = -1;
    std::string folder = ".";
    bool ok = !args.empty() && ReadWholeInt(args[0], player) && player >= 0 && player <= INT32_MAX;
    // Exactly one argument, or three with --folder in the middle, are accepted. An index that
    // failed to parse stays rejected, since neither branch sets ok back to true.
    if (ok && args.size() == 3 && args[1] == "--folder")
        folder = args[2];
    else if (args.size() != 1)
        ok = false;
    if (!ok) {
        std::fprintf(stderr, "worldtool: history <playerIndex> [--folder DIR]\n");
        return 2;
    }
    const int32_t id = static_cast<int32_t>(player);
    // An index past the end of the players table is no error: the history files are still read for
    // it, only without a name.
    if (static_cast<size_t>(id) < g_Players.size()) {
        const CPlayer& p = g_Players[static_cast<size_t>(id)];
        std::printf("Player %d: %s %s\n", id, p.ms_firstName, p.ms_surname);
    } else {
        std::printf("Player %d (not in the players table)\n", id);
    }
    const std::vector<CPlayerHistoryEntry> lines = ReadPlayerHistory(folder, id);
    if (lines.empty()) {
        std::printf("  no history lines in %s\n", folder.c_str());
        return 0;
    }
    std::printf("  %-6s %-6s %-11s %3s %3s %3s %6s %5s %5s %4s %4s %6s %4s %5s\n", "season", "team", "class", "M", "I",
                "NO", "runs", "HS", "balls", "100", "50", "bowled", "wkts", "conc");
    for (const CPlayerHistoryEntry& line : lines) {
        // The best score takes four digits plus a star or a blank, which together fill the five
        // characters of the HS heading.
        std::printf("  %-6d %-6d %-11s %3d %3d %3d %6d %4d%s %5d %4d %4d %6d %4d %5d\n", line.mi_seasonId,
                    line.mi_teamId, ClassName(line.mi_furtherValue), line.mi_matches, line.mi_innings,
                    line.mi_notOuts, line.mi_runs, line.mi_highScore, line.mb_highScoreNotOut ? "*" : " ",
                    line.mi_ballsFaced, line.mi_hundreds, line.mi_fifties, line.mi_ballsBowled, line.mi_wickets,
                    line.mi_runsConceded);
    }
    return 0;
}
