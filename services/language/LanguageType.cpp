/*
 * Maps a language to its enumerator name or its display name, and a country code to a starting
 * language. The lookups are fixed and keep no state; a country that is not found falls back to
 * English.
 */
#include "services/language/LanguageType.h"

#include <boost/describe/enum_to_string.hpp>

#include <array>
#include <utility>

namespace Ruvo::Language {

// The name comes from the enum's Boost description, so renaming an enumerator also changes the
// sprite names that LanguageManager builds from it.
std::string_view NameOf(LanguageType language) {
    return boost::describe::enum_to_string(language, "");
}

std::string_view NativeName(LanguageType language) {
    switch (language) {
        case LanguageType::Key:
        case LanguageType::En:
        case LanguageType::Br: return "English";
        case LanguageType::PT: return "português";
        case LanguageType::JP: return "日本語";
        case LanguageType::Thai: return "ประเทศไทย";
        case LanguageType::Ru: return "русский";
        case LanguageType::My: return "Bahasa Malaysia";
        case LanguageType::Vi: return "Tiếng Việt";
        case LanguageType::Ar: return "العربية";
        case LanguageType::Tr: return "Türkçe";
        case LanguageType::Phi: return "Pilipinas";
        case LanguageType::CN: return "中文(简体)";
        case LanguageType::De: return "Deutsch";
        case LanguageType::IDN: return "Indonesia";
        case LanguageType::Es:
        case LanguageType::MX: return "español";
        case LanguageType::Fr: return "français";
        case LanguageType::TW: return "中文(繁体)";
        case LanguageType::Kr: return "한국인";
    }
    // Reached only by a number that is no enumerator, such as 20 cast to LanguageType, as every
    // enumerator has a case above.
    return "English";
}

LanguageType LanguageForCountry(std::string_view countryCode) {
    // The 16 has to match the number of entries: a spare slot would hold an empty code paired with
    // Key, the enumerator numbered 0.
    static constexpr std::array<std::pair<std::string_view, LanguageType>, 16> byCountry{{
        {"TH", LanguageType::Thai},
        {"ES", LanguageType::Es},
        {"PH", LanguageType::Phi},
        {"TW", LanguageType::TW},
        {"MX", LanguageType::MX},
        {"BR", LanguageType::Br},
        {"KR", LanguageType::Kr},
        {"DE", LanguageType::De},
        {"JP", LanguageType::JP},
        {"PT", LanguageType::PT},
        {"ID", LanguageType::IDN},
        {"VN", LanguageType::Vi},
        {"US", LanguageType::En},
        {"RU", LanguageType::Ru},
        {"FR", LanguageType::Fr},
        {"CN", LanguageType::CN},
    }};
    // Codes are compared exactly, so "DE" gives De while "de" ends up as English.
    for (const auto& [country, language] : byCountry) {
        if (country == countryCode) return language;
    }
    return LanguageType::En;
}

}  // namespace Ruvo::Language
