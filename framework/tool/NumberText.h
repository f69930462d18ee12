#pragma once
// Reading a big-number text: the digits before and after its point.
#include <string_view>

namespace Lumo {

struct NumberText {
    std::string_view whole;     // may carry leading zeros; empty reads as zero
    std::string_view fraction;  // empty when there is no point
    bool extraPoint = false;    // the text had a second point, and what follows it was dropped

    // A text with anything but digits and points is reported and read as zero, so that a wrong
    // table value cannot turn into a wild amount.
    static NumberText Read(std::string_view text);
};

}  // namespace Lumo
