/*
 * Holds a sorting layer's name, next to the fixed list of layer names that the kit's pop-ups use.
 * An instance is just the name it was built with, and that name cannot be changed through its
 * public methods.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pw {

/// Names one of the sorting layers that the kit's pop-ups count on. A game's own list holds them in this order.
class SortingLayerAttribute {
public:
    // The order matters as well as the spelling. The size is written out, so a new name needs the
    // 13 raised too: one name too many does not compile, and one too few leaves an empty entry at
    // the end.
    static constexpr std::array<std::string_view, 13> LAYERS = {"RateUsPopUp",
                                                                "PopUpForceConnection",
                                                                "ForceUpgradePopup",
                                                                "BannerAdBlocker",
                                                                "CrossPromotionBanner",
                                                                "RewardAdBlocker",
                                                                "PopUpClearInterstitial",
                                                                "PopUpInfo",
                                                                "PopUpGDPR",
                                                                "FakeSplashScreen",
                                                                "CrossPromoInterstitial",
                                                                "LoadingScreen",
                                                                "IDFAPopUp"};

    // Explicit, so a plain string does not turn into a layer by accident. The name is stored as
    // given, without a lookup in LAYERS.
    explicit SortingLayerAttribute(std::string name) : m_layerName(std::move(name)) {}

    const std::string& LayerName() const { return m_layerName; }

private:
    std::string m_layerName;
};

} // namespace pw
