/*
 * Starts the patrol from a tap by zooming the camera in for a second and fading out over the
 * second half of the zoom. Two flags, never reset, let one tap and one fade through for the life
 * of the screen.
 */
#include "game/flow/screens/StartScreenVariant.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/common/GameplayEvents.h"
#include "game/common/screens/PopUpFadeTransition.h"
#include "game/flow/GameManager.h"
#include "game/minigames/citymap/MoneyCounterPoint.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

PW_REGISTER(StartScreenVariant);

void StartScreenVariant::Describe(Fields<StartScreenVariant>& fields) {
    fields.Inherit<Screen>();
    fields.Add("money", &StartScreenVariant::m_money);
    fields.Action("TapToStart", &StartScreenVariant::TapToStart);
}

void StartScreenVariant::OnCreate() {
    Screen::OnCreate();
    Brelvo::EnableBannerAds(true);
    Brelvo::ShowRateUs();
    // Announces the money counter's position only after two frames, not during creation.
    StartRoutine(CoroutineUtils::WaitFrames(2, {this, &StartScreenVariant::UpdateMoneyUIPosition}));
}

void StartScreenVariant::UpdateMoneyUIPosition() {
    AnnounceMoneyCounter(*m_money, Object());
}

void StartScreenVariant::TapToStart() {
    // CheckCanPlay is asked first, so a refused tap does not use up the one press allowed.
    if (Brelvo::CheckCanPlay() && !std::exchange(m_buttonPressed, true)) {
        StartRoutine(MoveCameraIn());
    }
}

Routine StartScreenVariant::MoveCameraIn() {
    constexpr float CLOSE_UP_SIZE = 5;
    const float startSize = Camera::Main()->OrthographicSize();
    for (float seconds = 0; seconds < 1;) {
        // Time is added before the test, so even a single frame longer than a second still starts
        // the fade.
        seconds += Time::DeltaTime();
        if (seconds > 0.5f) {
            TriggerFade();
        }
        // From a size of 9 the camera is at 7 after half a second, when the fade begins.
        Camera::Main()->SetOrthographicSize(Lerp(startSize, CLOSE_UP_SIZE, seconds));
        co_await NextFrame();
    }
}

void StartScreenVariant::TriggerFade() {
    // MoveCameraIn calls this on each frame past the half second, and only the first call may load
    // the patrol.
    if (!std::exchange(m_fadeTriggered, true)) {
        GameplayEvents::SendLeavingCityMapEvent();
        PopUpFadeTransition::Fade([] { GameManager::Instance()->LoadPatrolMinigame(); }, {},
                                  PopUpFadeTransition::CLOUD_PREFAB_NAME);
    }
}

} // namespace pw
