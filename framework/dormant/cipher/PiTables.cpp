#include "framework/dormant/cipher/PiTables.h"

#include <cstddef>
#include <vector>

namespace Lumo {

namespace {

// Fixed-point numbers: word 0 is the whole part, the others the fraction, most significant first.
using Fixed = std::vector<std::uint32_t>;

// Words kept beyond the tables, so that the rounding of every series term stays out of them.
constexpr std::size_t kGuardWords = 4;

void DivideBy(Fixed& number, std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::uint32_t& word : number) {
        const std::uint64_t current = (remainder << 32) | word;
        word = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
}

void MultiplyBy(Fixed& number, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = number.size(); i-- > 0;) {
        const std::uint64_t current = std::uint64_t(number[i]) * factor + carry;
        number[i] = static_cast<std::uint32_t>(current);
        carry = current >> 32;
    }
}

void Add(Fixed& sum, const Fixed& term) {
    std::uint64_t carry = 0;
    for (std::size_t i = sum.size(); i-- > 0;) {
        const std::uint64_t current = std::uint64_t(sum[i]) + term[i] + carry;
        sum[i] = static_cast<std::uint32_t>(current);
        carry = current >> 32;
    }
}

void Subtract(Fixed& difference, const Fixed& term) {
    std::uint64_t borrow = 0;
    for (std::size_t i = difference.size(); i-- > 0;) {
        const std::uint64_t taken = std::uint64_t(term[i]) + borrow;
        borrow = difference[i] < taken ? 1 : 0;
        difference[i] = static_cast<std::uint32_t>((std::uint64_t(difference[i]) + (borrow << 32)) - taken);
    }
}

bool IsZero(const Fixed& number) {
    for (std::uint32_t word : number)
        if (word != 0) return false;
    return true;
}

// arctan(1 / x) = 1/x - 1/(3 x^3) + 1/(5 x^5) - ...
Fixed ArctanOfInverse(std::uint32_t x, std::size_t words) {
    Fixed power(words, 0);
    power[0] = 1;
    DivideBy(power, x);
    Fixed sum = power;
    const std::uint32_t square = x * x;
    for (std::uint32_t k = 1;; ++k) {
        DivideBy(power, square);
        if (IsZero(power)) break;
        Fixed term = power;
        DivideBy(term, 2 * k + 1);
        if (k % 2 == 1) {
            Subtract(sum, term);
        } else {
            Add(sum, term);
        }
    }
    return sum;
}

// pi = 16 arctan(1/5) - 4 arctan(1/239), as Machin had it.
Fixed Pi(std::size_t fractionWords) {
    const std::size_t words = 1 + fractionWords + kGuardWords;
    Fixed pi = ArctanOfInverse(5, words);
    MultiplyBy(pi, 16);
    Fixed small = ArctanOfInverse(239, words);
    MultiplyBy(small, 4);
    Subtract(pi, small);
    return pi;
}

PiTables Compute() {
    const Fixed pi = Pi(PiTables::kWords);
    PiTables tables;
    std::size_t next = 1;  // the first word of the fraction
    for (std::uint32_t& entry : tables.pbox) entry = pi[next++];
    for (auto& box : tables.sbox)
        for (std::uint32_t& entry : box) entry = pi[next++];
    return tables;
}

}  // namespace

const PiTables& PiTables::Get() {
    // A constant worked out once for the whole process; nothing writes it afterwards.
    static const PiTables tables = Compute();
    return tables;
}

}  // namespace Lumo
