#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Light;

/// Holds the main light of a story scene. The story's lighting preset sets the rest when the level starts.
class PoliceStorySceneLighting : public Component {
public:
    static void Describe(Fields<PoliceStorySceneLighting>& fields);

    void UpdateSceneLighting() {}
    void SetupFPCLighting() {}
    /// The first-person rig brings a light of its own.
    void OnFirstPersonCopSceneLoaded();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLevelGenerated() {}

    Ref<Light> m_mainSceneLight;
};

} // namespace pw
