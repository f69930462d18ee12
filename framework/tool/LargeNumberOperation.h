#pragma once
// Whole-number operations on digit texts (no point), under the quotient of big numbers. A text
// with anything but digits is reported and read as zero; leading zeros are allowed.
#include <string>
#include <string_view>
#include <vector>

namespace Lumo {

class LargeNumberOperation {
public:
    // The whole quotient of `divisor` by `dividend`: the names are the reverse of their roles, as the
    // callers have always had them. A division by zero is reported and gives "0".
    static std::string GetStringDivide(std::string_view divisor, std::string_view dividend);

    static std::string GetStringMultiply(std::string_view num1, std::string_view num2);
    // The product of all the numbers of the list, "1" for an empty list. The list is used up: it is
    // left empty. isRecursion does not change the result.
    static std::string GetStringMultiply(std::vector<std::string>& nums, bool isRecursion);
    // The sum of all the numbers of the list.
    static std::string GetStringAdd(const std::vector<std::string>& num);
    // num1 - num2, or an empty text when num2 is the larger.
    static std::string GetStringSub(std::string_view num1, std::string_view num2);
    // 1, 0 or -1 as num1 is greater than, equal to or less than num2.
    static int CompareTwoStringNum(std::string_view num1, std::string_view num2);
    // The digits of the list as a number: "0" for an empty list.
    static std::string GetListToString(const std::vector<char>& cNum);
    // num!, "1" for num of 0 or less.
    static std::string GetFactorial(int num);
    // total! / (num! (total - num)!), with the factorial of a negative count taken as 1.
    static std::string GetCombination(int total, int num);
};

}  // namespace Lumo
