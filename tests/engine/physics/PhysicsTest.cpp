/*
 * Checks collider queries, trigger contacts and the movement of bodies in a bare test world. Casts
 * answer from the positions of the moment, so they need no step, while contacts are told during
 * world steps. The trigger tests put a Bumper on two identical cars and read the calls that it got
 * as a string.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

constexpr std::string_view CAR = R"({"layer": "Car", "BoxCollider": {"size": [2, 2, 4], "isTrigger": true}})";

// Writes a plus for each enter and a minus for each exit, so that one string shows both the number
// of calls and their order.
struct Bumper : Component {
    void OnTriggerEnter(Collider&) override { contacts += '+'; }
    void OnTriggerExit(Collider&) override { contacts += '-'; }
    std::string contacts;
};

TEST(Physics, CastsSeeTheNearestColliderWhereItStandsNow) {
    TestWorld world;
    const Ref<SceneObject> own = world.Build(CAR);
    const Ref<SceneObject> near = world.Build(CAR);
    const Ref<SceneObject> far = world.Build(CAR);
    own->SetPosition({0, 0, 2900});
    near->SetPosition({0, 0, 2910});
    far->SetPosition({0, 0, 2930});
    // The ray starts inside its own collider, which it must not report. Its direction has length
    // 3, yet the distances below are in world units.
    const Ray ray{own->Position(), {0, 0, 3}};

    const std::optional<Hit> hit = Physics::Raycast(ray);
    EXPECT_EQ(&hit.value().collider->Object(), near);
    // The car's near side is 2 in front of its middle: 2910 - 2 - 2900 = 8.
    EXPECT_NEAR(hit->distance, 8, 0.01f);
    EXPECT_NEAR(hit->normal.z, -1, 0.01f);
    EXPECT_FALSE(Physics::Raycast(ray, 7.9f));
    EXPECT_FALSE(Physics::Raycast(ray, 50, Layer("Plate")));

    // Turned sideways, the car is 1 deep on either side of its middle, so the distance grows to 9.
    near->SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(Physics::Raycast(ray).value().distance, 9, 0.01f);
    near->Move({2.6f, 0, 0});
    EXPECT_EQ(&Physics::Raycast(ray).value().collider->Object(), far);
    // The turned car now begins at x = 0.6, so the ray misses it but a sphere of radius 1 does
    // not. It touches the edge sqrt(1 - 0.36) = 0.8 before its centre gets there: 9 - 0.8 = 8.2.
    EXPECT_NEAR(Physics::SphereCast(ray, 1).value().distance, 8.2f, 0.05f);
}

TEST(Physics, TriggersFireOncePerContactOnBothSidesAndNotWhenTheWorldShifts) {
    TestWorld world;
    const Ref<Bumper> a = world.Build(CAR)->AddComponent<Bumper>();
    const Ref<Bumper> b = world.Build(CAR)->AddComponent<Bumper>();
    // A disabled component is still told of its contacts, as the last check shows.
    b->SetEnabled(false);
    b->Object().SetPosition({0, 0, 4.1f});
    world.Step();
    EXPECT_EQ(a->contacts, "");
    // The cars are 4 long, so 4.1 leaves a gap and 3.9 an overlap.
    b->Object().Move({0, 0, -0.2f});
    world.Step(3);
    // Both move together between two steps, so the overlap lasts and neither side may hear of an
    // exit or a new enter.
    a->Object().Move({0, 0, -3000});
    b->Object().Move({0, 0, -3000});
    world.Step(3);
    b->Object().Move({5, 0, 0});
    world.Step(3);
    EXPECT_EQ(a->contacts, "+-");
    EXPECT_EQ(b->contacts, "+-");
}

TEST(Physics, AnOverlapThatAlreadyExistsIsToldToWhatAppearsOrStartsToListen) {
    TestWorld world;
    const Ref<Bumper> crime = world.Build(CAR)->AddComponent<Bumper>();
    const Ref<Bumper> car = world.Build(CAR)->AddComponent<Bumper>();
    world.Step();
    EXPECT_EQ(car->contacts, "+");

    // Taken back into a pool and out again between two steps, as a new element.
    car->Object().SetActive(false);
    car->Object().SetActive(true);
    world.Step();
    EXPECT_EQ(car->contacts, "++");
    EXPECT_EQ(crime->contacts, "++");

    car->GetComponent<Collider>()->RenewContacts();
    world.Step(2);
    EXPECT_EQ(car->contacts, "+++");
    EXPECT_EQ(crime->contacts, "++") << "only the side that listens anew";

    car->GetComponent<Collider>()->RenewContacts();
    car->Object().Move({10, 0, 0});
    world.Step();
    EXPECT_EQ(car->contacts, "+++-") << "a contact that has ended is not told again";
}

TEST(Physics, MeasuresClosestPointsAndPenetration) {
    const Volume box{.halfSize = {1, 1, 2}};
    // Each axis is held to the half size on its own; 0.5 is already inside and stays.
    EXPECT_EQ(box.ClosestPoint({5, 0.5f, 9}), Vec3(1, 0.5f, 2));
    // The sphere reaches back to x = 0.5 and the box ends at 1, so they overlap by 0.5, and the
    // way out for the sphere is +x.
    const auto overlap = Physics::ComputePenetration({.center = {1.5f, 0, 0}, .radius = 1}, box);
    EXPECT_NEAR(overlap.value().distance, 0.5f, 0.01f);
    EXPECT_NEAR(overlap->direction.x, 1, 0.01f);
    // The centre is 0.8 past the corner on two axes, about 1.13 away and so beyond the radius,
    // although the bounds of the two overlap.
    EXPECT_FALSE(Physics::ComputePenetration({.center = {1.8f, 1.8f, 0}, .radius = 1}, box));
}

TEST(Physics, ABodyIntegratesForces) {
    TestWorld world;
    const Ref<Rigidbody> body =
        world.Build(R"({"Rigidbody": {"mass": 2, "useGravity": true}})")->GetComponent<Rigidbody>();
    // The force lasts for one step of 1/60 s: 120 / 2 / 60 gives 1 m/s, and so 1 m after a second.
    body->AddForce({120, 0, 0});
    world.StepSeconds(1);
    EXPECT_NEAR(body->Object().Position().x, 1, 1e-3f);
    EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
}

} // namespace
} // namespace pw
