/*
 * Passes small page requests on to the engine and the game manager: node visibility, button state
 * and the start of a rewarded advertisement.
 */
#include "ui/slots/PageCalls.h"

#include "engine/core/node.h"
#include "engine/render/graphic.h"
#include "game/mgr/TQ_Mgr.h"

namespace page {

namespace {
const engine::Color kLive{1, 1, 1, 1};
const engine::Color kGreyed{0.5f, 0.5f, 0.55f, 1};
}  // namespace

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetInteractable(engine::Button& button, bool interactable) {
    button.SetInteractable(interactable);
    // Only the button's target graphic is tinted, and a button without one still changes state.
    if (engine::Graphic* face = button.TargetGraphic()) face->SetColor(interactable ? kLive : kGreyed);
}

void WatchAd(std::string scenes, std::string position, std::function<void()> succeed) {
    TQ_Mgr::Instance().LookSucceedVideo(std::move(scenes), std::move(position), std::move(succeed));
}

}  // namespace page
