#pragma once
// Cipher-block chaining over the block cipher: each plain block is mixed with the last cipher block
// (the chaining value) before it is enciphered, so consecutive calls continue one chain. A new
// instance starts its chain at zero. EncryptBlock and DecryptBlock take part in the chain too.
#include <array>
#include <cstdint>

#include "framework/dormant/cipher/BlowfishECB.h"

namespace Lumo {

class BlowfishCBC : public BlowfishECB {
public:
    BlowfishCBC(std::span<const std::uint8_t> key, std::size_t offset, std::size_t length);

    // The chaining value as 8 bytes, in the block's half order.
    std::array<std::uint8_t, BLOCK_SIZE> IV() const;
    void SetIV(const std::array<std::uint8_t, BLOCK_SIZE>& iv) { SetIV(iv, 0); }
    // From or to 8 bytes at `offset`; a place without 8 bytes there is ignored.
    void SetIV(std::span<const std::uint8_t> bytes, std::size_t offset);
    void GetIV(std::span<std::uint8_t> bytes, std::size_t offset) const;

    int Encrypt(std::span<const std::uint8_t> input, std::size_t inPos, std::span<std::uint8_t> output,
                std::size_t outPos, std::size_t count) override;
    int Decrypt(std::span<const std::uint8_t> input, std::size_t inPos, std::span<std::uint8_t> output,
                std::size_t outPos, std::size_t count) override;
    void Invalidate() override;
    std::unique_ptr<BlowfishECB> Clone() const override;

private:
    std::uint32_t ivHi = 0, ivLo = 0;
};

}  // namespace Lumo
