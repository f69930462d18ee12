#pragma once
// A node of the scene: a name, an active flag, a transform, ordered children and components.
// Parents own their children and a node owns its components; everything else holds a Ref.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class RectTransform;

// Only the world makes nodes (CreateNode, CreateDetached, Instantiate).
class NodeKey {
    friend class World;
    NodeKey() = default;
};

class Node final : public Object {
public:
    explicit Node(NodeKey);
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Hierarchy. A node without a parent is a scene root (or the root of a template).
    Node* Parent() const { return parent_; }
    // Moves this node under `parent` (nullptr: the scene root), last among its children. Keeps the
    // world placement unless told otherwise. Refuses, returning false, to make a cycle.
    bool SetParent(Node* parent, bool keepWorldPlacement = true);
    std::size_t ChildCount() const { return children_.size(); }
    Node& Child(std::size_t index) const { return *children_[index]; }
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path of names separated by '/'; nullptr when there is none.
    Node* Find(std::string_view path) const;
    // The first node of that name among all descendants, depth first.
    Node* FindDeep(std::string_view name) const;
    bool IsDescendantOf(const Node& ancestor) const;

    // Activity. A node is active in the hierarchy when it and all its ancestors are active self.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // In the live scene (not a template, not being destroyed).
    bool InScene() const { return inScene_; }

    // Transform. A node with a RectTransform places itself from its anchors; its local position is
    // then relative to its parent's pivot, as for any node.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation);
    // The rotation about z, in degrees counter-clockwise, for the flat game.
    double LocalAngle() const;
    void SetLocalAngle(double degrees);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(double uniform) { SetLocalScale(Vec3(uniform, uniform, uniform)); }
    Vec3 LossyScale() const;
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Layout for pages: present on nodes under a canvas.
    RectTransform* Rect() const { return rect_.get(); }
    RectTransform& MakeRect();

    // Components, in the order added.
    template <class T, class... Args>
    T& Add(Args&&... args);
    // By registered type name ("Lumo::TipsPanel"); nullptr when no component has that name.
    Component* Add(std::string_view typeName);
    template <class T>
    T* Get() const;
    Component* Get(std::string_view typeName) const;
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Destroys the node, its children and components at the end of the frame. It leaves the scene
    // (disabling its components) at once.
    void Destroy();

private:
    friend class World;
    friend class RectTransform;
    Component& Attach(std::unique_ptr<Component> component, bool wantsUpdate, bool wantsLateUpdate);
    void Dirty() const;
    void RefreshActive();
    bool Live() const { return activeInHierarchy_ && inScene_; }
    bool ParentActive() const;
    bool ParentInScene() const;
    // Takes `child` (already detached from its old place) as the last child.
    void Adopt(std::unique_ptr<Node> child);
    // Takes this node out of its parent (or the world's list of templates) and hands it over.
    std::unique_ptr<Node> Detach();
    void MarkDestroying();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<RectTransform> rect_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;
    bool sceneRoot_ = false;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 localToWorld_{1};
    mutable bool worldDirty_ = true;
};

}  // namespace engine

#include "engine/core/node_inl.h"
