#pragma once
// Big-number sums and products of short operands, worked in machine words with the very results of
// the general operations: a shot's damage is a dozen of these, and most of the game's numbers are
// short. Each gives nullopt when an operand's text is too long, and the caller takes the general way.
#include <cstddef>
#include <optional>
#include <string>

#include "framework/tool/NumberText.h"

namespace Lumo::word_arithmetic {

// Whole parts of up to this many characters (leading zeros count) and fractions of up to this many.
// Two such fractions add up to 15 significant digits at most, which is all that the general sum
// keeps of them, and so it keeps them exactly.
inline constexpr std::size_t kSumWholeDigits = 18;
inline constexpr std::size_t kSumFractionDigits = 14;
// Each operand of a product, whole part and fraction together.
inline constexpr std::size_t kProductDigits = 19;

// a + b, written as AdditionString writes it.
std::optional<std::string> Sum(const NumberText& a, const NumberText& b);
// The digits of a * b with both read as whole numbers of all their digits, no leading zeros ("0"
// for zero); the point goes before the last (a.fraction.size() + b.fraction.size()) of them.
std::optional<std::string> ProductDigits(const NumberText& a, const NumberText& b);

}  // namespace Lumo::word_arithmetic
