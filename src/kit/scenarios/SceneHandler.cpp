#include "kit/scenarios/SceneHandler.h"

#include "engine/fields/Fields.h"
#include "kit/scenarios/SceneHelper.h"
#include "kit/scenarios/SceneRoot.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

PW_REGISTER(SceneHandler);

void SceneHandler::Describe(Fields<SceneHandler>& fields) {
    fields.Add("sceneStartOffset", &SceneHandler::m_sceneStartOffset);
    fields.Add("useOrientation", &SceneHandler::m_useOrientation);
}

void SceneHandler::LoadScenario(const std::string& key, const std::string& scene, Callback<> sceneLoaded,
                                bool resetPosition, bool keepSamePos) {
    LoadScenario(key, std::vector{scene}, std::move(sceneLoaded), resetPosition, keepSamePos);
}

void SceneHandler::LoadScenario(const std::string& key, const std::vector<std::string>& scenes,
                                Callback<> scenarioLoaded, bool resetPosition, bool keepSamePos) {
    m_currentLoadingStage = key;
    if (!keepSamePos) {
        m_lastScenarioStartPosition = resetPosition ? Vec3(0) : m_nextRootPosition;
    }
    m_nextRootPosition = m_lastScenarioStartPosition + m_sceneStartOffset;
    for (const std::string& scene : scenes) {
        m_loadedSceneNames[key].push_back(scene);
        Scenes::Load(scene, LoadMode::ADDITIVE);
    }
    StartRoutine(FinishLoading(std::move(scenarioLoaded)));
}

Routine SceneHandler::FinishLoading(Callback<> scenarioLoaded) {
    co_await NextFrame();
    scenarioLoaded();
    m_nextRootForward = Vec3(0);
}

void SceneHandler::RegisterRoot(SceneRoot& newSceneRoot) {
    m_nextRootForward = Normalized(newSceneRoot.EndPointForward());
    m_nextRootPosition = newSceneRoot.Object().Position() + newSceneRoot.EndPoint();
    m_loadedSceneRoots[m_currentLoadingStage].emplace_back(newSceneRoot);
}

void SceneHandler::UnloadScenario(const std::string& key, Callback<> callback) {
    UnloadStage(key);
    m_loadedSceneNames.erase(key);
    m_loadedSceneRoots.erase(key);
    StartRoutine(CoroutineUtils::WaitFrames(1, std::move(callback)));
}

void SceneHandler::UnloadAll(Callback<> callback) {
    for (const auto& scenario : m_loadedSceneNames) {
        UnloadStage(scenario.first);
    }
    m_loadedSceneNames.clear();
    m_loadedSceneRoots.clear();
    StartRoutine(CoroutineUtils::WaitFrames(1, std::move(callback)));
}

void SceneHandler::UnloadStage(const std::string& key) {
    if (!m_loadedSceneRoots.contains(key)) {
        return;
    }
    // A scene may be loaded many times over, so its root says which copy is meant; a name serves only for the rest.
    std::vector<std::string> names = m_loadedSceneNames[key];
    for (const SceneRoot* root : m_loadedSceneRoots[key]) {
        if (!root) {
            continue;
        }
        const Ref<Scene> scene = root->Object().GetScene();
        if (const auto name = std::ranges::find(names, scene->Name()); name != names.end()) {
            names.erase(name);
            Scenes::Unload(scene);
        }
        root->Object().Destroy();
    }
    std::ranges::for_each(names, SceneHelper::UnloadScene);
}

} // namespace pw
