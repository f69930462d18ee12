#pragma once
// Which writing system a character belongs to, as far as choosing a font face and breaking lines
// need to know.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Script : std::uint8_t { Common, Latin, Cyrillic, Han, Kana, Hangul, Thai, Arabic };

Script ScriptOf(char32_t c);
// Scripts whose letters join or stack, shaped a word at a time rather than a glyph at a time.
inline bool IsShapedAsRun(Script script) {
    return script == Script::Thai || script == Script::Arabic;
}
// ISO 15924 code for the shaper.
std::string_view ScriptCode(Script script);
// Ideographic scripts may break a line between any two characters. Korean is written with spaces
// between words and, like Latin, breaks at them, so that no word is cut from its ending.
inline bool BreaksAnywhere(Script script) {
    return script == Script::Han || script == Script::Kana;
}
// Closing punctuation that must not begin a line.
bool IsClosingPunctuation(char32_t c);

// UTF-8 to code points and back; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace engine
