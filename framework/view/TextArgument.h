#pragma once
// The text inside a page's Show argument: a std::string, a std::string_view or a C string.
#include <any>
#include <optional>
#include <string>

namespace Lumo {

std::optional<std::string> TextArgument(const std::any& obj);

}  // namespace Lumo
