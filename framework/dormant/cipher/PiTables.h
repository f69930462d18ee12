#pragma once
// The cipher's starting tables: the hexadecimal digits of pi after the point, read as 32-bit words,
// the P-array's 18 first and then the four S-boxes of 256 each. They are worked out from pi itself
// the first time they are asked for and never change afterwards.
#include <array>
#include <cstdint>

namespace Lumo {

struct PiTables {
    static constexpr int kPboxEntries = 18;
    static constexpr int kSboxEntries = 256;
    static constexpr int kSboxCount = 4;
    static constexpr int kWords = kPboxEntries + kSboxCount * kSboxEntries;

    std::array<std::uint32_t, kPboxEntries> pbox{};
    std::array<std::array<std::uint32_t, kSboxEntries>, kSboxCount> sbox{};

    static const PiTables& Get();
};

}  // namespace Lumo
