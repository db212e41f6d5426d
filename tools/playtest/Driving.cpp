#include "playtest/Driving.h"
#include "engine/input/Display.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/common/Tuning.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/road/RoadManager.h"
#include "game/patrol/scanner/NumberPlate.h"
#include "game/patrol/scanner/ScannerController.h"
#include "game/patrol/traffic/CarManager.h"
#include "settings/patrol/ScannerSettings.h"

namespace pw {

namespace {

/// Clear of every button, on the start screen and on the patrol's.
constexpr Vec2 THUMB_REST{0.5f, 0.42f};
constexpr float FASTEST_DRAG = 0.02f; // screen widths a frame

std::vector<Ref<NumberPlate>> OpenPlates() {
    std::vector<Ref<NumberPlate>> plates;
    for (const Ref<Car>& car : CarManager::GetCurrentPlayerCar()->GetComponentInParent<CarManager>()->SpawnedCars()) {
        if (const auto plate = car->GetComponentInChildren<NumberPlate>(); plate && !plate->HasBeenScanned()) {
            plates.push_back(plate);
        }
    }
    return plates;
}

/// The yaw to the right and the pitch upwards, in degrees.
Vec2 BearingOf(Vec3 direction) {
    return Vec2(std::atan2(direction.x, direction.z), std::asin(Normalized(direction).y)) * RAD_TO_DEG;
}

bool IsInReach(const NumberPlate& plate, Vec3 scanner) {
    const ScannerSettings& settings = *RemoteTuning().scannerSettings;
    const Vec3 direction = plate.Object().Position() - scanner;
    if (std::abs(BearingOf(direction).x) > LocalTuning().maxHorRot - 2) {
        return false;
    }
    // A scan under way casts wider, and would lose this plate to a nearer one that it grazes.
    const float radius = settings.scannerRadius + 0.3f;
    const auto hit =
        Physics::SphereCast({scanner, direction}, radius, settings.scannerDistance - 1, plate.Object().GetLayer());
    return hit && &hit->collider->Object() == &plate.Object();
}

Ref<NumberPlate> ChoosePlate(const ScannerController& scanner) {
    if (scanner.IsState(ScannerController::ScannerStates::SCANNING) && scanner.TargetPlate()) {
        return scanner.TargetPlate();
    }
    std::vector<Ref<NumberPlate>> plates = OpenPlates();
    std::erase_if(plates, [&](const NumberPlate* plate) { return !IsInReach(*plate, scanner.Object().Position()); });
    const auto nearest =
        std::ranges::min_element(plates, {}, [](const NumberPlate* plate) { return plate->Object().Position().z; });
    return nearest == plates.end() ? nullptr : *nearest;
}

/// How far a car could drive straight on from this x before it met anything but the suspect.
float ClearRun(float x, float z, const Car* suspect) {
    float run = Physics::UNLIMITED;
    for (const Ref<Car>& car : CarManager::GetCurrentPlayerCar()->GetComponentInParent<CarManager>()->SpawnedCars()) {
        const Vec3 position = car->Object().Position();
        if (car != suspect && !car->Crashed() && position.z > z - 5 && std::abs(position.x - x) < 2.6f) {
            run = std::min(run, position.z - z);
        }
    }
    return run;
}

float ChooseLine(Vec3 own, const Car& suspect) {
    constexpr float FAR_ENOUGH = 110;
    const Vec3 prey = suspect.Object().Position();
    if (ClearRun(prey.x, own.z, &suspect) > std::min(prey.z - own.z, FAR_ENOUGH)) {
        return prey.x;
    }
    float best = own.x;
    float bestScore = -Physics::UNLIMITED;
    for (int lane = 0; lane < RoadManager::Instance()->NumberOfLanes(); ++lane) {
        const float x = RoadManager::Instance()->GetLanePos(lane);
        const float score = std::min(ClearRun(x, own.z, &suspect), FAR_ENOUGH) - 6 * std::abs(x - own.x);
        if (score > bestScore) {
            best = x;
            bestScore = score;
        }
    }
    return best;
}

/// What the reactive driver has in mind: where across the road to be, until it looks again.
struct Intent {
    const Car* suspect = nullptr;
    float line = 0;
    int framesToNextLook = 0;
};

Driving::Driver g_driver = Driving::Driver::SCRIPTED;
Intent g_intent;

/// A person looks at the road ahead and at the runner, not at the whole road: a car that blocks the way is seen only
/// once it is near, and the lane taken to pass it is the nearest free one, with a preference for the runner's side.
float ChooseLineByEye(Vec3 own, const Car& suspect) {
    constexpr float SIGHT = 55;
    constexpr float ROOM = 14; // what a lane must have clear beyond the car that blocks this one
    const Vec3 prey = suspect.Object().Position();
    const float blocked = ClearRun(own.x, own.z, &suspect);
    if (blocked > std::min(prey.z - own.z, SIGHT)) {
        return ClearRun(prey.x, own.z, &suspect) > std::min(prey.z - own.z, SIGHT) ? prey.x : own.x;
    }
    float best = own.x;
    float bestScore = -Physics::UNLIMITED;
    for (int lane = 0; lane < RoadManager::Instance()->NumberOfLanes(); ++lane) {
        const float x = RoadManager::Instance()->GetLanePos(lane);
        if (std::min(ClearRun(x, own.z, &suspect), SIGHT) < blocked + ROOM) {
            continue;
        }
        const float score = -std::abs(x - own.x) - 0.3f * std::abs(x - prey.x);
        if (score > bestScore) {
            best = x;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

void Driving::SetDriver(Driver driver) {
    g_driver = driver;
}

bool Driving::Aim(Session& session) {
    const ScannerController& scanner =
        *CarManager::GetCurrentPlayerCar()->Object().Parent()->GetComponentInChildren<ScannerController>(
            Inactive::INCLUDE);
    const Ref<NumberPlate> plate = ChoosePlate(scanner);
    if (!plate) {
        return false;
    }
    const ScannerSettings& settings = *RemoteTuning().scannerSettings;
    const Vec2 error =
        BearingOf(plate->Object().Position() - scanner.Object().Position()) - BearingOf(scanner.Object().Forward());
    const Vec2 degreesPerWidth =
        Vec2(settings.scannerHorizontalSensitivity, settings.scannerVerticalSensitivity) * Time::TICK;
    const Vec2 drag = ClampMagnitude(error / degreesPerWidth * 0.4f, FASTEST_DRAG);
    const Vec2 next = session.Pointer() + drag * Vec2(1, Display::Aspect());
    const bool hasRoom = glm::all(glm::lessThan(glm::abs(next - THUMB_REST), Vec2(0.45f, 0.2f)));
    session.IsDown() && hasRoom ? session.Move(next) : session.Down(THUMB_REST);
    return true;
}

float Driving::DistanceToNextPlate() {
    float nearest = Physics::UNLIMITED;
    for (const Ref<NumberPlate>& plate : OpenPlates()) {
        const float ahead = plate->Object().Position().z - CarManager::GetCurrentPlayerCar()->Object().Position().z;
        nearest = ahead > 12 ? std::min(nearest, ahead) : nearest;
    }
    return nearest;
}

void Driving::Pursue(Session& session) {
    const Ref<Car> suspect = HandOverManager::Instance()->StoredCar();
    if (!session.IsDown() || !suspect) {
        session.Down(THUMB_REST);
        return;
    }
    const Vec3 own = CarManager::GetCurrentPlayerCar()->Object().Position();
    if (g_driver == Driver::SCRIPTED) {
        const float drag =
            Clamp((ChooseLine(own, *suspect) - own.x) * 3 / LocalTuning().chaseTurnAmount, -0.48f, 0.48f);
        session.Move({MoveTowards(session.Pointer().x, THUMB_REST.x + drag, 3 * FASTEST_DRAG), THUMB_REST.y});
        return;
    }
    constexpr int REACTION_FRAMES = Time::TICKS_PER_SECOND / 4;
    if (g_intent.suspect != suspect.Get() || --g_intent.framesToNextLook <= 0) {
        g_intent = {suspect.Get(), ChooseLineByEye(own, *suspect), REACTION_FRAMES};
    }
    // A gentler hand than the script's, which turns the car only as far as the line needs.
    const float drag = Clamp((g_intent.line - own.x) * 2 / LocalTuning().chaseTurnAmount, -0.4f, 0.4f);
    session.Move({MoveTowards(session.Pointer().x, THUMB_REST.x + drag, FASTEST_DRAG), THUMB_REST.y});
}

} // namespace pw
