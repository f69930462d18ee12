// The text forms of field values in templates.
#include <charconv>
#include <cmath>

#include "engine/core/registry.h"

namespace engine::detail {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Numbers separated by spaces or one comma each.
template <std::size_t N>
bool ParseNumbers(std::string_view text, double (&out)[N]) {
    text = Trim(text);
    for (std::size_t i = 0; i < N; ++i) {
        // Cuts at a space, comma or tab. In "1, 2" the first pass reads "1", drops the comma and
        // leaves "2" for the next.
        const std::size_t end = text.find_first_of(" ,\t");
        auto value = ParseReal(text.substr(0, end));
        // Text that runs out early or has two commas in a row leaves an empty piece, which
        // ParseReal refuses.
        if (!value) return false;
        out[i] = *value;
        text = end == std::string_view::npos ? std::string_view{} : Trim(text.substr(end));
        if (i + 1 < N && text.starts_with(',')) text = Trim(text.substr(1));
    }
    // Extra numbers or a trailing comma remain here and fail the whole text.
    return text.empty();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    // Matches just these spellings, so "TRUE" or "yes" gives nullopt and not false.
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    return std::nullopt;
}

std::optional<long long> ParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used, so "12px" and "12.0" fail, as does a number too large for long
    // long.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ParseReal(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which the last test turns away. It ignores the
    // locale, so the decimal mark is a point.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<Color> ParseColor(std::string_view text) {
    text = Trim(text);
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const bool shortForm = text.size() == 3;
    if (!shortForm && text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha stays at 1 unless eight digits are given.
    float channels[4] = {1, 1, 1, 1};
    const std::size_t width = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        int value = 0;
        for (std::size_t j = 0; j < width; ++j) {
            const int digit = HexDigit(text[i * width + j]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // Doubles the digit, as 17 is hex 11: "#f80" gives 255, 136 and 0, the same as "#ff8800".
        if (shortForm) value *= 17;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Vec2> ParseVec2(std::string_view text) {
    double v[2];
    if (!ParseNumbers(text, v)) return std::nullopt;
    return Vec2(v[0], v[1]);
}

std::optional<Vec3> ParseVec3(std::string_view text) {
    double v[3];
    if (!ParseNumbers(text, v)) return std::nullopt;
    return Vec3(v[0], v[1], v[2]);
}

std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> items;
    // Blank text is an empty list, not a list of one empty item.
    if (Trim(text).empty()) return items;
    while (true) {
        const std::size_t semicolon = text.find(';');
        // The items are views into the caller's text and must not outlive it. Empty items are
        // kept: "a; b;" gives "a", "b" and an empty one.
        items.push_back(Trim(text.substr(0, semicolon)));
        if (semicolon == std::string_view::npos) break;
        text.remove_prefix(semicolon + 1);
    }
    return items;
}

}  // namespace engine::detail

namespace engine {

Color Color::Hex(std::string_view hex) {
    // Malformed text falls back to a default Color with no error, so use ParseColor where the
    // difference matters.
    return detail::ParseColor(hex).value_or(Color{});
}

Rect Rect::Intersect(const Rect& o) const {
    const double left = std::max(x, o.x), bottom = std::max(y, o.y);
    const double right = std::min(x + w, o.x + o.w), top = std::min(y + h, o.y + o.h);
    // Rectangles that only touch count as apart, and a miss on one axis zeroes both sizes, so
    // neither comes out negative. Spans 0 to 10 and 5 to 15 overlap from 5 with a width of 5.
    if (right <= left || top <= bottom) return {left, bottom, 0, 0};
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
