// FontFace over SDL_ttf (FreeType, with HarfBuzz shaping for runs).
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/sdl/sdl_surface.h"
#include "engine/text/font_face.h"

namespace engine {

namespace {

// HasGlyph asks about the font's contents, where size plays no part, but a font can be opened only
// at some size.
constexpr int kProbeSize = 32;

// The coverage of a rendered surface, cropped to its ink; `left` and `top` say where the crop
// began inside the surface.
GlyphBitmap CropToInk(SDL_Surface* surface) {
    // An empty bitmap answers a null surface, which is what SDL_ttf returns when it cannot render.
    GlyphBitmap bitmap;
    if (!surface) return bitmap;
    SDL_LockSurface(surface);
    const SDL_PixelFormat* format = surface->format;
    auto alphaAt = [&](int x, int y) {
        auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch;
        Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        return std::uint8_t((pixel & format->Amask) >> format->Ashift);
    };
    // The bounds start inside out, so the first inked pixel sets all four. If none is found, as
    // for a space, maxX stays -1 and the bitmap is returned empty.
    int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX >= 0) {
        bitmap.left = minX;
        bitmap.top = minY;
        // Both bounds are inclusive, hence the 1: ink in columns 3 to 7 is 5 wide.
        bitmap.width = maxX - minX + 1;
        bitmap.height = maxY - minY + 1;
        bitmap.coverage.resize(std::size_t(bitmap.width) * bitmap.height);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                bitmap.coverage[std::size_t(y) * bitmap.width + x] = alphaAt(minX + x, minY + y);
            }
        }
    }
    SDL_UnlockSurface(surface);
    return bitmap;
}

// A stroke reaches `outline` pixels past the glyph's ink on every side: place it from the plain ink.
GlyphBitmap PlaceOutline(const GlyphBitmap& plain, GlyphBitmap stroke, int outline) {
    // No plain ink means nothing to stroke. Otherwise the stroke's own crop offsets, measured in
    // its larger surface, are replaced: plain ink at left 2 with an outline of 3 puts the stroke
    // at -1.
    if (plain.width == 0) return {};
    stroke.left = plain.left - outline;
    stroke.top = plain.top - outline;
    return stroke;
}

class TtfFace final : public FontFace {
public:
    TtfFace(std::filesystem::path file, int index) : file_(std::move(file)), index_(index) {}
    ~TtfFace() override {
        // Fonts go before TTF_Quit, which shuts the library down once the last TTF_Init is
        // matched.
        for (auto& [outline, sized] : fonts_) {
            if (sized.font) TTF_CloseFont(sized.font);
        }
        TTF_Quit();
    }

    // Checks the file and leaves opening it to the first glyph asked of it: a face that no text of
    // the language needs (most of the CJK collection) takes no memory.
    bool Open(std::string* error) {
        if (TTF_Init() != 0) {
            if (error) *error = TTF_GetError();
            return false;
        }
        // Tests only that the file can be opened for reading; its contents are first parsed in
        // Font().
        SDL_RWops* file = SDL_RWFromFile(file_.string().c_str(), "rb");
        if (!file) {
            if (error) *error = file_.string() + ": " + SDL_GetError();
            return false;
        }
        SDL_RWclose(file);
        return true;
    }

    bool HasGlyph(char32_t c) override { return TTF_GlyphIsProvided32(Font(kProbeSize, 0), Uint32(c)) != 0; }

    FaceMetrics Metrics(int size) override {
        TTF_Font* font = Font(size, 0);
        // SDL_ttf gives the descent as a negative number below the baseline; it is turned into a
        // positive depth, -7 into 7.
        return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
    }

    int Advance(int size, char32_t c) override {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        // Measured with the outline-free font, so outlined text is spaced just like plain text.
        TTF_GlyphMetrics32(Font(size, 0), Uint32(c), &minX, &maxX, &minY, &maxY, &advance);
        return advance;
    }

    int Kerning(int size, char32_t previous, char32_t c) override {
        return TTF_GetFontKerningSizeGlyphs32(Font(size, 0), Uint32(previous), Uint32(c));
    }

    GlyphBitmap RenderGlyph(int size, int outline, char32_t c) override {
        TTF_Font* font = Font(size, 0);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        TTF_GlyphMetrics32(font, Uint32(c), &minX, &maxX, &minY, &maxY, &advance);
        SurfacePtr surface(TTF_RenderGlyph32_Blended(font, Uint32(c), kWhite));
        // With minX at -2 the ink starts in the surface's column 0, and the sum below puts it at
        // -2. With minX at 3 the crop finds it at column 3 and nothing is added.
        GlyphBitmap plain = CropToInk(surface.get());
        // The surface begins at the glyph's left edge when it reaches left of the pen.
        plain.left += std::min(minX, 0);
        if (outline <= 0) return plain;
        SurfacePtr stroked(TTF_RenderGlyph32_Blended(Font(size, outline), Uint32(c), kWhite));
        return PlaceOutline(plain, CropToInk(stroked.get()), outline);
    }

    int MeasureRun(int size, std::string_view utf8, std::string_view script,
                   TextDirection direction) override {
        // Shaped exactly as RenderRun does it, or the measured width would not fit the picture
        // drawn. The text is copied because SDL_ttf needs a terminating null, which a string_view
        // does not promise.
        TTF_Font* font = Font(size, 0);
        Shape(font, script, direction);
        int width = 0, height = 0;
        std::string text(utf8);
        TTF_SizeUTF8(font, text.c_str(), &width, &height);
        Unshape(font);
        return width;
    }

    GlyphBitmap RenderRun(int size, int outline, std::string_view utf8, std::string_view script,
                          TextDirection direction) override {
        std::string text(utf8);
        TTF_Font* font = Font(size, 0);
        Shape(font, script, direction);
        SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), kWhite));
        Unshape(font);
        // Left and top count from the run's own surface; no bearing is added as in RenderGlyph.
        GlyphBitmap plain = CropToInk(surface.get());
        if (outline <= 0) return plain;
        TTF_Font* stroke = Font(size, outline);
        Shape(stroke, script, direction);
        SurfacePtr stroked(TTF_RenderUTF8_Blended(stroke, text.c_str(), kWhite));
        Unshape(stroke);
        return PlaceOutline(plain, CropToInk(stroked.get()), outline);
    }

private:
    static constexpr SDL_Color kWhite{255, 255, 255, 255};

    // One open font for each outline width, set to the size asked for: a face opened once for every
    // size would hold its tables that many times over.
    TTF_Font* Font(int size, int outline) {
        // The pointer returned is shared: a later call with the same outline and another size
        // resizes the very font an earlier caller holds, so use it before the next such call. A
        // font that fails to open is remembered as null and not tried again.
        auto found = fonts_.find(outline);
        if (found == fonts_.end()) {
            TTF_Font* font = TTF_OpenFontIndex(file_.string().c_str(), size, index_);
            if (font) {
                TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
                if (outline > 0) TTF_SetFontOutline(font, outline);
            }
            found = fonts_.emplace(outline, Sized{font, size}).first;
        }
        Sized& sized = found->second;
        // The new size is recorded only when SDL_ttf accepts it, so a refused change is tried
        // again on the next call.
        if (sized.font && sized.size != size && TTF_SetFontSize(sized.font, size) == 0) sized.size = size;
        return sized.font;
    }
    static void Shape(TTF_Font* font, std::string_view script, TextDirection direction) {
        std::string code(script);
        TTF_SetFontScriptName(font, code.c_str());
        TTF_SetFontDirection(font,
                             direction == TextDirection::RightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }
    // Puts back the common script and left-to-right order, because the single-glyph methods use
    // the same fonts and set neither.
    static void Unshape(TTF_Font* font) {
        TTF_SetFontScriptName(font, "Zyyy");
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    }

    std::filesystem::path file_;
    int index_;
    struct Sized {
        TTF_Font* font;
        int size;
    };
    std::map<int, Sized> fonts_;  // by outline width
};

}  // namespace

std::unique_ptr<FontFace> OpenFontFace(const std::filesystem::path& file, int index, std::string* error) {
    auto face = std::make_unique<TtfFace>(file, index);
    if (!face->Open(error)) return nullptr;
    return face;
}

}  // namespace engine
