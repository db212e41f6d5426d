#pragma once

#include "ads/crosspromotion/ui/CrossPromotion.h"
#include "core/ui/PopUpBase.h"

namespace pw {

class Text;

/// An advert for another game inside a screen, which plays its location's adverts one after another. It starts over
/// every time it is enabled.
class CrossPromotionAmbient : public Component {
public:
    static void Describe(Fields<CrossPromotionAmbient>& fields);

    void Init(CrossPromotionLocation* location, std::string analyticsLocation,
              std::vector<CrossPromotion::VisualDependency> dependencies);
    void OnPressed();
    CrossPromotion* Player() const { return m_crossPromotion.Get(); }

private:
    void OnEnable() override;
    void OnStart() override;
    void StartStep();

    Ref<CrossPromotion> m_crossPromotion;
    CrossPromotionLocation* m_crossPromoLocation = nullptr;
    std::string m_analyticsLocation;
    bool m_started = false;
    std::vector<CrossPromotion::VisualDependency> m_visualDependencies;
};

/// A banner for another game, which plays once and then goes.
class CrossPromotionBanner : public BaseBehaviour {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Widgets/CrossPromotionBanner";

    static void Describe(Fields<CrossPromotionBanner>& fields);

    void Init(CrossPromotionLocation* location, Callback<> playedCallback, Callback<> failCallback);
    void OnPressed();

private:
    void OnStart() override;
    void OnPlayed();
    void OnFailed();

    Ref<CrossPromotion> m_crossPromotion;
    Callback<> m_playedCallback;
    Callback<> m_failCallback;
};

/// The full-screen advert for another game, shown at boot, with a close button that may wait for a count-down.
class CrossPromotionInterstitialPopup : public PopUpBase {
public:
    static void Describe(Fields<CrossPromotionInterstitialPopup>& fields);

    void Init(CrossPromotionLocation* location, std::string analitycsLocation);
    void OnAdPressed();
    void OnClosePressed();
    float CloseButtonTimer() const { return m_closeButtonTimer; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void SetUpCloseButton(const CrossPromotionLocation& location);
    void ShowTimerText();

    Ref<Text> m_closeButtonTimerText;
    Ref<SceneObject> m_closeButtonIconObject;
    Ref<SceneObject> m_closeButtonTimerObject;
    Ref<CrossPromotion> m_crossPromotion;
    std::string m_analyticsLocation;
    CrossPromotionLocation* m_location = nullptr;
    float m_closeButtonTimer = 0; // seconds
    std::string m_locationName;
};

/// Where the boot finds the widget templates of cross-promotion, and perhaps other names for its locations.
class CrossPromotionInterface : public Component {
public:
    static void Describe(Fields<CrossPromotionInterface>& fields);

    std::string GetCrossPromotionInterstitialLocation() const { return {}; }
    std::string GetCrossPromotionBootInterstitialLocation() const { return {}; }
    std::string GetCrossPromotionBannerLocation() const { return {}; }
    std::shared_ptr<Template> GetPrefabCrossPromotionAmbient() const { return m_prefabCrossPromotionAmbient; }
    std::shared_ptr<Template> GetPrefabCrossPromotionBanner() const { return m_prefabCrossPromotionBanner; }
    std::shared_ptr<Template> GetPrefabCrossPromotionInterstitial() const { return m_prefabCrossPromotionInterstitial; }

private:
    std::shared_ptr<Template> m_prefabCrossPromotionAmbient;
    std::shared_ptr<Template> m_prefabCrossPromotionInterstitial;
    std::shared_ptr<Template> m_prefabCrossPromotionBanner;
};

} // namespace pw
