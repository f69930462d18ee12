/*
 * Turns a text with optional tags into positioned, textured quads for a box. LayOutText decodes
 * the text, ParseRich strips the tags and gives each remaining character its style, and Layout
 * takes three steps for one font size: items from characters, lines from items, quads from lines.
 * Each step reads what the one before left in the members, so their order is fixed. Best fit runs
 * the same Layout at several sizes. Under a pixel scale other than 1 the work is done in screen
 * pixels and divided back at the end.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "engine/text/font_library.h"
#include "engine/text/script.h"

namespace engine {

namespace {

// Wrapping and the fit test share it, so a line that wrapping lets through does not then fail the
// test for width.
constexpr double kFitSlack = 0.5;  // pixels of rounding a fitting text may spill by

struct StyledChar {
    char32_t c;
    int size;  // pixels, at the style's own font size
    Color color;
    // Set inside a color tag, since `color` alone cannot tell a tag's colour from the default.
    bool tinted;
    bool shake;
};

// What an opening or closing tag does to the characters after it.
struct TagState {
    std::vector<int> sizes;
    std::vector<Color> colors;
    int shake = 0;
};

std::optional<Color> ParseTagColor(std::u32string_view value) {
    if (value.empty() || value[0] != U'#') return std::nullopt;
    std::size_t digits = value.size() - 1;
    if (digits != 3 && digits != 6 && digits != 8) return std::nullopt;
    std::string hex = "#";
    for (char32_t c : value.substr(1)) {
        // The range test comes first because isxdigit is only defined for EOF and values an
        // unsigned char can hold.
        if (c > 0x7F || !std::isxdigit(int(c))) return std::nullopt;
        hex.push_back(char(c));
    }
    return Color::Hex(hex);
}

// Plain digits, 1 to 9999; the limit of four keeps the sum far from overflow. "0", "+4" and an
// empty value are refused, and the tag then shows as text.
std::optional<int> ParseTagSize(std::u32string_view value) {
    int size = 0;
    if (value.empty() || value.size() > 4) return std::nullopt;
    for (char32_t c : value) {
        if (c < U'0' || c > U'9') return std::nullopt;
        size = size * 10 + int(c - U'0');
    }
    return size > 0 ? std::optional<int>(size) : std::nullopt;
}

// Applies the tag inside the brackets; false when it is no tag of ours (it is then shown as text).
bool ApplyTag(std::u32string_view tag, TagState& state) {
    auto valueOf = [&](std::u32string_view name) -> std::optional<std::u32string_view> {
        if (tag.size() > name.size() && tag.substr(0, name.size()) == name && tag[name.size()] == U'=') {
            return tag.substr(name.size() + 1);
        }
        return std::nullopt;
    };
    if (auto value = valueOf(U"color")) {
        auto color = ParseTagColor(*value);
        // Refused before the stack is touched, so a tag shown as text never changes the style.
        if (!color) return false;
        state.colors.push_back(*color);
    } else if (auto size = valueOf(U"size")) {
        auto pixels = ParseTagSize(*size);
        if (!pixels) return false;
        state.sizes.push_back(*pixels);
    } else if (tag == U"shake") {
        ++state.shake;
    } else if (tag == U"/color" && !state.colors.empty()) {
        state.colors.pop_back();
    } else if (tag == U"/size" && !state.sizes.empty()) {
        state.sizes.pop_back();
    } else if (tag == U"/shake" && state.shake > 0) {
        --state.shake;
    } else {
        return false;
    }
    return true;
}

std::vector<StyledChar> ParseRich(std::u32string_view text, const TextStyle& style) {
    std::vector<StyledChar> chars;
    chars.reserve(text.size());
    TagState state;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (style.richText && text[i] == U'<') {
            std::size_t close = text.find(U'>', i + 1);
            // When the brackets hold no known tag, just the '<' is kept and the scan goes on
            // behind it, so in "1 <2 <size=30>x" the size tag is still found.
            if (close != std::u32string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1), state)) {
                i = close;
                continue;
            }
        }
        chars.push_back({text[i], state.sizes.empty() ? style.fontSize : state.sizes.back(),
                         state.colors.empty() ? Color{} : state.colors.back(), !state.colors.empty(),
                         state.shake > 0});
    }
    return chars;
}

// A glyph, a shaped run of joined letters, a space or a line break.
struct Item {
    std::size_t first = 0, count = 1;  // characters
    FaceSlot face = FaceSlot::Main;
    int size = 0;
    double advance = 0;
    bool shaped = false, space = false, newline = false, breakAfter = false, rightToLeft = false;
    std::string utf8;  // shaped runs only
};

struct Line {
    std::size_t first = 0, end = 0;  // items
    double width = 0;
    int ascent = 0, descent = 0, lineSkip = 0;
};

// Holds references to the fonts, characters and style, which must outlive it. Each run rebuilds
// the items, lines and missing characters, so one object can be run at several sizes in turn.
class Layout {
public:
    Layout(const FontLibrary& fonts, const std::vector<StyledChar>& chars, const TextStyle& style, Vec2 box,
           FaceSlot cjk)
        : fonts_(fonts), chars_(chars), style_(style), box_(box), cjk_(cjk) {}

    TextMesh Run(int fontSize) {
        fontSize_ = fontSize;
        BuildItems(fontSize);
        BreakLines();
        return Emit(fontSize);
    }

private:
    // Tagged sizes keep their proportion to the base size: with a style of 40, a tag of 20 becomes
    // 15 when the text is laid out at 30. The result is at least 1.
    int SizeOf(const StyledChar& ch, int fontSize) const {
        if (ch.size == style_.fontSize) return fontSize;
        return std::max(1, int(std::lround(double(ch.size) * fontSize / std::max(style_.fontSize, 1))));
    }
    bool SameLook(const StyledChar& a, const StyledChar& b) const {
        return a.size == b.size && a.tinted == b.tinted && a.color == b.color && a.shake == b.shake;
    }

    // A character that FaceFor could only give the fallback face, which lacks it too. Line breaks,
    // tabs and the joiners that shaping consumes take no glyph of their own.
    void NoteMissingGlyph(char32_t c, FontFace* face) {
        if (c == U'\n' || c == U'\t' || c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFE0F) return;
        if (face && face->HasGlyph(c)) return;
        if (missing_.find(c) == std::u32string::npos) missing_.push_back(c);
    }

    void BuildItems(int fontSize) {
        items_.clear();
        missing_.clear();
        for (std::size_t i = 0; i < chars_.size();) {
            const StyledChar& ch = chars_[i];
            Item item;
            item.first = i;
            item.size = SizeOf(ch, fontSize);
            item.face = fonts_.FaceFor(ch.c, cjk_);
            Script script = ScriptOf(ch.c);
            FontFace* face = fonts_.Face(item.face);
            NoteMissingGlyph(ch.c, face);
            if (ch.c == U'\n') {
                item.newline = true;
            } else if (IsShapedAsRun(script)) {
                std::size_t end = i + 1;
                // A run ends at a change of script, look or face. A space is Common and so ends it
                // too, which gives lines a place to break between words.
                while (end < chars_.size() && ScriptOf(chars_[end].c) == script &&
                       SameLook(chars_[end], ch) && fonts_.FaceFor(chars_[end].c, cjk_) == item.face) {
                    ++end;
                }
                item.count = end - i;
                item.shaped = true;
                item.rightToLeft = script == Script::Arabic;
                for (std::size_t k = i; k < end; ++k) {
                    AppendUtf8(item.utf8, chars_[k].c);
                    if (k > i) NoteMissingGlyph(chars_[k].c, face);
                }
                item.advance =
                    face ? face->MeasureRun(item.size, item.utf8, ScriptCode(script), Direction(item)) : 0;
            } else {
                item.space = ch.c == U' ' || ch.c == U'\t' || ch.c == 0x3000;
                item.advance = face ? face->Advance(item.size, ch.c == U'\t' ? U' ' : ch.c) : 0;
                // Kerning belongs to the gap before this character, so it goes on the previous
                // item's advance, and only where both come from one face at one size.
                if (face && !items_.empty()) {
                    const Item& previous = items_.back();
                    if (!previous.shaped && !previous.newline && previous.face == item.face &&
                        previous.size == item.size) {
                        items_.back().advance += face->Kerning(item.size, chars_[previous.first].c, ch.c);
                    }
                }
            }
            i += item.count;
            items_.push_back(std::move(item));
        }
        // A second pass, because whether a line may break after an item depends on the item that
        // follows.
        for (std::size_t k = 0; k < items_.size(); ++k) {
            Item& item = items_[k];
            const Item* next = k + 1 < items_.size() ? &items_[k + 1] : nullptr;
            char32_t c = chars_[item.first].c;
            bool ideographic = !item.shaped && BreaksAnywhere(ScriptOf(c));
            bool nextIdeographic = next && !next->shaped && BreaksAnywhere(ScriptOf(chars_[next->first].c));
            bool nextCloses = next && IsClosingPunctuation(chars_[next->first].c);
            // A space always allows a break. Otherwise one side must be ideographic and the next
            // character not closing: "漢字" may break in the middle, "漢。" and "ab" may not.
            item.breakAfter = item.space || ((ideographic || nextIdeographic) && !nextCloses);
        }
    }

    static TextDirection Direction(const Item& item) {
        return item.rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    }

    // Closes a line over items [first, end). Trailing spaces count for its height but not its
    // width, so centred and right-aligned lines are placed by their last visible item.
    void CloseLine(std::size_t first, std::size_t end) {
        Line line{first, end};
        std::size_t last = end;
        while (last > first && items_[last - 1].space) --last;  // trailing spaces take no room
        for (std::size_t k = first; k < last; ++k) line.width += items_[k].advance;
        for (std::size_t k = first; k < end; ++k) AddMetrics(line, items_[k].face, items_[k].size);
        // No face gave a height, as between two line breaks in a row; the main face at the run's
        // size keeps the blank line open.
        if (line.lineSkip == 0) AddMetrics(line, FaceSlot::Main, fontSize_);  // an empty line
        lines_.push_back(line);
    }
    void AddMetrics(Line& line, FaceSlot slot, int size) {
        FontFace* face = fonts_.Face(slot);
        if (!face) return;
        FaceMetrics metrics = face->Metrics(size);
        line.ascent = std::max(line.ascent, metrics.ascent);
        line.descent = std::max(line.descent, metrics.descent);
        line.lineSkip = std::max(line.lineSkip, metrics.lineSkip);
    }

    void BreakLines() {
        lines_.clear();
        bool wraps = style_.wrap && box_.x > 0;
        std::size_t start = 0;
        while (start <= items_.size()) {
            double x = 0;
            std::optional<std::size_t> lastBreak;
            std::size_t k = start;
            std::size_t end = items_.size();
            bool hardBreak = false;
            for (; k < items_.size(); ++k) {
                const Item& item = items_[k];
                if (item.newline) {
                    end = k;
                    hardBreak = true;
                    break;
                }
                // Spaces never cause a wrap; they hang over the edge. `k > start` keeps at least
                // one item on a wrapped line, without which an item wider than the box would loop
                // for ever. Box 100, letters 20 and space 10 wide: in "aaa bbb" the second b would
                // reach 110, so the line ends after the space and is 60 wide.
                if (wraps && !item.space && k > start && x + item.advance > box_.x + kFitSlack) {
                    // With no place to break so far, the word is cut right before the item that
                    // overflows.
                    end = lastBreak ? *lastBreak + 1 : k;
                    break;
                }
                x += item.advance;
                if (item.breakAfter) lastBreak = k;
            }
            if (k == items_.size()) end = items_.size();
            CloseLine(start, end);
            if (end >= items_.size()) break;
            // A hard break is an item itself and is stepped over. Spaces after it are kept, those
            // after a wrap are dropped.
            start = hardBreak ? end + 1 : end;
            if (!hardBreak) {
                while (start < items_.size() && items_[start].space) ++start;  // no spaces at a wrapped start
            }
            // A text that ends in a line break gets one more, empty line: "a\n" makes two.
            if (hardBreak && start == items_.size()) {
                CloseLine(start, start);
                break;
            }
        }
    }

    // Items of a line in the order they are drawn: runs of right-to-left words turn round.
    std::vector<std::size_t> VisualOrder(const Line& line) const {
        // The line as a whole reads left to right; only stretches of right-to-left items are
        // turned. R1 space R2 space L comes out as R2 space R1 space L: the reversal stops at the
        // last right-to-left item, so the space before L stays in its place.
        std::vector<std::size_t> order;
        for (std::size_t k = line.first; k < line.end; ++k) order.push_back(k);
        std::size_t i = 0;
        while (i < order.size()) {
            if (!items_[order[i]].rightToLeft) {
                ++i;
                continue;
            }
            std::size_t j = i + 1, lastRtl = i;
            while (j < order.size() && (items_[order[j]].rightToLeft || items_[order[j]].space)) {
                if (items_[order[j]].rightToLeft) lastRtl = j;
                ++j;
            }
            std::reverse(order.begin() + std::ptrdiff_t(i), order.begin() + std::ptrdiff_t(lastRtl + 1));
            i = lastRtl + 1;
        }
        return order;
    }

    TextMesh Emit(int fontSize) {
        TextMesh mesh;
        mesh.fontSize = fontSize;
        mesh.lines = int(lines_.size());
        double height = 0;
        for (std::size_t l = 0; l < lines_.size(); ++l) {
            mesh.size.x = std::max(mesh.size.x, lines_[l].width);
            // The last line adds its ascent and descent instead of a full skip: two lines with
            // skip 40, ascent 30, descent 8 and spacing 1 are 78 high.
            height += l + 1 < lines_.size() ? lines_[l].lineSkip * style_.lineSpacing
                                            : lines_[l].ascent + lines_[l].descent;
        }
        mesh.size.y = height;
        // A box side of 0 or less sets no limit.
        mesh.fits = (box_.y <= 0 || height <= box_.y + kFitSlack) &&
                    (box_.x <= 0 || mesh.size.x <= box_.x + kFitSlack);

        // Negative when the text is taller than the box, so centred text spills equally at both
        // ends. In a box of height 0, centred text 40 high starts at -20.
        double top = style_.vertical == VerticalAlign::Top      ? 0
                     : style_.vertical == VerticalAlign::Middle ? (box_.y - height) / 2
                                                                : box_.y - height;
        std::vector<GlyphQuad> outlines, fills;
        GlyphAtlas& atlas = fonts_.Atlas();
        int glyphNumber = 0;
        for (const Line& line : lines_) {
            double pen = style_.horizontal == HorizontalAlign::Left     ? 0
                         : style_.horizontal == HorizontalAlign::Center ? (box_.x - line.width) / 2
                                                                        : box_.x - line.width;
            double baseline = top + line.ascent;
            for (std::size_t k : VisualOrder(line)) {
                const Item& item = items_[k];
                FontFace* face = fonts_.Face(item.face);
                if (face && !item.space && !item.newline) {
                    const StyledChar& ch = chars_[item.first];
                    // A bitmap's `top` counts from its own face's line top, so each item hangs
                    // from the shared baseline: in a line with ascent 40, an item with ascent 25
                    // starts 15 lower.
                    double lineTop = baseline - face->Metrics(item.size).ascent;
                    auto addQuad = [&](const AtlasGlyph& glyph, bool outline) {
                        if (glyph.width == 0) return;
                        // Positions so far grow downwards; here the sign flips and y is the lower
                        // edge. Line top 10, offset 4 and height 20 give y -34 and an upper edge
                        // at -14.
                        GlyphQuad quad{glyph.texture,
                                       {pen + glyph.left, -(lineTop + glyph.top + glyph.height),
                                        double(glyph.width), double(glyph.height)},
                                       glyph.u0,
                                       glyph.v0,
                                       glyph.u1,
                                       glyph.v1,
                                       ch.color,
                                       ch.tinted,
                                       outline,
                                       ch.shake,
                                       glyphNumber};
                        (outline ? outlines : fills).push_back(quad);
                    };
                    int slot = int(item.face);
                    if (item.shaped) {
                        Script script = ScriptOf(ch.c);
                        if (style_.outlineWidth > 0) {
                            addQuad(atlas.Run(*face, slot, item.size, style_.outlineWidth, item.utf8,
                                              ScriptCode(script), Direction(item)),
                                    true);
                        }
                        addQuad(atlas.Run(*face, slot, item.size, 0, item.utf8, ScriptCode(script),
                                          Direction(item)),
                                false);
                    } else {
                        if (style_.outlineWidth > 0) {
                            addQuad(atlas.Glyph(*face, slot, item.size, style_.outlineWidth, ch.c), true);
                        }
                        addQuad(atlas.Glyph(*face, slot, item.size, 0, ch.c), false);
                    }
                    // An item's outline and fill carry the same number. A shaped run counts as
                    // one; spaces take none.
                    ++glyphNumber;
                }
                pen += item.advance;
            }
            top += line.lineSkip * style_.lineSpacing;
        }
        mesh.missingGlyphs = missing_;
        // Outlines come before all fills, so that quads drawn in order do not lay an outline over
        // a neighbour's letter.
        mesh.quads = std::move(outlines);
        mesh.quads.insert(mesh.quads.end(), fills.begin(), fills.end());
        return mesh;
    }

    const FontLibrary& fonts_;
    const std::vector<StyledChar>& chars_;
    const TextStyle& style_;
    Vec2 box_;
    FaceSlot cjk_;
    int fontSize_ = 0;
    std::vector<Item> items_;
    std::vector<Line> lines_;
    std::u32string missing_;
};

}  // namespace

namespace {

TextMesh LayOutAtPixelSize(const FontLibrary& fonts, const std::vector<StyledChar>& chars,
                           const TextStyle& style, Vec2 box, FaceSlot cjk) {
    Layout layout(fonts, chars, style, box, cjk);
    if (!style.bestFit) return layout.Run(style.fontSize);

    // A maximum of 0 means the style's font size, and the minimum is held between 1 and the
    // maximum.
    int high = style.maxSize > 0 ? style.maxSize : style.fontSize;
    int low = std::min(std::max(style.minSize, 1), high);
    TextMesh best = layout.Run(high);
    if (best.fits) return best;
    // The largest size that fits; the smallest allowed when none does.
    int fitting = low;
    --high;
    // Halving assumes that a text which fits at one size also fits at smaller ones. With sizes 10
    // to 14 and 12 the largest that fits, 14 fails first, then 11 fits, 12 fits and 13 fails.
    while (low <= high) {
        int middle = (low + high) / 2;
        if (layout.Run(middle).fits) {
            fitting = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return layout.Run(fitting);
}

// 0 passes through, since it has a meaning of its own: no outline, or no separate maximum. A
// positive value stays at least 1, so an outline of 1 at scale 0.4 is still drawn.
int Scaled(int pixels, double scale) {
    return pixels > 0 ? std::max(1, int(std::lround(pixels * scale))) : pixels;
}

}  // namespace

TextMesh LayOutText(const FontLibrary& fonts, std::string_view text, const TextStyle& style, Vec2 box,
                    FaceSlot cjk, double pixelScale) {
    std::u32string decoded = DecodeUtf8(text);
    std::vector<StyledChar> chars = ParseRich(decoded, style);
    // Also reached by a text made of nothing but tags; it has no lines and counts as fitting.
    if (chars.empty()) return {{}, {0, 0}, style.fontSize, 0, true, {}};
    if (pixelScale == 1) return LayOutAtPixelSize(fonts, chars, style, box, cjk);

    // Laid out in screen pixels, so that glyphs are rasterised at the size they are seen, then
    // brought back to canvas pixels.
    TextStyle scaled = style;
    scaled.fontSize = Scaled(style.fontSize, pixelScale);
    scaled.minSize = Scaled(style.minSize, pixelScale);
    scaled.maxSize = Scaled(style.maxSize, pixelScale);
    scaled.outlineWidth = Scaled(style.outlineWidth, pixelScale);
    // Tag sizes are rounded like the style's own, so SizeOf still finds a tag of the base size
    // equal to it.
    for (StyledChar& ch : chars) ch.size = Scaled(ch.size, pixelScale);
    TextMesh mesh = LayOutAtPixelSize(fonts, chars, scaled, box * pixelScale, cjk);
    // At scale 2 a font size of 20 was laid out at 40, and a quad 30 wide goes back to 15. The
    // scale must not be 0.
    for (GlyphQuad& quad : mesh.quads) {
        quad.rect = {quad.rect.x / pixelScale, quad.rect.y / pixelScale, quad.rect.w / pixelScale,
                     quad.rect.h / pixelScale};
    }
    mesh.size /= pixelScale;
    mesh.fontSize = int(std::lround(mesh.fontSize / pixelScale));
    return mesh;
}

}  // namespace engine
