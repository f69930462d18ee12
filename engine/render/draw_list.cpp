#include "engine/render/draw_list.h"

namespace engine {

namespace {

// Two triangles over corners given bottom-left, top-left, top-right, bottom-right.
constexpr std::uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::AddQuad(TextureId texture, BlendMode blend, const std::optional<ClipRect>& clip,
                       const Vertex (&corners)[4]) {
    AddTriangles(texture, blend, clip, corners, 4, kQuadIndices, 6);
}

void DrawList::AddTriangles(TextureId texture, BlendMode blend, const std::optional<ClipRect>& clip,
                            const Vertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                            std::size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) return;
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
        batches_.back().clip != clip) {
        batches_.push_back({texture, blend, clip, std::uint32_t(indices_.size()), 0});
    }
    auto base = std::uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    batches_.back().indexCount += std::uint32_t(indexCount);
}

}  // namespace engine
