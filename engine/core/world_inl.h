#pragma once
// World's templates.
#include <memory>
#include <type_traits>

namespace engine {

// One address for each type: the key of its single, quicker to hash and to compare than the type's
// name.
template <class T>
inline constexpr char kSingleKey = 0;

template <class T>
const void* SingleKey() {
    return &kSingleKey<std::remove_cv_t<T>>;
}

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
    singles_.emplace(SingleKey<T>(), std::move(made));
    singleOrder_.push_back(SingleKey<T>());
    return single;
}

template <class T>
T* World::FindSingle() const {
    auto found = singles_.find(SingleKey<T>());
    return found == singles_.end() ? nullptr : static_cast<T*>(found->second.get());
}

}  // namespace engine
