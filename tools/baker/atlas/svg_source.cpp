/*
 * Reads a sprite's size, pivot and nine-slice borders from the attributes of its root element.
 * Numbers splits an attribute into values, and PixelLength and Fixed add the demands on how many
 * there are and what they may be. Width and height are required; the pivot and slice keep their
 * defaults when their attributes are absent. The slice is checked last because its limits depend
 * on the size.
 */
#include "svg_source.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace baker {
namespace {

// Numbers separated by spaces or commas; nullopt when anything else is there.
std::optional<std::vector<double>> Numbers(std::string_view text) {
    std::vector<double> numbers;
    const char* at = text.data();
    const char* end = at + text.size();
    for (;;) {
        while (at < end && (*at == ' ' || *at == ',' || *at == '\t' || *at == '\n')) ++at;
        // Blank text gives an empty list, not nullopt, so callers must check the count as well.
        if (at == end) return numbers;
        double number = 0;
        auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc()) return std::nullopt;
        numbers.push_back(number);
        // Parsing resumes right where the number stopped, so "10em" yields 10 and then fails on
        // "em".
        at = next;
    }
}

// A length attribute of the root in px, the only unit the art is drawn in.
int PixelLength(const pugi::xml_node& root, const char* attribute, const std::filesystem::path& file) {
    std::string text = root.attribute(attribute).value();
    if (text.ends_with("px")) text.resize(text.size() - 2);
    auto numbers = Numbers(text);
    // A missing attribute reads as empty text and fails on the count. Writing the test as !(x > 0)
    // rejects NaN along with zero and negatives.
    if (!numbers || numbers->size() != 1 || !((*numbers)[0] > 0)) {
        throw std::runtime_error(fmt::format("{}: the root's {} must be a length in px, not \"{}\"",
                                             file.string(), attribute, root.attribute(attribute).value()));
    }
    // Rounds up so that a fractional canvas is not cut off: 63.2 becomes 64.
    return int(std::ceil((*numbers)[0]));
}

template <std::size_t N>
std::array<double, N> Fixed(const pugi::xml_node& root, const char* attribute,
                            const std::filesystem::path& file) {
    auto numbers = Numbers(root.attribute(attribute).value());
    // The count must match exactly: "0.5" is refused for a pivot, as is "0.5 0.5 0".
    if (!numbers || numbers->size() != N) {
        throw std::runtime_error(fmt::format("{}: {} must be {} numbers, not \"{}\"", file.string(),
                                             attribute, N, root.attribute(attribute).value()));
    }
    std::array<double, N> fixed{};
    std::copy(numbers->begin(), numbers->end(), fixed.begin());
    return fixed;
}

}  // namespace

SvgSource ReadSvgSource(const std::filesystem::path& file) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        throw std::runtime_error(fmt::format("{}: not readable XML ({} at byte {})", file.string(),
                                             parsed.description(), parsed.offset));
    }
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "svg") {
        throw std::runtime_error(
            fmt::format("{}: the root element is <{}>, not <svg>", file.string(), root.name()));
    }
    SvgSource source{file, file.stem().string()};
    source.width = PixelLength(root, "width", file);
    source.height = PixelLength(root, "height", file);
    if (root.attribute("data-pivot")) source.pivot = Fixed<2>(root, "data-pivot", file);
    if (root.attribute("data-slice")) {
        source.slice = Fixed<4>(root, "data-slice", file);
        source.hasSlice = true;
        const auto& [left, bottom, right, top] = source.slice;
        // Borders may meet but not overlap: on a sprite 64 wide, left 10 and right 54 pass,
        // leaving no middle column, while 10 and 55 fail.
        if (left < 0 || bottom < 0 || right < 0 || top < 0 || left + right > source.width ||
            bottom + top > source.height) {
            throw std::runtime_error(fmt::format("{}: data-slice \"{}\" does not fit a {} x {} sprite",
                                                 file.string(), root.attribute("data-slice").value(),
                                                 source.width, source.height));
        }
    }
    return source;
}

}  // namespace baker
