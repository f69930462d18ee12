// Deep copies of node trees: templates into the scene, or live nodes into more of them.
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/console.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// A component whose fields are still to be copied. They wait until the whole tree exists, because
// a Ref may point at a node or component that is copied later.
struct PendingCopy {
    const Component* from;
    Component* to;
    const ComponentType* type;
};

// Puts the index above the generation in a 64-bit size_t: {5, 2} hashes to 5 * 2^32 + 2.
struct IdHash {
    std::size_t operator()(ObjectId id) const { return (std::size_t{id.index} << 32) ^ id.generation; }
};

}  // namespace

// The copy is built outside the scene, its fields bound, and only then placed: OnCreate sees a
// finished tree.
Node& World::Instantiate(const Node& source, Node* parent) {
    // From each source node's or component's id to the id of its copy.
    std::unordered_map<ObjectId, ObjectId, IdHash> copies;
    std::vector<PendingCopy> pending;

    // A lambda cannot name itself, so it receives itself as `self` in order to recurse.
    auto copyTree = [&](auto& self, const Node& from) -> std::unique_ptr<Node> {
        auto node = std::make_unique<Node>(NodeKey{});
        node->name_ = from.name_;
        node->activeSelf_ = from.activeSelf_;
        node->localPosition_ = from.localPosition_;
        node->localRotation_ = from.localRotation_;
        node->localScale_ = from.localScale_;
        if (from.rect_) {
            node->rect_ = std::make_unique<RectTransform>(*node);
            node->rect_->SetAnchors(from.rect_->AnchorMin(), from.rect_->AnchorMax());
            node->rect_->SetPivot(from.rect_->Pivot());
            node->rect_->SetAnchoredPosition(from.rect_->AnchoredPosition());
            node->rect_->SetSizeDelta(from.rect_->SizeDelta());
        }
        copies[from.Id()] = node->Id();
        for (const auto& component : from.components_) {
            if (component->IsDestroying()) continue;
            const ComponentType* type =
                ComponentRegistry::Instance().Find(std::type_index(typeid(*component)));
            // The copy goes on without this component. As it gets no entry in copies, Refs to it
            // still point at the source's component.
            if (!type || !type->make) {
                console_.Error("Cannot copy an unregistered component on node \"" + from.name_ + "\"");
                continue;
            }
            Component& made = node->Attach(type->make(), type->wantsUpdate, type->wantsLateUpdate);
            made.enabled_ = component->enabled_;
            copies[component->Id()] = made.Id();
            pending.push_back({component.get(), &made, type});
        }
        for (const auto& child : from.children_) {
            if (!child->IsDestroying()) node->Adopt(self(self, *child));
        }
        return node;
    };
    std::unique_ptr<Node> root = copyTree(copyTree, source);

    // If component 8 was copied as 21, a Ref to 8 becomes 21, while a Ref to an object outside the
    // source keeps its id.
    const std::function<ObjectId(ObjectId)> remap = [&](ObjectId id) {
        auto found = copies.find(id);
        return found == copies.end() ? id : found->second;
    };
    for (const PendingCopy& copy : pending) copy.type->copy(*copy.from, *copy.to, remap);

    // The reference is taken before root is moved from. As the copy is complete by now, `parent`
    // may even lie inside `source` without the copy including itself.
    Node& placed = *root;
    (parent ? *parent : *sceneRoot_).Adopt(std::move(root));
    return placed;
}

}  // namespace engine
