/*
 * Drives the reels from a button by way of _isIdle: Spin clears it, the idle routine sees that at
 * its next step and starts the spin, and EndTurn sets it again. EndTurn also starts a rest, kept
 * in resting_, after which idling resumes. One routine at a time should drive the reels, so Spin
 * stops the rest before it starts the idle routine itself.
 */
#include "framework/dormant/slot_machine/SlotMachineSample.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"

ENGINE_COMPONENT(Lumo::SlotMachineSample);

namespace Lumo {

void SlotMachineSample::Start() {
    SlotMachine::Start();
    if (SpinBtn) {
        engine::Ref<SlotMachineSample> self(this);
        SpinBtn->onClick.AddListener([self] {
            if (self) self->Spin();
        });
    }
    if (ResultText) LanguageMgr::SetLanguage(*ResultText, "Dormant_SlotReady");
    StartRoutine(StartIdle());
}

// A control that does not respond shows grey.
void SlotMachineSample::SetSpinnable(bool spinnable) {
    if (!SpinBtn) return;
    SpinBtn->SetInteractable(spinnable);
    if (auto* face = SpinBtn->GetNode().Get<engine::Image>()) {
        // The usual face is remembered on the first call, before grey replaces it.
        if (!restFace_) restFace_ = face->sprite;
        face->SetSprite(spinnable ? restFace_ : engine::CurrentWorld().GetAssets().FindSprite(kDisabledFace));
    }
}

void SlotMachineSample::Spin() {
    if (!_isIdle) return;
    _isIdle = false;
    SetSpinnable(false);
    // Resting on the last result: the idle routine hands over to the spin at once.
    if (resting_) {
        StopRoutine(std::exchange(resting_, {}));
        StartRoutine(StartIdle());
    }
}

void SlotMachineSample::EndTurn() {
    SlotMachine::EndTurn();
    if (ResultText) LanguageMgr::SetLanguage(*ResultText, _isPrize ? "Dormant_SlotWin" : "Dormant_SlotMiss");
    SetSpinnable(true);
    _isIdle = true;
    resting_ = StartRoutine(IdleAfterResult());
}

engine::Routine SlotMachineSample::IdleAfterResult() {
    co_await engine::Wait{kShowResultSeconds};
    // Cleared first, so that a later Spin leaves the hand-over to the running idle routine instead
    // of starting a second one.
    resting_ = {};
    StartRoutine(StartIdle());
}

// Looks for the cell now in the pay row, since cells leave their home slots; in mid-step that is
// the one arriving.
std::vector<const engine::Sprite*> SlotMachineSample::PayLine() const {
    std::vector<const engine::Sprite*> shown;
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            if (const SlotMachineTarget* cell = _targets[x][y].Get(); cell && cell->Y == kPayRow)
                shown.push_back(cell->Shown());
    return shown;
}

}  // namespace Lumo
