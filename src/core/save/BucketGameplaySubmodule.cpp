/*
 * Moves the level and the stage out of this bucket into BucketGameCore, in two passes that
 * SaveDataManager runs on loading: copy first, then delete under the old names.
 */
#include "core/save/BucketGameplaySubmodule.h"

#include "core/save/KitBuckets.h"
#include "core/save/SaveDataManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

#include <utility>

namespace pw {
namespace {

// Each pair holds the old key, then the new one. Both passes walk this table, so what is copied
// and what is deleted stay in step.
constexpr std::pair<std::string_view, std::string_view> MOVED_KEYS[] = {
    {BucketGameplaySubmodule::PROGRESS_MANAGER_LEVEL, BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX},
    {BucketGameplaySubmodule::PROGRESS_MANAGER_STAGE, BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX},
};

} // namespace

void BucketGameplaySubmodule::TransferAnyKeysToAnotherBucket(SaveDataManager& saveData) {
    for (const auto& [oldKey, newKey] : MOVED_KEYS) {
        // -1 stands for no old value: a stored level 7 is copied as 7, and a missing one leaves
        // the new key untouched.
        if (const int value = saveData.GetInt(oldKey, {}, -1); value != -1) {
            saveData.SetInt(newKey, {}, value);
        }
    }
}

void BucketGameplaySubmodule::RemoveAnyOldKeys(SaveDataManager& /*saveData*/) {
    for (const auto& [oldKey, newKey] : MOVED_KEYS) {
        DeleteKey(oldKey);
        // GetInt falls back to a preference of the same name, so an old value left here would be
        // copied over newer progress on the next start.
        Platform::Get().preferences.DeleteKey(oldKey);
    }
}

} // namespace pw
