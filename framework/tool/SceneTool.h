#pragma once
// The scene helpers of GameTool: pointer hookups, the squared distance of every range test, skeletal
// clips with a completion action, and a few geometric queries. GameTool derives from this, so they
// are called as GameTool::GetDis(...).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class EventTrigger;
class Node;
class SkeletonPlayer;
}  // namespace engine

namespace Lumo {

class SceneTool {
public:
    // Each call adds another trigger component to the node, with one listener.
    static engine::EventTrigger* AddEventTrigger_PointerDown(engine::Node& target, std::function<void()> del);
    static engine::EventTrigger* AddEventTrigger_PointerUp(engine::Node& target, std::function<void()> del);
    static void AddEventTrigger_Drag(engine::Node& target, std::function<void()> del);

    // The SQUARED distance: a range of 80 is a distance of about 8.94.
    static double GetDis(engine::Vec3 target1, engine::Vec3 target2);
    static double GetDis(const engine::Node& target1, engine::Vec3 target2);
    static double GetDis(const engine::Node& target1, const engine::Node& target2);
    // Whether the points are closer than `distance`.
    static bool IsDis(engine::Vec3 target1, engine::Vec3 target2, float distance);

    // Plays a clip on the skeleton's track and runs `action` at its first completion after this call.
    // At most one such action waits per node and clip name: a newer call replaces the older one. A
    // clip the skeleton lacks is reported and nothing plays.
    static void PlaySkeletonAddEvent(engine::SkeletonPlayer& anim, std::string_view name, bool isLoop,
                                     std::function<void()> action);
    // Removes the waiting action stored under a key (the node's id in digits, then the clip's name).
    static void UnRegister(std::string_view hashCode);
    static void UnRegisterAll();
    // Dresses the skeleton in a skin by name and puts it in its setup pose.
    static void SetSkeletonSkin(engine::SkeletonPlayer& anim, std::string_view name);
    static bool ContainsKey(engine::SkeletonPlayer& anim, std::string_view name);
    // The clip's length in seconds, or 0.
    static double GetLengthByName(engine::SkeletonPlayer& anim, std::string_view name);

    // Sets the node's local z to 0, keeping x and y.
    static void ZReturnToZero(engine::Node& target);
    // 0 to length - 1 in a random order.
    static std::vector<int> RandomTheNum(int length);
    // Which side of the line from start to end, in the x-z plane, the point lies on, by its sign.
    static double PointOnLeftSideOfVector(engine::Vec3 startPoint, engine::Vec3 endPoint, engine::Vec3 point);
    // Whether the world point is inside the main camera's view.
    static bool IsInView(engine::Vec3 worldPos);
    // The point on a page canvas's plane under a screen point (pixels, y down).
    static engine::Vec3 SetScreenPointToScreenSpace(engine::Vec2 Point, const engine::Node& uiCanvas);
    // The same for a world point, seen through the main camera.
    static engine::Vec3 SetWorldToScreenSpace(engine::Vec3 Point, const engine::Node& uiCanvas);
    // `dir` turned by `angle` degrees about `axis`.
    static engine::Vec3 AngleAxis(engine::Vec3 dir, float angle, engine::Vec3 axis);

    // The key under which a node's waiting action for a clip is kept.
    static std::string HandlerKey(const engine::Node& node, std::string_view name);
};

}  // namespace Lumo
