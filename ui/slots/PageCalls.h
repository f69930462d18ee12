#pragma once

// The calls that the hero, talent, skill and pet pages make over and over, written once: localised
// labels, toasts, sounds, sprites at their own size, the save record, the feature locks, pages that
// may not exist yet, and the rewarded advertisement.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolMgr.h"

namespace engine {
struct Sprite;
}  // namespace engine
class TQ_ReadJsonMgr;
class TQ_SaveInfo;

namespace page {

// The label shows the key's text and follows a change of language.
void SetKey(engine::Text& label, std::string_view key);
void SetKey(engine::Text& label, std::string_view key, std::vector<std::string> arguments);
std::string Localised(std::string_view key);
void ShowTip(std::string_view key);
void PlayEffect(std::string_view clip);

// The image takes the sprite at the sprite's own size; with no sprite it keeps its size.
void SetNative(engine::Image& image, const engine::Sprite* sprite);
void SetShown(engine::Node* node, bool shown);
// A button that does not respond turns grey, as every disabled control of the game does.
void SetInteractable(engine::Button& button, bool interactable);

TQ_SaveInfo& Save();
const TQ_ReadJsonMgr& Tables();
bool IsOpen(std::string_view key);
std::string UnlockDesc(std::string_view key, int step);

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
