#pragma once

#include "core/ui/Screen.h"

namespace pw {

/// The start screen over the city map: its tap zooms in and leads to the patrol through the clouds.
class StartScreenVariant : public Screen {
public:
    static void Describe(Fields<StartScreenVariant>& fields);

    void TapToStart();
    /// Tells the map where collected money should fly to.
    void UpdateMoneyUIPosition();
    void TriggerFade();

private:
    void OnCreate() override;
    Routine MoveCameraIn();

    Ref<SceneObject> m_money;

    bool m_fadeTriggered = false;
    bool m_buttonPressed = false;
};

} // namespace pw
