// The big-number operations against GMP on random operands.
#include <gmp.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "framework/tool/GameTool.h"
#include "framework/tool/LargeNumberOperation.h"

namespace {

using Lumo::GameTool;

// Owns one GMP integer from mpz_init to mpz_clear. Copying is deleted because two objects would
// share the same digits in memory and clear them twice.
class Mpz {
public:
    Mpz() { mpz_init(value_); }
    ~Mpz() { mpz_clear(value_); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    mpz_ptr get() { return value_; }
    mpz_srcptr get() const { return value_; }

    std::string Text() const {
        // For base 10 GMP may report one digit too many, and the two extra characters leave room
        // for a sign and the closing null. The text is then cut at that null.
        std::string text(mpz_sizeinbase(value_, 10) + 2, '\0');
        mpz_get_str(text.data(), 10, value_);
        text.resize(text.find('\0'));
        return text;
    }

private:
    mpz_t value_;
};

// "12.50" gives 5 - 2 - 1 = 2: trailing zeros count as decimals.
std::size_t Decimals(const std::string& number) {
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 0 : number.size() - point - 1;
}

// The number times 10^scale; the scale must cover its decimals.
void SetScaled(Mpz& out, const std::string& number, std::size_t scale) {
    // With "1.25" and scale 4 the digits are 125, and multiplying by 10^(4 - 2) gives 12500.
    std::string digits = number;
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    mpz_set_str(out.get(), digits.c_str(), 10);
    Mpz power;
    // The subtraction is unsigned, so a scale below the number's decimals would wrap to a huge
    // exponent.
    mpz_ui_pow_ui(power.get(), 10, scale - Decimals(number));
    mpz_mul(out.get(), out.get(), power.get());
}

// A value held times 10^scale, written as a big number: no trailing zeros after the point.
std::string ScaledText(const Mpz& value, std::size_t scale) {
    std::string digits = value.Text();
    if (scale == 0) return digits;
    // Pads so that at least one digit stays before the point: 5 at scale 3 becomes "0005", then
    // "0" and "005", and in the end "0.005".
    if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - scale);
    std::string fraction = digits.substr(digits.size() - scale);
    // For a fraction of zeros only, the search gives npos, and npos + 1 is 0, so the whole
    // fraction is erased and no point is written.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? whole : whole + "." + fraction;
}

// Makes the operands. Each test passes its own fixed seed, so a failing round comes up again on
// the next run of the same build.
class RandomNumbers {
public:
    explicit RandomNumbers(std::uint64_t seed) : engine_(seed) {}

    // Both ends are included.
    std::size_t Between(std::size_t low, std::size_t high) {
        return std::uniform_int_distribution<std::size_t>(low, high)(engine_);
    }

    // Digits with runs of 0 and 9 now and then, where carries, borrows and quotient corrections hide.
    std::string Digits(std::size_t count) {
        std::string digits;
        // Style 0, about one number in four, draws its digits one by one without forced runs. In
        // the other styles about a quarter of the steps add a run.
        const int style = static_cast<int>(Between(0, 3));
        while (digits.size() < count) {
            if (style == 0 || Between(0, 3) != 0) {
                digits += static_cast<char>('0' + Between(0, 9));
            } else {
                // The run is cut to the room left, so the result has exactly the length asked for.
                digits.append(std::min(Between(1, 12), count - digits.size()),
                              Between(0, 1) != 0 ? '9' : '0');
            }
        }
        return digits;
    }

    std::string Whole(std::size_t maxDigits) {
        std::string digits = Digits(Between(1, maxDigits));
        // Strips leading zeros but keeps the last digit: "000" becomes "0", not an empty text.
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        return digits;
    }

    // A well-formed big number: no leading zeros, a fraction of one digit or more half of the time.
    std::string Number(std::size_t maxWhole, std::size_t maxDecimals) {
        // About one number in five has a plain 0 before the point, which brings in values below 1.
        // The fraction may end in zeros or consist of them, so operands such as "1.50" and "0.00"
        // do occur.
        std::string number = Between(0, 4) == 0 ? "0" : Whole(maxWhole);
        if (maxDecimals > 0 && Between(0, 1) == 1) number += "." + Digits(Between(1, maxDecimals));
        return number;
    }

private:
    std::mt19937_64 engine_;
};

constexpr int kRounds = 4000;

// The whole part of a sum or difference is exact. Its fraction is combined in double precision, so a
// difference of two fractions near 1 keeps only about 16 places after the point.
void ExpectCloseSum(const std::string& got, const Mpz& exact, std::size_t scale, const std::string& what) {
    constexpr double kFractionTolerance = 1e-15;
    const std::string expected = ScaledText(exact, scale);
    // Without a point, find gives npos and substr returns the whole text, so both forms of number
    // work.
    const auto whole = [](const std::string& number) { return number.substr(0, number.find('.')); };
    const auto fraction = [](const std::string& number) {
        const std::size_t point = number.find('.');
        // Puts a 0 before the point, so ".25" is read as 0.25.
        return point == std::string::npos ? 0.0 : std::stod("0" + number.substr(point));
    };
    // A failed ASSERT leaves only this function; the loop in the calling test goes on to its next
    // round.
    ASSERT_EQ(whole(got), whole(expected)) << what << " gave " << got << ", not " << expected;
    ASSERT_NEAR(fraction(got), fraction(expected), kFractionTolerance) << what << " gave " << got;
    // A result that has a point must also be trimmed, which the comparison by value above would
    // not notice.
    if (got.find('.') != std::string::npos) {
        ASSERT_NE(got.back(), '0') << what << " gave " << got;
    }
}

TEST(GameToolOracleTest, SumsAndDifferencesMatchExactArithmetic) {
    RandomNumbers random(1);
    for (int round = 0; round < kRounds; ++round) {
        const std::string a = random.Number(60, 9);
        const std::string b = random.Number(60, 9);
        // Sums need both operands at one scale: at scale 2, 1.5 and 0.25 are 150 and 25.
        const std::size_t scale = std::max(Decimals(a), Decimals(b));
        Mpz x, y, result;
        SetScaled(x, a, scale);
        SetScaled(y, b, scale);
        mpz_add(result.get(), x.get(), y.get());
        // The last argument chooses the operation: 1 adds, 0 subtracts.
        ExpectCloseSum(GameTool::AdditionString(a, b, 1), result, scale, a + " + " + b);
        // The subtraction is tested with the larger operand first, so the expected difference is
        // never negative.
        const bool ordered = mpz_cmp(x.get(), y.get()) >= 0;
        const std::string& larger = ordered ? a : b;
        const std::string& smaller = ordered ? b : a;
        mpz_sub(result.get(), ordered ? x.get() : y.get(), ordered ? y.get() : x.get());
        ExpectCloseSum(GameTool::AdditionString(larger, smaller, 0), result, scale, larger + " - " + smaller);
    }
}

TEST(GameToolOracleTest, ProductsMatchExactArithmetic) {
    RandomNumbers random(2);
    for (int round = 0; round < kRounds; ++round) {
        const std::string a = random.Number(90, 25);
        // Half of the second operands have at most three digits before the point, so very unequal
        // lengths are covered too.
        const std::string b = random.Number(random.Between(0, 1) != 0 ? 90 : 3, 25);
        Mpz x, y, product;
        // Each operand keeps its own scale here, since scales add up in a product: 1.5 * 0.25 is
        // 15 * 25 = 375 at scale 3, which is 0.375.
        SetScaled(x, a, Decimals(a));
        SetScaled(y, b, Decimals(b));
        mpz_mul(product.get(), x.get(), y.get());
        ASSERT_EQ(GameTool::ProductString(a, b), ScaledText(product, Decimals(a) + Decimals(b)))
            << a << " * " << b;
    }
    // Long enough that each column of the product sums hundreds of words.
    for (int round = 0; round < 20; ++round) {
        const std::string a = random.Number(4000, 30);
        // Alternates between two long operands and a long one with at most nine digits before the
        // point.
        const std::string b = random.Number(round % 2 == 0 ? 4000 : 9, 30);
        Mpz x, y, product;
        SetScaled(x, a, Decimals(a));
        SetScaled(y, b, Decimals(b));
        mpz_mul(product.get(), x.get(), y.get());
        ASSERT_EQ(GameTool::ProductString(a, b), ScaledText(product, Decimals(a) + Decimals(b)));
    }
}

TEST(GameToolOracleTest, ComparisonsMatchExactArithmetic) {
    RandomNumbers random(3);
    for (int round = 0; round < kRounds; ++round) {
        const std::string a = random.Number(30, 12);
        // Half of the pairs share a beginning, so that the digits past it decide.
        std::string b = random.Number(30, 12);
        if (random.Between(0, 1) != 0) {
            // Cuts a beginning out of a: from "12.34" it may take "12.", which loses its point and
            // becomes "12". It then either stays so or gets a new fraction, such as "12.907". A
            // cut that already holds decimals, such as "12.3", is used as it is.
            b = a.substr(0, random.Between(1, a.size()));
            if (b.back() == '.') b.pop_back();
            if (b.find('.') == std::string::npos && random.Between(0, 1) != 0) b += ".";
            if (b.back() == '.') b += random.Digits(random.Between(1, 4));
        }
        const std::size_t scale = std::max(Decimals(a), Decimals(b));
        Mpz x, y;
        SetScaled(x, a, scale);
        SetScaled(y, b, scale);
        // Asked in both directions, so equal values must give true twice and unequal ones true
        // only once.
        ASSERT_EQ(GameTool::IsOrReduceStrings(a, b), mpz_cmp(x.get(), y.get()) >= 0) << a << " >= " << b;
        ASSERT_EQ(GameTool::IsOrReduceStrings(b, a), mpz_cmp(y.get(), x.get()) >= 0) << b << " >= " << a;
    }
}

TEST(GameToolOracleTest, DivisionsMatchExactArithmetic) {
    RandomNumbers random(4);
    for (int round = 0; round < kRounds; ++round) {
        const std::string a = random.Number(80, 10);
        std::string b = random.Number(random.Between(1, 60), 10);
        // Replaces only the plain "0". A divisor such as "0.00" gets past this line and is skipped
        // by the sign check below.
        if (b == "0") b = "7";
        const std::size_t scale = std::max(Decimals(a), Decimals(b));
        Mpz x, y, quotient;
        // Three more powers of ten on the dividend make the whole quotient carry three decimals: 7
        // / 2 becomes 7000 / 2 = 3500, read as "3.500". The zeros stay, because the expected text
        // has three decimals in every case.
        SetScaled(x, a, scale + 3);
        SetScaled(y, b, scale);
        if (mpz_sgn(y.get()) == 0) continue;
        // Drops the remainder, so the third decimal is cut, not rounded.
        mpz_tdiv_q(quotient.get(), x.get(), y.get());
        std::string expected = quotient.Text();
        // Keeps a digit before the point: 1 / 8 gives 125, padded to "0125" and then written as
        // "0.125".
        if (expected.size() < 4) expected.insert(0, 4 - expected.size(), '0');
        expected.insert(expected.size() - 3, 1, '.');
        ASSERT_EQ(GameTool::Division(a, b), expected) << a << " / " << b;
    }
}

TEST(GameToolOracleTest, WholeQuotientsMatchExactArithmetic) {
    RandomNumbers random(5);
    for (int round = 0; round < 4 * kRounds; ++round) {
        const std::string a = random.Whole(200);
        // Divisors alternate between at most 20 and at most 120 digits. With dividends of 1 to 200
        // digits, some quotients are long and others are 0.
        const std::string b = random.Whole(round % 2 == 0 ? 20 : 120);
        if (b == "0") continue;
        Mpz x, y, quotient;
        mpz_set_str(x.get(), a.c_str(), 10);
        mpz_set_str(y.get(), b.c_str(), 10);
        mpz_tdiv_q(quotient.get(), x.get(), y.get());
        ASSERT_EQ(Lumo::LargeNumberOperation::GetStringDivide(a, b), quotient.Text()) << a << " / " << b;
    }
}

// The display is cut, never rounded: the value it stands for is at most the number, and one more
// unit in its last digit would be more than the number.
TEST(GameToolOracleTest, NumFormatStandsForTheNumberCut) {
    RandomNumbers random(6);
    for (int round = 0; round < kRounds; ++round) {
        std::string number = random.Whole(320);
        // Whole leaves a leading zero only in the number "0" itself, so this turns zero into 1 and
        // changes nothing else.
        if (number[0] == '0') number[0] = '1';
        const std::string shown = GameTool::NumFormat(number);
        // Up to three digits are shown as they are, without a unit.
        if (number.size() <= 3) {
            ASSERT_EQ(shown, number);
            continue;
        }
        // Everything from the first character that is neither digit nor point belongs to the unit.
        const std::size_t mantissaEnd = shown.find_first_not_of("0123456789.");
        std::string mantissa = shown.substr(0, mantissaEnd);
        const std::string unit = shown.substr(mantissaEnd);
        std::size_t power = 0;
        // An "e" followed by a digit states the power of ten directly. A unit that merely begins
        // with "e" goes on to the symbol table.
        if (unit.size() > 1 && unit[0] == 'e' && std::isdigit(static_cast<unsigned char>(unit[1]))) {
            power = std::stoul(unit.substr(1));
        } else {
            int index = 0;
            while (index < GameTool::kSymbolCount && GameTool::Symbol(index) != unit) ++index;
            ASSERT_LT(index, GameTool::kSymbolCount) << shown;
            // Symbols go up in steps of a thousand: index 0 means 10^3 and index 1 means 10^6.
            power = 3 * static_cast<std::size_t>(index + 1);
        }
        const std::size_t decimals = Decimals(mantissa);
        mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
        // The display has three digits wherever the point stands, so zeros at its end are kept.
        ASSERT_EQ(mantissa.size(), 3u) << shown;
        Mpz value, low, high, unitValue;
        mpz_set_str(value.get(), number.c_str(), 10);
        // The worth of one unit in the last shown digit. For 12345 shown as 12.3 with power 3 it
        // is 10^(3 - 1) = 100, so low is 12300, high is 12400, and the number must lie from low up
        // to but not including high.
        mpz_ui_pow_ui(unitValue.get(), 10, power - decimals);
        mpz_set_str(low.get(), mantissa.c_str(), 10);
        mpz_mul(low.get(), low.get(), unitValue.get());
        mpz_add(high.get(), low.get(), unitValue.get());
        ASSERT_LE(mpz_cmp(low.get(), value.get()), 0) << number << " shown as " << shown;
        ASSERT_GT(mpz_cmp(high.get(), value.get()), 0) << number << " shown as " << shown;
    }
}

TEST(GameToolOracleTest, PercentagesAreCutHundredfoldValues) {
    RandomNumbers random(7);
    for (int round = 0; round < kRounds; ++round) {
        const std::string a = random.Number(4, 8);
        if (a == "0") continue;
        for (std::size_t decimals = 0; decimals <= 2; ++decimals) {
            Mpz hundredfold;
            // The scale covers both the number's own decimals and the two places that a
            // hundredfold value moves, so the exponent below cannot go under zero.
            SetScaled(hundredfold, a, std::max(Decimals(a), decimals + 2));
            // Held times 10^(scale), the hundredfold value is the same digits with two fewer decimals.
            const std::size_t scale = std::max(Decimals(a), decimals + 2) - 2;
            Mpz cut, unit;
            mpz_ui_pow_ui(unit.get(), 10, scale - decimals);
            // Cuts the surplus digits. For 0.12345 with one decimal, 12345 stands at scale 3, and
            // dividing by 10^2 leaves 123, which is 12.3 percent.
            mpz_tdiv_q(cut.get(), hundredfold.get(), unit.get());
            std::string expected = cut.Text();
            if (decimals > 0) {
                // 0.0004 with two decimals leaves the digit 4, which is padded to "004" and
                // becomes "0.04".
                if (expected.size() <= decimals) expected.insert(0, decimals + 1 - expected.size(), '0');
                expected.insert(expected.size() - decimals, 1, '.');
            }
            const std::string code = "p" + std::to_string(decimals);
            const std::string shown = GameTool::ToString(a, code, false);
            // The display keeps at most the code's decimals, dropping only zeros it never had.
            ASSERT_EQ(shown.back(), '%');
            // Must hold before the scaling below, which needs a scale that covers the shown
            // decimals.
            ASSERT_LE(Decimals(shown.substr(0, shown.size() - 1)), decimals) << shown;
            Mpz got, want;
            SetScaled(got, shown.substr(0, shown.size() - 1), decimals);
            SetScaled(want, expected, decimals);
            // Compared as values, not as text, since the display may write 12.5 where the expected
            // text is 12.50.
            ASSERT_EQ(mpz_cmp(got.get(), want.get()), 0) << a << " as " << code << " gave " << shown;
        }
    }
}

}  // namespace
