/*
 * Keeps a cell's graphic behind one base type, so the reels can set and read its symbol whether it
 * is a page image or a world sprite.
 */
#include "framework/dormant/slot_machine/SlotMachineTarget.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"

ENGINE_COMPONENT(Lumo::SlotMachineTarget);

namespace Lumo {

namespace {

// A null graphic fails both casts, so a cell that found none is left alone.
void Show(engine::Graphic* graphic, const engine::Sprite* sprite) {
    if (auto* image = dynamic_cast<engine::Image*>(graphic)) image->SetSprite(sprite);
    if (auto* renderer = dynamic_cast<engine::SpriteRenderer*>(graphic)) renderer->SetSprite(sprite);
}

}  // namespace

void SlotMachineTarget::Init(int x, int y, engine::Vec2) {
    X = x;
    Y = y;
    if (auto* image = GetNode().GetInChildren<engine::Image>(true)) {
        _img = image;
    } else {
        _img = GetNode().GetInChildren<engine::SpriteRenderer>(true);
    }
}

// _isRefreshImg set to true blocks RefreshImg until SetIsRefreshImg(false) frees the cell; another
// SetImg still replaces the symbol.
void SlotMachineTarget::SetImg(const engine::Sprite* sprite) {
    _isRefreshImg = true;
    Show(_img.Get(), sprite);
}

void SlotMachineTarget::RefreshImg(const engine::Sprite* sprite) {
    if (!_isRefreshImg) Show(_img.Get(), sprite);
}

const engine::Sprite* SlotMachineTarget::Shown() const {
    if (auto* image = dynamic_cast<const engine::Image*>(_img.Get())) return image->sprite;
    if (auto* renderer = dynamic_cast<const engine::SpriteRenderer*>(_img.Get())) return renderer->sprite;
    return nullptr;
}

}  // namespace Lumo
