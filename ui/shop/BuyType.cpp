/*
 * Reads one bundle line from text and refuses anything malformed by returning nullopt.
 */
#include "ui/shop/BuyType.h"

#include <charconv>
#include <string>

std::optional<BuyType> engine::FieldParser<BuyType>::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    BuyType line;
    // Copied because enum_from_string needs a null-terminated string, which a view does not
    // promise.
    const std::string kind(text.substr(0, colon));
    if (!boost::describe::enum_from_string(kind.c_str(), line.type)) return std::nullopt;
    const std::string_view count = text.substr(colon + 1);
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), line.Count);
    // The number must use up the text, so "Hoe:20x" is refused.
    if (error != std::errc{} || end != count.data() + count.size()) return std::nullopt;
    return line;
}
