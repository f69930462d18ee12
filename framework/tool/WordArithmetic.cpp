/*
 * Works short decimal sums and products in unsigned 64-bit words and writes the results back as
 * text. Both entry points check operand lengths before they read a digit, and those limits keep
 * the later steps from overflowing. Sum handles whole parts and fractions in separate words, while
 * ProductDigits joins each operand's digits into one word, multiplies to 128 bits and converts
 * that to decimal.
 */
#include "framework/tool/WordArithmetic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace Lumo::word_arithmetic {

namespace {

constexpr std::size_t kWordDigits = 19;
// Entries run from 10^0 to 10^19, the largest power that fits in 64 bits. The multiplication after
// the last entry wraps, which unsigned arithmetic allows, and its result is not stored.
constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, kWordDigits + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// Digits only, as the reader has checked; at most 19 of them.
std::uint64_t ReadWord(std::string_view digits) {
    // Empty text gives 0, so a number without a fraction needs no special case.
    std::uint64_t value = 0;
    for (char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

// Pads with zeros on the left up to width: 5 with width 2 becomes 05.
void AppendWord(std::string& out, std::uint64_t value, std::size_t width = 0) {
    std::array<char, kWordDigits + 1> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    const auto written = static_cast<std::size_t>(end - buffer.data());
    if (written < width) out.append(width - written, '0');
    out.append(buffer.data(), written);
}

// A product of two words, in four 32-bit words, most significant first.
using Wide = std::array<std::uint32_t, 4>;
constexpr std::uint64_t kLow32 = 0xffff'ffff;

Wide Multiply(std::uint64_t x, std::uint64_t y) {
    const std::uint64_t xLow = x & kLow32, xHigh = x >> 32, yLow = y & kLow32, yHigh = y >> 32;
    const std::uint64_t lowLow = xLow * yLow, lowHigh = xLow * yHigh, highLow = xHigh * yLow;
    // Three terms below 2^32 cannot overflow the sum; its upper half is the carry into high.
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLow32) + (highLow & kLow32);
    const std::uint64_t high = xHigh * yHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
    return {static_cast<std::uint32_t>(high >> 32), static_cast<std::uint32_t>(high),
            static_cast<std::uint32_t>(middle), static_cast<std::uint32_t>(lowLow)};
}

// Nine decimal digits per step, by long division of the 32-bit words.
std::string WideText(Wide number) {
    constexpr std::uint64_t kChunk = 1'000'000'000;
    constexpr std::size_t kChunkDigits = 9;
    std::array<std::uint32_t, 5> chunks{};  // least significant first; 10^38 needs five
    std::size_t count = 0;
    // Runs at least once, so zero yields one chunk and the text 0.
    do {
        std::uint64_t remainder = 0;
        for (std::uint32_t& word : number) {
            // The remainder is below 10^9, so the quotient always fits back into 32 bits.
            const std::uint64_t current = (remainder << 32) | word;
            word = static_cast<std::uint32_t>(current / kChunk);
            remainder = current % kChunk;
        }
        chunks[count++] = static_cast<std::uint32_t>(remainder);
    } while (std::any_of(number.begin(), number.end(), [](std::uint32_t word) { return word != 0; }));
    std::string text;
    AppendWord(text, chunks[count - 1]);
    // Lower chunks need their zeros: 5000000012 splits into 5 and 12, and the 12 must be written
    // 000000012.
    for (std::size_t i = count - 1; i-- > 0;) AppendWord(text, chunks[i], kChunkDigits);
    return text;
}

}  // namespace

std::optional<std::string> Sum(const NumberText& a, const NumberText& b) {
    if (a.whole.size() > kSumWholeDigits || b.whole.size() > kSumWholeDigits ||
        a.fraction.size() > kSumFractionDigits || b.fraction.size() > kSumFractionDigits) {
        return std::nullopt;
    }
    std::uint64_t whole = ReadWord(a.whole) + ReadWord(b.whole);
    const std::size_t decimals = std::max(a.fraction.size(), b.fraction.size());
    // Scales both fractions to the longer length: 1.75 + 2.5 adds 75 + 50 = 125, which reaches
    // 100, so one is carried and the result is 4.25.
    std::uint64_t fraction = ReadWord(a.fraction) * kPowersOfTen[decimals - a.fraction.size()] +
                             ReadWord(b.fraction) * kPowersOfTen[decimals - b.fraction.size()];
    if (fraction >= kPowersOfTen[decimals]) {
        ++whole;
        fraction -= kPowersOfTen[decimals];
    }
    std::string text;
    AppendWord(text, whole);
    if (fraction == 0) return text;
    std::size_t kept = decimals;
    // Ends because fraction is not zero here. The width keeps leading zeros: 0.020 + 0.030 leaves
    // 50 of three decimals, cut to 5 of two, written 0.05.
    for (; fraction % 10 == 0; --kept) fraction /= 10;
    text += '.';
    AppendWord(text, fraction, kept);
    return text;
}

// The text can be shorter than the number of decimals: 0.1 * 0.1 gives 1 with two decimals, so
// placing the point may need added zeros.
std::optional<std::string> ProductDigits(const NumberText& a, const NumberText& b) {
    if (a.whole.size() + a.fraction.size() > kProductDigits ||
        b.whole.size() + b.fraction.size() > kProductDigits) {
        return std::nullopt;
    }
    const auto allDigits = [](const NumberText& number) {
        return ReadWord(number.whole) * kPowersOfTen[number.fraction.size()] + ReadWord(number.fraction);
    };
    return WideText(Multiply(allDigits(a), allDigits(b)));
}

}  // namespace Lumo::word_arithmetic
