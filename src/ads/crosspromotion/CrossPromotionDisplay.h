/*
 * Holds what the placement decisions share: the delegate, the manager, the location names and the
 * one current banner. Initialise comes before everything else. For interstitials and banners a
 * caller asks the CanShow method and, on a yes, calls the matching Show method, while the TryShow
 * methods do both in one step.
 */
#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "core/facade/CrossPromotionAccess.h"

#include <string>

namespace pw {

class CrossPromotionBanner;
class CrossPromotionInterface;
class CrossPromotionManager;

/// Decides when the cross-promotion locations show, and makes their widgets from the templates of the boot's
/// interface. The boot interstitial is decided at most once a run.
class CrossPromotionDisplay : public Tracked, public CrossPromotionAccess {
public:
    void Initialise(Ref<CrossPromotionInterface> del, CrossPromotionManager* crossPromotionManager);

    bool TryShowCrossPromotionAmbient(SceneObject& containerTransform) override;
    bool TryShowCrossPromotionAmbient(CrossPromotionAmbient& ambientBehaviour) override;
    bool TryShowCrossPromotionBootInterstitial() override { return TryShowBootPromotionInterstitial({}); }
    bool TryShowBootPromotionInterstitial(Callback<> onFinish);
    void ShowCrossPromotionInterstitial(Callback<> onFinish, const std::string& analitycsLocation);
    bool CanShowCrossPromotionInterstitial();
    void OtherInsterstitialShown();
    bool IsCrossPromotionCoolingDown() const;
    bool CanShowCrossPromotionBanner();
    void ShowCrossPromotionBanner(Callback<> callback, Callback<> failCallback);
    void BannerDestroy();

private:
    Ref<CrossPromotionInterface> m_delegate;
    // Not owned: it is null until Initialise, and the manager must outlive the calls made here.
    CrossPromotionManager* m_crossPromotionManager = nullptr;
    std::string m_crossPromotionInterstitialLocation;
    std::string m_crossPromotionBootInterstitialLocation;
    std::string m_crossPromotionBannerLocation;
    // Nothing sets this back to false, so it holds for the life of the object.
    bool m_bootCrossPromoInterstititalRequested = false;
    Ref<CrossPromotionBanner> m_crossPromotionBanner;
};

} // namespace pw
