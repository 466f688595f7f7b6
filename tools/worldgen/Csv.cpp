/*
 * Reads comma-separated tables and plain lists into memory as trimmed text, and turns a field into
 * a number only when a caller asks for it. Load passes each line that is not a comment through
 * SplitCsvLine; the first becomes the map from column name to index, and the others must match its
 * width. Each row keeps its line number in the file, which Where puts into messages. Faults are
 * thrown as std::runtime_error, so a caller gets either a whole table or none.
 */
#include "tools/worldgen/Csv.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace worldgen {

namespace {

std::string Trim(const std::string& s)
{
    // Carriage returns count as blanks, so files with Windows line ends read the same.
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool IsComment(const std::string& line)
{
    std::string t = Trim(line);
    return t.empty() || t[0] == '#';
}

} // namespace

// Commas split only outside quotes, and a doubled quote inside them stands for one: the line a,
// "b, ""c""" gives the fields a and b, "c". Trimming comes last, so blanks at the edges of a
// quoted field go too.
std::vector<std::string> SplitCsvLine(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(Trim(field));
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it, so "a," gives two fields, the second empty.
    fields.push_back(Trim(field));
    return fields;
}

CCsvTable CCsvTable::Load(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    CCsvTable table;
    table.ms_path = path;
    std::string line;
    int lineNumber = 0;
    bool haveHeading = false;
    size_t width = 0;
    while (std::getline(in, line)) {
        // Comment lines are counted too, so that messages name the line an editor shows.
        ++lineNumber;
        if (IsComment(line))
            continue;
        std::vector<std::string> fields = SplitCsvLine(line);
        if (!haveHeading) {
            for (size_t i = 0; i < fields.size(); ++i)
                table.m_columns[fields[i]] = i;
            width = fields.size();
            haveHeading = true;
            continue;
        }
        if (fields.size() != width)
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + std::to_string(fields.size()) +
                                     " fields, the heading has " + std::to_string(width));
        table.mv_rows.push_back(std::move(fields));
        table.mv_lineNumbers.push_back(lineNumber);
    }
    return table;
}

size_t CCsvTable::Column(const std::string& column) const
{
    auto it = m_columns.find(column);
    if (it == m_columns.end())
        throw std::runtime_error(ms_path + ": no column \"" + column + "\"");
    return it->second;
}

std::string CCsvTable::Where(size_t row) const
{
    return ms_path + ":" + std::to_string(row < mv_lineNumbers.size() ? mv_lineNumbers[row] : 0);
}

const std::string& CCsvTable::Text(size_t row, const std::string& column) const
{
    // The reference points into the table and is good only as long as the table is.
    return mv_rows.at(row).at(Column(column));
}

int CCsvTable::Int(size_t row, const std::string& column) const
{
    const std::string& text = Text(row, column);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be used up, so "12a", an empty field and a value too large for int are
    // all refused.
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(Where(row) + ": column \"" + column + "\" is not a whole number: \"" + text + "\"");
    return value;
}

float CCsvTable::Float(size_t row, const std::string& column) const
{
    const std::string& text = Text(row, column);
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    // On an empty field strtof stops at the start, which is also the end, so emptiness needs its
    // own test.
    if (text.empty() || end != text.c_str() + text.size())
        throw std::runtime_error(Where(row) + ": column \"" + column + "\" is not a number: \"" + text + "\"");
    return value;
}

std::vector<std::string> LoadList(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::vector<std::string> items;
    std::string line;
    while (std::getline(in, line)) {
        if (!IsComment(line))
            items.push_back(Trim(line));
    }
    return items;
}

void Require(bool ok, const std::string& where, const std::string& what)
{
    if (!ok)
        throw std::runtime_error(where + ": " + what);
}

} // namespace worldgen
