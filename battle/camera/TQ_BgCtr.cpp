#include "battle/camera/TQ_BgCtr.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"

void TQ_BgCtr::ChangeMap(std::string_view name) {
    for (const auto& map : Maps) {
        if (map) map->SetActive(map->Name() == name);
    }
}

void TQ_BgCtr::SetPos() {
    engine::Vec3 position = GetNode().Position();
    position.x += kStep;
    GetNode().SetPosition(position);
}

ENGINE_COMPONENT(TQ_BgCtr);
