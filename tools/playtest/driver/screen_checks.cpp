/*
 * Draws the world, walks the page graphics the render system holds and turns faults of visible
 * labels into ScreenProblem entries, each with a node path and a message. LabelProblems judges a
 * label on three independent points, so one label can give several entries: missing glyphs, a raw
 * key and text larger than its box. ConsoleProblems does the same for console lines and empties
 * the console afterwards, so its result depends on when it was last called. The helpers above them
 * hold the tolerances and build the readable paths and characters.
 */
#include "driver/screen_checks.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/text.h"
#include "framework/language/LanguageMgr.h"

namespace playtest {
namespace {

// Labels fainter than this are fading in or out, and not judged.
constexpr float kSeenAlpha = 0.05f;
// A key of the table is at least this long; shorter runs are words such as "OK" or "HP".
constexpr std::size_t kShortestKey = 4;
// Canvas pixels that a label's text may pass its box by.
constexpr double kWidthSlack = 2;
// The height slack is the larger of this floor and a share of the font size: at size 10 the share
// is 3, so 4 applies, and at size 40 it is 12.
constexpr double kLeastHeightSlack = 4;
constexpr double kLineHeightSlack = 0.3;  // of the font size

// Climbs through the parents and stops before the topmost one, whose name would be the same in
// each path: a Label under Root, Page and Panel reads "Page/Panel/Label".
std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* up = node.Parent(); up && up->Parent(); up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

// Encodes one code point as one to four bytes, six payload bits in each trailing byte: U+56FE
// becomes E5 9B BE.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

std::string Glyphs(const std::u32string& missing) {
    std::string listed;
    for (char32_t c : missing) {
        if (!listed.empty()) listed += ", ";
        listed += fmt::format("'{}' U+{:04X}", Utf8(c), std::uint32_t(c));
    }
    return listed;
}

// A line's height counts the font's whole ascent and descent, which its letters seldom fill: text a
// little taller than its box still looks inside it, and one line more does not.
bool Overflows(const engine::TextMesh& mesh, engine::Vec2 box) {
    const double heightSlack = std::max(kLeastHeightSlack, kLineHeightSlack * mesh.fontSize);
    // A box side of zero or less is not judged, so a label without a rect, for which BoxOf returns
    // zeros, does not count as overflowing.
    return (box.x > 0 && mesh.size.x > box.x + kWidthSlack) ||
           (box.y > 0 && mesh.size.y > box.y + heightSlack);
}

engine::Vec2 BoxOf(const engine::Text& label) {
    const engine::RectTransform* rect = label.GetNode().Rect();
    return rect ? rect->Size() : engine::Vec2{};
}

}  // namespace

bool LabelOverflows(engine::Text& label) {
    return Overflows(label.Layout(), BoxOf(label));
}

// A single character other than a letter, digit or underscore rules the text out, so "Level 5"
// fails at its space. "HELLO" fails for want of an underscore or a capital after a small letter,
// and "10_20" because it has no letter.
bool LooksLikeKey(const std::string& text) {
    if (text.size() < kShortestKey) return false;
    bool underscore = false, innerCapital = false, letters = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char can hold
        // in UTF-8 text.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '_') {
            underscore = true;
        } else if (std::isalpha(c)) {
            letters = true;
            if (std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(text[i - 1])))
                innerCapital = true;
        } else if (!std::isdigit(c)) {
            return false;
        }
    }
    return letters && (underscore || innerCapital);
}

std::vector<ScreenProblem> LabelProblems(engine::World& world) {
    std::vector<ScreenProblem> problems;
    world.Draw();  // which labels the picture holds now
    const auto& missed = Lumo::LanguageMgr::MissedKeys();
    for (const engine::DrawnGraphic& drawn : world.Single<engine::RenderSystem>().PageGraphics()) {
        auto* label = dynamic_cast<engine::Text*>(drawn.graphic.Get());
        if (!label || drawn.alpha < kSeenAlpha || label->color.a < kSeenAlpha || label->text.empty())
            continue;
        const std::string path = PathOf(label->GetNode());
        const engine::TextMesh& mesh = label->Layout();
        if (!mesh.missingGlyphs.empty())
            problems.push_back(
                {path, fmt::format("no font has {} of \"{}\"", Glyphs(mesh.missingGlyphs), label->text)});
        // The set of missed lookups also catches keys whose shape LooksLikeKey would pass over,
        // such as short ones.
        if (missed.contains(label->text) || LooksLikeKey(label->text))
            problems.push_back({path, fmt::format("shows the raw key \"{}\"", label->text)});
        if (LabelOverflows(*label)) {
            const engine::Vec2 box = BoxOf(*label);
            problems.push_back(
                {path, fmt::format("\"{}\" is {:.0f} x {:.0f} at {} px in a box of {:.0f} x {:.0f}",
                                   label->text, mesh.size.x, mesh.size.y, mesh.fontSize, box.x, box.y)});
        }
    }
    return problems;
}

std::vector<ScreenProblem> ConsoleProblems() {
    std::vector<ScreenProblem> problems;
    engine::Console& console = engine::GetConsole();
    for (const engine::ConsoleLine& line : console.Lines()) {
        const bool picture =
            line.text.find("sprite") != std::string::npos || line.text.find("图片") != std::string::npos;
        // An error counts whatever it says, while a warning counts when its text holds one of the
        // two picture words.
        if (line.level == engine::LogLevel::Error || (line.level == engine::LogLevel::Warning && picture))
            problems.push_back({"console", line.text});
    }
    // Clearing has to follow the loop, which reads the lines in place; it keeps a later call from
    // reporting them again.
    console.Clear();
    return problems;
}

}  // namespace playtest
