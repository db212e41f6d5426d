#pragma once

#include "core/scene/MonoSingleton.h"
#include "engine/resources/Template.h"
#include "game/common/Enums.h"
#include "game/common/GameFlow.h"

namespace pw {

class Canvas;

/// Takes the game from level to level, and within a level from one minigame to the next.
class GameManager : public MonoSingleton<GameManager>, public GameFlow {
public:
    static void Describe(Fields<GameManager>& fields);

    /// The tap on the start screen: the first of a level starts it, and later ones resume the patrol.
    void StartGame();
    void MinigameComplete() override;
    bool CompleteStage(bool forceComplete) override;
    void OnLevelProgressCompleted() override;
    /// Fades over to the next level.
    void LevelCompleteReset() override;

    void LoadPatrolMinigame();
    void LoadChaseMiniGame(bool robber) override;
    void LoadVIPMiniGame() override;
    void LoadCityMapMinigame();
    void StartPoliceStoryStage(bool sendStartEvent) override;
    void FailPoliceStoryStage() override;

    void AddSkyline();
    void RemoveSkyline();
    void ShowSkyline(bool show) override;

    bool GameStarted() const override { return m_gameStarted; }
    bool CanUserInteract() const override;
    bool RobberChase() const { return m_robberChase; }
    void SetRobberChase(bool robber) { m_robberChase = robber; }
    bool PlayedVIP() const { return m_playedVIP; }
    void SetPlayedVIP(bool played) { m_playedVIP = played; }

private:
    void Init() override;
    void OnStart() override;

    void LoadFirstMinigame(bool showInt);
    bool ShouldStartWithCityMap() const;
    void PushStartScreen(bool cityMap);
    void PushPatrolStartScreen();
    void HandleRollingCarInt();
    void ShowRollingCarInt();
    void IncDay();
    void FadeInComplete();
    void ReturnToPatrol();

    Ref<Canvas> m_canvas;
    Ref<SceneObject> m_skyLineParent;
    /// What every level reads and is costly to read, such as the people's movements: held from the first level to the
    /// last, so that the release after each level does not throw it away to be read again.
    std::vector<std::shared_ptr<Template>> m_keptModels;

    bool m_gameStarted = false;
    bool m_robberChase = false;
    bool m_playedVIP = false;
};

} // namespace pw
