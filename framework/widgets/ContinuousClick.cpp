#include "framework/widgets/ContinuousClick.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/tool/GameTool.h"

ENGINE_COMPONENT(Lumo::ContinuousClick);

namespace Lumo {

void ContinuousClick::AddListener(std::function<void()> upgradeListener) {
    _upgradeListener = std::move(upgradeListener);
    Hook();
}

void ContinuousClick::AddListener(std::function<void()> upgradeDownListener,
                                  std::function<void()> upgradeUpListener) {
    _upgradeListener = std::move(upgradeDownListener);
    _releaseListener = std::move(upgradeUpListener);
    Hook();
}

// One pair of pointer hooks however often listeners are set.
void ContinuousClick::Hook() {
    if (_hooked) return;
    _hooked = true;
    engine::Ref<ContinuousClick> self(this);
    GameTool::AddEventTrigger_PointerDown(GetNode(), [self] {
        if (self) self->Press();
    });
    GameTool::AddEventTrigger_PointerUp(GetNode(), [self] {
        if (self) self->Release();
    });
}

void ContinuousClick::Press() {
    _onClickTime = kFirstRepeatSeconds;
    if (_upgradeListener) _upgradeListener();
    _isOnClick = true;
}

void ContinuousClick::Release() {
    if (_releaseListener) _releaseListener();
    _isOnClick = false;
}

// The frame that fires does not also count down, and time left over below zero is dropped.
void ContinuousClick::Update() {
    if (!_isOnClick) return;
    if (_onClickTime <= 0) {
        if (_upgradeListener) _upgradeListener();
        _onClickTime = kRepeatSeconds;
    } else {
        _onClickTime -= static_cast<float>(engine::DeltaTime());
    }
}

}  // namespace Lumo
