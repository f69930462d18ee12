/*
 * Hooks actions to pointer events and skeleton clips, and answers distance, view and geometry
 * questions. The clip actions share one table, keyed by node id and clip name:
 * PlaySkeletonAddEvent fills it, and an entry leaves it when its clip completes, when a newer call
 * takes its key, or through UnRegister and UnRegisterAll. Each entry carries the function that
 * detaches its listener, so erasing an entry without running that function would leave the
 * listener on the player. The other helpers keep nothing between calls.
 */
#include "framework/tool/SceneTool.h"

#include <map>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/event_trigger.h"

namespace Lumo {

namespace {

// A listener waiting for a clip to complete: its id tells it from a later one under the same key,
// and remove detaches it from the player.
struct WaitingHandler {
    engine::ListenerId id = 0;
    std::function<void()> remove;
};

// The transparent comparator lets UnRegister look up a string_view without building a string.
struct SkeletonHandlers {
    std::map<std::string, WaitingHandler, std::less<>> mUnRegisterEventActions;
};

SkeletonHandlers& Handlers() {
    return engine::Single<SkeletonHandlers>();
}

// Removes the key's handler only while it is the one given, so that an action that plays the same
// clip again keeps its new handler.
void UnRegisterIfStill(const std::string& key, engine::ListenerId id) {
    auto& table = Handlers().mUnRegisterEventActions;
    auto found = table.find(key);
    if (found == table.end() || found->second.id != id) return;
    // The entry leaves the table before its remover runs, so whatever the remover sets off finds
    // the table already up to date.
    auto remove = std::move(found->second.remove);
    table.erase(found);
    if (remove) remove();
}

}  // namespace

engine::EventTrigger* SceneTool::AddEventTrigger_PointerDown(engine::Node& target,
                                                             std::function<void()> del) {
    auto& trigger = target.Add<engine::EventTrigger>();
    trigger.onPointerDown.AddListener([del = std::move(del)](engine::PointerEvent&) {
        // An empty function is accepted and ignored; calling it would throw.
        if (del) del();
    });
    return &trigger;
}

engine::EventTrigger* SceneTool::AddEventTrigger_PointerUp(engine::Node& target, std::function<void()> del) {
    auto& trigger = target.Add<engine::EventTrigger>();
    trigger.onPointerUp.AddListener([del = std::move(del)](engine::PointerEvent&) {
        if (del) del();
    });
    return &trigger;
}

void SceneTool::AddEventTrigger_Drag(engine::Node& target, std::function<void()> del) {
    auto& trigger = target.Add<engine::EventTrigger>();
    trigger.onDrag.AddListener([del = std::move(del)](engine::PointerEvent&) {
        if (del) del();
    });
}

double SceneTool::GetDis(engine::Vec3 target1, engine::Vec3 target2) {
    const engine::Vec3 d = target1 - target2;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

double SceneTool::GetDis(const engine::Node& target1, engine::Vec3 target2) {
    return GetDis(target1.Position(), target2);
}

double SceneTool::GetDis(const engine::Node& target1, const engine::Node& target2) {
    return GetDis(target1.Position(), target2.Position());
}

bool SceneTool::IsDis(engine::Vec3 target1, engine::Vec3 target2, float distance) {
    // Both sides are squared, which spares the root. The test is strict: points exactly 5 apart
    // are not within 5. A negative distance acts like its positive value.
    return GetDis(target1, target2) < static_cast<double>(distance) * distance;
}

std::string SceneTool::HandlerKey(const engine::Node& node, std::string_view name) {
    // The index fills the upper 32 bits and the generation the lower, so both take part in the
    // key. Index 1, generation 2 and clip "run" give "4294967298run".
    const engine::ObjectId id = node.Id();
    return fmt::format("{}{}", (std::uint64_t{id.index} << 32) | id.generation, name);
}

void SceneTool::PlaySkeletonAddEvent(engine::SkeletonPlayer& anim, std::string_view name, bool isLoop,
                                     std::function<void()> action) {
    if (!anim.HasClip(name)) {
        engine::LogError(fmt::format("{}动画不存在！！！！", name));
        return;
    }
    anim.Play(name, isLoop);
    const std::string key = HandlerKey(anim.GetNode(), name);
    // The older listener must go first: storing the new entry over it would drop its remover, and
    // its action would still run at the next completion.
    if (Handlers().mUnRegisterEventActions.contains(key)) UnRegister(key);
    // The listener has to know its own id, but OnComplete returns that only after taking the
    // listener. Both share this cell, which is filled as soon as the call returns.
    auto id = std::make_shared<engine::ListenerId>(0);
    *id = anim.OnComplete([key, id, action = std::move(action)] {
        // The action runs while its entry is still in the table. If it plays the same clip again,
        // the id stored there changes and the next line leaves the new entry alone.
        if (action) action();
        UnRegisterIfStill(key, *id);
    });
    engine::Ref<engine::SkeletonPlayer> owner(anim);
    // The remover tests its reference to the player first and does nothing if that is empty.
    Handlers().mUnRegisterEventActions[key] = {*id, [owner, listener = *id] {
                                                   if (owner) owner->RemoveOnComplete(listener);
                                               }};
}

void SceneTool::UnRegister(std::string_view hashCode) {
    auto& table = Handlers().mUnRegisterEventActions;
    auto found = table.find(hashCode);
    if (found == table.end()) return;
    auto remove = std::move(found->second.remove);
    table.erase(found);
    if (remove) remove();
}

void SceneTool::UnRegisterAll() {
    // The table is emptied before any remover runs, so a remover that changes the table cannot
    // disturb this loop.
    auto table = std::exchange(Handlers().mUnRegisterEventActions, {});
    for (auto& [key, handler] : table) {
        if (handler.remove) handler.remove();
    }
}

void SceneTool::SetSkeletonSkin(engine::SkeletonPlayer& anim, std::string_view name) {
    anim.SetSkin(name);
}

bool SceneTool::ContainsKey(engine::SkeletonPlayer& anim, std::string_view name) {
    return anim.HasClip(name);
}

double SceneTool::GetLengthByName(engine::SkeletonPlayer& anim, std::string_view name) {
    return anim.ClipLength(name);
}

void SceneTool::ZReturnToZero(engine::Node& target) {
    engine::Vec3 local = target.LocalPosition();
    local.z = 0;
    target.SetLocalPosition(local);
}

std::vector<int> SceneTool::RandomTheNum(int length) {
    // A negative length gives an empty list.
    std::vector<int> order(static_cast<std::size_t>(std::max(length, 0)));
    std::iota(order.begin(), order.end(), 0);
    for (int i = length - 1; i >= 1; --i) {
        // Each place from the last down swaps with one at or below it. This counts on RandomInt
        // leaving out its upper limit: for the last place, i + 1 is already past the end.
        const int j = engine::RandomInt(0, i + 1);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
    return order;
}

double SceneTool::PointOnLeftSideOfVector(engine::Vec3 startPoint, engine::Vec3 endPoint,
                                          engine::Vec3 point) {
    // The cross product of the line and the point's offset; y plays no part. From (0,0,0) to
    // (0,0,1), a point at x = 1 gives -1, one at x = -1 gives 1, and one on the line gives 0.
    return (startPoint.z - endPoint.z) * (point.x - startPoint.x) -
           (startPoint.x - endPoint.x) * (point.z - startPoint.z);
}

bool SceneTool::IsInView(engine::Vec3 worldPos) {
    const engine::ViewMapping view = engine::Single<engine::RenderSystem>().View();
    const engine::Vec2 screen = view.ToScreen(worldPos);
    const engine::ClipRect& port = view.viewport;
    // An empty viewport shows nothing, and its size would be a divisor of zero below.
    if (port.w <= 0 || port.h <= 0) return false;
    // The position as a share of the viewport, 0 to 1 on both axes, with the edges counted as
    // inside.
    const double x = (screen.x - port.x) / port.w, y = (screen.y - port.y) / port.h;
    return x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

// Pages ride with the camera in world space, so the point under the screen is on the page as well.
engine::Vec3 SceneTool::SetScreenPointToScreenSpace(engine::Vec2 Point, const engine::Node& uiCanvas) {
    const engine::Vec3 world = engine::Single<engine::RenderSystem>().View().ToWorld(Point);
    // Only x and y come from the screen point; the depth is the canvas's own.
    return {world.x, world.y, uiCanvas.Position().z};
}

engine::Vec3 SceneTool::SetWorldToScreenSpace(engine::Vec3 Point, const engine::Node& uiCanvas) {
    // Going through the screen drops the point's own depth, so the result lands on the canvas
    // where the camera sees the point.
    const engine::Vec2 screen = engine::Single<engine::RenderSystem>().View().ToScreen(Point);
    return SetScreenPointToScreenSpace(screen, uiCanvas);
}

engine::Vec3 SceneTool::AngleAxis(engine::Vec3 dir, float angle, engine::Vec3 axis) {
    // An axis of length zero has no direction and cannot be normalized, so the vector stays as it
    // was.
    if (glm::length(axis) == 0) return dir;
    return glm::angleAxis(glm::radians(static_cast<double>(angle)), glm::normalize(axis)) * dir;
}

}  // namespace Lumo
