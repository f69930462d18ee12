#pragma once
// Component classes register under their full name with a factory and their field list. The field
// list is the class's Boost.Describe list; it serves template binding, copies and saving alike.
//
//     class TQ_TipsItem : public Lumo::PoolBase {
//     public:
//         engine::Ref<engine::Text> Text;  // bound to the template node named "Text"
//         float Duration = 2;              // set from the template attribute Duration="2"
//         BOOST_DESCRIBE_CLASS(TQ_TipsItem, (Lumo::PoolBase), (Text, Duration), (), ())
//     };
//     ENGINE_COMPONENT(TQ_TipsItem)  // in the .cpp file, at namespace scope
//
// Bases must be described too (an empty list is fine). Only described fields are copied when a
// template is instantiated; anything else starts from the constructor's value.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Node;

enum class FieldKind { Value, Ref, RefList };

struct FieldInfo {
    std::string name;
    FieldKind kind;
    // Sets a value field from template text; false when the text does not fit the field's type.
    std::function<bool(Component&, std::string_view text)> setFromText;
    // Points a Ref field at a node (or the node's component of the field's type); false when the
    // node lacks that component. For a list, appends.
    std::function<bool(Component&, Node& target)> bind;
    // Whether a Ref field is empty, or a list is.
    std::function<bool(const Component&)> isEmpty;
};

struct ComponentType {
    std::string name;  // "Lumo::TipsPanel"
    std::type_index type;
    std::function<std::unique_ptr<Component>()> make;
    // Copies the described fields of `from` into `to` (same type); `remap` turns an object inside
    // the copied tree into its copy and leaves others alone.
    std::function<void(const Component& from, Component& to, const std::function<ObjectId(ObjectId)>& remap)>
        copy;
    std::vector<FieldInfo> fields;  // bases' first
    bool wantsUpdate = false;
    bool wantsLateUpdate = false;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();  // filled by static registration, read-only afterwards
    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    void Add(ComponentType type);

private:
    std::vector<std::unique_ptr<ComponentType>> types_;
};

// The registered full name of T, or its demangled C++ name when T is not registered.
template <class T>
std::string_view TypeNameOf();

}  // namespace engine

#include "engine/core/registry_inl.h"
// ENGINE_COMPONENT(Type) is defined in registry_inl.h.
