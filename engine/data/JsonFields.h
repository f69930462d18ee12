#pragma once

// Reads and writes classes described with Boost.Describe from and to Boost.JSON, member by member in
// their declared order, described bases first. Include this only in the .cpp files of loaders and
// savers: it brings Boost.JSON with it.
//
// Supported members: bool, integers, floating point, std::string, enumerations (as their numbers),
// std::vector, std::array, std::map and std::unordered_map (text or integer keys), std::optional and
// other described classes. A type of one's own is supported by specialising JsonCodec (below).
//
// Reading fills an existing object: a member that is missing or null keeps the value it had, a list
// or map takes exactly the document's entries, and a value of the wrong type throws FieldError naming
// its path.

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>

#include "engine/data/FieldError.h"

namespace engine::data {

struct ReadOptions {
    // Members that the class does not have are errors rather than ignored: right for tables we
    // write ourselves, wrong for saves written by an older version.
    bool rejectUnknownMembers = false;
};

// Specialise for a type that needs its own JSON form, with
//   static void Read(const boost::json::value& json, T& target);  // throws on a bad value
//   static boost::json::value Write(const T& source);
// A std::exception thrown by Read is reported as a FieldError at the member's path.
template <class T>
struct JsonCodec;

// The shortest text that reads back as the same number, as tables write numbers where text is meant.
std::string NumberText(const boost::json::value& number);

// "text", "list", ... for messages.
std::string_view KindName(const boost::json::value& json);

namespace detail {

template <class T>
concept HasCodec = requires(const boost::json::value& json, T& target) {
    JsonCodec<T>::Read(json, target);
    JsonCodec<T>::Write(target);
};

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
using Members =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// Walks a document with the path of the value at hand, for error messages.
class Reader {
public:
    explicit Reader(const ReadOptions& options) : _options(options) {}

    template <class T>
    void Read(const boost::json::value& json, T& target) {
        if constexpr (HasCodec<T>) {
            ReadWithCodec(json, target);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_bool()) Mismatch("true or false", json);
            target = json.get_bool();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            Read(json, number);
            target = static_cast<T>(number);
        } else if constexpr (std::is_integral_v<T>) {
            ReadInteger(json, target);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) Mismatch("number", json);
            target = static_cast<T>(json.to_number<double>());
        } else if constexpr (std::is_same_v<T, std::string>) {
            ReadText(json, target);
        } else if constexpr (IsOptional<T>::value) {
            if (!target) target.emplace();
            Read(json, *target);
        } else if constexpr (IsVector<T>::value) {
            ReadVector(json, target);
        } else if constexpr (IsArray<T>::value) {
            ReadArray(json, target);
        } else if constexpr (IsMap<T>::value) {
            ReadMap(json, target);
        } else {
            static_assert(Described<T>,
                          "describe the class with BOOST_DESCRIBE_STRUCT or specialise JsonCodec");
            ReadMembers(json, target);
        }
    }

    [[noreturn]] void Fail(const std::string& problem) const { throw FieldError(PathText(), problem); }

private:
    [[noreturn]] void Mismatch(std::string_view expected, const boost::json::value& found) const {
        Fail("expected " + std::string(expected) + ", found " + std::string(KindName(found)));
    }

    std::string PathText() const {
        std::string text;
        for (const std::string& segment : _path) {
            if (!text.empty() && segment.front() != '[') text += '.';
            text += segment;
        }
        return text;
    }

    template <class Step>
    void Within(std::string segment, Step&& step) {
        _path.push_back(std::move(segment));
        step();
        _path.pop_back();
    }

    template <class T>
    void ReadWithCodec(const boost::json::value& json, T& target) {
        try {
            JsonCodec<T>::Read(json, target);
        } catch (const FieldError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    template <class T>
    void ReadInteger(const boost::json::value& json, T& target) {
        if (json.is_int64()) {
            if (!std::in_range<T>(json.get_int64())) Fail("number out of range: " + NumberText(json));
            target = static_cast<T>(json.get_int64());
        } else if (json.is_uint64()) {
            if (!std::in_range<T>(json.get_uint64())) Fail("number out of range: " + NumberText(json));
            target = static_cast<T>(json.get_uint64());
        } else if (json.is_double()) {
            // Beyond 2^63 a double cannot be a value of any integer member.
            constexpr double kLargest = 9.2e18;
            double number = json.get_double();
            bool representable = number > -kLargest && number < kLargest;
            auto whole = representable ? static_cast<long long>(number) : 0LL;
            if (!representable || static_cast<double>(whole) != number || !std::in_range<T>(whole)) {
                Fail("expected a whole number, found " + NumberText(json));
            }
            target = static_cast<T>(whole);
        } else {
            Mismatch("whole number", json);
        }
    }

    void ReadText(const boost::json::value& json, std::string& target) {
        if (json.is_string()) {
            target = json.get_string();
        } else if (json.is_number()) {
            target = NumberText(json);
        } else {
            Mismatch("text", json);
        }
    }

    template <class T>
    void ReadVector(const boost::json::value& json, T& target) {
        if (!json.is_array()) Mismatch("list", json);
        const boost::json::array& items = json.get_array();
        T result;
        result.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            typename T::value_type element{};
            if (!items[i].is_null()) Within("[" + std::to_string(i) + "]", [&] { Read(items[i], element); });
            result.push_back(std::move(element));
        }
        target = std::move(result);
    }

    template <class T>
    void ReadArray(const boost::json::value& json, T& target) {
        if (!json.is_array()) Mismatch("list", json);
        const boost::json::array& items = json.get_array();
        if (items.size() != target.size()) {
            Fail("expected " + std::to_string(target.size()) + " entries, found " +
                 std::to_string(items.size()));
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i].is_null())
                Within("[" + std::to_string(i) + "]", [&] { Read(items[i], target[i]); });
        }
    }

    template <class T>
    void ReadMap(const boost::json::value& json, T& target) {
        if (!json.is_object()) Mismatch("object", json);
        T result;
        for (const auto& member : json.get_object()) {
            typename T::key_type key = MapKey<typename T::key_type>(member.key());
            typename T::mapped_type& value = result[key];
            if (!member.value().is_null())
                Within(std::string(member.key()), [&] { Read(member.value(), value); });
        }
        target = std::move(result);
    }

    template <class K>
    K MapKey(std::string_view text) const {
        if constexpr (std::is_same_v<K, std::string>) {
            return std::string(text);
        } else {
            static_assert(std::is_integral_v<K>, "map keys are text or whole numbers");
            K key{};
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
            if (error != std::errc() || end != text.data() + text.size()) {
                Fail("key \"" + std::string(text) + "\" is not a whole number");
            }
            return key;
        }
    }

    template <class T>
    void ReadMembers(const boost::json::value& json, T& target) {
        if (!json.is_object()) Mismatch("object", json);
        const boost::json::object& object = json.get_object();
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            const boost::json::value* found = object.if_contains(member.name);
            if (found && !found->is_null())
                Within(member.name, [&] { Read(*found, target.*member.pointer); });
        });
        if (_options.rejectUnknownMembers) RejectUnknownMembers<T>(object);
    }

    template <class T>
    void RejectUnknownMembers(const boost::json::object& object) {
        for (const auto& entry : object) {
            bool known = false;
            boost::mp11::mp_for_each<Members<T>>(
                [&](auto member) { known = known || entry.key() == member.name; });
            if (!known) Within(std::string(entry.key()), [&] { Fail("no such member"); });
        }
    }

    ReadOptions _options;
    std::vector<std::string> _path;
};

template <class T>
boost::json::value Write(const T& source) {
    if constexpr (HasCodec<T>) {
        return JsonCodec<T>::Write(source);
    } else if constexpr (std::is_same_v<T, bool>) {
        return boost::json::value(source);
    } else if constexpr (std::is_enum_v<T>) {
        return boost::json::value(static_cast<std::underlying_type_t<T>>(source));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return boost::json::value(source);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return boost::json::value(source);
    } else if constexpr (IsOptional<T>::value) {
        return source ? Write(*source) : boost::json::value(nullptr);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        boost::json::array items;
        items.reserve(source.size());
        for (const auto& element : source) items.push_back(Write(element));
        return items;
    } else if constexpr (IsMap<T>::value) {
        boost::json::object entries;
        for (const auto& [key, value] : source) {
            if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>) {
                entries[key] = Write(value);
            } else {
                entries[std::to_string(key)] = Write(value);
            }
        }
        return entries;
    } else {
        static_assert(Described<T>, "describe the class with BOOST_DESCRIBE_STRUCT or specialise JsonCodec");
        boost::json::object members;
        boost::mp11::mp_for_each<Members<T>>(
            [&](auto member) { members[member.name] = Write(source.*member.pointer); });
        return members;
    }
}

}  // namespace detail

// Fills target from json; throws FieldError on a value that does not fit.
template <class T>
void ReadJson(const boost::json::value& json, T& target, const ReadOptions& options = {}) {
    detail::Reader reader(options);
    reader.Read(json, target);
}

template <class T>
boost::json::value WriteJson(const T& source) {
    return detail::Write(source);
}

}  // namespace engine::data
