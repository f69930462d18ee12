/*
 * Runs one number's life as chained tweens: SetColor starts the pop, whose end schedules the hold,
 * then the fade, whose end calls EnqueueSelf. Kill cuts the chain short and leaves by the same
 * way. A newer number carries older ones as child nodes, so they follow it, and they must be
 * handed to its parent before it returns to the pool.
 */
#include "framework/feedback/HarmText.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "framework/feedback/HarmCtr.h"
#include "framework/pool/PoolMgr.h"

ENGINE_COMPONENT(Lumo::HarmText);

namespace Lumo {

void HarmText::PoolAwake() {
    // Read before any pop changes it, since each pop starts at half this scale and ends on it.
    if (engine::Node* scale = ScaleNode()) _restScale = scale->LocalScale();
}

engine::Node* HarmText::ScaleNode() const {
    for (const auto& label : HarmTexts) {
        if (label) return label->GetNode().Parent();
    }
    return nullptr;
}

HarmCtr* HarmText::GetHarmCtr() {
    if (!_harmCtr) _harmCtr = PoolMgr::GetPoolPre<HarmCtr>(nullptr, false);
    return _harmCtr.Get();
}

void HarmText::SetTarget(engine::Node& target) {
    _target = &target;
}

// _target is kept after the number goes back to the pool, so the active test is needed as well.
bool HarmText::IsShownFor(const engine::Node& target) const {
    return _target == &target && GetNode().ActiveInHierarchy();
}

void HarmText::SetPos(engine::Vec3 pos) {
    GetNode().SetPosition(pos);
}

void HarmText::SetHarmParent(HarmText& newer) {
    engine::Node& node = GetNode();
    engine::tween::KillTweensOf(node);
    node.SetParent(&newer.GetNode(), true);
    // _pos is in the newer number's space, so the lift stays right while that number is itself
    // being lifted.
    _pos = node.LocalPosition() + engine::Vec3(0, kLift, 0);
    engine::tween::LocalMove(node, _pos, kLiftSeconds);
}

void HarmText::SetColor(engine::Color target) {
    if (HarmTexts.empty()) return;
    if (HarmTexts[0]) HarmTexts[0]->SetColor(target);
    // Entry i belongs to label i, and a missing label gets one too, so the fade can index both
    // lists alike. Alpha returns to 1 because a finished fade leaves it at 0.
    _colors.clear();
    for (const auto& label : HarmTexts) {
        const engine::Color colour = label ? label->color.WithAlpha(1) : engine::Color{};
        if (label) label->SetColor(colour);
        _colors.push_back(colour);
    }
    engine::Node* scale = ScaleNode();
    if (!scale) return;
    engine::tween::KillTweensOf(*scale);
    scale->SetLocalScale(_restScale * kPopScale);
    engine::Ref<HarmText> self(this);
    engine::tween::Scale(*scale, _restScale, kPopSeconds).OnComplete([self] {
        if (!self) return;
        // The delayed call and the fade name no node, so their handles are kept for StopTweens to
        // kill.
        self->_seq = engine::tween::DelayedCall(kHoldSeconds, [self] {
            if (!self) return;
            self->_tween = engine::tween::Virtual(1, 0, kFadeSeconds, [self](double alpha) {
                               if (!self) return;
                               for (std::size_t i = 0; i < self->HarmTexts.size(); ++i) {
                                   if (self->HarmTexts[i]) {
                                       self->HarmTexts[i]->SetColor(
                                           self->_colors[i].WithAlpha(static_cast<float>(alpha)));
                                   }
                               }
                           }).OnComplete([self] {
                if (self) self->EnqueueSelf();
            });
        });
    });
}

void HarmText::SetText(const std::string& value) {
    for (const auto& label : HarmTexts) {
        if (label) label->SetText(value);
    }
}

void HarmText::StopTweens() {
    if (engine::Node* scale = ScaleNode()) engine::tween::KillTweensOf(*scale);
    _seq.Kill();
    _tween.Kill();
    engine::tween::KillTweensOf(GetNode());
}

void HarmText::Kill() {
    StopTweens();
    GetNode().SetLocalPosition(_pos);
    EnqueueSelf();
}

// The numbers this one carries go on with their own lives under its parent. When it goes because its
// target went, they go too, and where they would stand no longer matters.
void HarmText::ReleaseCarried() {
    engine::Node& node = GetNode();
    engine::Node* parent = node.Parent();
    if (!parent || node.IsDestroying()) return;
    const bool shown = node.ActiveInHierarchy();
    for (engine::Node* child : node.Children()) {
        // Only children that are numbers move up; other children stay with this node.
        if (child->Get<HarmText>()) child->SetParent(parent, shown);
    }
}

void HarmText::EnqueueSelf() {
    StopTweens();
    // The carried numbers are children of this node and would go into the pool with it.
    ReleaseCarried();
    if (HarmCtr* ctr = GetHarmCtr()) ctr->RemoveHarm(*this);
    PoolBase::EnqueueSelf();
}

// A number that was itself switched off has ActiveSelf false, so it is not killed a second time.
void HarmText::OnDisable() {
    for (const auto& label : HarmTexts) {
        if (label) label->SetText("");
    }
    // Still active itself: its target, or the number carrying it, went away, not the number.
    if (GetNode().ActiveSelf() && !GetNode().IsDestroying()) Kill();
}

}  // namespace Lumo
