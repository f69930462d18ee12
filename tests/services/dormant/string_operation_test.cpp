/*
 * Checks arithmetic on decimal strings in two ways. A table of small pairs fixes the expected text
 * of each result, including negative differences and a zero divisor, and forty random pairs are
 * then compared with GMP. The oracle parses both texts, applies whichever GMP function it is
 * handed and prints the answer, so one helper serves sum, difference, product, quotient and
 * remainder.
 */
#include <gtest/gtest.h>

#include <gmp.h>

#include <random>
#include <string>

#include "services/dormant/digits/StringOperation.h"

namespace {

using Ruvo::UI::StringOperation;

// What GMP makes of one operation on two decimal texts.
std::string Oracle(const std::string& a, const std::string& b, void (*op)(mpz_ptr, mpz_srcptr, mpz_srcptr)) {
    mpz_t x, y, result;
    mpz_init_set_str(x, a.c_str(), 10);
    mpz_init_set_str(y, b.c_str(), 10);
    mpz_init(result);
    op(result, x, y);
    // The size GMP gives leaves out the sign and the terminator, hence the 2 extra, and may be one
    // digit too large. Cutting at the first NUL removes the slack: -87 needs 2 + 2 characters, and
    // the NUL is found at index 3.
    std::string text(mpz_sizeinbase(result, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, result);
    text.resize(text.find('\0'));
    mpz_clears(x, y, result, nullptr);
    return text;
}

TEST(StringOperation, WorksTheKnownSums) {
    struct Case {
        std::string a, b, add, sub, mut, quotient, remainder;
        int order;
    };
    const std::vector<Case> cases{
        {"999", "1", "1000", "998", "999", "999", "0", 1},
        {"0", "0", "0", "0", "0", "", "", 0},
        {"5", "123456", "123461", "-123451", "617280", "0", "5", -1},
        {"100", "99", "199", "1", "9900", "1", "1", 1},
        {"99", "100", "199", "-1", "9900", "0", "99", -1},
        {"12", "99", "111", "-87", "1188", "0", "12", -1},
        {"123456", "5", "123461", "123451", "617280", "24691", "1", 1},
        {"3", "5", "8", "-2", "15", "0", "3", -1},
        {"10", "5", "15", "5", "50", "2", "0", 1},
        {"10", "9", "19", "1", "90", "1", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " and " + c.b);
        EXPECT_EQ(StringOperation::num1BiggerThanNum2(c.a, c.b), c.order);
        EXPECT_EQ(StringOperation::Add(c.a, c.b), c.add);
        EXPECT_EQ(StringOperation::Sub(c.a, c.b), c.sub);
        EXPECT_EQ(StringOperation::Mut(c.a, c.b), c.mut);
        // A zero divisor must give no value at all, so the empty quotient and remainder in the 0
        // and 0 row are never compared.
        if (c.b == "0") {
            EXPECT_EQ(StringOperation::Des(c.a, c.b), std::nullopt);
        } else {
            EXPECT_EQ(StringOperation::Des(c.a, c.b), std::pair(c.quotient, c.remainder));
        }
    }
    EXPECT_EQ(StringOperation::InitString("7", "1234"), "0007");
    EXPECT_EQ(StringOperation::RemoveZero("000120"), "120");
    // Only leading zeros go, and a text made of nothing else becomes empty, not "0".
    EXPECT_EQ(StringOperation::RemoveZero("000"), "");
    StringOperation::Main({});
}

// Long operands against GMP.
TEST(StringOperation, AgreesWithTheOracleOnLongNumbers) {
    std::mt19937_64 random(5);
    auto digits = [&](int length) {
        // The first digit is 1 to 9, so an operand has no leading zero and is never 0, which is
        // why the division below must yield a value.
        std::string text(1, char('1' + random() % 9));
        while (int(text.size()) < length) text += char('0' + random() % 10);
        return text;
    };
    for (int i = 0; i < 40; ++i) {
        const std::string a = digits(1 + int(random() % 60)), b = digits(1 + int(random() % 40));
        EXPECT_EQ(StringOperation::Add(a, b), Oracle(a, b, mpz_add));
        EXPECT_EQ(StringOperation::Sub(a, b), Oracle(a, b, mpz_sub));
        EXPECT_EQ(StringOperation::Mut(a, b), Oracle(a, b, mpz_mul));
        const auto division = StringOperation::Des(a, b);
        ASSERT_TRUE(division);
        EXPECT_EQ(division->first, Oracle(a, b, mpz_tdiv_q));
        EXPECT_EQ(division->second, Oracle(a, b, mpz_tdiv_r));
    }
}

}  // namespace
