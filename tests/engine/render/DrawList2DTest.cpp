/*
 * Checks which rows of a picture a 2D draw list may touch, given the height of the picture and the
 * gap below which two ranges are joined. AddTriangle() writes batches, indices and vertices
 * straight into the list, so no drawing is needed. The expected ranges are whole rows in rising
 * order, held to the picture and to the clip of each batch.
 */
#include "engine/render/DrawList2D.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using Rows = DrawList2D::Rows;

constexpr Rect UNCLIPPED{Vec2(-1e4f), Vec2(1e4f)};

/// A batch of its own, of one triangle whose corners span these heights.
void AddTriangle(DrawList2D& list, float low, float high, const Rect& clip = UNCLIPPED) {
    // Indices count from the start of the whole list, so the new corners are numbered from its
    // present size.
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    list.batches.push_back({nullptr, clip, static_cast<std::uint32_t>(list.indices.size()), 3});
    list.indices.insert(list.indices.end(), {first, first + 1, first + 2});
    list.vertices.push_back({.position = {0, low}});
    list.vertices.push_back({.position = {50, high}});
    list.vertices.push_back({.position = {100, (low + high) / 2}});
}

TEST(DrawList2DTest, CoveredRowsAreWholeRowsThatTheTrianglesMayTouch) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> spans;
        std::vector<Rows> rows;
    };
    // With a gap of 32, the 20 rows between 40 and 60 are too few to keep two ranges apart. Parts
    // of rows round outwards, 10.5 to 10 and 20.2 to 21. The spans need not come in order.
    const std::vector<Case> cases{
        {"nothing", {}, {}},
        {"a part of a row counts as all of it", {{10.5f, 20.2f}}, {{10, 21}}},
        {"apart by the gap or more", {{900, 960}, {0, 40}}, {{0, 40}, {900, 960}}},
        {"closer than the gap are joined", {{0, 40}, {60, 100}}, {{0, 100}}},
        {"overlapping and inside each other", {{100, 300}, {150, 200}, {250, 400}}, {{100, 400}}},
        {"held to the picture", {{-30, 10}, {950, 1200}}, {{0, 10}, {950, 960}}},
        {"off the picture", {{-50, -10}, {970, 990}}, {}},
    };
    for (const Case& c : cases) {
        DrawList2D list;
        for (const auto& [low, high] : c.spans) {
            AddTriangle(list, low, high);
        }
        EXPECT_EQ(list.CoveredRows(960, 32), c.rows) << c.what;
    }
}

TEST(DrawList2DTest, CoveredRowsEndAtTheClipOfEachBatch) {
    DrawList2D list;
    // A scrolled list: its rows run far past the box that shows them.
    AddTriangle(list, 0, 900, {{0, 300}, {540, 500.5f}});
    AddTriangle(list, 850, 870, {{0, 0}, {0, 0}}); // clipped away whole
    // The triangle alone would cover 0 to 900; its clip cuts that to 300 and 500.5, which rounds
    // out to 501.
    EXPECT_THAT(list.CoveredRows(960, 32), testing::ElementsAre(Rows{300, 501}));
}

} // namespace
} // namespace pw
