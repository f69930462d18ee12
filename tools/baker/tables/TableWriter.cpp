/*
 * Turns rows of JSON into text with a fixed layout and writes it to disk only if it differs from
 * what is there. WriteTable and WriteRows first build the whole text in memory through RowsText,
 * which has Put append each row, and then pass it to WriteIfChanged. No state is kept between
 * calls, so the comparison rests on the file's present content alone.
 */
#include "TableWriter.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace {

void Put(std::string& out, const boost::json::value& value) {
    switch (value.kind()) {
        // Boost would write 1.5 as 1.5E0. Put walks arrays and objects itself so that nested
        // doubles also come through here.
        case boost::json::kind::double_: out += fmt::format("{}", value.get_double()); break;
        case boost::json::kind::array: {
            out += '[';
            const char* comma = "";
            for (const auto& item : value.get_array()) {
                out += comma;
                Put(out, item);
                comma = ", ";
            }
            out += ']';
            break;
        }
        case boost::json::kind::object: {
            out += '{';
            const char* comma = "";
            for (const auto& [key, item] : value.get_object()) {
                out += comma;
                // Serializing the key as a JSON string adds the quotes and any escapes it needs.
                out += boost::json::serialize(boost::json::value(key));
                out += ": ";
                Put(out, item);
                comma = ", ";
            }
            out += '}';
            break;
        }
        default: out += boost::json::serialize(value);
    }
}

void WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    {
        // The block closes the file before it is opened again for writing. Binary mode compares
        // and writes the exact bytes, without newline translation.
        std::ifstream existing(path, std::ios::binary);
        std::stringstream old;
        old << existing.rdbuf();
        // A file that could not be opened leaves the stream failed, so a missing table is written
        // even when the text is empty.
        if (existing && old.str() == text) return;
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string RowsText(const boost::json::array& rows) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Put(text, rows[i]);
        // JSON allows no comma after the last row. An empty list comes out as two brackets on
        // separate lines.
        text += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return text + "]";
}

}  // namespace

void WriteTable(const std::filesystem::path& path, const boost::json::array& rows) {
    WriteIfChanged(path, RowsText(rows) + "\n");
}

void WriteRows(const std::filesystem::path& path, std::string_view member, const boost::json::array& rows) {
    std::string text =
        "{" +
        boost::json::serialize(boost::json::value(boost::json::string_view(member.data(), member.size()))) +
        ": " + RowsText(rows) + "}\n";
    WriteIfChanged(path, text);
}
