#include "framework/feedback/HarmCtr.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "framework/feedback/HarmText.h"
#include "framework/pool/PoolMgr.h"

ENGINE_COMPONENT(Lumo::HarmCtr);

namespace Lumo {

namespace {

constexpr engine::Color kCritical{1, 0, 0, 1};
constexpr engine::Color kNormal{1, 1, 1, 1};

}  // namespace

void HarmCtr::Prune() {
    std::erase_if(_Harms, [](const engine::Ref<HarmText>& harm) { return !harm; });
}

HarmText* HarmCtr::CreateHarm(engine::Node& target, const std::string& value, HarmText* _harm, bool isCrit) {
    Prune();
    if (_Harms.size() > kMaxBeforeNew) _Harms.front()->Kill();
    HarmText* harm = PoolMgr::GetPoolPre<HarmText>(&target, true);
    if (!harm) return nullptr;
    _Harms.emplace_back(harm);
    harm->SetTarget(target);
    harm->SetPos(target.Position() + engine::Vec3(0, kAboveTarget, 0));
    // The caller's last number may have gone back to the pool since, and be another target's now, or
    // this very number.
    if (_harm && _harm != harm && _harm->IsShownFor(target)) _harm->SetHarmParent(*harm);
    const bool shown = harm->GetNode().ActiveInHierarchy();
    harm->SetColor(isCrit ? kCritical : kNormal);
    harm->SetText(shown ? "<shake>" + value + "</shake>" : value);
    return harm;
}

void HarmCtr::RemoveHarm(HarmText& harm) {
    // By id first: the number going is alive, and that test needs no lookup.
    std::erase_if(_Harms, [&](const engine::Ref<HarmText>& live) { return live.Id() == harm.Id() || !live; });
}

std::size_t HarmCtr::LiveCount() {
    Prune();
    return _Harms.size();
}

}  // namespace Lumo
