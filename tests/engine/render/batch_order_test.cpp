/*
 * Checks how BatchOrder joins the batches of a draw list: batches of one texture may gather into
 * one as long as quads that overlap keep their order. The tests build a list from squares, hand it
 * to Merge with the batch indices at which its groups start, and read back the sequence of
 * textures. The squares' positions decide the outcome, so moving one can change the expected
 * batches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/batch_order.h"

namespace engine::testing {
namespace {

void AddSquare(DrawList& list, TextureId texture, float x, float y, float size = 10) {
    const Vertex corners[4] = {{x, y + size, 255, 255, 255, 255, 0, 1},
                               {x, y, 255, 255, 255, 255, 0, 0},
                               {x + size, y, 255, 255, 255, 255, 1, 0},
                               {x + size, y + size, 255, 255, 255, 255, 1, 1}};
    list.AddQuad(texture, BlendMode::Alpha, std::nullopt, corners);
}

std::vector<TextureId> Textures(const DrawList& list) {
    std::vector<TextureId> textures;
    for (const DrawBatch& batch : list.Batches()) textures.push_back(batch.texture);
    return textures;
}

TEST(BatchOrder, SeparateElementsOfOneKindJoinButOverlapsKeepTheirOrder) {
    // A row of cells, each a frame (texture 1) with a label on it (texture 2).
    DrawList drawn;
    for (int cell = 0; cell < 5; ++cell) {
        AddSquare(drawn, 1, cell * 20.0f, 0, 15);
        AddSquare(drawn, 2, cell * 20.0f + 2, 2, 8);
    }
    AddSquare(drawn, 1, 0, 0, 200);  // a cover over everything, from the first texture
    // Neighbouring quads differ in texture throughout, so no two share a batch yet: 5 cells of 2
    // quads and the cover make 11.
    ASSERT_EQ(drawn.Batches().size(), 11u);
    const std::size_t oneGroup[] = {0};
    // The sizes are read before the merge, so the checks below do not depend on what Merge leaves
    // in the drawn list.
    const std::size_t indices = drawn.Indices().size(), vertices = drawn.Vertices().size();
    DrawList merged;
    BatchOrder().Merge(drawn, oneGroup, merged);
    EXPECT_EQ(Textures(merged), (std::vector<TextureId>{1, 2, 1}));
    EXPECT_EQ(merged.Indices().size(), indices);
    EXPECT_EQ(merged.Vertices().size(), vertices);
    // The frames come first, and the last quad drawn is still the cover.
    EXPECT_FLOAT_EQ(merged.Vertices()[merged.Indices().back()].x, 200);

    // Into a list that holds something already, the vertices are copied instead.
    DrawList again;
    for (int cell = 0; cell < 3; ++cell) {
        AddSquare(again, 1, cell * 20.0f, 0, 15);
        AddSquare(again, 2, cell * 20.0f + 2, 2, 8);
    }
    DrawList busy;
    AddSquare(busy, 5, 500, 500);
    BatchOrder().Merge(again, oneGroup, busy);
    EXPECT_EQ(Textures(busy), (std::vector<TextureId>{5, 1, 2}));
    // Three cells of 2 quads join the one already there: 7 * 4 = 28 vertices.
    EXPECT_EQ(busy.Vertices().size(), 28u);
    // The last label starts at 2 * 20 + 2 = 42 and is 8 wide, so 50 is its right edge. The copied
    // indices must point past the first 4 vertices to reach it.
    EXPECT_FLOAT_EQ(busy.Vertices()[busy.Indices().back()].x, 50);
}

TEST(BatchOrder, AHugeGroupKeepsItsOrder) {
    DrawList drawn;
    // The squares are 10 wide and 20 apart, so nothing overlaps and two batches would do. That 600
    // remain shows that a group of this size is passed through unmerged.
    for (int i = 0; i < 600; ++i) AddSquare(drawn, 1 + i % 2, i * 20.0f, 0);
    const std::size_t oneGroup[] = {0};
    DrawList merged;
    BatchOrder().Merge(drawn, oneGroup, merged);
    EXPECT_EQ(merged.Batches().size(), 600u);
}

TEST(BatchOrder, BatchesNeverLeaveTheirGroup) {
    DrawList drawn;
    AddSquare(drawn, 1, 0, 0);
    AddSquare(drawn, 2, 50, 0);
    drawn.EndBatch();
    AddSquare(drawn, 1, 100, 0);
    // Batches 0 and 1 form the first group and batch 2 the second. The last square overlaps
    // nothing and shares texture 1 with the first, so the group border alone keeps them apart.
    const std::size_t groups[] = {0, 2};
    DrawList merged;
    BatchOrder().Merge(drawn, groups, merged);
    EXPECT_EQ(Textures(merged), (std::vector<TextureId>{1, 2, 1}));
}

}  // namespace
}  // namespace engine::testing
