/*
 * Aims the scanner, tests what it points at and draws the reticle. The position of the scanner box
 * decides the aim: free movement eases it to a point straight ahead, following eases it to the
 * target plate, and every cast runs from the scanner through it. The casts look for plates and for
 * cars in the way, on separate layers. Colour and opacity are set apart from each other, so that
 * hits and fades do not disturb one another.
 */
#include "engine/physics/Physics.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/patrol/scanner/NumberPlate.h"
#include "game/patrol/scanner/ScannerController.h"
#include "kit/helpers/MathHelper.h"
#include "settings/patrol/ScannerSettings.h"

namespace pw {

namespace {
// A plate under scan is a little easier to keep than it was to find.
constexpr float WHILE_SCANNING_BONUS_CHECK = 3;
constexpr float WHILE_SCANNING_BONUS_RADIUS = 0.2f;
} // namespace

void ScannerController::OnLateUpdate() {
    Object().SetPosition(m_scannerPosition->Position());
    if (m_followPlate && m_targetNumberPlate) {
        FollowPlate();
    }
}

void ScannerController::ScannerMovement() {
    const GameplaySettings& tuning = LocalTuning();
    const ScannerSettings& settings = *RemoteTuning().scannerSettings;
    const float care = IsState(ScannerStates::SCANNING) ? tuning.scannerScanningSensitivity : 1;
    // Only the change in input turns the scanner, so an input equal to the last one leaves it
    // still. The scanning factor applies to both axes.
    const Vec2 turn = (m_input - m_lastInput) * care * Time::DeltaTime();

    Vec3 angles = Object().LocalEulerAngles();
    angles.x = MathHelper::ClampAngle(angles.x - turn.y * settings.scannerVerticalSensitivity, tuning.minVertRot,
                                      tuning.maxVertRot);
    angles.y = MathHelper::ClampAngle(angles.y + turn.x * settings.scannerHorizontalSensitivity, tuning.minHorRot,
                                      tuning.maxHorRot);
    Object().SetLocalEulerAngles(angles);

    // The goal is in local space, so the box swings round with the scanner, while the rotation
    // reset below keeps it from tilting along.
    const Vec3 goal = Axis::FORWARD * m_scannerTargetDistance;
    m_scannerBox->SetLocalPosition(
        SmoothDamp(m_scannerBox->LocalPosition(), goal, m_refVel, Time::DeltaTime(), Time::DeltaTime()));
    m_scannerBox->SetRotation(NO_ROTATION);
}

void ScannerController::FollowPlate() {
    const Vec3 plate = m_targetNumberPlate->Object().Position();
    m_scannerBox->SetPosition(
        SmoothDamp(m_scannerBox->Position(), plate, m_refVel, m_timeSmoothdampnumberplatefollow, Time::DeltaTime()));
}

// Moves the box first, because the aim used by both checks is derived from it. The scan stops when
// the aim swings too far sideways or another car gets in front of the plate. A target plate must
// be set.
void ScannerController::FollowNumberPlateWithChecks() {
    FollowPlate();
    // Dropping y leaves only the sideways angle: a direction of (0.5, 0.7, 0.5) counts as 45
    // degrees, however steep it is.
    const Vec3 levelAim = AimRay().direction * Vec3(1, 0, 1);
    const std::optional<float> otherCar = CheckForCar();
    // With the plate 20 away, another car hit at 12 ends the scan, but one at 25 does not.
    if (Angle(levelAim, Axis::FORWARD) >= LocalTuning().numberPlateCutOff ||
        (otherCar && *otherCar <= DistanceToTarget())) {
        // The cars are released from their shared speed before the scan is stopped, and the reset
        // is left to the callback.
        GameplayEvents::SendForceCarsToSameSpeed(false, 0);
        StopScanningCar({this, &ScannerController::ResetScanner});
    }
}

// The box must not sit exactly on the scanner, or there is no direction to normalise.
Ray ScannerController::AimRay() const {
    return {Object().Position(), Normalized(m_scannerBox->Position() - Object().Position())};
}

// Gives the distance to the car that the ray hits, or nothing if that is the target's own car.
// Without a target, any car hit counts.
std::optional<float> ScannerController::CheckForCar() const {
    const auto hit = Physics::Raycast(AimRay(), RemoteTuning().scannerSettings->scannerDistance, m_carRayCastLayer);
    const bool isOtherCar = hit && !(m_targetNumberPlate && hit->collider == m_targetNumberPlate->GetCarCollider());
    return isOtherCar ? std::optional(hit->distance) : std::nullopt;
}

// Finds an unscanned plate and also recolours the reticle to match, so each call has a visible
// effect. A plate already scanned counts as a miss. While scanning, a set distance of 60 reaches
// 63.
Ref<NumberPlate> ScannerController::RaycastToNumberPlate(bool isScanning) {
    const ScannerSettings& settings = *RemoteTuning().scannerSettings;
    const float radius = settings.scannerRadius + (isScanning ? WHILE_SCANNING_BONUS_RADIUS : 0);
    const float length = settings.scannerDistance + (isScanning ? WHILE_SCANNING_BONUS_CHECK : 0);
    const std::optional<Hit> hit = Physics::SphereCast(AimRay(), radius, length, m_raycastLayer);
    const Ref<NumberPlate> plate = hit ? hit->collider->GetComponent<NumberPlate>() : nullptr;
    const bool isNew = plate && !plate->HasBeenScanned();
    SetColour(isNew ? m_hittingPlate : m_notHittingPlate);
    return isNew ? plate : nullptr;
}

float ScannerController::DistanceToTarget() const {
    return glm::distance(Object().Position(), m_targetNumberPlate->Object().Position());
}

void ScannerController::SetBar(float progress) {
    Vec3 scale = m_scannerImage->LocalScale();
    scale.x = progress;
    m_scannerImage->SetLocalScale(scale);
}

/// The hue only: how opaque the reticle is belongs to its fades, so a hidden reticle stays hidden.
void ScannerController::SetColour(Color colour) {
    for (const Ref<LineRenderer>& line : m_lineRenders) {
        line->SetStartColor(colour.WithAlpha(line->StartColor().a));
        line->SetEndColor(colour.WithAlpha(line->EndColor().a));
    }
    for (const Ref<SpriteRenderer>& sprite : m_sprites) {
        sprite->SetColor(colour.WithAlpha(sprite->GetColor().a));
    }
}

void ScannerController::SetAlpha(float alpha) {
    for (const Ref<LineRenderer>& line : m_lineRenders) {
        line->SetStartColor(line->StartColor().WithAlpha(alpha));
        line->SetEndColor(line->EndColor().WithAlpha(alpha));
    }
    for (const Ref<SpriteRenderer>& sprite : m_sprites) {
        sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
    }
}

void ScannerController::ShowReticle() {
    if (m_isFadedOut && m_isOnPatrol) {
        FadeInScanner({this, [this] { m_isFadedOut = false; }});
    }
}

// The flag is set before the fade begins, so the reticle counts as faded out while it is still
// dimming; ShowReticle clears it only when its fade-in completes.
void ScannerController::FadeOutScaner(Callback<> onComplete, Callback<> onValueChanged) {
    m_isFadedOut = true;
    StartRoutine(FadeScanner(1, 0, std::move(onComplete), std::move(onValueChanged)));
}

void ScannerController::FadeInScanner(Callback<> onComplete, Callback<> onValueChanged) {
    StartRoutine(FadeScanner(0, 1, std::move(onComplete), std::move(onValueChanged)));
}

Routine ScannerController::FadeScanner(float startAlpha, float endAlpha, Callback<> onComplete,
                                       Callback<> onValueChanged) {
    // Time is added before the alpha is set, so even a fade time of zero gets one pass, which goes
    // straight to the end value without dividing by zero. The completion callback runs a frame
    // after the last pass.
    for (float elapsed = 0; elapsed <= m_fadeTime;) {
        elapsed += Time::DeltaTime();
        SetAlpha(Lerp(startAlpha, endAlpha, m_fadeTime > 0 ? elapsed / m_fadeTime : 1));
        onValueChanged();
        co_await NextFrame();
    }
    onComplete();
}

} // namespace pw
