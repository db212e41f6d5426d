/*
 * Takes the player from a star rating to either the store page or a feedback letter. OnStarPressed
 * stores the rating, animates the stars and decides which button text to offer; ShowButton then
 * locks the rating, and OnConfirmPressed acts on it. Both steps ask IsHighRating, so the button's
 * text and its effect agree as long as the settings stay the same. Delays run as routines that
 * read the current rating when they wake.
 */
#include "core/rating/RatePopUp.h"

#include "core/Brelvo.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/popups/SupportMail.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "platform/Platform.h"
#include "platform/services/UrlOpener.h"
#include "settings/GameSettings.h"

namespace pw {
namespace {

std::string WithGameName(std::string_view key) {
    return Brelvo::GetLocalisedText(key, Brelvo::GetLocalisedText(LocalisationKeys::Generic_GameName));
}

} // namespace

PW_REGISTER(RatePopUp);

void RatePopUp::Describe(Fields<RatePopUp>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("stars", &RatePopUp::m_stars);
    fields.Add("title", &RatePopUp::m_title);
    fields.Add("content", &RatePopUp::m_content);
    fields.Add("buttonText", &RatePopUp::m_buttonText);
    fields.Add("button", &RatePopUp::m_button);
    fields.Add("lockInputLayer", &RatePopUp::m_lockInputLayer);
    fields.Action("OnStarPressed", &RatePopUp::OnStarPressed);
    fields.Action("OnConfirmPressed", &RatePopUp::OnConfirmPressed);
    fields.Action("OnNotNowPressed", &RatePopUp::OnNotNowPressed);
}

void RatePopUp::OnStart() {
    m_title->SetText(WithGameName(LocalisationKeys::RatingWidget_Title));
    m_content->SetText(Brelvo::GetLocalisedText(LocalisationKeys::RatingWidget_PleaseRate));
    // There is nothing to confirm until a star is pressed, and ShowButton brings the button back.
    m_button->SetActive(false);
}

bool RatePopUp::IsHighRating() const {
    const auto settings = Brelvo::GetGameSettings();
    // The threshold itself counts as high: with a threshold of 4, ratings 4 and 5 pass and 3 does
    // not. Without game settings, the default of RatingsSettings applies.
    return m_rating >= (settings ? *settings->ratingsSettings : RatingsSettings()).ratingReviewThreshold;
}

void RatePopUp::OnStarPressed(int number) {
    if (m_rated) {
        return;
    }
    Ruzevore::Audio()->PlayButtonNegative();
    m_rating = number;
    for (int index = 0; index < std::ssize(m_stars); ++index) {
        StartRoutine(FillStar(index));
    }
    // A low rating can still be changed during its delay. The waiting offer is stopped here, or it
    // would show the feedback button and lock the stars on top of the new choice.
    m_showButtonsCoroutine.Stop();
    if (IsHighRating()) {
        m_content->SetText(Brelvo::GetLocalisedText(LocalisationKeys::RatingWidget_HighPrize));
        // A high rating gets its button at once, and so is final with the first press.
        ShowButton(LocalisationKeys::RatingWidget_Rate);
    } else {
        m_content->SetText(Brelvo::GetLocalisedText(LocalisationKeys::RatingWidget_Low));
        m_showButtonsCoroutine = StartRoutine(OfferFeedback());
    }
}

Routine RatePopUp::FillStar(int index) {
    m_stars[index]->Play("Empty");
    co_await RealSeconds(static_cast<float>(index) * STAR_DELAY);
    // Stars count from 1 and indexes from 0, so a rating of 3 fills indexes 0, 1 and 2, after 0,
    // 0.1 and 0.2 seconds. The rating is read after the wait, so a routine left from an earlier
    // press follows the newer rating.
    if (index < m_rating) {
        m_stars[index]->Play("FilledIn");
    }
}

Routine RatePopUp::OfferFeedback() {
    co_await RealSeconds(SHOW_BUTTON_DELAY);
    ShowButton(LocalisationKeys::RatingWidget_Feedback);
}

void RatePopUp::ShowButton(std::string_view textKey) {
    m_buttonText->SetText(Brelvo::GetLocalisedText(textKey));
    m_button->SetActive(true);
    // From here on OnStarPressed returns early, which keeps the rating in line with the button's
    // text.
    m_rated = true;
}

void RatePopUp::OnConfirmPressed() {
    Ruzevore::Audio()->PlayButtonNegative();
    if (Brelvo::IsInAirplaneMode()) {
        // The pop-up stays open with its rating, so the player can confirm again once back online.
        Brelvo::ShowPopUpInfo({});
    } else if (IsHighRating()) {
        OpenReviewPage();
    } else {
        LeaveFeedback();
        SetCloseType("Leave Feedback");
        Close();
    }
}

void RatePopUp::OnNotNowPressed() {
    SetCloseType("Not Now");
    Close();
}

std::string RatePopUp::AppStoreURL() {
    const auto settings = Brelvo::GetGameSettings();
    return settings && settings->links ? settings->links->appstoreAndroidURL : "";
}

void RatePopUp::LeaveFeedback() {
    Ruzevore::Audio()->PlayButtonNegative();
    SupportMail::Compose(WithGameName(LocalisationKeys::Feedback_EmailRecipient),
                         LocalisationKeys::Feedback_EmailSubject, LocalisationKeys::Feedback_EmailBody);
}

void RatePopUp::OpenReviewPage() {
    const std::string url = AppStoreURL();
    // An empty address is never passed to the opener, and a failed opening ends the same way,
    // without locking the input.
    if (url.empty() || !Platform::Get().urlOpener.Open(url)) {
        Close();
        return;
    }
    m_lockInputLayer->SetActive(true);
    // Despite its name, this marks that the store page was opened; the feedback letter does not
    // set it.
    m_leftFeedback = true;
}

void RatePopUp::OnApplicationPause(bool /*paused*/) {
    // A pause before the store page was opened, such as while the player is still choosing stars,
    // leaves the pop-up as it is.
    if (m_leftFeedback) {
        m_lockInputLayer->SetActive(false);
        Close();
    }
}

} // namespace pw
