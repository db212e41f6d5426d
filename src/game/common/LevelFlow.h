#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "game/common/Enums.h"
#include "game/common/levels/LevelData.h"

#include <memory>

namespace pw {

class Minigame;
class Scene;

/// What a stage may know of the level being played, and ask of the level manager that loads its stages. The manager
/// keeps this state; the stages see only this, and the manager registers how to find itself.
class LevelFlow {
public:
    using Finder = LevelFlow* (*)();

    /// Finds or makes the level manager, as its own `Instance()` does; none while the game quits.
    static Ref<LevelFlow> Get();
    /// True once the level manager exists, without making it.
    static bool Exist();
    /// For the level manager alone, once, at start-up of the program.
    static bool Provide(Finder find, Finder existing);

    /// The callback runs inside this call; a new scene's objects exist only from the next frame.
    virtual void LoadMinigame(MinigameType stage, const Callback<>& callback) = 0;
    virtual void RegisterMinigame(Minigame& minigame, Ref<Scene> parentScene, bool isRemovable) = 0;

    /// None when the level is of another kind.
    template <class Kind = LevelData>
    std::shared_ptr<Kind> GetLevelData() const {
        return std::dynamic_pointer_cast<Kind>(m_currentData);
    }
    MinigameType GetCurrentStage() const { return m_currentStage; }
    Ref<Minigame> GetCurrentMiniGame() const { return m_currentMinigame; }
    bool IsRobberLevel() const { return m_isRobberLevel; }
    bool IsPoliceStoryLevel() const { return m_isPoliceStoryLevel; }
    bool IsVIPLevel() const { return m_isVIPLevel; }
    void SetVIPLevel(bool isVIPLevel) { m_isVIPLevel = isVIPLevel; }
    /// The player turned the helicopter down: the level goes on as a patrol, and stays one until the next level.
    void DeclineVIPLevel() {
        m_isVIPLevel = false;
        m_declinedVIP = true;
    }
    void CompleteRobbery() { m_isRobberLevel = false; }

protected:
    ~LevelFlow() = default;

    std::shared_ptr<LevelData> m_currentData;
    Ref<Minigame> m_currentMinigame;
    MinigameType m_currentStage = MinigameType::PATROL;
    bool m_isRobberLevel = false;
    bool m_isPoliceStoryLevel = false;
    bool m_isVIPLevel = false;
    bool m_declinedVIP = false;
};

} // namespace pw
