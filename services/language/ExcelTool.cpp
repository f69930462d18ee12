/*
 * Reads the first sheet of an .xlsx workbook, which is a zip archive of XML parts, into rows of
 * texts. ReadExcel opens the archive, loads the shared strings, finds the sheet through the
 * workbook and its relations, and places each cell by its reference. CreateItemArrayWithExcel then
 * drops the heading row and fits the others to the language columns. Element names are mostly
 * matched by their ending or local name, so a namespace prefix does not matter there.
 */
#include "services/language/ExcelTool.h"

#include <fmt/format.h>
#include <zip.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <memory>

#include "services/language/LanguageType.h"

namespace Ruvo::Language {
namespace {

constexpr const char* kWorkbook = "xl/workbook.xml";
constexpr const char* kWorkbookRelations = "xl/_rels/workbook.xml.rels";
constexpr const char* kSharedStrings = "xl/sharedStrings.xml";
constexpr const char* kFirstSheetFallback = "xl/worksheets/sheet1.xml";

struct ZipCloser {
    // Discarding closes the archive without writing anything back, which suits one opened
    // read-only.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

std::optional<std::string> ReadEntry(zip_t* archive, const std::string& name) {
    zip_stat_t stat;
    // The size must be known here, because it sets the buffer length and the amount to read.
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file) return std::nullopt;
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    // A short read counts as a missing entry, so a truncated part is never parsed.
    if (read != zip_int64_t(stat.size)) return std::nullopt;
    return bytes;
}

bool Parse(pugi::xml_document& document, const std::optional<std::string>& text) {
    // False both for an absent entry and for malformed XML; callers do not tell the two apart.
    return text && document.load_buffer(text->data(), text->size());
}

// The text of a string item: plain <t>, or the runs of rich text one after another.
std::string ItemText(const pugi::xml_node& item) {
    std::string text;
    for (const pugi::xpath_node& piece : item.select_nodes(".//*[local-name()='t']"))
        text += piece.node().text().get();
    return text;
}

std::vector<std::string> SharedStrings(zip_t* archive) {
    std::vector<std::string> strings;
    pugi::xml_document document;
    // A workbook without this part gives an empty list rather than an error, since its cells may
    // hold only numbers or inline texts.
    if (!Parse(document, ReadEntry(archive, kSharedStrings))) return strings;
    for (const pugi::xml_node& item : document.document_element().children()) {
        // Cells refer to these strings by position, so an item without text still adds an empty
        // string; leaving it out would shift all later indices.
        if (std::string_view(item.name()).ends_with("si")) strings.push_back(ItemText(item));
    }
    return strings;
}

// The part name of the workbook's first sheet.
std::string FirstSheet(zip_t* archive) {
    pugi::xml_document workbook, relations;
    if (!Parse(workbook, ReadEntry(archive, kWorkbook)) ||
        !Parse(relations, ReadEntry(archive, kWorkbookRelations))) {
        return kFirstSheetFallback;
    }
    // select_node returns the first match in document order, so this is the sheet listed first,
    // whatever its part is called.
    const pugi::xpath_node sheet = workbook.select_node("//*[local-name()='sheet']");
    if (!sheet) return kFirstSheetFallback;
    std::string id;
    for (const pugi::xml_attribute& attribute : sheet.node().attributes()) {
        // The relation id has a namespace prefix, as in r:id; the colon in the test keeps sheetId
        // from matching.
        if (std::string_view(attribute.name()).ends_with(":id")) id = attribute.value();
    }
    for (const pugi::xml_node& relation : relations.document_element().children()) {
        if (id != relation.attribute("Id").value()) continue;
        std::string target = relation.attribute("Target").value();
        // A leading slash means a path from the archive's root: "/xl/worksheets/sheet2.xml" only
        // loses the slash. Others are relative to xl, so "worksheets/sheet1.xml" becomes
        // "xl/worksheets/sheet1.xml".
        if (target.starts_with('/')) return target.substr(1);
        return "xl/" + target;
    }
    return kFirstSheetFallback;
}

// "C7" is column 2 (from 0); -1 when the reference names none.
int ColumnOf(std::string_view reference) {
    // Letters count as digits from 1 to 26 in base 26. For "AB12", A gives 1, B gives 1 * 26 + 2 =
    // 28, the digits end the loop, and the result is column 27 from 0.
    int column = 0;
    std::size_t letters = 0;
    while (letters < reference.size() && std::isalpha(static_cast<unsigned char>(reference[letters]))) {
        column = column * 26 + (std::toupper(static_cast<unsigned char>(reference[letters])) - 'A' + 1);
        ++letters;
    }
    return letters == 0 ? -1 : column - 1;
}

std::string CellText(const pugi::xml_node& cell, const std::vector<std::string>& shared) {
    const std::string_view type = cell.attribute("t").value();
    const pugi::xml_node value = cell.child("v");
    if (type == "inlineStr") return ItemText(cell.child("is"));
    if (type == "s") {
        // The default for a missing or unreadable index is the list's size, which fails the next
        // test and so gives an empty text.
        const std::size_t index = value.text().as_ullong(shared.size());
        return index < shared.size() ? shared[index] : std::string();
    }
    if (type == "b") return value.text().as_int() ? "TRUE" : "FALSE";
    // Anything else is returned as stored, so a number comes without the cell's display format.
    return value.text().get();
}

}  // namespace

std::optional<ExcelTool::Rows> ExcelTool::ReadExcel(const std::filesystem::path& filePath, int& columnNum,
                                                    int& rowNum, std::string* error) {
    // Failures from here on leave columnNum and rowNum as the caller passed them; they are set
    // only on success.
    auto fail = [&](std::string why) -> std::optional<Rows> {
        if (error) *error = fmt::format("'{}' is not a readable workbook: {}", filePath.string(), why);
        return std::nullopt;
    };
    int code = 0;
    Archive archive(zip_open(filePath.c_str(), ZIP_RDONLY, &code));
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        std::string why = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return fail(why);
    }
    // Tells an ordinary zip file from a workbook before any part is read.
    if (zip_name_locate(archive.get(), kWorkbook, 0) < 0) return fail("it has no xl/workbook.xml");
    const std::vector<std::string> shared = SharedStrings(archive.get());
    const std::string sheetPart = FirstSheet(archive.get());
    pugi::xml_document sheet;
    if (!Parse(sheet, ReadEntry(archive.get(), sheetPart)))
        return fail("its first sheet " + sheetPart + " does not parse");

    Rows rows;
    std::size_t widest = 0;
    const pugi::xpath_node data = sheet.select_node("//*[local-name()='sheetData']");
    for (const pugi::xml_node& row : data.node().children()) {
        if (!std::string_view(row.name()).ends_with("row")) continue;
        // Rows the sheet skips stay as empty rows, so that row numbers keep their places.
        const std::size_t number = row.attribute("r").as_ullong(rows.size() + 1);
        // If rows 1 and 2 are followed by a row numbered 5, the list grows to 5 and rows 3 and 4
        // stay empty. A row without a number takes the next place.
        if (number > rows.size()) rows.resize(number);
        // Taken after the resize, which can move the rows and would leave an earlier reference
        // dangling.
        std::vector<std::string>& cells = rows[number - 1];
        for (const pugi::xml_node& cell : row.children()) {
            if (!std::string_view(cell.name()).ends_with("c")) continue;
            const int column = ColumnOf(cell.attribute("r").value());
            // A cell without a usable reference goes right after the last one placed in its row.
            const std::size_t at = column < 0 ? cells.size() : std::size_t(column);
            if (at >= cells.size()) cells.resize(at + 1);
            cells[at] = CellText(cell, shared);
        }
        widest = std::max(widest, cells.size());
    }
    // Short rows are padded with empty texts, so every row ends up columnNum wide.
    for (auto& cells : rows) cells.resize(widest);
    columnNum = int(widest);
    rowNum = int(rows.size());
    return rows;
}

std::optional<std::vector<ExcelData::ExcelItem>> ExcelTool::CreateItemArrayWithExcel(
    const std::filesystem::path& filePath, std::string* error) {
    int columns = 0, rowCount = 0;
    auto rows = ReadExcel(filePath, columns, rowCount, error);
    if (!rows) return std::nullopt;
    std::vector<ExcelData::ExcelItem> items;
    // Starts at 1 because row 0 holds the headings; a sheet with nothing else gives an empty list,
    // not a failure.
    for (std::size_t row = 1; row < rows->size(); ++row) {
        std::vector<std::string> cells = std::move((*rows)[row]);
        // Pads a narrow row with empty texts and cuts off columns beyond the languages, which
        // gives the width FromText expects.
        cells.resize(kLanguageColumns);
        items.push_back({std::move(cells)});
    }
    return items;
}

}  // namespace Ruvo::Language
