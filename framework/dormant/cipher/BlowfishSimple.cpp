/*
 * Turns text into Base64 cipher text and back under a key made from a text, and makes a salted
 * checksum by which that key text can be recognised later. Initialize must come first: it builds
 * the chained cipher and the checksum, and until then Encrypt gives an empty string and Decrypt
 * nullopt. Both directions share that one cipher and set its chaining start before each run, so
 * calls on one instance must not overlap.
 */
#include "framework/dormant/cipher/BlowfishSimple.h"

#include <algorithm>

#include <openssl/crypto.h>

#include "engine/core/console.h"

namespace Lumo {

namespace {

constexpr std::size_t kBlock = BlowfishECB::BLOCK_SIZE;

}  // namespace

std::vector<std::uint8_t> BlowfishSimple::TransformKey(std::string_view keyText) {
    return {keyText.begin(), keyText.end()};
}

// At most the first 20 salt bytes count, followed by the whole key. Initialize and VerifyKey both
// come here, so that they join the two in the same way.
std::array<std::uint8_t, crypto::kSha1Bytes> BlowfishSimple::CalcKeyChecksum(
    std::span<const std::uint8_t> salt, std::span<const std::uint8_t> key) {
    std::vector<std::uint8_t> joined(salt.begin(), salt.begin() + std::min(salt.size(), kSaltBytes));
    joined.insert(joined.end(), key.begin(), key.end());
    auto digest = crypto::Sha1(joined);
    crypto::Wipe(joined);
    return digest;
}

bool BlowfishSimple::VerifyKey(std::string_view keyText, std::string_view checksumText) {
    const auto checksum = crypto::Base64Decode(checksumText);
    // Exactly 40 bytes let the salt be cut at 20 and the digest be read after it without a further
    // check.
    if (!checksum || checksum->size() != kChecksumBytes) return false;
    std::vector<std::uint8_t> key = TransformKey(keyText);
    const auto expected = CalcKeyChecksum(std::span(*checksum).first(kSaltBytes), key);
    crypto::Wipe(key);
    return CRYPTO_memcmp(expected.data(), checksum->data() + kSaltBytes, expected.size()) == 0;
}

void BlowfishSimple::Initialize(std::string_view keyText) {
    std::vector<std::uint8_t> key = TransformKey(keyText);
    auto cipherKey = crypto::Sha1(key);
    bfc = std::make_unique<BlowfishCBC>(cipherKey, 0, cipherKey.size());

    std::array<std::uint8_t, kChecksumBytes> saltAndSum{};
    if (!crypto::RandomBytes(std::span(saltAndSum).first(kSaltBytes)))
        engine::LogWarning("No strong random bytes for the key checksum's salt");
    const auto sum = CalcKeyChecksum(std::span(saltAndSum).first(kSaltBytes), key);
    std::copy(sum.begin(), sum.end(), saltAndSum.begin() + kSaltBytes);
    keyChecksum = crypto::Base64Encode(saltAndSum);

    crypto::Wipe(key);
    crypto::Wipe(cipherKey);
}

std::string BlowfishSimple::Encrypt(std::string_view plainText) {
    if (!bfc) return {};
    const std::size_t n = plainText.size();
    // There is one block more than the text fills: 13 bytes give 16, ending in three bytes of 5,
    // and 16 give 24, ending in eight bytes of 0.
    const std::size_t padded = n / kBlock * kBlock + kBlock;
    std::vector<std::uint8_t> plain(padded, static_cast<std::uint8_t>(n % kBlock));
    std::copy(plainText.begin(), plainText.end(), plain.begin());

    std::vector<std::uint8_t> output(kBlock + padded);
    // A chaining start that could be guessed would give the same text away twice: none at all, then.
    if (!crypto::RandomBytes(std::span(output).first(kBlock))) {
        crypto::Wipe(plain);
        engine::LogError("No strong random bytes for the cipher's chaining start; nothing was enciphered");
        return {};
    }
    bfc->SetIV(output, 0);
    bfc->Encrypt(plain, 0, output, kBlock, padded);
    crypto::Wipe(plain);
    return crypto::Base64Encode(output);
}

std::optional<std::string> BlowfishSimple::Decrypt(std::string_view cipherText) {
    if (!bfc) return std::nullopt;
    const auto bytes = crypto::Base64Decode(cipherText);
    if (!bytes || bytes->size() < kBlock) return std::nullopt;
    // Bytes past the last whole block are dropped: 30 bytes leave 22 after the chaining start, of
    // which 16 are deciphered.
    const std::size_t m = (bytes->size() - kBlock) / kBlock * kBlock;
    if (m == 0) return std::nullopt;
    bfc->SetIV(*bytes, 0);
    std::vector<std::uint8_t> plain(m);
    bfc->Decrypt(*bytes, kBlock, plain, 0, m);
    const std::size_t lastCount = plain.back();
    if (lastCount >= kBlock) {
        crypto::Wipe(plain);
        return std::nullopt;
    }
    // With m = 16 and a last byte of 5, the text is the first 16 - 8 + 5 = 13 bytes.
    std::string text(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(m - kBlock + lastCount));
    crypto::Wipe(plain);
    return text;
}

}  // namespace Lumo
