#include "engine/render/SceneScaler.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using Milliseconds = SceneScaler::Milliseconds;

/// A renderer whose frame costs a fixed time and a time for each of the scene's pixels, with some jitter.
struct Renderer {
    float fixed;
    float whole; // the pixels' share of a frame at the full size

    Milliseconds Frame(float scale, int frame) const {
        const float jitter = 1 + 0.04f * static_cast<float>(frame * 7 % 5 - 2);
        return Milliseconds((fixed + whole * scale * scale) * jitter);
    }
};

/// Frames drawn in turn, each measured at the scale that it was drawn at. Returns how often the scale changed.
int DrawFrames(SceneScaler& scaler, const Renderer& renderer, int frames) {
    int changes = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const float before = scaler.Scale();
        scaler.Measure(renderer.Frame(before, frame));
        changes += scaler.Scale() != before ? 1 : 0;
    }
    return changes;
}

TEST(SceneScaler, SettlesAtTheLargestScaleThatFitsTheBudgetAndStaysThere) {
    struct Case {
        Renderer renderer;
        float smallest;
        float settled; // at least this, and within the budget unless it is the smallest
    };
    for (const auto& [renderer, smallest, settled] : {
             Case{{2, 6}, 0.5f, 1},        // cheap enough whole
             Case{{2, 12}, 0.5f, 0.75f},   // needs fewer pixels
             Case{{3, 40}, 0.5f, 0.5f},    // cannot fit, and goes no lower than the smallest
             Case{{1, 30}, 0.28f, 0.5f},   // a large window goes lower
             Case{{10.5f, 1}, 0.5f, 0.5f}, // pixels are not what costs
         }) {
        SceneScaler scaler(Milliseconds(11));
        scaler.SetBounds(smallest, 1);
        DrawFrames(scaler, renderer, 600);
        const float scale = scaler.Scale();
        EXPECT_GE(scale, settled) << renderer.whole;
        EXPECT_GE(scale, smallest);
        if (scale > smallest) {
            EXPECT_LE(renderer.fixed + renderer.whole * scale * scale, 11.0f) << renderer.whole;
        }
        EXPECT_EQ(DrawFrames(scaler, renderer, 600), 0) << "it keeps swinging at " << renderer.whole;
        EXPECT_EQ(scaler.Scale(), scale);
    }
}

TEST(SceneScaler, GrowsBackWhenTheLoadLifts) {
    SceneScaler scaler(Milliseconds(11));
    scaler.SetBounds(0.5f, 1);
    EXPECT_EQ(scaler.Scale(), 1);
    DrawFrames(scaler, {4, 25}, 300);
    EXPECT_LT(scaler.Scale(), 0.6f);
    DrawFrames(scaler, {2, 6}, 600);
    EXPECT_EQ(scaler.Scale(), 1);
}

TEST(SceneScaler, IgnoresASingleSlowFrame) {
    SceneScaler scaler(Milliseconds(11));
    scaler.SetBounds(0.5f, 1);
    for (int frame = 0; frame < 100; ++frame) {
        scaler.Measure(Milliseconds(frame % 30 == 29 ? 200 : 8));
    }
    EXPECT_EQ(scaler.Scale(), 1);
}

TEST(SceneScaler, KeepsWithinBoundsThatChange) {
    SceneScaler scaler(Milliseconds(11));
    scaler.SetBounds(0.5f, 1);
    DrawFrames(scaler, {3, 40}, 300);
    EXPECT_EQ(scaler.Scale(), 0.5f);
    scaler.SetBounds(0.7f, 1);
    EXPECT_GE(scaler.Scale(), 0.7f);
    scaler.SetBounds(0.25f, 0.4f);
    EXPECT_LE(scaler.Scale(), 0.4f);
    // A scale at the largest follows it.
    DrawFrames(scaler, {1, 1}, 300);
    scaler.SetBounds(0.25f, 0.8f);
    EXPECT_EQ(scaler.Scale(), 0.8f);
}

} // namespace
} // namespace pw
