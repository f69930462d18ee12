/*
 * One pass counts points and digits: "12.", ".5" and "" pass, while ".", "-1" and "1e5" fail.
 */
#include "game/save/TQ_BigNumber.h"

bool TQ_BigNumber::IsWellFormed(std::string_view text) {
    if (text.empty()) return true;
    int points = 0, digits = 0;
    for (char c : text) {
        if (c == '.') {
            ++points;
        } else if (c >= '0' && c <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    return points <= 1 && digits > 0;
}
