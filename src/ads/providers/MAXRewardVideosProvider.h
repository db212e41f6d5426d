#pragma once

#include "ads/providers/MAXFullScreenProvider.h"

namespace pw {

/// The mediation adapter's reward videos. A video that closes unrewarded counts as skipped only after a short wait,
/// since the service may report the reward late.
class MAXRewardVideosProvider : public MAXFullScreenProvider {
public:
    static constexpr float AD_REWARD_MAX_WAIT_TIME = 0.5f; // seconds

    MAXRewardVideosProvider();

private:
    void OnShowRequested() override { m_isAdRewarded = false; }
    void OnDisplayFailed(const AdError& error);
    void OnRewardReceived();
    void OnHidden();
    Routine WaitForReward();
    void RewardWatchedAd();

    bool m_isAdRewarded = false;
    /// Runs for as long as the video is closed and its outcome open.
    RoutineHandle m_skipAdCoroutine;
};

} // namespace pw
