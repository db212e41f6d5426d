#pragma once

#include "core/ui/PopUpBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace pw {

class Animator;
class Text;

/// Asks for stars. Enough of them lead to the store, and fewer to a letter of feedback.
class RatePopUp : public PopUpBase {
public:
    static constexpr float STAR_DELAY = 0.1f;        // seconds between one star filling and the next
    static constexpr float SHOW_BUTTON_DELAY = 1.5f; // seconds in which to think again about a low rating

    static void Describe(Fields<RatePopUp>& fields);
    /// Empty when the settings have none.
    static std::string AppStoreURL();
    static void LeaveFeedback();

    void OnStarPressed(int number);
    void OnConfirmPressed();
    void OnNotNowPressed();
    /// Locks the pop-up until the player is back; with no page to open, it closes.
    void OpenReviewPage();

private:
    void OnCreate() override { CreateSchema(); }
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    bool IsHighRating() const;
    Routine FillStar(int index);
    Routine OfferFeedback();
    void ShowButton(std::string_view textKey);

    std::vector<Ref<Animator>> m_stars;
    Ref<Text> m_title;
    Ref<Text> m_content;
    Ref<Text> m_buttonText;
    Ref<SceneObject> m_button;
    Ref<SceneObject> m_lockInputLayer;

    int m_rating = 0;
    bool m_rated = false; // the stars can no longer be changed
    bool m_leftFeedback = false;
    RoutineHandle m_showButtonsCoroutine;
};

} // namespace pw
