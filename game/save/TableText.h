#pragma once

// Reading the compound cells of the rule tables: "key:value" pairs, ';' lists and percentages.

#include <string>
#include <string_view>
#include <vector>

namespace table_text {

// The pieces of `text` between separators; one empty piece for empty text.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The piece at `index`, or empty when there are fewer.
std::string_view Piece(std::string_view text, char separator, std::size_t index);
// "12.5%" or "12.5" as a fraction in plain digits: "0.125".
std::string PercentToFraction(std::string_view percent);
// A whole number, or `fallback` when the text is not one.
int ToInt(std::string_view text, int fallback = 0);

}  // namespace table_text
