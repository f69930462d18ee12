/*
 * Turns the session's locale variables into a country or language code. Both queries go through
 * Part, which reads the name, parses it, and returns one half or explains its absence in the
 * optional error string. Nothing is cached, so each query reads the environment again.
 */
#include "platform/local/system_locale.h"

#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

bool AllLetters(std::string_view text) {
    for (char c : text) {
        // The cast is needed because isalpha is undefined for negative char values.
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return !text.empty();
}

std::string Cased(std::string_view text, bool upper) {
    std::string cased(text);
    for (char& c : cased)
        c = char(upper ? std::toupper(static_cast<unsigned char>(c))
                       : std::tolower(static_cast<unsigned char>(c)));
    return cased;
}

std::optional<std::string> Part(std::string* error, bool country) {
    const std::string name = SystemLocale::SessionLocaleName();
    const auto parts = ParseLocaleName(name);
    // One branch is a temporary, so the whole expression yields a copy, and the reference extends
    // its life.
    const std::string& found = parts ? (country ? parts->country : parts->language) : std::string();
    if (!found.empty()) return found;
    if (error) {
        *error = name.empty() ? "the session sets no locale (LC_ALL, LANG)"
                              : "the locale '" + name + "' names no " + (country ? "country" : "language");
    }
    return std::nullopt;
}

}  // namespace

std::optional<LocaleParts> ParseLocaleName(std::string_view name) {
    // language[_territory][.codeset][@modifier]
    name = name.substr(0, name.find_first_of(".@"));
    // With the codeset already cut off, "C.UTF-8" is recognised here as "C".
    if (name.empty() || name == "C" || name == "POSIX") return std::nullopt;
    const auto underscore = name.find_first_of("_-");
    const std::string_view language = name.substr(0, underscore);
    const std::string_view country =
        underscore == std::string_view::npos ? std::string_view{} : name.substr(underscore + 1);
    // "de_DE@euro" gives "de" and "DE", and plain "pt" parses with an empty country. "en_USA" is
    // rejected whole, so its language is lost too.
    if (!AllLetters(language) || language.size() < 2 || language.size() > 3) return std::nullopt;
    if (!country.empty() && (!AllLetters(country) || country.size() != 2)) return std::nullopt;
    return LocaleParts{Cased(language, false), Cased(country, true)};
}

std::string SystemLocale::SessionLocaleName() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset, which lets LANG take over from an
        // empty LC_ALL.
        if (value && *value) return value;
    }
    return {};
}

std::optional<std::string> SystemLocale::CountryCode(std::string* error) const {
    return Part(error, true);
}

std::optional<std::string> SystemLocale::LanguageCode(std::string* error) const {
    return Part(error, false);
}

}  // namespace platform
