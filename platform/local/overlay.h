#pragma once
// The layer the local providers draw on: a canvas above every page, so that a house advertisement
// or the store's sheet covers the game the way a platform's own screen would.
#include <string>
#include <string_view>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace platform {

// The overlay canvas, made on first use and raised over any canvas made since.
engine::Node& Overlay(engine::World& world);
// A copy of a view template on the overlay; nullptr (with the template's error on the console) when
// it does not load.
engine::Node* OpenOnOverlay(engine::World& world, std::string_view templatePath);

}  // namespace platform
