#pragma once
// The readable sources under data/: comma-separated tables with a heading
// line naming the columns, and plain lists with one entry per line. Blank
// lines and lines starting with '#' are comments. A field may be quoted
// ("a, b") to hold commas.
#include <map>
#include <string>
#include <vector>

namespace worldgen {

class CCsvTable {
public:
    // Reads a table; throws std::runtime_error naming the file and line on
    // a missing file, a missing column or a row of the wrong width.
    static CCsvTable Load(const std::string& path);

    size_t Rows() const { return mv_rows.size(); }

    const std::string& Text(size_t row, const std::string& column) const;
    int Int(size_t row, const std::string& column) const;
    float Float(size_t row, const std::string& column) const;
    bool Has(const std::string& column) const { return m_columns.count(column) != 0; }

    // Where a row came from, for messages.
    std::string Where(size_t row) const;

private:
    size_t Column(const std::string& column) const;

    std::string ms_path;
    std::map<std::string, size_t> m_columns;
    std::vector<std::vector<std::string>> mv_rows;
    std::vector<int> mv_lineNumbers;
};

// The non-comment lines of a list file, trimmed; throws on a missing file.
std::vector<std::string> LoadList(const std::string& path);

// Throws std::runtime_error "<where>: <what>" unless ok: a fault in the
// sources stops the generator with its file and line.
void Require(bool ok, const std::string& where, const std::string& what);

// Splits one CSV line into fields, honouring double quotes.
std::vector<std::string> SplitCsvLine(const std::string& line);

} // namespace worldgen
