/*
 * Converts the localisation table to tab-separated text and back. ToText writes a header of
 * language names and then one line per row, flattening each cell so that tabs and line breaks keep
 * their meaning as separators. FromText skips the first line without checking it and splits the
 * rest with Cells.
 */
#include "services/language/ExcelData.h"

#include <fmt/format.h>

#include "services/language/LanguageType.h"

namespace ExcelData {
namespace {

std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells;
    while (true) {
        const auto tab = line.find('\t');
        // With no tab left, find gives npos and substr takes the whole rest. "a\t\tb" becomes "a",
        // "" and "b", and a trailing tab adds an empty last cell.
        cells.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return cells;
        line.remove_prefix(tab + 1);
    }
}

// A cell of one line: tabs and line breaks of a workbook cell become spaces.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

}  // namespace

std::optional<ExcelManager> ExcelManager::FromText(std::string_view text, std::string* error) {
    ExcelManager table;
    bool header = true;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Header and blank lines count too, so the number in an error matches the line in a text
        // editor.
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The exchange runs first on every line, so the first line is used up as the header even
        // when it is empty.
        if (std::exchange(header, false) || line.empty()) continue;
        std::vector<std::string> cells = Cells(line);
        // One row of the wrong width rejects the whole table; no partial result is returned.
        if (int(cells.size()) != Ruvo::Language::kLanguageColumns) {
            if (error) {
                *error = fmt::format("line {} has {} cells, not {}", lineNumber, cells.size(),
                                     Ruvo::Language::kLanguageColumns);
            }
            return std::nullopt;
        }
        table._dataArray.push_back({std::move(cells)});
    }
    return table;
}

std::string ExcelManager::ToText() const {
    std::string text;
    for (int column = 0; column < Ruvo::Language::kLanguageColumns; ++column) {
        text +=
            (column ? "\t" : "") + std::string(Ruvo::Language::NameOf(Ruvo::Language::LanguageType(column)));
    }
    text += '\n';
    for (const ExcelItem& row : _dataArray) {
        // A row is written with the cells it has, so it needs kLanguageColumns of them for
        // FromText to accept the text again.
        for (std::size_t column = 0; column < row.Items.size(); ++column)
            text += (column ? "\t" : "") + OneLine(row.Items[column]);
        text += '\n';
    }
    return text;
}

}  // namespace ExcelData
