/*
 * Renders a glyph or shaped run once, packs its bitmap into a square texture page and gives back
 * where it lies. Glyph and Run look in their maps first; on a miss they render and hand the bitmap
 * to Place, which asks PlaceOnPage for room on one page after another and adds a page when none
 * has any. A page fills with shelves from the top down, a shelf from left to right. The device is
 * used again on destruction, so it must outlive the atlas.
 */
#include "engine/text/glyph_atlas.h"

#include <fmt/format.h>

#include "engine/render/device.h"

namespace engine {

namespace {

constexpr int kPadding = 1;           // transparent pixels between neighbours, against bleeding when filtered
constexpr double kShelfSlack = 1.25;  // a glyph may use a shelf up to this much taller than itself

std::uint64_t GlyphKey(int faceIndex, int size, int outline, char32_t c) {
    // From the top: 8 bits of face, 8 of outline, 16 of size, 32 of character. Face 1, outline 2,
    // size 32 and 'A' give 0x0102002000000041.
    return (std::uint64_t(faceIndex) << 56) | (std::uint64_t(outline & 0xFF) << 48) |
           (std::uint64_t(size & 0xFFFF) << 32) | std::uint64_t(c);
}

}  // namespace

GlyphAtlas::~GlyphAtlas() {
    if (!device_) return;
    for (const Page& page : pages_) {
        if (page.texture) device_->DestroyTexture(page.texture);
    }
}

const AtlasGlyph& GlyphAtlas::Glyph(FontFace& face, int faceIndex, int size, int outline, char32_t c) {
    std::uint64_t key = GlyphKey(faceIndex, size, outline, c);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    // References into the map stay valid when it grows, so a caller may hold the result while
    // other glyphs are added.
    return glyphs_.emplace(key, Place(face.RenderGlyph(size, outline, c))).first->second;
}

const AtlasGlyph& GlyphAtlas::Run(FontFace& face, int faceIndex, int size, int outline,
                                  const std::string& utf8, std::string_view script, TextDirection direction) {
    std::string key = fmt::format("{}/{}/{}/{}", faceIndex, size, outline, utf8);
    auto found = runs_.find(key);
    if (found != runs_.end()) return found->second;
    return runs_.emplace(std::move(key), Place(face.RenderRun(size, outline, utf8, script, direction)))
        .first->second;
}

bool GlyphAtlas::PlaceOnPage(Page& page, int width, int height, int& x, int& y) {
    for (Shelf& shelf : page.shelves) {
        // A height of 21 takes shelves from 21 to 27 high (21 * 1.25 + 1 = 27.25); a taller one
        // would waste room.
        if (height <= shelf.height && shelf.height <= height * kShelfSlack + kPadding &&
            shelf.x + width <= kPageSize) {
            x = shelf.x;
            y = shelf.y;
            shelf.x += width;
            return true;
        }
    }
    if (page.bottom + height > kPageSize || width > kPageSize) return false;
    page.shelves.push_back({page.bottom, height, width});
    x = 0;
    y = page.bottom;
    page.bottom += height;
    return true;
}

AtlasGlyph GlyphAtlas::Place(const GlyphBitmap& bitmap) {
    AtlasGlyph glyph{0, 0, 0, 0, 0, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    if (bitmap.width == 0 || bitmap.height == 0) return glyph;
    int width = bitmap.width + kPadding, height = bitmap.height + kPadding;
    // Refused here because a fresh page must have room: the result of PlaceOnPage is not looked at
    // there. The zero width of the empty glyph makes the layout draw nothing.
    if (width > kPageSize || height > kPageSize) return {};
    int x = 0, y = 0;
    Page* page = nullptr;
    for (Page& candidate : pages_) {
        if (PlaceOnPage(candidate, width, height, x, y)) {
            page = &candidate;
            break;
        }
    }
    if (!page) {
        Page fresh;
        if (device_) {
            std::vector<std::uint8_t> clear(std::size_t(kPageSize) * kPageSize * 4, 0);
            fresh.texture = device_->CreateTexture(kPageSize, kPageSize, clear.data());
        }
        pages_.push_back(std::move(fresh));
        page = &pages_.back();
        PlaceOnPage(*page, width, height, x, y);
    }
    if (device_ && page->texture) {
        std::vector<std::uint8_t> rgba(std::size_t(bitmap.width) * bitmap.height * 4);
        for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) {
            rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
            rgba[i * 4 + 3] = bitmap.coverage[i];
        }
        device_->UpdateTexture(page->texture, x, y, bitmap.width, bitmap.height, rgba.data());
    }
    glyph.texture = page->texture;
    glyph.u0 = float(x) / kPageSize;
    glyph.v0 = float(y) / kPageSize;
    // The padding is left out: a bitmap 10 wide at x 11 spans 11/1024 to 21/1024.
    glyph.u1 = float(x + bitmap.width) / kPageSize;
    glyph.v1 = float(y + bitmap.height) / kPageSize;
    return glyph;
}

}  // namespace engine
