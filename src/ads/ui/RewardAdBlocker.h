#pragma once

#include "core/ui/PopUpBase.h"

#include <memory>

namespace pw {

struct RewardAdBlockerSettings;

/// Covers the screen while a reward video is awaited. It retries for the configured time, gives the last attempt some
/// overtime to answer, and then gives up.
class RewardAdBlocker : public PopUpBase {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void RetryRewardVideo() = 0;
        virtual void KillRewardAdBlocker() = 0;
    };

    /// None when the settings have no such group.
    static std::shared_ptr<RewardAdBlockerSettings> CurrentSettings();

    void Init(Ref<IDelegate> del, std::shared_ptr<RewardAdBlockerSettings> settings);
    void RetryShow();
    void AdShowFailed() { OnAttemptAnswered(); }
    void AdLoaded() { OnAttemptAnswered(); }
    bool IsFinished() const { return m_finished; }
    /// Goes without a word to its delegate.
    void Dismiss();
    bool AllowHardBackButtonPress() const override { return false; }

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void KeepTrying();
    void RunOvertime();
    void OnAttemptAnswered();

    Ref<IDelegate> m_delegate;
    std::shared_ptr<RewardAdBlockerSettings> m_settings;
    double m_closeTimer = 0; // these three in seconds
    double m_pingTimer = 0;
    double m_overtimeTimer = 0;
    bool m_finished = false;
    bool m_pendingRetry = false;
    bool m_pendingFinish = false;
    bool m_waitingOnShowAttemptCallback = true; // at first for the request's own attempt
};

} // namespace pw
