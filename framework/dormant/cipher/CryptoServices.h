#pragma once
// What the text cipher takes from the platform's cryptography library: the SHA-1 digest, strong
// random bytes, and standard Base64 (with '=' padding).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::crypto {

constexpr std::size_t kSha1Bytes = 20;

std::array<std::uint8_t, kSha1Bytes> Sha1(std::span<const std::uint8_t> bytes);
// False when the library could not give strong random bytes (the buffer is then zeroed).
bool RandomBytes(std::span<std::uint8_t> out);
std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Nullopt for text that is not standard Base64.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);
// Zeroes a buffer in a way the optimiser keeps.
void Wipe(std::span<std::uint8_t> bytes);

}  // namespace Lumo::crypto
