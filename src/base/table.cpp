/*
 * Turns comma-separated text into rows that share one header. `ParseTable` goes through the lines:
 * the first that is not skipped fills the header, and each later one becomes a `TableRow`, whose
 * constructor checks the cell count. Rows find cells by column name and report problems through
 * `Fail`, which throws.
 */
#include "base/table.h"

#include <algorithm>

#include "base/content.h"

namespace base {
namespace {

std::vector<std::string> SplitCells(std::string_view line)
{
    // Starting with one cell makes "a," yield two, the last one empty.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Within quotes a doubled quote stands for one. This must be tested before the single
        // quote, which would end the quoted part.
        if (quoted && line.substr(i).starts_with("\"\"")) {
            cells.back() += line[++i];
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
        }
    }
    for (std::string& cell : cells) {
        // The quotes are gone by now, so blanks at the ends of a quoted cell are dropped too.
        cell = std::string(Trim(cell));
    }
    return cells;
}

}  // namespace

TableRow::TableRow(std::shared_ptr<const Header> header, int line, std::vector<std::string> cells)
    : header(std::move(header)), line(line), cells(std::move(cells))
{
    // The constructor's parameters have been moved from, hence `this->` here and below.
    const auto& columns = this->header->columns;
    // The cell count is the index of the first column left without a cell: two cells under three
    // columns name `columns[2]`.
    if (this->cells.size() < columns.size()) Fail(columns[this->cells.size()], "has no cell");
    if (this->cells.size() > columns.size()) Fail(columns.back(), "is followed by more cells");
}

const std::string& TableRow::Text(std::string_view column) const
{
    const auto found = std::ranges::find(header->columns, column);
    if (found == header->columns.end()) Fail(column, "is not in the table");
    return cells[found - header->columns.begin()];
}

bool TableRow::Has(std::string_view column) const
{
    // The column is looked for first because `Text` throws on an unknown one.
    return std::ranges::count(header->columns, column) > 0 && !Text(column).empty();
}

void TableRow::Fail(std::string_view column, std::string_view problem) const
{
    throw ContentError(
        fmt::format("{}: row {}, column \"{}\": {}", header->file, line, column, problem));
}

Table ParseTable(std::string_view text, std::string file)
{
    const auto header = std::make_shared<TableRow::Header>();
    header->file = std::move(file);

    Table table;
    int lineNumber = 0;
    for (const std::string& line : Split(text, '\n')) {
        // Skipped lines count too, so errors give the line's position in the text. Lines are split
        // before quotes are read, so a quoted cell cannot span lines.
        ++lineNumber;
        if (Trim(line).empty() || line.starts_with('#')) continue;
        if (header->columns.empty()) {
            header->columns = SplitCells(line);
        } else {
            table.emplace_back(header, lineNumber, SplitCells(line));
        }
    }
    return table;
}

Table LoadTable(std::string_view path)
{
    return ParseTable(ReadContent(path), std::string(path));
}

}  // namespace base
