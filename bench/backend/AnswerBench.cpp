#include "backend/Server.h"
#include "game/common/levels/ProjectServerInterface.h"
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace pw {
namespace {

/// What the main thread does with an answer that holds the packaged levels; decoding its text is a worker's job.
void TakeInAnswerOfThirtyLevels(benchmark::State& state) {
    TestWorld world;
    Server server;
    server.Initialise(world.Add<ProjectServerInterface>());
    const Json packaged = CacheFiles::ReadPackagedJson("Configs/veskar_cache");
    JsonList order;
    for (const JsonEntry& level : packaged["cached_objects"].Table()) {
        order.emplace_back(level.key);
    }
    const JsonTable resources{{"hits", packaged["cached_objects"]}, {"order", order}};
    QueueItem item;
    item.request.cacheToDisk = true;

    int documents = 0;
    for ([[maybe_unused]] auto iteration : state) {
        documents = server.GetServerCache().CreateObjectHandler(JsonTable(resources), item)->GetNumHitIDs();
    }
    state.counters["documents"] = documents;
}
BENCHMARK(TakeInAnswerOfThirtyLevels)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pw
