/*
 * Reads packaged files below one root folder and finds sprites by name. File access goes through
 * Resolve, and a path it refuses is treated like a missing file. The first sprite or atlas query
 * loads every page under Atlases, which fills sprites_, atlases_ and textures_; later queries only
 * look things up. The destructor gives the textures back to the device.
 */
#include "engine/assets/assets.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/render/device.h"
#include "engine/render/sprite.h"

namespace engine {

namespace fs = std::filesystem;

Assets::Assets(std::filesystem::path contentRoot, GraphicsDevice* graphics)
    : root_(std::move(contentRoot)), graphics_(graphics) {}

Assets::~Assets() {
    if (graphics_) {
        for (TextureId texture : textures_) graphics_->DestroyTexture(texture);
    }
}

std::optional<std::filesystem::path> Assets::BesideExecutable() {
    std::error_code code;
    // On Linux this link names the running binary, so the working directory doesn't matter; where
    // it can't be read the result is nullopt.
    fs::path executable = fs::read_symlink("/proc/self/exe", code);
    if (code) return std::nullopt;
    fs::path content = executable.parent_path() / "content";
    if (!fs::is_directory(content, code)) return std::nullopt;
    return content;
}

std::optional<std::filesystem::path> Assets::Resolve(std::string_view path) const {
    fs::path relative(path);
    if (relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative) {
        // Compares whole path parts: "a/../b" is refused although it would stay inside, while
        // "a..b" passes.
        if (part == "..") return std::nullopt;
    }
    return root_ / relative;
}

bool Assets::Exists(std::string_view path) const {
    auto file = Resolve(path);
    std::error_code code;
    return file && fs::exists(*file, code);
}

std::optional<std::string> Assets::ReadText(std::string_view path) const {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<std::uint8_t>> Assets::ReadBytes(std::string_view path) const {
    auto file = Resolve(path);
    std::error_code code;
    if (!file || !fs::is_regular_file(*file, code)) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> paths;
    auto directory = Resolve(folder);
    std::error_code code;
    if (!directory || !fs::is_directory(*directory, code)) return paths;
    std::string wanted(extension);
    // "json" and ".json" select the same files.
    if (!wanted.empty() && wanted.front() != '.') wanted.insert(0, ".");
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // "Atlases" and "Atlases/" both yield "Atlases/x.json"; an empty folder yields bare file
    // names.
    if (!prefix.empty()) prefix += '/';
    for (const auto& entry : fs::directory_iterator(*directory, code)) {
        if (!entry.is_regular_file(code)) continue;
        if (!wanted.empty() && entry.path().extension() != wanted) continue;
        paths.push_back(prefix + entry.path().filename().string());
    }
    // Directory order is unspecified. LoadAtlases relies on this sort to meet the pages, and so
    // any duplicate sprite names, in a fixed order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

const Sprite* Assets::FindSprite(std::string_view name) {
    if (!atlasesLoaded_) LoadAtlases();
    auto found = sprites_.find(std::string(name));
    // The map owns each Sprite through a unique_ptr, so the returned address survives rehashing.
    return found == sprites_.end() ? nullptr : found->second.get();
}

std::vector<std::string> Assets::AtlasSprites(std::string_view atlas) {
    if (!atlasesLoaded_) LoadAtlases();
    auto found = atlases_.find(std::string(atlas));
    if (found == atlases_.end()) return {};
    // A copy is sorted; atlases_ keeps its load order.
    std::vector<std::string> names = found->second;
    std::sort(names.begin(), names.end());
    return names;
}

void Assets::LoadAtlases() {
    // Set before loading, so a page that fails is not tried again on the next query.
    atlasesLoaded_ = true;
    for (const auto& page : List("Atlases", ".json")) LoadAtlasPage(page);
}

}  // namespace engine
