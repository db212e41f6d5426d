/*
 * Turns a held pointer into accelerator pressed and released events, with a haptic tick while it
 * lasts. Two things decide whether the pedal is seen: m_showButton, which says if it has been
 * earned and gates FadeIn, and m_shouldFade, which sets the alpha that OnUpdate moves towards. The
 * scanner switches the whole object off, and FadeIn brings it back.
 */
#include "game/patrol/hud/PedalButtonController.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/rewards/shop/CarShop.h"
#include "kit/AnimatorHelper.h"

namespace pw {

namespace {
constexpr float HAPTIC_ACCELERATE_TIME = 0.5f;
// Levels count from 0, so the pedal never appears on the very first one.
constexpr int FTUE_LEVEL = 1;

constexpr std::string_view ANIM_PEDALBUTTON_PRESSED = "PedalButton-Pressed";
constexpr std::string_view ANIM_PEDALBUTTON_RELEASED = "PedalButton-Released";
} // namespace

PW_REGISTER(PedalButtonController);

void PedalButtonController::Describe(Fields<PedalButtonController>& fields) {
    fields.Add("fadeSpeed", &PedalButtonController::m_fadeSpeed);
    fields.Add("canvasGroup", &PedalButtonController::m_canvasGroup);
    fields.Add("animatorHelper", &PedalButtonController::m_animatorHelper);
    fields.Add("ftueHand", &PedalButtonController::m_ftueHand);
}

void PedalButtonController::OnCreate() {
    GameplayEvents::ScannerStarted.Add(this, &PedalButtonController::OnScannerStarted);
    GameplayEvents::ScannerStopped.Add(this, &PedalButtonController::FadeIn);
    GameplayEvents::UIButtonPressEvent.Add(this, &PedalButtonController::OnButtonPressed);
    ObjectCustomisationEvents::ObjectCustomisationScreenShown.Add(this, &PedalButtonController::Release);

    // Decided here, because the screen may hide the pedal's wrapper before the pedal could start.
    m_ftueHand->SetActive(!Brelvo::GetBool(BucketGameplay::PEDAL_FTUE, false));
    // When this is false, the pedal stays off until OnButtonPressed sees a driver let go.
    m_showButton = CurrentLevel() >= FTUE_LEVEL && !GameFlow::Get()->CanUserInteract();
    Object().SetActive(m_showButton);
    FadeIn();
}

// Each return starts from invisible; at a fade speed of 2, reaching full alpha takes half a
// second.
void PedalButtonController::OnEnable() {
    m_savedAlpha = 0;
    m_canvasGroup->SetAlpha(0);
}

void PedalButtonController::OnDestroy() {
    // Its screen goes before the shop announces itself, and the car must not race on.
    if (m_buttonIsPressed) {
        GameplayEvents::SendAccelertorReleasedEvent();
    }
}

void PedalButtonController::OnUpdate() {
    m_savedAlpha = MoveTowards(m_savedAlpha, m_shouldFade ? 0.0f : 1.0f, m_fadeSpeed * Time::DeltaTime());
    m_canvasGroup->SetAlpha(m_savedAlpha);
    if (m_buttonIsPressed && (m_hapticTimer += Time::DeltaTime()) > HAPTIC_ACCELERATE_TIME) {
        // Subtracting keeps the remainder, so a tick at 0.52 carries 0.02 over and the rhythm does
        // not drift.
        m_hapticTimer -= HAPTIC_ACCELERATE_TIME;
        Brelvo::TriggerHaptics(HapticType::LIGHT);
    }
    // The end of a press is polled, so lifting the finger anywhere on the screen releases the
    // pedal.
    if (!Input::GetPointer().isDown) {
        Release();
    }
}

void PedalButtonController::OnPointerDown(const PointerEvent& /*event*/) {
    if (std::exchange(m_buttonIsPressed, true)) {
        return;
    }
    GameplayEvents::SendAcceleratorPressedEvent();
    m_animatorHelper->Play(ANIM_PEDALBUTTON_PRESSED);
    if (m_ftueHand->IsActiveSelf()) {
        m_ftueHand->SetActive(false);
        Brelvo::SetBool(BucketGameplay::PEDAL_FTUE, true);
    }
}

// Called on every frame without a pointer, so the exchange makes sure that only the end of a real
// press sends the event.
void PedalButtonController::Release() {
    if (std::exchange(m_buttonIsPressed, false)) {
        m_hapticTimer = 0;
        GameplayEvents::SendAccelertorReleasedEvent();
        m_animatorHelper->Play(ANIM_PEDALBUTTON_RELEASED);
    }
}

void PedalButtonController::FadeIn() {
    // After a scan has started, the first call only clears m_scannerStarted and leaves the pedal
    // hidden; the next one shows it.
    if (!std::exchange(m_scannerStarted, false) && m_showButton) {
        Object().SetActive(true);
        // With a finger still down, a pedal that was fading out stays faded; once the pointer is
        // up, it fades in.
        m_shouldFade = m_shouldFade && Input::GetPointer().isDown;
    }
}

void PedalButtonController::OnScannerStarted() {
    GameplayEvents::SendAccelertorReleasedEvent();
    m_scannerStarted = true;
    Object().SetActive(false);
}

void PedalButtonController::OnButtonPressed(PlayerChoice choice, MinigameType type) {
    if (choice == PlayerChoice::LET_GO && type == MinigameType::PATROL && !m_showButton &&
        CurrentLevel() >= FTUE_LEVEL) {
        m_showButton = true;
        FadeIn();
    }
}

} // namespace pw
