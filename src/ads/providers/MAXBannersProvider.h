#pragma once

#include "ads/providers/AdsProviderBase.h"

namespace pw {

/// The mediation adapter's banner, which starts out hidden, at the bottom and on black.
class MAXBannersProvider : public Tracked {
public:
    MAXBannersProvider();

    void ShowAds() { m_mediation.ShowBanner(m_adUnitId); }
    void StopAds() { m_mediation.HideBanner(m_adUnitId); }
    void SetBannerPosition(BannerPosition position);
    void SetBannerBackgroundColor(Color color) { m_mediation.SetBannerBackground(m_adUnitId, color); }

private:
    AdMediation& m_mediation;
    std::string m_adUnitId;
    AdMediation::BannerPosition m_bannerPosition = AdMediation::BannerPosition::BOTTOM_CENTER;
};

} // namespace pw
