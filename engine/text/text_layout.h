#pragma once
// Lays a text out in a box: rich tags, font fallback, wrapping, alignment, line spacing and best fit.
// Coordinates are canvas pixels with the origin at the box's top-left corner, y up (so glyphs sit at
// negative y). Done once when the text or its box changes, never each frame.
//
// Tags: <color=#rrggbb[aa]>...</color>, <size=N>...</size> (pixels at the text's own size; scaled
// with it by best fit) and <shake>...</shake>, which jiggles those glyphs every frame. Anything else
// in angle brackets is shown as it stands.
#include <boost/describe.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class FontLibrary;

BOOST_DEFINE_ENUM_CLASS(HorizontalAlign, Left, Center, Right)
BOOST_DEFINE_ENUM_CLASS(VerticalAlign, Top, Middle, Bottom)
enum class FaceSlot : std::uint8_t;

struct TextStyle {
    int fontSize = 36;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    bool richText = true;
    double lineSpacing = 1;  // times the font's own line height
    int outlineWidth = 0;    // pixels; 0 draws no outline
    // Best fit: the largest size from minSize to maxSize (maxSize 0: fontSize) at which the text fits.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 0;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct GlyphQuad {
    TextureId texture = 0;
    Rect rect;  // box space, y up
    float u0, v0, u1, v1;
    Color color;  // from a color tag, when `tinted`
    bool tinted = false;
    bool outline = false;  // drawn in the outline colour, beneath all fills
    bool shake = false;
    int glyph = 0;  // the same for a glyph's outline and fill, for the shake
};

struct TextMesh {
    std::vector<GlyphQuad> quads;  // outlines first, then fills
    Vec2 size{0, 0};               // the laid-out text's extent
    int fontSize = 0;              // the size used (best fit may shrink it)
    int lines = 0;
    bool fits = true;  // the text lies within the box
    // Characters that no face has a glyph for, each once, in the order met: drawn as empty boxes or
    // not at all.
    std::u32string missingGlyphs;
};

// `cjk` is the face that Han characters take (FontLibrary::CjkFaceFor the language shown).
// `pixelScale` is screen pixels per canvas pixel: glyphs are rasterised at the size they are seen,
// and the mesh is still in canvas pixels.
TextMesh LayOutText(const FontLibrary& fonts, std::string_view text, const TextStyle& style, Vec2 box,
                    FaceSlot cjk, double pixelScale = 1);

}  // namespace engine
