/*
 * Drives the patrol car in physics steps: each looks whether the suspect has been passed, feeds
 * the finger to `PursuitSteering` and moves the car. `TakeTheWheel` swaps this component with the
 * patrol's own driving, so the two are not enabled together. A suspect is caught by overtaking or
 * by ramming; both lead to `SuspectCaught`, which settles the verdict and brakes, and to
 * `AnnounceCatch`, which sends the event. Hitting a bystander costs the car its speed and counts
 * with the referee.
 */
#include "game/minigames/pursuit/PlayerChaseCar.h"

#include "core/Brelvo.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "engine/input/Display.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/minigames/pursuit/ChaseMinigame.h"
#include "game/patrol/cameras/CameraManager.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/player/Player.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/road/RoadManager.h"
#include "game/patrol/scanner/ScannerController.h"
#include "game/patrol/traffic/CarBrain.h"
#include "kit/touch/BVInput.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

namespace {

constexpr float STOP_EPSILON = 0.1f;
constexpr float OVERTAKE_OFFSET = 5;
constexpr float PURSUIT_SPEED_UP_AUDIO_WAIT = 10;
constexpr Vec3 SHOVE{3.6f, 0, 9};
constexpr float SHOVE_TIME = 0.45f;
constexpr float JOLT_TIME = 0.45f;
constexpr int LAUNCH_PULSES = 15;
constexpr float LAUNCH_PULSE_INTERVAL = 0.1f;

Ref<Car> Suspect() {
    return HandOverManager::Instance()->StoredCar();
}

// To be called only while the current minigame is the chase, as the whole chain is dereferenced
// outright.
ChaseMinigame& Referee() {
    return *LevelFlow::Get()->GetCurrentMiniGame()->GetComponent<ChaseMinigame>();
}

std::optional<float> FingerAcrossScreen() {
    return BVInput::GetMouseButton(0) ? std::optional(Input::GetPointer().position.x / Display::Width()) : std::nullopt;
}

PursuitSteering::Bounds RoadBounds() {
    const RoadManager& road = *RoadManager::Instance();
    const float first = road.GetLanePos(0);
    const float last = road.GetLanePos(road.NumberOfLanes() - 1);
    // With lanes at -3, 0 and 3 the margin is 6 / 3 / 2 = 1, so the car may be steered between -4
    // and 4. A single lane gives no margin.
    const float margin = (last - first) / static_cast<float>(road.NumberOfLanes()) / 2;
    return {first - margin, last + margin};
}

int NearestLane(float x) {
    const RoadManager& road = *RoadManager::Instance();
    int lane = 0;
    // Moves on while x lies beyond the midpoint to the next lane, which relies on positions that
    // rise with the index. With lanes at -3, 0 and 3, an x of 1.4 passes -1.5 but not 1.5 and
    // gives lane 1.
    while (lane + 1 < road.NumberOfLanes() && x > (road.GetLanePos(lane) + road.GetLanePos(lane + 1)) / 2) {
        ++lane;
    }
    return lane;
}

/// The patrol car drives on at once after a crash, and its camera must not go through the wreck.
void ShoveAside(Car& wreck, float awayFromX) {
    const Vec3 from = wreck.Object().Position();
    // A wreck at x 3, hit from x 2, ends at 6.6; hit from x 4, it goes the other way, to -0.6.
    const Vec3 to = from + SHOVE * Vec3(Sign(from.x - awayFromX), 1, 1);
    // Run by the wreck itself, so that `StopAllRoutines` in `EndPursuit` does not leave it
    // halfway.
    wreck.StartRoutine(CoroutineUtils::MoveTo(wreck.Object(), from, to, SHOVE_TIME, BVEase::Type::OUT_CUBIC));
}

Routine JoltTheCab() {
    const Ref<VirtualCamera> shot = CameraManager::Instance()->GetCamera(CameraManager::CameraLocation::CHASE);
    return CoroutineUtils::LerpFloat(LocalTuning().ramCameraShake, 0, JOLT_TIME,
                                     [shot](float amplitude) { shot->noiseAmplitude = amplitude; });
}

} // namespace

PW_REGISTER(PlayerChaseCar);

void PlayerChaseCar::Describe(Fields<PlayerChaseCar>& fields) {
    fields.Add("caughtOffset", &PlayerChaseCar::m_caughtOffset);
    fields.Add("speedLines", &PlayerChaseCar::m_speedLines);
}

void PlayerChaseCar::OnCreate() {
    m_playerCar = GetComponent<PlayerCar>();
    m_player = GetComponentInParent<Player>();
    GameplayEvents::MinigameStarted.Add(this, &PlayerChaseCar::OnMinigameStarted);
    GameplayEvents::PlayerChoiceEvent.Add(this, &PlayerChaseCar::OnPlayerChoice);
    GameplayEvents::SuspectEscaped.Add(this, &PlayerChaseCar::EaseOff);
    GameplayEvents::MinigameLose.Add(this, &PlayerChaseCar::EndPursuit);
    GameplayEvents::MinigameWin.Add(this, [this] { m_playerCar->HideLights(); });
    // The events must still arrive while this is disabled, since `MinigameStarted` is what enables
    // it; handlers that need a running pursuit therefore test `IsEnabled` themselves.
    SetEnabled(false);
}

void PlayerChaseCar::OnMinigameStarted(MinigameType type) {
    type == MinigameType::CHASE ? StartPursuit() : EndPursuit();
}

void PlayerChaseCar::StartPursuit() {
    m_player->GetScannerController()->DeActivateScanner();
    m_playerCar->StopAllRoutines(); // a lane change under way would go on turning the car
    TakeTheWheel(true);
    m_player->SetChaseCam();
    m_playerCar->ShowLights();

    // A new object, because a hard turn from an earlier pursuit cannot be undone on the old one.
    m_steering = PursuitSteering(RoadBounds());
    m_isBraking = m_suspectCaught = m_isBesideSuspect = false;
    m_speed = m_playerCar->GetCurrentSpeed();
    m_targetSpeed = m_playerCar->GetTargetSpeed();
    m_headStart = StartRoutine(GiveHeadStart());
}

void PlayerChaseCar::EndPursuit() {
    // Several events and `ChaseMinigame::CleanUp` lead here, so a pursuit may be ended more than
    // once; only the first call has an effect.
    if (!IsEnabled()) {
        return;
    }
    EaseOff();
    // Also ends a `Smash` that is still waiting for the suspect to halt, or it could announce a
    // catch after the pursuit.
    StopAllRoutines();
    TakeTheWheel(false);
    m_playerCar->HideLights();
    Object().SetRotation(NO_ROTATION);
    // Not a step from the lane that the pursuit set off from: the car may be lanes away from it by now, and would
    // slide across the traffic in between.
    m_playerCar->TakeLane(NearestLane(Object().Position().x));
    m_playerCar->SetSpeed(m_speed);
}

void PlayerChaseCar::TakeTheWheel(bool pursuing) {
    m_player->SetEnabled(!pursuing);
    m_playerCar->SetEnabled(!pursuing);
    m_playerCar->Brain()->SetEnabled(!pursuing);
    m_playerCar->SetDrivenByPursuit(pursuing);
    SetEnabled(pursuing);
}

Routine PlayerChaseCar::GiveHeadStart() {
    const Ref<Car> suspect = Suspect();
    while (suspect->Object().Position().z - Object().Position().z <
           RemoteTuning().chaseSettings->distanceBeforeAcceleration) {
        // Set anew in each frame, so the chase speed given by `ChaseMinigame::SetSuspectRunning`
        // does not take hold before the head start is over.
        suspect->SetNewSpeed(LocalTuning().suspectInitialSpeed);
        co_await NextFrame();
    }
    suspect->SetNewSpeed(RemoteTuning().chaseSettings->suspectChaseSpeed);
    Brelvo::TriggerHapticsBurst(LAUNCH_PULSES, LAUNCH_PULSE_INTERVAL, HapticType::MEDIUM);
    // Both are set, so the car is at chase speed at once instead of being eased towards it by
    // `Drive`.
    m_speed = m_targetSpeed = RemoteTuning().chaseSettings->playerChaseSpeed;
    m_playerCar->SetAcceleration(LocalTuning().playerChaseAccel);
    m_speedLines->Play();

    co_await Seconds(PURSUIT_SPEED_UP_AUDIO_WAIT);
    AudioPlayer::Play(AudioPlayer::Sounds::PATROL_NORMAL_DRIVING);
}

/// Once the pursuit is decided, nothing of its start may still follow.
void PlayerChaseCar::EaseOff() {
    m_headStart.Stop();
    m_speedLines->Stop();
}

void PlayerChaseCar::OnPhysicsStep() {
    // Braking means that the suspect is already caught; checking further would call `SwingRound`
    // again at every step.
    if (!m_isBraking) {
        CheckHasPassed();
    }
    // While braking the finger is withheld, so the wheel returns to the middle unless a hard turn
    // holds it.
    m_steering.Step(m_isBraking ? std::nullopt : FingerAcrossScreen(), Object().Position().x, Time::DeltaTime());
    Drive(Time::DeltaTime());
    if (const Ref<Car> suspect = Suspect(); suspect && m_isBesideSuspect) {
        StandBeside(*suspect);
    }
}

void PlayerChaseCar::Drive(float seconds) {
    const GameplaySettings& tuning = LocalTuning();
    for (const Ref<SceneObject>& wheel : m_playerCar->SteeringWheels()) {
        wheel->SetLocalEulerAngles(-Axis::FORWARD * m_steering.RotationAmount() * tuning.chaseWheelTurn);
    }
    Object().SetEulerAngles({0, m_steering.RotationAmount() * tuning.chaseTurnAmount, m_steering.Roll()});
    // Closes a share of the difference at each step: from 20 towards 0, with a rate of 2 and a
    // step of 0.02, 4% goes and 19.2 is left. This also brings the car back up to speed after
    // `CrashInto`.
    m_speed = Lerp(m_speed, m_targetSpeed, (m_isBraking ? tuning.decelSpeed : tuning.playerChaseAccel) * seconds);
    Object().Translate(Axis::FORWARD * m_speed * seconds);
    AudioPlayer::UpdateCarAudio(m_speed);
}

std::optional<float> PlayerChaseCar::GapToCatch() const {
    const Ref<Car> suspect = Suspect();
    return suspect ? std::optional(suspect->Object().Position().z - Object().Position().z - OVERTAKE_OFFSET)
                   : std::nullopt;
}

void PlayerChaseCar::CheckHasPassed() {
    const std::optional<float> gap = GapToCatch();
    if (!gap) {
        return;
    }
    // The gap reaches 0 while the suspect is still 5 units ahead: a suspect 4 ahead gives -1 and
    // is announced. The car swings round only below -5, once the suspect has fallen behind.
    if (*gap < 0) {
        AnnounceCatch();
    }
    if (*gap < -OVERTAKE_OFFSET) {
        SwingRound(*Suspect());
    }
}

void PlayerChaseCar::SwingRound(Car& suspect) {
    const float across = suspect.Object().Position().x - Object().Position().x;
    const bool canTurn = !Approximately(across, 0) && m_speed > STOP_EPSILON;
    // A suspect at x -3 seen from x 0 gives -1, a turn to the left. Straight ahead or nearly at a
    // standstill there is no side to choose, and the wheel is held where it is.
    m_steering.HardTurn(canTurn ? std::optional(Sign(across)) : std::nullopt);
    SuspectCaught(suspect);
}

/// The catch is scored behind the fade, which hides the jump to the suspect's side.
void PlayerChaseCar::OnPlayerChoice(PlayerChoice choice, bool /*giveProgression*/, MinigameType /*type*/) {
    if (choice != PlayerChoice::CHASE || !IsEnabled()) {
        return;
    }
    // The catch is announced before the suspect is passed, so the fade can get here before
    // `CheckHasPassed` has swung the car round.
    if (!m_isBraking) {
        SwingRound(*Suspect());
    }
    // Ramming brakes without a hard turn, so after it the patrol car stays where it stopped.
    m_isBesideSuspect = m_steering.IsHardTurn();
    if (m_isBesideSuspect) {
        StandBeside(*Suspect());
    }
}

/// Repeated until the scene ends, since a suspect in a middle lane rolls on for a long way.
void PlayerChaseCar::StandBeside(const Car& suspect) {
    // The wheel was thrown towards the suspect, so a negative turn means a suspect on the left and
    // puts the patrol car on the right.
    const float side = m_steering.RotationAmount() < 0 ? 1 : -1;
    Object().SetPosition(suspect.Object().Position() + m_caughtOffset * Vec3(side, 1, 1));
}

void PlayerChaseCar::OnTriggerEnter(Collider& other) {
    const Ref<Car> car = other.GetComponent<Car>();
    // `Crashed` keeps one wreck from counting twice, and braking means that the pursuit is
    // decided, so further hits no longer matter.
    if (!car || car->Crashed() || !IsEnabled() || m_isBraking) {
        return;
    }
    Brelvo::TriggerHaptics(HapticType::HEAVY);
    car->SpawnHitVFX(other.ClosestPoint(Object().Position()), &car->Object());
    if (car == Suspect()) {
        StartRoutine(Smash(car));
    } else {
        CrashInto(*car);
    }
}

Routine PlayerChaseCar::Smash(Ref<Car> suspect) {
    suspect->HandleChaseSmash();
    SuspectCaught(*suspect);
    // The suspect may be gone before it halts; the empty reference then ends the wait.
    co_await Until([suspect] { return !suspect || suspect->GetCurrentSpeed() <= STOP_EPSILON; });
    AnnounceCatch();
}

void PlayerChaseCar::CrashInto(Car& bystander) {
    Referee().PlayerCollision();
    bystander.HandleBeingHit(false, false, false);
    m_speed = 0;
    ShoveAside(bystander, Object().Position().x);
    StartRoutine(JoltTheCab());
}

void PlayerChaseCar::SuspectCaught(Car& car) {
    // Settled at once, because a rammed suspect is announced only when it has halted, and the
    // clock must not turn the catch into a loss meanwhile.
    Referee().SetComplete();
    car.OrderCarToStop();
    EaseOff();
    m_isBraking = true;
    m_targetSpeed = 0;
}

void PlayerChaseCar::AnnounceCatch() {
    // The old value is tested while the flag is set, so repeated calls from the physics steps send
    // one event per pursuit.
    if (!std::exchange(m_suspectCaught, true)) {
        GameplayEvents::SendSuspectCaught();
    }
}

} // namespace pw
