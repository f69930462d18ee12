#pragma once
// Changes to the store that have not reached the disk yet, in the order they were made.
#include <map>
#include <optional>
#include <string>

#include "engine/prefs/prefs.h"

namespace engine {

struct PrefChanges {
    // Everything stored before these changes goes.
    bool eraseAll = false;
    // nullopt: the key was erased.
    std::map<std::string, std::optional<PrefValue>, std::less<>> keys;

    bool Empty() const { return !eraseAll && keys.empty(); }
    // Lays later changes over these ones.
    void Merge(PrefChanges later) {
        if (later.eraseAll) {
            *this = std::move(later);
            return;
        }
        for (auto& [key, value] : later.keys) keys.insert_or_assign(key, std::move(value));
    }
};

}  // namespace engine
