#pragma once

#include "engine/scene/Component.h"
#include "game/common/Enums.h"

/// The small behaviours of the scenery.
namespace pw {

struct ThemeData;

/// Travels with its target, or with the patrol car when it has none. The helicopter flies too high for it.
class Skyline : public Component {
public:
    static void Describe(Fields<Skyline>& fields);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnMinigameStarted(MinigameType type) { Object().SetActive(type != MinigameType::VIP); }

    Ref<SceneObject> m_target;
};

/// Its object is active in one theme only.
class Snow : public Component {
public:
    static void Describe(Fields<Snow>& fields);

private:
    void OnStart() override;
    void OnThemeSelected(const std::shared_ptr<ThemeData>& theme);

    std::shared_ptr<ThemeData> m_snowTheme;
};

/// A building that can be taken out of a camera's way.
class EnvironmentBuilding : public Component {
public:
    static void Describe(Fields<EnvironmentBuilding>& fields);

    void Show() { m_buildingBase->SetActive(true); }
    void Hide() { m_buildingBase->SetActive(false); }

private:
    Ref<SceneObject> m_buildingBase;
};

/// Marks the root of a piece of scenery.
class EnvironmentData : public Component {};

} // namespace pw
