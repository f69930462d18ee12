/*
 * Does arithmetic on numbers held as decimal text, so their size is not bound by a machine type.
 * Operands are read into NumberText; sums and products first try word_arithmetic and go on to
 * WholeNumber when it gives no result. Products, comparisons and quotients work on digits, while
 * AdditionString's slower path takes fractions through double and rounds them to 15 significant
 * digits. An extra point, a negative difference or a zero divisor is reported through
 * ConsoleError, and a value is still returned.
 */
#include "framework/tool/GameTool.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <compare>
#include <cstdint>

#include <fmt/format.h>

#include "framework/tool/Console.h"
#include "framework/tool/NumberText.h"
#include "framework/tool/WholeNumber.h"
#include "framework/tool/WordArithmetic.h"

namespace Lumo {

namespace {

// What a double keeps of a decimal fraction, and so what a sum keeps of its fractions.
constexpr int kSignificantDigits = 15;

struct Operands {
    NumberText a;
    NumberText b;
};

Operands ReadOperands(std::string_view num1, std::string_view num2) {
    Operands operands{NumberText::Read(num1), NumberText::Read(num2)};
    if (operands.a.extraPoint || operands.b.extraPoint) {
        ConsoleError(fmt::format("num1:{}  num2:{}", num1, num2));
    }
    return operands;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
    // A text of zeros becomes empty, so 0, 000 and an empty whole part compare as equal.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

// The number times 10^(its fraction length + zeros), as a whole number.
WholeNumber AllDigits(const NumberText& number, std::size_t zeros = 0) {
    return WholeNumber::FromDigits(number.whole, number.fraction, zeros);
}

// Compares digit texts from the left; no arithmetic is needed to order two big numbers.
std::strong_ordering Compare(const NumberText& a, const NumberText& b) {
    const std::string_view wholeA = WithoutLeadingZeros(a.whole);
    const std::string_view wholeB = WithoutLeadingZeros(b.whole);
    // With leading zeros gone, the longer whole part is the larger number, and at equal length
    // text order is number order.
    if (wholeA.size() != wholeB.size()) return wholeA.size() <=> wholeB.size();
    if (const int order = wholeA.compare(wholeB); order != 0) return order <=> 0;
    const std::size_t decimals = std::max(a.fraction.size(), b.fraction.size());
    for (std::size_t i = 0; i < decimals; ++i) {
        // A missing digit counts as 0, so 1.5 equals 1.50.
        const char digitA = i < a.fraction.size() ? a.fraction[i] : '0';
        const char digitB = i < b.fraction.size() ? b.fraction[i] : '0';
        if (digitA != digitB) return digitA <=> digitB;
    }
    return std::strong_ordering::equal;
}

double FractionValue(std::string_view fraction) {
    if (fraction.empty()) return 0;
    std::string text = "0.";
    text += fraction;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A value in [0, 2) rounded to 15 significant digits, split into its whole part and the digits
// after its point, without trailing zeros and never with an exponent. Rounding can reach the next
// whole number (0.9999999999999999 is 1), and that carry belongs to the whole part.
struct RoundedFraction {
    std::uint32_t whole = 0;
    std::string digits;
};

RoundedFraction RoundToSignificant(double value) {
    std::array<char, 40> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t mark = text.find('e');
    std::string_view power = text.substr(mark + 1);
    // from_chars does not accept a plus sign.
    if (power.front() == '+') power.remove_prefix(1);
    int exponent = 0;
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    // The point at index 1 is skipped, which leaves 15 digits in a row.
    std::string mantissa(text.substr(0, 1));
    mantissa += text.substr(2, mark - 2);

    RoundedFraction rounded;
    // 1.25 has exponent 0, so one digit goes to whole and 25 remains after the cut below.
    if (exponent >= 0) {
        const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
        std::from_chars(mantissa.data(), mantissa.data() + wholeDigits, rounded.whole);
        rounded.digits = mantissa.substr(wholeDigits);
    } else {
        // 0.05 is 5e-02, so one zero goes before the mantissa and the digits end up as 05.
        rounded.digits.assign(static_cast<std::size_t>(-exponent - 1), '0');
        rounded.digits += mantissa;
    }
    // When the digits are all zeros, find_last_not_of gives npos, and npos + 1 wraps to 0, which
    // erases the lot.
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    return rounded;
}

// Puts the point before the last `decimals` digits and drops the zeros that end the fraction.
std::string WithPoint(std::string digits, std::size_t decimals) {
    if (decimals == 0) return digits;
    // 5 with three decimals is padded to 0005 and becomes 0.005, so a digit always stands before
    // the point.
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    const std::size_t point = digits.size() - decimals;
    const std::size_t lastKept = digits.find_last_not_of('0');
    // A fraction of zeros goes together with its point: 1500 with two decimals gives 15.
    if (lastKept == std::string::npos || lastKept < point) {
        digits.resize(point);
        return digits;
    }
    digits.resize(lastKept + 1);
    digits.insert(point, 1, '.');
    return digits;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Type 1 adds; any other value subtracts num2 from num1, with 0 as the answer when that would fall
// below zero.
std::string GameTool::AdditionString(std::string_view num1, std::string_view num2, int type) {
    const auto [a, b] = ReadOperands(num1, num2);
    const bool isSum = type == 1;
    if (isSum) {
        if (auto sum = word_arithmetic::Sum(a, b)) return std::move(*sum);
    }
    if (!isSum && Compare(a, b) < 0) {
        ConsoleError(fmt::format("difference below zero: {} - {}", num1, num2));
        return "0";
    }
    // Whole parts and fractions are worked out apart, so a large whole part takes no precision
    // from the fraction.
    WholeNumber result = WholeNumber::FromDigits(a.whole);
    const WholeNumber other = WholeNumber::FromDigits(b.whole);
    const double fractionA = FractionValue(a.fraction);
    const double fractionB = FractionValue(b.fraction);
    double fraction = 0;
    if (isSum) {
        result += other;
        fraction = fractionA + fractionB;
    } else {
        result -= other;
        fraction = fractionA - fractionB;
    }
    if (fraction == 0) return result.ToText();
    // 5.25 - 3.75 gives whole 2 and fraction -0.5; borrowing turns them into 1 and 0.5, written
    // 1.5.
    if (fraction < 0) {
        // The whole part is at least 1 here: the difference was checked not to fall below zero.
        result -= WholeNumber(1);
        fraction += 1;
    }
    // Rounding removes the noise of double: 0.3 - 0.1 comes out as 0.19999999999999998 and is
    // written 0.2. A whole part carries over: fractions 0.75 and 0.5 make 1.25, which adds 1 to
    // the result.
    RoundedFraction rounded = RoundToSignificant(fraction);
    result += WholeNumber(rounded.whole);
    std::string text = result.ToText();
    if (!rounded.digits.empty()) {
        text += '.';
        text += rounded.digits;
    }
    return text;
}

std::string GameTool::ProductString(std::string_view num1, std::string_view num2) {
    const auto [a, b] = ReadOperands(num1, num2);
    // The points are ignored while multiplying and put back by this count: 1.5 * 0.25 is 15 * 25 =
    // 375 with three decimals, so 0.375.
    const std::size_t decimals = a.fraction.size() + b.fraction.size();
    if (auto digits = word_arithmetic::ProductDigits(a, b)) return WithPoint(std::move(*digits), decimals);
    const WholeNumber product = AllDigits(a) * AllDigits(b);
    return WithPoint(product.ToText(), decimals);
}

bool GameTool::IsOrReduceStrings(std::string_view num1, std::string_view num2) {
    const auto [a, b] = ReadOperands(num1, num2);
    // Equal numbers give true as well, so 1 against 1.0 does.
    return Compare(a, b) >= 0;
}

std::string GameTool::Division(std::string_view num1, std::string_view num2) {
    constexpr std::size_t kDecimals = 3;
    const auto [a, b] = ReadOperands(num1, num2);
    // Both scaled to whole numbers by the longer fraction, and the dividend by 1000 more.
    const std::size_t scale = std::max(a.fraction.size(), b.fraction.size());
    // For 1 / 0.3 the scale is 1, the divisor 3 and the dividend 10000; the quotient 3333 is
    // written 3.333.
    const WholeNumber divisor = AllDigits(b, scale - b.fraction.size());
    if (divisor.IsZero()) {
        ConsoleError(fmt::format("division by zero: {} / {}", num1, num2));
        return "0.000";
    }
    const WholeNumber dividend = AllDigits(a, scale + kDecimals - a.fraction.size());
    std::string quotient = (dividend / divisor).ToText();
    // 1 / 200 gives quotient 5, padded to 0005 and written 0.005. Ending zeros stay, so 6 / 2 is
    // 3.000.
    if (quotient.size() <= kDecimals) quotient.insert(0, kDecimals + 1 - quotient.size(), '0');
    quotient.insert(quotient.size() - kDecimals, 1, '.');
    return quotient;
}

// Drops the fractions of numbers inside a text: 12.50K becomes 12K. A point without a digit on
// both sides stays.
std::string GameTool::Replace(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    bool inWholePart = false;  // the last character kept is a digit before any point
    for (std::size_t i = 0; i < value.size();) {
        const bool startsFraction =
            value[i] == '.' && inWholePart && i + 1 < value.size() && IsDigit(value[i + 1]);
        if (startsFraction) {
            for (++i; i < value.size() && IsDigit(value[i]);) ++i;
            // With the flag cleared a second point is kept, so 1.2.3 becomes 1.3.
            inWholePart = false;
            continue;
        }
        inWholePart = IsDigit(value[i]);
        text += value[i++];
    }
    return text;
}

std::string GameTool::RemoveZero(std::string_view str) {
    const std::size_t first = str.find_first_not_of('0');
    // Zeros alone give an empty text, and 0.5 gives .5.
    return first == std::string_view::npos ? std::string{} : std::string(str.substr(first));
}

// Squares power at each step and multiplies it into result where p has a 1 bit: for p = 5, result
// takes f and, two squarings later, f^4. A p of 1 or below, other than 0, gives back the text of f
// unchanged.
std::string GameTool::PowString(std::string_view f, int p) {
    if (p == 0) return "1";
    if (p <= 1) return std::string(f);
    std::string power(f);
    std::string result = "1";
    for (int left = p;; left /= 2) {
        if (left % 2 == 1) result = ProductString(result, power);
        // Leaving here spares a last squaring, the largest one, that no product would use.
        if (left < 2) break;
        power = ProductString(power, power);
    }
    return result;
}

}  // namespace Lumo
