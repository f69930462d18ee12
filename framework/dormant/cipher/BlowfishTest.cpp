/*
 * Enciphers and deciphers a sample under its own key, logging how long each step took, then logs
 * the recovered text and a round trip through the shared cipher.
 */
#include "framework/dormant/cipher/BlowfishTest.h"

#include <chrono>
#include <string>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/registry.h"
#include "framework/dormant/cipher/Blowfish.h"
#include "framework/dormant/cipher/BlowfishSimple.h"

ENGINE_COMPONENT(Lumo::BlowfishTest);

namespace Lumo {

namespace {

// A failed decipherment shows as the word null, so it can be told from an empty text.
std::string Shown(const std::optional<std::string>& text) {
    return text.value_or("null");
}

}  // namespace

void BlowfishTest::TestExeTime(std::string_view name, const std::function<void()>& action) {
    const auto started = std::chrono::steady_clock::now();
    action();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
    engine::Log(fmt::format("{}执行时间:{}", name, elapsed.count()));
}

void BlowfishTest::Start() {
    BlowfishSimple bfs(kKeyText);
    const std::string sOrig(kSample);
    std::string sEnc;
    std::optional<std::string> sDec;
    // The action returns nothing, so results come back through captured references; the second
    // step reads the sEnc that the first one wrote.
    TestExeTime("加密", [&] { sEnc = bfs.Encrypt(sOrig); });
    TestExeTime("解密", [&] { sDec = bfs.Decrypt(sEnc); });
    engine::Log(Shown(bfs.Decrypt(sEnc)));
    engine::Log(Blowfish::Encrypt(kSharedSample));
    engine::Log(Shown(Blowfish::Decrypt(Blowfish::Encrypt(kSharedSample))));
}

}  // namespace Lumo
