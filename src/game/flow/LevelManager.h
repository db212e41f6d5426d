#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/common/Enums.h"
#include "game/common/LevelFlow.h"
#include "game/common/levels/LevelData.h"

#include <map>

namespace pw {

class Minigame;
struct PathwardenLevel;

/// Chooses the level to play, and loads the scene of each of its stages on top of the main scene.
class LevelManager : public MonoSingleton<LevelManager>, public LevelFlow {
public:
    using MonoSingleton<LevelManager>::Exist;

    static constexpr std::string_view PATROL_SCENE = "PatrolMinigame";
    static constexpr std::string_view INTERROGATION_SCENE = "InterrogationMinigame";
    static constexpr std::string_view CHASE_SCENE = "ChaseMinigame";
    static constexpr std::string_view VIP_SCENE = "HelicopterScene";
    static constexpr std::string_view CITY_MAP = "CityMapScene";
    static constexpr int DAYS_OF_THE_WEEK = 5; // the officer has weekends off

    /// The back-end can ask for a stage that this build has no scene for; that is logged as a warning.
    static bool CanPlay(std::string_view scene);
    static bool FilterFunc(const std::string& clientid);
    /// The id of the story that is due at this level, or an empty text.
    static std::string GetPoliceStoryLevel(int currentLevel);
    /// Maps a level past the end of the list back into its last levels.
    static int LevelAdjuster(int level);
    /// Of the current level, from 0 for Monday.
    static int GetDayOfWeek();
    static std::string GetDayOfWeekString();

    void SetCurrentLevel();
    void OnLevelComplete() { SetCurrentLevel(); }

    /// The callback runs inside this call; a new scene's objects exist only from the next frame.
    void LoadMinigame(MinigameType stage, const Callback<>& callback = {}) override;
    void AddScene(std::string_view scene);
    void RegisterMinigame(Minigame& minigame, Ref<Scene> parentScene, bool isRemovable) override;
    void StartStage();
    void CleanUpAllScenes(bool forceRemoveScenes);
    void UnloadAllScenes() { CleanUpAllScenes(true); }

private:
    struct MiniGameScene {
        Ref<Scene> scene;
        Ref<Minigame> minigame;
        bool isRemovable = true;
    };

    void Init() override;
    void OnGameSettingsUpdated();
    Ref<Minigame> Spawned(MinigameType type) const;
    /// False when no such minigame is loaded.
    bool Resume(MinigameType type);
    void LoadPatrol();
    void LoadPoliceStory();

    std::map<MinigameType, MiniGameScene> m_spawnedMiniGames;
    bool m_firstTimeStartUp = true;
};

} // namespace pw
