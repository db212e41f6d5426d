#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/common/Enums.h"
#include "game/minigames/pursuit/PursuitSteering.h"

namespace pw {

class Car;
class ParticleSystem;
class Player;
class PlayerCar;

/// Takes the patrol car over for the length of a pursuit: flat out, and steered by the player's finger. It is enabled
/// exactly while one runs.
class PlayerChaseCar : public Component {
public:
    static void Describe(Fields<PlayerChaseCar>& fields);

    /// Hands the car back to the patrol, in the lane that it is nearest to.
    void EndPursuit();
    /// How much nearer the patrol car must come to the suspect for the catch; none without a suspect.
    std::optional<float> GapToCatch() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void OnMinigameStarted(MinigameType type);
    void StartPursuit();
    void TakeTheWheel(bool pursuing);
    Routine GiveHeadStart();
    void Drive(float seconds);
    void EaseOff();

    void CheckHasPassed();
    void SwingRound(Car& suspect);
    void StandBeside(const Car& suspect);
    Routine Smash(Ref<Car> suspect);
    void CrashInto(Car& bystander);
    void SuspectCaught(Car& car);
    void AnnounceCatch();
    void OnPlayerChoice(PlayerChoice choice, bool giveProgression, MinigameType type);

    /// Where the patrol car stands beside a suspect that it has passed; x goes to the side that it came from.
    Vec3 m_caughtOffset{0};
    Ref<ParticleSystem> m_speedLines;

    Ref<PlayerCar> m_playerCar;
    Ref<Player> m_player;
    PursuitSteering m_steering;
    RoutineHandle m_headStart;
    float m_speed = 0;
    float m_targetSpeed = 2;
    bool m_isBraking = false;
    bool m_suspectCaught = false;
    bool m_isBesideSuspect = false;
};

} // namespace pw
