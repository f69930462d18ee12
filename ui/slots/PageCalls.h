#pragma once

// What the hero, talent, skill and pet pages add to the battle screen's shared calls (ui/links/UiCalls.h):
// showing and hiding parts, greying out buttons, pages that may not exist yet, and the rewarded
// advertisement.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolMgr.h"

namespace engine {
class Node;
}  // namespace engine

namespace page {

void SetShown(engine::Node* node, bool shown);
// A button that does not respond turns grey, as every disabled control of the game does.
void SetInteractable(engine::Button& button, bool interactable);

// A page that has been made already, or nullptr: refreshing a page nobody opened yet would make it.
template <class T>
T* IfMade() {
    const std::string_view key = engine::TypeNameOf<T>();
    if (!Lumo::PoolMgr::PoolIsCreate(key)) return nullptr;
    return dynamic_cast<T*>(Lumo::PoolMgr::Find(key));
}

// A rewarded advertisement through the game manager; `succeed` runs only when it paid out.
void WatchAd(std::string scenes, std::string position, std::function<void()> succeed);

}  // namespace page
