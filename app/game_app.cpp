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
    if (templates.Instantiate(kMainScene)) return true;
    if (error) *error = "the scene does not load: " + templates.Error(kMainScene);
    return false;
}

}  // namespace app
