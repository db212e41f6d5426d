#pragma once

#include "engine/resources/Asset.h"
#include "game/common/levels/ILevelData.h"

namespace pw {

class DataNode;
struct ReadScope;

/// A scene's name. In a file it is just that text.
class SceneReference {
public:
    const std::string& GetName() const { return m_name; }
    bool Exists() const { return !m_name.empty(); }

private:
    friend void ReadValue(SceneReference& reference, const DataNode& node, const ReadScope& scope);

    std::string m_name;
};

/// How hard each stage of each level is, as indices into a list of names.
struct StageDifficultyData : Asset {
    static void Describe(Fields<StageDifficultyData>& fields);

    std::vector<std::string> difficultyList{"Easy", "Easy medium", "Medium", "Medium Hard", "Hard"};
    std::vector<std::vector<int>> levels;
};

/// What the two authored level lists share. Every lookup loops the level with the buffer that it is given.
template <class SceneData>
struct SceneListData : Asset {
    int GetLevelCount() const { return static_cast<int>(levels.size()); }
    int LoopedLevel(int level, int buffer) const { return LoopLevel(level, GetLevelCount(), buffer); }
    const SceneData& GetSceneData(int level, int buffer) const { return levels[LoopedLevel(level, buffer)]; }
    [[noreturn]] std::shared_ptr<Level> GetLevelData() const {
        throw std::logic_error("authored levels have no documents");
    }

    SceneReference startScene;
    SceneReference finalScene;
    std::vector<SceneData> levels;
};

/// An entry of either list, to which the author may attach any asset.
struct ListedLevel {
    /// None when the asset is of another kind.
    template <class T>
    std::shared_ptr<T> GetCustomData() const {
        return std::dynamic_pointer_cast<T>(customData);
    }

    std::shared_ptr<Asset> customData;
};

struct SimpleSceneData : ListedLevel {
    static void Describe(Fields<SimpleSceneData>& fields);

    SceneReference scene;
};

/// Levels of one scene each.
struct SimpleSceneListData : SceneListData<SimpleSceneData> {
    static void Describe(Fields<SimpleSceneListData>& fields);

    const SceneReference& GetScene(int level, int buffer) const { return GetSceneData(level, buffer).scene; }
};

struct MultiSceneData : ListedLevel {
    static void Describe(Fields<MultiSceneData>& fields);

    std::string clientId;
    std::vector<SceneReference> scenes;
};

/// Levels of several scenes each.
struct MultiSceneListData : SceneListData<MultiSceneData> {
    static void Describe(Fields<MultiSceneListData>& fields);

    const std::vector<SceneReference>& GetScenes(int level, int buffer) const {
        return GetSceneData(level, buffer).scenes;
    }
    const std::string& GetClientId(int level, int buffer) const { return GetSceneData(level, buffer).clientId; }

    bool isDifficultyScaleData = false;
    std::shared_ptr<StageDifficultyData> stageDifficultyData;
    SceneReference inbetweenScene;
};

} // namespace pw
