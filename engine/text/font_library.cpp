/*
 * Opens the font files into a fixed table of face slots and decides, character by character, which
 * slot draws it. Load works out the paths and gives up without the main file; the constructor then
 * fills the slots and creates the atlas that goes with them. A slot may stay null, so FaceFor
 * steps over those. Its answers are kept in a map, which works because the slots do not change
 * after construction.
 */
#include "engine/text/font_library.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/console.h"

namespace engine {

namespace {

// Faces of the CJK collection, in the order the file holds them.
constexpr int kCjkJapaneseIndex = 0, kCjkKoreanIndex = 1, kCjkSimplifiedIndex = 2, kCjkTraditionalIndex = 3;

// An empty path gives nullptr without a message; only a path that fails to open is reported.
std::unique_ptr<FontFace> OpenOrReport(const std::filesystem::path& file, int index) {
    if (file.empty()) return nullptr;
    std::string error;
    auto face = OpenFontFace(file, index, &error);
    if (!face) LogError(fmt::format("Font {} (face {}) cannot be opened: {}", file.string(), index, error));
    return face;
}

}  // namespace

FontFiles FontFiles::In(const std::filesystem::path& folder) {
    return {folder / "Mplus2-ExtraBold.otf", folder / "NotoSansCJK-Bold.ttc",
            folder / "NotoSansThai-Bold.ttf", folder / "NotoSansArabic-Bold.ttf"};
}

FontLibrary::FontLibrary(const FontFiles& files, GraphicsDevice* device)
    : atlas_(std::make_unique<GlyphAtlas>(device)) {
    faces_[std::size_t(FaceSlot::Main)] = OpenOrReport(files.main, 0);
    // The one collection file is opened once for each of its four faces, so a bad file is reported
    // four times.
    faces_[std::size_t(FaceSlot::CjkJapanese)] = OpenOrReport(files.cjk, kCjkJapaneseIndex);
    faces_[std::size_t(FaceSlot::CjkKorean)] = OpenOrReport(files.cjk, kCjkKoreanIndex);
    faces_[std::size_t(FaceSlot::CjkSimplified)] = OpenOrReport(files.cjk, kCjkSimplifiedIndex);
    faces_[std::size_t(FaceSlot::CjkTraditional)] = OpenOrReport(files.cjk, kCjkTraditionalIndex);
    faces_[std::size_t(FaceSlot::Thai)] = OpenOrReport(files.thai, 0);
    faces_[std::size_t(FaceSlot::Arabic)] = OpenOrReport(files.arabic, 0);
}

std::unique_ptr<FontLibrary> FontLibrary::Load(Assets& assets, std::string_view folder) {
    FontFiles files = FontFiles::In(assets.Root() / folder);
    if (!std::filesystem::exists(files.main)) {
        LogError(fmt::format("No fonts: {} is missing, and no text is drawn", files.main.string()));
        return nullptr;
    }
    return std::make_unique<FontLibrary>(files, assets.Graphics());
}

FaceSlot FontLibrary::CjkFaceFor(std::string_view code) {
    if (code.starts_with("zh")) {
        // A script or region mark decides: "zh-Hant-HK" gives the traditional face, "zh-CN" the
        // simplified one.
        bool traditional = code.find("Hant") != std::string_view::npos ||
                           code.find("TW") != std::string_view::npos ||
                           code.find("HK") != std::string_view::npos;
        return traditional ? FaceSlot::CjkTraditional : FaceSlot::CjkSimplified;
    }
    if (code.starts_with("ko")) return FaceSlot::CjkKorean;
    return FaceSlot::CjkJapanese;
}

FaceSlot FontLibrary::FaceFor(char32_t c, FaceSlot cjk) const {
    // The CJK slot takes the low byte and the character the bits above it. The same Han character
    // asked for under Japanese and under Korean makes two entries, as the two may get different
    // faces.
    std::uint64_t key = std::uint64_t(c) << 8 | std::uint64_t(cjk);
    auto found = chosen_.find(key);
    if (found != chosen_.end()) return found->second;

    std::array<FaceSlot, 2> preferred{FaceSlot::Main, cjk};
    switch (ScriptOf(c)) {
        case Script::Han: preferred = {cjk, FaceSlot::Main}; break;
        case Script::Hangul: preferred = {FaceSlot::CjkKorean, cjk}; break;
        case Script::Thai: preferred = {FaceSlot::Thai, FaceSlot::Thai}; break;
        case Script::Arabic: preferred = {FaceSlot::Arabic, FaceSlot::Arabic}; break;
        default: break;
    }
    FaceSlot pick = FaceSlot::Main;
    bool picked = false;
    // The first face with the glyph wins: once `picked` is set, later tries do nothing, so the
    // full pass may go over the preferred slots again.
    auto tryFace = [&](FaceSlot slot) {
        if (!picked && Face(slot) && Face(slot)->HasGlyph(c)) {
            pick = slot;
            picked = true;
        }
    };
    for (FaceSlot slot : preferred) tryFace(slot);
    for (std::size_t i = 0; i < kFaceSlots; ++i) tryFace(FaceSlot(i));
    // No face has the glyph and Main did not open: take the first face that did. With none open
    // the result is still Main, and Face gives nullptr for it.
    if (!picked && !Face(FaceSlot::Main)) {
        for (std::size_t i = 0; i < kFaceSlots && !picked; ++i) {
            if (faces_[i]) pick = FaceSlot(i), picked = true;
        }
    }
    chosen_.emplace(key, pick);
    return pick;
}

}  // namespace engine
