#pragma once
// The international series as one HTML page: a heading with the status
// sentence, one table per match that has started (its innings with their
// top scorers and best bowlers, and its situation or result), and the
// batting and bowling averages of both sides, inside the style and footer
// every page of the game shares. Every text from the data (nation, ground
// and player names, the status and situation sentences) is written
// HTML-escaped; the markup around it is the page's own.
#include <ostream>
#include <string>

class CMatch;

// "<home> v <touring> Series Summary <stamp>.html" with the first entry's
// short names; every part made safe for a file name (FileNamePart). The
// stamp is the caller's "%Y%m%d%H%M" text. Empty for an empty schedule.
std::string SeriesHtmlFileName(const char* stamp);

// The whole page into the stream. Nothing for an empty schedule.
void WriteSeriesHtmlSummary(std::ostream& out);
// One match's table; number is its entry's index + 1. Its innings come in
// the order they were played (CMatch::PlayedInningsSlots), their top
// scorers and best bowlers found afresh.
void WriteSeriesHtmlMatchTable(CMatch& match, int number, std::ostream& out);
// The four averages tables (batting and bowling of the home side, then of
// the touring side), from statistics rows of their own.
void WriteSeriesHtmlAverages(std::ostream& out);

// Writes the page as SeriesHtmlFileName(stamp) in the folder, through a
// temporary file renamed over the old one. False with `error` (nothing
// written) for an empty schedule or a file that cannot be written; `path`
// gets the page's path either way.
bool WriteSeriesHtmlFile(const std::string& folder, const char* stamp, std::string& path, std::string& error);
