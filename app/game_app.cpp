#include "app/game_app.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/template/template_library.h"
#include "engine/ui/event_system.h"

namespace app {

bool OpenScene(engine::World& world, std::string* error) {
    world.Single<engine::EventSystem>();
    world.Single<engine::RenderSystem>();
    auto& templates = world.Single<engine::TemplateLibrary>();
    // The services wake first, so that the game finds its advertisements, store and profile ready.
    for (const char* path : {kServicesScene, kMainScene}) {
        if (templates.Instantiate(path)) continue;
        if (error) *error = std::string(path) + " does not load: " + templates.Error(path);
        return false;
    }
    return true;
}

}  // namespace app
