/*
 * Starts one additive room load for each button press and shows its progress. LoadNext passes the
 * next name to the base page's LoadingScene, whose routine calls back into SetProgress each frame.
 */
#include "framework/dormant/scene_loader/LoadSceneSample.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"

ENGINE_COMPONENT(Lumo::LoadSceneSample);

namespace Lumo {

void LoadSceneSample::Start() {
    SetProgress(0);
    if (!LoadBtn) return;
    // The listener holds a Ref and tests it, so a click after the page has gone does nothing.
    engine::Ref<LoadSceneSample> self(this);
    LoadBtn->onClick.AddListener([self] {
        if (self) self->LoadNext();
    });
}

void LoadSceneSample::LoadNext() {
    if (next_ >= int(Rooms.size())) return;
    // The index moves on at the press, not when the load finishes.
    LoadingScene(Rooms[std::size_t(next_++)], engine::LoadSceneMode::Additive);
    // Every room is in: the button has nothing left to do and shows grey.
    if (next_ >= int(Rooms.size()) && LoadBtn) {
        LoadBtn->SetInteractable(false);
        if (auto* face = LoadBtn->GetNode().Get<engine::Image>())
            face->SetSprite(GetWorld().GetAssets().FindSprite(kDoneFace));
    }
}

void LoadSceneSample::SetProgress(float progress) {
    shown_ = progress;
    if (Bar) Bar->SetFillAmount(progress);
    // Rounds to the nearest whole number: 0.456 shows as 46%.
    if (Percent) Percent->SetText(fmt::format("{}%", int(std::lround(progress * 100))));
}

}  // namespace Lumo
