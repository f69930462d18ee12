/*
 * Loads the styles and parts that templates look up by name. The constructor hands each file that
 * parsed to Read, which sorts its children into two maps through Define; a problem adds a line to
 * errors_ and loading goes on. The maps hold handles into the parsed documents, so the
 * TemplateSource objects must outlive this one.
 */
#include "engine/template/shared_definitions.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace engine {

SharedDefinitions::SharedDefinitions(Assets& assets, std::string_view folder) {
    for (const std::string& path : assets.List(folder, ".xml")) {
        const TemplateSource* source = assets.Get<TemplateSource>(path);
        if (!source) {
            errors_.push_back(fmt::format("{}: cannot be read", path));
        } else if (!source->ParseError().empty()) {
            errors_.push_back(fmt::format("{}:{}: {}", path, source->ParseErrorLine(), source->ParseError()));
        } else {
            Read(*source);
        }
    }
}

void SharedDefinitions::Read(const TemplateSource& source) {
    pugi::xml_node root = source.Root();
    if (std::string_view(root.name()) != "Shared") {
        errors_.push_back(
            fmt::format("{}: the root element must be <Shared>", SourceElement{root, &source}.Where()));
        return;
    }
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        SourceElement definition{child, &source};
        std::string_view kind = child.name();
        if (kind == "Style") {
            Define(styles_, "style", definition);
        } else if (kind == "Part") {
            pugi::xml_node body =
                child.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
            // A part stands for one element, so anything after the body, text included, keeps the
            // part from being defined.
            if (!body || body.next_sibling()) {
                errors_.push_back(fmt::format("{}: part '{}' must hold exactly one node", definition.Where(),
                                              child.attribute("name").value()));
                continue;
            }
            // Stores the body rather than the <Part> around it; Define steps back up to the parent
            // for the name.
            Define(parts_, "part", SourceElement{body, &source});
        } else {
            errors_.push_back(
                fmt::format("{}: <{}> is neither a Style nor a Part", definition.Where(), kind));
        }
    }
}

void SharedDefinitions::Define(std::map<std::string, SourceElement, std::less<>>& into, std::string_view kind,
                               const SourceElement& definition) {
    pugi::xml_node named = kind == "part" ? definition.element.parent() : definition.element;
    // pugixml gives an empty string for a missing attribute, so a missing and an empty name are
    // refused alike.
    std::string name = named.attribute("name").value();
    if (name.empty()) {
        errors_.push_back(fmt::format("{}: a {} needs a name", definition.Where(), kind));
        return;
    }
    // emplace leaves an existing entry alone: the first definition stays in use and the later one
    // is only reported.
    auto [at, added] = into.emplace(name, definition);
    if (!added) {
        errors_.push_back(fmt::format("{}: {} '{}' is already defined at {}", definition.Where(), kind, name,
                                      at->second.Where()));
    }
}

SourceElement SharedDefinitions::FindStyle(std::string_view name) const {
    auto found = styles_.find(name);
    return found == styles_.end() ? SourceElement{} : found->second;
}

SourceElement SharedDefinitions::FindPart(std::string_view name) const {
    auto found = parts_.find(name);
    return found == parts_.end() ? SourceElement{} : found->second;
}

std::vector<std::string> SharedDefinitions::PartNames() const {
    std::vector<std::string> names;
    // Names come out sorted, as the map keeps them.
    for (const auto& [name, definition] : parts_) names.push_back(name);
    return names;
}

}  // namespace engine
