/*
 * Tracks which cells of a cover have been rubbed away and draws the rest. Pointer events become
 * strokes between last_ and the current point, EraseAlong breaks a stroke into stamps, and EraseAt
 * marks cells in cleared_ and checks for completion. Erasing and drawing both call EnsureGrid
 * first, so the grid matches the node's rectangle before cells are indexed.
 */
#include "engine/scratch/scratch_card.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/render/draw_context.h"

namespace engine {

namespace {

// A node without a rect transform gets a 100 by 100 square centred on its origin.
Rect LocalRectOf(const Node& node) {
    const RectTransform* rect = node.Rect();
    return rect ? rect->LocalRect() : Rect{-50, -50, 100, 100};
}

}  // namespace

void ScratchCard::EnsureGrid() {
    const Rect rect = LocalRectOf(GetNode());
    const Vec2 size{rect.w, rect.h};
    if (size == gridSize_) return;
    gridSize_ = size;
    // At 600 by 360 with cells of 12 this gives 50 columns and 30 rows, 1500 cells. The floor of 1
    // keeps a zero or negative cellSize out of the division. A new cellSize alone takes effect
    // only at the next resize or Reset.
    const double cell = std::max(cellSize, 1.0);
    columns_ = std::max(1, int(std::ceil(rect.w / cell)));
    rows_ = std::max(1, int(std::ceil(rect.h / cell)));
    cleared_.assign(std::size_t(columns_) * rows_, 0);
    clearedCount_ = 0;
    completed_ = false;
}

float ScratchCard::Progress() const {
    return cleared_.empty() ? 0.0f : float(clearedCount_) / float(cleared_.size());
}

void ScratchCard::Reset() {
    // A size no real rectangle has, so EnsureGrid cannot return early and rebuilds everything.
    gridSize_ = {-1, -1};
    EnsureGrid();
}

void ScratchCard::EraseAt(Vec2 local) {
    EnsureGrid();
    const Rect rect = LocalRectOf(GetNode());
    const double cellW = rect.w / columns_, cellH = rect.h / rows_;
    // Only cells in the brush's bounding box are visited, clamped to the grid. On a card 600 wide
    // starting at x = -300, a brush of 45 at x = 0 covers columns 21 to 28.
    const int firstColumn = std::max(0, int(std::floor((local.x - brushRadius - rect.x) / cellW)));
    const int lastColumn = std::min(columns_ - 1, int(std::floor((local.x + brushRadius - rect.x) / cellW)));
    const int firstRow = std::max(0, int(std::floor((local.y - brushRadius - rect.y) / cellH)));
    const int lastRow = std::min(rows_ - 1, int(std::floor((local.y + brushRadius - rect.y) / cellH)));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const Vec2 centre{rect.x + (column + 0.5) * cellW, rect.y + (row + 0.5) * cellH};
            if (glm::length(centre - local) > brushRadius) continue;
            std::uint8_t& cell = cleared_[std::size_t(row) * columns_ + column];
            // Counting a cell only on its first clearing keeps Progress right when strokes
            // overlap.
            if (!cell) cell = 1, ++clearedCount_;
        }
    }
    CheckComplete();
}

// Stamps the brush every half radius along the stroke, so a quick swipe leaves no gaps.
void ScratchCard::EraseAlong(Vec2 from, Vec2 to) {
    const double length = glm::length(to - from);
    // A stroke of 100 with a radius of 45 takes 5 stamps, 20 apart. The loop starts at 1 because
    // the press or the previous drag already stamped the start; a stroke of no length still stamps
    // once.
    const int steps = std::max(1, int(std::ceil(length / std::max(brushRadius * 0.5, 1.0))));
    for (int i = 1; i <= steps; ++i) EraseAt(from + (to - from) * (double(i) / steps));
}

void ScratchCard::CheckComplete() {
    if (completed_ || Progress() < completeAt) return;
    // Set before the event, so a listener that erases more does not trigger it again.
    completed_ = true;
    onCompleted.Invoke(Progress());
}

void ScratchCard::OnPointerDown(PointerEvent& event) {
    last_ = event.LocalPoint(GetNode());
    EraseAt(last_);
}

void ScratchCard::OnBeginDrag(PointerEvent& event) {
    // Covers the stretch between the press and the point where the drag was recognised.
    OnDrag(event);
}

void ScratchCard::OnDrag(PointerEvent& event) {
    const Vec2 now = event.LocalPoint(GetNode());
    EraseAlong(last_, now);
    last_ = now;
}

void ScratchCard::OnEndDrag(PointerEvent& event) {
    OnDrag(event);
}

// The covered cells of each row in runs, one quad a run.
void ScratchCard::Fill(DrawContext& context) {
    EnsureGrid();
    const Rect rect = LocalRectOf(GetNode());
    const Mat4& toWorld = GetNode().LocalToWorld();
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_;) {
            if (cleared_[std::size_t(row) * columns_ + column]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < columns_ && !cleared_[std::size_t(row) * columns_ + end]) ++end;
            // The same fractions place the corners and pick the sprite's part, so the picture
            // stays fixed as runs shrink. In 50 columns, a run from 20 up to 50 spans 0.4 to 1.
            const Vec2 low{double(column) / columns_, double(row) / rows_};
            const Vec2 high{double(end) / columns_, double(row + 1) / rows_};
            const Vec2 fractions[4] = {{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
            Vec2 corners[4], uv[4];
            for (int i = 0; i < 4; ++i) {
                corners[i] = {rect.x + fractions[i].x * rect.w, rect.y + fractions[i].y * rect.h};
                uv[i] = sprite ? sprite->Uv(fractions[i]) : fractions[i];
            }
            context.AddQuad(sprite ? sprite->texture : 0, toWorld, corners, uv, color);
            column = end;
        }
    }
}

}  // namespace engine

ENGINE_COMPONENT(engine::ScratchCard);
