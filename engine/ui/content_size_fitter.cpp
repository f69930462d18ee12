/*
 * Resizes a node to the preferred size of its layout group or text; while enabled, the component
 * is registered with the world's LayoutSystem.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/text.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_system.h"

ENGINE_COMPONENT(engine::ContentSizeFitter);

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform* rect = GetNode().Rect();
    if (!rect) return;
    Vec2 preferred;
    // An enabled layout group wins over a text on the same node. With neither, the size is left
    // alone.
    if (auto* group = GetNode().Get<LayoutGroup>(); group && group->Enabled()) {
        preferred = group->PreferredSize();
    } else if (auto* text = GetNode().Get<Text>(); text && text->Enabled()) {
        preferred = text->PreferredSize();
    } else {
        return;
    }
    Vec2 size = rect->Size();
    // An unconstrained axis keeps its current size, and an unchanged result is not written.
    Vec2 fitted(horizontalFit == FitMode::PreferredSize ? preferred.x : size.x,
                verticalFit == FitMode::PreferredSize ? preferred.y : size.y);
    if (fitted != size) rect->SetSize(fitted);
}

void ContentSizeFitter::OnEnable() {
    GetWorld().Single<LayoutSystem>().Add(*this);
}

void ContentSizeFitter::OnDisable() {
    GetWorld().Single<LayoutSystem>().Remove(*this);
}

}  // namespace engine
