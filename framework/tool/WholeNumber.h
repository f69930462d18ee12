#pragma once
// The exact arithmetic under the big-number texts: a non-negative whole number held in machine
// words of nine decimal digits each, so that reading and writing text costs no base conversion.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/container/small_vector.hpp>

namespace Lumo {

class WholeNumber {
public:
    static constexpr std::uint32_t kBase = 1'000'000'000;
    static constexpr std::size_t kLimbDigits = 9;

    WholeNumber() = default;
    explicit WholeNumber(std::uint32_t value);

    // The number whose decimal digits are `high`, then `low`, then `zeros` zeros. Both texts must
    // hold digits only; leading zeros are allowed.
    static WholeNumber FromDigits(std::string_view high, std::string_view low = {}, std::size_t zeros = 0);

    bool IsZero() const { return limbs_.empty(); }
    // Digits without leading zeros: "0" for zero.
    std::string ToText() const;

    WholeNumber& operator+=(const WholeNumber& other);
    // The difference must not fall below zero.
    WholeNumber& operator-=(const WholeNumber& other);
    WholeNumber& MultiplyBy(std::uint32_t factor);
    friend WholeNumber operator*(const WholeNumber& a, const WholeNumber& b);
    // The whole quotient, cut towards zero; the divisor must not be zero.
    friend WholeNumber operator/(const WholeNumber& dividend, const WholeNumber& divisor);

    friend std::strong_ordering operator<=>(const WholeNumber& a, const WholeNumber& b);
    friend bool operator==(const WholeNumber& a, const WholeNumber& b) = default;

private:
    // Sixteen words keep the game's numbers and their products off the heap.
    using Limbs = boost::container::small_vector<std::uint32_t, 16>;

    void Trim();
    std::uint32_t DivideBy(std::uint32_t divisor);
    static WholeNumber LongQuotient(WholeNumber dividend, WholeNumber divisor);

    Limbs limbs_;  // least significant first, no zero words on top
};

}  // namespace Lumo
