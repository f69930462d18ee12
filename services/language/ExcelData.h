#pragma once
// The services layer's localisation table as the game packages it: rows of texts, column i in the
// language of LanguageType value i, column 0 the key. "DataAssets/LanguageConfig.tsv" holds it as
// tab-separated lines under a header line; the table tool makes such rows from a workbook.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ExcelData {

struct ExcelItem {
    std::vector<std::string> Items;
};

struct ExcelManager {
    std::vector<ExcelItem> _dataArray;

    // The rows of a packaged table; nullopt when a row has not one cell per column.
    static std::optional<ExcelManager> FromText(std::string_view text, std::string* error = nullptr);
    std::string ToText() const;
};

// Where the table tool finds its workbooks and images and writes the asset, below a project folder.
struct ExcelConfig {
    static std::filesystem::path excelsFolderPath(const std::filesystem::path& dataPath) {
        return dataPath / "Morvel/Language/Excels/";
    }
    static std::filesystem::path imgFolderPath(const std::filesystem::path& dataPath) {
        return dataPath / "Pindrel/Language/Imgs/";
    }
    static std::filesystem::path assetPath(const std::filesystem::path& contentFolder) {
        return contentFolder / "DataAssets/";
    }
};

}  // namespace ExcelData
