#include "framework/dormant/cipher/Blowfish.h"

#include "engine/core/world.h"
#include "framework/dormant/cipher/BlowfishSimple.h"

#ifndef DROVANTIL_CIPHER_KEY
#error "DROVANTIL_CIPHER_KEY comes from cmake/Settings.cmake"
#endif

namespace Lumo {

namespace {

struct SharedCipher {
    BlowfishSimple bfs{DROVANTIL_CIPHER_KEY};
};

}  // namespace

BlowfishSimple& Blowfish::Shared() {
    return engine::Single<SharedCipher>().bfs;
}

std::string Blowfish::Encrypt(std::string_view plainText) {
    return Shared().Encrypt(plainText);
}

std::optional<std::string> Blowfish::Decrypt(std::string_view cipherText) {
    return Shared().Decrypt(cipherText);
}

}  // namespace Lumo
