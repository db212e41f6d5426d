/*
 * Turns requests and presses on controls into pulses of the device. Initialise chooses the
 * implementation and asks it once whether it can vibrate. Bursts and presses both go through
 * Trigger, which reads the saved switch afresh for each pulse.
 */
#include "core/haptics/HapticsManager.h"

#include "base/math/Random.h"
#include "core/Ruzevore.h"
#include "core/analytics/PlayerSchemas.h"
#include "core/haptics/HapticsAndroid.h"
#include "core/save/KitBuckets.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Selectable.h"

namespace pw {

void HapticsManager::Initialise() {
    m_haptics = std::make_unique<HapticsAndroid>();
    m_supported = m_haptics->IsSupported();
}

bool HapticsManager::Enabled() {
    return Ruzevore::Core()->GetBool(BucketHaptic::HAPTIC_ENABLED, true);
}

void HapticsManager::SetHapticsEnabled(bool enabled) {
    Ruzevore::Core()->SetBool(BucketHaptic::HAPTIC_ENABLED, enabled);
    Ruzevore::Analytics()->AddEvent(PlayerInteractionSchema("Haptics", InteractionAction::TOGGLED, enabled));
}

void HapticsManager::Trigger(HapticType type) {
    // The first test also guards the pointer: m_supported stays false until Initialise has made
    // m_haptics.
    if (m_supported && Enabled()) {
        m_haptics->Trigger(type);
    }
}

Routine HapticsManager::Burst(int amount, float longestGap, HapticType type, bool useRealTime) {
    RandomStream random(Time::Frame()); // not the shared stream: a vibration must not change the game
    for (int pulse = 0; pulse < amount; ++pulse) {
        // Switching haptics off in the middle of a burst silences the pulses that are left,
        // although the routine still waits out their gaps.
        Trigger(type);
        // With a longest gap of 0.1 and a random value of 0.5, the next pulse comes after 0.05
        // seconds.
        const float gap = longestGap * random.Value();
        co_await (useRealTime ? RealSeconds(gap) : Seconds(gap));
    }
}

void HapticsManager::OnUpdate() {
    const Ref<SceneObject> pressed = Input::GetPointer().wentDown ? Ui::Selected() : nullptr;
    if (pressed && pressed->GetComponent<Selectable>() && !pressed->HasTag(SILENT_TAG)) {
        Trigger(HapticType::SELECTION);
    }
}

} // namespace pw
