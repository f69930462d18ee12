/*
 * Supplies the wording for JSON values in error messages, and the text of numbers read into string
 * members.
 */
#include "engine/data/JsonFields.h"

#include <fmt/format.h>

namespace engine::data {

// Gives an empty string for a value that is not a number.
std::string NumberText(const boost::json::value& number) {
    if (number.is_int64()) return std::to_string(number.get_int64());
    if (number.is_uint64()) return std::to_string(number.get_uint64());
    // Writes 0.1 as "0.1", where std::to_string would give "0.100000".
    if (number.is_double()) return fmt::format("{}", number.get_double());
    return {};
}

std::string_view KindName(const boost::json::value& json) {
    switch (json.kind()) {
        case boost::json::kind::null: return "null";
        case boost::json::kind::bool_: return "true or false";
        case boost::json::kind::int64:
        // Signed and unsigned storage share one name, as the difference means nothing to a reader.
        case boost::json::kind::uint64: return "whole number";
        case boost::json::kind::double_: return "number";
        case boost::json::kind::string: return "text";
        case boost::json::kind::array: return "list";
        case boost::json::kind::object: return "object";
    }
    return "value";
}

}  // namespace engine::data
