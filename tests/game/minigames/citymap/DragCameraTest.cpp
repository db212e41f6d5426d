/*
 * Feeds pointer and touch input to a map camera in a bare world and checks how it pans, zooms and
 * glides. Input is fed first and takes effect in the step after it, so each gesture alternates
 * feeding and stepping.
 */
#include "game/minigames/citymap/DragCamera.h"
#include "engine/input/Display.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

/// A map camera looking straight along +z from above, in a square of 40 m.
struct CameraRig {
    CameraRig() {
        camera = world
                     .Build(R"({"Camera": {"orthographic": true, "orthographicSize": 10},
            "DragCamera": {"cam": ".", "offset": [-5, 0, -5], "minX": -20, "maxX": 20, "minZ": -20, "maxZ": 20,
                           "minDragSpeed": [30, 30], "maxDragSpeed": [60, 60]}})")
                     ->GetComponent<DragCamera>();
        world.Step();
    }

    Vec3 Position() const { return camera->Object().Position(); }
    /// Screen widths from the middle of the screen.
    static Vec2 At(Vec2 offset) { return (Vec2(0.5f, 0.5f) + offset) * Display::Width(); }

    TestWorld world;
    Ref<DragCamera> camera;
};

TEST(DragCamera, PansOnlyBeyondTheThresholdAndGlidesOnWithDecay) {
    CameraRig rig;
    Input::FeedPointerDown(CameraRig::At({0, 0}));
    rig.world.Step();
    Input::FeedPointerMove(CameraRig::At({0.08f, 0}));
    rig.world.Step();
    Input::FeedPointerUp(CameraRig::At({0.08f, 0}));
    rig.world.Step(10);
    EXPECT_EQ(rig.Position(), Vec3(0)) << "a press that stays within a tenth of the screen never pans";

    Input::FeedPointerDown(CameraRig::At({0, 0}));
    rig.world.Step();
    for (int step = 1; step <= 5; ++step) {
        // Moves by 0.05 a step up to 0.25, so the threshold of 0.1 is passed on the third.
        Input::FeedPointerMove(CameraRig::At({0.05f * static_cast<float>(step), 0}));
        rig.world.Step();
    }
    EXPECT_LT(rig.Position().x, 0) << "the map follows the finger";
    Input::FeedPointerUp(CameraRig::At({0.25f, 0}));
    rig.world.Step();
    const Vec3 released = rig.camera->Velocity();
    rig.world.Step(10);
    // The speed keeps nine tenths of itself each step, so about 35% is left after ten.
    EXPECT_NEAR(rig.camera->Velocity().x, released.x * std::pow(0.9f, 10.0f), 1e-3f);
    EXPECT_LT(rig.camera->Velocity().x, 0);
}

TEST(DragCamera, PinchKeepsTheZoomWithinItsLimits) {
    CameraRig rig;
    const Camera& lens = *rig.camera->Object().GetComponent<Camera>();
    // Both distances are pixels from the middle to one finger, so 10 to 250 widens the gap from 20
    // to 500. The step between down and move lets the camera see the starting gap before it
    // changes.
    const auto pinch = [&](float from, float to) {
        const Vec2 middle = Display::Size() * 0.5f;
        Input::FeedTouchDown(0, middle - Vec2(from, 0));
        Input::FeedTouchDown(1, middle + Vec2(from, 0));
        rig.world.Step();
        Input::FeedTouchMove(0, middle - Vec2(to, 0));
        Input::FeedTouchMove(1, middle + Vec2(to, 0));
        rig.world.Step();
        Input::FeedTouchUp(1, middle + Vec2(to, 0));
        Input::FeedTouchUp(0, middle - Vec2(to, 0));
        rig.world.Step(2);
    };
    pinch(10, 250);
    EXPECT_FLOAT_EQ(lens.OrthographicSize(), rig.camera->MinZoom()) << "fingers apart zoom in";
    pinch(250, 5);
    EXPECT_GT(lens.OrthographicSize(), rig.camera->MinZoom());
    pinch(250, 5);
    // Repeated past what is needed to zoom out, so that the limit and not the gesture decides the
    // final size.
    pinch(250, 5);
    EXPECT_FLOAT_EQ(lens.OrthographicSize(), rig.camera->MaxZoom());
    EXPECT_EQ(rig.Position(), Vec3(0)) << "a pinch does not pan";
}

TEST(DragCamera, GlidesToAClampedTargetAndAnOverrideReplacesTheArrival) {
    CameraRig rig;
    int first = 0;
    int second = 0;
    // 100 is clamped to 20, and the offset of -5 then puts the camera at 15. The height of 3 in
    // the target is ignored.
    rig.camera->LerpToWorldPos({100, 3, 0}, [&] { ++first; });
    rig.camera->LerpToWorldPos({0, 0, 10}, [&] { ++second; }); // dropped: a glide is running
    rig.world.StepSeconds(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(rig.Position(), Vec3(20 - 5, 0, -5)) << "the target is clamped, then offset, at the camera's height";

    rig.camera->LerpToWorldPos({0, 0, 0}, [&] { ++first; });
    rig.world.StepSeconds(0.5f);
    rig.camera->LerpToWorldPos({-10, 0, 10}, [&] { ++second; }, true);
    // 0.9 s after the replaced glide began but only 0.4 s into the new one, so a leftover arrival
    // of the old glide would show here.
    rig.world.StepSeconds(0.4f);
    EXPECT_EQ(first, 1) << "the replaced glide neither arrives nor calls back";
    EXPECT_EQ(second, 0) << "nor does it end the new glide early";
    rig.world.StepSeconds(0.5f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(rig.Position(), Vec3(-15, 0, 5));
    // -100 is clamped to -20, and the offset would give -25. The expected -20 shows that the
    // camera's own place is held within the limits too.
    EXPECT_EQ(rig.camera->SnapToWorldPos({-100, 0, 0}), Vec3(-20, 0, -5));
}

} // namespace
} // namespace pw
