/*
 * Works in two steps over a kept list: one call gathers the nodes that have labels, a later one
 * sets their font. Labels added between the two are missed until the next gathering.
 */
#include "framework/dormant/widgets/SetFontOfMeshText.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/text.h"

ENGINE_COMPONENT(Lumo::SetFontOfMeshText);

namespace Lumo {

void SetFontOfMeshText::FindMeshTextObject() {
    meshTextObjects.clear();
    for (engine::Text* label : GetWorld().SceneRoot().GetAllInChildren<engine::Text>(true))
        meshTextObjects.emplace_back(label->GetNode());
}

void SetFontOfMeshText::SetMeshTextObject() {
    engine::Log(fmt::format("{}", meshTextObjects.size()));
    for (const auto& object : meshTextObjects) {
        engine::Node* node = object.Get();
        // The node may have gone since it was gathered.
        if (!node) continue;
        engine::Log(node->Name());
        if (engine::Text* label = node->Get<engine::Text>()) label->font = fontOfMeshText;
    }
}

}  // namespace Lumo
