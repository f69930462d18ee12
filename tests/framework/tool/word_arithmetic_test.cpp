// Sums and products of short numbers are worked in machine words; they must give the very texts that
// the general operations give for the same values written too long for words.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/tool/GameTool.h"
#include "framework/tool/WordArithmetic.h"

namespace {

using Lumo::GameTool;
namespace words = Lumo::word_arithmetic;

constexpr std::size_t kPadding = 20;

// The same value behind leading zeros, which no machine-word path takes.
std::string BehindZeros(const std::string& number) {
    return std::string(kPadding, '0') + number;
}
// The same value with trailing zeros after its point as well.
std::string Padded(const std::string& number) {
    std::string padded = BehindZeros(number);
    if (padded.find('.') == std::string::npos) padded += '.';
    return padded + std::string(kPadding, '0');
}

class Digits {
public:
    // `count` random digits, the first not 0 unless asked; nines and zeros come often, since carries
    // and trailing zeros are where a sum goes wrong.
    std::string Make(std::size_t count, bool leadingZeroAllowed = false) {
        std::string digits;
        for (std::size_t i = 0; i < count; ++i) {
            const int pick = Between(0, 11);
            char digit = pick == 10 ? '9' : pick == 11 ? '0' : static_cast<char>('0' + pick);
            if (i == 0 && !leadingZeroAllowed && digit == '0') digit = '1';
            digits += digit;
        }
        return digits;
    }
    // A number with up to `wholeDigits` before its point and up to `fractionDigits` after it.
    std::string Number(std::size_t wholeDigits, std::size_t fractionDigits) {
        const auto whole = static_cast<std::size_t>(Between(0, static_cast<int>(wholeDigits)));
        std::string number = whole == 0 ? "0" : Make(whole);
        const auto fraction = static_cast<std::size_t>(Between(0, static_cast<int>(fractionDigits)));
        if (fraction > 0) number += "." + Make(fraction, true);
        return number;
    }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

private:
    std::mt19937_64 engine_{20240501};
};

constexpr int kRounds = 20000;

TEST(WordArithmeticTest, SumsGiveWhatTheGeneralSumGives) {
    const std::vector<std::pair<std::string, std::string>> edges{
        {"0.99999999999999", "0.00000000000001"},  // the fractions carry into the whole part
        {"999999999999999999.5", "999999999999999999.5"},
        {"0.1", "0.2"},
        {"0.25", "0.75"},
        {"1.000", "2.000"},
        {".5", "7."},
        {"", "0"},
        {"0.05", "0.00000000000005"},
        {"12", "0.30000000000000"},
    };
    for (const auto& [a, b] : edges) {
        SCOPED_TRACE(a + " + " + b);
        EXPECT_EQ(GameTool::AdditionString(a, b, 1), GameTool::AdditionString(Padded(a), Padded(b), 1));
    }
    Digits digits;
    for (int round = 0; round < kRounds; ++round) {
        const std::string a = digits.Number(words::kSumWholeDigits, words::kSumFractionDigits);
        const std::string b = digits.Number(words::kSumWholeDigits, words::kSumFractionDigits);
        ASSERT_EQ(GameTool::AdditionString(a, b, 1), GameTool::AdditionString(Padded(a), Padded(b), 1))
            << a << " + " << b;
    }
}

TEST(WordArithmeticTest, ProductsGiveWhatTheGeneralProductGives) {
    const std::vector<std::pair<std::string, std::string>> edges{
        {"9999999999999999999", "9999999999999999999"},  // the largest product of two words
        {"0.000000000000000001", "0.5"},
        {"1.5", "2"},
        {"0", "123.45"},
        {"100", "0.01"},
        {"18446744073.709551615", "18446744073.709551615"},
    };
    for (const auto& [a, b] : edges) {
        SCOPED_TRACE(a + " * " + b);
        EXPECT_EQ(GameTool::ProductString(a, b), GameTool::ProductString(BehindZeros(a), BehindZeros(b)));
    }
    Digits digits;
    for (int round = 0; round < kRounds; ++round) {
        const auto fractionDigits = static_cast<std::size_t>(digits.Between(0, words::kProductDigits));
        const std::string a = digits.Number(words::kProductDigits - fractionDigits, fractionDigits);
        const std::string b = digits.Number(words::kProductDigits / 2, words::kProductDigits / 2);
        ASSERT_EQ(GameTool::ProductString(a, b), GameTool::ProductString(BehindZeros(a), BehindZeros(b)))
            << a << " * " << b;
    }
}

}  // namespace
