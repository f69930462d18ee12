#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/render/graphic.h"
#include "engine/template/optional_refs.h"

ENGINE_COMPONENT(engine::Toggle);
ENGINE_COMPONENT(engine::ToggleGroup);
ENGINE_OPTIONAL_REFS(engine::Toggle, "targetGraphic", "group", "graphic")

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn == on) return;
    isOn = on;
    ShowGraphic();
    Ref<Toggle> self(this);
    if (on) {
        if (ToggleGroup* owner = group.Get()) {
            owner->Join(*this);
            owner->TurnOthersOff(*this);
        }
    }
    if (notify && self) onValueChanged.Invoke(isOn);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.Get()) old->Leave(*this);
    group = newGroup;
    if (newGroup) {
        newGroup->Join(*this);
        if (isOn) newGroup->TurnOthersOff(*this);
    }
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    ToggleGroup* owner = group.Get();
    if (isOn && owner && !owner->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::OnCreate() {
    if (ToggleGroup* owner = group.Get()) owner->Join(*this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* owner = group.Get()) owner->Join(*this);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* owner = group.Get()) owner->Leave(*this);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (Toggle* live = toggle.Get()) toggles.push_back(live);
    }
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : Toggles()) {
        if (toggle->isOn) return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* toggle : Toggles()) toggle->Set(false, notify);
}

void ToggleGroup::Join(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& each) { return !each; });
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& each) { return !each || each == Ref<Toggle>(toggle); });
}

void ToggleGroup::TurnOthersOff(const Toggle& on) {
    for (Toggle* toggle : Toggles()) {
        if (toggle != &on && toggle->isOn) toggle->Set(false, true);
    }
}

}  // namespace engine
