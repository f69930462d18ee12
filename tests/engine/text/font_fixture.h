#pragma once
// The game's fonts for text tests: the staged copies when the build has made them, else the system's.
#include <filesystem>

#include "engine/text/font_library.h"

namespace engine::testing {

inline FontFiles TestFontFiles() {
    std::filesystem::path staged = std::filesystem::path(CONTENT_DIR) / "Fonts";
    if (std::filesystem::exists(staged / "Mplus2-ExtraBold.otf")) return FontFiles::In(staged);
    return {"/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf",
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
            "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
            "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"};
}

// Opened once for the test program: measuring needs no graphics device.
inline const FontLibrary& TestFonts() {
    static const FontLibrary fonts(TestFontFiles(), nullptr);
    return fonts;
}

}  // namespace engine::testing
