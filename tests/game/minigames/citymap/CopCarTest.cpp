#include "game/minigames/citymap/CopCar.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/renderers/LineRenderer.h"
#include "game/minigames/citymap/CityCrime.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace pw {
namespace {

/// Three streets each way, 4 m wide and 20 m apart.
std::string Streets() {
    std::string streets;
    for (const int at : {-20, 0, 20}) {
        streets += fmt::format(
            R"({{"name": "Across", "position": [0, -0.1, {0}], "BoxCollider": {{"size": [44, 0.2, 4]}}}},
               {{"name": "Along", "position": [{0}, -0.1, 0], "BoxCollider": {{"size": [4, 0.2, 44]}}}},)",
            at);
    }
    streets.pop_back();
    return fmt::format(R"({{"name": "Town", "NavMeshSurface": {{"reach": "CHILDREN"}}, "children": [{}]}})", streets);
}

TEST(CopCar, GivenACrimeInATurnItCruisesAgainOnceThrough) {
    TestWorld world;
    world.Build(Streets());
    const Ref<SceneObject> car =
        world.Build(R"({"name": "Car", "CopCar": {"navMeshAgent": ".", "lineRenderer": "Route"},
        "NavMeshAgent": {"speed": 6, "angularSpeed": 15}, "children": [{"name": "Route", "LineRenderer": {}}]})");
    car->SetPosition({-20, 0, -20});
    const auto crimeAt = [&](Vec3 at) {
        const Ref<SceneObject> crime = world.Build(R"({"name": "Crime", "CityCrime": {}})");
        crime->SetPosition(at);
        return crime->GetComponent<CityCrime>();
    };
    CopCar& patrol = *car->GetComponent<CopCar>();
    world.Step();
    patrol.SetCrime(*crimeAt({0, 0, 20}));
    ASSERT_TRUE(world.StepUntil([&] { return patrol.Agent().Speed() < 1; }, 600)) << "it never slowed for a turn";

    patrol.SetCrime(*crimeAt({20, 0, 20}));
    EXPECT_TRUE(world.StepUntil([&] { return patrol.Agent().Speed() == 6; }, 600)) << "it crawls on";
    EXPECT_FALSE(patrol.Object().GetComponentInChildren<LineRenderer>()->Positions().empty()) << "the route is drawn";
}

} // namespace
} // namespace pw
