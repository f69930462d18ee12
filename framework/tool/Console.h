#pragma once
// Where the framework reports a fault that it has worked around, so that a wrong call is seen
// without stopping the game.
#include <string_view>

namespace Lumo {

void ConsoleError(std::string_view line);

}  // namespace Lumo
