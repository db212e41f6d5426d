/*
 * Plays a small JSON controller in a test world, steps it by fixed ticks and reads the result back
 * from the objects its tracks drive. The expected figures follow from 60 ticks a second and one
 * rule: the first step after Play shows the start time without moving on, so n steps advance the
 * clock by n - 1 ticks. The last two tests do without the shared fixture, one building a walking
 * figure and the other loading clips by path.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

// Track keys pair a time in seconds with a value. A "+" before the component adds to the built
// value, so Arm's radius of 2 becomes 3 at the end of Raise. Broken drives a Leg that is not among
// the children.
constexpr std::string_view GATE = R"({"Animator": {"controller": {
    "default": "Shut", "triggers": ["Knock"],
    "states": {
        "Shut": {"tracks": {"Arm:position.y": [[0, 0]]}, "transitions": [{"to": "Raise", "when": "Knock"}]},
        "Raise": {"tracks": {"Arm:position.y": [[0, 0], [1, 6]], "Arm:+SphereCollider.radius": [[0, 0], [1, 1]],
                             "Lamp:active": [[0, false], [0.5, true]]}},
        "Wave": {"loop": true, "tracks": {"Arm:position.y": [[0, 0], [0.5, 10]]}},
        "Blink": {"next": "Shut"},
        "Relay": {"length": 1, "events": [[0.5, "Play", "Wave"]]},
        "Broken": {"tracks": {"Leg:scale": [[0, 1]]}}}}},
    "children": [{"name": "Arm", "position": [7, 0, 0], "SphereCollider": {"radius": 2}}, {"name": "Lamp"}]})";

struct AnimatorTest : testing::Test {
    float Height() const { return arm->LocalPosition().y; }

    TestWorld world;
    // Must stay below world, since members are initialised in the order they are declared.
    Ref<SceneObject> gate = world.Build(GATE);
    Ref<Animator> animator = gate->GetComponent<Animator>();
    Ref<SceneObject> arm = gate->Find("Arm");
};

TEST_F(AnimatorTest, DrivesTransformsFieldsAndFlagsAndItsTimeRunsPastTheEnd) {
    animator->Play("Raise", 0, 0.25f);
    world.Step();
    EXPECT_EQ(arm->LocalPosition(), Vec3(7, 1.5f, 0));
    EXPECT_FALSE(gate->Find("Lamp")->IsActive());
    // These 105 ticks are 1.75 s, so the time reaches 0.25 + 1.75 = 2 lengths while the pose holds
    // at the last key: height 6, and a sphere of radius 3 that measures 6 across.
    world.Step(105);
    EXPECT_EQ(Height(), 6);
    EXPECT_EQ(arm->GetComponent<SphereCollider>()->WorldBounds().Size().x, 6);
    EXPECT_TRUE(gate->Find("Lamp")->IsActive());
    EXPECT_NEAR(animator->CurrentState().normalisedTime, 2, 1e-4f);

    animator->Play("Raise");
    world.Step();
    EXPECT_EQ(Height(), 0);
}

TEST_F(AnimatorTest, LoopsAndKeepsToItsClock) {
    animator->Play("Wave");
    // 45 ticks are 0.75 s, one and a half turns of the 0.5 s loop, which puts Arm at 0.25 s and
    // height 5. Six unscaled ticks later it is at 0.35 s and height 7.
    world.Step(46);
    EXPECT_NEAR(Height(), 5, 1e-3f);
    Time::SetScale(0);
    world.Step(6);
    EXPECT_NEAR(Height(), 5, 1e-3f);
    animator->SetUnscaledTime(true);
    world.Step(6);
    EXPECT_NEAR(Height(), 7, 1e-3f);
}

TEST_F(AnimatorTest, CrossFadesFromThePoseThatWasShowing) {
    animator->Play("Raise", 0, 1);
    world.Step();
    animator->CrossFadeSeconds("Shut", 1);
    // The fade's first step has weight 0, and 30 more of its 60 ticks bring it halfway from 6 to
    // 0.
    world.Step(31);
    EXPECT_NEAR(Height(), 3, 1e-3f);
    EXPECT_TRUE(animator->IsInTransition());
}

TEST_F(AnimatorTest, FollowsTriggersEventsAndExitsAndShowsEvenAnEmptyStateForAFrame) {
    animator->Play("Blink");
    world.Step();
    EXPECT_EQ(animator->CurrentState().name, "Blink");
    world.Step();
    EXPECT_EQ(animator->CurrentState().name, "Shut");
    animator->SetTrigger("Knock");
    world.Step(2);
    EXPECT_EQ(animator->CurrentState().name, "Raise");
    // Taking the transition uses the trigger up, so it reads 0 again.
    EXPECT_EQ(animator->GetFloat("Knock"), 0);

    animator->Play("Relay");
    // 32 ticks reach 0.533 s, just past the event at 0.5.
    world.Step(33);
    EXPECT_EQ(animator->CurrentState().name, "Wave");
    gate->SetActive(false);
    gate->SetActive(true);
    EXPECT_EQ(animator->CurrentState().name, "Shut");
}

TEST_F(AnimatorTest, ReportsWhatIsMissingAndSurvivesADestroyedTarget) {
    EXPECT_THROW(animator->Play("Dance"), std::runtime_error);
    animator->Play("Broken");
    // Three steps but a single error: a missing target is reported once, not on each frame.
    world.Step(3);
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken/Leg")));
    animator->Play("Wave");
    arm->Destroy();
    world.Step(3);
}

TEST(AnimatorRootMotionTest, CarriesTheObjectAlongByTheGroundTravelOfItsUppermostMovingNode) {
    struct Case {
        bool applyRootMotion;
        Vec3 walker;
        Vec3 hips;
    };
    // Stride travels 2 units a second along z, so 90 ticks cover 3. The figure's quarter turn
    // makes that x = 3, and Hips keeps only its height. Without root motion the figure stays put
    // and Hips shows the looped pose at 0.5 s, z = 1.
    for (const auto& [applyRootMotion, walker, hips] :
         {Case{true, Vec3(3, 0, 0), Vec3(0, 1, 0)}, Case{false, Vec3(0), Vec3(0, 1, 1)}}) {
        TestWorld world;
        const Ref<SceneObject> figure = world.Build(R"({"rotation": [0, 90, 0], "Animator": {"controller": {
            "states": {"Stride": {"loop": true, "tracks": {
                "Hips:position": [[0, [0, 1, 0]], [1, [0, 1, 2]]], "Hips/Shin:position.y": [[0, 0], [1, 1]]}}}}},
            "children": [{"name": "Hips", "children": [{"name": "Shin"}]}]})");
        const Ref<Animator> animator = figure->GetComponent<Animator>();
        animator->SetApplyRootMotion(applyRootMotion);
        animator->Play("Stride");
        world.Step(91);
        EXPECT_LT(glm::distance(figure->Position(), walker), 1e-4f) << applyRootMotion;
        EXPECT_LT(glm::distance(figure->Find("Hips")->LocalPosition(), hips), 1e-4f) << applyRootMotion;
    }
}

TEST(AnimationClipTest, NamesAClipOfAModelOrAStateOfAController) {
    TestWorld world;
    world.WriteAsset("Animators/Door.json", R"({"type": "AnimatorController", "states": {
        "Open": {"tracks": {"Leaf:rotation.y": [[0, 0], [0.8, 90]]}}}})");
    const auto open = Resources::Load<AnimationClip>("Animators/Door/Open");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->Name(), "Open");
    EXPECT_FLOAT_EQ(open->Length(), 0.8f);
    const auto walk = Resources::Load<AnimationClip>("Models/People/Clips/Character-Walk");
    ASSERT_TRUE(walk);
    EXPECT_GT(walk->Length(), 0);
    EXPECT_EQ(Resources::Load<AnimationClip>("Animators/Nowhere/Open"), nullptr);
    EXPECT_EQ(Resources::Load<AnimationClip>("Animators/Door/Shut"), nullptr);
    // Exactly one error is expected, so the unknown controller gave null quietly, while a known
    // one that lacks the state is reported.
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no animation \"Shut\"")));
}

} // namespace
} // namespace pw
