#pragma once
// A page label: text laid out in the node's rectangle with the game's fonts, an outline, wrapping,
// alignment, line spacing and best fit. It is laid out again only when its text, style, rectangle
// or language change. Rich tags: <color=#rrggbb>, <size=N>, <shake> (see text_layout.h).
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/graphic.h"
#include "engine/text/text_layout.h"

namespace engine {

class FontLibrary;
class World;

// Each world's fonts and the language whose CJK face Han characters take.
class TextSettings {
public:
    explicit TextSettings(World& world) : world_(world) {}
    // The packaged fonts ("Fonts" in the world's assets) unless others were set.
    const FontLibrary* Fonts();
    void SetFonts(const FontLibrary* fonts);
    void SetLanguage(std::string_view language);
    const std::string& Language() const { return language_; }
    // Grows with every change that calls for laying texts out again.
    int Generation() const { return generation_; }

private:
    World& world_;
    const FontLibrary* fonts_ = nullptr;
    bool looked_ = false;
    std::string language_ = "en";
    int generation_ = 0;
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 36;
    Color outlineColor = Color{0.17f, 0.09f, 0.22f, 1};
    int outlineWidth = 0;  // pixels; 0 for none
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool richText = true;
    double lineSpacing = 1;
    // Shrinks from maxSize (0: fontSize) down to minSize until the text fits its rectangle.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 0;
    // A folder of fonts in the content to draw this label with; empty: the world's.
    std::string font;

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }
    // The laid-out text as it would draw now: its extent, the size chosen by best fit, lines.
    const TextMesh& Layout();
    // The size the text wants: unwrapped, or wrapped at the rectangle's width.
    Vec2 PreferredSize();

    void Fill(DrawContext& context) override;

    BOOST_DESCRIBE_CLASS(Text, (Graphic),
                         (text, fontSize, outlineColor, outlineWidth, horizontalAlign, verticalAlign, wrap,
                          richText, lineSpacing, bestFit, minSize, maxSize, font),
                         (), ())

private:
    TextStyle Style() const;
    const FontLibrary* Fonts() const;
    Vec2 Box() const;

    TextMesh mesh_;
    // What mesh_ was laid out from.
    std::string laidText_;
    TextStyle laidStyle_;
    Vec2 laidBox_{-1, -1};
    double laidScale_ = 0;
    int laidGeneration_ = -1;
    const FontLibrary* laidFonts_ = nullptr;
};

}  // namespace engine
