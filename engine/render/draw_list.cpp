#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

namespace {

// Two triangles over corners given bottom-left, top-left, top-right, bottom-right.
constexpr std::uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// The box is grown in locals and stored once: stores into the batch might alias the vertices, so
// growing it in place would write it back after every vertex.
inline void Cover(DrawBatch& batch, const Vertex* vertices, std::size_t count) {
    float left = batch.left, right = batch.right, top = batch.top, bottom = batch.bottom;
    for (std::size_t i = 0; i < count; ++i) {
        left = std::min(left, vertices[i].x);
        right = std::max(right, vertices[i].x);
        top = std::min(top, vertices[i].y);
        bottom = std::max(bottom, vertices[i].y);
    }
    batch.left = left;
    batch.right = right;
    batch.top = top;
    batch.bottom = bottom;
}

inline bool Takes(const DrawBatch& batch, TextureId texture, BlendMode blend,
                  const std::optional<ClipRect>& clip) {
    return batch.texture == texture && batch.blend == blend && batch.clip == clip;
}

void Cover(DrawBatch& batch, const DrawBatch& other) {
    batch.left = std::min(batch.left, other.left);
    batch.right = std::max(batch.right, other.right);
    batch.top = std::min(batch.top, other.top);
    batch.bottom = std::max(batch.bottom, other.bottom);
}

}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    sealed_ = false;
}

void DrawList::OpenBatch(TextureId texture, BlendMode blend, const std::optional<ClipRect>& clip) {
    if (!sealed_ && !batches_.empty() && Takes(batches_.back(), texture, blend, clip)) return;
    DrawBatch& batch = batches_.emplace_back();
    batch.texture = texture;
    batch.blend = blend;
    batch.clip = clip;
    batch.firstIndex = std::uint32_t(indices_.size());
    sealed_ = false;
}

// Most of a frame is quads, a few thousand of them: appended one element at a time, since a
// ranged insert costs several times as much for so few.
void DrawList::AddQuad(TextureId texture, BlendMode blend, const std::optional<ClipRect>& clip,
                       const Vertex (&corners)[4]) {
    // Most quads join the batch before them, so that test is made here without a call.
    if (sealed_ || batches_.empty() || !Takes(batches_.back(), texture, blend, clip))
        OpenBatch(texture, blend, clip);
    const auto base = std::uint32_t(vertices_.size());
    for (const Vertex& corner : corners) vertices_.push_back(corner);
    for (std::uint32_t index : kQuadIndices) indices_.push_back(base + index);
    DrawBatch& batch = batches_.back();
    batch.indexCount += 6;
    Cover(batch, corners, 4);
}

void DrawList::AddTriangles(TextureId texture, BlendMode blend, const std::optional<ClipRect>& clip,
                            const Vertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                            std::size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) return;
    OpenBatch(texture, blend, clip);
    auto base = std::uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.reserve(indices_.size() + indexCount);
    for (std::size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    DrawBatch& batch = batches_.back();
    batch.indexCount += std::uint32_t(indexCount);
    Cover(batch, vertices, vertexCount);
}

void DrawList::AppendBatch(const DrawList& from, const DrawBatch& batch) {
    if (batch.indexCount == 0) return;
    const std::uint32_t* indices = from.indices_.data() + batch.firstIndex;
    // A batch's vertices lie together: they were appended with its quads.
    auto [low, high] = std::minmax_element(indices, indices + batch.indexCount);
    std::uint32_t first = *low;
    OpenBatch(batch.texture, batch.blend, batch.clip);
    auto base = std::uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), from.vertices_.begin() + first, from.vertices_.begin() + *high + 1);
    for (std::uint32_t i = 0; i < batch.indexCount; ++i) indices_.push_back(base + indices[i] - first);
    batches_.back().indexCount += batch.indexCount;
    Cover(batches_.back(), batch);
}

void DrawList::AdoptVertices(DrawList& from) {
    vertices_.clear();
    std::swap(vertices_, from.vertices_);
}

void DrawList::AppendAdoptedBatch(const DrawList& from, const DrawBatch& batch) {
    if (batch.indexCount == 0) return;
    OpenBatch(batch.texture, batch.blend, batch.clip);
    const std::uint32_t* indices = from.indices_.data() + batch.firstIndex;
    indices_.insert(indices_.end(), indices, indices + batch.indexCount);
    batches_.back().indexCount += batch.indexCount;
    Cover(batches_.back(), batch);
}

}  // namespace engine
