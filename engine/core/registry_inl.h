/*
 * Turns a component's Boost.Describe lists into registry data at compile time. ENGINE_COMPONENT
 * runs RegisterComponent during static initialisation, which walks the class and its described
 * bases, builds one FieldInfo per member, and adds the finished ComponentType to the registry.
 * Text for value fields goes through SetFromText and ParseValue, while reference fields are bound
 * to nodes. CopyFields makes the same walk over two objects to copy them. The member's type alone
 * picks the branch, so supporting a new type means extending these templates or specialising
 * FieldParser.
 */
#pragma once
// The registry's templates: field lists from Boost.Describe, and ENGINE_COMPONENT.
#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component_traits.h"
#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {

// Types of other folders that templates spell (a sprite by its name) specialise this with
//     static std::optional<T> Parse(std::string_view text);
template <class T>
struct FieldParser;
// FieldParser is only declared above, so for a type without a specialisation the expression is
// invalid and the concept is false instead of a compile error.
template <class T>
concept HasFieldParser = requires(std::string_view text) {
    FieldParser<T>::Parse(text);
};

namespace detail {

std::string Demangle(const char* mangled);
// "Lumo::TipsPanel" from the macro's spelling, without spaces or a leading "::".
std::string CleanTypeName(std::string_view written);

std::optional<bool> ParseBool(std::string_view text);
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);
std::optional<Color> ParseColor(std::string_view text);
// "x y" or "x,y" (and three numbers for Vec3).
std::optional<Vec2> ParseVec2(std::string_view text);
std::optional<Vec3> ParseVec3(std::string_view text);
std::vector<std::string_view> SplitList(std::string_view text);

// These traits sort a member's type into single reference, reference list or plain value; Target
// is the T inside Ref<T>.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

// Parses one value of a type that templates can spell; nullopt when the text does not fit.
template <class T>
std::optional<T> ParseValue(std::string_view text) {
    // Tested first, so a FieldParser specialisation takes precedence over the built-in handling of
    // its type.
    if constexpr (HasFieldParser<T>) {
        return FieldParser<T>::Parse(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool is also an integral type, so this branch must stay ahead of the integer one.
        return ParseBool(text);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Text is taken as it is, spaces and emptiness included, so a string never fails to parse.
        return std::string(text);
    } else if constexpr (std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value) {
        T value{};
        // enum_from_string needs a null-terminated string, which a string_view does not promise.
        std::string name(text);
        if (!boost::describe::enum_from_string(name.c_str(), value)) return std::nullopt;
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        auto value = ParseInteger(text);
        // Rejects numbers the field cannot hold instead of wrapping them: for an 8-bit unsigned
        // field, -1 is below the minimum 0 and 300 is above the maximum 255. The upper bound is
        // compared as unsigned because the maximum of a 64-bit unsigned type would turn into -1 as
        // a long long.
        if (!value || *value < static_cast<long long>(std::numeric_limits<T>::min()) ||
            (*value > 0 && static_cast<unsigned long long>(*value) >
                               static_cast<unsigned long long>(std::numeric_limits<T>::max()))) {
            return std::nullopt;
        }
        return static_cast<T>(*value);
    } else if constexpr (std::is_floating_point_v<T>) {
        auto value = ParseReal(text);
        if (!value) return std::nullopt;
        return static_cast<T>(*value);
    } else if constexpr (std::is_same_v<T, Color>) {
        return ParseColor(text);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return ParseVec2(text);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return ParseVec3(text);
    } else {
        return std::nullopt;
    }
}

// Must accept the same types as the branches of ParseValue. A type missing here gets no
// setFromText, and one listed only here would compile but reject all text.
template <class T>
constexpr bool kSpellable = HasFieldParser<T> || std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                            std::is_integral_v<T> || std::is_floating_point_v<T> ||
                            std::is_same_v<T, Color> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                            (std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value);

// A list of spellable values (a separate trait: IsVector<T>::Element only exists for vectors).
template <class T>
constexpr bool kSpellableList = false;
// A vector of Refs is not spellable, since Ref itself is not; MakeField handles it as a RefList.
template <class T, class A>
constexpr bool kSpellableList<std::vector<T, A>> = kSpellable<T>;

// The field is assigned only after everything has parsed. If the third item of a list is bad, the
// field keeps its whole old list, not the first two new items.
template <class T>
bool SetFromText(T& field, std::string_view text) {
    if constexpr (IsVector<T>::value) {
        T values;
        for (std::string_view item : SplitList(text)) {
            auto value = ParseValue<typename IsVector<T>::Element>(item);
            if (!value) return false;
            values.push_back(std::move(*value));
        }
        field = std::move(values);
        return true;
    } else {
        auto value = ParseValue<T>(text);
        if (!value) return false;
        field = std::move(*value);
        return true;
    }
}

// What a Ref<T> field takes from a node: the node itself, or its first component of type T.
template <class T>
T* BindTarget(Node& node) {
    // Null when the node has no such component, which the bind functions report as false.
    if constexpr (std::is_same_v<T, Node>) {
        return &node;
    } else {
        return node.Get<T>();
    }
}

// C is the class that describes the member, possibly a base of the registered one. The functions
// capture only the member pointer and cast the Component down without a check, so the owner passed
// in must really be a C.
template <class C, class M>
FieldInfo MakeField(const char* name, M C::*member) {
    // Starts as a value field that never counts as empty. Functions that do not apply to the kind
    // stay unset, and calling an empty std::function throws, so test them first.
    FieldInfo field{name, FieldKind::Value, {}, {}, [](const Component&) { return false; }};
    if constexpr (IsRef<M>::value) {
        using Target = typename IsRef<M>::Target;
        field.kind = FieldKind::Ref;
        field.bind = [member](Component& owner, Node& node) {
            Target* target = BindTarget<Target>(node);
            if (!target) return false;
            static_cast<C&>(owner).*member = target;
            return true;
        };
        // Here empty means the Ref converts to false, whereas a list is empty only when it has no
        // elements.
        field.isEmpty = [member](const Component& owner) { return !(static_cast<const C&>(owner).*member); };
    } else if constexpr (IsRefList<M>::value) {
        using Target = typename IsRefList<M>::Target;
        field.kind = FieldKind::RefList;
        field.bind = [member](Component& owner, Node& node) {
            Target* target = BindTarget<Target>(node);
            if (!target) return false;
            (static_cast<C&>(owner).*member).emplace_back(target);
            return true;
        };
        field.isEmpty = [member](const Component& owner) {
            return (static_cast<const C&>(owner).*member).empty();
        };
    } else if constexpr (kSpellable<M> || kSpellableList<M>) {
        // A member of a type that is neither a reference nor spellable is still listed, as a Value
        // without setFromText.
        field.setFromText = [member](Component& owner, std::string_view text) {
            return SetFromText(static_cast<C&>(owner).*member, text);
        };
    }
    return field;
}

// Copies one described member, pointing Refs into the copy.
template <class M>
void CopyMember(const M& from, M& to, const std::function<ObjectId(ObjectId)>& remap) {
    // Ids, not pointers, go through remap: a Ref to a node inside the copied tree comes out
    // pointing to that node's copy, and one to an outside object stays as it was.
    if constexpr (IsRef<M>::value) {
        to = M::FromId(remap(from.Id()));
    } else if constexpr (IsRefList<M>::value) {
        // The constructor may have filled the target's list, so it is emptied before the remapped
        // entries are appended.
        to.clear();
        to.reserve(from.size());
        for (const auto& ref : from) to.push_back(std::decay_t<decltype(ref)>::FromId(remap(ref.Id())));
    } else if constexpr (std::is_copy_assignable_v<M>) {
        // A member that cannot be copy-assigned, such as a unique_ptr, is skipped silently and
        // keeps the value its constructor gave it.
        to = from;
    }
}

// Recurses into the bases before adding T's own members, so a class with members Text and Duration
// lists its base's fields first, then those two. The recursion ends at a class with no described
// bases.
template <class T>
void CollectFields(std::vector<FieldInfo>& fields) {
    if constexpr (boost::describe::has_describe_bases<T>::value) {
        using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
        boost::mp11::mp_for_each<Bases>([&](auto base) {
            using Base = typename decltype(base)::type;
            CollectFields<Base>(fields);
        });
    }
    // Without mod_inherited the list holds only T's own members, so the recursion above does not
    // produce them twice. Private and protected members are included if they are described.
    if constexpr (boost::describe::has_describe_members<T>::value) {
        using Members = boost::describe::describe_members<T, boost::describe::mod_any_access>;
        boost::mp11::mp_for_each<Members>(
            [&](auto member) { fields.push_back(MakeField(member.name, member.pointer)); });
    }
}

// Makes the same walk as CollectFields, on the objects themselves. Each level sees both objects as
// its own class, so the member pointers fit.
template <class T>
void CopyFields(const T& from, T& to, const std::function<ObjectId(ObjectId)>& remap) {
    if constexpr (boost::describe::has_describe_bases<T>::value) {
        using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
        boost::mp11::mp_for_each<Bases>([&](auto base) {
            using Base = typename decltype(base)::type;
            CopyFields<Base>(static_cast<const Base&>(from), static_cast<Base&>(to), remap);
        });
    }
    if constexpr (boost::describe::has_describe_members<T>::value) {
        using Members = boost::describe::describe_members<T, boost::describe::mod_any_access>;
        boost::mp11::mp_for_each<Members>(
            [&](auto member) { CopyMember(from.*member.pointer, to.*member.pointer, remap); });
    }
}

template <class T>
bool RegisterComponent(std::string_view written) {
    static_assert(std::is_base_of_v<Component, T>, "ENGINE_COMPONENT takes a component class");
    ComponentType type{CleanTypeName(written), std::type_index(typeid(T)), {}, {}, {}, false, false};
    // A class without a public default constructor, an abstract one for instance, is still
    // registered, but its make stays empty.
    if constexpr (std::is_default_constructible_v<T>) {
        type.make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    // Both casts are unchecked: from and to must each be a T.
    type.copy = [](const Component& from, Component& to, const std::function<ObjectId(ObjectId)>& remap) {
        CopyFields<T>(static_cast<const T&>(from), static_cast<T&>(to), remap);
    };
    CollectFields<T>(type.fields);
    type.wantsUpdate = ComponentTraits::OverridesUpdate<T>();
    type.wantsLateUpdate = ComponentTraits::OverridesLateUpdate<T>();
    // Add ignores a type that is already present, so the first registration of a class wins.
    ComponentRegistry::Instance().Add(std::move(type));
    // The value carries no information; it gives the macro's static variable an initialiser, which
    // is what makes the call happen.
    return true;
}

}  // namespace detail

template <class T>
std::string_view TypeNameOf() {
    // The view stays valid as more types are added, because the registry holds each ComponentType
    // behind its own pointer.
    if (const ComponentType* type = ComponentRegistry::Instance().Find(std::type_index(typeid(T)))) {
        return type->name;
    }
    // Built once for each T, on the first call that finds it unregistered, and kept so that the
    // returned view does not dangle.
    static const std::string demangled = detail::Demangle(typeid(T).name());
    return demangled;
}

}  // namespace engine

// Two steps are needed because ## does not expand its operands: pasted directly, the name would
// end in the word __LINE__ and not in the line number.
#define ENGINE_COMPONENT_JOIN2(a, b) a##b
#define ENGINE_COMPONENT_JOIN(a, b) ENGINE_COMPONENT_JOIN2(a, b)
// Registers a component class under its name as written here ("Lumo::TipsPanel"). At namespace scope
// in the class's .cpp file.
#define ENGINE_COMPONENT(...)                                                                        \
    [[maybe_unused]] static const bool ENGINE_COMPONENT_JOIN(engineComponentRegistered_, __LINE__) = \
        ::engine::detail::RegisterComponent<__VA_ARGS__>(#__VA_ARGS__)
