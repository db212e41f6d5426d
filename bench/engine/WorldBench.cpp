/*
 * Measures the engine's cost for many objects: ticking ten thousand components or coroutines, and
 * copying a tree of a hundred objects. It replaces the global allocation functions, so the tick
 * benchmarks can also report how often a tick allocates.
 */
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
// Each thread has its own count, so the differences taken below cover the benchmark's thread
// alone.
thread_local std::size_t s_allocations = 0;
}

// Counts the allocations of the whole program, to show that an idle frame makes none.
void* operator new(std::size_t size) {
    // Must not itself allocate through new, or it would call itself without end.
    ++s_allocations;
    // A request for zero bytes becomes one, because malloc may answer zero with null and new may
    // not.
    return std::malloc(std::max<std::size_t>(size, 1));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

namespace pw {
namespace {

struct Ticker : Component {
    static void Describe(Fields<Ticker>& fields) {
        fields.Add("ticks", &Ticker::ticks);
        fields.Add("neighbour", &Ticker::neighbour);
    }
    void OnUpdate() override { ++ticks; }

    int ticks = 0;
    Ref<SceneObject> neighbour;
};
PW_REGISTER(Ticker);

struct Looper : Component {
    void OnStart() override { StartRoutine(Loop()); }
    Routine Loop() {
        // The count rises when the routine resumes, and the loop never ends, so one coroutine
        // serves the object throughout.
        for (;; ++ticks) {
            co_await NextFrame();
        }
    }

    int ticks = 0;
};

template <class T>
void TickTenThousand(benchmark::State& state) {
    World world;
    for (int index = 0; index < 10'000; ++index) {
        SceneObject::Create("Thing")->AddComponent<T>();
    }
    // An untimed first tick keeps start-up work out of the figures.
    world.Tick();
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto run : state) {
        const std::size_t before = s_allocations;
        world.Tick();
        allocations += s_allocations - before;
    }
    // A total over all iterations, not an average, so even a single allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(TickTenThousand<Ticker>)->Name("Engine/Update10000Components")->Unit(benchmark::kMillisecond);
BENCHMARK(TickTenThousand<Looper>)->Name("Engine/Resume10000Routines")->Unit(benchmark::kMillisecond);

void InstantiateHundred(benchmark::State& state) {
    World world;
    const std::unique_ptr<SceneObject> root = SceneObject::CreateDetached("Root");
    for (int index = 1; index < 100; ++index) {
        // With the root this makes 100 objects, and each part refers back to the root of its own
        // tree.
        root->Adopt(SceneObject::CreateDetached("Part")).AddComponent<Ticker>()->neighbour = root.get();
    }
    for ([[maybe_unused]] auto run : state) {
        Instantiate(*root)->Destroy();
        state.PauseTiming();
        world.Tick();
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateHundred)->Name("Engine/Instantiate100Objects")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pw
