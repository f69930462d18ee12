#pragma once
// One shared text cipher, keyed on first use with the key the build is configured with
// (DROVANTIL_CIPHER_KEY in cmake/Settings.cmake), so the key lives in the build's settings and not
// in the code. It belongs to the current world.
#include <optional>
#include <string>
#include <string_view>

namespace Lumo {

class BlowfishSimple;

class Blowfish {
public:
    static std::string Encrypt(std::string_view plainText);
    static std::optional<std::string> Decrypt(std::string_view cipherText);

private:
    static BlowfishSimple& Shared();
};

}  // namespace Lumo
