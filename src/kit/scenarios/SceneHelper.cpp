#include "kit/scenarios/SceneHelper.h"

namespace pw {

void SceneHelper::ReloadScene() {
    Scenes::Load(Scenes::Active().Name());
}

bool SceneHelper::LoadSceneByName(std::string_view name, LoadMode mode) {
    if (!IsSceneValid(name)) {
        return false;
    }
    Scenes::Load(std::string(name), mode);
    return true;
}

bool SceneHelper::IsSceneValid(std::string_view name) {
    return Scenes::Exists(name);
}

bool SceneHelper::UnloadScene(std::string_view name) {
    const Ref<Scene> scene = Scenes::Find(name);
    Scenes::Unload(scene);
    return scene != nullptr;
}

} // namespace pw
