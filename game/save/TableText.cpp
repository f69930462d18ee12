/*
 * Cuts table cells into views of the caller's own text, which must outlive the pieces, and turns
 * percentages and whole numbers into usable values.
 */
#include "game/save/TableText.h"

#include <charconv>

namespace table_text {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        // For the last piece `end` is npos, and substr clips the oversized count to the rest. "a;"
        // gives "a" and an empty piece.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::string_view Piece(std::string_view text, char separator, std::size_t index) {
    std::vector<std::string_view> pieces = Split(text, separator);
    return index < pieces.size() ? pieces[index] : std::string_view{};
}

std::string PercentToFraction(std::string_view percent) {
    constexpr std::size_t kPercentDigits = 2;
    if (!percent.empty() && percent.back() == '%') percent.remove_suffix(1);
    std::string_view whole = percent.substr(0, percent.find('.'));
    std::string_view fraction = whole.size() < percent.size() ? percent.substr(whole.size() + 1) : "";
    std::string digits(whole);
    // The point is moved on the digits, so nothing is rounded. "5" is padded to "05" and gives
    // "0.05"; "250" splits into "2" and "50" and gives "2.5".
    digits.insert(0, kPercentDigits > digits.size() ? kPercentDigits - digits.size() : 0, '0');
    std::string head = digits.substr(0, digits.size() - kPercentDigits);
    std::string tail = digits.substr(digits.size() - kPercentDigits) + std::string(fraction);
    while (!tail.empty() && tail.back() == '0') tail.pop_back();
    head.erase(0, head.find_first_not_of('0'));
    if (head.empty()) head = "0";
    return tail.empty() ? head : head + "." + tail;
}

int ToInt(std::string_view text, int fallback) {
    int value = 0;
    // The end check refuses trailing characters, so "12a" gives the fallback, as do empty text and
    // a number too large for int.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace table_text
