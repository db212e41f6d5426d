/*
 * Creates one banner in the mediation service and turns the service's notices into the shared
 * banner events of AdsProviderBase. Showing and hiding act on that same banner, and a payment
 * notice is what marks an impression.
 */
#include "ads/providers/MAXBannersProvider.h"

#include "ads/providers/ImpressionReports.h"
#include "ads/providers/MAXImpressionDataWrapper.h"
#include "platform/Deployment.h"
#include "platform/Platform.h"

namespace pw {

namespace {

// Presented goes before dismissed, so listeners see a whole show for each payment. The record is
// made on the spot: its load time is about 0, and each payment gets an ID of its own.
void ReportPaidBanner(const AdInfo& adInfo) {
    AdsProviderBase::OnBannerAdScreenPresented();
    AdsProviderBase::OnBannerAdScreenDismissed();
    MAXImpressionDataWrapper record;
    record.StartLoad();
    record.AdLoaded(adInfo);
    ImpressionReports::SendCustomImpressionData<AdImpressionStandardSchema>(record);
    ImpressionReports::Flush();
}

} // namespace

MAXBannersProvider::MAXBannersProvider()
    : m_mediation(Platform::Get().adMediation), m_adUnitId(Platform::Get().deployment.bannerUnit) {
    AdMediation::Notices& notices = m_mediation.NoticesOf(AdFormat::BANNER);
    notices.loaded.Add(this, AdsProviderBase::OnBannerAdLoaded);
    notices.loadFailed.Add(this, [](const AdError& error) { AdsProviderBase::OnBannerAdLoadFailed(error.message); });
    notices.clicked.Add(this, AdsProviderBase::OnBannerAdClicked);
    notices.revenuePaid.Add(this, &ReportPaidBanner);
    // The banner is created after the handlers are in place, so that they catch its first notices.
    m_mediation.CreateBanner(m_adUnitId, m_bannerPosition);
    SetBannerBackgroundColor(Color{0, 0, 0, 1});
}

// Anything but BOTTOM means the top. The exchange stores the new position and compares the old
// one, so asking for BOTTOM on a new banner, which is already there, sends nothing.
void MAXBannersProvider::SetBannerPosition(BannerPosition position) {
    using enum AdMediation::BannerPosition;
    const auto wanted = position == BannerPosition::BOTTOM ? BOTTOM_CENTER : TOP_CENTER;
    if (std::exchange(m_bannerPosition, wanted) != wanted) {
        m_mediation.MoveBanner(m_adUnitId, wanted);
    }
}

} // namespace pw
