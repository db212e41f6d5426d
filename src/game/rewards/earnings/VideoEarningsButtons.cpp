/*
 * Offers a video for a doubled or tripled reward beside a plain collect button that appears after
 * its own delay. The full Config starts two independent routines, one for the video offer and one
 * for the collect button. A press is reported at once; a collect then runs the closing callback
 * directly, while a video hands it to the ad to run on success. A saved count of passed-up offers
 * links one round to the next and decides when the triple button replaces the double.
 */
#include "game/rewards/earnings/VideoEarningsButtons.h"

#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/audio/AudioSoundList.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/earnings/EarningsText.h"
#include "platform/Platform.h"
#include "platform/Reachability.h"

namespace pw {
namespace {

// The count is kept separately for each earningsType and starts at 0.
int IgnoreCount(const GameSettings::VideoRewardButtonSettings& settings) {
    return Brelvo::GetInt(BucketGameplaySubmodule::DOUBLE_BUTTON_IGNORE_COUNT, 0, settings.earningsType);
}

void SetIgnoreCount(const GameSettings::VideoRewardButtonSettings& settings, int count) {
    Brelvo::SetInt(BucketGameplaySubmodule::DOUBLE_BUTTON_IGNORE_COUNT, count, settings.earningsType);
}

} // namespace

PW_REGISTER(VideoEarningsButtons);

void VideoEarningsButtons::ButtonConfig::Describe(Fields<ButtonConfig>& fields) {
    fields.Add("anim", &ButtonConfig::anim);
    fields.Add("text", &ButtonConfig::text);
    fields.Add("button", &ButtonConfig::button);
    fields.Add("visual", &ButtonConfig::visual);
}

void VideoEarningsButtons::ButtonConfig::PlayAnimation(std::string_view animation) const {
    anim->PlayAnimation(animation);
}

void VideoEarningsButtons::ButtonConfig::SetButtonInteractable(bool interactable) const {
    button->SetInteractable(interactable);
}

// The label is optional, so a button without one can still be offered.
void VideoEarningsButtons::ButtonConfig::WriteText(const std::string& key, std::int64_t amount) const {
    if (text) {
        text->SetText(EarningsText::Format(key, amount));
    }
}

void VideoEarningsButtons::Describe(Fields<VideoEarningsButtons>& fields) {
    fields.Add("doubleButton", &VideoEarningsButtons::m_doubleButton);
    fields.Add("tripleButton", &VideoEarningsButtons::m_tripleButton);
    fields.Add("collectButton", &VideoEarningsButtons::m_collectButton);
    fields.Action("OnCollectPressed", &VideoEarningsButtons::OnCollectPressed);
    fields.Action("OnDoublePressed", &VideoEarningsButtons::OnDoublePressed);
    fields.Action("OnTriplePressed", &VideoEarningsButtons::OnTriplePressed);
}

bool VideoEarningsButtons::HasInternetConnection() {
    return Platform::Get().reachability.IsReachable();
}

void VideoEarningsButtons::Config(std::int64_t amount, const GameSettings::VideoRewardButtonSettings& settings,
                                  Callback<ButtonTypePressed> onButtonClicked,
                                  Callback<ButtonTypePressed, int> onVideoSuccess, bool forceTriple,
                                  Callback<> onAdFailed, float claimDelayOverrideSeconds) {
    // The amount has to be in place before OfferVideo writes it on the button.
    Config(amount, std::move(onButtonClicked));
    m_settings = settings;
    m_videoSuccess = std::move(onVideoSuccess);
    m_onAdFailed = std::move(onAdFailed);
    StartRoutine(OfferVideo(forceTriple));
    // An override of zero or less falls back to the settings. The override keeps its fraction, so
    // 1.5 waits a second and a half, while 1500 milliseconds in the settings waits one second.
    StartRoutine(ShowCollectButton(claimDelayOverrideSeconds > 0 ? claimDelayOverrideSeconds
                                                                 : WholeSeconds(settings.collectButtonDelayTime)));
    m_collectButton.WriteText("Generic.CollectButton", amount);
}

void VideoEarningsButtons::Config(std::int64_t amount, Callback<ButtonTypePressed> onButtonClicked) {
    m_amount = amount;
    m_onButtonClicked = std::move(onButtonClicked);
}

Routine VideoEarningsButtons::OfferVideo(bool forceTriple) {
    // Both are hidden during the wait, and just one of them comes back, so the player does not see
    // double and triple together from this routine.
    m_doubleButton.visual->SetActive(false);
    m_tripleButton.visual->SetActive(false);
    co_await RealSeconds(WholeSeconds(m_settings->doubleTripleButtonDelayTime));

    // Read after the wait, so it uses the count as it stands when the offer appears. With a target
    // of 3, three collects in a row bring the count from 0 to 3, and the next offer is the triple.
    const bool triple = forceTriple || IgnoreCount(*m_settings) >= m_settings->ignoreDoubleTargetShowTriple;
    // Remembered apart from the button pressed, because Close needs to know that a triple was on
    // offer even when the player collects.
    m_videoRewardTryingToShow = triple ? ButtonTypePressed::TRIPLE : ButtonTypePressed::DOUBLE;
    Brelvo::IncreaseRewardAdOfferedCount();
    const ButtonConfig& offer = triple ? m_tripleButton : m_doubleButton;
    offer.visual->SetActive(true);
    offer.WriteText(triple ? "Generic.TripleButton" : "Generic.DoubleButton", m_amount);
    offer.SetButtonInteractable(true);
}

Routine VideoEarningsButtons::ShowCollectButton(float delay) {
    co_await RealSeconds(delay);
    m_collectButton.visual->SetActive(true);
}

// Without a connection the press is not reported to m_onButtonClicked; an info pop-up appears
// instead.
void VideoEarningsButtons::OnVideoButtonPressed(ButtonTypePressed type) {
    if (HasInternetConnection()) {
        OnButtonPressed(type);
    } else {
        Brelvo::ShowPopUpInfo({});
    }
}

void VideoEarningsButtons::OnButtonPressed(ButtonTypePressed type) {
    m_onButtonClicked(type);
    Brelvo::PlayOneShotSFX(Ruzevore::Audio()->AudioSoundList().ButtonPositive);
    if (type == ButtonTypePressed::COLLECT) {
        // Close only builds the callback; the second pair of brackets runs it straight away, as a
        // collect has no video to wait for.
        Close(type)();
    } else if (m_settings) {
        ShowVideo(type);
    }
}

void VideoEarningsButtons::ShowVideo(ButtonTypePressed type) {
    const bool triple = type == ButtonTypePressed::TRIPLE;
    // The video keeps its own press, so that one made while it loads cannot change what it pays.
    Brelvo::ShowRewardAd(triple ? m_settings->adLocationTriple : m_settings->adLocationDouble, Close(type),
                         m_onAdFailed);
    // Starting the triple video clears the count, whether or not the video is watched to its end.
    if (triple) {
        SetIgnoreCount(*m_settings, 0);
    }
}

Callback<> VideoEarningsButtons::Close(ButtonTypePressed pressed) const {
    // Captures copies and not `this`, so the callback does not depend on this component, and a
    // later Config cannot alter an ad already under way.
    return [pressed, settings = m_settings, offered = m_videoRewardTryingToShow, success = m_videoSuccess] {
        // A collect counts as passing up the video. A double leaves the count as it was.
        if (settings && pressed != ButtonTypePressed::DOUBLE) {
            SetIgnoreCount(*settings, IgnoreCount(*settings) + 1);
        }
        // With the reset on, a triple is offered once and the count starts again from 0, even if
        // the player collected. With it off, collecting at a count of 3 leaves 4, so the triple is
        // offered again next time.
        if (offered == ButtonTypePressed::TRIPLE && settings->resetDoubleIgnoreCount) {
            SetIgnoreCount(*settings, 0);
        }
        // Runs for a plain collect too, not just after a video. The second argument is the
        // enumerator's own number, so renumbering ButtonTypePressed would change what the receiver
        // gets.
        success(pressed, static_cast<int>(pressed));
    };
}

} // namespace pw
