#pragma once
// Big numbers: every quantity of the game that grows without bound (gold, gems, attack, hit points,
// damage, costs, rewards) is a decimal text of any length, digits with at most one '.', no sign and
// no exponent. These are the only operations that combine and show them. Whole parts are exact;
// the fractions of a sum or difference are combined in double precision and kept to 15 significant
// digits. '.' is the decimal mark whatever the device's language.
//
// A text with a second point is reported on the console together with the other operand, and read
// up to that point. A text with anything but digits and points is reported and read as zero.
#include <string>
#include <string_view>

#include "framework/tool/SceneTool.h"

namespace Lumo {

class GameTool : public SceneTool {
public:
    // The suffixes of the shortened display, from "k" (thousands) up: 95 of them.
    static constexpr int kSymbolCount = 95;
    static std::string_view Symbol(int index);

    // num1 + num2 when type is 1, num1 - num2 for any other type. A difference below zero is
    // reported and gives "0".
    static std::string AdditionString(std::string_view num1, std::string_view num2, int type);
    // The exact product, with no trailing zeros after the point.
    static std::string ProductString(std::string_view num1, std::string_view num2);
    // Whether num1 is at least num2: whether num2 can be taken from num1.
    static bool IsOrReduceStrings(std::string_view num1, std::string_view num2);
    // num1 / num2 cut (not rounded) to exactly three decimals. A division by zero is reported and
    // gives "0.000".
    static std::string Division(std::string_view num1, std::string_view num2);

    // Below 1000 the text as it is; above, the first three digits, cut, with the unit suffix:
    // 1234 gives 1.23k, 12345.6 gives 12.3k, 123456 gives 123k. Past the last suffix (288 digits)
    // three digits and a power of ten: 1.23e300.
    static std::string NumFormat(std::string_view num);
    // Display by format code: "f0"/"n0" whole (a fraction below 1 shows as 1), "f1", "f2" cut to at
    // most that many decimals, "p0" to "p3" a percentage with at most that many decimals. Case
    // does not matter. Any other code gives the text unchanged. With isNumFormat the number, before
    // any '%', is shortened by NumFormat.
    static std::string ToString(std::string_view target, std::string_view value, bool isNumFormat);

    // Every number inside a text loses its fraction.
    static std::string Replace(std::string_view value);
    // The text without its leading zeros; empty for a text of zeros only.
    static std::string RemoveZero(std::string_view str);
    // f to the power p: "1" for p = 0, f itself for p below 2.
    static std::string PowString(std::string_view f, int p);
};

}  // namespace Lumo
