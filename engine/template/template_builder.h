#pragma once
// Builds one template file into a detached node tree: styles, parts, repetition, node attributes
// and fields, then binds Ref fields by node name. A fault throws TemplateError with the file, line
// and node in its message.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/template/shared_definitions.h"
#include "engine/template/template_source.h"
#include "engine/template/template_text.h"

namespace engine {

class Component;
class Node;
class World;
struct ComponentType;
struct FieldInfo;

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TemplateBuilder {
public:
    TemplateBuilder(World& world, const SharedDefinitions& shared);
    ~TemplateBuilder();

    // The file's root element as a detached tree, its Refs bound.
    Node& Build(const TemplateSource& source);
    // A shared part on its own, to check it; its Refs are left unbound, since a part may rely on
    // what the template that uses it adds.
    Node& BuildPart(std::string_view name);

private:
    using Attribute = TemplateAttribute;
    using Attributes = TemplateAttributes;
    struct PendingSet;
    struct Extension;
    struct BuiltNode;

    Node& BuildRoot(const SourceElement& root, bool bindRefs);
    void BuildElement(const SourceElement& element, Node* parent, const Extension& extension,
                      const std::vector<PendingSet>& siblingSets, std::vector<Node*>* made);
    void BuildUse(const SourceElement& use, Node* parent, const Extension& extension,
                  const std::vector<PendingSet>& siblingSets, std::vector<Node*>* made);
    Node& BuildOne(const SourceElement& element, Node* parent, Attributes attributes,
                   const Extension& extension, const std::vector<PendingSet>& siblingSets);
    void BuildChildren(const SourceElement& element, Node& node, const std::vector<PendingSet>& childSets);
    void AddComponents(BuiltNode& built, const Attributes& attributes);
    void ApplyNodeAttributes(BuiltNode& built);
    void ApplyFields(BuiltNode& built);
    void BindRefs(const BuiltNode& built);
    void BindField(const BuiltNode& built, Component& component, const ComponentType& type,
                   const FieldInfo& field);

    Attributes Effective(const SourceElement& element, std::string_view leaveOut = {});
    void MergeStyle(Attributes& into, std::string_view name, const SourceElement& usedAt, int depth);
    std::string Substitute(std::string_view text) const;
    const ComponentType* ResolveType(std::string_view name) const;
    int RepeatCount(const Attributes& attributes, const SourceElement& element) const;
    [[noreturn]] void Fail(const SourceElement& at, std::string_view node, std::string_view what) const;

    World& world_;
    const SharedDefinitions& shared_;
    const TemplateSource* file_ = nullptr;
    Node* root_ = nullptr;
    std::vector<int> indices_;             // the repetition indexes, innermost last
    std::vector<std::string> partsInUse_;  // to refuse a part that uses itself
    std::vector<std::unique_ptr<BuiltNode>> built_;
};

}  // namespace engine
