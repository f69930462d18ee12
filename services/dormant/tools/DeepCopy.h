#pragma once
// A copy that shares nothing with its source: described classes member by member (whatever their
// access, statics left alone), lists and maps element by element, and the objects behind shared
// pointers copied too. Texts and plain values are copied as they are. A pointee whose class is
// polymorphic cannot be copied as its own type from here: that member keeps the new object's value.
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

namespace Ruvo::UI::detail {

template <class T>
struct IsShared : std::false_type {};
template <class U>
struct IsShared<std::shared_ptr<U>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
T DeepCopy(const T& source);

template <class T>
void CopyInto(T& target, const T& source) {
    if constexpr (IsShared<T>::value) {
        using Pointee = typename T::element_type;
        if constexpr (!std::is_polymorphic_v<Pointee> && std::is_copy_constructible_v<Pointee>) {
            if (source) target = std::make_shared<Pointee>(DeepCopy(*source));
        }
    } else if constexpr (IsVector<T>::value) {
        target.clear();
        target.reserve(source.size());
        for (const auto& element : source) target.push_back(DeepCopy(element));
    } else if constexpr (IsMap<T>::value) {
        target.clear();
        for (const auto& [key, value] : source) target.emplace(key, DeepCopy(value));
    } else if constexpr (boost::describe::has_describe_members<T>::value &&
                         std::is_default_constructible_v<T>) {
        using namespace boost::describe;
        using Members = describe_members<T, mod_public | mod_protected | mod_private | mod_inherited>;
        boost::mp11::mp_for_each<Members>(
            [&](auto member) { CopyInto(target.*member.pointer, source.*member.pointer); });
    } else if constexpr (std::is_copy_assignable_v<T>) {
        target = source;
    }
}

template <class T>
T DeepCopy(const T& source) {
    if constexpr (boost::describe::has_describe_members<T>::value && std::is_default_constructible_v<T>) {
        T copy{};
        CopyInto(copy, source);
        return copy;
    } else {
        T copy = source;
        CopyInto(copy, source);
        return copy;
    }
}

}  // namespace Ruvo::UI::detail
