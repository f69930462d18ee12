/*
 * Reorders the batches of each group so that those of one kind become neighbours while overlapping
 * ones keep their drawing order. Merge measures all boxes, moves the vertices over if it can, and
 * then goes through the groups. MergeGroup gives each batch a depth from what lies beneath it and
 * sorts by depth and kind. The member vectors are scratch space, refilled on each use.
 */
#include "engine/render/batch_order.h"

#include <algorithm>

namespace engine {

namespace {

bool SameKind(const DrawBatch& a, const DrawBatch& b) {
    return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip;
}

void Append(const DrawList& drawn, const DrawBatch& batch, DrawList& out, bool adopted) {
    if (adopted) {
        out.AppendAdoptedBatch(drawn, batch);
    } else {
        out.AppendBatch(drawn, batch);
    }
}

}  // namespace

// Only the part inside the clip can cover anything: a batch from x 0 to 100 with a clip at 10 and
// 50 wide counts as 10 to 60.
BatchOrder::Box BatchOrder::Bounds(const DrawBatch& batch) {
    Box box{batch.left, batch.top, batch.right, batch.bottom};
    if (batch.clip) {
        box.left = std::max(box.left, float(batch.clip->x));
        box.top = std::max(box.top, float(batch.clip->y));
        box.right = std::min(box.right, float(batch.clip->x + batch.clip->w));
        box.bottom = std::min(box.bottom, float(batch.clip->y + batch.clip->h));
    }
    return box;
}

void BatchOrder::Merge(DrawList& drawn, std::span<const std::size_t> groupStarts, DrawList& out) {
    const std::size_t count = drawn.Batches().size();
    // Boxes are measured before the vertices may move to `out`.
    boxes_.clear();
    for (const DrawBatch& batch : drawn.Batches()) boxes_.push_back(Bounds(batch));
    // Decided once, before anything is appended, since `out` is no longer empty afterwards.
    bool adopt = out.Vertices().empty();
    if (adopt) out.AdoptVertices(drawn);
    for (std::size_t g = 0; g < groupStarts.size(); ++g) {
        std::size_t first = groupStarts[g];
        std::size_t end = g + 1 < groupStarts.size() ? groupStarts[g + 1] : count;
        if (first < end) MergeGroup(drawn, first, end, out, adopt);
        out.EndBatch();
    }
}

void BatchOrder::MergeGroup(const DrawList& drawn, std::size_t first, std::size_t end, DrawList& out,
                            bool adopted) {
    const auto& batches = drawn.Batches();
    // The work grows with the square of the count: 512 batches already mean up to 130816 pairs.
    if (end - first > kMostBatchesReordered) {
        for (std::size_t b = first; b < end; ++b) Append(drawn, batches[b], out, adopted);
        return;
    }
    elements_.clear();
    kinds_.clear();
    for (std::size_t b = first; b < end; ++b) {
        const DrawBatch& batch = batches[b];
        auto kind = std::find_if(kinds_.begin(), kinds_.end(),
                                 [&](const DrawBatch* k) { return SameKind(*k, batch); });
        if (kind == kinds_.end()) kind = kinds_.insert(kinds_.end(), &batch);
        Element element{b, boxes_[b], 0, int(kind - kinds_.begin())};
        // Drawn after everything it overlaps; level with an overlapped batch of its own kind.
        for (const Element& below : elements_) {
            const Box &a = element.box, &c = below.box;
            // Strict comparisons, so boxes that merely share an edge do not overlap.
            bool overlaps = a.left < c.right && c.left < a.right && a.top < c.bottom && c.top < a.bottom;
            if (overlaps)
                element.depth = std::max(element.depth, below.depth + (below.kind == element.kind ? 0 : 1));
        }
        elements_.push_back(element);
    }
    // Icon, label on it, second icon, its label get depths 0, 1, 0, 1 and come out as icon, icon,
    // label, label. Batches of different kinds at one depth never overlap, so sorting them by kind
    // is harmless. Overlapping ones of the same kind may share a depth, and the stable sort keeps
    // their order.
    std::stable_sort(elements_.begin(), elements_.end(), [](const Element& a, const Element& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.kind < b.kind;
    });
    for (const Element& element : elements_) Append(drawn, batches[element.batch], out, adopted);
}

}  // namespace engine
