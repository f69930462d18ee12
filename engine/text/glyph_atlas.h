#pragma once
// Rasterised glyphs and shaped runs, packed into atlas pages that live on the graphics device.
// Coverage goes up as white with alpha, so one page serves every colour. Nothing is evicted: the
// game's texts draw on a small set of glyphs.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/text/font_face.h"

namespace engine {

class GraphicsDevice;

struct AtlasGlyph {
    TextureId texture = 0;
    // Texture coordinates of the bitmap's top-left and bottom-right corners.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // The bitmap's size and offset, as GlyphBitmap gives them.
    int width = 0, height = 0, left = 0, top = 0;
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;  // pixels each way

    // Without a device, glyphs are still measured and placed, but nothing is uploaded.
    explicit GlyphAtlas(GraphicsDevice* device) : device_(device) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const AtlasGlyph& Glyph(FontFace& face, int faceIndex, int size, int outline, char32_t c);
    const AtlasGlyph& Run(FontFace& face, int faceIndex, int size, int outline, const std::string& utf8,
                          std::string_view script, TextDirection direction);
    int PageCount() const { return int(pages_.size()); }

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        TextureId texture = 0;
        std::vector<Shelf> shelves;
        int bottom = 0;
    };
    AtlasGlyph Place(const GlyphBitmap& bitmap);
    bool PlaceOnPage(Page& page, int width, int height, int& x, int& y);

    GraphicsDevice* device_;
    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::unordered_map<std::string, AtlasGlyph> runs_;
};

}  // namespace engine
