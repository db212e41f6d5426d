/*
 * Builds small flocks in a test world and checks the velocity that agents compute from their lead,
 * the leader's velocity and their neighbours. Mover is both the leader and the body of an agent:
 * on a world step the agent writes its result through SetVelocity, and the tests read it back.
 * Steering and neighbour searches measure distance on the ground, so several positions differ in
 * height on purpose.
 */
#include "kit/flock/FlockAgent.h"
#include "kit/flock/FlockLead.h"
#include "support/PointMatcher.h"
#include "support/TestWorld.h"

namespace pw {
namespace {

struct Mover : Component, IFlockLead, IFlockableAgent {
    Vec3 GetVelocity() const override { return velocity; }
    const Transform& GetTransform() const override { return Object(); }
    void SetVelocity(Vec3 value) override { velocity = value; }
    Vec3 GetCurrentVelocity() const override { return velocity; }

    Vec3 velocity{0};
};

struct Flocking : testing::Test {
    Flocking() { lead->RegisterFlockable(leader); }

    Ref<FlockAgent> Join(Vec3 position) {
        const Ref<SceneObject> object =
            world.Build(R"({"FlockAgent": {"minPersonalSpaceWeighting": 2, "maxPersonalSpaceWeighting": 2}})");
        object->SetPosition(position);
        const Ref<FlockAgent> agent = object->GetComponent<FlockAgent>();
        agent->RegisterFlockableAgent(object->AddComponent<Mover>());
        agent->SetFlockLead(lead);
        return agent;
    }

    Vec3 NextVelocity(const FlockAgent& agent) {
        world.Step();
        return agent.GetComponent<Mover>()->velocity;
    }

    TestWorld world;
    Ref<FlockLead> lead = world.Add<FlockLead>();
    Ref<Mover> leader = lead->Object().AddComponent<Mover>();
};

TEST_F(Flocking, DrawsAnAgentInByItsDistanceOnTheGround) {
    const Ref<FlockAgent> agent = Join({});
    for (const auto& [distance, pull] : {std::pair(1.5f, 0.0f), {5, 23.4f}, {20, 46.8f}}) {
        // The height of 30 must not count: at x = 5 the pull is 23.4, half of the 46.8 at x = 20.
        agent->Object().SetPosition({distance, 30, 0});
        EXPECT_THAT(agent->CalculateFlockVelocity(), At(-pull, 0, 0));
    }
    EXPECT_THAT(NextVelocity(*agent), At(-10, 0, 0));
    agent->SetCanMove(false);
    EXPECT_EQ(NextVelocity(*agent), Vec3(0));
}

TEST_F(Flocking, PushesNeighboursApart) {
    leader->velocity = {0, 0, 4};
    const Ref<FlockAgent> agent = Join({0, 0, 0});
    Join({3, 9, 0});
    Join({-15, 0, 0});
    Join({0, 1, 0});
    // The neighbour at x = 3 pushes although it is 9 metres higher. The one straight above has no
    // ground offset, so no direction to push in, and must not spoil the sum.
    EXPECT_THAT(NextVelocity(*agent), At(-2, 0, 2));
    agent->SetFollowMode(FlockAgent::FollowMode::DONT_MOVE_TOWARDS_LEADER);
    lead->Object().SetPosition({50, 0, 0});
    EXPECT_THAT(NextVelocity(*agent), At(-0.1f, 0, 2));
    agent->RemoveFlockLead();
    EXPECT_EQ(NextVelocity(*agent), Vec3(0));
    EXPECT_EQ(lead->SizeOfFlock(), 3);
}

TEST_F(Flocking, FindsNeighboursAndForgetsTheDestroyed) {
    const Ref<FlockAgent> agent = Join({0, 0, 0});
    const Ref<FlockAgent> far = Join({3, 0, 0});
    const Ref<FlockAgent> near = Join({1, 8, 0});
    const auto isFar = [&](FlockAgent& other) { return &other == far; };
    EXPECT_EQ(lead->GetClosestAgent(*agent), near);
    EXPECT_EQ(lead->GetClosestAgentThatCanDoSomething(*agent, isFar, 9), nullptr);
    // The limit is compared with the squared distance and excludes its own value: far is 3 metres
    // away, so 9 misses it and 9.1 finds it.
    EXPECT_EQ(lead->GetClosestAgentThatCanDoSomething(*agent, isFar, 9.1f), far);
    // Four points are averaged, the three agents and the lead at the origin: x = (0 + 3 + 1 + 0) /
    // 4 and y = 8 / 4.
    EXPECT_THAT(lead->GetCentrePosition(), At(1, 2, 0));

    const Ref<FlockAgent> guest = world.Add<FlockAgent>();
    EXPECT_EQ(lead->RegisterFlockAgent(*guest), 4);
    guest->Object().Destroy();
    near->Object().Destroy();
    world.Step(2);
    EXPECT_EQ(lead->SizeOfFlock(), 2);
    EXPECT_EQ(lead->GetClosestAgent(*agent), far);
}

} // namespace
} // namespace pw
