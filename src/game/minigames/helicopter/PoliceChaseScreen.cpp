/*
 * Shows the chase's stages by switching parts of the screen on and off in response to events.
 * Cross-hair values set the fill, the ready event brings the road-block button, and pressing it
 * ends the chase and starts the crash sounds. The continue button waits for the suspect to be
 * caught, and pressing it completes the stage.
 */
#include "game/minigames/helicopter/PoliceChaseScreen.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/minigames/helicopter/GameAudio.h"
#include "game/minigames/helicopter/VIPFTUEDisplay.h"

namespace pw {

PW_REGISTER(PoliceChaseScreen);

void PoliceChaseScreen::Describe(Fields<PoliceChaseScreen>& fields) {
    fields.Inherit<GameScreen>();
    fields.Add("fill", &PoliceChaseScreen::m_fill);
    fields.Add("lockedOn", &PoliceChaseScreen::m_lockedOn);
    fields.Add("lockingColor", &PoliceChaseScreen::m_lockingColor);
    fields.Add("lockedColor", &PoliceChaseScreen::m_lockedColor);
    fields.Add("start", &PoliceChaseScreen::m_start);
    fields.Add("end", &PoliceChaseScreen::m_end);
    fields.Add("roadBlock", &PoliceChaseScreen::m_roadBlock);
    fields.Add("continue", &PoliceChaseScreen::m_continue);
    fields.Action("OnRoadBlockPressed", &PoliceChaseScreen::OnRoadBlockPressed);
    fields.Action("OnContinuePressed", &PoliceChaseScreen::OnContinuePressed);
}

void PoliceChaseScreen::OnCreate() {
    GameplayEvents::UpdateCrossHair.Add(this, &PoliceChaseScreen::OnUpdateCrossHair);
    GameplayEvents::RoadBlockReady.Add(this, &PoliceChaseScreen::OnRoadBlockReady);
    GameplayEvents::SuspectCaught.Add(this, &PoliceChaseScreen::OnSuspectCaught);
}

void PoliceChaseScreen::OnStart() {
    VIPFTUEDisplay::Show();
    m_fill->SetFillAmount(0);
    // Sets the fill's colour too, so the cross-hair looks right before the first event arrives.
    ShowLock(false);
    m_start->SetActive(true);
    for (SceneObject* part : {m_end.Get(), m_roadBlock.Get(), m_continue.Get()}) {
        part->SetActive(false);
    }
}

void PoliceChaseScreen::OnUpdateCrossHair(float value) {
    m_fill->SetFillAmount(value);
    // 0.4 keeps the locking look. The camera caps its time at the duration, so a full lock arrives
    // as exactly 1.
    ShowLock(value >= 1);
}

void PoliceChaseScreen::ShowLock(bool isFull) {
    m_fill->SetColor(isFull ? m_lockedColor : m_lockingColor);
    if (m_lockedOn) {
        m_lockedOn->SetActive(isFull);
    }
}

/// The lock stays full, and says so every frame; the button comes once, and never after it has been pressed.
void PoliceChaseScreen::OnRoadBlockReady() {
    // Sets the flag and tests its old value in one step: the first call goes on, later ones
    // return.
    if (std::exchange(m_roadBlockShown, true)) {
        return;
    }
    m_roadBlock->SetActive(true);
    GameAudio::HeliReticule();
}

void PoliceChaseScreen::OnRoadBlockPressed() {
    m_start->SetActive(false);
    m_end->SetActive(true);
    m_roadBlock->SetActive(false);
    // Plays the end cut-scene and stops the camera's lock test, so no further ready events follow.
    GameplayEvents::SendPoliceChaseEndedEvent();
    GameAudio::Roadblock();
}

void PoliceChaseScreen::OnSuspectCaught() {
    m_continue->SetActive(true);
}

void PoliceChaseScreen::OnContinuePressed() {
    m_end->SetActive(false);
    m_continue->SetActive(false);
    // The helicopter's sound loops and would otherwise play on after the chase.
    Brelvo::StopSFX(ProjectAudioChannels::CHANNEL_BACKGROUND);
    AudioPlayer::Play(AudioPlayer::Sounds::MENU_NEUTRAL_CHOICE);
    GameFlow::Get()->CompleteStage(false);
}

} // namespace pw
