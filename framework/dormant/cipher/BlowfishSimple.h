#pragma once
// Any text in and out of a Base64 string. The key text's SHA-1 keys a chained cipher; every
// encipherment draws a fresh 8-byte chaining start, written before the cipher text, so the same text
// enciphers differently each time. The last block is padded with 1 to 8 bytes that each hold how many
// text bytes that block carries (0 to 7).
//
//     Lumo::BlowfishSimple cipher("key text");
//     std::string sealed = cipher.Encrypt("1-001,1-002");
//     std::optional<std::string> opened = cipher.Decrypt(sealed);  // nullopt for unreadable input
//
// A wrong key is not detected: it gives nullopt only when its last byte happens to exceed 7.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dormant/cipher/BlowfishCBC.h"
#include "framework/dormant/cipher/CryptoServices.h"

namespace Lumo {

class BlowfishSimple {
public:
    static constexpr std::size_t kSaltBytes = crypto::kSha1Bytes;
    static constexpr std::size_t kChecksumBytes = kSaltBytes + crypto::kSha1Bytes;

    // Unkeyed until Initialize.
    BlowfishSimple() = default;
    explicit BlowfishSimple(std::string_view keyText) { Initialize(keyText); }

    void Initialize(std::string_view keyText);
    bool IsKeyed() const { return bfc != nullptr; }

    // The Base64 text of the chaining start and the cipher text; empty when unkeyed, or when the
    // platform gives no strong random bytes.
    std::string Encrypt(std::string_view plainText);
    // The text again, or nullopt for input that is not Base64, too short, or wrongly padded.
    std::optional<std::string> Decrypt(std::string_view cipherText);

    // A fresh salt and the digest of salt and key, as Base64, drawn anew at each keying: it lets a
    // key text be checked later without keeping the key itself.
    const std::string& KeyChecksum() const { return keyChecksum; }

    static std::vector<std::uint8_t> TransformKey(std::string_view keyText);
    static std::array<std::uint8_t, crypto::kSha1Bytes> CalcKeyChecksum(std::span<const std::uint8_t> salt,
                                                                        std::span<const std::uint8_t> key);
    // False for a checksum that is not Base64 of 40 bytes, or that another key made.
    static bool VerifyKey(std::string_view keyText, std::string_view checksumText);

private:
    std::unique_ptr<BlowfishCBC> bfc;
    std::string keyChecksum;
};

}  // namespace Lumo
