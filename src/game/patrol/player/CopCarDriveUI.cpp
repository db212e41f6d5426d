/*
 * Passes a button's press and release on as events, and between the two adds up frame time to give
 * light haptic ticks.
 */
#include "game/patrol/player/CopCarDriveUI.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(CopCarDriveUI);

void CopCarDriveUI::Describe(Fields<CopCarDriveUI>& fields) {
    fields.Action("Button_OnAccelerateDown", &CopCarDriveUI::Button_OnAccelerateDown);
    fields.Action("Button_OnAccelerateUp", &CopCarDriveUI::Button_OnAccelerateUp);
}

void CopCarDriveUI::Button_OnAccelerateDown() {
    m_acceleratorDown = true;
    // Each press starts a full interval, so quick taps give no tick.
    m_hapticsTimer = 0;
    GameplayEvents::SendAcceleratorIsDownEvent(true);
}

void CopCarDriveUI::Button_OnAccelerateUp() {
    m_acceleratorDown = false;
    GameplayEvents::SendAcceleratorIsDownEvent(false);
}

void CopCarDriveUI::OnUpdate() {
    constexpr float HAPTICS_FREQUENCY = 0.35f;
    if (m_acceleratorDown && (m_hapticsTimer += Time::DeltaTime()) >= HAPTICS_FREQUENCY) {
        // Keeps the overshoot: 0.36 leaves 0.01 towards the next tick.
        m_hapticsTimer -= HAPTICS_FREQUENCY;
        Brelvo::TriggerHaptics(HapticType::LIGHT);
    }
}

} // namespace pw
