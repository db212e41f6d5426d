#include "desktop/storage/StoreFile.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace pw {
namespace {

/// What the main thread spends on one save of preferences the size of a player's: in the background, or waiting for
/// the disk as a pause does.
void SavePreferences(benchmark::State& state) {
    const bool isInBackground = state.range(0) != 0;
    const TempFolder folder;
    StoreFile store(folder.Path() / "preferences.json");
    for (int bucket = 0; bucket < 20; ++bucket) {
        store.SetString(fmt::format("BUCKET_{}", bucket), std::string(2000, static_cast<char>('a' + bucket)));
    }
    int coins = 0;
    for (auto _ : state) {
        store.SetInt("coins", ++coins);
        if (isInBackground) {
            store.SaveInBackground();
        } else {
            benchmark::DoNotOptimize(store.Save());
        }
    }
}
BENCHMARK(SavePreferences)->ArgName("background")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pw
