#pragma once

#include "core/save/SaveDataManager.h"
#include "engine/scene/Component.h"

namespace pw {

/// The base of the boot object's component through which a game adds its own buckets.
class SaveDataInterface : public Component, public SaveDataManager::IDelegate {};

} // namespace pw
