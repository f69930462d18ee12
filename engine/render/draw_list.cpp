#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

namespace {

// Two triangles over corners given bottom-left, top-left, top-right, bottom-right.
constexpr std::uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

void Cover(DrawBatch& batch, const Vertex* vertices, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        batch.left = std::min(batch.left, vertices[i].x);
        batch.right = std::max(batch.right, vertices[i].x);
        batch.top = std::min(batch.top, vertices[i].y);
        batch.bottom = std::max(batch.bottom, vertices[i].y);
    }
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
    if (!sealed_ && !batches_.empty() && batches_.back().texture == texture &&
        batches_.back().blend == blend && batches_.back().clip == clip) {
        return;
    }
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
