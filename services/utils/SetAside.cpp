/*
 * Copies the text to the first free numbered key and logs both keys as an error, leaving the
 * record's own key untouched.
 */
#include "services/utils/SetAside.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/prefs/prefs.h"

namespace Ruvo::utils {

std::string SetAside(engine::Prefs& prefs, std::string_view key, std::string_view text,
                     std::string_view what) {
    // With numbers 1 and 2 taken the loop stops at 3, so earlier copies survive.
    int number = 1;
    while (prefs.HasKey(fmt::format("{}_unreadable_{}", key, number))) ++number;
    std::string kept = fmt::format("{}_unreadable_{}", key, number);
    prefs.SetString(kept, text);
    engine::LogError(fmt::format(
        "{} under '{}' could not be read; it is kept under '{}' and a new one begins", what, key, kept));
    return kept;
}

}  // namespace Ruvo::utils
