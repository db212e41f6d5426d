#pragma once

#include "core/ui/Screen.h"
#include "kit/touch/OffsetControl.h"

namespace pw {

/// Waits for the tap that starts or resumes the patrol.
class StartScreen : public Screen, public IOffsetControllable {
public:
    static void Describe(Fields<StartScreen>& fields);

    void ControlStart() override;
    void ControlChanged(Vec2 /*offset*/) override {}
    void ControlStop() override {}

    void UpgradeButtonPressed();
    void OnCityMapPressed();
    void TryShowUpgradeButton();

private:
    void OnCreate() override;
    Routine SetUpNextFrame();

    Ref<SceneObject> m_upgradeButton;
    Ref<SceneObject> m_pathwardenElements;
    Ref<SceneObject> m_policeStoryElements;
};

} // namespace pw
