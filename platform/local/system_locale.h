#pragma once
// The locale of the desktop session: LC_ALL, else LANG, in the POSIX form "pt_BR.UTF-8".
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/device.h"

namespace platform {

struct LocaleParts {
    std::string language;  // "pt"
    std::string country;   // "BR", empty when the locale names none
};

// The parts of a POSIX locale name; nullopt for "C", "POSIX", empty or malformed names.
std::optional<LocaleParts> ParseLocaleName(std::string_view name);

class SystemLocale final : public Locale {
public:
    std::optional<std::string> CountryCode(std::string* error = nullptr) const override;
    std::optional<std::string> LanguageCode(std::string* error = nullptr) const override;

    // The locale name the session uses, as the variables give it.
    static std::string SessionLocaleName();
};

}  // namespace platform
