/*
 * Shows the splash while the main scene loads behind it, and holds the load gate until that scene
 * has taken over. Fresh settings or the end of the wait for them start the load through the same
 * handler. The scene is let in once the settings step, the splash and the load are all done, and
 * the canvas change that follows completes the sequence.
 */
#include "core/loading/SplashScreenInterface.h"

#include "core/Ruzevore.h"
#include "core/events/CoreEvents.h"
#include "core/loading/BVLoadGameSettings.h"
#include "core/loading/SplashScreenUI.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scenes.h"
#include "settings/GameSettingsEvents.h"

#include <utility>

namespace pw {

PW_REGISTER(SplashScreenInterface);

void SplashScreenInterface::Describe(Fields<SplashScreenInterface>& fields) {
    fields.Add("mainSceneName", &SplashScreenInterface::m_mainSceneName);
    fields.Add("splashLength", &SplashScreenInterface::m_splashLength);
    fields.Add("splashPopUp", &SplashScreenInterface::m_splashPopUp);
}

void SplashScreenInterface::Initialise() {
    Ruzevore::Core()->SetCanvasDontDestroy();
    // The timeout counts as an answer too, so the game still starts when no settings arrive.
    BVLoadGameSettings::OnTimerRunOut.Add(this, &SplashScreenInterface::OnGameSettingsReceived);
    GameSettingsEvents::GameSettingsUpdated.Add(this, &SplashScreenInterface::OnGameSettingsReceived);
    StartSplash();
}

void SplashScreenInterface::StartSplash() {
    const auto splash =
        PopUpBase::ShowPopup<SplashScreenUI>(m_splashPopUp, {this, &SplashScreenInterface::DisableSplash});
    splash->InitSplash(m_splashLength);
    // Held until SendCompletedEvent, so the gate cannot open between the splash and the main
    // scene.
    Ruzevore::GameCore()->RegisterObject(this);
}

void SplashScreenInterface::OnGameSettingsReceived() {
    LoadScene();
    m_hasGameSettings = true;
}

void SplashScreenInterface::LoadScene() {
    // Both events can come in one boot, and the exchange lets only the first call start the
    // routine.
    if (!std::exchange(m_sceneIsLoading, true)) {
        StartRoutine(LoadMainScene());
    }
}

Routine SplashScreenInterface::LoadMainScene() {
    // Subscribed before the scene may activate, so its canvas change cannot be missed.
    CoreEvents::OnCanvasChanged.Add(this, &SplashScreenInterface::SendCompletedEvent);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(m_mainSceneName);
    // Without this the scene could replace the splash as soon as it had loaded.
    load->AllowActivation(false);
    co_await Until([&] { return m_hasGameSettings && m_splashHasFinished && load->Progress() >= SceneLoad::READY; });
    load->AllowActivation(true);
}

void SplashScreenInterface::SendCompletedEvent() {
    // Removed first, so a later change of canvas does not complete the splash again.
    CoreEvents::OnCanvasChanged.Remove(this, &SplashScreenInterface::SendCompletedEvent);
    // If this is the last member, the gate opens here, before listeners hear that the splash is
    // complete.
    Ruzevore::GameCore()->UnregisterObject(this);
    CoreEvents::SendOnSplashScreenCompleted();
}

} // namespace pw
