#pragma once

#include "engine/scene/Component.h"

namespace pw {

class UIAnimator;

/// The game's side of the settings pop-up's sound toggle. With the back-end's audio switch off the toggle is hidden.
class ProjectSettingsController : public Component {
public:
    static void Describe(Fields<ProjectSettingsController>& fields);

    void UpdateToggle();
    /// Bound after the pop-up's own handler, which flips the switch.
    void ToggleClicked();

private:
    void OnCreate() override;
    void OnStart() override { UpdateToggle(); }

    Ref<UIAnimator> m_soundToggle;
};

} // namespace pw
