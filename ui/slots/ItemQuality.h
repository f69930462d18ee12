#pragma once

// The quality (1 to 7) of an item row by its id; 1 for an id the item table lacks.

#include <string_view>

int ItemQuality(std::string_view itemId);
