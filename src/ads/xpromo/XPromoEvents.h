/*
 * Declares the signals of a house advert in two groups: one reports how a show goes, the other
 * carries presses and timer ends to the running stage. XPromoManager raises the first group
 * through the Send functions, next to its own notices.
 */
#pragma once

#include "base/Event.h"

#include <string>

namespace pw {

/// What becomes of the house adverts on screen.
struct XPromoEvents {
    PW_EVENT(OnInterstitialAdStartedEvent, SendInterstitialAdStartedEvent);
    PW_EVENT(OnInterstitialAdFinishedEvent, SendInterstitialAdFinishedEvent);
    PW_EVENT(OnInterstitialAdClickedEvent, SendInterstitialAdClickedEvent);
    PW_EVENT(OnInterstitialAdShowFailedEvent, SendInterstitialAdShowFailedEvent, const std::string&);
    PW_EVENT(OnRewardAdStartedEvent, SendRewardAdStartedEvent);
    PW_EVENT(OnRewardAdRewardedEvent, SendRewardAdRewardedEvent);
    // The number is 2 when standing in for an unfilled provider is not allowed, 1 when no advert
    // is ready and 0 when the display itself failed.
    PW_EVENT(OnRewardAdShowFailedEvent, SendRewardAdShowFailedEvent, int, const std::string&);
    PW_EVENT(OnRewardAdSkippedEvent, SendRewardAdSkippedEvent);
    PW_EVENT(OnRewardAdClickedEvent, SendRewardAdClickedEvent);
};

/// How the controls of a house advert reach the stage that is running.
struct XPromoDisplayDriverEvents {
    PW_EVENT(OnSkipButtonPressedEvent, SendSkipButtonPressedEvent);
    PW_EVENT(OnDurationTimerEndedEvent, SendDurationTimerEndedEvent);
    PW_EVENT(OnExitButtonPressedEvent, SendExitButtonPressedEvent);
    PW_EVENT(OnAudioButtonClickedEvent, SendAudioButtonClickedEvent, bool);
    PW_EVENT(OnDebugShowIDsClickedEvent, SendDebugShowIDsClickedEvent);
    PW_EVENT(OnDestroyedWebViewURLEvent, SendDestroyedWebViewURLEvent);
};

} // namespace pw
