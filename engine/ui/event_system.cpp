/*
 * Drains the queued pointer input once a frame and turns it into handler calls on page nodes. For
 * each input, Handle builds an event with a fresh raycast, runs the step for that action on the
 * pointer's own state, and then records the position for the next delta. A raycast finds the
 * topmost graphic, Rise climbs from its node to the nearest ancestor that takes a kind of event,
 * and Send calls the handlers there. The press and drag targets are chosen at the press and kept
 * until it ends, so later events go to them wherever the pointer is.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

template <class Handler>
bool Takes(Component& component, PointerKind kind) {
    // A disabled or inactive component counts as having no handler, so the search goes on to its
    // ancestors. A component that is also a PointerFilter can refuse single kinds of event.
    if (!component.IsActiveAndEnabled() || !dynamic_cast<Handler*>(&component)) return false;
    auto* filter = dynamic_cast<PointerFilter*>(&component);
    return !filter || filter->TakesPointer(kind);
}

template <class Handler>
bool HasHandler(const Node& node, PointerKind kind) {
    return std::any_of(node.Components().begin(), node.Components().end(),
                       [&](const auto& component) { return Takes<Handler>(*component, kind); });
}

// The first node from `from` up that has a component taking this kind of event.
template <class Handler>
Node* Rise(Node* from, PointerKind kind) {
    for (Node* node = from; node; node = node->Parent()) {
        if (HasHandler<Handler>(*node, kind)) return node;
    }
    return nullptr;
}

// Hands the event to every component of the node that takes it, as they were when it began.
template <class Handler, class Call>
void Send(Node* node, PointerKind kind, Call call) {
    if (!node) return;
    // Handlers may destroy or disable components of this node. The takers are therefore held as
    // references and each is tested again just before its call.
    std::vector<Ref<Component>> takers;
    for (const auto& component : node->Components()) {
        if (Takes<Handler>(*component, kind)) takers.emplace_back(component.get());
    }
    for (const Ref<Component>& taker : takers) {
        Component* component = taker.Get();
        if (component && Takes<Handler>(*component, kind)) call(*dynamic_cast<Handler*>(component));
    }
}

template <class Component>
Component* EnabledComponent(const Node& node) {
    Component* found = node.Get<Component>();
    return found && found->Enabled() ? found : nullptr;
}

// Walks a page in drawing order, so that the last graphic hit is the topmost.
void RaycastPage(Node& node, Vec3 world, Graphic*& topmost) {
    if (!node.ActiveSelf()) return;
    if (auto* group = EnabledComponent<CanvasGroup>(node); group && !group->blocksRaycasts) return;
    // A point outside the mask drops the whole subtree, the node's own graphics included. A mask
    // on a node without a rectangle lets nothing through.
    if (EnabledComponent<RectMask>(node) && (!node.Rect() || !node.Rect()->ContainsWorld(world))) return;
    for (const auto& component : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->Enabled() && graphic->raycastTarget && graphic->HitTest(world))
            topmost = graphic;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) RaycastPage(node.Child(i), world, topmost);
}

// Canvases are drawn in tree order, after everything else.
void RaycastScene(Node& node, Vec3 world, Graphic*& topmost) {
    if (!node.ActiveSelf()) return;
    // The first canvas on a branch takes over the walk, and canvases nested in it are walked as
    // plain page nodes. All pages share topmost, so a hit in a later canvas replaces one in an
    // earlier canvas.
    if (EnabledComponent<Canvas>(node)) return RaycastPage(node, world, topmost);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) RaycastScene(node.Child(i), world, topmost);
}

}  // namespace

Vec2 PointerEvent::LocalPoint(const Node& node) const {
    return Vec2(node.InverseTransformPoint(world));
}

Vec2 PointerEvent::LocalPressPoint(const Node& node) const {
    return Vec2(node.InverseTransformPoint(pressWorld));
}

EventSystem::EventSystem(World& world) : world_(world) {
    world_.AddSystem(*this, kOrder);
}

EventSystem::~EventSystem() {
    world_.RemoveSystem(*this);
}

void EventSystem::BeforeUpdate() {
    std::vector<PointerInput> queued = world_.GetInput().TakeQueued();
    for (std::size_t i = 0; i < queued.size(); ++i) {
        // Moves within one frame count as one: handlers see where the pointer is now.
        bool movesAgain = queued[i].action == PointerAction::Move && i + 1 < queued.size() &&
                          queued[i + 1].action == PointerAction::Move &&
                          queued[i + 1].pointer == queued[i].pointer;
        // Only neighbouring moves of the same pointer merge. Move, Move, Up of one pointer handles
        // the second Move and the Up, while moves that alternate between two pointers are all
        // handled.
        if (!movesAgain) Handle(queued[i]);
    }
}

Graphic* EventSystem::Raycast(Vec2 screen) const {
    Graphic* topmost = nullptr;
    RaycastScene(world_.SceneRoot(), ScreenToWorld(screen), topmost);
    return topmost;
}

Vec3 EventSystem::ScreenToWorld(Vec2 screen) const {
    return world_.Single<RenderSystem>().View().ToWorld(screen);
}

bool EventSystem::IsPointerDown(int pointer) const {
    auto found = pointers_.find(pointer);
    return found != pointers_.end() && found->second.down;
}

bool EventSystem::IsPressOnPage(int pointer) const {
    auto found = pointers_.find(pointer);
    return found != pointers_.end() && found->second.down && found->second.pressHit;
}

void EventSystem::CancelAll() {
    for (auto& [pointer, state] : pointers_) {
        PointerEvent event = MakeEvent(state, pointer, state.lastScreen);
        Cancel(state, event);
    }
}

void EventSystem::Handle(const PointerInput& input) {
    PointerState& state = pointers_[input.pointer];
    // A cancel takes its place from the last input handled, not from its own screen field.
    Vec2 screen = input.action == PointerAction::Cancel ? state.lastScreen : input.screen;
    PointerEvent event = MakeEvent(state, input.pointer, screen);
    switch (input.action) {
        case PointerAction::Down:
            // A second Down without an Up ends the earlier press first, without a click, so its
            // target still hears a release.
            if (state.down) Cancel(state, event);
            Press(state, event);
            break;
        case PointerAction::Move: Move(state, event); break;
        case PointerAction::Up:
            if (state.down) Release(state, event);
            break;
        case PointerAction::Wheel:
            event.wheel = input.wheel;
            Scroll(event);
            break;
        case PointerAction::Cancel: Cancel(state, event); break;
    }
    // Stored after the handlers have run, because MakeEvent subtracts lastWorld: with 2 stored and
    // the pointer now at 5, worldDelta is 3. The first input of a pointer has a zero delta.
    state.lastScreen = event.screen;
    state.lastWorld = event.world;
    state.seen = true;
}

PointerEvent EventSystem::MakeEvent(PointerState& state, int pointer, Vec2 screen) const {
    PointerEvent event;
    event.pointer = pointer;
    event.screen = screen;
    event.world = ScreenToWorld(screen);
    event.worldDelta = state.seen ? event.world - state.lastWorld : Vec3(0, 0, 0);
    event.pressScreen = state.pressScreen;
    event.pressWorld = state.pressWorld;
    event.dragging = state.dragging;
    event.pressHit = state.pressHit;
    // Raycast anew for each input, so a page changed by one handler is hit as it now stands by the
    // next input. Over no graphic, hit stays empty and the press is tracked without targets.
    if (Graphic* graphic = Raycast(screen)) event.hit = &graphic->GetNode();
    return event;
}

void EventSystem::Press(PointerState& state, PointerEvent& event) {
    Node* hit = event.hit.Get();
    // Entering comes before the press, also for a finger whose first input is the Down.
    Hover(state, event, hit);
    state.down = true;
    state.dragging = false;
    state.eligibleForClick = true;
    // The event was built with the data of the previous press, so state and event are both
    // overwritten before a handler reads them.
    state.pressScreen = event.pressScreen = event.screen;
    state.pressWorld = event.pressWorld = event.world;
    state.pressHit = event.pressHit = event.hit;

    Node* target = Rise<PointerDownHandler>(hit, PointerKind::Down);
    // A node that handles clicks but not presses must still become the press target, since Release
    // clicks no other node.
    if (!target) target = Rise<PointerClickHandler>(hit, PointerKind::Click);
    state.pressTarget = target;
    // Searched apart from the press target, so a button inside a scroll view can take the press
    // while the view stands by for the drag.
    state.dragTarget = Rise<DragHandler>(hit, PointerKind::BeginDrag);
    Send<PointerDownHandler>(target, PointerKind::Down,
                             [&](PointerDownHandler& h) { h.OnPointerDown(event); });
    Send<DragHandler>(state.dragTarget.Get(), PointerKind::PotentialDrag,
                      [&](DragHandler& h) { h.OnPotentialDrag(event); });
}

void EventSystem::Move(PointerState& state, PointerEvent& event) {
    Hover(state, event, event.hit.Get());
    if (!state.down) return;
    // Measured from the press point, not from the last move: 11 canvas pixels still leave a click
    // possible, 12 start the drag. Without a drag target the press may wander any distance and
    // still click.
    if (!state.dragging && state.dragTarget &&
        glm::length(Vec2(event.world - state.pressWorld)) * kPixelsPerUnit >= kDragThreshold) {
        state.dragging = event.dragging = true;
        state.eligibleForClick = false;
        Send<DragHandler>(state.dragTarget.Get(), PointerKind::BeginDrag,
                          [&](DragHandler& h) { h.OnBeginDrag(event); });
        // The drag belongs to a scroll view (or another dragger) above the pressed control: the press ends
        // here.
        if (state.pressTarget && state.pressTarget != state.dragTarget) {
            Send<PointerUpHandler>(state.pressTarget.Get(), PointerKind::Up,
                                   [&](PointerUpHandler& h) { h.OnPointerUp(event); });
            // Emptied so that EndPress does not send this node a second release.
            state.pressTarget.Reset();
        }
    }
    // The move that starts a drag gets here too, so OnDrag follows OnBeginDrag at once with the
    // same event.
    if (state.dragging) {
        Send<DragHandler>(state.dragTarget.Get(), PointerKind::Drag,
                          [&](DragHandler& h) { h.OnDrag(event); });
    }
}

void EventSystem::Release(PointerState& state, PointerEvent& event) {
    bool clicks = state.eligibleForClick;
    state.eligibleForClick = false;
    Ref<Node> pressed = EndPress(state, event);
    // The click needs the release point to lead up to the pressed node, so letting go over a child
    // of a button counts. If the nearest click handler there is another node, even an ancestor of
    // the pressed one, neither is clicked.
    if (clicks && pressed &&
        Rise<PointerClickHandler>(event.hit.Get(), PointerKind::Click) == pressed.Get()) {
        Send<PointerClickHandler>(pressed.Get(), PointerKind::Click,
                                  [&](PointerClickHandler& h) { h.OnPointerClick(event); });
    }
    state.pressHit.Reset();
    // A finger that lifts leaves what it was over; the mouse stays.
    if (event.pointer != 0) Hover(state, event, nullptr);
}

void EventSystem::Cancel(PointerState& state, PointerEvent& event) {
    state.eligibleForClick = false;
    if (state.down) EndPress(state, event);
    state.pressHit.Reset();
    // Leaves everything under the pointer, the mouse included, until its next Down or Move enters
    // again.
    Hover(state, event, nullptr);
}

Ref<Node> EventSystem::EndPress(PointerState& state, PointerEvent& event) {
    // The state is cleared before any handler runs, so a handler that calls CancelAll finds no
    // press left to end twice. OnEndDrag is sent before OnPointerUp, and a node that took both the
    // press and the drag gets both.
    Ref<Node> pressed = std::exchange(state.pressTarget, {});
    Ref<Node> dragged = std::exchange(state.dragTarget, {});
    bool dragging = state.dragging;
    state.down = state.dragging = false;
    if (dragging) {
        Send<DragHandler>(dragged.Get(), PointerKind::EndDrag, [&](DragHandler& h) { h.OnEndDrag(event); });
    }
    Send<PointerUpHandler>(pressed.Get(), PointerKind::Up,
                           [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    return pressed;
}

void EventSystem::Scroll(PointerEvent& event) {
    Node* target = Rise<ScrollHandler>(event.hit.Get(), PointerKind::Scroll);
    Send<ScrollHandler>(target, PointerKind::Scroll, [&](ScrollHandler& h) { h.OnScroll(event); });
}

void EventSystem::Hover(PointerState& state, PointerEvent& event, Node* under) {
    std::vector<Ref<Node>> now;
    for (Node* node = under; node; node = node->Parent()) now.emplace_back(node);
    auto contains = [](const std::vector<Ref<Node>>& chain, const Ref<Node>& node) {
        return std::find(chain.begin(), chain.end(), node) != chain.end();
    };
    // The new chain is stored before the handlers run. Going from icon, button, page to label,
    // button, page, icon exits and label enters, while button and page hear nothing.
    std::vector<Ref<Node>> before = std::exchange(state.hovered, now);
    for (const Ref<Node>& left : before) {
        if (!contains(now, left)) {
            Send<PointerExitHandler>(left.Get(), PointerKind::Exit,
                                     [&](PointerExitHandler& h) { h.OnPointerExit(event); });
        }
    }
    // Enters run from the outermost node inwards, the reverse of the exits above.
    for (auto entered = now.rbegin(); entered != now.rend(); ++entered) {
        if (!contains(before, *entered)) {
            Send<PointerEnterHandler>(entered->Get(), PointerKind::Enter,
                                      [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
        }
    }
}

}  // namespace engine
