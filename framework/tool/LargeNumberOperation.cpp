/*
 * Reads digit texts into WholeNumber values, does the arithmetic there and writes the result back
 * as text without leading zeros. Operands given as text pass through ReadWhole, so a malformed one
 * has already become zero when an operation starts. The operations keep no state between calls.
 */
#include "framework/tool/LargeNumberOperation.h"

#include <algorithm>
#include <compare>

#include <fmt/format.h>

#include "framework/tool/Console.h"
#include "framework/tool/WholeNumber.h"

namespace Lumo {

namespace {

WholeNumber ReadWhole(std::string_view digits) {
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        ConsoleError(fmt::format("not a whole number: \"{}\"", digits));
        return {};
    }
    return WholeNumber::FromDigits(digits);
}

WholeNumber Factorial(int num) {
    // The loop starts at 2, so 1, 0 and negative counts leave the product at 1.
    WholeNumber product(1);
    for (int factor = 2; factor <= num; ++factor) product.MultiplyBy(static_cast<std::uint32_t>(factor));
    return product;
}

}  // namespace

std::string LargeNumberOperation::GetStringDivide(std::string_view divisor, std::string_view dividend) {
    const WholeNumber by = ReadWhole(dividend);
    // The division of WholeNumber does not test for zero: an empty divisor would reach
    // LongQuotient, which reads its top word.
    if (by.IsZero()) {
        ConsoleError(fmt::format("division by zero: {} / {}", divisor, dividend));
        return "0";
    }
    return (ReadWhole(divisor) / by).ToText();
}

std::string LargeNumberOperation::GetStringMultiply(std::string_view num1, std::string_view num2) {
    return (ReadWhole(num1) * ReadWhole(num2)).ToText();
}

std::string LargeNumberOperation::GetStringMultiply(std::vector<std::string>& nums, bool /*isRecursion*/) {
    WholeNumber product(1);
    // A single malformed text turns the whole product into zero.
    for (const std::string& num : nums) product = product * ReadWhole(num);
    nums.clear();
    return product.ToText();
}

std::string LargeNumberOperation::GetStringAdd(const std::vector<std::string>& num) {
    WholeNumber sum;
    for (const std::string& term : num) sum += ReadWhole(term);
    return sum.ToText();
}

std::string LargeNumberOperation::GetStringSub(std::string_view num1, std::string_view num2) {
    WholeNumber difference = ReadWhole(num1);
    const WholeNumber taken = ReadWhole(num2);
    // The subtraction below would lose its last borrow if the result were negative. Equal numbers
    // pass and give "0", so an empty text means only "too small".
    if (difference < taken) return {};
    difference -= taken;
    return difference.ToText();
}

int LargeNumberOperation::CompareTwoStringNum(std::string_view num1, std::string_view num2) {
    const std::strong_ordering order = ReadWhole(num1) <=> ReadWhole(num2);
    return order > 0 ? 1 : order < 0 ? -1 : 0;
}

std::string LargeNumberOperation::GetListToString(const std::vector<char>& cNum) {
    return ReadWhole(std::string_view(cNum.data(), cNum.size())).ToText();
}

std::string LargeNumberOperation::GetFactorial(int num) {
    return Factorial(num).ToText();
}

std::string LargeNumberOperation::GetCombination(int total, int num) {
    // For 5 and 2 this is 120 / (2 * 6) = 10. With num above total, as in 3 and 5, it is 6 / (120
    // * 1), cut to 0.
    return (Factorial(total) / (Factorial(num) * Factorial(total - num))).ToText();
}

}  // namespace Lumo
