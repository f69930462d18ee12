/*
 * Tries three exact types in turn and copies the text out; a null C string, an empty argument or
 * another type gives nullopt.
 */
#include "framework/view/TextArgument.h"

#include <string_view>

namespace Lumo {

std::optional<std::string> TextArgument(const std::any& obj) {
    if (const auto* text = std::any_cast<std::string>(&obj)) return *text;
    if (const auto* view = std::any_cast<std::string_view>(&obj)) return std::string(*view);
    if (const auto* chars = std::any_cast<const char*>(&obj))
        return *chars ? std::optional<std::string>(*chars) : std::nullopt;
    return std::nullopt;
}

}  // namespace Lumo
