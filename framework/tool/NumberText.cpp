/*
 * Splits a number's text at its first point in a single pass. The parts are views into the
 * caller's text, which must outlive them.
 */
#include "framework/tool/NumberText.h"

#include <fmt/format.h>

#include "framework/tool/Console.h"

namespace Lumo {

NumberText NumberText::Read(std::string_view text) {
    std::size_t point = std::string_view::npos;
    std::size_t second = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') continue;
        if (c != '.') {
            ConsoleError(fmt::format("not a number: \"{}\"", text));
            return {};
        }
        if (point == std::string_view::npos) {
            point = i;
        } else if (second == std::string_view::npos) {
            // The scan goes on after a second point, so a letter further along still makes the
            // whole text zero.
            second = i;
        }
    }
    if (point == std::string_view::npos) return {text, {}};
    const bool extraPoint = second != std::string_view::npos;
    // "12.34.56" gives 12 and 34 with extraPoint set.
    const std::size_t fractionEnd = extraPoint ? second : text.size();
    return {text.substr(0, point), text.substr(point + 1, fractionEnd - point - 1), extraPoint};
}

}  // namespace Lumo
