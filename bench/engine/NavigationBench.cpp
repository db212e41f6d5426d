/*
 * Measures two navigation costs on the same grid of streets: building the mesh, and stepping a
 * world in which cars follow paths across it. BuildTown composes the town as scene text and
 * returns its surface. The first benchmark rebuilds that surface on each pass, while the second
 * keeps the cars supplied with destinations.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/World.h"
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace pw {
namespace {

constexpr int STREETS = 5;
constexpr float TOWN = 128; // metres across
// Five streets leave four gaps, so neighbouring streets lie 128 / 4 = 32 m apart.
constexpr float STEP = TOWN / (STREETS - 1);

/// Five streets each way, 6 m wide, across a town of 128 m.
Ref<NavMeshSurface> BuildTown(TestWorld& world) {
    std::string streets;
    for (int index = 0; index < STREETS; ++index) {
        // Centres the grid on the origin: streets 0, 2 and 4 lie at -64, 0 and 64.
        const float at = index * STEP - TOWN / 2;
        streets +=
            fmt::format(R"({{"name": "Across", "position": [0, -0.1, {0}], "BoxCollider": {{"size": [134, 0.2, 6]}}}},
            {{"name": "Along", "position": [{0}, -0.1, 0], "BoxCollider": {{"size": [6, 0.2, 134]}}}},)",
                        at);
    }
    // Drops the comma after the last street, since the pieces become a JSON array.
    streets.pop_back();
    return world
        .Build(
            fmt::format(R"({{"name": "Town", "NavMeshSurface": {{"reach": "CHILDREN"}}, "children": [{}]}})", streets))
        ->GetComponent<NavMeshSurface>();
}

void BuildStreetMesh(benchmark::State& state) {
    TestWorld world;
    const Ref<NavMeshSurface> town = BuildTown(world);
    for ([[maybe_unused]] auto run : state) {
        benchmark::DoNotOptimize(town->Build());
    }
    state.counters["polygons"] = town->PolygonCount();
}
BENCHMARK(BuildStreetMesh)->Name("Engine/BuildStreetMesh")->Unit(benchmark::kMillisecond);

/// Cars that drive from crossing to crossing, each given a new one when it arrives.
void MoveAgents(benchmark::State& state) {
    TestWorld world;
    BuildTown(world);
    // Wraps an index of zero or more onto the 25 crossings: 7 is column 2, row 1, which is (0, 0,
    // -32).
    const auto crossing = [](int index) {
        return Vec3((index % STREETS) * STEP - TOWN / 2, 0, (index / STREETS % STREETS) * STEP - TOWN / 2);
    };
    std::vector<Ref<NavMeshAgent>> cars;
    for (int index = 0; index < state.range(0); ++index) {
        const Ref<SceneObject> car = world.Build(R"({"name": "Car", "NavMeshAgent": {"speed": 8, "radius": 1}})");
        // As 7 and 25 share no factor, the first 25 cars start at different crossings; with 50,
        // two share each.
        car->SetPosition(crossing(index * 7));
        cars.push_back(car->GetComponent<NavMeshAgent>());
    }
    int trips = 0;
    for ([[maybe_unused]] auto run : state) {
        for (NavMeshAgent* car : cars) {
            if (!car->HasPath()) {
                car->SetDestination(crossing(trips++ * 11 + 3));
            }
        }
        world.Step();
    }
    state.counters["trips"] = trips;
}
// The run without cars shows what the step costs by itself.
BENCHMARK(MoveAgents)->Name("Engine/MoveAgents")->Arg(0)->Arg(2)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pw
