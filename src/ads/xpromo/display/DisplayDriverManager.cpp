/*
 * Builds the stages of one advert ahead of its show and later gives them to a state machine that
 * runs them. InitializeCrossPromo has to come first, since DisplayCrossPromo takes the list and
 * the creative's id that it left here.
 */
#include "ads/xpromo/display/DisplayDriverManager.h"

#include "ads/xpromo/XPromoAd.h"

namespace pw {

using namespace XPromoCreativeExtensions;

DisplayDriverManager::~DisplayDriverManager() = default;

void DisplayDriverManager::InitializeCrossPromo(const XPromoAd& ad, Callback<const XPromoAd&> failed) {
    m_stateList.clear();
    m_creativeObjectID = ad.Creative().objectID;
    const XPromoCampaign* campaign = ad.Campaign();
    for (const XPromoCreative::Stage& stage : ad.Creative().stages) {
        const AssetType type = GetAssetType(stage.assetType);
        XPromoState::Setup setup{.url = stage.url,
                                 .skipButtonTimer = GetTimerValue(stage, TimerType::SKIP),
                                 .closeButtonTimer = GetTimerValue(stage, TimerType::CLOSE),
                                 .duration = GetTimerValue(stage, TimerType::DURATION),
                                 .hasCTA = type == AssetType::HTML5};
        // Without a campaign the click address and both ids keep the defaults of Setup, and the
        // stage is still built.
        if (campaign) {
            setup.clickUrl = campaign->clickUrl;
            setup.campaignID = campaign->campaignID;
            setup.creativeID = campaign->creativeID;
        }
        std::unique_ptr<XPromoState> built = XPromoStages::Make(type, setup);
        if (!built) {
            failed(ad);
            return;
        }
        m_stateList.push_back(std::move(built));
    }
}

void DisplayDriverManager::DisplayCrossPromo(const std::string& adUniqueId,
                                             XPromoStateMachineManager::Outcomes outcomes) {
    // The stages move into the machine, so StageCount reports what is waiting for a show, not what
    // is running.
    m_stateMachine = std::make_unique<XPromoStateMachineManager>(m_creativeObjectID, adUniqueId, std::move(m_stateList),
                                                                 std::move(outcomes));
}

} // namespace pw
