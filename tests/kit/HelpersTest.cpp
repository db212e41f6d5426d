/*
 * Checks the helpers for angles, colours, text, lists and scene objects, mostly by comparing
 * results with tables of expected values. The numeric cases share one tolerance, and the scene
 * test uses one parent with four children, of which one is inactive, to show which helpers reach
 * which children.
 */
#include "engine/physics/Collider.h"
#include "kit/helpers/CollisionHelper.h"
#include "kit/helpers/ListExtensions.h"
#include "kit/helpers/MathHelper.h"
#include "kit/helpers/StringUtils.h"
#include "kit/helpers/TransformExtensions.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using namespace MathHelper;

TEST(MathHelper, AnglesWrapAndRound) {
    // ClampAngle works on the circle and goes to the nearer bound: 350 is -10 and stays, while 200
    // is 130 degrees from 330 but 170 from 30. Adding 360 to -1e-6 rounds to exactly 360 in a
    // float, which must still become 0. Rounding to steps of 90 turns 45 upwards.
    const std::pair<float, float> cases[] = {
        {ClampAngle(350, -30, 30), 350},
        {ClampAngle(200, -30, 30), 330},
        {ClampAngle(100, -30, 30), 30},
        {NormalizeAngle(-90), 270},
        {NormalizeAngle(720), 0},
        {NormalizeAngle(-1e-6f), 0},
        {AngleBetween({1, 1}, {0, 0}), -135},
        {ToEuler(RoundRotation2D(Euler(0, 0, 44), 90)).z, 0},
        {ToEuler(RoundRotation2D(Euler(0, 0, 45), 90)).z, 90},
        {ToEuler(LookAt2D({0, 0, 0}, {1, 0, 0})).z, 90},
        {RotateByAngle({5, 2, 0}, PI / 2).z, 1},
    };
    for (int index = 0; const auto& [actual, expected] : cases) {
        EXPECT_NEAR(actual, expected, 1e-3f) << index;
        ++index;
    }
    EXPECT_EQ(LongPower(-3, 5), -243);
    // 2 to the power 64 does not fit in 64 bits and wraps to 0.
    EXPECT_EQ(LongPower(2, 64), 0);
}

TEST(MathHelper, ColoursPassThroughHex) {
    // Three digits are the short form: each is doubled, and the alpha left out becomes FF.
    EXPECT_EQ(ColorToHex(HexToColor("f80")), "FF8800FF");
    EXPECT_EQ(ColorToHex(HexToColor("12ab34cd")), "12AB34CD");
    EXPECT_TRUE(AreColoursEqual({0.5f, 0, 0, 1}, {0.51f, 0, 0, 1}));
    EXPECT_FALSE(AreColoursEqual({0.5f, 0, 0, 1}, {0.53f, 0, 0, 1}));
}

TEST(StringUtils, BreaksBeforeACapitalThatFollowsLowerCase) {
    // A break needs a lower-case letter before the capital, so IDNumber stays in one piece and
    // fooBAR gets a single break. Spaces are dropped.
    for (const auto& [given, expected] : {std::pair{"myCoolName", "MY_COOL_NAME"}, std::pair{"IDNumber", "IDNUMBER"},
                                          std::pair{"fooBAR", "FOO_BAR"}, std::pair{"a b", "AB"}}) {
        EXPECT_EQ(StringUtils::ConvertToConstCase(given), expected);
    }
}

TEST(ListExtensions, ShuffleReachesEveryOrder) {
    const TestWorld world;
    std::set<std::vector<int>> orders;
    // A fair shuffle of three items misses one of the six orders in 200 rounds with a chance of
    // about 6 × (5/6)^200, below one in 10^14.
    for (int round = 0; round < 200; ++round) {
        std::vector list = {1, 2, 3};
        ListExtensions::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6);
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<std::string>()), "");
}

TEST(SceneHelpers, FindTestAndClearChildren) {
    TestWorld world;
    const Ref<SceneObject> yard = world.Build(R"({"children": [
        {"name": "A", "BoxCollider": {}}, {"name": "B", "position": [0.5, 0, 0], "BoxCollider": {}},
        {"name": "C", "position": [5, 0, 0], "BoxCollider": {}}, {"name": "Hidden", "active": false}]})");
    const std::vector<Ref<SceneObject>> boxes = TransformExtensions::GetFirstLevelChildren(*yard, false);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(GetClosest({4, 0, 0}, boxes)->Name(), "C");
    // C is exactly 1 metre away, and the limit excludes its own value.
    EXPECT_FALSE(GetClosest({4, 0, 0}, boxes, 1));
    EXPECT_TRUE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(*boxes[0], boxes));
    EXPECT_FALSE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(*boxes[0], boxes, 0.4f));
    // The list contains the box being tested, which therefore must not count as its own neighbour.
    EXPECT_FALSE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(*boxes[2], boxes));

    TransformExtensions::SetLayer(*yard, "Car", false, true);
    EXPECT_EQ(boxes[2]->GetLayer(), Layer("Car"));
    // The inactive child keeps its layer, yet DestroyAllChildren below removes it with the others.
    EXPECT_EQ(yard->Child(3).GetLayer(), Layer());
    TransformExtensions::DestroyAllChildren(*yard);
    world.Step();
    EXPECT_EQ(yard->ChildCount(), 0);
}

} // namespace
} // namespace pw
