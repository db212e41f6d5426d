#pragma once

#include "core/save/SaveDataInterface.h"

namespace pw {

/// Adds the game's buckets to the save data.
class ProjectSaveDataInterface : public SaveDataInterface {
public:
    void CreateProjectBuckets(SaveDataManager::Buckets& bucketsToAdd) override;
};

} // namespace pw
