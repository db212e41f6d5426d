#include "analytics/AnalyticsManager.h"
#include "core/CoreServices.h"
#include "core/Ruzevore.h"
#include "core/analytics/ProgressSchemas.h"
#include "settings/GameSettings.h"
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace pw {

namespace {

/// Analytics switched on, before a live back-end that takes every batch and does nothing with it.
struct LiveSurroundings : Tracked, GameSettingsAccess, ServerAccess {
    std::shared_ptr<GameSettings> GetGameSettings() override { return settings; }
    bool GetIsLiveEnvironment() const override { return true; }

    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
};

/// Building an event and handing it to both providers, with its share of encoding the batch. The budget is 10 µs.
void LogAnalyticsEvent(benchmark::State& state) {
    const TestWorld world;
    const CoreServices core({});
    LiveSurroundings surroundings;
    FirehoseSettings& stream = surroundings.settings->firehoseSettings.Ensure();
    stream.enabled = true;
    stream.countToSend = 20;
    stream.apiEndPoint = "https://events.test/in";
    Ruzevore::InitialiseGameSettingsRuzevore(surroundings);
    Ruzevore::InitialiseServerRuzevore(surroundings);
    AnalyticsManager analytics;
    analytics.Initialize();
    for ([[maybe_unused]] auto iteration : state) {
        analytics.AddEvent(GameItemSchema("BodyCruiser", 1, "shop_cosmetic"));
    }
}
// The debug provider keeps every event, so the count is fixed.
BENCHMARK(LogAnalyticsEvent)->Unit(benchmark::kMicrosecond)->Iterations(20'000);

} // namespace

} // namespace pw
