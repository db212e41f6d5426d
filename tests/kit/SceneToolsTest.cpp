/*
 * Drives small scene components through a simulated world and checks what they leave behind. Most
 * tests build objects from JSON, feed input or move things, step the world and then read a
 * component's state. Where a component answers by firing a named action, Jotter receives it and
 * keeps the words, so a single string shows which actions came and in what order.
 */
#include "base/encoding/Base64.h"
#include "engine/fields/ActionList.h"
#include "engine/fields/Fields.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"
#include "kit/data/SimplePaletteManager.h"
#include "kit/effects/ClothingFix.h"
#include "kit/scene/CameraUtils.h"
#include "kit/scene/Tags.h"
#include "kit/touch/TouchCounterRecorder.h"
#include "support/PointMatcher.h"
#include "support/TestWorld.h"

namespace pw {
namespace {

using testing::ElementsAre;

// Receives the actions that components fire by name. Words are appended without a separator, so a
// test that expects several puts a trailing space in each argument.
struct Jotter : Component {
    static void Describe(Fields<Jotter>& fields) { fields.Action("Jot", &Jotter::Jot); }
    void Jot(const std::string& word) { words += word; }

    std::string words;
};
PW_REGISTER(Jotter);

TEST(SwipeDetector, NamesOnlyLongQuickStrokes) {
    TestWorld world;
    const Ref<Jotter> jotter =
        world
            .Build(R"({"Jotter": {}, "SwipeDetector": {"onSwipeUp": [["Jot", "up"]], "onSwipeDown": [["Jot", "down"]],
        "onSwipeLeft": [["Jot", "left"]], "onSwipeRight": [["Jot", "right"]]}})")
            ->GetComponent<Jotter>();
    struct Case {
        Vec2 stroke;
        int frames;
        const char* swipe;
    };
    // The first two strokes are about 200 long and lean 30 and 60 degrees from the x axis, so the
    // larger component decides the name. A stroke towards positive x is named left and one towards
    // negative x right. The last two give nothing: one takes 9 frames instead of 6, the other is
    // only 50 long.
    for (const Case& test : {Case{{173, 100}, 6, "left"}, Case{{100, 173}, 6, "up"}, Case{{-200, 0}, 6, "right"},
                             Case{{0, -200}, 6, "down"}, Case{{200, 0}, 9, ""}, Case{{50, 0}, 1, ""}}) {
        Input::FeedPointerDown({250, 400});
        world.Step(test.frames);
        Input::FeedPointerUp(Vec2(250, 400) + test.stroke);
        world.Step();
        // Taking the words out empties the jotter, so each case sees only its own swipe.
        EXPECT_EQ(std::exchange(jotter->words, ""), test.swipe);
    }
}

TEST(TouchCounterRecorder, CountsPressesFromTheTopLeft) {
    TestWorld world;
    Display::Resize({1080, 1920});
    const Ref<TouchCounterRecorder> recorder = world.Add<TouchCounterRecorder>();
    // Made before any recording has started, this count must leave no trace in the result.
    recorder->UpdateCounter(5, 5);
    recorder->StartHeatMap(false);
    // Pointer y grows upwards while rows are counted from the top, so (1079, 1919) falls in the
    // top right cell. The last two presses lie just outside the grid, at y 0 and x 1080, and are
    // not counted.
    for (const Vec2& press : {Vec2(1079, 1919), Vec2(1079, 1919), Vec2(0, 1), Vec2(500, 0), Vec2(1080, 900)}) {
        world.Tap(press);
    }
    recorder->StopHeatMap();
    world.Tap({500, 500});
    // One byte for each cell, five to a row and ten rows: index 4 is the end of the first row, and
    // index 45 the start of the last.
    std::string expected(50, 0);
    expected[4] = 2;
    expected[45] = 1;
    EXPECT_EQ(Base64::Decode(recorder->GetBase64()), expected);

    // Starting again clears the old counts. With true, taps are ignored and only UpdateCounter
    // counts.
    recorder->StartHeatMap(true);
    world.Tap({500, 500});
    // A cell is a single byte and wraps, so 257 counts leave 1.
    for (int press = 0; press < 257; ++press) {
        recorder->UpdateCounter(0, 0);
    }
    EXPECT_EQ(Base64::Decode(recorder->GetBase64()), '\1' + std::string(49, 0));
}

TEST(SimplePaletteManager, CyclesThroughItsPalettes) {
    TestWorld world;
    for (const std::string name : {"Dawn", "Noon", "Dusk"}) {
        world.WriteAsset(name + ".json", R"({"type": "SimplePaletteScriptable"})");
    }
    world.Build(R"({"SimplePaletteManager": {"palettes": ["Dawn", "Noon", "Dusk"]}})");
    // Levels beyond the list wrap round: 7 modulo 3 is 1, the second palette.
    EXPECT_EQ(SimplePaletteManager::Instance()->GetPaletteForLevel(7)->Name(), "Noon");
}

TEST(TimeStopper, HoldsTimeUntilItGoes) {
    TestWorld world;
    Time::SetScale(0.5f);
    const Ref<SceneObject> stopper = world.Build(R"({"TimeStopper": {}, "HideCursor": {}})");
    // The stopper has already noted 0.5 when it was built. Changing the scale now shows that it
    // still forces 0 in the step, and that it later restores the noted value, not this one.
    Time::SetScale(1);
    world.Step();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Cursor::IsVisible());
    stopper->DestroyImmediate();
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST(CameraAutoFit, KeepsThePicturesShape) {
    // Both sizes give the same picture shape, about 0.561 wide to 1 high: 0.9973 * 1080 / 1920 on
    // the first display and 1080 / (0.8227 * 2340) on the second. The viewport is cut at the sides
    // or at top and bottom, and stays centred.
    for (const auto& [height, size] : {std::pair(1920, Vec2(0.9973f, 1)), {2340, {1, 0.8227f}}}) {
        TestWorld world;
        Display::Resize({1080, height});
        const Ref<Camera> camera = world.Build(R"({"Camera": {}, "CameraAutoFit": {}})")->GetComponent<Camera>();
        world.Step();
        EXPECT_LT(glm::distance(camera->Viewport().Size(), size), 0.0001f);
        EXPECT_LT(glm::distance(camera->Viewport().Center(), Vec2(0.5f)), 0.0001f);
        EXPECT_EQ(CameraUtils::PlayingOnLargeDevice(), height == 2340);
    }
}

TEST(ExecuteOnTrigger, TellsEntriesFromExitsAndFlatFromSolid) {
    TestWorld world;
    // Flat has no Jotter of its own, so its action has to reach the one on its parent.
    const Ref<SceneObject> gate = world.Build(R"({"Jotter": {}, "BoxCollider": {"isTrigger": true},
        "ExecuteOnTrigger": {"events": [["Jot", "in "]]}, "ExecuteOnTriggerExit": {"events": [["Jot", "out "]]},
        "children": [{"name": "Flat", "position": [9, 0, 0], "Collider2D": {"isTrigger": true}, "ExecuteOnTrigger2D": {"events": [["Jot", "flat "]]}}]})");
    const Ref<SceneObject> car = world.Build(R"({"BoxCollider": {}})");
    world.Step(3);
    car->SetPosition({9, 0, 0});
    world.Step(3);
    // The solid car at the same x did not set off the flat trigger. This flat collider does,
    // although it is 40 away in z, because depth plays no part in 2D.
    world.Build(R"({"position": [9, 0, 40], "Collider2D": {}})");
    world.Step(3);
    EXPECT_EQ(gate->GetComponent<Jotter>()->words, "in out flat ");
}

TEST(EventPropagator, HandsOnTheEventsName) {
    TestWorld world;
    const Ref<SceneObject> object = world.Build(R"({"Jotter": {}, "EventPropagator": {"event": "Jot"}})");
    CallAction(*object, "PropagateEvent", std::string("Footstep"));
    // The action's argument is handed on to the configured event, so Jot receives the word itself.
    EXPECT_EQ(object->GetComponent<Jotter>()->words, "Footstep");
}

TEST(Effects, FollowTheirTargets) {
    TestWorld world;
    world.Build(R"({"position": [-4, 0, 0], "Camera": {}})")->SetTag(Tags::MAIN_CAMERA);
    const Ref<SceneObject> object = world.Build(R"({"ForceLookAtCamera": {}, "ResetPosition": {}, "LineRenderer": {},
        "LaserController": {"lineRenderers": ["."], "target": "Dot"}, "children": [{"name": "Dot", "RotateFlareHolder": {}}]})");
    world.Step();
    // One step turns the holder by -0.5, -1 and -0.2 degrees, which Euler angles report wrapped
    // below 360.
    EXPECT_THAT(object->Find("Dot")->LocalEulerAngles(), At(359.5f, 359, 359.8f));
    object->SetPosition({4.9f, 0, 0});
    // Dot is placed after its parent, whose move would carry it along. Straight above the parent,
    // it also keeps its place when the parent turns about the vertical.
    object->Find("Dot")->SetPosition({4.9f, 3, 0});
    world.Step();
    // The camera is at x -4, so the object's forward axis points away from it, not towards it.
    EXPECT_THAT(object->Forward(), At(1, 0, 0));
    EXPECT_THAT(object->GetComponent<LineRenderer>()->Positions(), ElementsAre(At(4.9f, 0, 0), At(4.9f, 3, 0)));
    // At 4.9 from the origin the object was left alone; at 5 it is put back.
    object->SetPosition({0, 5, 0});
    world.Step();
    EXPECT_THAT(object->Position(), At(0, 0, 0));
}

TEST(FlickerLight, ReachesEachIntensityBeforeItDrawsTheNext) {
    TestWorld world;
    // Equal limits take the chance out of the draw: each drawn intensity is 4.
    const Ref<Light> light =
        world
            .Build(R"({"Light": {"intensity": 10}, "FlickerLight": {"minLightIntensity": 4, "maxLightIntensity": 4}})")
            ->GetComponent<Light>();
    // Frames add up, so the readings come after 2, 8, 11 and 41 frames. The light first sinks
    // below the drawn range, to 1, before it climbs to 4.
    for (const auto& [frames, intensity] : {std::pair(2, 7.0f), {6, 1}, {3, 2}, {30, 4}}) {
        world.Step(frames);
        EXPECT_NEAR(light->Intensity(), intensity, 0.01f);
    }
}

TEST(ClothingFix, TakesTheBonesOfTheSameNames) {
    TestWorld world;
    const auto bone = [](const char* name) { return SceneObject::Create(name); };
    const Ref<SkinnedMeshRenderer> body = world.Add<SkinnedMeshRenderer>();
    const Ref<SkinnedMeshRenderer> coat = world.Add<SkinnedMeshRenderer>();
    body->SetBones({bone("Hip"), bone("Arm")});
    coat->SetBones({bone("Arm"), bone("Tail"), bone("Hip")});
    const Ref<ClothingFix> fix = coat->Object().AddComponent<ClothingFix>();
    fix->targetSkin = body;
    fix->Fix();
    // The coat's own bone order is kept and only the objects are swapped for the body's. A name
    // that the body lacks leaves a null in its slot, so the later bones keep their indices.
    EXPECT_THAT(coat->Bones(), ElementsAre(body->Bones()[1], nullptr, body->Bones()[0]));
    EXPECT_THAT(world.TakeWarnings(), ElementsAre(R"(Unable to map bone "Tail" to target skeleton.)"));
}

} // namespace
} // namespace pw
