#pragma once

#include "engine/resources/Asset.h"
#include "engine/scene/Component.h"
#include "game/common/Enums.h"
#include "game/common/screens/GameScreenManager.h"

namespace pw {

/// Something that stands still while its minigame is paused.
class IPausable {
public:
    virtual ~IPausable() = default;
    virtual void Play() = 0;
    virtual void Pause() = 0;
};

/// Names the screen that is shown while a minigame runs.
struct MinigameData : Asset {
    static void Describe(Fields<MinigameData>& fields);

    GameScreenManager::ScreenID screenID = GameScreenManager::ScreenID::NONE;
};

/// The root of one stage's scene. It registers with the level manager when the scene starts.
class Minigame : public Component {
public:
    static void Describe(Fields<Minigame>& fields);

    virtual void StartMinigame();
    /// Reports to the game manager, once for each load of the scene.
    virtual void MinigameComplete();
    virtual void CleanUp() {}

    void Play();
    void Pause();
    void RegisterPausable(IPausable& pausable);
    void RemovePausable(IPausable& pausable);

    const MinigameData& Data() const { return *m_minigameData; }
    MinigameType GetMinigameType() const { return m_type; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void TellPausables(void (IPausable::*order)());

    std::shared_ptr<MinigameData> m_minigameData = std::make_shared<MinigameData>();
    MinigameType m_type = MinigameType::PATROL;
    bool m_isRemovable = true;

    std::vector<Ref<IPausable>> m_pausables;
    bool m_completed = false;
    bool m_isPaused = false;
};

} // namespace pw
