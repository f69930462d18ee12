#pragma once
// World's templates.
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class T>
T& World::Single() {
    if (T* found = FindSingle<T>()) return *found;
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, World&>) {
        made = std::make_shared<T>(*this);
    } else {
        made = std::make_shared<T>();
    }
    T& single = *made;
    // Entered after construction, so that singles the constructor asks for go after this one.
    singles_.emplace(std::type_index(typeid(T)), std::move(made));
    singleOrder_.emplace_back(typeid(T));
    return single;
}

template <class T>
T* World::FindSingle() const {
    auto found = singles_.find(std::type_index(typeid(T)));
    return found == singles_.end() ? nullptr : static_cast<T*>(found->second.get());
}

}  // namespace engine
