#pragma once
// A stored record that cannot be read is kept, never overwritten: it is copied to a key of its own
// (the record's key, "_unreadable_" and the first free number) and the console says so.
#include <string>
#include <string_view>

namespace engine {
class Prefs;
}

namespace Ruvo::utils {

// Returns the key the text was kept under.
std::string SetAside(engine::Prefs& prefs, std::string_view key, std::string_view text,
                     std::string_view what);

}  // namespace Ruvo::utils
