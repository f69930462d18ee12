#pragma once
// The JSON form of saved records, with type names: every record, list and dictionary is an object
// whose first member "$type" names its type. A list is {"$type", "$values": [...]}; a dictionary has
// one member per entry, an integer key written as its digits; an empty reference is null. Texts and
// big numbers are strings, numbers and enumerations (as their values) are numbers, date-times are
// ISO 8601 text with the offset from universal time, and time spans are [d.]hh:mm:ss[.fffffff].
//
// Reading fills in place: a member that is absent keeps its value, a list gets the stored elements
// after its own, a dictionary takes the stored entries over its own, and an empty reference is made
// as the class its "$type" names, which must fit the member: the member's class, or one registered
// with LUMO_SAVE_SUBTYPE(Derived, Base). A "$type" that names another class than a member holds makes
// the text unreadable.
//
// Include this only in the .cpp of a record (it brings Boost.JSON); the member walk is engine/data's.
#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "engine/core/datetime.h"
#include "engine/core/registry.h"
#include "engine/data/JsonFields.h"
#include "framework/save/SaveInfo.h"

namespace Lumo::save_json {

using engine::data::FieldError;
namespace data = engine::data::detail;

inline constexpr std::string_view kTypeMember = "$type";
inline constexpr std::string_view kValuesMember = "$values";

// Date-times inside records: local time, with the offset the current world's clock has now.
std::string DateText(engine::DateTime time);
// False when the text is no date-time; a stored offset other than today's moves the time to ours.
bool ParseDateText(std::string_view text, engine::DateTime& time);

template <class T>
struct IsOwner : std::false_type {};
template <class T>
struct IsOwner<std::unique_ptr<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsOwner<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

// Values that are the same with or without type names: engine/data reads and writes them.
template <class T>
constexpr bool kPlain = engine::data::detail::HasCodec<T> || std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                        std::is_same_v<T, std::string>;

template <class T>
T MakeOwner() {
    using Element = typename IsOwner<T>::Element;
    if constexpr (std::is_same_v<T, std::unique_ptr<Element>>) {
        return std::make_unique<Element>();
    } else {
        return std::make_shared<Element>();
    }
}

// Lists and dictionaries carry their element types in their names: "List<Int32>", "Int32[3]",
// "Dictionary<String,Boolean>". Records are named by their C++ class, as the components are.
template <class T>
std::string TypeLabel() {
    if constexpr (std::is_same_v<T, bool>) {
        return "Boolean";
    } else if constexpr (std::is_enum_v<T>) {
        return engine::detail::Demangle(typeid(T).name());
    } else if constexpr (std::is_integral_v<T>) {
        return fmt::format("{}Int{}", std::is_signed_v<T> ? "" : "U", sizeof(T) * 8);
    } else if constexpr (std::is_same_v<T, float>) {
        return "Single";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "Double";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "String";
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        return "DateTime";
    } else if constexpr (std::is_same_v<T, engine::TimeSpan>) {
        return "TimeSpan";
    } else if constexpr (data::IsOptional<T>::value) {
        return TypeLabel<typename T::value_type>();
    } else if constexpr (IsOwner<T>::value) {
        return TypeLabel<typename IsOwner<T>::Element>();
    } else if constexpr (data::IsVector<T>::value) {
        return "List<" + TypeLabel<typename T::value_type>() + ">";
    } else if constexpr (data::IsArray<T>::value) {
        return fmt::format("{}[{}]", TypeLabel<typename T::value_type>(), std::tuple_size_v<T>);
    } else if constexpr (data::IsMap<T>::value) {
        return "Dictionary<" + TypeLabel<typename T::key_type>() + "," +
               TypeLabel<typename T::mapped_type>() + ">";
    } else {
        return engine::detail::Demangle(typeid(T).name());
    }
}

class Reader;

// Classes that an owning member of type Base may hold besides Base itself.
template <class Base>
struct Subtypes {
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Base>()> make;
        std::function<boost::json::value(const Base&)> write;
        std::function<void(Reader&, const boost::json::value&, Base&)> read;
    };
    // Filled by static registration, read-only afterwards.
    static std::vector<Entry>& List() {
        static std::vector<Entry> entries;
        return entries;
    }
    static const Entry* Named(std::string_view name) {
        for (const Entry& entry : List()) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    }
    static const Entry* Of(const Base& object) {
        for (const Entry& entry : List()) {
            if (entry.type == std::type_index(typeid(object))) return &entry;
        }
        return nullptr;
    }
};

template <class T>
boost::json::value Write(const T& value);

template <class T>
boost::json::object WriteMembers(const T& record) {
    boost::json::object object;
    object[kTypeMember] = TypeLabel<T>();
    boost::mp11::mp_for_each<data::Members<T>>(
        [&](auto member) { object[member.name] = Write(record.*member.pointer); });
    return object;
}

template <class T>
boost::json::value WriteOwned(const T& owner) {
    using Element = typename IsOwner<T>::Element;
    if (!owner) return nullptr;
    if (std::type_index(typeid(*owner)) != std::type_index(typeid(Element))) {
        if (const auto* entry = Subtypes<Element>::Of(*owner)) return entry->write(*owner);
    }
    if constexpr (std::is_abstract_v<Element>) {
        throw FieldError("", "an unregistered class of " + TypeLabel<Element>() + " cannot be saved");
    } else {
        return Write(static_cast<const Element&>(*owner));
    }
}

template <class T>
boost::json::value Write(const T& value) {
    if constexpr (kPlain<T>) {
        return engine::data::WriteJson(value);
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        return boost::json::value(DateText(value));
    } else if constexpr (std::is_same_v<T, engine::TimeSpan>) {
        return boost::json::value(value.ToString());
    } else if constexpr (data::IsOptional<T>::value) {
        return value ? Write(*value) : boost::json::value(nullptr);
    } else if constexpr (IsOwner<T>::value) {
        return WriteOwned(value);
    } else if constexpr (data::IsVector<T>::value || data::IsArray<T>::value) {
        boost::json::array items;
        items.reserve(value.size());
        for (const auto& element : value) items.push_back(Write(element));
        boost::json::object object;
        object[kTypeMember] = TypeLabel<T>();
        object[kValuesMember] = std::move(items);
        return object;
    } else if constexpr (data::IsMap<T>::value) {
        boost::json::object object;
        object[kTypeMember] = TypeLabel<T>();
        for (const auto& [key, entry] : value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>) {
                object[key] = Write(entry);
            } else {
                object[std::to_string(key)] = Write(entry);
            }
        }
        return object;
    } else {
        static_assert(data::Described<T>,
                      "describe the record with BOOST_DESCRIBE_CLASS or BOOST_DESCRIBE_STRUCT");
        return WriteMembers(value);
    }
}

// Walks a stored text into a record, keeping the path of the value at hand for the message.
class Reader {
public:
    template <class T>
    void Read(const boost::json::value& json, T& target) {
        if constexpr (kPlain<T>) {
            try {
                engine::data::ReadJson(json, target);
            } catch (const FieldError& fault) {
                Fail(fault.what());
            }
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            if (!json.is_string() || !ParseDateText(json.get_string(), target))
                Mismatch("date and time", json);
        } else if constexpr (std::is_same_v<T, engine::TimeSpan>) {
            auto span = json.is_string() ? engine::TimeSpan::Parse(json.get_string()) : std::nullopt;
            if (!span) Mismatch("time span", json);
            target = *span;
        } else if constexpr (data::IsOptional<T>::value) {
            if (!target) target.emplace();
            Read(json, *target);
        } else if constexpr (IsOwner<T>::value) {
            ReadOwned(json, target);
        } else if constexpr (data::IsVector<T>::value) {
            const boost::json::array& items = Values(json);
            for (std::size_t i = 0; i < items.size(); ++i) {
                typename T::value_type element{};
                Within(fmt::format("[{}]", target.size()), [&] { ReadOrKeep(items[i], element); });
                target.push_back(std::move(element));
            }
        } else if constexpr (data::IsArray<T>::value) {
            const boost::json::array& items = Values(json);
            if (items.size() > target.size()) {
                Fail(fmt::format("{} entries where {} fit", items.size(), target.size()));
            }
            for (std::size_t i = 0; i < items.size(); ++i) {
                typename T::value_type element{};
                Within(fmt::format("[{}]", i), [&] { ReadOrKeep(items[i], element); });
                target[i] = std::move(element);
            }
        } else if constexpr (data::IsMap<T>::value) {
            ReadMap(json, target);
        } else {
            static_assert(data::Described<T>,
                          "describe the record with BOOST_DESCRIBE_CLASS or BOOST_DESCRIBE_STRUCT");
            ReadMembers(json, target);
        }
    }

    // The record's members, after its "$type" was found to fit.
    template <class T>
    void ReadMembers(const boost::json::value& json, T& target) {
        const boost::json::object& object = Object(json);
        CheckType(object, TypeLabel<T>());
        boost::mp11::mp_for_each<data::Members<T>>([&](auto member) {
            const boost::json::value* found = object.if_contains(member.name);
            if (found) Within(member.name, [&] { ReadOrEmpty(*found, target.*member.pointer); });
        });
    }

    [[noreturn]] void Fail(const std::string& problem) const { throw FieldError(PathText(), problem); }

private:
    [[noreturn]] void Mismatch(std::string_view expected, const boost::json::value& found) const {
        Fail(fmt::format("expected {}, found {}", expected, engine::data::KindName(found)));
    }

    std::string PathText() const {
        std::string text;
        for (const std::string& segment : path_) {
            if (!text.empty() && segment.front() != '[') text += '.';
            text += segment;
        }
        return text;
    }

    template <class Step>
    void Within(std::string segment, Step&& step) {
        path_.push_back(std::move(segment));
        step();
        path_.pop_back();
    }

    // Null empties a reference and leaves any other member as it was.
    template <class T>
    void ReadOrEmpty(const boost::json::value& json, T& target) {
        if (!json.is_null()) {
            Read(json, target);
        } else if constexpr (data::IsOptional<T>::value || IsOwner<T>::value) {
            target.reset();
        }
    }
    template <class T>
    void ReadOrKeep(const boost::json::value& json, T& target) {
        if (!json.is_null()) Read(json, target);
    }

    const boost::json::object& Object(const boost::json::value& json) const {
        if (!json.is_object()) Mismatch("object", json);
        return json.get_object();
    }

    const boost::json::array& Values(const boost::json::value& json) const {
        if (json.is_array()) return json.get_array();
        const boost::json::value* values = Object(json).if_contains(kValuesMember);
        if (!values || !values->is_array()) Fail("a list without \"$values\"");
        return values->get_array();
    }

    std::string_view StoredType(const boost::json::object& object) const {
        const boost::json::value* type = object.if_contains(kTypeMember);
        if (!type) return {};
        if (!type->is_string()) Fail("\"$type\" is not a text");
        return type->get_string();
    }

    void CheckType(const boost::json::object& object, const std::string& expected) const {
        const std::string_view stored = StoredType(object);
        if (!stored.empty() && stored != expected) {
            Fail(fmt::format("\"$type\" names {}, which does not fit {}", stored, expected));
        }
    }

    template <class T>
    void ReadMap(const boost::json::value& json, T& target) {
        using Key = typename T::key_type;
        for (const auto& member : Object(json)) {
            if (member.key() == kTypeMember) continue;
            Within(std::string(member.key()), [&] {
                Key key{};
                if constexpr (std::is_same_v<Key, std::string>) {
                    key = std::string(member.key());
                } else {
                    static_assert(std::is_integral_v<Key>, "dictionary keys are texts or whole numbers");
                    const std::string_view text = member.key();
                    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
                    if (error != std::errc() || end != text.data() + text.size())
                        Fail("the key is no whole number");
                }
                typename T::mapped_type value{};
                ReadOrKeep(member.value(), value);
                target.insert_or_assign(std::move(key), std::move(value));
            });
        }
    }

    // An owning member: kept and filled when the stored class is the one it holds, otherwise made as
    // the stored class, which must be the member's own or a registered subtype of it.
    template <class T>
    void ReadOwned(const boost::json::value& json, T& target) {
        using Element = typename IsOwner<T>::Element;
        const std::string_view stored = StoredType(Object(json));
        const std::string own = TypeLabel<Element>();
        const auto* entry = stored.empty() || stored == own ? nullptr : Subtypes<Element>::Named(stored);
        if (!stored.empty() && stored != own && !entry) {
            Fail(fmt::format("\"$type\" names {}, which does not fit {}", stored, own));
        }
        if (entry) {
            if (!target || std::type_index(typeid(*target)) != entry->type) target = entry->make();
            entry->read(*this, json, *target);
            return;
        }
        if constexpr (std::is_abstract_v<Element>) {
            Fail("\"$type\" must name a class of " + own);
        } else {
            if (!target || std::type_index(typeid(*target)) != std::type_index(typeid(Element))) {
                target = MakeOwner<T>();
            }
            ReadMembers(json, static_cast<Element&>(*target));
        }
    }

    std::vector<std::string> path_;
};

template <class Derived, class Base>
bool RegisterSubtype() {
    static_assert(std::is_base_of_v<Base, Derived>, "a subtype derives from its base");
    Subtypes<Base>::List().push_back({TypeLabel<Derived>(), std::type_index(typeid(Derived)),
                                      [] { return std::unique_ptr<Base>(std::make_unique<Derived>()); },
                                      [](const Base& object) {
                                          return boost::json::value(
                                              WriteMembers(static_cast<const Derived&>(object)));
                                      },
                                      [](Reader& reader, const boost::json::value& json, Base& object) {
                                          reader.ReadMembers(json, static_cast<Derived&>(object));
                                      }});
    return true;
}

}  // namespace Lumo::save_json

namespace Lumo::detail {

template <class T>
const RecordCodec& CodecOf() {
    static const RecordCodec codec{
        [](const SaveInfo& record) {
            return boost::json::serialize(save_json::WriteMembers(static_cast<const T&>(record)));
        },
        [](SaveInfo& record, std::string_view text, std::string& error) {
            boost::system::error_code parseError;
            const boost::json::value json = boost::json::parse(text, parseError);
            if (parseError) {
                error = "not JSON: " + parseError.message();
                return false;
            }
            try {
                save_json::Reader reader;
                reader.ReadMembers(json, static_cast<T&>(record));
            } catch (const save_json::FieldError& fault) {
                error = fault.what();
                return false;
            }
            return true;
        },
        [](SaveInfo& record) { static_cast<T&>(record) = T(); }};
    return codec;
}

}  // namespace Lumo::detail

#define LUMO_SAVE_SUBTYPE_JOIN2(a, b) a##b
#define LUMO_SAVE_SUBTYPE_JOIN(a, b) LUMO_SAVE_SUBTYPE_JOIN2(a, b)
// Lets an owning member of type Base hold a Derived; at namespace scope in a .cpp.
#define LUMO_SAVE_SUBTYPE(Derived, Base)                                                    \
    [[maybe_unused]] static const bool LUMO_SAVE_SUBTYPE_JOIN(lumoSaveSubtype_, __LINE__) = \
        ::Lumo::save_json::RegisterSubtype<Derived, Base>()
