// How big numbers are shown: the shortened display with unit suffixes, and the format codes.
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "framework/tool/GameTool.h"
#include "framework/tool/NumberText.h"

namespace Lumo {

namespace {

using SymbolText = std::array<char, 2>;

// "k", "m", "b", "t"; then "aa" to "gg"; then "Aa" to "Fg". The game has always shown "FA" in
// place of "Fa", and saved screenshots and guides use it, so it stays.
constexpr auto kSymbols = [] {
    std::array<SymbolText, GameTool::kSymbolCount> table{};
    constexpr int kLetters = 7;  // a to g
    table[0] = {'k', 0};
    table[1] = {'m', 0};
    table[2] = {'b', 0};
    table[3] = {'t', 0};
    int index = 4;
    for (int first = 0; first < kLetters; ++first) {
        for (int second = 0; second < kLetters; ++second) {
            table[index++] = {static_cast<char>('a' + first), static_cast<char>('a' + second)};
        }
    }
    for (int first = 0; first < kLetters - 1; ++first) {
        for (int second = 0; second < kLetters; ++second) {
            table[index++] = {static_cast<char>('A' + first), static_cast<char>('a' + second)};
        }
    }
    table[88] = {'F', 'A'};
    return table;
}();

// Each suffix covers three more digits, from 4 to 6 digits for "k".
constexpr std::size_t kDigitsPerSymbol = 3;
constexpr std::size_t kLongestWithSymbol = (GameTool::kSymbolCount + 1) * kDigitsPerSymbol;  // 288

std::string_view WholeDigits(const NumberText& number) {
    const std::size_t first = number.whole.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : number.whole.substr(first);
}

// The code's group and its number of decimals, or nothing for a code outside the table.
struct FormatCode {
    bool percent = false;
    std::size_t decimals = 0;
};

std::optional<FormatCode> ReadFormatCode(std::string_view value) {
    constexpr std::size_t kMostFixedDecimals = 2;
    constexpr std::size_t kMostPercentDecimals = 3;
    if (value.size() != 2 || value[1] < '0' || value[1] > '9') return std::nullopt;
    const char group = static_cast<char>(std::tolower(static_cast<unsigned char>(value[0])));
    const auto decimals = static_cast<std::size_t>(value[1] - '0');
    if ((group == 'f' || group == 'n') && decimals <= kMostFixedDecimals) return FormatCode{false, decimals};
    if (group == 'p' && decimals <= kMostPercentDecimals) return FormatCode{true, decimals};
    return std::nullopt;
}

// Cuts a fraction to at most `decimals` digits; with none, the point goes too.
std::string CutFraction(std::string_view number, std::size_t decimals) {
    const std::size_t point = number.find('.');
    if (point == std::string_view::npos) return std::string(number);
    if (decimals == 0 || point + 1 == number.size()) return std::string(number.substr(0, point));
    return std::string(number.substr(0, point + 1 + decimals));
}

std::string FixedText(std::string_view target, std::size_t decimals) {
    const NumberText number = NumberText::Read(target);
    const bool hasPoint = target.find('.') != std::string_view::npos;
    // A whole count of something is never shown as 0 while there is a part of one.
    if (decimals == 0 && hasPoint && WholeDigits(number).empty()) return "1";
    return CutFraction(target, decimals);
}

}  // namespace

std::string_view GameTool::Symbol(int index) {
    if (index < 0 || index >= kSymbolCount) return {};
    const SymbolText& symbol = kSymbols[static_cast<std::size_t>(index)];
    return {symbol.data(), symbol[1] == 0 ? 1u : 2u};
}

std::string GameTool::NumFormat(std::string_view num) {
    constexpr std::size_t kShownDigits = 3;
    const std::string_view whole = WholeDigits(NumberText::Read(num));
    const std::size_t length = whole.size();
    if (length <= kDigitsPerSymbol) return std::string(num);
    if (length > kLongestWithSymbol) {
        return fmt::format("{}.{}e{}", whole[0], whole.substr(1, kShownDigits - 1), length - 1);
    }
    const std::string_view symbol = Symbol(static_cast<int>((length - 1) / kDigitsPerSymbol) - 1);
    const std::size_t beforePoint = (length - 1) % kDigitsPerSymbol + 1;
    std::string text(whole.substr(0, beforePoint));
    if (beforePoint < kShownDigits) {
        text += '.';
        text += whole.substr(beforePoint, kShownDigits - beforePoint);
    }
    text += symbol;
    return text;
}

std::string GameTool::ToString(std::string_view target, std::string_view value, bool isNumFormat) {
    const std::optional<FormatCode> code = ReadFormatCode(value);
    if (!code) return std::string(target);
    if (!code->percent) {
        std::string text = FixedText(target, code->decimals);
        return isNumFormat ? NumFormat(text) : text;
    }
    if (target == "0") return "0%";
    std::string text = CutFraction(ProductString(target, "100"), code->decimals);
    if (isNumFormat) text = NumFormat(text);
    text += '%';
    return text;
}

}  // namespace Lumo
