/*
 * Checks which font face a character gets and how text is broken into lines, sized, styled and
 * placed as glyph quads. Expected sizes are often measured first: a text is laid out without a
 * limit, and a box is then built from that width, so the tests depend little on the exact fonts.
 * LayOut sends a text through the shared fonts with the face chosen for its language, and Fills
 * and GlyphsPerLine reduce the mesh to what is compared. The y axis points up from the top of the
 * box, so lines further down have lower, negative values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "font_fixture.h"

namespace engine::testing {
namespace {

TextStyle Plain(int size = 40) {
    TextStyle style;
    style.fontSize = size;
    style.horizontal = HorizontalAlign::Left;
    style.vertical = VerticalAlign::Top;
    return style;
}

// The language matters only through the CJK face it selects, as the same ideograph may come from a
// different face for Chinese and Japanese.
TextMesh LayOut(std::string_view text, const TextStyle& style, Vec2 box, std::string_view language = "en") {
    return LayOutText(TestFonts(), text, style, box, FontLibrary::CjkFaceFor(language));
}

// Outlines are quads of their own, so they are dropped here to leave one quad for each drawn piece
// of text.
std::vector<GlyphQuad> Fills(const TextMesh& mesh) {
    std::vector<GlyphQuad> fills;
    for (const GlyphQuad& quad : mesh.quads) {
        if (!quad.outline) fills.push_back(quad);
    }
    return fills;
}

// Glyphs per line, lines told apart by their tops (y up, so higher lines first).
std::vector<int> GlyphsPerLine(const TextMesh& mesh, int fontSize) {
    std::map<int, int, std::greater<>> lines;
    // The top edge is divided by 0.8 of the font size and cut to a whole number. At size 40 a
    // bucket is 32 high: tops of -5 and -50 fall into 0 and -1. Letters of different height on a
    // line must share a bucket for the count to hold.
    for (const GlyphQuad& quad : Fills(mesh)) ++lines[int((quad.rect.y + quad.rect.h) / (fontSize * 0.8))];
    std::vector<int> counts;
    for (auto [line, count] : lines) counts.push_back(count);
    return counts;
}

TEST(FontFallback, EachScriptGetsAFaceThatHasItsGlyphs) {
    struct Case {
        char32_t c;
        std::string_view language;
        FaceSlot face;
    };
    // The same character 漢 is listed for zh-TW and ja and must get different faces. Hiragana stays
    // with the main face, while Cyrillic falls through to the Japanese one.
    for (Case c : {Case{U'A', "en", FaceSlot::Main},
                   {U'Ж', "ru", FaceSlot::CjkJapanese},
                   {U'汉', "zh", FaceSlot::CjkSimplified},
                   {U'漢', "zh-TW", FaceSlot::CjkTraditional},
                   {U'漢', "ja", FaceSlot::CjkJapanese},
                   {U'あ', "ja", FaceSlot::Main},
                   {U'한', "ko", FaceSlot::CjkKorean},
                   {U'ก', "th", FaceSlot::Thai},
                   {U'ع', "ar", FaceSlot::Arabic}}) {
        FaceSlot picked = TestFonts().FaceFor(c.c, FontLibrary::CjkFaceFor(c.language));
        EXPECT_EQ(picked, c.face) << std::uint32_t(c.c);
        // This stops the test before the next line follows a face that isn't there.
        ASSERT_TRUE(TestFonts().HasFace(picked));
        EXPECT_TRUE(TestFonts().Face(picked)->HasGlyph(c.c)) << std::uint32_t(c.c);
    }
}

TEST(TextLayout, WrapsAtSpacesWithinTheBoxAndOverflowsWithoutWrapping) {
    TextStyle style = Plain();
    const std::string text = "Collect your reward now";
    // A box of zero size sets no limit here, so this is the width of the whole text on one line.
    double width = LayOut(text, style, {0, 0}).size.x;

    TextMesh wrapped = LayOut(text, style, {width * 0.6, 400});
    EXPECT_EQ(wrapped.lines, 2);
    // At 0.6 of the full width the text can't stay on one line but has room on two.
    EXPECT_LE(wrapped.size.x, width * 0.6);
    EXPECT_TRUE(wrapped.fits);
    EXPECT_EQ(Fills(wrapped).size(), 20u);  // the letters; spaces draw nothing

    style.wrap = false;
    TextMesh overflowing = LayOut(text, style, {width * 0.6, 400});
    EXPECT_EQ(overflowing.lines, 1);
    // Without wrapping the text is still laid out in full; only the fits flag tells that it runs
    // past the box.
    EXPECT_FALSE(overflowing.fits);

    TextMesh twoLines = LayOut("Lv.\nMax", Plain(), {1000, 400});
    EXPECT_EQ(twoLines.lines, 2);
    TextStyle spaced = Plain();
    spaced.lineSpacing = 2;
    // The difference between two lines and one is the height of a line step. Doubling the spacing
    // adds that step once more, as two lines have a single gap.
    double lineHeight = twoLines.size.y - LayOut("Lv.", Plain(), {1000, 400}).size.y;
    EXPECT_NEAR(LayOut("Lv.\nMax", spaced, {1000, 400}).size.y, twoLines.size.y + lineHeight, 1);
}

TEST(TextLayout, IdeographsBreakAnywhereButClosingMarksNeverStartALine) {
    TextStyle style = Plain();
    double fourWide = LayOut("你好世界", style, {0, 0}, "zh").size.x;
    // The box holds four glyphs with one unit to spare. The closing mark would be the fifth and
    // may not start a line, so 界 moves down with it and the lines hold 3 and 2.
    TextMesh mesh = LayOut("你好世界。", style, {fourWide + 1, 400}, "zh");
    EXPECT_EQ(GlyphsPerLine(mesh, style.fontSize), (std::vector<int>{3, 2}));
    TextMesh eight = LayOut("你好世界你好世界", style, {fourWide + 1, 400}, "zh");
    EXPECT_EQ(GlyphsPerLine(eight, style.fontSize), (std::vector<int>{4, 4}));
}

TEST(TextLayout, KoreanBreaksBetweenWordsAndCutsOnlyAWordLongerThanTheLine) {
    TextStyle style = Plain();
    const double firstWord = LayOut("상자가", style, {0, 0}, "ko").size.x;
    // One and a half words wide: the first word fits, the second doesn't, so the break falls at
    // the space and gives 3 and 3.
    TextMesh mesh = LayOut("상자가 늘어요", style, {firstWord * 1.5, 400}, "ko");
    EXPECT_EQ(GlyphsPerLine(mesh, style.fontSize), (std::vector<int>{3, 3}));
    TextMesh longWord = LayOut("상자가늘어요", style, {firstWord * 1.5, 400}, "ko");
    EXPECT_EQ(longWord.lines, 2) << "a word wider than the box still breaks";
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFitsAndTheSmallestWhenNoneDoes) {
    TextStyle style = Plain(60);
    style.bestFit = true;
    style.minSize = 12;
    const std::string text = "Defeat the boss to unlock the next stage";
    TextMesh fitted = LayOut(text, style, {300, 90});
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.fontSize, 60);
    EXPECT_GE(fitted.fontSize, 12);
    // The same text one size larger, without best fit, must overflow. That shows the size found is
    // the largest and not just one that fits.
    TextStyle larger = Plain(fitted.fontSize + 1);
    EXPECT_FALSE(LayOut(text, larger, {300, 90}).fits);

    TextMesh short_ = LayOut("OK", style, {300, 90});
    // Best fit only shrinks: a short text keeps the style's own 60 even though the box has room.
    EXPECT_EQ(short_.fontSize, 60);

    TextMesh hopeless = LayOut(text, style, {20, 10});
    EXPECT_EQ(hopeless.fontSize, 12);
    EXPECT_FALSE(hopeless.fits);
}

TEST(TextLayout, RichTagsTintSizeAndShakeTheirGlyphsAndOtherTagsStayText) {
    TextMesh mesh = LayOut("<color=#ff0000>ab</color>c<shake>d</shake><b>", Plain(), {1000, 400});
    std::vector<GlyphQuad> fills = Fills(mesh);
    // The four letters a to d, plus the unknown tag <b> drawn as three glyphs of plain text.
    ASSERT_EQ(fills.size(), 7u);
    EXPECT_TRUE(fills[0].tinted && fills[1].tinted);
    EXPECT_EQ(fills[0].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(fills[2].tinted);
    EXPECT_FALSE(fills[2].shake);
    EXPECT_TRUE(fills[3].shake);

    std::vector<GlyphQuad> sized = Fills(LayOut("<size=80>H</size>H", Plain(), {1000, 400}));
    ASSERT_EQ(sized.size(), 2u);
    // Size 80 against the default 40 gives a ratio of 2; the tolerance leaves room for rounding of
    // the glyph shapes.
    EXPECT_NEAR(sized[0].rect.h / sized[1].rect.h, 2.0, 0.15);
}

TEST(TextLayout, OutlinesComeFirstAndReachPastTheirGlyphs) {
    TextStyle style = Plain();
    style.outlineWidth = 4;
    TextMesh mesh = LayOut("Go", style, {1000, 400});
    // Two letters with an outline and a fill each. Both outlines come before both fills, so quad 0
    // belongs to quad 2.
    ASSERT_EQ(mesh.quads.size(), 4u);
    EXPECT_TRUE(mesh.quads[0].outline && mesh.quads[1].outline);
    EXPECT_FALSE(mesh.quads[2].outline || mesh.quads[3].outline);
    const GlyphQuad &outline = mesh.quads[0], &fill = mesh.quads[2];
    // The outline reaches 4 past the glyph on either side, so it is 8 wider and starts 4 further
    // left.
    EXPECT_NEAR(outline.rect.w - fill.rect.w, 8, 2);
    EXPECT_NEAR(outline.rect.x, fill.rect.x - 4, 1);
    EXPECT_EQ(outline.glyph, fill.glyph);
}

TEST(TextLayout, AlignmentPlacesLinesInTheBox) {
    TextStyle style = Plain();
    double left = Fills(LayOut("Hi", style, {400, 100}))[0].rect.x;
    style.horizontal = HorizontalAlign::Right;
    style.vertical = VerticalAlign::Bottom;
    TextMesh right = LayOut("Hi", style, {400, 100});
    // Outlines are off, so the last quad is the last letter, and its right edge should touch the
    // right side of the box.
    EXPECT_NEAR(right.quads.back().rect.x + right.quads.back().rect.w, 400, 4);
    EXPECT_GT(Fills(right)[0].rect.x, left + 300);
    EXPECT_NEAR(Fills(right)[0].rect.y, -100, 15);  // on the bottom, below the baseline only the descent
}

TEST(TextLayout, AScreenHalfTheCanvasSizeKeepsTheLayoutInCanvasPixels) {
    TextStyle style = Plain(48);
    style.outlineWidth = 4;
    TextMesh full = LayOut("Summon x10", style, {1000, 200});
    // The last argument is the screen scale. Glyphs made for half the pixels round differently,
    // hence the tolerances, but sizes and the reported font size stay in canvas units.
    TextMesh half = LayOutText(TestFonts(), "Summon x10", style, {1000, 200}, FaceSlot::CjkJapanese, 0.5);
    EXPECT_NEAR(half.size.x / full.size.x, 1, 0.06);
    EXPECT_NEAR(half.size.y / full.size.y, 1, 0.06);
    EXPECT_EQ(half.fontSize, 48);
    ASSERT_EQ(half.quads.size(), full.quads.size());
    EXPECT_NEAR(half.quads.back().rect.w / full.quads.back().rect.w, 1, 0.15);
}

TEST(TextLayout, ArabicWordsAreShapedWholeAndReadFromTheRight) {
    // "Hello world": the first word stands on the right.
    std::vector<GlyphQuad> fills = Fills(LayOut("مرحبا بالعالم", Plain(), {1000, 400}, "ar"));
    // Each joined word is a single quad, so two words give two quads and not one per letter.
    ASSERT_EQ(fills.size(), 2u);
    double firstWidth = Fills(LayOut("مرحبا", Plain(), {1000, 400}, "ar"))[0].rect.w;
    // The order of the quads isn't relied on: the first word is recognised by being closest to the
    // width it has when laid out alone.
    const GlyphQuad& first =
        std::abs(fills[0].rect.w - firstWidth) < std::abs(fills[1].rect.w - firstWidth) ? fills[0] : fills[1];
    // The comparison is by address, which works because first refers to an element of fills; the
    // vector must not change in between.
    const GlyphQuad& second = &first == &fills[0] ? fills[1] : fills[0];
    EXPECT_GT(first.rect.x, second.rect.x);
    std::vector<GlyphQuad> thai = Fills(LayOut("สวัสดี", Plain(), {1000, 400}, "th"));
    EXPECT_EQ(thai.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
