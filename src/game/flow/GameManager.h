#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/flow/Enums.h"

namespace pw {

class Canvas;

/// Takes the game from level to level, and within a level from one minigame to the next.
class GameManager : public MonoSingleton<GameManager> {
public:
    static void Describe(Fields<GameManager>& fields);

    /// The tap on the start screen: the first of a level starts it, and later ones resume the patrol.
    void StartGame();
    void MinigameComplete();
    /// True when that was the level's last stage.
    bool CompleteStage(bool forceComplete);
    void OnLevelProgressCompleted();
    /// Fades over to the next level.
    void LevelCompleteReset();

    void LoadPatrolMinigame();
    void LoadChaseMiniGame(bool robber);
    void LoadVIPMiniGame();
    void LoadCityMapMinigame();
    void StartPoliceStoryStage(bool sendStartEvent);
    void FailPoliceStoryStage();

    void AddSkyline();
    void RemoveSkyline();
    void ShowSkyline(bool show);

    bool GameStarted() const { return m_gameStarted; }
    /// False while a robber or the helicopter offer has the player's attention.
    bool CanUserInteract() const;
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
    void HandleRollingCarInt();
    void ShowRollingCarInt();
    void IncDay();
    void FadeInComplete();
    void ReturnToPatrol();

    Ref<Canvas> m_canvas;
    Ref<SceneObject> m_skyLineParent;

    bool m_gameStarted = false;
    bool m_robberChase = false;
    bool m_playedVIP = false;
};

} // namespace pw
