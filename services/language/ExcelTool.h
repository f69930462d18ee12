#pragma once
// The table tool: reads the first sheet of an Office Open XML workbook (.xlsx) into rows of texts,
// and makes the services layer's localisation rows of it. Shared and inline strings, numbers and
// booleans are read as the cells show them; cells the sheet skips are empty.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/language/ExcelData.h"

namespace Ruvo::Language {

class ExcelTool {
public:
    using Rows = std::vector<std::vector<std::string>>;

    // The rows of the first sheet, every row as long as the longest; nullopt, with `error` saying
    // why, when the file is not a readable workbook.
    static std::optional<Rows> ReadExcel(const std::filesystem::path& filePath, int& columnNum, int& rowNum,
                                         std::string* error = nullptr);
    // One item per row after the header row, each with one cell per language column.
    static std::optional<std::vector<ExcelData::ExcelItem>> CreateItemArrayWithExcel(
        const std::filesystem::path& filePath, std::string* error = nullptr);
};

}  // namespace Ruvo::Language
