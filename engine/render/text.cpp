/*
 * Lays out a label's text and draws its glyph quads. Fill asks Layout for the mesh, which is
 * rebuilt only when one of the inputs saved beside it differs, then places, shakes and tints each
 * quad. TextSettings supplies the world's fonts and language, and its generation number tells
 * labels that either was set anew.
 */
#include "engine/render/text.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_system.h"
#include "engine/text/font_library.h"

namespace engine {

namespace {

constexpr std::string_view kFontFolder = "Fonts";
// How far a shaking glyph strays, as a share of its font size.
constexpr double kShakeShare = 0.05;

// A jiggle in -1..1 each way that changes every frame and differs between glyphs, without
// touching the game's random source.
Vec2 Jiggle(std::uint64_t frame, int glyph) {
    // Adding 1 keeps frame 0 and glyph 0 from multiplying to zero, which the mixing below would
    // leave at zero.
    std::uint64_t h = (frame + 1) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(glyph + 1) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return {double(h & 0xFFFF) / 0x7FFF - 1, double((h >> 16) & 0xFFFF) / 0x7FFF - 1};
}

}  // namespace

const FontLibrary* TextSettings::Fonts() {
    if (!fonts_ && !looked_) {
        // Set before the lookup, so a failed one is remembered and not repeated on every call.
        looked_ = true;
        if (Assets* assets = world_.Config().assets) fonts_ = assets->Get<FontLibrary>(kFontFolder);
    }
    return fonts_;
}

void TextSettings::SetFonts(const FontLibrary* fonts) {
    fonts_ = fonts;
    // Keeps Fonts from looking up the packaged fonts afterwards, even when null was set.
    looked_ = true;
    ++generation_;
}

void TextSettings::SetLanguage(std::string_view language) {
    if (language == language_) return;
    language_ = std::string(language);
    ++generation_;
}

TextStyle Text::Style() const {
    return {fontSize,    horizontalAlign, verticalAlign, wrap,    richText,
            lineSpacing, outlineWidth,    bestFit,       minSize, maxSize};
}

const FontLibrary* Text::Fonts() const {
    TextSettings& settings = GetWorld().Single<TextSettings>();
    if (font.empty()) return settings.Fonts();
    Assets* assets = GetWorld().Config().assets;
    return assets ? assets->Get<FontLibrary>(font) : nullptr;
}

Vec2 Text::Box() const {
    const RectTransform* rect = GetNode().Rect();
    return rect ? rect->Size() : Vec2{0, 0};
}

const TextMesh& Text::Layout() {
    TextSettings& settings = GetWorld().Single<TextSettings>();
    const FontLibrary* fonts = Fonts();
    TextStyle style = Style();
    Vec2 box = Box();
    double scale = GetWorld().Single<RenderSystem>().PixelScale();
    // The saved generation starts at -1 and the settings' at 0, so the first call lays out. The
    // scale is compared too, as the mesh is made for one pixel scale.
    if (fonts == laidFonts_ && settings.Generation() == laidGeneration_ && box == laidBox_ &&
        style == laidStyle_ && scale == laidScale_ && text == laidText_) {
        return mesh_;
    }
    laidFonts_ = fonts;
    laidScale_ = scale;
    laidGeneration_ = settings.Generation();
    laidBox_ = box;
    laidStyle_ = style;
    laidText_ = text;
    mesh_ = fonts ? LayOutText(*fonts, text, style, box, FontLibrary::CjkFaceFor(settings.Language()), scale)
                  : TextMesh{};
    return mesh_;
}

Vec2 Text::PreferredSize() {
    TextSettings& settings = GetWorld().Single<TextSettings>();
    const FontLibrary* fonts = Fonts();
    if (!fonts) return {0, 0};
    TextStyle style = Style();
    // Best fit would shrink the text to its box, while the size wanted here is the one at
    // fontSize. The result is not cached and mesh_ is left alone, so each call costs a full
    // layout.
    style.bestFit = false;
    Vec2 box{wrap ? Box().x : 0, 0};
    return LayOutText(*fonts, text, style, box, FontLibrary::CjkFaceFor(settings.Language())).size;
}

void Text::Fill(DrawContext& context) {
    const TextMesh& mesh = Layout();
    if (mesh.quads.empty()) return;
    const RectTransform* rect = GetNode().Rect();
    Rect local = rect ? rect->LocalRect() : Rect{};
    Vec2 origin{local.x, local.y + local.h};  // the box's top-left corner
    const Mat4& toWorld = GetNode().LocalToWorld();
    std::uint64_t frame = GetWorld().GetTime().FrameCount();
    // A font size of 36 strays up to 1.8, while 10 would give 0.5 and is raised to 1.
    double shake = std::max(1.0, mesh.fontSize * kShakeShare);
    // The outline takes on the label's alpha, so fading color fades both together.
    Color outline = outlineColor.WithAlpha(outlineColor.a * color.a);
    for (const GlyphQuad& quad : mesh.quads) {
        Vec2 at = origin + Vec2{quad.rect.x, quad.rect.y};
        if (quad.shake) at += Jiggle(frame, quad.glyph) * shake;
        const Vec2 corners[4] = {at,
                                 {at.x, at.y + quad.rect.h},
                                 {at.x + quad.rect.w, at.y + quad.rect.h},
                                 {at.x + quad.rect.w, at.y}};
        // Corners run from bottom left through top left to bottom right with y up, so v1 belongs
        // to the lower edge.
        const Vec2 uv[4] = {{quad.u0, quad.v1}, {quad.u0, quad.v0}, {quad.u1, quad.v0}, {quad.u1, quad.v1}};
        // Outline quads come first; a tinted quad keeps its own colour and takes only the label's
        // alpha.
        Color tint = quad.outline  ? outline
                     : quad.tinted ? quad.color.WithAlpha(quad.color.a * color.a)
                                   : color;
        context.AddQuad(quad.texture, toWorld, corners, uv, tint);
    }
}

}  // namespace engine

ENGINE_COMPONENT(engine::Text);
