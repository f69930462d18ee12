#pragma once
// The small text forms of templates: attribute lists, ';' lists, numbers, anchors and the
// repetition index {i}.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TemplateAttribute {
    std::string name, value;
};
// In the order written; a later value for a name replaces the earlier one in its place.
using TemplateAttributes = std::vector<TemplateAttribute>;

const std::string* FindAttribute(const TemplateAttributes& attributes, std::string_view name);
void PutAttribute(TemplateAttributes& attributes, std::string_view name, std::string_view value);

// The items between separators, trimmed, leaving out empty ones.
std::vector<std::string> SplitList(std::string_view text, char separator);
// Numbers separated by spaces or commas, '.' as the decimal mark whatever the locale.
std::optional<std::vector<double>> ParseNumbers(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);
// "x y", "minX minY maxX maxY" or a name such as "top-left" or "stretch": {min, max}.
std::optional<std::array<Vec2, 2>> ParseAnchors(std::string_view text);
// Replaces {i}, {i+K} and {i-K} with the index and its offsets; other braces stay.
std::string SubstituteIndex(std::string_view text, int index);

}  // namespace engine
