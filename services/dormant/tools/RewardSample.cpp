/*
 * Connects two buttons to the two bursts and counts the bursts that report back. Start adds the
 * listeners, each burst's `done` leads to Collect, and Collect redraws the number.
 */
#include "services/dormant/tools/RewardSample.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"
#include "services/dormant/tools/ExtTool.h"

ENGINE_COMPONENT(Ruvo::RewardSample);

namespace Ruvo {

void RewardSample::Start() {
    ShowCount();
    // A burst outlasts the press that starts it, so the listener and its `done` each check this
    // Ref before touching the component.
    engine::Ref<RewardSample> self(this);
    if (CoinsBtn)
        CoinsBtn->onClick.AddListener([self] {
            if (!self) return;
            UI::ExtTool::CreatorGoldEffect(
                self->GetNode(), self->coinSprite,
                [self] {
                    if (self) self->Collect();
                },
                self->Counter.Get());
        });
    if (RibbonsBtn)
        RibbonsBtn->onClick.AddListener([self] {
            if (!self) return;
            // Without a Chest the ribbons still fly but never call back, so the count stays; coins
            // report with or without a Counter.
            UI::ExtTool::CreateRibbonEffect(
                self->GetNode(), self->ribbonSprites,
                [self] {
                    if (self) self->Collect();
                },
                self->Chest.Get());
        });
}

void RewardSample::Collect() {
    ++collected_;
    ShowCount();
}

void RewardSample::ShowCount() {
    if (CountText)
        Lumo::LanguageMgr::SetLanguage(*CountText, "Dormant_Collected", {std::to_string(collected_)});
}

}  // namespace Ruvo
