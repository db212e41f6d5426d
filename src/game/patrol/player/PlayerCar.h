#pragma once

#include "game/patrol/traffic/Car.h"

namespace pw {

class ParticleSystem;
class PoliceLightController;
class ScannerController;
class SpriteRenderer;

/// The patrol car. It cruises by itself, follows the car that the scanner has locked, rams it or pulls it over, and
/// turns the outcome into the end of the patrol stage.
class PlayerCar : public Car {
public:
    enum class CopCarState { PATROL, FOLLOW, PULLOVER, RAM, WAIT, NUM };

    /// Ahead of the scanner, which acts on where the car is in this frame.
    static constexpr int UPDATE_PRIORITY = -1;
    static constexpr float TOO_MUCH_Z_THRESHOLD = 3000;

    static void Describe(Fields<PlayerCar>& fields);
    static bool IsBetween(float testValue, float bound1, float bound2);

    /// The callback runs once, when the car has first settled at its distance behind the target.
    void MoveToTargetLaneAndFollowTarget(Callback<> behindTargetCar = {});
    void SetToPullOverState() { m_copCarStateMachine.SetState(CopCarState::PULLOVER); }
    /// Sends the target to the nearer roadside, and stops both cars.
    void PullOverTargetCar();
    void ReEnableBrian();
    void StopLaneChangingUntilRobber();

    void StartRam();
    void CompleteRam(bool hit, bool crashed);
    void EndRam() { m_copCarStateMachine.SetState(CopCarState::FOLLOW); }
    void HandleRamCompleting();
    void CheckMiniGameComplete();

    void ShowLights();
    void HideLights();
    void ChangeToPursuitCam();
    void StartScreenShake();
    void EndScreenShake();
    void ShadowColour();

    void AcceleratorPressed() { m_acceleratorPressed = true; }
    void AcceleratorReleased() { m_acceleratorPressed = false; }
    bool IsAcceleratorPressed() const override { return m_acceleratorPressed; }
    float GetLaneOffset(bool /*extremeSide*/) const override { return 0; }

    CopCarState GetCurrentState() const { return static_cast<CopCarState>(m_copCarStateMachine.GetState()); }
    Ref<Car> TargetCar() const { return m_targetCar; }
    Ref<SceneObject> LookAt() const { return m_lookTarget; }
    Ref<SceneObject> Follow() const { return m_followTarget; }
    /// Those of the body that is fitted.
    Ref<SceneObject> ChaseCamPos() const;
    Ref<SceneObject> ChaseCamLookAt() const;

    /// While a pursuit steers the car, it is the pursuit that decides what touching traffic means.
    void SetDrivenByPursuit(bool driven) { m_isDrivenByPursuit = driven; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnPlay() override;
    void RotateWheels(float speed) override;
    void DriveOffWheelRot() override;

    void OnButtonPressed(PlayerChoice choice, MinigameType type);
    void OnDriverShown(const std::shared_ptr<Driver>& driver);

    void EnterPatrol();
    void Patrol();
    void KeepBehindSuspect();
    void HoldTheGap();
    void FollowToRoadside();
    void Ram();
    void FollowTargetLane();
    Routine StepTowardsTargetLane();

    Ref<ScannerController> m_scannerController;
    float m_ramTime = 3; // seconds, after which a ram that has not connected is given up
    Ref<SceneObject> m_followTarget;
    Ref<SceneObject> m_lookTarget;
    std::vector<Ref<SceneObject>> m_chaseCameraPositions;
    std::vector<Ref<SceneObject>> m_chaseCameraLookAts;
    Ref<SpriteRenderer> m_shadow;
    Ref<ParticleSystem> m_speedLine;

    StateMachine m_copCarStateMachine{CopCarState::NUM};
    std::vector<Ref<PoliceLightController>> m_lightController; // every bar on every body, fitted or not
    RoutineHandle m_ramCoroutine;
    /// The driver whose ram has been scored: a second press on the same car is another try, not another decision.
    Ref<Car> m_ramScoredFor;
    Callback<> m_behindTargetCar;
    bool m_acceleratorPressed = false;
    bool m_ramming = false;
    bool m_isShowingLights = false;
    bool m_isDrivenByPursuit = false;
};

} // namespace pw
