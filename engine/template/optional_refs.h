#pragma once
// Ref fields of a component type that a template may leave unbound without saying so, declared
// beside the type by the engine's own widgets (a button's target graphic defaults to its image):
//
//     ENGINE_OPTIONAL_REFS(engine::Button, "targetGraphic")  // in the .cpp file, at namespace scope
//
// Game components list theirs in the template instead (optional="A;B"), where the reader sees it.
#include <initializer_list>
#include <string_view>
#include <typeindex>

namespace engine {

// Filled by static registration, read-only afterwards.
void DeclareOptionalRefs(std::type_index type, std::initializer_list<std::string_view> fields);
bool IsOptionalRef(std::type_index type, std::string_view field);

}  // namespace engine

#define ENGINE_OPTIONAL_REFS_JOIN2(a, b) a##b
#define ENGINE_OPTIONAL_REFS_JOIN(a, b) ENGINE_OPTIONAL_REFS_JOIN2(a, b)
#define ENGINE_OPTIONAL_REFS(Type, ...)                                                      \
    namespace {                                                                              \
    [[maybe_unused]] const bool ENGINE_OPTIONAL_REFS_JOIN(optionalRefs_, __LINE__) =         \
        (::engine::DeclareOptionalRefs(std::type_index(typeid(Type)), {__VA_ARGS__}), true); \
    }
