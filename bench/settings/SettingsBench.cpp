#include "base/Files.h"
#include "base/json/JsonCodec.h"
#include "engine/resources/Resources.h"
#include "settings/GameSettings.h"

#include <benchmark/benchmark.h>

namespace pw {
namespace {

/// What the arrival of a settings document costs. The budget is 1 ms.
void DecodeAndMapSettings(benchmark::State& state) {
    const std::string text = Files::Read(Resources::PackagedFolder() / "Configs/GameSettings.json").value();
    for ([[maybe_unused]] auto iteration : state) {
        GameSettings settings;
        settings.ParseResponse(JSON::JsonDecode(text).Table());
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(DecodeAndMapSettings)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pw
