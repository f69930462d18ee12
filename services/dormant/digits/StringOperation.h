#pragma once
// Exact arithmetic on whole numbers written as decimal digits, most significant first, with no sign,
// point or leading zeros: the services layer's own names over the framework's big-number arithmetic.
// Results have no leading zeros; a negative difference is "-" and its magnitude.
//
//     Ruvo::UI::StringOperation::Sub("5", "123456");  // "-123451"
//     auto [quotient, remainder] = *Ruvo::UI::StringOperation::Des("123456", "5");
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ruvo::UI {

class StringOperation {
public:
    // 1, 0 or -1 as a is greater than, equal to or less than b.
    static int num1BiggerThanNum2(std::string_view a, std::string_view b);
    static std::string Add(std::string_view a, std::string_view b);
    static std::string Sub(std::string_view a, std::string_view b);
    static std::string Mut(std::string_view a, std::string_view b);
    // Quotient and remainder; nullopt for a divisor of zero, which has neither.
    static std::optional<std::pair<std::string, std::string>> Des(std::string_view a, std::string_view b);
    // The shorter operand with '0' in front up to the longer one's length.
    static std::string InitString(std::string_view a, std::string_view b);
    // Without its leading '0's: empty for a text of zeros only.
    static std::string RemoveZero(std::string_view text);
    // Runs every operation once on "123456" and "5" and keeps nothing.
    static void Main(const std::vector<std::string>& args);
};

}  // namespace Ruvo::UI
