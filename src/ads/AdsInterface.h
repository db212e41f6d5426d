/*
 * Hands the ad systems their pop-up templates, answering two delegate interfaces from one
 * component.
 */
#pragma once

#include "ads/systems/AdSystemInterstitials.h"
#include "ads/systems/AdSystemRewardVideos.h"
#include "engine/scene/Component.h"

namespace pw {

/// The boot scene's choice of pop-ups for the ad systems.
class AdsInterface : public Component, public AdSystemInterstitials::IDelegate, public AdSystemRewardVideos::IDelegate {
public:
    static void Describe(Fields<AdsInterface>& fields);

    std::shared_ptr<Template> GetRewardAdBlocker() const override { return m_prefabRewardAdBlocker; }
    std::shared_ptr<Template> GetInterstitialClearPrefab() const override { return m_prefabInterstitialClear; }

private:
    // Both templates stay null unless the described fields are filled, and the getters pass that
    // null on.
    std::shared_ptr<Template> m_prefabRewardAdBlocker;
    std::shared_ptr<Template> m_prefabInterstitialClear;
};

} // namespace pw
