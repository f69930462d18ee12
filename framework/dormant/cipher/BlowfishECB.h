#pragma once
// The 64-bit block cipher with a key of up to 56 bytes, each block enciphered by itself. A block is
// two 32-bit halves: `hi` from its bytes 0-3 and `lo` from bytes 4-7, each first byte most significant.
//
//     Lumo::BlowfishECB cipher(key, 0, key.size());
//     cipher.Encrypt(buffer, 0, buffer, 0, buffer.size());  // in place, whole blocks only
//
// Keying costs 521 block encipherments, so key once and keep the instance. Not for sharing between
// threads: the scratch block is the instance's own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "framework/dormant/cipher/PiTables.h"

namespace Lumo {

class BlowfishECB {
public:
    static constexpr int MAX_KEY_LENGTH = 56;  // declared, not enforced: longer keys are accepted
    static constexpr int BLOCK_SIZE = 8;
    static constexpr int PBOX_ENTRIES = PiTables::kPboxEntries;
    static constexpr int SBOX_ENTRIES = PiTables::kSboxEntries;

    // A known answer from the cipher's published test vectors.
    static constexpr std::array<std::uint8_t, 8> TEST_KEY{0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10};
    static constexpr std::array<std::uint32_t, 2> TEST_VECTOR_PLAIN{0x01234567, 0x89ABCDEF};
    static constexpr std::array<std::uint32_t, 2> TEST_VECTOR_CIPHER{0x0ACEAB0F, 0xC6A0A28D};

    // Keys with `length` bytes of `key` from `offset` on; a length of 0 leaves the initial tables.
    BlowfishECB(std::span<const std::uint8_t> key, std::size_t offset, std::size_t length);
    virtual ~BlowfishECB() = default;

    void Initialize(std::span<const std::uint8_t> key, std::size_t offset, std::size_t length);

    // One block, through the scratch block and this class's Encrypt or Decrypt.
    void EncryptBlock(std::uint32_t hi, std::uint32_t lo, std::uint32_t& outHi, std::uint32_t& outLo);
    void DecryptBlock(std::uint32_t hi, std::uint32_t lo, std::uint32_t& outHi, std::uint32_t& outLo);

    // Process `count` rounded down to whole blocks, and return how many bytes that was. Input and
    // output may be the same buffer at the same place. A range that does not lie within its buffer
    // returns -1 and touches nothing.
    virtual int Encrypt(std::span<const std::uint8_t> input, std::size_t inPos,
                        std::span<std::uint8_t> output, std::size_t outPos, std::size_t count);
    virtual int Decrypt(std::span<const std::uint8_t> input, std::size_t inPos,
                        std::span<std::uint8_t> output, std::size_t outPos, std::size_t count);

    // Whether one of the S-boxes holds a value twice; worked out on the first read after keying.
    bool IsWeakKey();
    // Zeroes the tables and the scratch block; the instance runs on, with a zero schedule.
    virtual void Invalidate();
    virtual std::unique_ptr<BlowfishECB> Clone() const;

    // Keys with TEST_KEY, then enciphers and deciphers the test vector.
    static bool RunSelfTest();

protected:
    void EncipherHalves(std::uint32_t& hi, std::uint32_t& lo) const;
    void DecipherHalves(std::uint32_t& hi, std::uint32_t& lo) const;
    // Whole blocks of `count`, or -1 when either range leaves its buffer.
    static int WholeBlocks(std::size_t inSize, std::size_t inPos, std::size_t outSize, std::size_t outPos,
                           std::size_t count);
    static std::uint32_t ReadHalf(const std::uint8_t* bytes);
    static void WriteHalf(std::uint32_t half, std::uint8_t* bytes);

    std::array<std::uint8_t, BLOCK_SIZE> block{};

private:
    std::uint32_t Round(std::uint32_t x) const;

    std::array<std::uint32_t, PBOX_ENTRIES> pbox{};
    std::array<std::uint32_t, SBOX_ENTRIES> sbox1{}, sbox2{}, sbox3{}, sbox4{};
    int isWeakKey = -1;  // -1 not yet tested, 0 not weak, 1 weak
};

}  // namespace Lumo
