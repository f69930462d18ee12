#pragma once
// Reading the members of rig, skin and effect files. Only their loaders include this: Boost.JSON stays
// out of the headers that game code sees. A reader throws ContentError with a message that names the
// member; the loader adds the file's path.
#include <boost/json.hpp>

#include <fmt/format.h>

#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/core/math.h"

namespace engine::content {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline boost::json::value ParseDocument(std::string_view text) {
    boost::system::error_code error;
    boost::json::value document = boost::json::parse(text, error);
    if (error) throw ContentError("not valid JSON (" + error.message() + ")");
    return document;
}

inline const boost::json::object& AsObject(const boost::json::value& value, std::string_view what) {
    if (!value.is_object()) throw ContentError(std::string(what) + " must be an object");
    return value.get_object();
}

inline const boost::json::array& AsArray(const boost::json::value& value, std::string_view what) {
    if (!value.is_array()) throw ContentError(std::string(what) + " must be a list");
    return value.get_array();
}

inline double AsNumber(const boost::json::value& value, std::string_view what) {
    if (value.is_double()) return value.get_double();
    if (value.is_int64()) return double(value.get_int64());
    if (value.is_uint64()) return double(value.get_uint64());
    throw ContentError(std::string(what) + " must be a number");
}

inline std::string AsString(const boost::json::value& value, std::string_view what) {
    if (!value.is_string()) throw ContentError(std::string(what) + " must be text");
    return std::string(value.get_string());
}

inline bool AsBool(const boost::json::value& value, std::string_view what) {
    if (!value.is_bool()) throw ContentError(std::string(what) + " must be true or false");
    return value.get_bool();
}

// "#rgb", "#rrggbb" or "#rrggbbaa".
inline Color AsColor(const boost::json::value& value, std::string_view what) {
    const std::string text = AsString(value, what);
    const bool hexDigits = text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    const bool knownLength = text.size() == 4 || text.size() == 7 || text.size() == 9;
    if (text.empty() || text[0] != '#' || !hexDigits || !knownLength) {
        throw ContentError(std::string(what) + " must be a colour like #rrggbb");
    }
    return Color::Hex(text);
}

inline double NumberOr(const boost::json::object& object, std::string_view key, double fallback) {
    const auto* found = object.if_contains(key);
    return found ? AsNumber(*found, key) : fallback;
}

inline bool BoolOr(const boost::json::object& object, std::string_view key, bool fallback) {
    const auto* found = object.if_contains(key);
    return found ? AsBool(*found, key) : fallback;
}

inline const boost::json::value& Required(const boost::json::object& object, std::string_view key,
                                          std::string_view owner) {
    const auto* found = object.if_contains(key);
    if (!found) throw ContentError(std::string(owner) + " lacks \"" + std::string(key) + "\"");
    return *found;
}

// Refuses members outside `known`, so that a misspelt channel or setting is reported, not ignored.
inline void CheckMembers(const boost::json::object& object, std::initializer_list<std::string_view> known,
                         std::string_view owner) {
    for (const auto& member : object) {
        bool isKnown = false;
        for (std::string_view name : known) isKnown = isKnown || member.key() == name;
        if (!isKnown) {
            throw ContentError(std::string(owner) + " has an unknown member \"" + std::string(member.key()) +
                               "\"");
        }
    }
}

// Runs a reader of the file at `path`; what it throws becomes a console error naming the file, and
// the result is then empty.
template <class Read>
auto ReportingErrors(std::string_view path, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception& error) {
        LogError(fmt::format("{}: {}", path, error.what()));
        return {};
    }
}

// The text of a packaged file, or nullopt with a console error when it is missing.
inline std::optional<std::string> ReadOrReport(Assets& assets, std::string_view path) {
    auto text = assets.ReadText(path);
    if (!text) LogError(fmt::format("{}: the file is missing", path));
    return text;
}

// The file of a piece of content named in a template: "spark" in "Effects/" is "Effects/spark.json";
// anything with a '/' or the extension is a path already.
inline std::string NamedPath(std::string_view folder, std::string_view nameOrPath) {
    constexpr std::string_view kExtension = ".json";
    if (nameOrPath.find('/') != std::string_view::npos || nameOrPath.ends_with(kExtension)) {
        return std::string(nameOrPath);
    }
    return std::string(folder) + std::string(nameOrPath) + std::string(kExtension);
}

}  // namespace engine::content
