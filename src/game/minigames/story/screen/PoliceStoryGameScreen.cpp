/*
 * Drives the layers over a story level: it feeds the level's decisions to the ChoicePanel, toggles
 * the taser reticule with the taser events and runs the way back from a failed stage. That way is
 * a chain in which each step starts the next: fail text, a delay, the fade, an interstitial, then
 * ReplayFailedStage. The fail panel stays up through the whole chain and is hidden only at its
 * end.
 */
#include "game/minigames/story/screen/PoliceStoryGameScreen.h"

#include "core/AdLocations.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplayEvents.h"
#include "game/common/screens/PopUpFadeTransition.h"
#include "game/minigames/story/LevelRoot.h"
#include "game/minigames/story/screen/ChoicePanel.h"

namespace pw {

PW_REGISTER(PoliceStoryGameScreen);

void PoliceStoryGameScreen::Describe(Fields<PoliceStoryGameScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Add("choicePanel", &PoliceStoryGameScreen::m_choicePanel);
    fields.Add("failPanel", &PoliceStoryGameScreen::m_failPanel);
    fields.Add("failText", &PoliceStoryGameScreen::m_failText);
    fields.Add("taserReticule", &PoliceStoryGameScreen::m_taserReticule);
}

void PoliceStoryGameScreen::OnCreate() {
    // The fail panel and the reticule start hidden whatever state the scene was authored in;
    // events bring them up later.
    m_failPanel->SetActive(false);
    m_taserReticule->SetActive(false);
    GameplayEvents::TaserHitTargetEvent.Add(this, &PoliceStoryGameScreen::OnTaserHitTarget);
    GameplayEvents::PlayerReachedEndOfLevelEvent.Add(this, &PoliceStoryGameScreen::OnPlayerReachedEndOfLevel);
    GameplayEvents::FirstPersonCopSceneLoadedEvent.Add(this, &PoliceStoryGameScreen::OnFirstPersonCopSceneLoaded);
    GameplayEvents::TaserActivatedEvent.Add(this, &PoliceStoryGameScreen::OnTaserActivated);
    GameplayEvents::LevelComplete.Add(this, &PoliceStoryGameScreen::OnLevelComplete);
    GameplayEvents::ShowPoliceStoryFail.Add(this, &PoliceStoryGameScreen::ShowPoliceStoryFail);
}

void PoliceStoryGameScreen::OnDestroy() {
    GameplayEvents::TaserHitTargetEvent.Remove(this, &PoliceStoryGameScreen::OnTaserHitTarget);
    GameplayEvents::PlayerReachedEndOfLevelEvent.Remove(this, &PoliceStoryGameScreen::OnPlayerReachedEndOfLevel);
    GameplayEvents::FirstPersonCopSceneLoadedEvent.Remove(this, &PoliceStoryGameScreen::OnFirstPersonCopSceneLoaded);
    GameplayEvents::TaserActivatedEvent.Remove(this, &PoliceStoryGameScreen::OnTaserActivated);
    GameplayEvents::LevelComplete.Remove(this, &PoliceStoryGameScreen::OnLevelComplete);
    GameplayEvents::ShowPoliceStoryFail.Remove(this, &PoliceStoryGameScreen::ShowPoliceStoryFail);
}

void PoliceStoryGameScreen::OnStart() {
    // Setup has to come before ShowFirstStage, which works on the rows it builds. Without a story
    // there are no rows, and ShowFirstStage then only resets the stage and hides the taser button.
    if (const auto story = CurrentStory()) {
        m_choicePanel->Setup(*story);
    }
    m_choicePanel->ShowFirstStage();
}

void PoliceStoryGameScreen::OnTaserActivated() {
    m_taserReticule->SetActive(true);
}

void PoliceStoryGameScreen::OnTaserHitTarget() {
    m_taserReticule->SetActive(false);
}

void PoliceStoryGameScreen::OnFirstPersonCopSceneLoaded() {
    m_choicePanel->Object().SetActive(true);
    m_taserReticule->SetActive(false);
}

void PoliceStoryGameScreen::ShowPoliceStoryFail(const std::string& localisedKey) {
    // The text is set before the panel becomes active, so the panel never appears with the message
    // of an earlier failure.
    m_failText->SetText(Brelvo::GetLocalisedText(localisedKey));
    m_failPanel->SetActive(true);
    StartRoutine(FadeAfterFailText());
}

// Waits 1.5 seconds so that the message can be read, then nests the remaining steps as callbacks:
// the ad is requested from the fade's callback, and the replay runs from the ad's.
Routine PoliceStoryGameScreen::FadeAfterFailText() {
    co_await Seconds(SHOW_WASTED_PANEL_DELAY);
    PopUpFadeTransition::Fade({this, [this] {
                                   Brelvo::ShowInterstitialAd(AdLocations::InterstitialLocations::PS_FAIL,
                                                              {this, &PoliceStoryGameScreen::ReplayFailedStage});
                               }});
}

// Sends the continue event first and the RESTART decision second, so listeners to the former have
// run before the stage is asked to restart. The same decision event makes ChoicePanel hide its
// current row and the taser button.
void PoliceStoryGameScreen::ReplayFailedStage() {
    GameplayEvents::SendContinueFPCEvent();
    GameplayEvents::SendDecisionInputEvent(Stage::StagePassStates::RESTART);
    m_failPanel->SetActive(false);
}

} // namespace pw
