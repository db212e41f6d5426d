/*
 * Puts the shared CrossPromotion player into three settings: an ambient widget that keeps
 * rotating, a banner that plays once and destroys itself, and a popup with a timed close button.
 * Each takes its location through Init, which has to run before OnStart, finds the player on its
 * own object if none was set, and starts it with PlayAd. They differ in what they do with the
 * player's callbacks: the ambient widget ignores them, the banner passes one on to its owner, and
 * the popup closes on an error.
 */
#include "ads/crosspromotion/ui/CrossPromotionWidgets.h"

#include "ads/crosspromotion/CrossPromotionLocation.h"
#include "core/Ruzevore.h"
#include "core/events/AdEvents.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Text.h"
#include "platform/Platform.h"
#include "platform/Reachability.h"

#include <cmath>

namespace pw {

PW_REGISTER(CrossPromotionAmbient);
PW_REGISTER(CrossPromotionBanner);
PW_REGISTER(CrossPromotionInterstitialPopup);
PW_REGISTER(CrossPromotionInterface);

void CrossPromotionAmbient::Describe(Fields<CrossPromotionAmbient>& fields) {
    fields.Add("crossPromotion", &CrossPromotionAmbient::m_crossPromotion);
    fields.Add("visualDependencies", &CrossPromotionAmbient::m_visualDependencies);
    fields.Action("OnPressed", &CrossPromotionAmbient::OnPressed);
}

void CrossPromotionAmbient::Init(CrossPromotionLocation* location, std::string analyticsLocation,
                                 std::vector<CrossPromotion::VisualDependency> dependencies) {
    m_crossPromoLocation = location;
    m_analyticsLocation = std::move(analyticsLocation);
    m_visualDependencies = std::move(dependencies);
}

void CrossPromotionAmbient::OnEnable() {
    Ruzevore::CrossPromotion()->TryShowCrossPromotionAmbient(*this);
    // The first enable leaves the start to OnStart; without the flag the advert would be started
    // twice. Later enables get no OnStart, so they start it here.
    if (m_started) {
        StartStep();
    }
}

void CrossPromotionAmbient::OnStart() {
    StartStep();
    m_started = true;
}

void CrossPromotionAmbient::StartStep() {
    const bool foundNow = !m_crossPromotion;
    if (foundNow) {
        m_crossPromotion = GetComponent<CrossPromotion>();
    }
    if (!m_crossPromotion) {
        return;
    }
    // Hidden ahead of the checks, so that a refusal below leaves no old advert on screen.
    m_crossPromotion->Hide();
    CrossPromotionLocation* location = m_crossPromoLocation;
    if (!Platform::Get().reachability.IsReachable() || !location || !location->CanShow() ||
        !location->CanShow_BootsBetween() || !location->CanShow_TimeBefore()) {
        return;
    }
    // The exchange empties the list, so the player is set up only when it is new here or has no
    // location. Repeating it at each enable would replace the player's dependencies with an empty
    // list.
    if (foundNow || !m_crossPromotion->Location()) {
        m_crossPromotion->Initialize(location, std::exchange(m_visualDependencies, {}));
    }
    // Continued play needs no callbacks: the player moves from one advert to the next by itself.
    m_crossPromotion->PlayAd({}, {}, true);
}

void CrossPromotionAmbient::OnPressed() {
    if (m_crossPromotion) {
        m_crossPromotion->PressedAdd();
    }
}

void CrossPromotionBanner::Describe(Fields<CrossPromotionBanner>& fields) {
    fields.Add("crossPromotion", &CrossPromotionBanner::m_crossPromotion);
    fields.Action("OnPressed", &CrossPromotionBanner::OnPressed);
}

void CrossPromotionBanner::Init(CrossPromotionLocation* location, Callback<> playedCallback, Callback<> failCallback) {
    if (!m_crossPromotion) {
        m_crossPromotion = GetComponent<CrossPromotion>();
    }
    if (m_crossPromotion) {
        m_crossPromotion->Initialize(location, {});
    }
    m_playedCallback = std::move(playedCallback);
    m_failCallback = std::move(failCallback);
}

void CrossPromotionBanner::OnStart() {
    if (m_crossPromotion) {
        m_crossPromotion->PlayAd({this, &CrossPromotionBanner::OnPlayed}, {this, &CrossPromotionBanner::OnFailed},
                                 false);
    }
}

// Whichever outcome comes first clears the other's callback. PlayAd calls both when it refuses,
// played first, and the owner then still hears of only one.
void CrossPromotionBanner::OnPlayed() {
    m_failCallback = {};
    m_playedCallback.CallOnce();
    Object().Destroy();
}

void CrossPromotionBanner::OnFailed() {
    m_playedCallback = {};
    m_failCallback.CallOnce();
    Object().Destroy();
}

void CrossPromotionBanner::OnPressed() {
    if (m_crossPromotion) {
        m_crossPromotion->PressedAdd();
    }
}

void CrossPromotionInterstitialPopup::Describe(Fields<CrossPromotionInterstitialPopup>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("closeButtonTimerText", &CrossPromotionInterstitialPopup::m_closeButtonTimerText);
    fields.Add("closeButtonIconObject", &CrossPromotionInterstitialPopup::m_closeButtonIconObject);
    fields.Add("closeButtonTimerObject", &CrossPromotionInterstitialPopup::m_closeButtonTimerObject);
    fields.Add("crossPromotion", &CrossPromotionInterstitialPopup::m_crossPromotion);
    fields.Action("OnAdPressed", &CrossPromotionInterstitialPopup::OnAdPressed);
    fields.Action("OnClosePressed", &CrossPromotionInterstitialPopup::OnClosePressed);
}

void CrossPromotionInterstitialPopup::Init(CrossPromotionLocation* location, std::string analitycsLocation) {
    m_analyticsLocation = std::move(analitycsLocation);
    m_location = location;
    if (!m_crossPromotion) {
        m_crossPromotion = GetComponent<CrossPromotion>();
    }
    if (m_crossPromotion) {
        m_crossPromotion->Initialize(location, {});
    }
    if (location) {
        SetUpCloseButton(*location);
        // Copied now, because OnDestroy reports by this name.
        m_locationName = location->Name();
    }
}

// The icon and the count-down take turns: a delay of 0 shows the icon at once, while a delay of 5
// shows the timer and leaves the icon to OnUpdate.
void CrossPromotionInterstitialPopup::SetUpCloseButton(const CrossPromotionLocation& location) {
    m_closeButtonTimer = location.GetDelayBeforeClose();
    const bool waits = m_closeButtonTimer > 0;
    if (m_closeButtonIconObject) {
        m_closeButtonIconObject->SetActive(!waits);
    }
    if (m_closeButtonTimerObject) {
        m_closeButtonTimerObject->SetActive(waits);
    }
    if (waits) {
        ShowTimerText();
    }
}

void CrossPromotionInterstitialPopup::ShowTimerText() {
    if (m_closeButtonTimerText) {
        // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1. The text doesn't reach 0, as
        // the timer is hidden by then.
        m_closeButtonTimerText->SetText(std::to_string(static_cast<int>(std::ceil(m_closeButtonTimer))));
    }
}

void CrossPromotionInterstitialPopup::OnUpdate() {
    // The timer object's active state is also the sign that the count-down is running; once it is
    // off, the frames cost nothing more.
    if (!m_closeButtonTimerObject || !m_closeButtonTimerObject->IsActive()) {
        return;
    }
    // Unscaled time keeps the count-down going when the game's time is slowed or stopped.
    m_closeButtonTimer -= Time::UnscaledDeltaTime();
    if (m_closeButtonTimer <= 0) {
        m_closeButtonTimerObject->SetActive(false);
        if (m_closeButtonIconObject) {
            m_closeButtonIconObject->SetActive(true);
        }
    } else {
        ShowTimerText();
    }
}

void CrossPromotionInterstitialPopup::OnStart() {
    if (!m_location || !m_location->CanShow() || !m_crossPromotion) {
        Close();
        return;
    }
    // Only the error callback closes the popup. After an advert that played, it stays until the
    // player presses the advert or the close button.
    m_crossPromotion->PlayAd({}, {this, &CrossPromotionInterstitialPopup::Close}, false);
}

void CrossPromotionInterstitialPopup::OnAdPressed() {
    if (m_crossPromotion) {
        m_crossPromotion->PressedAdd();
    }
    Close();
}

void CrossPromotionInterstitialPopup::OnClosePressed() {
    Ruzevore::Audio()->PlayButtonNegative();
    Close();
}

// Both events go out whichever way the popup was closed, with an empty name if Init was given no
// location.
void CrossPromotionInterstitialPopup::OnDestroy() {
    AdEvents::SendCrossPromotionAdShownEvent(m_locationName);
    AdEvents::SendAdShownEvent(m_locationName);
    PopUpBase::OnDestroy();
}

// The templates are filled only through these fields; until then the getters return null.
void CrossPromotionInterface::Describe(Fields<CrossPromotionInterface>& fields) {
    fields.Add("prefabCrossPromotionAmbient", &CrossPromotionInterface::m_prefabCrossPromotionAmbient);
    fields.Add("prefabCrossPromotionInterstitial", &CrossPromotionInterface::m_prefabCrossPromotionInterstitial);
    fields.Add("prefabCrossPromotionBanner", &CrossPromotionInterface::m_prefabCrossPromotionBanner);
}

} // namespace pw
