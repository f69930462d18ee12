/*
 * Wraps OpenSSL's digest, random and Base64 block calls in spans, strings and optionals.
 * RandomBytes reports failure as false and Base64Decode as nullopt, the latter after checking the
 * text itself before the library sees it.
 */
#include "framework/dormant/cipher/CryptoServices.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>

namespace Lumo::crypto {

std::array<std::uint8_t, kSha1Bytes> Sha1(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, kSha1Bytes> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha1(), nullptr);
    return digest;
}

bool RandomBytes(std::span<std::uint8_t> out) {
    if (out.empty()) return true;
    if (RAND_bytes(out.data(), static_cast<int>(out.size())) == 1) return true;
    Wipe(out);
    return false;
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    // Four characters for every three bytes begun: 20 bytes give 4 * (22 / 3) = 28.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(std::max(written, 0)));
    return text;
}

namespace {

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    // EVP_DecodeBlock would skip white space at either end, so such text has to be refused here; a
    // third '=' fails this check too.
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!IsBase64Letter(text[i])) return std::nullopt;
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    if (text.empty()) return bytes;
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0 || std::size_t(decoded) < padding) return std::nullopt;
    // The decoder counts each '=' as a zero byte: 28 characters with one '=' decode to 21 bytes,
    // of which 20 are kept.
    bytes.resize(std::size_t(decoded) - padding);
    return bytes;
}

void Wipe(std::span<std::uint8_t> bytes) {
    if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
}

}  // namespace Lumo::crypto
