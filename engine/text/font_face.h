#pragma once
// One face of a font file, rasterised at whole pixel sizes. Bitmaps are coverage (0..255), rows top
// to bottom, placed relative to the pen: `left` to the right of it, `top` below the line's top
// (the top is the ascent above the baseline).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

struct FaceMetrics {
    int ascent = 0;    // above the baseline
    int descent = 0;   // below it, positive
    int lineSkip = 0;  // baseline to baseline
};

enum class TextDirection { LeftToRight, RightToLeft };

class FontFace {
public:
    virtual ~FontFace() = default;
    virtual bool HasGlyph(char32_t c) = 0;
    virtual FaceMetrics Metrics(int size) = 0;
    virtual int Advance(int size, char32_t c) = 0;
    virtual int Kerning(int size, char32_t previous, char32_t c) = 0;
    // With `outline` > 0, the glyph's outline of that width in pixels instead of the glyph.
    virtual GlyphBitmap RenderGlyph(int size, int outline, char32_t c) = 0;
    // A run shaped as a whole, for scripts whose letters join or stack (Arabic, Thai); `script` is
    // the ISO 15924 code ("Arab", "Thai").
    virtual int MeasureRun(int size, std::string_view utf8, std::string_view script,
                           TextDirection direction) = 0;
    virtual GlyphBitmap RenderRun(int size, int outline, std::string_view utf8, std::string_view script,
                                  TextDirection direction) = 0;
};

// Opens face `index` of a font file (collections hold several); nullptr with `error` set on failure.
std::unique_ptr<FontFace> OpenFontFace(const std::filesystem::path& file, int index, std::string* error);

}  // namespace engine
