/*
 * Ties a stage's scene to the level manager, the screen manager and the game flow. The component
 * registers itself on start, StartMinigame shows its screen and announces its type, and
 * MinigameComplete reports the end. Play and Pause share one flag and pass the order on to the
 * registered pausables.
 */
#include "game/common/Minigame.h"

#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"

namespace pw {

PW_REGISTER(MinigameData);
PW_REGISTER(Minigame);

void MinigameData::Describe(Fields<MinigameData>& fields) {
    fields.Add("screenID", &MinigameData::screenID);
}

void Minigame::Describe(Fields<Minigame>& fields) {
    fields.Add("minigameData", &Minigame::m_minigameData);
    fields.Add("type", &Minigame::m_type);
    fields.Add("isRemovable", &Minigame::m_isRemovable);
}

void Minigame::OnStart() {
    // Testing Exist first keeps Get from making a level manager for a scene that runs without one.
    if (LevelFlow::Exist()) {
        LevelFlow::Get()->RegisterMinigame(*this, Object().GetScene(), m_isRemovable);
    }
}

void Minigame::OnUpdate() {
    if (Input::KeyWentDown(Key::MINUS)) {
        m_isPaused ? Play() : Pause();
    }
}

void Minigame::StartMinigame() {
    GameScreenManager::ReplaceScreen(m_minigameData->screenID);
    GameplayEvents::SendMinigameStarted(m_type);
}

void Minigame::MinigameComplete() {
    // Nothing here clears the flag again, so a later call on the same component does nothing.
    if (!m_completed) {
        GameFlow::Get()->MinigameComplete();
        m_completed = true;
    }
}

void Minigame::Play() {
    m_isPaused = false;
    TellPausables(&IPausable::Play);
}

void Minigame::Pause() {
    m_isPaused = true;
    TellPausables(&IPausable::Pause);
}

void Minigame::RegisterPausable(IPausable& pausable) {
    if (std::ranges::count(m_pausables, &pausable, &Ref<IPausable>::Get) == 0) {
        m_pausables.emplace_back(pausable);
    }
}

void Minigame::RemovePausable(IPausable& pausable) {
    std::erase(m_pausables, &pausable);
}

void Minigame::TellPausables(void (IPausable::*order)()) {
    // Walks a copy, because an order may register or remove pausables and so change the list under
    // the loop. References that have become null are skipped.
    for (IPausable* pausable : std::vector(m_pausables)) {
        if (pausable) {
            (pausable->*order)();
        }
    }
}

} // namespace pw
