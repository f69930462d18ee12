#pragma once
// What one frame puts on screen: textured triangles in batches, in screen pixels (y down), each
// batch with one texture, one blend mode and an optional clip rectangle.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

using TextureId = std::uint32_t;  // 0: no texture (plain colour)

struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

enum class BlendMode : std::uint8_t { Alpha, Additive };

struct ClipRect {
    int x, y, w, h;  // screen pixels, y down
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

struct DrawBatch {
    TextureId texture = 0;
    BlendMode blend = BlendMode::Alpha;
    std::optional<ClipRect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    // The screen box of its vertices (before clipping), kept as they are added.
    float left = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest(), bottom = std::numeric_limits<float>::lowest();
};

class DrawList {
public:
    void Clear();
    // Appends a quad (corners in order bottom-left, top-left, top-right, bottom-right), merging it
    // into the last batch when texture, blend and clip agree.
    void AddQuad(TextureId texture, BlendMode blend, const std::optional<ClipRect>& clip,
                 const Vertex (&corners)[4]);
    void AddTriangles(TextureId texture, BlendMode blend, const std::optional<ClipRect>& clip,
                      const Vertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                      std::size_t indexCount);
    // Appends one batch of another list (its triangles and their vertices).
    void AppendBatch(const DrawList& from, const DrawBatch& batch);
    // For an empty list: takes the vertices of `from` (which gets this list's spare storage), so that
    // batches of `from` can then be appended by their indices alone.
    void AdoptVertices(DrawList& from);
    // Appends a batch of the list whose vertices this one adopted.
    void AppendAdoptedBatch(const DrawList& from, const DrawBatch& batch);
    // The next quad starts a batch of its own, whatever it shares with the last.
    void EndBatch() { sealed_ = true; }

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawBatch>& Batches() const { return batches_; }

private:
    // Starts a batch unless the last one takes these quads.
    void OpenBatch(TextureId texture, BlendMode blend, const std::optional<ClipRect>& clip);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawBatch> batches_;
    bool sealed_ = false;
};

}  // namespace engine
