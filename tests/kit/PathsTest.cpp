/*
 * Checks curves and the movements that run along them or between two values. A Spline is
 * evaluated, edited, drawn and lined with copies; a PatternMovement poses its object over one or
 * more passes; a Pattern plays several such movements on one object in turn. The scenes come from
 * JSON with defaults for what is left out, and the expected numbers follow from the simple
 * straight shapes. Time moves only with the world's steps.
 */
#include "engine/render/renderers/LineRenderer.h"
#include "kit/paths/Pattern.h"
#include "kit/paths/PatternMovement.h"
#include "kit/paths/Spline.h"
#include "kit/paths/SplineDrawer.h"
#include "support/PointMatcher.h"
#include "support/TestWorld.h"

#include <fmt/format.h>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Straight along x: 3 metres, and then 9.
constexpr std::string_view UNEVEN = R"("points": [0, [1,0,0], [2,0,0], [3,0,0], [6,0,0], [9,0,0], [12,0,0]])";

// The second text goes in front of the Spline key as it is, so it must be empty or end with a
// comma.
Ref<Spline> BuildSpline(TestWorld& world, std::string_view fields, std::string_view object = "") {
    return world.Build(fmt::format(R"({{{} "Spline": {{{}}}}})", object, fields))->GetComponent<Spline>();
}

TEST(Spline, IsEvaluatedByCurveOrByLength) {
    TestWorld world;
    const Ref<Spline> spline = BuildSpline(world, UNEVEN, R"("position": [0, 1, 0],)");
    // Values of t outside 0 to 1 are held at the ends, here -1 at the start and 7 at the end. The
    // y of 1 comes from the object's position.
    EXPECT_THAT(spline->GetPoint(-1), At(0, 1, 0));
    EXPECT_THAT(spline->GetPoint(0.5f), At(3, 1, 0));
    EXPECT_THAT(spline->GetPoint(7), At(12, 1, 0));
    // By curve, 0.5 is the joint at x = 3; by length it is half of 3 + 9 metres, so x = 6. This
    // form gives local coordinates, hence y = 0.
    EXPECT_THAT(spline->GetPointInternal(0.5f, true), At(6, 0, 0));
    // The largest float below 1 must still land at the end and not run past the last curve.
    EXPECT_THAT(spline->GetPointInternal(std::nextafter(1.0f, 0.0f), true), At(12, 0, 0));
    EXPECT_THAT(spline->GetVelocity(0.75f), At(9, -1, 0));
    // The 2 is held to 1 and the two ends may come in reverse order, which leaves the second curve
    // of 9 metres.
    EXPECT_NEAR(spline->GetLengthApproximately(2, 0.5f), 9, 0.001f);
    EXPECT_NEAR(spline->GetLengthApproximately(0.5f, 0.5000001f, 1000), 0, 0.001f);
    float t = 0;
    // With 0 as its last argument the search gives a coarse answer: t = 0.8 is 0.6 of the way
    // along the second curve, so x = 3 + 0.6 × 9 = 8.4.
    EXPECT_THAT(spline->FindClosestPoint({50, 0, 0}, t, 0), At(8.4f, 1, 0));
    EXPECT_FLOAT_EQ(t, 0.8f);
    EXPECT_THROW(spline->GetControlPoint(7), std::out_of_range);
    // In world space the points are used as they stand, and the object's position of 5 is not
    // added.
    EXPECT_THAT(BuildSpline(world, R"("isInWorldSpace": true)", R"("position": 5,)")->GetPoint(1), At(4, 0, 0));
}

TEST(Spline, KeepsHandlesTiedToTheirAnchors) {
    TestWorld world;
    const Ref<Spline> spline = BuildSpline(world, UNEVEN);
    // Point 3 is an anchor, so the handles beside it move by the same amount.
    spline->SetControlPoint(3, {3, 1, 0});
    EXPECT_THAT(spline->GetControlPoint(4), At(6, 1, 0));
    spline->SetControlPointMode(3, BezierControlPointMode::Aligned);
    spline->SetControlPoint(2, {3, 0, 0});
    // Aligned keeps each handle's own length: handle 2 now lies 1 below the anchor at (3, 1, 0),
    // so handle 4 turns to point straight up at its old distance of 3.
    EXPECT_THAT(spline->GetControlPoint(4), At(3, 4, 0));
    // Index 4 shares its mode with anchor 3. The named handle stays and the other is mirrored: 2 ×
    // (3, 1, 0) - (3, 4, 0) = (3, -2, 0).
    spline->SetControlPointMode(4, BezierControlPointMode::Mirrored);
    EXPECT_THAT(spline->GetControlPoint(2), At(3, -2, 0));

    spline->SetLoop(true);
    spline->SetControlPointMode(0, BezierControlPointMode::Mirrored);
    // In a loop the first and last points are one, so moving point 6 moves point 0. Mirrored
    // handles then add up to twice that anchor.
    spline->SetControlPoint(6, {0, 0, 2});
    EXPECT_THAT(spline->GetControlPoint(0), At(0, 0, 2));
    EXPECT_THAT(spline->GetControlPoint(1) + spline->GetControlPoint(5), At(0, 0, 4));

    const Ref<Spline> plain = BuildSpline(world, "");
    // Three calls leave just two curves, so an index without a curve to split is ignored. The new
    // joint lies in the middle of the default line.
    plain->AddPointAtIndex(0);
    plain->AddPointAtIndex(2);
    plain->AddPointAtIndex(1);
    EXPECT_EQ(plain->CurveCount(), 2);
    EXPECT_THAT(plain->GetPoint(0.5f), At(2.5f, 0, 0));
}

TEST(Spline, IsDrawnAndLinedWithCopies) {
    TestWorld world;
    const Ref<SceneObject> object = world.Build(R"({"Spline": {"points": [0, [1,0,0], [2,0,0], [3,0,0]]},
        "SplineDrawer": {"spline": ".", "updateInRealtime": true},
        "children": [{"name": "Posts", "SplinePlacer": {"spline": "..", "objectToSpawn": "Prefabs/Kit/Indicator", "faceDirection": true}}]})");
    // Neither component has what it needs: the drawer has no spline and the placer no object to
    // copy. Each logs an error and the step goes on.
    world.Build(R"({"SplineDrawer": {}, "Spline": {}, "SplinePlacer": {"spline": "."}})");
    world.Step();
    EXPECT_THAT(world.TakeErrors(),
                testing::UnorderedElementsAre(HasSubstr("Spline is null"), HasSubstr("Object to spawn")));
    const SceneObject& posts = *object->Find("Posts");
    ASSERT_EQ(posts.ChildCount(), 3);
    EXPECT_THAT(posts.Child(2).Position(), At(2, 0, 0));
    EXPECT_THAT(posts.Child(2).Forward(), At(1, 0, 0));

    object->Move({0, 5, 0});
    world.Step();
    const std::vector<Vec3>& line = object->GetComponent<SplineDrawer>()->LineRender()->Positions();
    // A line of 100 segments has 101 positions. Its end at y = 5 shows that the move was followed
    // on the next step.
    EXPECT_EQ(line.size(), 101u);
    EXPECT_THAT(line.back(), At(3, 5, 0));
}

TEST(PatternMovement, PosesItsTargetAlongAPass) {
    struct Case {
        const char* fields;
        float seconds;
        Vec3 position;
    };
    // One pass takes 2 seconds to x = 8. After 0.5 seconds that is 2, or 1 in the parent's doubled
    // space. An initial time of 0.5 with 1.75 seconds makes 2.25, so a new pass is 0.25 seconds
    // in. With pingpong, 10.5 seconds is a quarter into the sixth pass, which runs backwards: 0.75
    // × 8 / 2 = 3.
    for (const Case& test : {
             Case{R"("type": "POSITION")", 0.5f, {1, 0, 0}}, // the parent doubles lengths
             Case{R"("type": "POSITION", "reversed": true)", 0.5f, {3, 0, 0}},
             Case{R"("type": "POSITION", "initialTime": 0.5)", 1, {3, 0, 0}},
             Case{R"("type": "POSITION", "initialTime": 0.5)", 1.75f, {0.5f, 0, 0}},
             Case{R"("type": "POSITION", "loops": -1, "pingpong": true)", 10.5f, {3, 0, 0}},
             Case{R"("type": "POSITION", "curve": [[0, 0], [1, 4]])", 1, {4, 0, 0}},
             Case{R"("type": "SPLINE", "spline": ".")", 1, {2.5f, 0, 0}},
             Case{R"("type": "DELAY")", 1, {0, 0, 0}},
         }) {
        TestWorld world;
        const Ref<SceneObject> object = world.Build(
            fmt::format(
                R"({{"Spline": {{"isInWorldSpace": true}}, "PatternMovement": {{"end": [8, 0, 0], "duration": 2, "playAtStart": true, {}}}}})",
                test.fields),
            world.Build(R"({"scale": 2})"));
        world.StepSeconds(test.seconds);
        EXPECT_THAT(object->LocalPosition(), IsAbout(test.position)) << test.fields;
    }
}

TEST(PatternMovement, EndsAfterItsLoopsWithTheTimeLeftOver) {
    TestWorld world;
    const Ref<SceneObject> object = world.Build(
        R"({"PatternMovement": {"type": "SCALE", "initial": 2, "end": 4, "duration": 0.21, "loops": 1, "pingpong": true}})");
    const Ref<PatternMovement> movement = object->GetComponent<PatternMovement>();
    std::vector<float> leftOvers;
    movement->Play([&](float leftOver) { leftOvers.push_back(leftOver); });
    world.Step(60);
    // One loop adds a pass back, so the whole takes 0.42 seconds, or 25.2 steps. It ends on step
    // 26 and hands over the excess of 26/60 - 0.42 seconds, once.
    EXPECT_THAT(leftOvers, ElementsAre(testing::FloatNear(26 / 60.0f - 0.42f, 0.001f)));
    EXPECT_THAT(object->LocalScale(), At(2, 2, 2));

    movement->PlayBackwards();
    world.Step();
    EXPECT_GT(object->LocalScale().x, 3.5f);
    // Stopping with true does not leave the scale partway but puts it at 2, where it stays.
    movement->Stop(true);
    world.Step(5);
    EXPECT_THAT(object->LocalScale(), At(2, 2, 2));
}

/// Three seconds' travel from x = 0 to 3, with a movement between that takes no time.
Ref<SceneObject> BuildPattern(TestWorld& world, std::string_view fields) {
    // Numbered keys put several components of one type on an object. The 5 loops of the first
    // movement do not count within a pattern, where it plays for a single second.
    return world.Build(fmt::format(R"({{"Pattern": {{{}}}, "PatternDrawer": {{}},
        "PatternMovement": {{"type": "POSITION", "end": [1, 0, 0], "duration": 1, "loops": 5}},
        "PatternMovement#2": {{}},
        "PatternMovement#3": {{"type": "POSITION", "initial": [1, 0, 0], "end": [2, 0, 0], "duration": 1}},
        "PatternMovement#4": {{"type": "POSITION", "initial": [2, 0, 0], "end": [3, 0, 0], "duration": 1}}}})",
                                   fields));
}

TEST(Pattern, PlaysItsMovementsInTurn) {
    struct Case {
        const char* fields;
        float seconds;
        float x;
    };
    // The pattern lasts 3 seconds and starts over, or with pingpong turns back for a cycle of 6:
    // 7.5 seconds is 1.5 into the second. An offset of -0.25 counts back within the first
    // movement, 0.75 + 0.1 = 0.85. The 3e9 seconds are whole rounds and change nothing.
    for (const Case& test : {Case{"", 2.5f, 2.5f}, Case{"", 3.5f, 0.5f}, Case{R"("pingpong": true)", 3.5f, 2.5f},
                             Case{R"("pingpong": true)", 5.5f, 0.5f}, Case{R"("pingpong": true)", 7.5f, 1.5f},
                             Case{R"("timeOffset": 2.5)", 0.1f, 2.6f}, Case{R"("timeOffset": -0.25)", 0.1f, 0.85f},
                             Case{R"("timeOffset": 3e9)", 0.5f, 0.5f}, Case{R"("speedMultiplier": 2)", 0.25f, 0.5f}}) {
        TestWorld world;
        const Ref<SceneObject> object = BuildPattern(world, test.fields);
        world.StepSeconds(test.seconds);
        EXPECT_NEAR(object->LocalPosition().x, test.x, 0.1f) << test.fields << " after " << test.seconds;
    }
}

TEST(Pattern, IsDrawnAndStopsWhereItIs) {
    TestWorld world;
    const Ref<SceneObject> object = BuildPattern(world, "");
    // The pattern has not begun, so this stop has no effect: it still plays for the next 30 steps,
    // to x = 0.5.
    object->GetComponent<Pattern>()->StopPattern();
    world.Step(30);
    object->GetComponent<Pattern>()->StopPattern();
    world.Step(90);
    EXPECT_THAT(object->LocalPosition(), At(0.5f, 0, 0));
    const auto lines = object->GetComponentsInChildren<LineRenderer>();
    // There are four movements but three lines, as the one that takes no time gets none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[2]->Positions(), ElementsAre(At(2, 0, 0), At(3, 0, 0)));
}

TEST(Pattern, ThatTakesNoTimeDoesNotPlay) {
    TestWorld world;
    world.Build(R"({"Pattern": {}})");
    // A total time of zero gives the negative offset no length to wrap by, so the pattern must not
    // start.
    const Ref<SceneObject> object =
        world.Build(R"({"Pattern": {"timeOffset": -1}, "PatternMovement": {"type": "POSITION"}})");
    world.Step(5);
    EXPECT_EQ(object->LocalPosition(), Vec3(0));
}

} // namespace
} // namespace pw
