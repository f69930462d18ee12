#pragma once
// A page canvas on a 540 x 960 screen (a canvas pixel is half a screen pixel), boxes to press, and a
// finger that presses, drags and lets go a frame at a time.
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world_fixture.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer.h"

namespace engine::testing {

// Writes what reaches it into a shared log, as "name kind".
class PointerLog : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public DragHandler {
public:
    PointerLog(std::vector<std::string>& log, std::string name) : log_(&log), name_(std::move(name)) {}
    void OnPointerDown(PointerEvent&) override { Write("down"); }
    void OnPointerUp(PointerEvent&) override { Write("up"); }
    void OnPointerClick(PointerEvent&) override { Write("click"); }
    void OnBeginDrag(PointerEvent&) override { Write("begin"); }
    void OnDrag(PointerEvent&) override { Write("drag"); }
    void OnEndDrag(PointerEvent&) override { Write("end"); }

private:
    void Write(const char* kind) { log_->push_back(name_ + " " + kind); }
    std::vector<std::string>* log_;
    std::string name_;
};

class UiTest : public WorldTest {
protected:
    UiTest() : canvas_(world().CreateNode("Canvas")) {
        canvas_.Add<Canvas>();
        world().Single<EventSystem>();
    }

    // A plain page image of that size, its centre `at` canvas pixels from the parent's centre.
    Node& Box(Node& parent, const std::string& name, Vec2 size, Vec2 at = {0, 0}) {
        Node& node = world().CreateNode(name, &parent);
        RectTransform& rect = node.MakeRect();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        node.Add<Image>();
        return node;
    }
    Node& Box(const std::string& name, Vec2 size, Vec2 at = {0, 0}) { return Box(canvas_, name, size, at); }

    // Screen pixels of a point given in canvas pixels from the canvas's centre.
    Vec2 Screen(Vec2 canvasPoint) {
        Vec3 world = canvas_.TransformPoint(Vec3(canvasPoint, 0));
        return this->world().Single<RenderSystem>().View().ToScreen(world);
    }
    Vec2 Center(const Node& node) {
        Vec3 world = node.TransformPoint(Vec3(node.Rect()->LocalRect().Center(), 0));
        return this->world().Single<RenderSystem>().View().ToScreen(world);
    }

    Input& input() { return world().GetInput(); }
    void Tap(Vec2 screen, int pointer = 0) {
        input().Down(pointer, screen);
        input().Up(pointer, screen);
        Frames(1);
    }
    // Presses, moves in even steps over `frames` frames, and lets go.
    void Drag(Vec2 from, Vec2 to, int frames = 10, int pointer = 0) {
        input().Down(pointer, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            input().Move(pointer, from + (to - from) * (double(i) / frames));
            Frames(1);
        }
        input().Up(pointer, to);
        Frames(1);
    }

    Node& canvas_;
    std::vector<std::string> log_;
};

}  // namespace engine::testing
