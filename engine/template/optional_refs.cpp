/*
 * Keeps, per component type, the names of Ref fields that may stay unbound.
 */
#include "engine/template/optional_refs.h"

#include <map>
#include <set>
#include <string>

namespace engine {
namespace {

// Created on the first call, so declarations run by static initializers in other files find it
// ready, whatever their order.
std::map<std::type_index, std::set<std::string, std::less<>>>& Table() {
    static std::map<std::type_index, std::set<std::string, std::less<>>> table;
    return table;
}

}  // namespace

void DeclareOptionalRefs(std::type_index type, std::initializer_list<std::string_view> fields) {
    auto& names = Table()[type];
    for (std::string_view field : fields) names.emplace(field);
}

bool IsOptionalRef(std::type_index type, std::string_view field) {
    auto found = Table().find(type);
    return found != Table().end() && found->second.contains(field);
}

}  // namespace engine
