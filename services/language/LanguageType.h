#pragma once
// The languages of the services layer's own table, in the order of its columns; column 0 is the key.
// An enumerator's name is also the folder name of its images.
#include <boost/describe.hpp>

#include <optional>
#include <string_view>

namespace Ruvo::Language {

BOOST_DEFINE_ENUM_CLASS(LanguageType, Key, En, PT, JP, Thai, Ru, My, Vi, Ar, Tr, Phi, CN, De, IDN, Es, Fr, TW,
                        Kr, Br, MX)

inline constexpr int kLanguageColumns = 20;

std::string_view NameOf(LanguageType language);
// The language's own name, as a language menu shows it.
std::string_view NativeName(LanguageType language);
// The language a device country starts with; any country not listed speaks English.
LanguageType LanguageForCountry(std::string_view countryCode);

}  // namespace Ruvo::Language
