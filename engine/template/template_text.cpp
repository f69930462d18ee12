/*
 * Converts attribute text into lists, numbers, booleans and anchors, and fills in repetition
 * indexes. The Parse functions return nullopt for text they cannot read in full and report nothing
 * themselves, so the caller decides how to fail. Attributes live in a plain vector that is
 * searched from the front by name.
 */
#include "engine/template/template_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    Vec2 min, max;
};
// Anchors are fractions of an area, with y = 1 at the top. Every name except "stretch" stands for
// a single point, so its min and max are equal.
constexpr std::array<NamedAnchors, 10> kNamedAnchors{{
    {"center", {0.5, 0.5}, {0.5, 0.5}},
    {"top", {0.5, 1}, {0.5, 1}},
    {"bottom", {0.5, 0}, {0.5, 0}},
    {"left", {0, 0.5}, {0, 0.5}},
    {"right", {1, 0.5}, {1, 0.5}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
}};

std::string_view Trim(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative values, which a plain char may hold
    // for bytes of non-ASCII text.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// The result points into the vector, so it must not be used after an attribute is added or
// removed.
const std::string* FindAttribute(const TemplateAttributes& attributes, std::string_view name) {
    for (const TemplateAttribute& attribute : attributes) {
        if (attribute.name == name) return &attribute.value;
    }
    return nullptr;
}

// An existing name keeps its place and takes the new value, so the last call for a name wins and
// no duplicate is added.
void PutAttribute(TemplateAttributes& attributes, std::string_view name, std::string_view value) {
    for (TemplateAttribute& attribute : attributes) {
        if (attribute.name == name) {
            attribute.value = std::string(value);
            return;
        }
    }
    attributes.push_back({std::string(name), std::string(value)});
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> items;
    while (true) {
        std::size_t end = text.find(separator);
        std::string_view item = Trim(text.substr(0, end));
        // Blank items are dropped: "a, ,b" split at a comma gives "a" and "b", and an empty text
        // gives an empty list.
        if (!item.empty()) items.emplace_back(item);
        if (end == std::string_view::npos) return items;
        text.remove_prefix(end + 1);
    }
}

std::optional<std::vector<double>> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    auto separator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; };
    while (true) {
        while (at != end && separator(*at)) ++at;
        if (at == end) break;
        // std::from_chars accepts a leading minus but not a plus, so the plus is skipped by hand.
        if (*at == '+') ++at;
        double value = 0;
        auto [next, error] = std::from_chars(at, end, value);
        // A number must run up to a separator or the end of the text. "12px" stops at the "p" and
        // makes the whole list fail rather than yield 12.
        if (error != std::errc() || (next != end && !separator(*next))) return std::nullopt;
        numbers.push_back(value);
        at = next;
    }
    if (numbers.empty()) return std::nullopt;
    return numbers;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    return std::nullopt;
}

std::optional<std::array<Vec2, 2>> ParseAnchors(std::string_view text) {
    std::string_view name = Trim(text);
    for (const NamedAnchors& named : kNamedAnchors) {
        if (named.name == name) return std::array<Vec2, 2>{named.min, named.max};
    }
    std::optional<std::vector<double>> numbers = ParseNumbers(text);
    if (!numbers) return std::nullopt;
    const std::vector<double>& n = *numbers;
    // Two numbers are one point used for both min and max, so "0.5 1" equals "top". Four are min
    // x, min y, max x, max y, so "0 0 1 1" equals "stretch".
    if (n.size() == 2) return std::array<Vec2, 2>{Vec2(n[0], n[1]), Vec2(n[0], n[1])};
    if (n.size() == 4) return std::array<Vec2, 2>{Vec2(n[0], n[1]), Vec2(n[2], n[3])};
    return std::nullopt;
}

// Replaces {i}, {i+N} and {i-N} with the index plus the offset: "Slot{i+1}" with index 2 reads
// offset 1 and becomes "Slot3".
std::string SubstituteIndex(std::string_view text, int index) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t open = text.find("{i", at);
        if (open == std::string_view::npos) break;
        result.append(text.substr(at, open - at));
        std::size_t cursor = open + 2;
        int offset = 0;
        bool valid = true;
        if (cursor < text.size() && (text[cursor] == '+' || text[cursor] == '-')) {
            int sign = text[cursor] == '-' ? -1 : 1;
            auto [end, error] = std::from_chars(text.data() + cursor + 1, text.data() + text.size(), offset);
            valid = error == std::errc() && end != text.data() + cursor + 1;
            offset *= sign;
            cursor = std::size_t(end - text.data());
        }
        if (valid && cursor < text.size() && text[cursor] == '}') {
            result.append(std::to_string(index + offset));
            at = cursor + 1;
        } else {
            // Not a placeholder after all, so only "{i" is copied and the search resumes right
            // behind it. "{icon}" therefore comes out unchanged, and a real placeholder later in
            // the text is still found.
            result.append(text.substr(open, 2));
            at = open + 2;
        }
    }
    result.append(text.substr(std::min(at, text.size())));
    return result;
}

}  // namespace engine
