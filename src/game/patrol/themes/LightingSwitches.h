#pragma once

#include "engine/scene/Component.h"
#include "game/common/levels/LightingScriptable.h"

/// Components that fit their objects to the time of day, once. With no preset they leave things as they were authored.
namespace pw {

/// Its object is active only when headlights and street lights are on.
class LightController : public Component {
    void OnCreate() override;
};

/// Shows each of its objects at certain times of day.
class HeadlightController : public Component {
public:
    struct LightGoData {
        static void Describe(Fields<LightGoData>& fields);

        std::vector<LightingType> m_enabledFor;
        Ref<SceneObject> m_go;
    };

    static void Describe(Fields<HeadlightController>& fields);

private:
    void OnCreate() override;

    std::vector<LightGoData> m_data;
};

/// Gives one slot of its object's mesh the preset's road material.
class LightingRoadMaterialSwitcher : public Component {
public:
    static void Describe(Fields<LightingRoadMaterialSwitcher>& fields);

private:
    void OnStart() override;

    int m_index = 0;
};

/// While its object is active, the scene is lit with the time of day's close-up lighting.
class CloseUpLighting : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace pw
