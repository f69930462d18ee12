/*
 * Sorts characters into scripts by a table of code point ranges and converts between UTF-8 and
 * code points. The layout decodes its text here, uses the script of a character to choose faces,
 * shaping and line breaks, and encodes shaped runs again for the font face. The functions keep no
 * state and report no errors: an unlisted character is Common, and malformed bytes are replaced.
 */
#include "engine/text/script.h"

#include <algorithm>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct ScriptRange {
    char32_t first, last;
    Script script;
};

// Sorted by first code point.
constexpr ScriptRange kRanges[] = {
    {0x0041, 0x005A, Script::Latin},    {0x0061, 0x007A, Script::Latin},  {0x00C0, 0x024F, Script::Latin},
    {0x0400, 0x052F, Script::Cyrillic}, {0x0600, 0x06FF, Script::Arabic}, {0x0750, 0x077F, Script::Arabic},
    {0x08A0, 0x08FF, Script::Arabic},   {0x0E00, 0x0E7F, Script::Thai},   {0x1100, 0x11FF, Script::Hangul},
    {0x1E00, 0x1EFF, Script::Latin},    {0x2E80, 0x2FDF, Script::Han},    {0x3040, 0x30FF, Script::Kana},
    {0x3130, 0x318F, Script::Hangul},   {0x31F0, 0x31FF, Script::Kana},   {0x3400, 0x4DBF, Script::Han},
    {0x4E00, 0x9FFF, Script::Han},      {0xA960, 0xA97F, Script::Hangul}, {0xAC00, 0xD7AF, Script::Hangul},
    {0xF900, 0xFAFF, Script::Han},      {0xFB50, 0xFDFF, Script::Arabic}, {0xFE70, 0xFEFF, Script::Arabic},
    {0xFF66, 0xFF9F, Script::Kana},     {0xFFA0, 0xFFDC, Script::Hangul}, {0x20000, 0x2FA1F, Script::Han},
};

}  // namespace

// Finds the last range that starts at or before `c`, then checks its end, so the table must stay
// sorted and free of overlaps. U+0E01 lands on 0E00..0E7F and is Thai; U+005B lands on 0041..005A,
// lies past its end and is Common.
Script ScriptOf(char32_t c) {
    auto after =
        std::upper_bound(std::begin(kRanges), std::end(kRanges), c,
                         [](char32_t value, const ScriptRange& range) { return value < range.first; });
    if (after == std::begin(kRanges)) return Script::Common;
    const ScriptRange& range = *std::prev(after);
    return c <= range.last ? range.script : Script::Common;
}

std::string_view ScriptCode(Script script) {
    switch (script) {
        case Script::Latin: return "Latn";
        case Script::Cyrillic: return "Cyrl";
        case Script::Han: return "Hani";
        // The Kana ranges hold hiragana and katakana alike, and both go by this one code.
        case Script::Kana: return "Hira";
        case Script::Hangul: return "Hang";
        case Script::Thai: return "Thai";
        case Script::Arabic: return "Arab";
        case Script::Common: break;
    }
    return "Zyyy";
}

bool IsClosingPunctuation(char32_t c) {
    constexpr std::u32string_view kClosing =
        U".,!?;:)]}%、。，．！？；：）」』】〉》〕ー…・ゝゞ々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    return kClosing.find(c) != std::u32string_view::npos;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        // Not a lead byte, or the text ends inside the sequence: one replacement for this byte
        // alone, then decoding goes on at the next.
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead: mask 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E3
        // 81 82 starts as 3, then becomes 0xC1 and 0x3042.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : kReplacement);
        // After a bad sequence only the lead is skipped, so E3 41 42 gives U+FFFD, 'A' and 'B' and
        // the letters are not lost.
        i += valid ? length : 1;
    }
    return out;
}

// U+0E01 takes the three-byte branch and comes out as E0 B8 81.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

}  // namespace engine
