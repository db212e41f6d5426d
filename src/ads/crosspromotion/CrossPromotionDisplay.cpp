/*
 * Decides whether each cross-promotion placement may show, and builds its widget from a prefab
 * that the delegate supplies. Initialise must come first: until it has stored a manager, every
 * check here answers false. The frequency rules and their counters belong to the
 * CrossPromotionLocation that the manager finds by name, and most checks combine its answer with
 * the network state. Showing an interstitial saves the time, from which
 * IsCrossPromotionCoolingDown measures later.
 */
#include "ads/crosspromotion/CrossPromotionDisplay.h"

#include "ads/crosspromotion/CrossPromotionManager.h"
#include "ads/crosspromotion/ui/CrossPromotionWidgets.h"
#include "core/Ruzevore.h"
#include "core/save/KitBuckets.h"
#include "core/utils/TimeUtils.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "platform/Platform.h"
#include "platform/Reachability.h"

namespace pw {
namespace {

bool IsOnline() {
    return Platform::Get().reachability.IsReachable();
}

// An empty name from the delegate leaves the slot's default in place, so a delegate overrides only
// the names it gives.
void TakeName(std::string& slot, const std::string& name) {
    if (!name.empty()) {
        slot = name;
    }
}

} // namespace

void CrossPromotionDisplay::Initialise(Ref<CrossPromotionInterface> del, CrossPromotionManager* crossPromotionManager) {
    m_delegate = del;
    m_crossPromotionManager = crossPromotionManager;
    // The defaults go in before the delegate is asked, so the names are set even when it is null.
    // If it gives "Home" for the interstitial and empty strings for the rest, the names become
    // "Home", "Boot" and "Banner".
    m_crossPromotionInterstitialLocation = CrossPromotionTypes::INTERSTITIAL;
    m_crossPromotionBootInterstitialLocation = CrossPromotionTypes::BOOT_INTERS;
    m_crossPromotionBannerLocation = CrossPromotionTypes::BANNER;
    if (m_delegate) {
        TakeName(m_crossPromotionInterstitialLocation, m_delegate->GetCrossPromotionInterstitialLocation());
        TakeName(m_crossPromotionBootInterstitialLocation, m_delegate->GetCrossPromotionBootInterstitialLocation());
        TakeName(m_crossPromotionBannerLocation, m_delegate->GetCrossPromotionBannerLocation());
    }
}

// Makes a new widget inside the container, while the other overload fills one that exists already.
// Permission and prefab are checked before anything is instantiated, so a refusal adds nothing to
// the scene.
bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(SceneObject& containerTransform) {
    if (!m_delegate || !m_crossPromotionManager ||
        !m_crossPromotionManager->CanShowCrossPromotionAtLocation(CrossPromotionTypes::AMBIENT) ||
        !m_delegate->GetPrefabCrossPromotionAmbient()) {
        return false;
    }
    const Ref<CrossPromotionAmbient> ambient =
        Instantiate<CrossPromotionAmbient>(m_delegate->GetPrefabCrossPromotionAmbient(), containerTransform);
    if (!ambient) {
        return false;
    }
    // The check above has already found a location under this same name, so the settings exist
    // here.
    ambient->Init(m_crossPromotionManager->GetLocationSettings(CrossPromotionTypes::AMBIENT), "demo_loc", {});
    return true;
}

// Needs no delegate, because the caller brings the widget and no prefab is looked up.
bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(CrossPromotionAmbient& ambientBehaviour) {
    if (!m_crossPromotionManager ||
        !m_crossPromotionManager->CanShowCrossPromotionAtLocation(CrossPromotionTypes::AMBIENT)) {
        return false;
    }
    ambientBehaviour.Init(m_crossPromotionManager->GetLocationSettings(CrossPromotionTypes::AMBIENT), "demo_loc", {});
    return true;
}

// True means the popup was requested. On false, onFinish is dropped without being called, so the
// caller has to carry on by itself.
bool CrossPromotionDisplay::TryShowBootPromotionInterstitial(Callback<> onFinish) {
    if (!m_delegate || !m_crossPromotionManager || !m_delegate->GetPrefabCrossPromotionInterstitial()) {
        return false;
    }
    if (!IsOnline() || m_bootCrossPromoInterstititalRequested) {
        return false;
    }
    CrossPromotionLocation* boot =
        m_crossPromotionManager->GetLocationSettings(m_crossPromotionBootInterstitialLocation);
    // Set before the location's answer is looked at, so a refusal by the boot count also uses up
    // the single attempt. Being offline or having no prefab returns earlier and leaves the attempt
    // open for a later call.
    m_bootCrossPromoInterstititalRequested = true;
    if (!boot || !boot->CanShow_BootsBetween()) {
        return false;
    }
    ShowCrossPromotionInterstitial(std::move(onFinish), "boot");
    return true;
}

// Applies no frequency rule of its own: callers ask CanShowCrossPromotionInterstitial or the boot
// check beforehand.
void CrossPromotionDisplay::ShowCrossPromotionInterstitial(Callback<> onFinish, const std::string& analitycsLocation) {
    if (!m_delegate || !m_delegate->GetPrefabCrossPromotionInterstitial()) {
        return;
    }
    const Ref<CrossPromotionInterstitialPopup> popUp = PopUpBase::ShowPopup<CrossPromotionInterstitialPopup>(
        m_delegate->GetPrefabCrossPromotionInterstitial(), std::move(onFinish));
    if (popUp) {
        popUp->Init(m_crossPromotionManager->GetLocationSettings(m_crossPromotionInterstitialLocation),
                    analitycsLocation);
    }
    Ruzevore::Core()->SetLong(BucketCrossPromotion::INTERSTITIAL_SHOWN_TIMESTAMP, TimeUtils::GetEpochTimeSeconds());
}

// Asking changes state: a yes from CanShow_AdsBetween resets the location's counter, so ask only
// when the popup will follow. That call stands last because && stops early; when the device is
// offline or the location has nothing to show, the counter stays as it was.
bool CrossPromotionDisplay::CanShowCrossPromotionInterstitial() {
    CrossPromotionLocation* location =
        m_crossPromotionManager ? m_crossPromotionManager->GetLocationSettings(m_crossPromotionInterstitialLocation)
                                : nullptr;
    return IsOnline() && location && location->CanShow() && location->CanShow_AdsBetween();
}

// Each interstitial from elsewhere counts as one step towards the location's next turn.
void CrossPromotionDisplay::OtherInsterstitialShown() {
    if (CrossPromotionLocation* location =
            m_crossPromotionManager ? m_crossPromotionManager->GetLocationSettings(m_crossPromotionInterstitialLocation)
                                    : nullptr) {
        location->IncreaseAdsBetweenCounter();
    }
}

bool CrossPromotionDisplay::IsCrossPromotionCoolingDown() const {
    const CrossPromotionLocation* location =
        m_crossPromotionManager ? m_crossPromotionManager->GetLocationSettings(m_crossPromotionInterstitialLocation)
                                : nullptr;
    if (!location) {
        return false;
    }
    const std::int64_t shown = Ruzevore::Core()->GetLong(BucketCrossPromotion::INTERSTITIAL_SHOWN_TIMESTAMP);
    // The setting is in milliseconds and the saved time in seconds, hence the division. With a
    // coolDown of 90000 and a display 60 seconds ago, 90 >= 60 gives true; after 91 seconds it
    // gives false.
    return location->GetIntParam(CrossPromotionLocation::EXTRAPARAM_COOL_DOWN) / 1000 >=
           TimeUtils::GetEpochTimeSeconds() - shown;
}

bool CrossPromotionDisplay::CanShowCrossPromotionBanner() {
    CrossPromotionLocation* location =
        m_crossPromotionManager ? m_crossPromotionManager->GetLocationSettings(m_crossPromotionBannerLocation)
                                : nullptr;
    if (!IsOnline() || !location) {
        return false;
    }
    if (location->CanShow() && location->CanShow_AdsBetween()) {
        return true;
    }
    // A refusal itself counts as a step, so repeated requests bring the banner round. With
    // adsBetween at 3, no session minimum and the first showing past, three calls raise the
    // counter from 0 to 3 and refuse; the fourth says yes and resets it to 0. Calls made offline
    // return earlier and are not counted.
    location->IncreaseAdsBetweenCounter();
    return false;
}

void CrossPromotionDisplay::ShowCrossPromotionBanner(Callback<> callback, Callback<> failCallback) {
    // The old banner goes before any condition is tested, so at most one is held, and a call that
    // stops early leaves none.
    BannerDestroy();
    const Ref<Canvas> canvas = Ruzevore::Core()->GetCanvas();
    if (!m_delegate || !canvas || !m_delegate->GetPrefabCrossPromotionBanner()) {
        return;
    }
    m_crossPromotionBanner =
        Instantiate<CrossPromotionBanner>(m_delegate->GetPrefabCrossPromotionBanner(), canvas->Object());
    if (m_crossPromotionBanner) {
        m_crossPromotionBanner->Init(m_crossPromotionManager->GetLocationSettings(m_crossPromotionBannerLocation),
                                     std::move(callback), std::move(failCallback));
    }
}

// May be called with no banner present. Clearing the reference after the destruction makes a
// second call do nothing.
void CrossPromotionDisplay::BannerDestroy() {
    if (m_crossPromotionBanner) {
        m_crossPromotionBanner->Object().Destroy();
        m_crossPromotionBanner = nullptr;
    }
}

} // namespace pw
