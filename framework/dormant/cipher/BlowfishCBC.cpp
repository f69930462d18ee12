#include "framework/dormant/cipher/BlowfishCBC.h"

namespace Lumo {

BlowfishCBC::BlowfishCBC(std::span<const std::uint8_t> key, std::size_t offset, std::size_t length)
    : BlowfishECB(key, offset, length) {}

std::array<std::uint8_t, BlowfishECB::BLOCK_SIZE> BlowfishCBC::IV() const {
    std::array<std::uint8_t, BLOCK_SIZE> iv{};
    GetIV(iv, 0);
    return iv;
}

void BlowfishCBC::SetIV(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < BLOCK_SIZE) return;
    ivHi = ReadHalf(&bytes[offset]);
    ivLo = ReadHalf(&bytes[offset + 4]);
}

void BlowfishCBC::GetIV(std::span<std::uint8_t> bytes, std::size_t offset) const {
    if (offset > bytes.size() || bytes.size() - offset < BLOCK_SIZE) return;
    WriteHalf(ivHi, &bytes[offset]);
    WriteHalf(ivLo, &bytes[offset + 4]);
}

int BlowfishCBC::Encrypt(std::span<const std::uint8_t> input, std::size_t inPos,
                         std::span<std::uint8_t> output, std::size_t outPos, std::size_t count) {
    const int whole = WholeBlocks(input.size(), inPos, output.size(), outPos, count);
    for (int done = 0; done < whole; done += BLOCK_SIZE) {
        std::uint32_t hi = ReadHalf(&input[inPos + done]) ^ ivHi;
        std::uint32_t lo = ReadHalf(&input[inPos + done + 4]) ^ ivLo;
        EncipherHalves(hi, lo);
        WriteHalf(hi, &output[outPos + done]);
        WriteHalf(lo, &output[outPos + done + 4]);
        ivHi = hi;
        ivLo = lo;
    }
    return whole;
}

int BlowfishCBC::Decrypt(std::span<const std::uint8_t> input, std::size_t inPos,
                         std::span<std::uint8_t> output, std::size_t outPos, std::size_t count) {
    const int whole = WholeBlocks(input.size(), inPos, output.size(), outPos, count);
    for (int done = 0; done < whole; done += BLOCK_SIZE) {
        const std::uint32_t cipherHi = ReadHalf(&input[inPos + done]);
        const std::uint32_t cipherLo = ReadHalf(&input[inPos + done + 4]);
        std::uint32_t hi = cipherHi, lo = cipherLo;
        DecipherHalves(hi, lo);
        WriteHalf(hi ^ ivHi, &output[outPos + done]);
        WriteHalf(lo ^ ivLo, &output[outPos + done + 4]);
        ivHi = cipherHi;
        ivLo = cipherLo;
    }
    return whole;
}

void BlowfishCBC::Invalidate() {
    BlowfishECB::Invalidate();
    ivHi = ivLo = 0;
}

std::unique_ptr<BlowfishECB> BlowfishCBC::Clone() const {
    return std::make_unique<BlowfishCBC>(*this);
}

}  // namespace Lumo
