/*
 * Fills numbered placeholders in one pass from left to right. Inserted arguments are not scanned
 * again, and braces that form no valid placeholder are copied as they stand.
 */
#include "framework/language/CompositeFormat.h"

#include <charconv>

namespace Lumo {

namespace {

// The argument index of a placeholder that starts at `open`, and where it ends; false when it is none.
bool ReadPlaceholder(std::string_view text, std::size_t open, std::size_t& index, std::size_t& close) {
    close = text.find('}', open);
    if (close == std::string_view::npos) return false;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    // "{0:N2}" and "{0,5}" both give index 0; the part after the mark is ignored.
    const std::size_t end = inside.find_first_of(":,");
    const std::string_view digits = inside.substr(0, end);
    if (digits.empty()) return false;
    auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Every character must be read as a digit, so "{0x}" is no placeholder, nor is an index too
    // large for size_t.
    return error == std::errc() && stop == digits.data() + digits.size();
}

}  // namespace

std::string CompositeFormat(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces are tested first, so "{{0}}" gives "{0}" and not an argument.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        std::size_t index = 0, close = 0;
        // With one argument, "{1}" fails the range test and stays in the text.
        if (c == '{' && ReadPlaceholder(text, i, index, close) && index < args.size()) {
            out += args[index];
            i = close;
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace Lumo
