#pragma once

#include "base/Ref.h"

namespace pw {

/// What a stage may ask of the game manager, which runs the level above it: whether the player may act now, and that
/// the stage is over. The stages see only this; the manager registers how to find itself.
class GameFlow {
public:
    using Finder = GameFlow* (*)();

    /// Finds or makes the game manager, as its own `Instance()` does; none while the game quits.
    static Ref<GameFlow> Get();
    /// For the game manager alone, once, at start-up of the program.
    static bool Provide(Finder finder);

    virtual bool GameStarted() const = 0;
    /// False while a robber or the helicopter offer has the player's attention.
    virtual bool CanUserInteract() const = 0;
    virtual void MinigameComplete() = 0;
    /// True when that was the level's last stage.
    virtual bool CompleteStage(bool forceComplete) = 0;
    /// Runs the level-complete sequence.
    virtual void OnLevelProgressCompleted() = 0;
    virtual void LoadChaseMiniGame(bool robber) = 0;
    /// Announces a story stage, and reports its start to the progress store when asked.
    virtual void StartPoliceStoryStage(bool sendStartEvent) = 0;
    virtual void FailPoliceStoryStage() = 0;
    /// Leaves the patrol for the helicopter chase.
    virtual void LoadVIPMiniGame() = 0;
    virtual void ShowSkyline(bool show) = 0;
    /// Fades out, unloads every stage and starts the current level afresh.
    virtual void LevelCompleteReset() = 0;

protected:
    ~GameFlow() = default;
};

} // namespace pw
