#pragma once

#include "engine/scene/Scenes.h"

#include <string_view>

namespace pw {

/// Loads and unloads scenes by name, and says whether there was one.
namespace SceneHelper {

void ReloadScene();
bool LoadSceneByName(std::string_view name, LoadMode mode = LoadMode::SINGLE);
bool IsSceneValid(std::string_view name);
bool UnloadScene(std::string_view name);

} // namespace SceneHelper

} // namespace pw
