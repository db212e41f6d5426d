/*
 * Runs the cycle of one full-screen format: load, show, then load again with a blank record. A
 * failed load retries itself, while a subclass decides when an advert has ended and calls
 * LoadNext. The loaded, early and standard reports are all drawn from m_pending, so they share its
 * ID.
 */
#include "ads/providers/MAXFullScreenProvider.h"

#include "ads/providers/ImpressionReports.h"
#include "core/scene/CoroutineHelper.h"
#include "platform/Platform.h"

#include <algorithm>

namespace pw {

MAXFullScreenProvider::MAXFullScreenProvider(AdFormat format, std::string adUnitId)
    : m_format(format), m_adUnitId(std::move(adUnitId)) {
    Notices().loaded.Add(this, &MAXFullScreenProvider::OnLoaded);
    Notices().loadFailed.Add(this, [this] { CoroutineHelper::Run(RetryLoad()); });
    Notices().revenuePaid.Add(this, &MAXFullScreenProvider::OnRevenuePaid);
    Load();
}

AdMediation::Notices& MAXFullScreenProvider::Notices() const {
    return Platform::Get().adMediation.NoticesOf(m_format);
}

bool MAXFullScreenProvider::IsReady() const {
    return Platform::Get().adMediation.IsReady(m_format, m_adUnitId);
}

void MAXFullScreenProvider::ShowAd(const std::string& placement) {
    if (!IsReady()) {
        return;
    }
    OnShowRequested();
    // Set before Show, so that revenue reported during that call is already matched to this
    // advert.
    m_isPendingShown = true;
    ImpressionReports::SendCustomImpressionData<AdImpressionEarlySchema>(m_pending);
    Platform::Get().adMediation.Show(m_format, m_adUnitId, placement);
}

// The record is blanked before Load, which stamps the start time into it; the other way round
// would wipe the stamp.
void MAXFullScreenProvider::LoadNext() {
    m_pending = {};
    m_isPendingShown = false;
    Load();
}

// Each retry stamps the start anew, so the load time covers the last attempt and not the waits
// before it.
void MAXFullScreenProvider::Load() {
    m_pending.StartLoad();
    Platform::Get().adMediation.Load(m_format, m_adUnitId);
}

void MAXFullScreenProvider::OnLoaded(const AdInfo& adInfo) {
    m_retryAttempt = 0;
    m_pending.AdLoaded(adInfo);
    ImpressionReports::SendCustomImpressionData<AdImpressionLoadedSchema>(m_pending);
}

// The first failure waits 2 seconds, the next 4, then 8, up to 64 (1 << 6) from the sixth on. A
// successful load sets the count back to 0.
Routine MAXFullScreenProvider::RetryLoad() {
    constexpr int MOST_DOUBLINGS = 6;
    m_retryAttempt = std::min(m_retryAttempt + 1, MOST_DOUBLINGS);
    co_await Seconds(static_cast<float>(1 << m_retryAttempt));
    Load();
}

void MAXFullScreenProvider::OnRevenuePaid() const {
    // Revenue that comes after the close finds the next advert's record, which has earned nothing.
    if (m_isPendingShown) {
        ImpressionReports::SendCustomImpressionData<AdImpressionStandardSchema>(m_pending);
    }
    ImpressionReports::Flush();
}

} // namespace pw
