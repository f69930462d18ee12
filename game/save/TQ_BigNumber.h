#pragma once

// A big number as the save record keeps it: decimal text that only Lumo::GameTool combines. It is a
// type of its own so that loading can tell it from plain text and refuse malformed numbers; empty
// text stands for a value that is not set yet.

#include <string>
#include <string_view>
#include <utility>

struct TQ_BigNumber : std::string {
    TQ_BigNumber() : std::string("0") {}
    TQ_BigNumber(std::string text) : std::string(std::move(text)) {}
    TQ_BigNumber(std::string_view text) : std::string(text) {}
    TQ_BigNumber(const char* text) : std::string(text) {}

    // Digits with at most one point and at least one digit, or empty.
    static bool IsWellFormed(std::string_view text);
};
