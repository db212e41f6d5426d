#pragma once

#include "base/math/AnimationCurve.h"
#include "base/math/Color.h"
#include "base/math/Geometry.h"
#include "engine/scene/Component.h"
#include "game/common/Enums.h"
#include "kit/StateMachine.h"
#include "kit/touch/Controllable.h"

namespace pw {

class AnimatorHelper;
class Car;
struct Driver;
class LineRenderer;
class NumberPlate;
class PlayerCar;
class SpriteRenderer;

/// The reticle that the player drags over the road. Held on a plate it locks that car, and then carries out what the
/// player decides. ScannerController.cpp has the states, ScannerAim.cpp the reticle and its casts, and
/// ScannerDecisions.cpp the let-go and the loudspeaker.
class ScannerController : public Component, public IJoyControllable {
public:
    enum class ScannerStates { SEARCHING, SCANNING, SCANNED, WAITING, NUM };

    static void Describe(Fields<ScannerController>& fields);

    void ControlChanged(Vec2 offset) override { m_input = offset; }
    void ControlStart() override { m_input = Vec2(0); }
    void ControlStop() override { m_input = m_lastInput = Vec2(0); }

    void ActivateScanner();
    void EnableScanner();
    void DeActivateScanner();
    void StartScanning();
    void ReturnToSearching();
    /// Raises ScannerStopped twice: the pedal takes the second as its cue to come back.
    void StopScanningCar(Callback<> onComplete = {});
    void StopScanningCarWithFollow(Callback<> onComplete = {});
    /// Searches again, from the next frame.
    void ResetScanner();
    void ResetScannerNumberPlate();

    void HandleLettingGo();
    void HandlePARequest();
    void EarlyCheckPullOver();
    void CheckRequestToPullOver();
    /// True when the driver calls for a tool that the player lacks, and so gives in at once.
    bool UseFallback() const;

    void MoveToBehindTargetCar(Callback<> onComplete);
    void FadeOutScaner(Callback<> onComplete = {}, Callback<> onValueChanged = {});
    void FadeInScanner(Callback<> onComplete = {}, Callback<> onValueChanged = {});
    /// Calls the action in every frame for two seconds.
    static Routine LoopAction(Callback<> action);
    /// Follows the locked plate, and drops it when it is too far to the side or hidden by another car.
    void FollowNumberPlateWithChecks();

    bool IsState(ScannerStates state) const { return m_stateMachine.IsState(state); }
    /// The plate under scan, or the one locked last.
    Ref<NumberPlate> TargetPlate() const { return m_targetNumberPlate; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void OnMinigameStarted(MinigameType type);
    void OnDriverShown(const std::shared_ptr<Driver>& driver);
    void OnShopShown(bool shown);
    void HandleUIButton(PlayerChoice choice, MinigameType type);

    void EnterSearching();
    void Search();
    void EnterScanning();
    void StartScan();
    void Scan();
    void FillBar();
    void Lock();
    void CountGoodDrivers();
    void Haptics(float progress);
    void PlayFromMirroredTime(std::string_view state, Callback<> onComplete);

    void ScannerMovement();
    void FollowPlate();
    Ray AimRay() const;
    /// The distance to a car, other than the locked one, that the reticle points at.
    std::optional<float> CheckForCar() const;
    Ref<NumberPlate> RaycastToNumberPlate(bool isScanning);
    float DistanceToTarget() const;
    void SetBar(float progress);
    void SetColour(Color colour);
    void SetAlpha(float alpha);
    /// Fades a hidden reticle in, on the road only: the start screen never shows it.
    void ShowReticle();
    Routine FadeScanner(float startAlpha, float endAlpha, Callback<> onComplete, Callback<> onValueChanged);

    Driver& TargetDriver() const;
    bool WillNowComply() const;
    void OnBehindTarget();
    void FollowIntComplete();
    Routine PullOverShortly();

    Ref<SceneObject> m_scannerBox;
    /// The bar: its x scale is the progress.
    Ref<SceneObject> m_scannerImage;
    float m_scaleSpeed = 3; // bars a second
    LayerMask m_raycastLayer;
    LayerMask m_carRayCastLayer;
    Ref<NumberPlate> m_numberPlate;
    Color m_hittingPlate;
    Color m_notHittingPlate;
    float m_fadeTime = 0.25f;
    std::vector<Ref<LineRenderer>> m_lineRenders;
    std::vector<Ref<SpriteRenderer>> m_sprites;
    /// From the progress to the seconds until the next pulse.
    AnimationCurve m_hapticsTimer;
    Ref<PlayerCar> m_playerCar;
    Ref<SceneObject> m_scannerPosition;

    StateMachine m_stateMachine{ScannerStates::NUM};
    Ref<AnimatorHelper> m_animatorHelper;
    Ref<NumberPlate> m_targetNumberPlate;
    RoutineHandle m_hapticsWait;

    Vec2 m_input{0};
    Vec2 m_lastInput{0};
    float m_totalInputDuringScan = 0;
    float m_scannerTargetDistance = 0;
    float m_timeSmoothdampnumberplatefollow = 0;
    Vec3 m_refVel{0};

    int m_requestCount = 0;
    int m_greensScannedInARow = 0;
    /// False from a pursuit until the tap on the start screen, where a car could be locked but not decided on.
    bool m_isOnPatrol = false;
    bool m_canScan = false;
    bool m_shouldScannerBeActive = false;
    bool m_isFadedOut = true;
    bool m_showScanning = false;
    bool m_followPlate = false;
    bool m_movingToTargetCar = false;
    bool m_pullOverComplete = false;
};

} // namespace pw
