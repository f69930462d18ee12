// Reading one atlas page: Atlases/<Page>.json names the sprites and their rectangles in
// Atlases/<Page>.png. A page's "atlas" member names the atlas it belongs to when the baker had to
// split one over several pages.
#include <boost/json.hpp>

#include <array>
#include <cstring>
#include <variant>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/render/device.h"
#include "engine/render/sprite.h"
#include "engine/sdl/png_image.h"

namespace engine {
namespace {

namespace json = boost::json;

// The size in pixels taken from the image header. Sprite rectangles are checked against it, and
// the texture is created with it, before any pixel is decoded.
struct PageSize {
    int width = 0, height = 0;
};

// A PNG starts with its signature and the IHDR chunk, whose first fields are the width and height.
std::optional<PageSize> PngSize(const std::vector<std::uint8_t>& bytes) {
    constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr std::size_t kWidthAt = 16, kHeaderEnd = 24;
    // The length is tested first because the later reads rely on it: 8 signature bytes, 4 of chunk
    // length, 4 of chunk type at offset 12, then 4 each for width and height make 24.
    if (bytes.size() < kHeaderEnd ||
        !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    auto bigEndian = [&](std::size_t at) {
        // PNG stores the high byte first: 00 00 04 00 is 4 * 256 = 1024.
        return int(bytes[at]) << 24 | int(bytes[at + 1]) << 16 | int(bytes[at + 2]) << 8 | int(bytes[at + 3]);
    };
    return PageSize{bigEndian(kWidthAt), bigEndian(kWidthAt + 4)};
}

// Boost.JSON keeps whole numbers and fractions as different kinds, so 12 and 12.5 need separate
// branches. A null pointer, which if_contains gives for an absent member, yields nullopt like a
// value of the wrong kind.
std::optional<double> Number(const json::value* value) {
    if (!value) return std::nullopt;
    if (value->is_int64()) return double(value->as_int64());
    if (value->is_uint64()) return double(value->as_uint64());
    if (value->is_double()) return value->as_double();
    return std::nullopt;
}

// The numbers of an array member of exactly `count` numbers; false when present but of another form.
template <std::size_t N>
bool ReadNumbers(const json::object& sprite, std::string_view member, std::array<double, N>& into) {
    const json::value* value = sprite.if_contains(member);
    // An absent member counts as success and leaves the caller's default in `into`.
    if (!value) return true;
    const json::array* numbers = value->if_array();
    if (!numbers || numbers->size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        auto number = Number(&(*numbers)[i]);
        if (!number) return false;
        // Written as it goes, so a failure at a later element leaves `into` partly changed;
        // ReadSprite drops the whole sprite in that case.
        into[i] = *number;
    }
    return true;
}

// The sprite described by `entry`, or an explanation of what is wrong with it.
std::variant<Sprite, std::string> ReadSprite(std::string name, const json::value& entry, PageSize page) {
    const json::object* fields = entry.if_object();
    if (!fields) return std::string("is not an object");
    Sprite sprite;
    sprite.name = std::move(name);
    std::array<double, 4> rect{};
    const char* keys[] = {"x", "y", "w", "h"};
    for (std::size_t i = 0; i < rect.size(); ++i) {
        auto number = Number(fields->if_contains(keys[i]));
        if (!number) return fmt::format("lacks a number \"{}\"", keys[i]);
        rect[i] = *number;
    }
    // The conversion cuts fractions off toward zero: 10.7 becomes 10.
    sprite.x = int(rect[0]), sprite.y = int(rect[1]), sprite.width = int(rect[2]),
    sprite.height = int(rect[3]);
    // The far edge may touch the page border: on a page 128 wide, x 96 with width 32 ends at 128
    // and passes, while x 97 ends at 129 and is refused.
    if (sprite.x < 0 || sprite.y < 0 || sprite.width <= 0 || sprite.height <= 0 ||
        sprite.x + sprite.width > page.width || sprite.y + sprite.height > page.height) {
        return fmt::format("has the rectangle {} {} {} {}, outside the {} x {} page", sprite.x, sprite.y,
                           sprite.width, sprite.height, page.width, page.height);
    }
    // The centre, kept when the entry has no pivot.
    std::array<double, 2> pivot{0.5, 0.5};
    if (!ReadNumbers(*fields, "pivot", pivot)) return std::string("has a pivot that is not two numbers");
    sprite.pivot = {pivot[0], pivot[1]};
    if (!ReadNumbers(*fields, "slice", sprite.slice))
        return std::string("has a slice that is not four numbers");
    sprite.textureWidth = page.width;
    sprite.textureHeight = page.height;
    return sprite;
}

}  // namespace

// Checks the JSON and the image header before it registers anything, so a page that fails there
// leaves no texture and no atlas entry. After that, errors are per sprite: a bad entry is logged
// and skipped and the rest of the page still loads.
void Assets::LoadAtlasPage(const std::string& jsonPath) {
    // "Atlases/Town.json" gives "Town", and from it "Atlases/Town.png".
    std::string pageName = std::filesystem::path(jsonPath).stem().string();
    std::string imagePath = fmt::format("Atlases/{}.png", pageName);
    auto fail = [&](std::string_view file, std::string_view problem) {
        LogError(fmt::format("Atlas {}: {}", file, problem));
    };

    std::error_code code;
    // This overload reports bad JSON through `code` instead of throwing. A parse error, a root
    // that isn't an object and a missing "sprites" member all end as a null spriteList and meet in
    // the one check below.
    json::value document = json::parse(ReadText(jsonPath).value_or(""), code);
    const json::object* root = code ? nullptr : document.if_object();
    const json::value* spriteList = root ? root->if_contains("sprites") : nullptr;
    if (!spriteList || !spriteList->is_object()) {
        return fail(jsonPath, code ? code.message() : "has no \"sprites\" object");
    }
    std::string atlas = pageName;
    // Pages that give the same name here add their sprites to one list in atlases_; without it the
    // page is an atlas of its own.
    if (const json::value* named = root->if_contains("atlas"); named && named->is_string()) {
        atlas = std::string(named->as_string());
    }

    auto bytes = ReadBytes(imagePath);
    auto size = bytes ? PngSize(*bytes) : std::nullopt;
    // Needed even without a graphics device, since the size also bounds the rectangles.
    if (!size) return fail(imagePath, bytes ? "is not a PNG image" : "is missing");
    // Stays 0 without a device; the sprites are still registered and can be found by name.
    TextureId texture = 0;
    if (graphics_) {
        // Decoded when first drawn: the maps and dungeons not on the screen take no memory.
        // Several pages wanted by one frame decode side by side, each on a thread of its own.
        texture = graphics_->CreateTextureOnUse(
            size->width, size->height, [this, imagePath, size = *size]() -> TextureRows {
                std::string error;
                // The file is read again when the texture is first used, as the bytes read for the
                // header are not kept. ReadBytes only reads root_, so this touches none of the
                // maps, but the captured `this` must still be alive.
                auto bytes = ReadBytes(imagePath);
                if (!bytes) return TextureRows::Failed(fmt::format("Atlas {}: is missing", imagePath));
                auto image = DecodePngRows(*bytes, error);
                if (!image) return TextureRows::Failed(fmt::format("Atlas {}: {}", imagePath, error));
                // The file may have changed since its header was read, and the texture and every
                // rectangle were set up for the earlier size.
                if (image->width != size.width || image->height != size.height)
                    return TextureRows::Failed(
                        fmt::format("Atlas {}: is not the size its header gives", imagePath));
                return std::move(image->rows);
            });
        // Recorded so that the destructor can destroy it.
        textures_.push_back(texture);
    }

    auto& names = atlases_[atlas];
    for (const auto& [key, entry] : spriteList->as_object()) {
        std::string name(key);
        auto read = ReadSprite(name, entry, *size);
        if (auto* problem = std::get_if<std::string>(&read)) {
            fail(jsonPath, fmt::format("sprite \"{}\" {}", name, *problem));
            continue;
        }
        // Names are unique across all atlases, not just within one. Pages load in sorted path
        // order, so with the same files the same sprite wins each time.
        if (auto existing = sprites_.find(name); existing != sprites_.end()) {
            fail(jsonPath, fmt::format("sprite \"{}\" is also in atlas {}; the first is kept", name,
                                       existing->second->atlas));
            continue;
        }
        auto sprite = std::make_unique<Sprite>(std::get<Sprite>(std::move(read)));
        sprite->atlas = atlas;
        sprite->texture = texture;
        sprites_.emplace(name, std::move(sprite));
        // Reached only by sprites that were kept, so each name listed for an atlas can be found
        // through FindSprite and belongs to that atlas.
        names.push_back(name);
    }
}

}  // namespace engine
