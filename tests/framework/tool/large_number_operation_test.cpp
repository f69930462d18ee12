/*
 * Checks whole-number arithmetic on digit strings, with several values far beyond 64 bits, so that
 * a result worked in machine integers would not pass. Division, list products, sums, differences
 * and comparison come first, then factorials and combinations. Much of the weight lies on the
 * edges: leading zeros, empty lists, a zero divisor and results below zero each have a fixed
 * answer.
 */
#include "framework/tool/LargeNumberOperation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Lumo::LargeNumberOperation;

// In the last row twice the divisor is 2 more than the dividend, so the quotient is 1, although
// the leading digits, 10 against 5, suggest 2.
TEST(LargeNumberOperationTest, WholeQuotientIsCutTowardsZero) {
    struct Case {
        const char* divided;
        const char* by;
        const char* quotient;
    };
    const std::vector<Case> quotients = {
        {"7", "2", "3"},
        {"0", "5", "0"},
        {"5", "7", "0"},
        {"000144", "12", "12"},
        {"1000000000000000000000", "1000000000", "1000000000000"},
        // Operands whose first quotient guess is one too many, so the divisor is added back.
        {"592592592721932631112635269000000000", "600000000123456789000000001", "987654320"},
        {"999999998999999999000000001000000000", "999999999999999999999999999", "999999998"},
        {"1000000000000000000000000000", "500000000000000000000000001", "1"},
    };
    for (const Case& q : quotients) {
        EXPECT_EQ(LargeNumberOperation::GetStringDivide(q.divided, q.by), q.quotient)
            << q.divided << " / " << q.by;
    }
    // The divisor is zero only once its leading zeros are disregarded. The call reports it and
    // returns "0".
    testing::internal::CaptureStderr();
    EXPECT_EQ(LargeNumberOperation::GetStringDivide("12", "000"), "0");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("division by zero"), std::string::npos);
}

// The list is taken by reference and is empty after the call, so a caller who still needs the
// factors must copy them first. The second call gets that emptied list and returns 1, the product
// of no factors.
TEST(LargeNumberOperationTest, ListProductUsesUpTheList) {
    std::vector<std::string> nums = {"12", "100000000000", "3"};
    EXPECT_EQ(LargeNumberOperation::GetStringMultiply(nums, false), "3600000000000");
    EXPECT_TRUE(nums.empty());
    EXPECT_EQ(LargeNumberOperation::GetStringMultiply(nums, true), "1");
    EXPECT_EQ(LargeNumberOperation::GetStringMultiply("99999999999", "0"), "0");
}

// A difference below zero gives an empty text, which keeps it apart from a true zero, "0".
// Comparison goes by value, so 0012 equals 12, and its sign tells which side is larger. An empty
// digit list still reads as "0".
TEST(LargeNumberOperationTest, SumDifferenceAndComparison) {
    EXPECT_EQ(LargeNumberOperation::GetStringAdd({"999999999", "1", "0099"}), "1000000099");
    EXPECT_EQ(LargeNumberOperation::GetStringAdd({}), "0");
    EXPECT_EQ(LargeNumberOperation::GetStringSub("1000000000000", "1"), "999999999999");
    EXPECT_EQ(LargeNumberOperation::GetStringSub("12", "19"), "");
    EXPECT_EQ(LargeNumberOperation::GetStringSub("19", "19"), "0");
    EXPECT_EQ(LargeNumberOperation::CompareTwoStringNum("0012", "12"), 0);
    EXPECT_EQ(LargeNumberOperation::CompareTwoStringNum("13", "12"), 1);
    EXPECT_EQ(LargeNumberOperation::CompareTwoStringNum("99", "100"), -1);
    EXPECT_EQ(LargeNumberOperation::GetListToString({}), "0");
    EXPECT_EQ(LargeNumberOperation::GetListToString({'0', '0', '4', '2'}), "42");
}

// Zero and negative arguments both give 1. 25! no longer fits in 64 bits, where 20! is the last
// that does. Choosing more than there are, 5 out of 3, gives 0.
TEST(LargeNumberOperationTest, FactorialAndCombination) {
    EXPECT_EQ(LargeNumberOperation::GetFactorial(-3), "1");
    EXPECT_EQ(LargeNumberOperation::GetFactorial(0), "1");
    EXPECT_EQ(LargeNumberOperation::GetFactorial(25), "15511210043330985984000000");
    EXPECT_EQ(LargeNumberOperation::GetCombination(5, 2), "10");
    EXPECT_EQ(LargeNumberOperation::GetCombination(52, 5), "2598960");
    EXPECT_EQ(LargeNumberOperation::GetCombination(100, 50), "100891344545564193334812497256");
    EXPECT_EQ(LargeNumberOperation::GetCombination(3, 5), "0");
}

}  // namespace
