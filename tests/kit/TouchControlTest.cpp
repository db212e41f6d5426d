/*
 * Feeds one finger to the stick, drag and offset controls and checks what they report to a
 * registered controllable. A press, move or lift is queued on Input and takes effect in the
 * following world step. Puppet stands in for the controlled object: it keeps the last offset in
 * pixels and counts starts and stops.
 */
#include "engine/input/Display.h"
#include "engine/input/Input.h"
#include "kit/touch/DragControl.h"
#include "kit/touch/OffsetControl.h"
#include "kit/touch/VirtualJoystick.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

struct Puppet : Component, IJoyControllable, IOffsetControllable, IDragControllable {
    // Offsets arrive as fractions of the display width, so on the 1080 wide display 0.3 is read as
    // 324 pixels.
    void ControlChanged(Vec2 offset) override { pixels = RoundToInt(offset.x * Display::Width()); }
    void ControlStop() override { ++stops; }
    void ControlStart() override { ++starts; }

    std::optional<int> pixels;
    int starts = 0;
    int stops = 0;
};

class TouchControlTest : public testing::Test {
protected:
    static constexpr Vec2 PRESS{100, 500};

    TouchControlTest() {
        Display::Resize({1080, 1920});
        // The canvas is built by a member initializer, before the display is resized; this runs a
        // frame at the new size before the first press.
        m_world.Step();
    }

    void Press() {
        Input::FeedPointerDown(PRESS);
        m_world.Step();
    }

    void Lift() {
        Input::FeedPointerUp(PRESS);
        m_world.Step();
    }

    // Moves to a distance from the press point, not from the last position. Emptying the field
    // tells no report at all, nullopt, from a report of 0.
    std::optional<int> DragTo(float pixels) {
        Input::FeedPointerMove(PRESS + Vec2(pixels, 0));
        m_world.Step();
        return std::exchange(m_puppet->pixels, std::nullopt);
    }

    TestWorld m_world;
    Ref<SceneObject> m_canvas = m_world.Build(R"({"Canvas": {}, "children": [
        {"name": "Area", "RectTransform": {"anchor": "STRETCH"}, "TouchArea": {}}]})");
    Ref<Puppet> m_puppet = m_world.Add<Puppet>();
    Ref<VirtualJoystick> m_stick = m_world.Add<VirtualJoystick>();
};

TEST_F(TouchControlTest, TheStickLeavesItsDeadZoneOnceAndIsDraggedAlong) {
    m_stick->RegisterControllable(m_puppet);
    Press();
    EXPECT_EQ(m_puppet->starts, 1);
    // Still within the dead zone. Once 60 has left it, even 20 is reported.
    EXPECT_EQ(DragTo(40), std::nullopt);
    EXPECT_EQ(DragTo(60), 60);
    EXPECT_EQ(DragTo(20), 20);
    // The stick reaches at most 0.3 of the width, 324 pixels. Its centre is pulled along by the
    // other 216, so a finger at 216 then reads 0.
    EXPECT_EQ(DragTo(540), 324);
    EXPECT_EQ(DragTo(216), 0);
    Lift();
    EXPECT_EQ(m_puppet->stops, 1);
    EXPECT_EQ(DragTo(300), std::nullopt);
}

TEST_F(TouchControlTest, ADragReportsEachFramesMovement) {
    m_world.Add<DragControl>()->RegisterControllable(m_puppet);
    Press();
    EXPECT_EQ(DragTo(40), std::nullopt);
    // The first report covers the whole way from the press, including the 40 held back; later ones
    // give only the change since the last frame.
    EXPECT_EQ(DragTo(60), 60);
    EXPECT_EQ(DragTo(70), 10);
    EXPECT_EQ(DragTo(70), 0);
}

TEST_F(TouchControlTest, AnOffsetIsMeasuredFromThePressPointWhichNeverFollowsButCanBeReset) {
    const Ref<OffsetControl> control = m_world.Add<OffsetControl>();
    control->RegisterControllable(m_puppet);
    Press();
    EXPECT_EQ(m_puppet->starts, 1);
    EXPECT_EQ(DragTo(40), std::nullopt);
    EXPECT_EQ(DragTo(540), 540) << "unlike the stick's, the press point stays put";
    EXPECT_EQ(DragTo(20), 20);
    // The finger's present place, 20, becomes the new zero, so 120 reads as 100.
    control->ResetOffset();
    EXPECT_EQ(DragTo(120), 100);
    Lift();
    EXPECT_EQ(m_puppet->stops, 1);

    // It follows presses while disabled, and reports once enabled again.
    control->SetEnabled(false);
    Press();
    EXPECT_EQ(DragTo(300), std::nullopt);
    control->SetEnabled(true);
    EXPECT_EQ(DragTo(200), 200);
    control->SetEnabled(false);
    Lift();
    // Disabling and lifting together count as one stop.
    EXPECT_EQ(m_puppet->stops, 2);
    control->SetEnabled(true);
    EXPECT_EQ(DragTo(300), std::nullopt);
}

TEST_F(TouchControlTest, DisablingEitherEndStopsAHeldPressOnce) {
    m_stick->RegisterControllable(m_puppet);
    for (int stops = 0; SceneObject * object : {&m_stick->Object(), m_canvas.Get()}) {
        Press();
        object->SetActive(false);
        // The stop comes at once, without a step; the lift and the enabling that follow must not
        // add another.
        EXPECT_EQ(m_puppet->stops, ++stops);
        Lift();
        object->SetActive(true);
        EXPECT_EQ(m_puppet->stops, stops);
    }
}

TEST_F(TouchControlTest, AControllableThatGoesWhileHeldLeavesNoPressBehind) {
    // The stick is disabled before the lift in the first round and stays enabled in the second.
    for (const bool disables : {true, false}) {
        m_stick->RegisterControllable(m_puppet);
        Press();
        m_puppet->DestroyImmediate();
        m_stick->SetEnabled(!disables);
        Lift();
        m_puppet = m_world.Add<Puppet>();
        m_stick->SetEnabled(true);
        m_stick->RegisterControllable(m_puppet);
        // The new puppet must not inherit the old press: a move without a press reports nothing.
        EXPECT_EQ(DragTo(200), std::nullopt);
    }
}

} // namespace
} // namespace pw
