/*
 * Pins down the exact text that decimal arithmetic on digit strings, and the shortening of numbers
 * for display, must give. Many of the tests walk a table of operands and expected texts and
 * compare character by character, so a stray trailing zero fails as surely as a wrong digit. Where
 * bad input is accepted, stderr is captured around the call, so that both the fallback value and
 * the report are checked. The tests share no state and can run in any order.
 */
#include "framework/tool/GameTool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Lumo::GameTool;

// Expected results are texts, not values: "1" and "1.0" would be different answers.
struct Case {
    const char* a;
    const char* b;
    const char* expected;
};

// Repeating one digit keeps the shown figures at 1, so the long NumFormat cases differ only in
// where the point falls and which suffix is picked.
std::string Ones(std::size_t count) {
    return std::string(count, '1');
}

// A carry out of the fractions has to reach the whole part: in 1.5 + 2.7 the fractions make 1.2,
// so the whole part is 1 + 2 + 1 and the answer 4.2. When the fractions add up to exactly one, as
// in 0.5 + 0.5, no point may be left behind.
TEST(GameToolTest, SumsCarryAndCombineFractions) {
    const std::vector<Case> sums = {
        {"999", "1", "1000"},
        {"1.5", "2.7", "4.2"},
        {"0.5", "0.5", "1"},
        {"1.25", "2.5", "3.75"},
        {"0.5", "0.7", "1.2"},
        {"0", "0.000001", "0.000001"},
        {"0.1", "0.2", "0.3"},
        {"123", "0", "123"},
        {"99999999999999999999", "1", "100000000000000000000"},
        // Rounding to 15 digits reaches the next whole number, which carries.
        {"2.5", "0.4999999999999999", "3"},
        {"0.99999999999999999", "0", "1"},
    };
    for (const Case& sum : sums)
        EXPECT_EQ(GameTool::AdditionString(sum.a, sum.b, 1), sum.expected) << sum.a << " + " << sum.b;
}

// In 5.2 - 1.7 the .2 is smaller than the .7, so one is borrowed: 4 - 1 = 3 and 1.2 - 0.7 = 0.5.
// The last row takes away a decimal so far down that it is lost in the rounding to 15 digits, and
// 5 stays 5.
TEST(GameToolTest, DifferencesBorrowFromTheWholePart) {
    const std::vector<Case> differences = {
        {"10", "3", "7"},
        {"5.2", "1.7", "3.5"},
        {"5", "1.5", "3.5"},
        {"1000", "1", "999"},
        {"7", "7", "0"},
        {"1.5", "1.5", "0"},
        {"1.7", "0.2", "1.5"},
        {"100000000000000000000", "1", "99999999999999999999"},
        {"5", "0.00000000000000001", "5"},
    };
    for (const Case& difference : differences) {
        EXPECT_EQ(GameTool::AdditionString(difference.a, difference.b, 0), difference.expected)
            << difference.a << " - " << difference.b;
    }
    // Any type other than 1 takes the difference.
    EXPECT_EQ(GameTool::AdditionString("10", "3", 7), "7");
}

// The three pairs fall below zero in different ways. In 1.25 - 1.5 the whole parts are equal, so
// only the borrow for the fraction shows that the result is negative.
TEST(GameToolTest, DifferenceBelowZeroIsReportedAndGivesZero) {
    for (const Case& wrong : std::vector<Case>{{"3", "10", "0"}, {"0.5", "0.7", "0"}, {"1.25", "1.5", "0"}}) {
        // The capture sits inside the loop so that each pair must report by itself. GoogleTest
        // allows one stderr capture at a time, so it has to be read back before the next round
        // starts another.
        testing::internal::CaptureStderr();
        EXPECT_EQ(GameTool::AdditionString(wrong.a, wrong.b, 0), wrong.expected);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("below zero"), std::string::npos);
    }
}

// 1.25 * 0.4 is 125 * 4 = 500 with three decimals, 0.500, which must be trimmed to 0.5. The other
// way round, 0.001 * 0.001 leaves the single digit 1, which needs zeros in front to fill six
// decimals.
TEST(GameToolTest, ProductsAreExactWithoutTrailingZeros) {
    const std::vector<Case> products = {
        {"12", "0", "0"},
        {"0.5", "0", "0"},
        {"2.5", "4", "10"},
        {"1.25", "0.4", "0.5"},
        {"1.5", "2", "3"},
        {"0.5", "0.5", "0.25"},
        {"0.001", "0.001", "0.000001"},
        {"007", "3", "21"},
        {"123456789123456789", "987654321987654321", "121932631356500531347203169112635269"},
    };
    for (const Case& product : products) {
        EXPECT_EQ(GameTool::ProductString(product.a, product.b), product.expected)
            << product.a << " * " << product.b;
    }
}

// Fractions compare digit by digit from the point: 1.5 beats 1.25 because 5 is more than 2,
// although 25 is more than 5. Whole parts must not be compared that way, or 99 would beat 100. An
// empty second operand does not exceed 5.
TEST(GameToolTest, ComparisonReadsFractionsAndLengths) {
    struct Comparison {
        const char* a;
        const char* b;
        bool atLeast;
    };
    const std::vector<Comparison> comparisons = {
        {"1.5", "1.25", true}, {"0", "0.5", false}, {"7", "7", true},         {"1.50", "1.5", true},
        {"99", "100", false},  {"100", "99", true}, {"12.3", "12.31", false}, {"5", "", true},
    };
    for (const Comparison& c : comparisons)
        EXPECT_EQ(GameTool::IsOrReduceStrings(c.a, c.b), c.atLeast) << c.a << " >= " << c.b;
}

// Quotients keep exactly three decimals, zeros included, unlike sums and products: 10 / 4 is
// 2.500. Further digits are dropped without rounding, so 2 / 3 is 0.666.
TEST(GameToolTest, DivisionIsCutToThreeDecimals) {
    const std::vector<Case> quotients = {
        {"1", "3", "0.333"}, {"10", "4", "2.500"},   {"1.25", "5", "0.250"},     {"0", "7", "0.000"},
        {"2", "3", "0.666"}, {"5", "1000", "0.005"}, {"1", "0.001", "1000.000"}, {"12", "0.12", "100.000"},
    };
    for (const Case& q : quotients)
        EXPECT_EQ(GameTool::Division(q.a, q.b), q.expected) << q.a << " / " << q.b;

    // The divisor is written "0.0" so that zero has to be recognised by value and not by the text
    // "0". The fallback keeps the three-decimal shape.
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameTool::Division("5", "0.0"), "0.000");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("division by zero"), std::string::npos);
}

// The operand counts up to its second point: 1.5.9 is taken as 1.5, and 1.5 + 1 = 2.5. Matching
// the whole captured text also fixes that one line is written, with both operands as they were
// passed in.
TEST(GameToolTest, SecondPointIsReportedAndCut) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameTool::AdditionString("1.5.9", "1", 1), "2.5");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: num1:1.5.9  num2:1\n");
}

// Such an operand counts as zero as a whole and is not read up to the odd character: "1e5" is not
// taken as 1, so 12 + 0 = 12. A minus sign is no part of a number here either.
TEST(GameToolTest, TextThatIsNotANumberReadsAsZero) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameTool::AdditionString("12", "1e5", 1), "12");
    EXPECT_EQ(GameTool::ProductString("-3", "4"), "0");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not a number"), std::string::npos);
}

// The suffix follows from the count of whole digits, at position (digits - 1) / 3 - 1. 1234567 has
// 7 digits, so position 1, "m", with one digit before the point: 1.23m. Below 1000 the text is
// left alone, fraction included. The last row has 301 digits, which gives position 99, past the
// last suffix at 94, so an exponent is shown instead.
TEST(GameToolTest, NumFormatCutsToThreeDigitsWithSuffix) {
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"999", "999"},
        {"123.456", "123.456"},
        {"1000", "1.00k"},
        {"1234", "1.23k"},
        {"1999", "1.99k"},
        {"12345.678", "12.3k"},
        {"123456", "123k"},
        {"1234567", "1.23m"},
        {"1234567890", "1.23b"},
        {"1234567890123", "1.23t"},
        {"1230000000000000", "1.23aa"},
        {"1" + std::string(18, '0'), "1.00ab"},
        {Ones(270), "111FA"},
        {Ones(267), "111Eg"},
        {Ones(271), "1.11Fb"},
        {Ones(288), "111Fg"},
        {"123" + std::string(298, '0'), "1.23e300"},
    };
    // The label gives the length because a number of hundreds of digits is hard to tell from its
    // neighbours.
    for (const auto& [number, text] : shown)
        EXPECT_EQ(GameTool::NumFormat(number), text) << number.size() << " digits";
}

// From position 4 the names run in rows of seven: aa at 4, ba at 4 + 7 = 11, gg at 52, then Aa at
// 53. The row at 88 opens with FA in two capitals, while 89 is Fb. Position 95 is past the end and
// gives an empty text.
TEST(GameToolTest, SymbolTableRunsFromThousandsToFg) {
    EXPECT_EQ(GameTool::Symbol(0), "k");
    EXPECT_EQ(GameTool::Symbol(3), "t");
    EXPECT_EQ(GameTool::Symbol(4), "aa");
    EXPECT_EQ(GameTool::Symbol(11), "ba");
    EXPECT_EQ(GameTool::Symbol(52), "gg");
    EXPECT_EQ(GameTool::Symbol(53), "Aa");
    EXPECT_EQ(GameTool::Symbol(87), "Eg");
    EXPECT_EQ(GameTool::Symbol(88), "FA");
    EXPECT_EQ(GameTool::Symbol(89), "Fb");
    EXPECT_EQ(GameTool::Symbol(94), "Fg");
    EXPECT_EQ(GameTool::Symbol(95), "");
}

// Percent codes multiply by 100 before shortening: 123456.7 under p0 becomes 12345670, then 12.3m,
// with the sign put last. Decimals are a maximum, so 12 under N1 gains no zero. A code outside the
// known ones, such as x, p4 or f9, returns the target unchanged even when shortening is asked for.
TEST(GameToolTest, ToStringFollowsItsFormatCode) {
    struct Display {
        const char* target;
        const char* code;
        bool shorten;
        const char* expected;
    };
    const std::vector<Display> displays = {
        {"12.345", "f0", false, "12"},
        {"0.5", "F0", false, "1"},
        {"12", "n0", false, "12"},
        {"0", "f0", false, "0"},
        {"12.345", "f1", false, "12.3"},
        {"12", "N1", false, "12"},
        {"12.345", "f2", false, "12.34"},
        {"12.3", "f2", false, "12.3"},
        {"0", "p1", false, "0%"},
        {"0.5", "p0", false, "50%"},
        {"0.1234", "p1", false, "12.3%"},
        {"0.1234", "P2", false, "12.34%"},
        {"0.12345", "p3", false, "12.345%"},
        {"0.1234", "P1", false, "12.3%"},
        {"2", "p0", false, "200%"},
        {"1234567.89", "f0", true, "1.23m"},
        {"123456.7", "p0", true, "12.3m%"},
        {"0.5", "p4", true, "0.5"},
        {"1234567", "x", true, "1234567"},
        {"1234567", "", true, "1234567"},
        {"1234.5", "f9", false, "1234.5"},
    };
    for (const Display& d : displays) {
        EXPECT_EQ(GameTool::ToString(d.target, d.code, d.shorten), d.expected)
            << d.target << " as " << d.code;
    }
}

// In "v1.2.3" the .2 goes as the fraction of 1, while the .3 after it is left standing.
TEST(GameToolTest, ReplaceDropsEveryFraction) {
    EXPECT_EQ(GameTool::Replace("Attack 12.5 and 3.75% up."), "Attack 12 and 3% up.");
    EXPECT_EQ(GameTool::Replace("v1.2.3"), "v1.3");
    EXPECT_EQ(GameTool::Replace("No numbers."), "No numbers.");
}

// Zeros are stripped from the front only, and a text of nothing but zeros ends up empty, not "0".
// A negative exponent gives the base back unchanged; it does not give a reciprocal.
TEST(GameToolTest, RemoveZeroAndPower) {
    EXPECT_EQ(GameTool::RemoveZero("000120"), "120");
    EXPECT_EQ(GameTool::RemoveZero("000"), "");
    EXPECT_EQ(GameTool::PowString("1.07", 0), "1");
    EXPECT_EQ(GameTool::PowString("1.07", 1), "1.07");
    EXPECT_EQ(GameTool::PowString("1.07", -3), "1.07");
    EXPECT_EQ(GameTool::PowString("1.07", 2), "1.1449");
    EXPECT_EQ(GameTool::PowString("2", 100), "1267650600228229401496703205376");
}

}  // namespace
