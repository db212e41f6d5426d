#include "game/flow/GameSceneManager.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(GameSceneManager);

void GameSceneManager::LoadScene(std::string scene, Callback<> onLoadFinish) {
    StartRoutine(Exchange(std::move(scene), std::move(onLoadFinish)));
}

Routine GameSceneManager::Exchange(std::string scene, Callback<> onLoadFinish) {
    const Ref<Scene> previous = std::exchange(m_currentScene, nullptr);
    Scenes::Unload(previous);
    co_await Until([previous] { return !previous; });

    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(std::move(scene), LoadMode::ADDITIVE);
    co_await Until([load] { return load->IsDone(); });
    m_currentScene = load->Result();
    onLoadFinish();
}

} // namespace pw
