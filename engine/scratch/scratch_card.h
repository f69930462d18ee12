#pragma once
// A scratch-off cover on a page: its sprite hides what lies under it until a finger rubs it away.
// The cover is a grid of small cells; a press or a drag clears every cell within the brush of the
// finger's path. Once the cleared share reaches `completeAt`, onCompleted runs once with that share.
//
//     <ScratchCard name="Cover" sprite="Card_Parchment" size="600 360" brushRadius="45" completeAt="0.6"/>
//     cover->onCompleted.AddListener([this](float erased) { Reveal(); });
#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer.h"

namespace engine {

class ScratchCard : public Graphic, public PointerDownHandler, public DragHandler {
public:
    const Sprite* sprite = nullptr;
    // The finger's reach, in canvas pixels.
    double brushRadius = 45;
    // The side of one cell of the cover, in canvas pixels.
    double cellSize = 12;
    // The cleared share that completes the card.
    float completeAt = 0.6f;

    Event<float> onCompleted;

    // The cleared share of the cover, 0..1.
    float Progress() const;
    bool IsCompleted() const { return completed_; }
    // Covers the card again; it can complete again.
    void Reset();
    // Clears the brush around a point, or along a stroke, in the node's own space.
    void EraseAt(Vec2 local);
    void EraseAlong(Vec2 from, Vec2 to);

    void Fill(DrawContext& context) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(ScratchCard, (Graphic), (sprite, brushRadius, cellSize, completeAt), (), ())

private:
    // Lays the grid over the rectangle the first time, and again (covered) when the size changes.
    void EnsureGrid();
    void CheckComplete();

    int columns_ = 0, rows_ = 0;
    Vec2 gridSize_{-1, -1};
    std::vector<std::uint8_t> cleared_;
    int clearedCount_ = 0;
    bool completed_ = false;
    Vec2 last_{0, 0};
};

}  // namespace engine
