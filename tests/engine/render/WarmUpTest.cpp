#include "engine/render/passes/WarmUp.h"
#include "engine/input/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePainter.h"
#include "engine/render/ModelFile.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Texture.h"
#include "engine/render/lighting/RenderSettings.h"
#include "support/TestWorld.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <numeric>

namespace pw {
namespace {

TEST(WarmUp, EachRoundAdmitsOneStandInUntilEveryOneHasBeenAdmitted) {
    WarmUp warmUp(Quality::WithoutACard());
    std::array<std::size_t, 7> totals{};
    int rounds = 0;
    // The bound turns a warm-up that never finishes into a failure of the IsDone check below
    // instead of a hang.
    for (; rounds < 1000; ++rounds) {
        warmUp.BeginRound();
        // A fresh queue each round, so that its size counts that round's shapes alone.
        RenderQueue queue;
        // In the order in which the passes take them.
        const std::array<std::size_t, 7> inRound{warmUp.Admitted(warmUp.casters).size(),
                                                 warmUp.Admitted(warmUp.surfaces).size(),
                                                 warmUp.Admitted(warmUp.skies).size(),
                                                 warmUp.Admitted(warmUp.outlined).size(),
                                                 (warmUp.AdmitShapes(queue), queue.shapes.size()),
                                                 warmUp.Admitted(warmUp.smoothing).size(),
                                                 warmUp.AdmittedOverlay().batches.size()};
        // Braces evaluate their elements from left to right, so the kinds were asked for in the
        // order listed. A round that admits nothing before the end fails here as surely as one
        // that admits two.
        ASSERT_EQ(std::accumulate(inRound.begin(), inRound.end(), std::size_t{0}), 1u) << "round " << rounds;
        std::ranges::transform(totals, inRound, totals.begin(), std::plus<>());
        if (warmUp.IsDone()) {
            break;
        }
    }
    EXPECT_TRUE(warmUp.IsDone());
    EXPECT_EQ(totals[0], warmUp.casters.size());
    EXPECT_EQ(totals[1], warmUp.surfaces.size());
    EXPECT_EQ(totals[2], warmUp.skies.size());
    EXPECT_EQ(totals[3], warmUp.outlined.size());
    // Shapes and the overlay are counted from what they put out, with no list to compare against,
    // so it is enough that some came.
    EXPECT_GT(totals[4], 0u);
    EXPECT_EQ(totals[5], warmUp.smoothing.size());
    EXPECT_GT(totals[6], 0u);
}

/// A lit square that casts a shadow on another, and a blended one, at each quality. The camera keeps what was drawn
/// before it, so a stand-in that left a pixel would show.
class WarmingUp : public testing::TestWithParam<Quality> {
protected:
    WarmingUp() {
        Display::Resize({64, 64});
        world.WriteAsset("Square.glb", ModelFile::Pack(ModelFile::SQUARE));
        world.Build(R"({"position": [0, 0, -10], "Camera": {"background": "NOTHING"}})");
        world.Build(R"({"rotation": [30, 45, 0], "Light": {"shadowStrength": 1}})");
        world.Build(R"({"from": "Square", "position": [0, 0, 2], "scale": 6})");
        world.Build(R"({"from": "Square", "position": [1, 1, 0]})");
        world.Build(R"({"from": "Square", "position": [-1, -1, -1], "overrides": {"Face": {"MeshRenderer":
            {"materials": {"Plain": {"blend": "ALPHA", "color": "#ffffff80"}}}}}})");
        // The squares' centres lie 9 to 12 units along z from the camera, well within this
        // distance.
        RenderSettings::Get().shadowDistance = 30;
    }

    std::vector<std::uint8_t> Draw() {
        world.Get().Tick([&] { painter.DrawOffscreen(); });
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return painter.ReadOffscreen()->CopyPixels();
    }

    TestWorld world;
    // Members are built in this order and destroyed in reverse, so the context is there for the
    // painter's whole life.
    OffscreenContext context;
    FramePainter painter{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, WarmingUp, testing::Values(Quality(), Quality::WithoutACard()),
                         [](const auto& test) { return test.index == 0 ? "Card" : "Software"; });

TEST_P(WarmingUp, ChangesNeitherThePicturesNorTheirCountsAndEnds) {
    const std::vector<std::uint8_t> cold = Draw();
    // Taken as a copy before the request, since later pictures change what the painter reports.
    const FrameStatistics counts = painter.Statistics();
    FramePainter::WarmUp();
    EXPECT_TRUE(Draw() == cold);
    EXPECT_TRUE(painter.IsWarmingUp()) << "from the picture after the one that saw the request";
    int pictures = 0;
    for (; painter.IsWarmingUp() && pictures < 500; ++pictures) {
        ASSERT_TRUE(Draw() == cold) << "picture " << pictures;
        EXPECT_EQ(painter.Statistics().drawCalls, counts.drawCalls);
        EXPECT_EQ(painter.Statistics().triangles, counts.triangles);
    }
    EXPECT_FALSE(painter.IsWarmingUp());
    FramePainter::WarmUp();
    // A request is noticed while drawing, so one more picture is needed before the check means
    // anything.
    Draw();
    EXPECT_FALSE(painter.IsWarmingUp()) << "a painter warms up once";
}

TEST_P(WarmingUp, IsForThePaintersThatWereThereWhenItWasAskedFor) {
    FramePainter::WarmUp();
    // Built after the request, unlike the fixture's painter. Both then draw one picture, so the
    // time of their making is what sets them apart.
    FramePainter late{GetParam()};
    for (FramePainter* each : {&painter, &late}) {
        world.Get().Tick([&] { each->DrawOffscreen(); });
    }
    EXPECT_TRUE(painter.IsWarmingUp());
    EXPECT_FALSE(late.IsWarmingUp());
}

} // namespace
} // namespace pw
