#pragma once
// The one place that opens the game's scene in a world; the window and the playtest driver share it.
#include <string>

namespace engine {
class World;
}

namespace app {

// The services layer's objects, and the scene every game starts in; the local providers stand in
// for every outside service (platform::Providers).
inline constexpr const char* kServicesScene = "Prefabs/Services/Services.xml";
inline constexpr const char* kMainScene = "Scenes/Main.xml";

// Builds the scene in a new world; false with `error` set when it cannot be loaded.
bool OpenScene(engine::World& world, std::string* error);

}  // namespace app
