/*
 * Times a world tick with one leader and two hundred flock agents around it. Runner supplies the
 * body for both roles: it stores the velocity that steering sets and moves its object by it.
 */
#include "base/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "kit/flock/FlockAgent.h"
#include "kit/flock/FlockLead.h"

#include <benchmark/benchmark.h>

namespace pw {
namespace {

struct Runner : Component, IFlockLead, IFlockableAgent {
    Vec3 GetVelocity() const override { return velocity; }
    const Transform& GetTransform() const override { return Object(); }
    void SetVelocity(Vec3 value) override { velocity = value; }
    Vec3 GetCurrentVelocity() const override { return velocity; }
    // Scaling by the frame's time makes velocity a distance per second, whatever the frame rate.
    void OnUpdate() override { Object().Move(velocity * Time::DeltaTime()); }

    Vec3 velocity{0};
};

/// A whole frame, in which every agent steers and moves.
void StepFlock(benchmark::State& state) {
    World world;
    const Ref<FlockLead> lead = SceneObject::Create("Leader")->AddComponent<FlockLead>();
    const Ref<Runner> leader = lead->Object().AddComponent<Runner>();
    // Gives the flock a moving leader to follow instead of one at rest.
    leader->velocity = Axis::FORWARD;
    lead->RegisterFlockable(leader);
    for (int index = 0; index < 200; ++index) {
        const Ref<FlockAgent> agent = SceneObject::Create("Agent")->AddComponent<FlockAgent>();
        // Scatters the agents through a ball of radius 8 about the origin.
        agent->Object().SetPosition(Random::Shared().InsideUnitSphere() * 8.0f);
        agent->RegisterFlockableAgent(agent->Object().AddComponent<Runner>());
        agent->SetFlockLead(lead);
    }
    for ([[maybe_unused]] auto run : state) {
        world.Tick();
    }
}
BENCHMARK(StepFlock)->Name("Kit/StepFlockOf200")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pw
