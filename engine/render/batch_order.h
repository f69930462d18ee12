#pragma once
// Fewer draw calls for the same picture. Within each group of a frame's batches (the world, then the
// pages), a batch may move back to join an earlier one of the same texture, blend and clip, as long
// as it overlaps nothing drawn in between: a page whose frames come from one atlas and whose labels
// from the glyph atlas then draws in two calls instead of one per element.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class BatchOrder {
public:
    // Past this many batches in one group the overlap test (each against all before it) would cost
    // more than the draw calls it saves: such a group keeps its order.
    static constexpr std::size_t kMostBatchesReordered = 512;

    // Appends the batches of `drawn` to `out`; `groupStarts` are the batch indexes where groups begin,
    // ascending (the first is 0). Batches never leave their group. When `out` is empty it takes the
    // vertices of `drawn` rather than copying them.
    void Merge(DrawList& drawn, std::span<const std::size_t> groupStarts, DrawList& out);

private:
    struct Box {
        float left, top, right, bottom;
    };
    struct Element {
        std::size_t batch;
        Box box;
        int depth;
        int kind;  // the same for batches that could share a draw call
    };
    void MergeGroup(const DrawList& drawn, std::size_t first, std::size_t end, DrawList& out, bool adopted);
    static Box Bounds(const DrawBatch& batch);

    std::vector<Box> boxes_;  // of every batch drawn
    std::vector<Element> elements_;
    std::vector<const DrawBatch*> kinds_;
};

}  // namespace engine
