#include "engine/core/registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    for (const auto& type : types_) {
        if (type->name == name) return type.get();
    }
    return nullptr;
}

// Within the program a type's name is one string, so its address finds the type without comparing
// the names of all the others; the names are compared only when no address matches.
const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    for (const auto& entry : types_) {
        if (entry->type.name() == type.name()) return entry.get();
    }
    for (const auto& entry : types_) {
        if (entry->type == type) return entry.get();
    }
    return nullptr;
}

void ComponentRegistry::Add(ComponentType type) {
    if (Find(type.type)) return;
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
}

namespace detail {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string CleanTypeName(std::string_view written) {
    std::string name;
    for (char c : written) {
        if (c != ' ' && c != '\t' && c != '\n') name += c;
    }
    if (name.starts_with("::")) name.erase(0, 2);
    return name;
}

}  // namespace detail
}  // namespace engine
