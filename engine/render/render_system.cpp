/*
 * Turns the scene tree into one list of batches per frame. BeginWalk takes the view and sorts the
 * active nodes into world graphics and canvases; Draw fills drawn_ from the first and then,
 * through DrawPage, from the second, and BatchOrder merges the result into the caller's list.
 * DrawPage also records each page graphic in drawnPage_, which PageGraphics returns, running the
 * same walk without a context if the frame has none yet. BeginWalk must come before DrawPage,
 * since masks are measured with view_ and the lists are cleared there.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_context.h"
#include "engine/render/graphic.h"

namespace engine {

namespace {

constexpr double kPixelScaleSteps = 32;
constexpr double kSmallestPixelScale = 0.125, kLargestPixelScale = 4;

// A missing first clip means unclipped, so the result is then b itself. {0, 0, 100, 100} with {80,
// 50, 60, 20} gives {80, 50, 20, 20}; rectangles that do not meet get a width or height of 0,
// which IsEmpty catches.
std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a, const ClipRect& b) {
    if (!a) return b;
    int left = std::max(a->x, b.x), top = std::max(a->y, b.y);
    int right = std::min(a->x + a->w, b.x + b.w), bottom = std::min(a->y + a->h, b.y + b.h);
    return ClipRect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// The screen pixels a rectangle covers, rounded outward.
ClipRect ScreenBounds(const RectTransform& rect, const ViewMapping& view) {
    Vec3 corners[4];
    rect.WorldCorners(corners);
    Vec2 low = view.ToScreen(corners[0]), high = low;
    for (const Vec3& corner : corners) {
        Vec2 p = view.ToScreen(corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Left and top round down, right and bottom round up: x from 10.2 to 20.1 becomes left 10 and
    // width 11.
    int left = int(std::floor(low.x)), top = int(std::floor(low.y));
    return {left, top, int(std::ceil(high.x)) - left, int(std::ceil(high.y)) - top};
}

bool IsEmpty(const std::optional<ClipRect>& clip) {
    return clip && (clip->w <= 0 || clip->h <= 0);
}

template <class T>
void Prune(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace

RenderSystem::RenderSystem(World& world) : world_(world) {
    world_.AddSystem(*this, kOrder);
}

RenderSystem::~RenderSystem() {
    world_.RemoveSystem(*this);
}

void RenderSystem::AddCamera(Camera& camera) {
    Prune(cameras_);
    if (std::find(cameras_.begin(), cameras_.end(), Ref<Camera>(camera)) == cameras_.end()) {
        cameras_.emplace_back(camera);
    }
}

void RenderSystem::AddCanvas(Canvas& canvas) {
    Prune(placed_);
    if (std::find(placed_.begin(), placed_.end(), Ref<Canvas>(canvas)) == placed_.end())
        placed_.emplace_back(canvas);
}

// Takes the first active camera in the order they were added, so a later one counts only while
// those before it are inactive or gone.
Camera* RenderSystem::MainCamera() const {
    for (const Ref<Camera>& camera : cameras_) {
        if (Camera* found = camera.Get(); found && found->IsActiveAndEnabled()) return found;
    }
    return nullptr;
}

ViewMapping RenderSystem::View() const {
    if (const Camera* camera = MainCamera()) {
        Vec3 at = camera->GetNode().Position();
        return ViewMapping::For({at.x, at.y}, camera->orthographicSize, world_.ScreenSize());
    }
    return ViewMapping::For({0, 0}, Camera().orthographicSize, world_.ScreenSize());
}

// Pruning first lets the loop use each ref unchecked. This runs after the late updates and again
// at the start of Draw, so that canvases sit at the centre of the view the picture is drawn with.
void RenderSystem::PlaceCanvases() {
    Prune(placed_);
    Vec2 center = View().center;
    for (const Ref<Canvas>& canvas : placed_) {
        if (canvas->IsActiveAndEnabled()) canvas->FollowCamera(center);
    }
}

void RenderSystem::AfterLateUpdate() {
    PlaceCanvases();
}

void RenderSystem::CollectWorld(Node& node) {
    if (!node.ActiveSelf()) return;
    const std::size_t before = worldGraphics_.size();
    for (const auto& component : node.Components()) {
        if (!component->Enabled() || component->IsDestroying()) continue;
        const DrawRole role = component->GetDrawRole();
        if (role == DrawRole::Graphic) {
            auto* graphic = static_cast<Graphic*>(component.get());
            worldGraphics_.push_back({graphic->sortingOrder, graphic});
        } else if (role == DrawRole::Canvas) {
            // The canvas's own graphics, if any, are drawn with its page.
            worldGraphics_.resize(before);
            canvases_.push_back(static_cast<Canvas*>(component.get()));
            // Nothing below a canvas is collected here. DrawPage walks that part, and as it
            // ignores the Canvas role, a canvas nested in this one is drawn as part of its page.
            return;
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectWorld(node.Child(i));
}

// The first pass over the components settles the state and the second draws, so a canvas group
// affects the graphics on its own node whatever their order. A group changes both state and
// children, a mask only children, so a mask does not clip its own node's graphics. Alphas
// multiply: a group of 0.5 under one of 0.5 draws at 0.25.
void RenderSystem::DrawPage(Node& node, PageState state, DrawContext* context) {
    if (!node.ActiveSelf()) return;
    PageState children = state;
    bool hasGraphic = false;
    for (const auto& component : node.Components()) {
        if (!component->Enabled() || component->IsDestroying()) continue;
        const DrawRole role = component->GetDrawRole();
        hasGraphic = hasGraphic || role == DrawRole::Graphic;
        if (role == DrawRole::CanvasGroup) {
            auto* group = static_cast<CanvasGroup*>(component.get());
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            children.alpha = state.alpha;
            children.interactable = state.interactable;
            children.blocksRaycasts = state.blocksRaycasts;
        } else if (role == DrawRole::RectMask && node.Rect()) {
            children.clip = Intersect(children.clip, ScreenBounds(*node.Rect(), view_));
        }
    }
    if (hasGraphic && !IsEmpty(state.clip)) {
        for (const auto& component : node.Components()) {
            if (!component->Enabled() || component->IsDestroying()) continue;
            if (component->GetDrawRole() != DrawRole::Graphic) continue;
            auto* graphic = static_cast<Graphic*>(component.get());
            if (context) {
                context->alpha = state.alpha;
                context->clip = state.clip;
                graphic->Fill(*context);
            }
            // Recorded with or without a context, so both kinds of walk leave the same list in the
            // same order.
            drawnPage_.push_back(
                {*graphic, state.clip, state.alpha, state.interactable, state.blocksRaycasts});
        }
    }
    // Clips only shrink on the way down, so nothing below could show; those graphics are not
    // recorded either.
    if (IsEmpty(children.clip)) return;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) DrawPage(node.Child(i), children, context);
}

std::optional<ClipRect> RenderSystem::BeginWalk() {
    view_ = View();
    // Marks drawnPage_ as this frame's, so the caller has to run DrawPage over canvases_ before
    // anyone reads it.
    pagesFrame_ = world_.GetTime().FrameCount();
    worldGraphics_.clear();
    canvases_.clear();
    drawnPage_.clear();
    Node& root = world_.SceneRoot();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) CollectWorld(root.Child(i));
    // A window of another shape than the canvas shows bars, not more of the world.
    if (view_.Letterboxed()) return view_.viewport;
    return std::nullopt;
}

const std::vector<DrawnGraphic>& RenderSystem::PageGraphics() {
    if (pagesFrame_ == world_.GetTime().FrameCount()) return drawnPage_;
    // Nothing was drawn this frame (a test, or a minimised window): walk the pages without filling.
    std::optional<ClipRect> screen = BeginWalk();
    for (Canvas* canvas : canvases_) DrawPage(canvas->GetNode(), {1, true, true, screen}, nullptr);
    return drawnPage_;
}

void RenderSystem::Draw(DrawList& list) {
    PlaceCanvases();
    std::optional<ClipRect> screen = BeginWalk();
    // Set before any graphic is filled, because Text::Layout reads it through PixelScale. With 100
    // pixels per unit against 72, 1.389 * 32 rounds to 44, giving 1.375.
    pixelScale_ =
        std::clamp(std::round(view_.pixelsPerUnit / kPixelsPerUnit * kPixelScaleSteps) / kPixelScaleSteps,
                   kSmallestPixelScale, kLargestPixelScale);
    drawn_.Clear();
    groupStarts_.assign(1, 0);
    DrawContext context(drawn_, view_.WorldToScreen());
    // The sort has to be stable: graphics of equal sorting order keep the tree order they were
    // collected in.
    std::stable_sort(
        worldGraphics_.begin(), worldGraphics_.end(),
        [](const WorldEntry& a, const WorldEntry& b) { return a.sortingOrder < b.sortingOrder; });
    for (const WorldEntry& entry : worldGraphics_) {
        context.alpha = 1;
        context.clip = screen;
        entry.graphic->Fill(context);
    }
    // The pages share one group, so that the frames and labels of every page on the screen take a
    // few draw calls between them; a canvas that would make the group too large to reorder begins
    // the next.
    drawn_.EndBatch();
    groupStarts_.push_back(drawn_.Batches().size());
    for (Canvas* canvas : canvases_) {
        drawn_.EndBatch();
        const std::size_t canvasStart = drawn_.Batches().size();
        DrawPage(canvas->GetNode(), {1, true, true, screen}, &context);
        // The group is split in front of this canvas, never inside it. If the canvas itself began
        // the group, there is nothing before it to split off, and it stays whole however many
        // batches it has.
        if (drawn_.Batches().size() - groupStarts_.back() > BatchOrder::kMostBatchesReordered &&
            canvasStart > groupStarts_.back())
            groupStarts_.push_back(canvasStart);
    }
    batchOrder_.Merge(drawn_, groupStarts_, list);
}

}  // namespace engine
