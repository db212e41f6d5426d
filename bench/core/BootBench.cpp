/*
 * Times two costs of the game's life: instantiating the boot scene, and saving after a change to
 * many buckets. BootSteps throws its world away and builds a new one in untimed pauses, so no
 * iteration inherits what the one before it left behind. SaveAllBuckets fills its keys once, then
 * changes and saves them on each pass of the loop.
 */
#include "core/Brelvo.h"
#include "core/CoreServices.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "core/save/KitBuckets.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/World.h"
#include "game/common/save/GameBuckets.h"
#include "game/common/save/ProjectSaveDataInterface.h"
#include "support/FakePlatform.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

namespace pw {
namespace {

/// A world with no test framework around it.
struct BootWorld {
    BootWorld() {
        phone.Launch();
        world.emplace();
        Resources::AddFolder(Resources::PackagedFolder());
    }

    // Declared before the world and therefore destroyed after it, so the world can still use the
    // platform while it closes down.
    FakePlatform phone;
    std::optional<World> world;
};

/// Every boot step, from the boot object's creation. The first scene's files are read beforehand.
void BootSteps(benchmark::State& state) {
    std::optional<BootWorld> run;
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        run.emplace();
        const auto scene = Resources::Load<Template>("Scenes/Boot");
        state.ResumeTiming();
        Instantiate(scene);
    }
}
// The count is fixed because the library picks its own from measured time, which leaves out the
// costly rebuilding done in the pauses.
BENCHMARK(BootSteps)->Unit(benchmark::kMillisecond)->Iterations(20);

/// All twenty buckets with twenty values in each, as far as the preference store.
void SaveAllBuckets(benchmark::State& state) {
    constexpr std::string_view KEY_OF_EACH_BUCKET[] = {
        BucketDevice::VENDOR_ID,
        BucketUseStats::STATS_BOOT_COUNT,
        BucketDebug::DEBUGGER_SETTINGS,
        BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX,
        BucketCore::IDFA_HARD_ANSWERED,
        BucketAds::ADS_WATCHED,
        BucketGDPR::AGREED,
        BucketProducts::VIDEO_REWARD_KEY,
        BucketCrossPromotion::BANNER_COUNTER,
        BucketXPromo::CAMPAIGN_INDEX,
        BucketAudio::SFX_ENABLED,
        BucketRating::RATING_SHOWN,
        BucketHaptic::HAPTIC_ENABLED,
        BucketClientAB::AB_TEST_GROUP,
        BucketAnalyticsProviderLocalStorage::ITEM_JSON,
        BucketAnalytics::SENT_PLAYER_INSTALL_EVENT,
        BucketAttribution::CURRENT_CV,
        BucketGameplaySubmodule::BEST_SCORE,
        BucketGameplay::RANDOM_DRIVERS_USED,
        BucketObjectCustomisation::OBJECT_CUSTOMISATION_UNLOCKED_ITEMS,
    };
    const BootWorld run;
    // Must outlive the services, which are handed its address on the next line.
    ProjectSaveDataInterface gameBuckets;
    CoreServices services({.saveData = &gameBuckets});
    for (const std::string_view key : KEY_OF_EACH_BUCKET) {
        for (int subKey = 0; subKey < 20; ++subKey) {
            Brelvo::SetLong(key, FakePlatform::START_TIME + subKey, std::to_string(subKey));
        }
    }
    for (auto _ : state) {
        for (const std::string_view key : KEY_OF_EACH_BUCKET) {
            // A change under each key before the save leaves no bucket untouched, so a save that
            // passed over unchanged buckets would still have them all to write.
            Brelvo::IncrementAndSetInt(key);
        }
        services.saveDataManager.SaveToDisk();
    }
}
BENCHMARK(SaveAllBuckets)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace pw
