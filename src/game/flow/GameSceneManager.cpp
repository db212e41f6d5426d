#include "game/flow/GameSceneManager.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(GameSceneManager);

void GameSceneManager::LoadScene(std::string scene, Callback<> onLoadFinish) {
    StartRoutine(Exchange(std::move(scene), std::move(onLoadFinish)));
}

Routine GameSceneManager::Exchange(std::string scene, Callback<> onLoadFinish) {
    // A scene that is still on its way could not be unloaded, and would stay for good.
    while (std::exchange(m_isExchanging, true)) {
        co_await NextFrame();
    }
    const Ref<Scene> previous = std::exchange(m_currentScene, nullptr);
    Scenes::Unload(previous);
    co_await Until([previous] { return !previous; });

    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(std::move(scene), LoadMode::ADDITIVE);
    co_await Until([load] { return load->IsDone(); });
    m_currentScene = load->Result();
    m_isExchanging = false;
    onLoadFinish();
}

} // namespace pw
