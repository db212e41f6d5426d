#pragma once

#include "core/scene/MonoSingleton.h"

namespace pw {

class Light;

/// Owns the sun, and lights the world with the theme manager's active preset.
class SceneLighting : public MonoSingleton<SceneLighting> {
public:
    static void Describe(Fields<SceneLighting>& fields);

    void SetUpLights();
    /// The sky and the ambient light, without fog.
    void UpdateSceneLighting();
    /// The sun and the fog.
    void SetupFPCLighting();
    /// The active preset's lighting for a close-up, where it has one. SetUpLights goes back to the road's.
    void SetUpCloseUpLights();

private:
    Ref<Light> m_mainSceneLight;
};

} // namespace pw
