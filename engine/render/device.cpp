/*
 * Holds what a back end gets without overriding anything: pixel buffers that own their memory, and
 * textures on use that are simply made at once.
 */
#include "engine/render/device.h"

#include <cstring>

namespace engine {

namespace {

constexpr int kBytesPerPixel = 4;

}  // namespace

TextureRows::TextureRows(std::vector<std::uint8_t> packed) {
    if (packed.empty()) return;
    // The buffer moves to the heap under shared ownership, so `rows` stays valid however the
    // struct is copied or moved.
    auto held = std::make_shared<std::vector<std::uint8_t>>(std::move(packed));
    rows = held->data();
    owner = std::move(held);
}

TextureRows TextureRows::Failed(std::string error) {
    TextureRows failed;
    failed.error = std::move(error);
    return failed;
}

TextureId GraphicsDevice::CreateTextureOnUse(int width, int height, TexturePixels pixels) {
    const TextureRows made = pixels();
    const std::size_t rowBytes = std::size_t(width) * kBytesPerPixel;
    if (!made.rows || made.pitch == 0 || std::size_t(made.pitch) == rowBytes)
        return CreateTexture(width, height, made.rows);
    // Padded rows are closed up first: at width 3 and pitch 16, 12 bytes of each row are kept.
    std::vector<std::uint8_t> packed(rowBytes * height);
    for (int row = 0; row < height; ++row)
        std::memcpy(packed.data() + row * rowBytes, made.rows + std::size_t(row) * made.pitch, rowBytes);
    return CreateTexture(width, height, packed.data());
}

}  // namespace engine
