#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// The fire button, with a hint the first time a story hands the player the taser; the first touch anywhere
/// dismisses the hint for good.
class PanelTaser : public Component {
public:
    static void Describe(Fields<PanelTaser>& fields);

    void Button_Shoot();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<SceneObject> m_ftue;
    bool m_ftueActive = false;
};

} // namespace pw
