/*
 * Drives the retries of a waiting reward video from OnUpdate and tells its delegate when to try
 * again or give up. One attempt is open at a time: RetryShow opens it, and AdLoaded or
 * AdShowFailed closes it.
 */
#include "ads/ui/RewardAdBlocker.h"

#include "core/Ruzevore.h"
#include "core/utils/TimeUtils.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "settings/GameSettings.h"

#include <algorithm>

namespace pw {

PW_REGISTER(RewardAdBlocker);

std::shared_ptr<RewardAdBlockerSettings> RewardAdBlocker::CurrentSettings() {
    const auto settings = Ruzevore::GameSettings()->GetGameSettings();
    if (!settings || !settings->adSettings || !settings->adSettings->rewardAdBlockerSettings) {
        return nullptr;
    }
    return settings->adSettings->rewardAdBlockerSettings.Share();
}

void RewardAdBlocker::Init(Ref<IDelegate> del, std::shared_ptr<RewardAdBlockerSettings> settings) {
    m_delegate = del;
    m_settings = std::move(settings);
}

void RewardAdBlocker::OnUpdate() {
    // Idle before Init, after Dismiss and once finished.
    if (!m_delegate || m_finished) {
        return;
    }
    if (m_pendingFinish) {
        RunOvertime();
    } else {
        KeepTrying();
    }
}

void RewardAdBlocker::KeepTrying() {
    m_closeTimer += Time::UnscaledDeltaTime();
    m_pingTimer += Time::UnscaledDeltaTime();
    // With a duration of 10000 and a retry interval of 3000, promptly answered attempts are
    // repeated after about 3, 6 and 9 seconds, and the last one starts at 10.
    const bool isLastChance = m_closeTimer >= TimeUtils::MillisecondsToSeconds(m_settings->duration);
    if (!isLastChance && m_pingTimer < TimeUtils::MillisecondsToSeconds(m_settings->retryInterval)) {
        return;
    }
    if (m_waitingOnShowAttemptCallback) {
        // An attempt is still open, so the retry is only noted and starts when the answer comes.
        // At the last chance none is noted, and the open attempt becomes the last.
        m_pendingRetry = !isLastChance;
    } else {
        RetryShow();
    }
    m_pendingFinish = isLastChance;
}

void RewardAdBlocker::RunOvertime() {
    // The last attempt gets at least one second, even if the settings give less.
    const std::int64_t overtime = std::max<std::int64_t>(TimeUtils::SECOND, m_settings->overtimeToKill);
    m_overtimeTimer += Time::UnscaledDeltaTime();
    if (m_overtimeTimer >= TimeUtils::MillisecondsToSeconds(overtime)) {
        m_delegate->KillRewardAdBlocker();
    }
}

void RewardAdBlocker::RetryShow() {
    m_waitingOnShowAttemptCallback = true;
    m_pendingRetry = false;
    m_pingTimer = 0;
    m_delegate->RetryRewardVideo();
}

void RewardAdBlocker::OnAttemptAnswered() {
    m_waitingOnShowAttemptCallback = false;
    if (m_pendingFinish) {
        m_finished = true;
    } else if (m_pendingRetry) {
        RetryShow();
    }
}

void RewardAdBlocker::Dismiss() {
    // Without a delegate, OnDestroy does not report the removal as a failure.
    m_delegate = nullptr;
    Object().Destroy();
}

void RewardAdBlocker::OnDestroy() {
    PopUpBase::OnDestroy();
    // Its scene is going, and nothing else would end the request.
    if (m_delegate && !World::Current().IsQuitting()) {
        m_delegate->KillRewardAdBlocker();
    }
}

} // namespace pw
