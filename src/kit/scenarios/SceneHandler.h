#pragma once

#include "core/scene/MonoSingleton.h"

#include <map>
#include <string>
#include <vector>

namespace pw {

class SceneRoot;

/// Loads scenarios, which are groups of scenes under one key, and lays their scenes end to end in the world. Every
/// callback comes one frame later. Roots join the scenario that was asked for last, so load one in a frame.
class SceneHandler : public MonoSingleton<SceneHandler> {
public:
    static void Describe(Fields<SceneHandler>& fields);

    /// It follows the last scenario, unless it is to start at the origin or where the last one started.
    void LoadScenario(const std::string& key, const std::vector<std::string>& scenes, Callback<> scenarioLoaded = {},
                      bool resetPosition = false, bool keepSamePos = false);
    void LoadScenario(const std::string& key, const std::string& scene, Callback<> sceneLoaded = {},
                      bool resetPosition = false, bool keepSamePos = false);
    void UnloadScenario(const std::string& key, Callback<> callback = {});
    void UnloadAll(Callback<> callback = {});

    void RegisterRoot(SceneRoot& newSceneRoot);
    /// Throws when it has none.
    const std::vector<Ref<SceneRoot>>& GetAllRootsForScenario(const std::string& scenarioId) const {
        return m_loadedSceneRoots.at(scenarioId);
    }

    Vec3 OrientationForNextRoot() const { return m_nextRootForward; }
    Vec3 PositionForNextRoot() const { return m_nextRootPosition; }
    Vec3 LastScenarioStartlPosition() const { return m_lastScenarioStartPosition; }
    bool IsUsingOrientation() const { return m_useOrientation; }

private:
    Routine FinishLoading(Callback<> scenarioLoaded);
    void UnloadStage(const std::string& key);

    Vec3 m_sceneStartOffset{0};
    bool m_useOrientation = false;

    Vec3 m_nextRootForward = Axis::FORWARD;
    Vec3 m_nextRootPosition{0};
    Vec3 m_lastScenarioStartPosition{0};
    std::map<std::string, std::vector<std::string>> m_loadedSceneNames;
    std::map<std::string, std::vector<Ref<SceneRoot>>> m_loadedSceneRoots;
    std::string m_currentLoadingStage;
};

} // namespace pw
