#pragma once
// The packaged content beside the executable, shared by every world of the process (a restart does
// not read it again). Paths are relative to the content folder and use '/'; a path that would leave
// the folder (absolute, or with "..") reads as absent. The graphics device, when given, must outlive
// the Assets: the atlas pages are its textures.
//
// Asset kinds load themselves: a type T with
//     static std::unique_ptr<T> Load(Assets& assets, std::string_view path);
// is read once through Get<T>(path) and kept; a failed load is kept as absent.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class GraphicsDevice;
struct Sprite;

class Assets {
public:
    explicit Assets(std::filesystem::path contentRoot, GraphicsDevice* graphics = nullptr);
    ~Assets();

    // The "content" folder beside the running executable; nullopt when it is missing.
    static std::optional<std::filesystem::path> BesideExecutable();

    const std::filesystem::path& Root() const { return root_; }
    GraphicsDevice* Graphics() const { return graphics_; }
    bool Exists(std::string_view path) const;
    std::optional<std::string> ReadText(std::string_view path) const;
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view path) const;
    // Paths of the files in a folder (not below it) with the given extension ("" for all), sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = "") const;

    // A sprite by its unique name, from the atlases under "Atlases/"; nullptr when none has it.
    const Sprite* FindSprite(std::string_view name);
    // The names of an atlas's sprites, sorted; empty for an unknown atlas.
    std::vector<std::string> AtlasSprites(std::string_view atlas);

    template <class T>
    const T* Get(std::string_view path);

private:
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    void LoadAtlases();
    void LoadAtlasPage(const std::string& jsonPath);

    std::filesystem::path root_;
    GraphicsDevice* graphics_;
    bool atlasesLoaded_ = false;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, std::vector<std::string>> atlases_;
    std::vector<std::uint32_t> textures_;
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<void>>> cache_;
};

template <class T>
const T* Assets::Get(std::string_view path) {
    auto& byPath = cache_[std::type_index(typeid(T))];
    auto found = byPath.find(std::string(path));
    if (found == byPath.end()) {
        std::shared_ptr<void> loaded = std::shared_ptr<T>(T::Load(*this, path));
        found = byPath.emplace(std::string(path), std::move(loaded)).first;
    }
    return static_cast<const T*>(found->second.get());
}

}  // namespace engine
