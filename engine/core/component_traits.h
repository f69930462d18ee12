#pragma once
// What a component class overrides, found at compile time so that the world keeps update lists of
// only the components that do something each frame.
#include <type_traits>

#include "engine/core/component.h"

namespace engine {

// A friend of Component: Update and LateUpdate name Component's own protected functions here unless
// the class redeclares them. A redeclaration that is private or protected is out of reach, and is an
// override all the same.
struct ComponentTraits {
    template <class T>
    static constexpr bool OverridesUpdate() {
        if constexpr (requires { &T::Update; }) {
            return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        } else {
            return true;
        }
    }
    template <class T>
    static constexpr bool OverridesLateUpdate() {
        if constexpr (requires { &T::LateUpdate; }) {
            return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        } else {
            return true;
        }
    }
};

}  // namespace engine
