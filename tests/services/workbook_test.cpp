// The table tool reads real workbooks: a small .xlsx that the test writes itself, with shared and
// inline strings, numbers and cells the sheet skips.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "services/language/ExcelTool.h"

namespace {

namespace fs = std::filesystem;
using Ruvo::Language::ExcelTool;

// The namespace declaration that Workbook splices into the root element of each spreadsheet part.
constexpr const char* kMain = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";

// Writes a workbook of the given parts; libzip copies each buffer when the archive closes.
void WriteZip(const fs::path& path, const std::map<std::string, std::string>& parts) {
    int error = 0;
    // Truncating starts from an empty archive, so parts of an earlier file at this path cannot
    // linger.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, text] : parts) {
        // The final 0 leaves the buffer with the caller. The source points straight into the map's
        // strings, so `parts` must stay alive and unchanged until zip_close has read them.
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

class WorkbookTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running side by side from sharing
    // files or deleting each other's.
    WorkbookTest()
        : folder_(fs::temp_directory_path() / ("drovantil-workbook-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
    }
    ~WorkbookTest() override { fs::remove_all(folder_); }

    // Wraps the given row elements in the parts a reader needs and returns the path of the file.
    // The sheet is reached by a chain: the workbook names rId7, and the relationships map rId7 to
    // worksheets/texts.xml. Neither name follows from the sheet's number, so a reader that guesses
    // sheet1.xml would fail. A second call in one test overwrites the first file.
    fs::path Workbook(const std::string& sheet) {
        const fs::path path = folder_ / "texts.xlsx";
        std::map<std::string, std::string> parts;
        parts["[Content_Types].xml"] = "<Types/>";
        parts["xl/workbook.xml"] = fmt::format(
            R"(<workbook {} xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
            R"(<sheets><sheet name="Texts" sheetId="1" r:id="rId7"/></sheets></workbook>)",
            kMain);
        parts["xl/_rels/workbook.xml.rels"] =
            R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
            R"(<Relationship Id="rId7" Type="worksheet" Target="worksheets/texts.xml"/></Relationships>)";
        // Cells refer to these entries by position from zero: 0 is Key, 1 is En, 2 is Buy split
        // over two rich text runs, 3 is Kaufen.
        parts["xl/sharedStrings.xml"] =
            fmt::format(R"(<sst {}><si><t>Key</t></si><si><t>En</t></si>)"
                        R"(<si><r><t>Bu</t></r><r><t>y</t></r></si><si><t>Kaufen</t></si></sst>)",
                        kMain);
        parts["xl/worksheets/texts.xml"] =
            fmt::format("<worksheet {}><sheetData>{}</sheetData></worksheet>", kMain, sheet);
        WriteZip(path, parts);
        return path;
    }

    fs::path folder_;
};

TEST_F(WorkbookTest, ReadsSharedInlineAndNumberCellsInTheirPlaces) {
    // The gaps are deliberate. M2 is the farthest cell to the right and M is the 13th letter, so
    // the sheet is 13 columns wide with C2 to L2 absent. Row 3 is absent too, yet row 4 has to
    // stay the fourth.
    const fs::path path = Workbook(
        R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)"
        R"(<row r="2"><c r="A2" t="s"><v>2</v></c><c r="B2" t="inlineStr"><is><t>Buy</t></is></c>)"
        R"(<c r="M2" t="s"><v>3</v></c></row>)"
        R"(<row r="4"><c r="A4"><v>120</v></c><c r="C4"><v>0.25</v></c><c r="D4" t="b"><v>1</v></c></row>)");
    int columns = 0, rows = 0;
    std::string error;
    const auto read = ExcelTool::ReadExcel(path, columns, rows, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(columns, 13);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ((*read)[0][0], "Key");
    EXPECT_EQ((*read)[1][0], "Buy");  // rich text runs joined
    EXPECT_EQ((*read)[1][1], "Buy");
    EXPECT_EQ((*read)[1][2], "");  // skipped cells are empty
    EXPECT_EQ((*read)[1][12], "Kaufen");
    EXPECT_EQ((*read)[2], std::vector<std::string>(13));  // a skipped row keeps its place
    EXPECT_EQ((*read)[3][0], "120");
    EXPECT_EQ((*read)[3][2], "0.25");
    // A cell of type b holding 1 is a boolean and reads as the word, not as the digit.
    EXPECT_EQ((*read)[3][3], "TRUE");

    const auto items = ExcelTool::CreateItemArrayWithExcel(path);
    ASSERT_TRUE(items);
    // Four rows less the header make three items, so the skipped row counts as an item as well.
    ASSERT_EQ(items->size(), 3u);  // the header row is left out
    // An item has 20 slots even though the sheet has 13 columns; column M keeps index 12.
    EXPECT_EQ((*items)[0].Items.size(), 20u);
    EXPECT_EQ((*items)[0].Items[12], "Kaufen");
}

TEST_F(WorkbookTest, AFileThatIsNotAWorkbookSaysSo) {
    int columns = 0, rows = 0;
    std::string error;
    // The three failures are distinct: a file that is no archive, an archive without the workbook
    // part, whose name must appear in the message, and a path where nothing exists.
    const fs::path text = folder_ / "notes.xlsx";
    std::ofstream(text) << "not a zip at all";
    EXPECT_FALSE(ExcelTool::ReadExcel(text, columns, rows, &error));
    EXPECT_NE(error.find("is not a readable workbook"), std::string::npos) << error;

    const fs::path zipOnly = folder_ / "other.xlsx";
    WriteZip(zipOnly, {{"readme.txt", "hello"}});
    EXPECT_FALSE(ExcelTool::ReadExcel(zipOnly, columns, rows, &error));
    EXPECT_NE(error.find("xl/workbook.xml"), std::string::npos) << error;

    EXPECT_FALSE(ExcelTool::ReadExcel(folder_ / "missing.xlsx", columns, rows, &error));
}

}  // namespace
