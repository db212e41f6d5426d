/*
 * Steps an advert through its group of campaigns, one step for each display, and gives the current
 * campaign's bid and probability. Campaign picks the entry at m_campaignIndex, and the other
 * methods build on it. When testing, the position and display times are saved and restored, and
 * the group repeats; otherwise it is gone through once.
 */
#include "ads/xpromo/XPromoAd.h"

#include "base/Statics.h"
#include "core/Ruzevore.h"
#include "core/save/KitBuckets.h"
#include "core/utils/TimeUtils.h"

#include <algorithm>

namespace pw {
namespace {

Static<int> s_campaignIndexResetTime;

} // namespace

bool XPromoAd::BidComparer::operator()(const XPromoAd& a, const XPromoAd& b) const {
    const XPromoCampaign* left = a.Campaign();
    const XPromoCampaign* right = b.Campaign();
    if (!left || !right) {
        // An advert without a current campaign ranks below one that has one, and two without are
        // equal. Since displays move the index, an order made earlier can go stale.
        return !left && right;
    }
    return left->bid < right->bid;
}

int XPromoAd::CampaignIndexResetTime() {
    return *s_campaignIndexResetTime;
}

void XPromoAd::SetCampaignIndexResetTime(int seconds) {
    *s_campaignIndexResetTime = seconds;
}

XPromoAd::XPromoAd(std::shared_ptr<const XPromoCreative> creative, std::vector<XPromoCampaign> campaigns)
    : m_campaigns(std::move(campaigns)), m_creative(std::move(creative)) {
    // Insertion keeps campaigns of one index in their order; a group is short.
    for (std::size_t next = 1; next < m_campaigns.size(); ++next) {
        for (std::size_t at = next; at > 0 && m_campaigns[at].impressionIndex < m_campaigns[at - 1].impressionIndex;
             --at) {
            std::swap(m_campaigns[at], m_campaigns[at - 1]);
        }
    }
    if (!m_campaigns.empty()) {
        // Taken after the sort, so the campaign with the lowest index names the group. The saved
        // state is keyed by this id.
        m_campaignID = m_campaigns.front().campaignID;
        m_campaignType = XPromoCampaignExtensions::GetCampaignType(m_campaigns.front().type);
    }
    m_adType = XPromoCreativeExtensions::GetAdType(m_creative->adType);
    m_campaignIndexTimestamps.assign(m_campaigns.size(), 0);
    if (IsTesting()) {
        CoreAccess& core = *Ruzevore::Core();
        m_campaignIndex = core.GetInt(BucketXPromo::CAMPAIGN_INDEX, 0, m_campaignID);
        for (int position = 0; position < static_cast<int>(m_campaigns.size()); ++position) {
            m_campaignIndexTimestamps[position] =
                core.GetLong(BucketXPromo::CAMPAIGN_INDEX_TIMESTAMP, 0, TimestampKey(position));
        }
    }
}

const XPromoCampaign* XPromoAd::Campaign() const {
    // Null for an empty group, and once the index has moved past the last campaign.
    if (m_campaignIndex < 0 || m_campaignIndex >= static_cast<int>(m_campaigns.size())) {
        return nullptr;
    }
    return &m_campaigns[m_campaignIndex];
}

float XPromoAd::GetProbability() const {
    const XPromoCampaign* campaign = Campaign();
    if (!campaign) {
        return 0;
    }
    const std::int64_t since = TimeUtils::GetEpochTimeSeconds() - m_campaignIndexTimestamps[m_campaignIndex];
    // A campaign rests after its display: with a reset time of 3600, one shown at 1000000 has
    // probability 0 until 1003600. A timestamp of 0 means it has not been shown.
    return since >= *s_campaignIndexResetTime ? campaign->probability : 0;
}

void XPromoAd::CampaignDisplayed() {
    if (!Campaign()) {
        return;
    }
    if (!IsTesting()) {
        // Allowed to run past the end; Campaign then gives null and the probability becomes 0.
        ++m_campaignIndex;
        return;
    }
    const std::int64_t now = TimeUtils::GetEpochTimeSeconds();
    CoreAccess& core = *Ruzevore::Core();
    // The time belongs to the campaign just shown, so it is stored before the index moves on.
    m_campaignIndexTimestamps[m_campaignIndex] = now;
    core.SetLong(BucketXPromo::CAMPAIGN_INDEX_TIMESTAMP, now, TimestampKey(m_campaignIndex));
    // Wraps round: in a group of three, index 2 is followed by 0.
    m_campaignIndex = (m_campaignIndex + 1) % static_cast<int>(m_campaigns.size());
    core.SetInt(BucketXPromo::CAMPAIGN_INDEX, m_campaignIndex, m_campaignID);
}

// The position is the one after sorting, so for a group id of abc the second campaign's key is
// abc_1.
std::string XPromoAd::TimestampKey(int position) const {
    return m_campaignID + "_" + std::to_string(position);
}

} // namespace pw
