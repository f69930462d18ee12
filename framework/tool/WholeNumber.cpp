/*
 * Exact arithmetic on whole numbers of any size, held as words of nine decimal digits (base 10^9)
 * with the lowest word first. The top word is never zero and zero itself is an empty list;
 * comparison and text output depend on this, so operations that can leave a zero on top end with
 * Trim. FromDigits cuts a text into words and ToText writes them back. Division picks between a
 * quick pass for a divisor of one word and LongQuotient for longer ones. Neither subtraction nor
 * division checks its operands: the caller must rule out a negative result and a zero divisor.
 */
#include "framework/tool/WholeNumber.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace Lumo {

namespace {

using Wide = std::uint64_t;
// The base in 64 bits, so that products and quotients with it are worked out in 64 bits.
constexpr Wide kWideBase = WholeNumber::kBase;

// Eight ASCII digits at once: each step joins neighbouring groups, from single digits up to the
// whole number, in the bytes of one machine word.
std::uint32_t ReadEightDigits(const char* digits) {
    std::uint64_t word = 0;
    std::memcpy(&word, digits, sizeof word);
    // The steps below need the first digit in the lowest byte, which a big-endian load would put
    // in the highest.
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    word -= 0x3030303030303030ULL;
    // Every second byte now holds a pair: "12345678" gives 12, 34, 56 and 78 in bytes 0, 2, 4 and
    // 6.
    word = (word * 10) + (word >> 8);
    // The first product takes 12 and 56, the second 34 and 78. Their upper halves add up to 12 *
    // 1000000 + 56 * 100 + 34 * 10000 + 78 = 12345678, which the shift brings down.
    word = (((word & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
            (((word >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
           32;
    return static_cast<std::uint32_t>(word);
}

std::uint32_t ReadDigits(const char* digits, std::size_t count) {
    // A full word is its first digit times 10^8 plus the eight digits read together. Shorter runs,
    // which occur only in a number's top word, go digit by digit. The characters are not checked
    // here.
    if (count == WholeNumber::kLimbDigits) {
        return static_cast<std::uint32_t>(digits[0] - '0') * 100'000'000 + ReadEightDigits(digits + 1);
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value * 10 + static_cast<std::uint32_t>(digits[i] - '0');
    return value;
}

// The two characters of every value from 00 to 99, in order: 37 stands at places 74 and 75.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The value must be below 10000, or the first index runs past the table. 1234 is written as pairs
// 12 and 34.
void WriteFourDigits(char* out, std::uint32_t value) {
    std::memcpy(out, &kDigitPairs[2 * (value / 100)], 2);
    std::memcpy(out + 2, &kDigitPairs[2 * (value % 100)], 2);
}

// The nine digits of one word, zero-padded.
void WriteLimb(char* out, std::uint32_t limb) {
    constexpr std::uint32_t kEightDigits = 100'000'000;
    out[0] = static_cast<char>('0' + limb / kEightDigits);
    const std::uint32_t rest = limb % kEightDigits;
    // 123456789 is written as 1, 2345 and 6789; 42 as 000000042.
    WriteFourDigits(out + 1, rest / 10'000);
    WriteFourDigits(out + 5, rest % 10'000);
}

}  // namespace

WholeNumber::WholeNumber(std::uint32_t value) {
    // Zero adds no word. A 32-bit value can need two: 4294967295 becomes 294967295 with 4 above
    // it.
    while (value != 0) {
        limbs_.push_back(value % kBase);
        value /= kBase;
    }
}

// The number is high, then low, then the given count of zeros: "12", "05" and 1 give 12050.
// Leading zeros of low are dropped only when high has nothing left, since otherwise they hold
// places.
WholeNumber WholeNumber::FromDigits(std::string_view high, std::string_view low, std::size_t zeros) {
    while (!high.empty() && high.front() == '0') high.remove_prefix(1);
    if (high.empty()) {
        while (!low.empty() && low.front() == '0') low.remove_prefix(1);
        if (low.empty()) return {};
    }
    // The parts are joined first so that every word is read from one run of text.
    boost::container::small_vector<char, 160> joined;
    // With high alone, the digits are read where they stand, without a copy.
    std::string_view digits = high;
    if (!low.empty() || zeros != 0) {
        joined.reserve(high.size() + low.size() + zeros);
        joined.insert(joined.end(), high.begin(), high.end());
        joined.insert(joined.end(), low.begin(), low.end());
        joined.insert(joined.end(), zeros, '0');
        digits = std::string_view(joined.data(), joined.size());
    }
    WholeNumber number;
    // Rounded up: 20 digits make three words, the top one with 2 digits. At least one digit is
    // left here, which keeps count - 1 from wrapping.
    const std::size_t count = (digits.size() + kLimbDigits - 1) / kLimbDigits;
    number.limbs_.resize(count);
    // The top word takes what is left over once the rest is cut into whole words.
    const std::size_t topDigits = digits.size() - (count - 1) * kLimbDigits;
    const char* next = digits.data();
    number.limbs_[count - 1] = ReadDigits(next, topDigits);
    next += topDigits;
    for (std::size_t i = count - 1; i-- > 0; next += kLimbDigits)
        number.limbs_[i] = ReadDigits(next, kLimbDigits);
    number.Trim();
    return number;
}

std::string WholeNumber::ToText() const {
    if (limbs_.empty()) return "0";
    // Only the top word goes without padding; the words below need all nine digits. The words 42
    // and 5, lowest first, give "5000000042".
    const std::string top = std::to_string(limbs_.back());
    std::string text(top.size() + (limbs_.size() - 1) * kLimbDigits, '0');
    std::memcpy(text.data(), top.data(), top.size());
    char* out = text.data() + top.size();
    for (std::size_t i = limbs_.size() - 1; i-- > 0; out += kLimbDigits) WriteLimb(out, limbs_[i]);
    return text;
}

WholeNumber& WholeNumber::operator+=(const WholeNumber& other) {
    if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size(), 0);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // At most 2 * 999999999 + 1, which fits in 32 bits.
        std::uint32_t sum = limbs_[i] + carry + (i < other.limbs_.size() ? other.limbs_[i] : 0);
        carry = sum >= kBase;
        limbs_[i] = carry ? sum - kBase : sum;
        // Past the other number's words and with no carry, the remaining words stay as they are.
        if (carry == 0 && i >= other.limbs_.size()) break;
    }
    if (carry != 0) limbs_.push_back(carry);
    return *this;
}

// This number must be at least the other, since a borrow out of the top word is lost.
WholeNumber& WholeNumber::operator-=(const WholeNumber& other) {
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint32_t take = borrow + (i < other.limbs_.size() ? other.limbs_[i] : 0);
        borrow = limbs_[i] < take;
        // The base is added before the subtraction so that the unsigned value cannot wrap.
        limbs_[i] = borrow ? limbs_[i] + kBase - take : limbs_[i] - take;
        if (borrow == 0 && i >= other.limbs_.size()) break;
    }
    // 1000000000 - 1 leaves a zero on top, which has to go.
    Trim();
    return *this;
}

WholeNumber& WholeNumber::MultiplyBy(std::uint32_t factor) {
    // Multiplying would leave words of zero, while zero must be an empty list.
    if (factor == 0) {
        limbs_.clear();
        return *this;
    }
    Wide carry = 0;
    for (std::uint32_t& limb : limbs_) {
        Wide product = Wide{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % kWideBase);
        carry = product / kWideBase;
    }
    // The factor may exceed the base, so the last carry can fill two words.
    while (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry % kWideBase));
        carry /= kWideBase;
    }
    return *this;
}

// Column by column, summing each column's products in one word: products stay below 10^18, so
// folding the sum every eight of them keeps it far from overflow.
WholeNumber operator*(const WholeNumber& a, const WholeNumber& b) {
    constexpr std::size_t kProductsPerFold = 8;
    WholeNumber product;
    if (a.IsZero() || b.IsZero()) return product;
    const auto& x = a.limbs_;
    const auto& y = b.limbs_;
    const std::size_t columns = x.size() + y.size() - 1;
    // The words start unset: the loop writes every column and the line after it the top one.
    product.limbs_.resize(columns + 1, boost::container::default_init);
    Wide carry = 0;
    for (std::size_t k = 0; k < columns; ++k) {
        // Column k takes the pairs whose indexes add up to k; these bounds keep both inside their
        // numbers. With two words each, column 1 is x[0] * y[1] + x[1] * y[0].
        const std::size_t first = k < y.size() ? 0 : k - y.size() + 1;
        const std::size_t last = std::min(k, x.size() - 1);
        // The carry in is at most about the column's height times 10^9: room is left for it.
        Wide sum = carry;
        Wide over = 0;
        std::size_t pending = 0;
        for (std::size_t i = first; i <= last; ++i) {
            sum += Wide{x[i]} * y[k - i];
            if (++pending == kProductsPerFold) {
                over += sum / kWideBase;
                sum %= kWideBase;
                pending = 0;
            }
        }
        product.limbs_[k] = static_cast<std::uint32_t>(sum % kWideBase);
        // The folded multiples of the base already count in units of the next column, so they join
        // the carry undivided.
        carry = over + sum / kWideBase;
    }
    // A product has at most as many words as both factors together, so the carry fits in one word;
    // it may be zero.
    product.limbs_[columns] = static_cast<std::uint32_t>(carry);
    product.Trim();
    return product;
}

WholeNumber operator/(const WholeNumber& dividend, const WholeNumber& divisor) {
    // Besides giving zero at once, this ensures that LongQuotient gets a dividend with at least as
    // many words as its divisor.
    if (dividend < divisor) return {};
    // LongQuotient reads the divisor's two highest words, so a single word has to be handled here.
    if (divisor.limbs_.size() == 1) {
        WholeNumber quotient = dividend;
        quotient.DivideBy(divisor.limbs_[0]);
        return quotient;
    }
    return WholeNumber::LongQuotient(dividend, divisor);
}

std::strong_ordering operator<=>(const WholeNumber& a, const WholeNumber& b) {
    // More words means a larger number only because no top word is zero.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
}

void WholeNumber::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

std::uint32_t WholeNumber::DivideBy(std::uint32_t divisor) {
    Wide rest = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        // The rest is below the divisor, so this fits in 64 bits and the quotient stays below the
        // base. 5000000042 by 7: the top word 5 gives 0, rest 5; then 5000000042 gives 714285720,
        // rest 2, which is returned.
        Wide part = rest * kWideBase + limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(part / divisor);
        rest = part % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(rest);
}

// Schoolbook long division in base 10^9. Scaling both numbers so that the divisor's top word is at
// least half the base keeps each estimated quotient word at most two above the true one.
WholeNumber WholeNumber::LongQuotient(WholeNumber dividend, WholeNumber divisor) {
    // A top word of 1 gives a scale of 500000000. The same factor on both numbers leaves the
    // quotient unchanged, and dividing by the top word plus one keeps the divisor from gaining a
    // word.
    const std::uint32_t scale = static_cast<std::uint32_t>(kWideBase / (Wide{divisor.limbs_.back()} + 1));
    dividend.MultiplyBy(scale);
    divisor.MultiplyBy(scale);
    const auto& v = divisor.limbs_;
    const std::size_t n = v.size();
    auto& u = dividend.limbs_;
    // The extra top word gives the first round a u[j + n] to read.
    u.push_back(0);

    WholeNumber quotient;
    quotient.limbs_.resize(u.size() - n, 0);
    for (std::size_t j = u.size() - n; j-- > 0;) {
        const Wide top = Wide{u[j + n]} * kWideBase + u[j + n - 1];
        Wide guess = top / v[n - 1];
        Wide rest = top % v[n - 1];
        // The divisor's second word corrects the guess. For 10^18 by 1000000001 the last round
        // starts at 1000000000, which is not a valid word, and settles at 999999999. Once rest
        // reaches the base the comparison can no longer hold, so the loop stops.
        while (guess >= kWideBase || guess * v[n - 2] > rest * kWideBase + u[j + n - 2]) {
            --guess;
            rest += v[n - 1];
            if (rest >= kWideBase) break;
        }
        std::int64_t borrow = 0;
        Wide carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Takes guess times the divisor from the current stretch of the dividend, with carry
            // for the product and borrow for the difference.
            const Wide product = guess * v[i] + carry;
            carry = product / kWideBase;
            std::int64_t word =
                std::int64_t{u[i + j]} - static_cast<std::int64_t>(product % kWideBase) + borrow;
            borrow = word < 0 ? -1 : 0;
            u[i + j] =
                static_cast<std::uint32_t>(word < 0 ? word + static_cast<std::int64_t>(kWideBase) : word);
        }
        std::int64_t word = std::int64_t{u[j + n]} - static_cast<std::int64_t>(carry) + borrow;
        if (word < 0) {
            // The guess was one too many: give the divisor back.
            --guess;
            std::uint32_t back = 0;
            for (std::size_t i = 0; i < n; ++i) {
                std::uint32_t sum = u[i + j] + v[i] + back;
                back = sum >= kBase;
                u[i + j] = back ? sum - kBase : sum;
            }
            // The word is -1 here, and adding the divisor back carries one out of the top, so it
            // becomes 0.
            word += back;
        }
        // What stays in u is the remainder of this round, below the divisor, and the next lower
        // word joins it in the next round.
        u[j + n] = static_cast<std::uint32_t>(word);
        quotient.limbs_[j] = static_cast<std::uint32_t>(guess);
    }
    quotient.Trim();
    return quotient;
}

}  // namespace Lumo
