#pragma once

#include "base/Statics.h"
#include "engine/scene/Component.h"

namespace pw {

/// The start screen's way to the city map. It shows when the map is offered, carries a badge when a district can be
/// opened or cash waits, and now and then dims the screen around itself with a pointing hand. The start screen handles
/// its press.
class CityMapButton : public Component {
public:
    static constexpr int SHOW_FTUE_EVERY_X = 2;

    /// True while the button's tutorial is pointing at it, so that other nudges of the start screen keep away.
    static inline Static<bool> FtueActive;

    static void Describe(Fields<CityMapButton>& fields);

    void SetupFTUE();
    void SetupNotification();
    static bool IsOffered();

private:
    void OnCreate() override;
    void OnStart() override;
    void LiftAboveDimming();

    Ref<SceneObject> m_notificationIcon;
    Ref<SceneObject> m_blackOut;
    Ref<SceneObject> m_ftueHand;
};

} // namespace pw
