#pragma once

#include "ads/xpromo/XPromoExtensions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pw {

/// One creative with the group of campaigns that share a campaign id. A testing advert walks its group across runs;
/// any other walks it once per run.
class XPromoAd {
public:
    using CampaignType = XPromoCampaignExtensions::CampaignType;
    using AdType = XPromoCreativeExtensions::AdType;

    /// Orders by the bid of the current campaign; an advert without one is lowest.
    struct BidComparer {
        bool operator()(const XPromoAd& a, const XPromoAd& b) const;
    };

    /// Seconds after its show before a testing campaign weighs again.
    static int CampaignIndexResetTime();
    static void SetCampaignIndexResetTime(int seconds);

    XPromoAd(std::shared_ptr<const XPromoCreative> creative, std::vector<XPromoCampaign> campaigns);

    const XPromoCreative& Creative() const { return *m_creative; }
    const std::string& CampaignID() const { return m_campaignID; }
    CampaignType GetCampaignType() const { return m_campaignType; }
    AdType GetAdType() const { return m_adType; }
    bool IsTesting() const { return XPromoCampaignExtensions::IsTesting(m_campaignType); }
    /// None once the index has passed the end of the group.
    const XPromoCampaign* Campaign() const;
    float GetProbability() const;
    void CampaignDisplayed();
    int CampaignIndex() const { return m_campaignIndex; }
    const std::vector<XPromoCampaign>& Campaigns() const { return m_campaigns; }
    const std::vector<std::int64_t>& CampaignIndexTimestamps() const { return m_campaignIndexTimestamps; }

private:
    std::string TimestampKey(int position) const;

    std::string m_campaignID;
    std::vector<XPromoCampaign> m_campaigns;
    int m_campaignIndex = 0;
    std::vector<std::int64_t> m_campaignIndexTimestamps;
    std::shared_ptr<const XPromoCreative> m_creative;
    CampaignType m_campaignType = CampaignType::DISABLED;
    AdType m_adType = AdType::BANNER;
};

} // namespace pw
