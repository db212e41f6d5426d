#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace pw {

class Template;

/// Shows the splash, and brings in the main scene once the splash is over and the settings have come or been given up
/// on. It holds the load gate until that scene has taken over the kit's canvas.
class SplashScreenInterface : public Component {
public:
    static void Describe(Fields<SplashScreenInterface>& fields);

    void Initialise();
    /// Starts the background load, unless it has started.
    void LoadScene();
    const std::shared_ptr<Template>& SplashPopUp() const { return m_splashPopUp; }

private:
    void StartSplash();
    void DisableSplash() { m_splashHasFinished = true; }
    void OnGameSettingsReceived();
    Routine LoadMainScene();
    void SendCompletedEvent();

    std::string m_mainSceneName = "MainScene";
    float m_splashLength = 2; // seconds
    std::shared_ptr<Template> m_splashPopUp;

    bool m_hasGameSettings = false;
    bool m_splashHasFinished = false;
    bool m_sceneIsLoading = false;
};

} // namespace pw
