/*
 * Sets up the chase's sound and picture, then moves through its cut-scenes on calls from outside.
 * OnStart clears the audio and calls StartMinigame, which plays the first scene and swaps the
 * cameras; StartEnded and the chase-ended event bring on the next two. The patrol's camera, found
 * at creation, is switched on again on destruction.
 */
#include "game/minigames/helicopter/PoliceChase.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/common/GameplayEvents.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/minigames/helicopter/GameAudio.h"
#include "game/patrol/themes/SceneLighting.h"

namespace pw {

PW_REGISTER(PoliceChase);

void PoliceChase::Describe(Fields<PoliceChase>& fields) {
    fields.Inherit<Minigame>();
    fields.Add("scene", &PoliceChase::m_scene);
    fields.Add("camera", &PoliceChase::m_camera);
    fields.Add("startScene", &PoliceChase::m_startScene);
    fields.Add("loopScene", &PoliceChase::m_loopScene);
    fields.Add("endScene", &PoliceChase::m_endScene);
    fields.Add("active", &PoliceChase::m_active);
    fields.Add("environment", &PoliceChase::m_environment);
    fields.Action("StartEnded", &PoliceChase::StartEnded);
    fields.Action("SuspectCaught", &PoliceChase::SuspectCaught);
}

void PoliceChase::OnCreate() {
    GameplayEvents::PoliceChaseEnded.Add(this, &PoliceChase::OnPoliceChaseEnded);
    // Looked up before StartMinigame switches it off, and kept so that OnDestroy can switch the
    // same camera back on.
    m_mainCamera = Camera::Main();
    SceneLighting::Instance()->SetUpLights();
}

void PoliceChase::OnStart() {
    Minigame::OnStart();
    // Cuts off the intro's looping rotor, which fades out only when the offer is declined.
    Brelvo::StopSFX(ProjectAudioChannels::CHANNEL_SFX2);
    GameAudio::ResetAudio();
    GameAudio::Helicopter();
    StartMinigame();
}

void PoliceChase::StartMinigame() {
    Minigame::StartMinigame();
    m_startScene->Play();
    m_scene->SetActive(true);
    if (m_mainCamera) {
        m_mainCamera->SetEnabled(false);
    }
    m_camera->SetEnabled(true);
}

void PoliceChase::StartEnded() {
    m_loopScene->Play();
}

void PoliceChase::SuspectCaught() {
    // The chase screen answers this by showing its continue button.
    GameplayEvents::SendSuspectCaught();
}

/// The end cut-scene switches the loop's player off as it begins, so the loop cannot drive the car on under the crash.
void PoliceChase::OnPoliceChaseEnded() {
    m_endScene->Play();
}

void PoliceChase::OnDestroy() {
    if (m_mainCamera) {
        m_mainCamera->SetEnabled(true);
    }
}

} // namespace pw
