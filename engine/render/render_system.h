#pragma once
// Puts the scene on screen. Each frame it walks the active nodes only: world graphics are drawn by
// (sorting order, tree order), then every canvas in tree order, its children in tree order with the
// alpha of their canvas groups and the clip of their masks. Quads of one texture, blend and clip
// share a batch where nothing between them overlaps (BatchOrder), so the pages take a few draw
// calls between them.
//
// It also tells the event system what it needs: the page graphics of the picture, topmost last,
// with the clip and group settings each is drawn under.
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/batch_order.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {

class Canvas;
class DrawContext;
class Graphic;

struct DrawnGraphic {
    Ref<Graphic> graphic;
    std::optional<ClipRect> clip;  // screen pixels
    float alpha = 1;               // of the canvas groups above
    bool interactable = true;      // no canvas group above forbids it
    bool blocksRaycasts = true;    // no canvas group above lets presses through
};

class RenderSystem final : public WorldSystem {
public:
    static constexpr int kOrder = 1000;

    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    void AfterLateUpdate() override;
    void Draw(DrawList& list) override;

    // The main camera's mapping for the world's screen size now.
    ViewMapping View() const;
    Camera* MainCamera() const;
    // The page graphics of this frame's picture, bottom first; worked out when nothing has been
    // drawn this frame.
    const std::vector<DrawnGraphic>& PageGraphics();
    // Screen pixels per canvas pixel in the picture being drawn, in steps of 1/32 so that texts are
    // not laid out again for a small change of window.
    double PixelScale() const { return pixelScale_; }

    // Kept by the components themselves.
    void AddCamera(Camera& camera);
    void AddCanvas(Canvas& canvas);

private:
    struct WorldEntry {
        int sortingOrder;
        Graphic* graphic;
    };
    struct PageState {
        float alpha = 1;
        bool interactable = true, blocksRaycasts = true;
        std::optional<ClipRect> clip;
    };
    void PlaceCanvases();
    // Takes the view, finds the world's graphics and the canvases; returns the screen's clip.
    std::optional<ClipRect> BeginWalk();
    void CollectWorld(Node& node);
    // Without a context, only records what would be drawn.
    void DrawPage(Node& node, PageState state, DrawContext* context);

    World& world_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Canvas>> placed_;
    std::vector<WorldEntry> worldGraphics_;
    std::vector<Canvas*> canvases_;
    std::vector<DrawnGraphic> drawnPage_;
    double pixelScale_ = 1;
    ViewMapping view_;
    std::uint64_t pagesFrame_ = ~std::uint64_t(0);
    DrawList drawn_;  // as the graphics fill it, before batches are merged
    std::vector<std::size_t> groupStarts_;
    BatchOrder batchOrder_;
};

}  // namespace engine
