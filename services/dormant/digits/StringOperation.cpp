/*
 * Passes operations on decimal texts to the framework's arithmetic and settles the cases around
 * it: the sign of a difference, a zero divisor and the remainder of a division. Sub and Des
 * compare first, because the answer decides which calls follow.
 */
#include "services/dormant/digits/StringOperation.h"

#include "framework/tool/GameTool.h"
#include "framework/tool/LargeNumberOperation.h"

namespace Ruvo::UI {

using Lumo::LargeNumberOperation;

int StringOperation::num1BiggerThanNum2(std::string_view a, std::string_view b) {
    return LargeNumberOperation::CompareTwoStringNum(a, b);
}

std::string StringOperation::Add(std::string_view a, std::string_view b) {
    return LargeNumberOperation::GetStringAdd({std::string(a), std::string(b)});
}

std::string StringOperation::Sub(std::string_view a, std::string_view b) {
    const int order = num1BiggerThanNum2(a, b);
    if (order == 0) return "0";
    // GetStringSub gets the larger operand first and the sign is put on here: "7" minus "19"
    // compares as -1, so 19 - 7 is computed and "-12" returned.
    if (order < 0) return "-" + LargeNumberOperation::GetStringSub(b, a);
    return LargeNumberOperation::GetStringSub(a, b);
}

std::string StringOperation::Mut(std::string_view a, std::string_view b) {
    return LargeNumberOperation::GetStringMultiply(a, b);
}

std::optional<std::pair<std::string, std::string>> StringOperation::Des(std::string_view a,
                                                                        std::string_view b) {
    if (num1BiggerThanNum2(b, "0") == 0) return std::nullopt;
    // The framework names its operands the other way round: this is a over b.
    std::string quotient = LargeNumberOperation::GetStringDivide(a, b);
    // Found by multiplying back: 123456 over 5 is 24691, times 5 is 123455, which leaves 1. This
    // must precede the next line, which moves the quotient away.
    std::string remainder = LargeNumberOperation::GetStringSub(a, Mut(quotient, b));
    return std::pair{std::move(quotient), std::move(remainder)};
}

std::string StringOperation::InitString(std::string_view a, std::string_view b) {
    // Texts of equal length select b, which comes back unpadded; "12" and "34567" give "00012".
    const std::string_view shorter = a.size() < b.size() ? a : b;
    const std::size_t length = std::max(a.size(), b.size());
    return std::string(length - shorter.size(), '0') + std::string(shorter);
}

std::string StringOperation::RemoveZero(std::string_view text) {
    return Lumo::GameTool::RemoveZero(text);
}

void StringOperation::Main(const std::vector<std::string>&) {
    constexpr std::string_view a = "123456", b = "5";
    num1BiggerThanNum2(a, b);
    Add(a, b);
    Sub(a, b);
    Mut(a, b);
    Des(a, b);
}

}  // namespace Ruvo::UI
