#pragma once
// The game's fonts and the face each character is drawn with: M PLUS 2 ExtraBold first, Noto Sans
// CJK Bold in the face of the current language for Han and Hangul (and whatever the first lacks),
// Noto Sans Thai and Arabic for their scripts. Shared by every world of the process through
// Assets::Get<FontLibrary>("Fonts").
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/font_face.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/script.h"

namespace engine {

class Assets;
class GraphicsDevice;

enum class FaceSlot : std::uint8_t {
    Main,
    CjkJapanese,
    CjkKorean,
    CjkSimplified,
    CjkTraditional,
    Thai,
    Arabic
};
inline constexpr std::size_t kFaceSlots = 7;

struct FontFiles {
    std::filesystem::path main, cjk, thai, arabic;
    // The files under these names in one folder (the packaged "Fonts").
    static FontFiles In(const std::filesystem::path& folder);
};

class FontLibrary {
public:
    // Faces whose files are missing are left out with a console error; the others still serve.
    FontLibrary(const FontFiles& files, GraphicsDevice* device);
    static std::unique_ptr<FontLibrary> Load(Assets& assets, std::string_view folder);

    // "zh", "zh-Hant", "ja", "ko", "en", ...: picks the CJK face for Han characters.
    void SetLanguage(std::string_view language);
    // Grows whenever the faces chosen may have changed; texts lay themselves out again.
    int Generation() const { return generation_; }

    // The face that draws `c`: the script's own first, then any face that has the glyph, then Main.
    FaceSlot FaceFor(char32_t c) const;
    FontFace* Face(FaceSlot slot) const { return faces_[std::size_t(slot)].get(); }
    bool HasFace(FaceSlot slot) const { return Face(slot) != nullptr; }
    GlyphAtlas& Atlas() const { return *atlas_; }

private:
    FaceSlot CjkForLanguage() const;

    std::array<std::unique_ptr<FontFace>, kFaceSlots> faces_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::string language_ = "en";
    int generation_ = 0;
    mutable std::unordered_map<char32_t, FaceSlot> chosen_;
};

}  // namespace engine
