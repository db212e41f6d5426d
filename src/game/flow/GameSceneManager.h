#pragma once

#include "core/scene/MonoSingleton.h"
#include "engine/scene/Scenes.h"

namespace pw {

/// Keeps one scene loaded on top of the main scene, and exchanges it on request.
class GameSceneManager : public MonoSingleton<GameSceneManager> {
public:
    void LoadScene(std::string scene, Callback<> onLoadFinish = {});

private:
    Routine Exchange(std::string scene, Callback<> onLoadFinish);

    Ref<Scene> m_currentScene;
    bool m_isExchanging = false;
};

} // namespace pw
