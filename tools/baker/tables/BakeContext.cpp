/*
 * Loads the bakers' input from JSON and keeps what they produce. The constructor reads the curves,
 * the handwritten tables and the texts; bakers then look values up, emit tables and add texts made
 * from patterns. Lookups do not return a default: a missing name, a wrong type or a duplicate
 * throws through Fail, which ends the bake with a message. Tables can be read back only after they
 * have been emitted, so the order of the bakers matters.
 */
#include "BakeContext.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace {

constexpr std::string_view kCurvesFile = "curves.json";
// Marks the text keys that are patterns or their parts; Fill puts it in front of the name it is
// given.
constexpr char kPatternMark = '@';

boost::json::value ParseFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) BakeContext::Fail("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    boost::json::parse_options options;
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    // Passing an error code instead of letting the parser throw lets the message carry the file's
    // path.
    boost::system::error_code error;
    boost::json::value json = boost::json::parse(text.str(), error, {}, options);
    if (error) BakeContext::Fail(path.string() + ": " + error.message());
    return json;
}

}  // namespace

BakeContext::BakeContext(std::filesystem::path source) {
    std::filesystem::path tables = source / "zipconfig";
    _curves = ParseFile(tables / kCurvesFile);
    for (const auto& entry : std::filesystem::directory_iterator(tables)) {
        // The curves share the folder but are looked up by member path, so they are kept out of
        // the tables, which must be arrays.
        if (entry.path().extension() != ".json" || entry.path().filename() == kCurvesFile) continue;
        boost::json::value rows = ParseFile(entry.path());
        if (!rows.is_array()) Fail(entry.path().string() + ": a table is a list of rows");
        _handwritten.emplace(entry.path().stem().string(), std::move(rows.get_array()));
    }
    ReadTexts(source / "Info" / "texts");
}

void BakeContext::ReadTexts(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the order of AllTexts the same from one
    // machine to another.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        boost::json::value json = ParseFile(file);
        if (!json.is_object()) Fail(file.string() + ": texts are an object of key: [five texts]");
        for (const auto& [key, value] : json.get_object()) {
            if (!value.is_array() || value.get_array().size() != kLanguageCount) {
                Fail(fmt::format("{}: {} needs {} texts", file.string(), std::string(key), kLanguageCount));
            }
            Texts texts;
            for (std::size_t i = 0; i < kLanguageCount; ++i) {
                if (!value.get_array()[i].is_string())
                    Fail(file.string() + ": " + std::string(key) + ": not text");
                texts[i] = value.get_array()[i].get_string();
            }
            AddText(std::string(key), std::move(texts));
        }
    }
}

const boost::json::value& BakeContext::Curve(std::string_view path) const {
    const boost::json::value* at = &_curves;
    std::string_view rest = path;
    // Each turn takes one name off the front: "levels.gold.growth" gives "levels" and leaves
    // "gold.growth". Only objects can be stepped into, not arrays, and an empty path returns the
    // whole document.
    while (!rest.empty()) {
        std::string_view name = rest.substr(0, rest.find('.'));
        rest = name.size() < rest.size() ? rest.substr(name.size() + 1) : std::string_view{};
        const boost::json::value* next = at->is_object() ? at->get_object().if_contains(name) : nullptr;
        if (!next) Fail(fmt::format("curves.json has no {}", path));
        at = next;
    }
    return *at;
}

double BakeContext::Number(std::string_view path) const {
    const boost::json::value& value = Curve(path);
    if (!value.is_number()) Fail(fmt::format("curves.json: {} is not a number", path));
    return value.to_number<double>();
}

int BakeContext::Whole(std::string_view path) const {
    // Rounds to nearest, halves away from zero, so 2.5 gives 3.
    return static_cast<int>(std::lround(Number(path)));
}

const boost::json::array& BakeContext::Handwritten(std::string_view name) const {
    auto found = _handwritten.find(std::string(name));
    if (found == _handwritten.end()) Fail(fmt::format("content/zipconfig/{}.json is missing", name));
    return found->second;
}

void BakeContext::Emit(std::string_view name, boost::json::array rows) {
    if (!_baked.emplace(std::string(name), std::move(rows)).second)
        Fail(fmt::format("{} is made twice", name));
}

// The reference stays good while later tables are emitted, since a map does not move its elements.
const boost::json::array& BakeContext::Baked(std::string_view name) const {
    auto found = _baked.find(std::string(name));
    if (found == _baked.end()) Fail(fmt::format("{} is read before it is made", name));
    return found->second;
}

// The reference points into a vector that AddText grows, so copy or use it before adding another
// text.
const Texts& BakeContext::Text(std::string_view key) const {
    auto found = _textIndex.find(key);
    if (found == _textIndex.end()) Fail(fmt::format("no texts for {}", key));
    return _texts[found->second].second;
}

void BakeContext::AddText(const std::string& key, Texts texts) {
    // The index stores the slot that the next line fills, so the two must stay together. The
    // vector keeps the order of adding, which the index by key would lose.
    if (!_textIndex.emplace(key, _texts.size()).second) Fail("the text key " + key + " comes twice");
    _texts.emplace_back(key, std::move(texts));
}

Texts BakeContext::Fill(std::string_view pattern, const std::map<std::string, Texts>& fields) const {
    Texts filled = Text(std::string(1, kPatternMark) + std::string(pattern));
    for (std::size_t language = 0; language < kLanguageCount; ++language) {
        std::string& text = filled[language];
        for (const auto& [name, values] : fields) {
            std::string mark = "{" + name + "}";
            // The search resumes after the inserted text, so a value holding its own mark cannot
            // loop for ever. Fields are filled in name order, so a mark inside a value is still
            // filled if its field comes later.
            for (auto at = text.find(mark); at != std::string::npos;
                 at = text.find(mark, at + values[language].size())) {
                text.replace(at, mark.size(), values[language]);
            }
        }
        // A brace before a letter is taken for a field nobody supplied; one before a digit, such
        // as {0}, may stay in the text.
        if (auto open = text.find('{'); open != std::string::npos && open + 1 < text.size() &&
                                        std::isalpha(static_cast<unsigned char>(text[open + 1]))) {
            Fail(fmt::format("pattern {} leaves {} unfilled", pattern, text.substr(open)));
        }
    }
    return filled;
}

Texts BakeContext::Same(const std::string& text) {
    Texts texts;
    texts.fill(text);
    return texts;
}

void BakeContext::Fail(const std::string& problem) {
    throw std::runtime_error(problem);
}

std::string Decimal(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Zeros are cut only after a decimal point, so 100 with no decimals stays "100", while 2.500
    // becomes "2.5" and 3.000 becomes "3".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative such as -0.0001 is formatted as "-0.000" and trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}

std::string WholeText(double value) {
    // Rounding first sends halves away from zero; the format alone would turn 2.5 into "2".
    return fmt::format("{:.0f}", std::round(value));
}
