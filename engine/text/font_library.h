#pragma once
// The game's fonts and the face each character is drawn with: M PLUS 2 ExtraBold first, Noto Sans
// CJK Bold in the face of the language shown for Han and Hangul (and whatever the first lacks),
// Noto Sans Thai and Arabic for their scripts. Shared by every world of the process through
// Assets::Get<FontLibrary>("Fonts"); the language is each world's (TextSettings).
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
    // The fonts in a folder of the content; nullptr, with one console error, when the main face is
    // missing.
    static std::unique_ptr<FontLibrary> Load(Assets& assets, std::string_view folder);

    // The CJK face for a language code: "zh" (simplified), "zh-Hant" or "zh-TW", "ko", and
    // Japanese for every other.
    static FaceSlot CjkFaceFor(std::string_view language);

    // The face that draws `c`: the script's own first (Han in `cjk`), then any face that has the
    // glyph, then Main.
    FaceSlot FaceFor(char32_t c, FaceSlot cjk = FaceSlot::CjkJapanese) const;
    FontFace* Face(FaceSlot slot) const { return faces_[std::size_t(slot)].get(); }
    bool HasFace(FaceSlot slot) const { return Face(slot) != nullptr; }
    GlyphAtlas& Atlas() const { return *atlas_; }

private:
    std::array<std::unique_ptr<FontFace>, kFaceSlots> faces_;
    std::unique_ptr<GlyphAtlas> atlas_;
    mutable std::unordered_map<std::uint64_t, FaceSlot> chosen_;  // by character and CJK face
};

}  // namespace engine
