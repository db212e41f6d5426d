#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Template;

/// Puts the chase's set far from where the patrol's road lies, for as long as the chase lasts; no banner shows over it.
class VIPSceneSpawner : public Component {
public:
    static constexpr Vec3 SET_POSITION{1000, 1000, 1000};

    static void Describe(Fields<VIPSceneSpawner>& fields);

    Ref<SceneObject> GetSpawnedScene() const { return m_spawnedScene; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::shared_ptr<Template> m_scene;
    Ref<SceneObject> m_spawnedScene;
};

} // namespace pw
