/*
 * Hands the save system one new instance of each bucket that the game stores in; the list takes
 * ownership, and a bucket left out here is not saved.
 */
#include "game/common/save/ProjectSaveDataInterface.h"

#include "core/save/BucketGameplaySubmodule.h"
#include "engine/fields/Fields.h"
#include "game/common/save/GameBuckets.h"

#include <memory>

namespace pw {

PW_REGISTER(ProjectSaveDataInterface);

void ProjectSaveDataInterface::CreateProjectBuckets(SaveDataManager::Buckets& bucketsToAdd) {
    bucketsToAdd.push_back(std::make_unique<BucketGameplaySubmodule>());
    bucketsToAdd.push_back(std::make_unique<BucketGameplay>());
    bucketsToAdd.push_back(std::make_unique<BucketObjectCustomisation>());
}

} // namespace pw
