/*
 * Finds the overlay canvas by its node name under the scene root instead of caching a pointer, and
 * creates it when the search comes back empty.
 */
#include "platform/local/overlay.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/canvas.h"
#include "engine/template/template_library.h"

namespace platform {
namespace {

constexpr std::string_view kOverlayName = "ServiceOverlay";

}  // namespace

engine::Node& Overlay(engine::World& world) {
    engine::Node* overlay = world.SceneRoot().Find(kOverlayName);
    if (!overlay) {
        overlay = &world.CreateNode(std::string(kOverlayName));
        overlay->Add<engine::Canvas>();
    }
    // Raised on every call, not just on creation, because siblings may have been added after it
    // since.
    overlay->SetAsLastSibling();
    return *overlay;
}

engine::Node* OpenOnOverlay(engine::World& world, std::string_view templatePath) {
    return world.Single<engine::TemplateLibrary>().Instantiate(templatePath, &Overlay(world));
}

}  // namespace platform
