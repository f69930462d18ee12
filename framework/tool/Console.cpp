/*
 * Writes a line to standard error, marked as an error and ended by a newline.
 */
#include "framework/tool/Console.h"

#include <cstdio>

#include <fmt/format.h>

namespace Lumo {

void ConsoleError(std::string_view line) {
    fmt::print(stderr, "error: {}\n", line);
}

}  // namespace Lumo
