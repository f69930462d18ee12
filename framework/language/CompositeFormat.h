#pragma once
// Fills a text's placeholders {0}, {1} ... with arguments, as the localisation tables write them.
// "{{" and "}}" stand for braces; a format after the index ("{0:N}") is ignored, since the arguments
// are texts already. A placeholder with no argument, or a brace that opens nothing, stays as written,
// so that a text with more placeholders than a caller gives cannot go wrong.
#include <string>
#include <string_view>
#include <vector>

namespace Lumo {

std::string CompositeFormat(std::string_view text, const std::vector<std::string>& args);

}  // namespace Lumo
