/*
 * Builds a tree of nodes from a template's XML and throws TemplateError at the first problem.
 * BuildElement sends a <Use> to BuildUse, which expands the named part with the changes the <Use>
 * carries, and any other element to BuildOne, which makes the node, its components and fields, and
 * then its children. Each node leaves a record in built_, and refs are bound from those records
 * once the tree is complete. indices_ and partsInUse_ are stacks that follow the recursion, for
 * repeat indices and for parts being expanded.
 */
#include "engine/template/template_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <optional>
#include <typeindex>

#include "engine/assets/assets.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/template/optional_refs.h"
#include "engine/template/template_text.h"

namespace engine {
namespace {

// ApplyFields skips these names, so a component field that shares one, such as a `size`, can only
// be set in the qualified form, Type.size.
constexpr std::array<std::string_view, 14> kNodeAttributes{
    "name",    "active",   "add",   "anchors",  "pivot", "pos",    "size",
    "stretch", "position", "scale", "rotation", "style", "repeat", "optional"};
// Any one of these on a node is enough to give it a rectangle.
constexpr std::array<std::string_view, 5> kRectAttributes{"anchors", "pivot", "pos", "size", "stretch"};
// Components that only make sense on a page, so their nodes get a rectangle without asking.
constexpr std::array<std::string_view, 19> kPageWidgets{"engine::Image",
                                                        "engine::Text",
                                                        "engine::CanvasGroup",
                                                        "engine::RectMask",
                                                        "engine::Button",
                                                        "engine::Toggle",
                                                        "engine::ToggleGroup",
                                                        "engine::Slider",
                                                        "engine::Scrollbar",
                                                        "engine::ScrollRect",
                                                        "engine::Dropdown",
                                                        "engine::GridLayout",
                                                        "engine::VerticalLayout",
                                                        "engine::HorizontalLayout",
                                                        "engine::ContentSizeFitter",
                                                        "engine::EventTrigger",
                                                        "engine::Canvas",
                                                        "engine::LayoutElement",
                                                        "engine::RawImage"};
// Styles that build on styles stop here, which only a cycle reaches.
constexpr int kMaxStyleDepth = 16;

bool IsNodeAttribute(std::string_view name) {
    return std::find(kNodeAttributes.begin(), kNodeAttributes.end(), name) != kNodeAttributes.end();
}

bool NamesSprite(std::string_view field) {
    return field == "sprite" || field.ends_with("Sprite");
}

bool IsBlank(std::string_view text) {
    // Empty text counts as blank too, which lets stretch="" stand for zero insets.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Every node of that name from `from` down, `from` included, in document order.
void CollectNamed(Node& from, std::string_view name, std::vector<Node*>& into) {
    if (from.Name() == name) into.push_back(&from);
    for (std::size_t i = 0; i < from.ChildCount(); ++i) CollectNamed(from.Child(i), name, into);
}

// The node of that name nearest to `from` (itself, then its children, then theirs).
Node* Nearest(Node& from, std::string_view name) {
    // Breadth first, so a child of that name wins over a grandchild that comes earlier in the
    // document. Among nodes of equal depth the earlier one wins.
    std::deque<Node*> queue{&from};
    while (!queue.empty()) {
        Node* node = queue.front();
        queue.pop_front();
        if (node->Name() == name) return node;
        for (std::size_t i = 0; i < node->ChildCount(); ++i) queue.push_back(&node->Child(i));
    }
    return nullptr;
}

}  // namespace

// A <Set> on its way to the node it names. The path loses its first name at each level, and the
// copies made on the way share `matched`, so a hit deep in the tree is seen by the BuildUse call
// that created the set.
struct TemplateBuilder::PendingSet {
    std::vector<std::string> path;  // node names, from the children of the node it is relative to
    SourceElement element;
    std::shared_ptr<bool> matched;
};

// What a <Use> adds to the body of its part. Ordinary children are built with an empty one. When a
// part's body is itself a <Use>, BuildUse merges the incoming extension with that element's own.
struct TemplateBuilder::Extension {
    Attributes attributes;                // over the element's own
    std::vector<SourceElement> children;  // after the element's own
    std::vector<PendingSet> sets;         // relative to the element's node
};

// What is remembered of a node until refs are bound. `attributes` are the final ones, after
// styles, extensions, sets and index substitution. An ExplicitRef is found again by the addresses
// of its component and field, so two components of one type on a node stay apart.
struct TemplateBuilder::BuiltNode {
    struct Part {
        Component* component;
        const ComponentType* type;
    };
    struct ExplicitRef {
        Component* component;
        const FieldInfo* field;
        std::string value;
    };
    Node* node;
    SourceElement element;
    Attributes attributes;
    std::vector<Part> components;
    std::vector<ExplicitRef> explicitRefs;
    std::vector<std::string> optional;
};

TemplateBuilder::TemplateBuilder(World& world, const SharedDefinitions& shared)
    : world_(world), shared_(shared) {}

// Defined here because destroying the records in built_ needs the complete BuiltNode, which the
// header only declares.
TemplateBuilder::~TemplateBuilder() = default;

Node& TemplateBuilder::Build(const TemplateSource& source) {
    // Fail compares an error's source with this file and names the template as well when the error
    // lies in a shared definition.
    file_ = &source;
    if (!source.ParseError().empty()) {
        throw TemplateError(
            fmt::format("{}:{}: {}", source.Path(), source.ParseErrorLine(), source.ParseError()));
    }
    return BuildRoot(SourceElement{source.Root(), &source}, true);
}

Node& TemplateBuilder::BuildPart(std::string_view name) {
    file_ = nullptr;
    SourceElement part = shared_.FindPart(name);
    if (!part.element) throw TemplateError(fmt::format("unknown part '{}'", name));
    // The part counts as in use from the start, so a <Use> of itself anywhere inside it is
    // refused.
    partsInUse_ = {std::string(name)};
    // With false, refs are neither bound nor checked, so the part's nodes come back with their Ref
    // fields untouched.
    return BuildRoot(part, false);
}

Node& TemplateBuilder::BuildRoot(const SourceElement& root, bool bindRefs) {
    built_.clear();
    indices_.clear();
    std::vector<Node*> made;
    BuildElement(root, nullptr, {}, {}, &made);
    // A repeat on the root can make none or several: repeat="0" and repeat="2" both end here.
    if (made.size() != 1) Fail(root, root.element.name(), "the root element must make exactly one node");
    root_ = made.front();
    // Waits for the whole tree, since a ref may name a node that comes later in the document, and
    // the search that falls back to the root needs root_.
    if (bindRefs) {
        for (const auto& built : built_) BindRefs(*built);
    }
    return *root_;
}

void TemplateBuilder::BuildElement(const SourceElement& element, Node* parent, const Extension& extension,
                                   const std::vector<PendingSet>& siblingSets, std::vector<Node*>* made) {
    std::string_view tag = element.element.name();
    // Handled before attributes are merged: a <Use> makes no node of its own, and BuildUse merges
    // its attributes into those of the part's body.
    if (tag == "Use") return BuildUse(element, parent, extension, siblingSets, made);
    if (tag == "Set") Fail(element, tag, "<Set> belongs inside a <Use>");
    if (tag == "Style" || tag == "Part" || tag == "Shared") {
        Fail(element, tag, fmt::format("<{}> belongs in {}", tag, "Prefabs/Shared"));
    }
    Attributes attributes = Effective(element);
    // Applied last, so the <Use> wins. With one attribute given by a style, by the part's body and
    // by the <Use>, the value from the <Use> is kept.
    for (const Attribute& over : extension.attributes) PutAttribute(attributes, over.name, over.value);
    const std::string* repeat = FindAttribute(attributes, "repeat");
    if (!repeat) {
        Node& node = BuildOne(element, parent, attributes, extension, siblingSets);
        if (made) made->push_back(&node);
        return;
    }
    // Read before this element's index is pushed, so the count itself can only depend on an
    // enclosing repeat.
    int count = RepeatCount(attributes, element);
    for (int index = 0; index < count; ++index) {
        // Texts see the top of the stack, so inside nested repeats the inner index hides the outer
        // one, and the pop brings the outer back. A count of 3 builds copies with 0, 1 and 2; a
        // count of 0 builds nothing.
        indices_.push_back(index);
        Node& node = BuildOne(element, parent, attributes, extension, siblingSets);
        if (made) made->push_back(&node);
        indices_.pop_back();
    }
}

void TemplateBuilder::BuildUse(const SourceElement& use, Node* parent, const Extension& extension,
                               const std::vector<PendingSet>& siblingSets, std::vector<Node*>* made) {
    // Substituted first, so inside a repeat each copy may pick its part by index.
    std::string name = Substitute(use.element.attribute("part").value());
    if (name.empty()) Fail(use, "Use", "a <Use> needs part=\"...\"");
    SourceElement part = shared_.FindPart(name);
    if (!part.element) Fail(use, name, fmt::format("unknown part '{}'", name));
    // partsInUse_ holds the parts now being expanded, so a part that reaches itself, directly or
    // through others, stops here instead of recursing forever. Using a part twice side by side is
    // fine, as its name is popped after each expansion.
    if (std::find(partsInUse_.begin(), partsInUse_.end(), name) != partsInUse_.end()) {
        Fail(use, name, fmt::format("part '{}' uses itself", name));
    }

    Extension inner;
    // Everything but `part` moves on to the part's body, a `repeat` included, which then repeats
    // the body. Attributes from a <Use> further out go on top and win.
    inner.attributes = Effective(use, "part");
    for (const Attribute& over : extension.attributes) PutAttribute(inner.attributes, over.name, over.value);
    std::vector<PendingSet> ownSets;
    for (pugi::xml_node child : use.element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            if (!IsBlank(child.value()))
                Fail(use, name, "text inside an element is not read; use text=\"...\"");
            continue;
        }
        if (child.type() != pugi::node_element) continue;
        SourceElement element{child, use.source};
        // Plain children are added to the part's body; only <Set> elements reach into nodes that
        // the part already has.
        if (std::string_view(child.name()) != "Set") {
            inner.children.push_back(element);
            continue;
        }
        std::vector<std::string> path = SplitList(child.attribute("path").value(), '/');
        if (path.empty()) Fail(element, name, "a <Set> needs path=\"...\"");
        ownSets.push_back({std::move(path), element, std::make_shared<bool>(false)});
    }
    // Own children come before those of the outer <Use>, and own sets before the outer ones.
    // BuildOne applies sets in this order, so when two change the same attribute the outer one has
    // the last word.
    inner.children.insert(inner.children.end(), extension.children.begin(), extension.children.end());
    inner.sets = ownSets;
    inner.sets.insert(inner.sets.end(), extension.sets.begin(), extension.sets.end());

    partsInUse_.push_back(name);
    // siblingSets go through unchanged, so a set from further out can still address by name the
    // node that this <Use> makes.
    BuildElement(part, parent, inner, siblingSets, made);
    partsInUse_.pop_back();
    // Checks only the sets written in this <Use>; those from further out are checked by the call
    // that created them. One match is enough, even when the part holds several nodes of that name.
    for (const PendingSet& set : ownSets) {
        if (!*set.matched) {
            Fail(set.element, name,
                 fmt::format("<Set path=\"{}\"> finds no node in part '{}'",
                             set.element.element.attribute("path").value(), name));
        }
    }
}

Node& TemplateBuilder::BuildOne(const SourceElement& element, Node* parent, Attributes attributes,
                                const Extension& extension, const std::vector<PendingSet>& siblingSets) {
    // Must come before the name is read, because sets are matched against the substituted name.
    for (Attribute& attribute : attributes) attribute.value = Substitute(attribute.value);
    const std::string* givenName = FindAttribute(attributes, "name");
    std::string name = givenName ? *givenName : std::string(element.element.name());

    // Sets aimed at this node change its attributes before anything is made; deeper ones go on down.
    std::vector<PendingSet> childSets = extension.sets;
    std::vector<SourceElement> extraChildren = extension.children;
    for (const PendingSet& set : siblingSets) {
        if (Substitute(set.path.front()) != name) continue;
        // At a node named List, the path List/Row/Label goes on as Row/Label to its children.
        // `matched` stays false until the last name is found.
        if (set.path.size() > 1) {
            childSets.push_back({{set.path.begin() + 1, set.path.end()}, set.element, set.matched});
            continue;
        }
        *set.matched = true;
        // The values need their own substitution, since the loop at the top has already run. A set
        // may carry a style, which Effective unfolds, and a later set overrides an earlier one.
        for (Attribute& over : Effective(set.element, "path"))
            PutAttribute(attributes, over.name, Substitute(over.value));
        for (pugi::xml_node child : set.element.element.children()) {
            if (child.type() == pugi::node_element) extraChildren.push_back({child, set.element.source});
        }
    }
    // A set may rename the node. The new name counts only from here on, so the loop above matches
    // all its sets against the old one, while refs find the node by the new one.
    if (const std::string* renamed = FindAttribute(attributes, "name")) name = *renamed;

    // Only the root comes without a parent; it starts detached, and the caller receives it that
    // way.
    Node& node = parent ? world_.CreateNode(name, parent) : world_.CreateDetached(name);
    built_.push_back(std::make_unique<BuiltNode>(BuiltNode{&node, element, attributes, {}, {}, {}}));
    BuiltNode& built = *built_.back();
    // The order matters: the rectangle depends on which components the node has, and fields can
    // only be written to components that exist.
    AddComponents(built, attributes);
    ApplyNodeAttributes(built);
    ApplyFields(built);

    // The element's own children come first, then those added by a <Use> or a <Set>. Both get
    // childSets, so a set can reach added children as well.
    BuildChildren(element, node, childSets);
    for (const SourceElement& child : extraChildren) BuildElement(child, &node, {}, childSets, nullptr);

    // Comes last, when the node's components, fields and children are all in place.
    if (const std::string* active = FindAttribute(attributes, "active")) {
        std::optional<bool> value = ParseBool(*active);
        if (!value) Fail(element, name, fmt::format("bad value '{}' for attribute 'active'", *active));
        node.SetActive(*value);
    }
    return node;
}

void TemplateBuilder::BuildChildren(const SourceElement& element, Node& node,
                                    const std::vector<PendingSet>& childSets) {
    for (pugi::xml_node child : element.element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // Stray text stops the build, so that it is not silently lost; white space from
            // indentation passes.
            if (!IsBlank(child.value()))
                Fail(element, node.Name(), "text inside an element is not read; use text=\"...\"");
            continue;
        }
        if (child.type() == pugi::node_element)
            BuildElement({child, element.source}, &node, {}, childSets, nullptr);
    }
}

void TemplateBuilder::AddComponents(BuiltNode& built, const Attributes& attributes) {
    // Types are collected before anything is added, because an implied image has to go in front of
    // the ones the template names.
    std::vector<const ComponentType*> types;
    auto resolve = [&](std::string_view name) {
        const ComponentType* type = ResolveType(name);
        if (!type) Fail(built.element, built.node->Name(), fmt::format("unknown component '{}'", name));
        types.push_back(type);
    };
    std::string_view tag = built.element.element.name();
    // <Node> is a bare node; any other tag names the node's first component.
    if (tag != "Node") resolve(tag);
    if (const std::string* add = FindAttribute(attributes, "add")) {
        for (const std::string& name : SplitList(*add, ';')) resolve(name);
    }
    // Attributes that only an image takes (sprite, color, fillAmount...) give the node an image first.
    if (const ComponentType* image = ResolveType("engine::Image")) {
        auto takes = [](const ComponentType* type, std::string_view field) {
            return std::any_of(type->fields.begin(), type->fields.end(),
                               [&](const FieldInfo& f) { return f.name == field; });
        };
        // An attribute asks for an image only if it is unqualified, the image type has that field
        // and no listed component does. A node that already lists an image therefore does not get
        // a second one this way.
        bool wantsImage = std::any_of(attributes.begin(), attributes.end(), [&](const Attribute& attribute) {
            return !IsNodeAttribute(attribute.name) && attribute.name.find('.') == std::string::npos &&
                   takes(image, attribute.name) &&
                   std::none_of(types.begin(), types.end(),
                                [&](const ComponentType* type) { return takes(type, attribute.name); });
        });
        if (wantsImage) types.insert(types.begin(), image);
    }
    for (const ComponentType* type : types) {
        Component* component = built.node->Add(type->name);
        if (!component)
            Fail(built.element, built.node->Name(), fmt::format("cannot add component '{}'", type->name));
        built.components.push_back({component, type});
    }
}

void TemplateBuilder::ApplyNodeAttributes(BuiltNode& built) {
    Node& node = *built.node;
    const Attributes& attributes = built.attributes;
    // An absent attribute gives an empty optional; a present one must parse and hold one of the
    // allowed counts, or the build fails. That lets the callers below index the values without
    // checking.
    auto numbers = [&](std::string_view attribute, std::initializer_list<std::size_t> counts) {
        const std::string* text = FindAttribute(attributes, attribute);
        if (!text) return std::optional<std::vector<double>>();
        std::optional<std::vector<double>> values = ParseNumbers(*text);
        if (!values || std::find(counts.begin(), counts.end(), values->size()) == counts.end()) {
            Fail(built.element, node.Name(),
                 fmt::format("bad value '{}' for attribute '{}'", *text, attribute));
        }
        return values;
    };

    // A rectangle comes from a rectangle attribute, a parent that has one, or a page widget.
    // Through the parent it spreads to all nodes below, since parents are finished before their
    // children.
    bool wantsRect =
        std::any_of(kRectAttributes.begin(), kRectAttributes.end(),
                    [&](std::string_view name) { return FindAttribute(attributes, name) != nullptr; }) ||
        (node.Parent() && node.Parent()->Rect()) ||
        std::any_of(built.components.begin(), built.components.end(), [](const BuiltNode::Part& part) {
            return std::find(kPageWidgets.begin(), kPageWidgets.end(), part.type->name) != kPageWidgets.end();
        });
    if (wantsRect) {
        RectTransform& rect = node.MakeRect();
        if (const std::string* anchors = FindAttribute(attributes, "anchors")) {
            std::optional<std::array<Vec2, 2>> value = ParseAnchors(*anchors);
            if (!value)
                Fail(built.element, node.Name(),
                     fmt::format("bad value '{}' for attribute 'anchors'", *anchors));
            rect.SetAnchors((*value)[0], (*value)[1]);
        }
        if (auto pivot = numbers("pivot", {2})) rect.SetPivot({(*pivot)[0], (*pivot)[1]});
        if (auto size = numbers("size", {2})) rect.SetSizeDelta({(*size)[0], (*size)[1]});
        if (auto pos = numbers("pos", {2})) rect.SetAnchoredPosition({(*pos)[0], (*pos)[1]});
        if (const std::string* stretch = FindAttribute(attributes, "stretch")) {
            // Blank text means no inset on any side; otherwise all four numbers are needed. This
            // runs after anchors, size and pos, so stretch has the last word on whatever they
            // share.
            std::optional<std::vector<double>> insets =
                IsBlank(*stretch) ? std::vector<double>{0, 0, 0, 0} : ParseNumbers(*stretch);
            if (!insets || insets->size() != 4) {
                Fail(built.element, node.Name(),
                     fmt::format("bad value '{}' for attribute 'stretch'", *stretch));
            }
            rect.Stretch((*insets)[0], (*insets)[1], (*insets)[2], (*insets)[3]);
        }
    }
    if (auto position = numbers("position", {2, 3})) {
        // Also refuses a node that has a rectangle only because its parent does.
        if (wantsRect) Fail(built.element, node.Name(), "position is for nodes without a rectangle; use pos");
        // Two numbers leave z at 0.
        node.SetLocalPosition({(*position)[0], (*position)[1], position->size() > 2 ? (*position)[2] : 0.0});
    }
    if (auto scale = numbers("scale", {1, 2, 3})) {
        // One number scales all three axes, 2 giving (2, 2, 2). Two numbers leave z alone, 2 and 3
        // giving (2, 3, 1).
        const std::vector<double>& s = *scale;
        node.SetLocalScale(s.size() == 1 ? Vec3(s[0], s[0], s[0])
                                         : Vec3(s[0], s[1], s.size() > 2 ? s[2] : 1.0));
    }
    if (auto rotation = numbers("rotation", {1})) node.SetLocalAngle((*rotation)[0]);
    // Only stored here; BindRefs checks the names and BindField uses them.
    if (const std::string* optional = FindAttribute(attributes, "optional"))
        built.optional = SplitList(*optional, ';');
}

void TemplateBuilder::ApplyFields(BuiltNode& built) {
    struct Match {
        Component* component;
        const ComponentType* type;
        const FieldInfo* field;
    };
    for (const Attribute& attribute : built.attributes) {
        if (IsNodeAttribute(attribute.name)) continue;
        std::string_view qualifier, fieldName = attribute.name;
        // Splits at the last dot: engine::Image.color gives the type engine::Image and the field
        // color.
        if (std::size_t dot = attribute.name.rfind('.'); dot != std::string::npos) {
            qualifier = std::string_view(attribute.name).substr(0, dot);
            fieldName = std::string_view(attribute.name).substr(dot + 1);
        }
        std::vector<Match> matches;
        bool qualifierFound = false;
        for (const BuiltNode::Part& part : built.components) {
            // Compares resolved types rather than text, so Image and engine::Image mean the same
            // component. A qualifier that names no known type resolves to null, matches nothing
            // and is reported below.
            if (!qualifier.empty() && part.type != ResolveType(qualifier)) continue;
            qualifierFound = true;
            for (const FieldInfo& field : part.type->fields) {
                if (field.name == fieldName) matches.push_back({part.component, part.type, &field});
            }
        }
        const std::string& node = built.node->Name();
        if (!qualifier.empty() && !qualifierFound) {
            Fail(built.element, node,
                 fmt::format("no component '{}' here for attribute '{}'", qualifier, attribute.name));
        }
        if (matches.empty()) Fail(built.element, node, fmt::format("unknown attribute '{}'", attribute.name));
        // Two components with the same field need a qualifier; the build stops rather than
        // choosing one of them.
        if (matches.size() > 1) {
            Fail(built.element, node,
                 fmt::format("ambiguous attribute '{}': write {}.{}", attribute.name, matches[0].type->name,
                             fieldName));
        }
        const Match& match = matches.front();
        // The named node may not exist yet, so the text is put aside for BindField.
        if (match.field->kind != FieldKind::Value) {
            built.explicitRefs.push_back({match.component, match.field, attribute.value});
            continue;
        }
        if (!match.field->setFromText) {
            Fail(built.element, node,
                 fmt::format("{}.{} cannot be written in a template", match.type->name, fieldName));
        }
        // Checked ahead of the setter to give a clearer message than a bad value. It goes by the
        // field's name and not its type, so any value field named this way must hold a known
        // sprite or be empty.
        if (NamesSprite(fieldName) && !attribute.value.empty() &&
            !world_.GetAssets().FindSprite(attribute.value)) {
            Fail(built.element, node, fmt::format("unknown sprite '{}'", attribute.value));
        }
        if (!match.field->setFromText(*match.component, attribute.value)) {
            Fail(built.element, node,
                 fmt::format("bad value '{}' for {}.{}", attribute.value, match.type->name,
                             match.field->name));
        }
    }
}

void TemplateBuilder::BindRefs(const BuiltNode& built) {
    // Each name in optional="..." must be a Ref field of one of the node's components. A misspelt
    // name or a plain value field is an error, not a silent no-op.
    for (const std::string& name : built.optional) {
        bool known =
            std::any_of(built.components.begin(), built.components.end(), [&](const BuiltNode::Part& part) {
                return std::any_of(part.type->fields.begin(), part.type->fields.end(),
                                   [&](const FieldInfo& field) {
                                       return field.name == name && field.kind != FieldKind::Value;
                                   });
            });
        if (!known)
            Fail(built.element, built.node->Name(), fmt::format("optional names no Ref field '{}'", name));
    }
    for (const BuiltNode::Part& part : built.components) {
        // Goes through every Ref field, not only those the template mentions, so that unmentioned
        // ones are bound by name or reported.
        for (const FieldInfo& field : part.type->fields) {
            if (field.kind != FieldKind::Value) BindField(built, *part.component, *part.type, field);
        }
    }
}

void TemplateBuilder::BindField(const BuiltNode& built, Component& component, const ComponentType& type,
                                const FieldInfo& field) {
    Node& from = *built.node;
    auto fail = [&](std::string_view what) { Fail(built.element, from.Name(), what); };
    // Matches by address, as recorded in ApplyFields, so a ref written for one component is not
    // taken for a field of the same name on another.
    auto given = std::find_if(built.explicitRefs.begin(), built.explicitRefs.end(),
                              [&](const BuiltNode::ExplicitRef& ref) {
                                  return ref.component == &component && ref.field == &field;
                              });
    std::vector<Node*> targets;
    if (given != built.explicitRefs.end()) {
        std::vector<std::string> names = SplitList(given->value, ';');
        // A single Ref takes exactly one name; the other kinds of ref accept a list such as A;B.
        if (field.kind == FieldKind::Ref && names.size() != 1) {
            fail(fmt::format("{}.{} takes one node, not '{}'", type.name, field.name, given->value));
        }
        for (const std::string& name : names) {
            Node* target = nullptr;
            // A path is tried from this node and then from the root. A plain name goes to the
            // nearest node from here down, then to the rest of the tree, so a local node wins over
            // one elsewhere.
            if (name.find('/') != std::string::npos) {
                target = from.Find(name);
                if (!target) target = root_->Find(name);
            } else {
                target = Nearest(from, name);
                if (!target) target = root_->Name() == name ? root_ : root_->FindDeep(name);
            }
            // A node named outright must exist, even when the field is optional.
            if (!target) fail(fmt::format("no node '{}' for {}.{}", name, type.name, field.name));
            targets.push_back(target);
        }
    } else {
        // With nothing written, the field's own name is the node name to look for, from this node
        // down only. A single Ref takes the nearest such node, the other kinds take all of them in
        // document order.
        if (field.kind == FieldKind::Ref) {
            if (Node* target = Nearest(from, field.name)) targets.push_back(target);
        } else {
            CollectNamed(from, field.name, targets);
        }
        // Either the template or the type's own declaration can excuse a missing node. The
        // declaration is looked up by exact type, so one made for a base class does not cover a
        // derived component.
        bool optional =
            std::find(built.optional.begin(), built.optional.end(), field.name) != built.optional.end() ||
            IsOptionalRef(std::type_index(typeid(component)), field.name);
        if (targets.empty() && !optional) {
            fail(fmt::format("{}.{} is not bound: no node '{}'", type.name, field.name, field.name));
        }
    }
    for (Node* target : targets) {
        // A node that is found but lacks the needed component is an error even for an optional
        // field, and in a list one such node is enough to fail.
        if (!field.bind(component, *target)) {
            fail(fmt::format("node '{}' has no component for {}.{}", target->Name(), type.name, field.name));
        }
    }
}

TemplateBuilder::Attributes TemplateBuilder::Effective(const SourceElement& element,
                                                       std::string_view leaveOut) {
    Attributes result;
    if (pugi::xml_attribute style = element.element.attribute("style")) {
        // Styles go in from left to right and the element's own attributes after them. With
        // style="A;B", B overrides A, and what the element says itself overrides both.
        for (const std::string& name : SplitList(style.value(), ';')) MergeStyle(result, name, element, 0);
    }
    for (pugi::xml_attribute attribute : element.element.attributes()) {
        std::string_view name = attribute.name();
        if (name == "style" || name == leaveOut) continue;
        PutAttribute(result, name, attribute.value());
    }
    return result;
}

void TemplateBuilder::MergeStyle(Attributes& into, std::string_view name, const SourceElement& usedAt,
                                 int depth) {
    // Only used to name the node in error messages: its name attribute, or the tag when it has
    // none.
    std::string_view node = usedAt.element.attribute("name").value();
    if (node.empty()) node = usedAt.element.name();
    SourceElement style = shared_.FindStyle(name);
    if (!style.element) Fail(usedAt, node, fmt::format("unknown style '{}'", name));
    // A directly used style has depth 0 and its base depth 1, so a chain of 16 styles passes and
    // the seventeenth fails.
    if (depth >= kMaxStyleDepth) Fail(usedAt, node, fmt::format("style '{}' builds on itself", name));
    if (pugi::xml_attribute bases = style.element.attribute("style")) {
        // Bases go in first, so the style's own attributes, written below, override what it builds
        // on.
        for (const std::string& base : SplitList(bases.value(), ';'))
            MergeStyle(into, base, style, depth + 1);
    }
    for (pugi::xml_attribute attribute : style.element.attributes()) {
        std::string_view key = attribute.name();
        // A style's name is its key, and copying it would rename the node. Its style attribute has
        // just been followed.
        if (key != "name" && key != "style") PutAttribute(into, key, attribute.value());
    }
}

std::string TemplateBuilder::Substitute(std::string_view text) const {
    // Outside any repeat there is no index, and the text stays as written.
    if (indices_.empty()) return std::string(text);
    return SubstituteIndex(text, indices_.back());
}

const ComponentType* TemplateBuilder::ResolveType(std::string_view name) const {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    // The exact name comes first, so a component registered without a namespace wins over one of
    // the same name in engine. A name that already holds :: is not tried with the prefix.
    if (const ComponentType* type = registry.Find(name)) return type;
    if (name.find("::") == std::string_view::npos) return registry.Find(fmt::format("engine::{}", name));
    return nullptr;
}

int TemplateBuilder::RepeatCount(const Attributes& attributes, const SourceElement& element) const {
    const std::string* text = FindAttribute(attributes, "repeat");
    // The caller has already found `repeat`, so the pointer is not null here.
    std::string value = Substitute(*text);
    int count = -1;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    // The whole text must be one whole number of at least 0: "3x" leaves an unread rest, "-1" is
    // negative, and a number too large for int sets the error. 0 is valid.
    if (error != std::errc() || end != value.data() + value.size() || count < 0) {
        std::string_view node = element.element.attribute("name").value();
        Fail(element, node.empty() ? std::string_view(element.element.name()) : node,
             fmt::format("bad value '{}' for attribute 'repeat'", value));
    }
    return count;
}

// Always throws, and callers count on that: they go on to use pointers and values that were
// missing when they called it.
void TemplateBuilder::Fail(const SourceElement& at, std::string_view node, std::string_view what) const {
    std::string message = fmt::format("{}: node '{}': {}", at.Where(), node, what);
    // For an error inside a shared part this puts the path of the template being built in front.
    // BuildPart leaves file_ null, so only the place itself is given.
    if (file_ && at.source != file_) message = fmt::format("{}: {}", file_->Path(), message);
    throw TemplateError(message);
}

}  // namespace engine
