#include "framework/dormant/cipher/BlowfishECB.h"

#include <algorithm>

namespace Lumo {

BlowfishECB::BlowfishECB(std::span<const std::uint8_t> key, std::size_t offset, std::size_t length) {
    Initialize(key, offset, length);
}

void BlowfishECB::Initialize(std::span<const std::uint8_t> key, std::size_t offset, std::size_t length) {
    isWeakKey = -1;
    const PiTables& initial = PiTables::Get();
    pbox = initial.pbox;
    sbox1 = initial.sbox[0];
    sbox2 = initial.sbox[1];
    sbox3 = initial.sbox[2];
    sbox4 = initial.sbox[3];
    if (length == 0) return;
    // A key that does not lie within its buffer is read as far as it does, so nothing outside is read.
    if (offset >= key.size()) return;
    length = std::min(length, key.size() - offset);

    std::size_t at = 0;
    for (std::uint32_t& entry : pbox) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = (value << 8) | key[offset + at];
            at = (at + 1) % length;
        }
        entry ^= value;
    }

    std::uint32_t hi = 0, lo = 0;
    auto fill = [&](auto& table) {
        for (std::size_t i = 0; i < table.size(); i += 2) {
            EncipherHalves(hi, lo);
            table[i] = hi;
            table[i + 1] = lo;
        }
    };
    fill(pbox);
    fill(sbox1);
    fill(sbox2);
    fill(sbox3);
    fill(sbox4);
}

std::uint32_t BlowfishECB::Round(std::uint32_t x) const {
    return ((sbox1[x >> 24] + sbox2[(x >> 16) & 0xFF]) ^ sbox3[(x >> 8) & 0xFF]) + sbox4[x & 0xFF];
}

// Two rounds to a step, so the halves need no swapping; the P-array is read into locals once.
void BlowfishECB::EncipherHalves(std::uint32_t& hi, std::uint32_t& lo) const {
    const std::array<std::uint32_t, PBOX_ENTRIES> p = pbox;
    std::uint32_t l = hi, r = lo;
    l ^= p[0];
    r ^= Round(l) ^ p[1];
    l ^= Round(r) ^ p[2];
    r ^= Round(l) ^ p[3];
    l ^= Round(r) ^ p[4];
    r ^= Round(l) ^ p[5];
    l ^= Round(r) ^ p[6];
    r ^= Round(l) ^ p[7];
    l ^= Round(r) ^ p[8];
    r ^= Round(l) ^ p[9];
    l ^= Round(r) ^ p[10];
    r ^= Round(l) ^ p[11];
    l ^= Round(r) ^ p[12];
    r ^= Round(l) ^ p[13];
    l ^= Round(r) ^ p[14];
    r ^= Round(l) ^ p[15];
    l ^= Round(r) ^ p[16];
    hi = r ^ p[17];
    lo = l;
}

void BlowfishECB::DecipherHalves(std::uint32_t& hi, std::uint32_t& lo) const {
    const std::array<std::uint32_t, PBOX_ENTRIES> p = pbox;
    std::uint32_t l = hi, r = lo;
    l ^= p[17];
    r ^= Round(l) ^ p[16];
    l ^= Round(r) ^ p[15];
    r ^= Round(l) ^ p[14];
    l ^= Round(r) ^ p[13];
    r ^= Round(l) ^ p[12];
    l ^= Round(r) ^ p[11];
    r ^= Round(l) ^ p[10];
    l ^= Round(r) ^ p[9];
    r ^= Round(l) ^ p[8];
    l ^= Round(r) ^ p[7];
    r ^= Round(l) ^ p[6];
    l ^= Round(r) ^ p[5];
    r ^= Round(l) ^ p[4];
    l ^= Round(r) ^ p[3];
    r ^= Round(l) ^ p[2];
    l ^= Round(r) ^ p[1];
    hi = r ^ p[0];
    lo = l;
}

std::uint32_t BlowfishECB::ReadHalf(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
           std::uint32_t(bytes[3]);
}

void BlowfishECB::WriteHalf(std::uint32_t half, std::uint8_t* bytes) {
    bytes[0] = std::uint8_t(half >> 24);
    bytes[1] = std::uint8_t(half >> 16);
    bytes[2] = std::uint8_t(half >> 8);
    bytes[3] = std::uint8_t(half);
}

int BlowfishECB::WholeBlocks(std::size_t inSize, std::size_t inPos, std::size_t outSize, std::size_t outPos,
                             std::size_t count) {
    const std::size_t whole = count - count % BLOCK_SIZE;
    const bool inputFits = inPos <= inSize && whole <= inSize - inPos;
    const bool outputFits = outPos <= outSize && whole <= outSize - outPos;
    if (!inputFits || !outputFits || whole > std::size_t(INT32_MAX)) return -1;
    return static_cast<int>(whole);
}

int BlowfishECB::Encrypt(std::span<const std::uint8_t> input, std::size_t inPos,
                         std::span<std::uint8_t> output, std::size_t outPos, std::size_t count) {
    const int whole = WholeBlocks(input.size(), inPos, output.size(), outPos, count);
    for (int done = 0; done < whole; done += BLOCK_SIZE) {
        std::uint32_t hi = ReadHalf(&input[inPos + done]), lo = ReadHalf(&input[inPos + done + 4]);
        EncipherHalves(hi, lo);
        WriteHalf(hi, &output[outPos + done]);
        WriteHalf(lo, &output[outPos + done + 4]);
    }
    return whole;
}

int BlowfishECB::Decrypt(std::span<const std::uint8_t> input, std::size_t inPos,
                         std::span<std::uint8_t> output, std::size_t outPos, std::size_t count) {
    const int whole = WholeBlocks(input.size(), inPos, output.size(), outPos, count);
    for (int done = 0; done < whole; done += BLOCK_SIZE) {
        std::uint32_t hi = ReadHalf(&input[inPos + done]), lo = ReadHalf(&input[inPos + done + 4]);
        DecipherHalves(hi, lo);
        WriteHalf(hi, &output[outPos + done]);
        WriteHalf(lo, &output[outPos + done + 4]);
    }
    return whole;
}

void BlowfishECB::EncryptBlock(std::uint32_t hi, std::uint32_t lo, std::uint32_t& outHi,
                               std::uint32_t& outLo) {
    WriteHalf(hi, &block[0]);
    WriteHalf(lo, &block[4]);
    Encrypt(block, 0, block, 0, BLOCK_SIZE);
    outHi = ReadHalf(&block[0]);
    outLo = ReadHalf(&block[4]);
}

void BlowfishECB::DecryptBlock(std::uint32_t hi, std::uint32_t lo, std::uint32_t& outHi,
                               std::uint32_t& outLo) {
    WriteHalf(hi, &block[0]);
    WriteHalf(lo, &block[4]);
    Decrypt(block, 0, block, 0, BLOCK_SIZE);
    outHi = ReadHalf(&block[0]);
    outLo = ReadHalf(&block[4]);
}

bool BlowfishECB::IsWeakKey() {
    if (isWeakKey == -1) {
        isWeakKey = 0;
        for (const auto* box : {&sbox1, &sbox2, &sbox3, &sbox4}) {
            std::array<std::uint32_t, SBOX_ENTRIES> sorted = *box;
            std::sort(sorted.begin(), sorted.end());
            if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) isWeakKey = 1;
        }
    }
    return isWeakKey == 1;
}

void BlowfishECB::Invalidate() {
    pbox.fill(0);
    sbox1.fill(0);
    sbox2.fill(0);
    sbox3.fill(0);
    sbox4.fill(0);
    block.fill(0);
}

std::unique_ptr<BlowfishECB> BlowfishECB::Clone() const {
    return std::make_unique<BlowfishECB>(*this);
}

bool BlowfishECB::RunSelfTest() {
    BlowfishECB cipher(TEST_KEY, 0, TEST_KEY.size());
    std::uint32_t hi = 0, lo = 0;
    cipher.EncryptBlock(TEST_VECTOR_PLAIN[0], TEST_VECTOR_PLAIN[1], hi, lo);
    if (hi != TEST_VECTOR_CIPHER[0] || lo != TEST_VECTOR_CIPHER[1]) return false;
    cipher.DecryptBlock(hi, lo, hi, lo);
    return hi == TEST_VECTOR_PLAIN[0] && lo == TEST_VECTOR_PLAIN[1];
}

}  // namespace Lumo
