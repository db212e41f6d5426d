/*
 * Settles whether a closed reward video was watched or skipped, in whichever order the reward and
 * the close arrive. m_isAdRewarded holds a reward that came first, and m_skipAdCoroutine a close
 * that did. Every outcome ends with LoadNext.
 */
#include "ads/providers/MAXRewardVideosProvider.h"

#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/ImpressionReports.h"
#include "core/scene/CoroutineHelper.h"
#include "platform/Deployment.h"
#include "platform/Platform.h"

namespace pw {

MAXRewardVideosProvider::MAXRewardVideosProvider()
    : MAXFullScreenProvider(AdFormat::REWARDED, Platform::Get().deployment.rewardUnit) {
    Notices().loaded.Add(this, AdsProviderBase::OnRewardedVideoAdLoaded);
    Notices().displayed.Add(this, AdsProviderBase::OnRewardedVideoAdStarted);
    Notices().clicked.Add(this, AdsProviderBase::OnRewardedVideoAdClicked);
    Notices().displayFailed.Add(this, &MAXRewardVideosProvider::OnDisplayFailed);
    Notices().rewardReceived.Add(this, &MAXRewardVideosProvider::OnRewardReceived);
    Notices().hidden.Add(this, &MAXRewardVideosProvider::OnHidden);
}

void MAXRewardVideosProvider::OnDisplayFailed(const AdError& error) {
    AdsProviderBase::OnRewardedVideoAdShowFailed(error);
    // Must be sent before LoadNext, since a blank record yields no report.
    ImpressionReports::SendCustomImpressionData<AdImpressionErrorSchema>(PendingImpressionData());
    LoadNext();
}

// Before the close this just sets the flag, and OnHidden pays out. During the wait it stops the
// coroutine, or a skip would follow the reward. After the wait the flag has no effect on that
// video, and the next ShowAd clears it through OnShowRequested.
void MAXRewardVideosProvider::OnRewardReceived() {
    m_isAdRewarded = true;
    if (m_skipAdCoroutine.IsRunning()) {
        m_skipAdCoroutine.Stop();
        RewardWatchedAd();
    }
}

void MAXRewardVideosProvider::OnHidden() {
    if (m_isAdRewarded) {
        RewardWatchedAd();
    } else {
        m_skipAdCoroutine = CoroutineHelper::Run(WaitForReward());
    }
}

Routine MAXRewardVideosProvider::WaitForReward() {
    co_await Seconds(AD_REWARD_MAX_WAIT_TIME);
    AdsProviderBase::OnRewardedVideoAdSkipped();
    LoadNext();
}

void MAXRewardVideosProvider::RewardWatchedAd() {
    m_isAdRewarded = false;
    AdsProviderBase::OnRewardedVideoAdRewarded();
    LoadNext();
}

} // namespace pw
