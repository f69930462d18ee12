#pragma once

// The stored form of the save record: Boost.JSON with type names. Every object starts with "$type",
// every list and fixed array is {"$type", "$values"}, every map is {"$type", entries...}. Include
// only in the save's .cpp files.
//
// Reading fills a record that already holds new-game values, so that whatever the text lacks or holds
// as null keeps its new-game value: list element i starts from element i of the list it replaces, and
// a map keeps the entries the text does not name. A value of the wrong kind makes the text unreadable
// (SaveFault); a malformed big number, date or time span, or a fixed array of the wrong length, is
// left at its new-game value and reported as mended.

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>

#include "engine/core/datetime.h"
#include "engine/core/registry.h"
#include "game/save/TQ_BigNumber.h"

namespace save_json {

// A stored text that does not fit the record.
class SaveFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

template <class T>
using Members =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// The "$type" of a stored value. Fixed for the life of the process, so made once per type.
template <class T>
const std::string& TypeName() {
    static const std::string name = [] {
        if constexpr (std::is_same_v<T, bool>) {
            return std::string("Boolean");
        } else if constexpr (std::is_same_v<T, int>) {
            return std::string("Int32");
        } else if constexpr (std::is_same_v<T, float>) {
            return std::string("Single");
        } else if constexpr (std::is_same_v<T, double>) {
            return std::string("Double");
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, TQ_BigNumber>) {
            return std::string("String");
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            return std::string("DateTime");
        } else if constexpr (std::is_same_v<T, engine::TimeSpan>) {
            return std::string("TimeSpan");
        } else if constexpr (IsVector<T>::value) {
            return "List<" + TypeName<typename T::value_type>() + ">";
        } else if constexpr (IsArray<T>::value) {
            return TypeName<typename T::value_type>() + "[]";
        } else if constexpr (IsMap<T>::value) {
            return "Dictionary<" + TypeName<typename T::key_type>() + "," +
                   TypeName<typename T::mapped_type>() + ">";
        } else {
            return std::string(engine::TypeNameOf<T>());
        }
    }();
    return name;
}

// Date-times are local time, written with the offset from UTC of the clock that wrote them.
std::string WriteDate(engine::DateTime date, engine::TimeSpan offset);
// A stored date moved into the local time of `offset`; nullopt when it is not a date.
std::optional<engine::DateTime> ReadDate(std::string_view text, engine::TimeSpan offset);

// Writes the stored text straight into a string: the record is written every second, and a document
// tree of it would cost the frame several times as much.
class Writer {
public:
    explicit Writer(engine::TimeSpan localOffset, std::size_t expectedSize = 0) : offset_(localOffset) {
        out_.reserve(expectedSize);
    }

    template <class T>
    void Write(const T& source) {
        if constexpr (std::is_same_v<T, TQ_BigNumber> || std::is_same_v<T, std::string>) {
            Text(source);
        } else if constexpr (std::is_same_v<T, bool>) {
            out_ += source ? std::string_view("true") : std::string_view("false");
        } else if constexpr (std::is_enum_v<T>) {
            Number(static_cast<std::underlying_type_t<T>>(source));
        } else if constexpr (std::is_arithmetic_v<T>) {
            Number(source);
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            Text(WriteDate(source, offset_));
        } else if constexpr (std::is_same_v<T, engine::TimeSpan>) {
            Text(source.ToString());
        } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
            Open<T>();
            out_ += std::string_view(",\"$values\":[");
            bool first = true;
            for (const auto& element : source) {
                if (!std::exchange(first, false)) out_ += ',';
                Write(element);
            }
            out_ += std::string_view("]}");
        } else if constexpr (IsMap<T>::value) {
            Open<T>();
            for (const auto& [key, value] : source) {
                out_ += ',';
                if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>) {
                    Text(key);
                } else {
                    out_ += '"';
                    Number(key);
                    out_ += '"';
                }
                out_ += ':';
                Write(value);
            }
            out_ += '}';
        } else {
            Open<T>();
            boost::mp11::mp_for_each<Members<T>>([&](auto member) {
                // The key's text is known when compiling, so its length is not counted each time.
                constexpr std::string_view name = decltype(member)::name;
                out_ += std::string_view(",\"");
                out_ += name;
                out_ += std::string_view("\":");
                Write(source.*member.pointer);
            });
            out_ += '}';
        }
    }

    std::string Take() { return std::move(out_); }

private:
    // The opening of an object of type T, escaped once for all the records written.
    template <class T>
    void Open() {
        static const std::string opening = [] {
            Writer writer{engine::TimeSpan()};
            writer.out_ += std::string_view("{\"$type\":");
            writer.Text(TypeName<T>());
            return writer.Take();
        }();
        out_ += opening;
    }
    // A JSON string, with quotes, backslashes and control characters escaped.
    void Text(std::string_view text);
    // Integers exactly, floating point in the shortest form that reads back the same; a value that
    // is not finite has no JSON form and is written as null, which reads as the new-game value.
    template <class Value>
    void Number(Value number) {
        if constexpr (std::is_floating_point_v<Value>) {
            if (!std::isfinite(number)) {
                out_ += std::string_view("null");
                return;
            }
        }
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
        out_.append(buffer, end);
    }

    engine::TimeSpan offset_;
    std::string out_;
};

class Reader {
public:
    explicit Reader(engine::TimeSpan localOffset) : offset_(localOffset) {}

    // What was left at its new-game value, by path.
    const std::vector<std::string>& Mended() const { return mended_; }

    template <class T>
    void Read(const boost::json::value& json, T& target) {
        if constexpr (std::is_same_v<T, TQ_BigNumber>) {
            ReadBigNumber(json, target);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) Mismatch("text", json);
            target = json.get_string();
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_bool()) Mismatch("true or false", json);
            target = json.get_bool();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            Read(json, number);
            target = static_cast<T>(number);
        } else if constexpr (std::is_integral_v<T>) {
            target = ReadInteger<T>(json);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) Mismatch("number", json);
            target = static_cast<T>(json.to_number<double>());
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            auto date = json.is_string() ? ReadDate(json.get_string(), offset_) : std::nullopt;
            if (date) {
                target = *date;
            } else {
                Mend();
            }
        } else if constexpr (std::is_same_v<T, engine::TimeSpan>) {
            auto span = json.is_string() ? engine::TimeSpan::Parse(json.get_string()) : std::nullopt;
            if (span) {
                target = *span;
            } else {
                Mend();
            }
        } else if constexpr (IsVector<T>::value) {
            ReadVector(Values(json), target);
        } else if constexpr (IsArray<T>::value) {
            ReadArray(Values(json), target);
        } else if constexpr (IsMap<T>::value) {
            ReadMap(json, target);
        } else {
            ReadMembers(json, target);
        }
    }

    [[noreturn]] void Fail(const std::string& problem) const { throw SaveFault(PathText() + ": " + problem); }

private:
    [[noreturn]] void Mismatch(std::string_view expected, const boost::json::value& found) const;
    std::string PathText() const;
    void Mend() { mended_.push_back(PathText()); }
    void ReadBigNumber(const boost::json::value& json, TQ_BigNumber& target);

    template <class Step>
    void Within(std::string segment, Step&& step) {
        path_.push_back(std::move(segment));
        step();
        path_.pop_back();
    }

    // A list is stored as {"$type", "$values"}; a plain array reads too.
    const boost::json::array& Values(const boost::json::value& json) const {
        if (json.is_array()) return json.get_array();
        if (json.is_object()) {
            if (const boost::json::value* values = json.get_object().if_contains("$values")) {
                if (values->is_array()) return values->get_array();
            }
        }
        Mismatch("list", json);
    }

    template <class T>
    T ReadInteger(const boost::json::value& json) const {
        if (json.is_int64() && std::in_range<T>(json.get_int64())) return static_cast<T>(json.get_int64());
        if (json.is_uint64() && std::in_range<T>(json.get_uint64())) return static_cast<T>(json.get_uint64());
        if (json.is_double()) {
            double number = json.get_double();
            auto whole = static_cast<long long>(number);
            if (static_cast<double>(whole) == number && std::in_range<T>(whole)) return static_cast<T>(whole);
        }
        Mismatch("whole number in range", json);
    }

    template <class T>
    void ReadVector(const boost::json::array& items, T& target) {
        T result;
        result.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            result.push_back(i < target.size() ? std::move(target[i]) : typename T::value_type{});
            if (!items[i].is_null())
                Within("[" + std::to_string(i) + "]", [&] { Read(items[i], result.back()); });
        }
        target = std::move(result);
    }

    template <class T>
    void ReadArray(const boost::json::array& items, T& target) {
        if (items.size() != target.size()) {
            Mend();
            return;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i].is_null())
                Within("[" + std::to_string(i) + "]", [&] { Read(items[i], target[i]); });
        }
    }

    template <class T>
    void ReadMap(const boost::json::value& json, T& target) {
        if (!json.is_object()) Mismatch("map", json);
        for (const auto& entry : json.get_object()) {
            if (entry.key() == "$type") continue;
            auto key = MapKey<typename T::key_type>(entry.key());
            auto& value = target[key];
            if (!entry.value().is_null())
                Within(std::string(entry.key()), [&] { Read(entry.value(), value); });
        }
    }

    template <class K>
    K MapKey(std::string_view text) const {
        if constexpr (std::is_same_v<K, std::string>) {
            return std::string(text);
        } else {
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
    }

    engine::TimeSpan offset_;
    std::vector<std::string> path_;
    std::vector<std::string> mended_;
};

}  // namespace save_json
