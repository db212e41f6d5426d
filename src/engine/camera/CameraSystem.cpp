#include "engine/camera/CameraSystem.h"

#include "engine/scene/Time.h"

namespace pw {

void CameraSystem::Run(Phase phase) {
    if (phase != Phase::CAMERAS) {
        return;
    }
    cameras.ForEach([](VirtualCamera& camera) { camera.Track(Time::DeltaTime()); });
    brains.ForEach([&](CameraBrain& brain) {
        // Among equals the live camera stays, and otherwise the one enabled last wins.
        VirtualCamera* best = nullptr;
        cameras.ForEach([&](VirtualCamera& camera) {
            if (!best || camera.priority > best->priority ||
                (camera.priority == best->priority && best != brain.LiveCamera())) {
                best = &camera;
            }
        });
        brain.Film(best);
    });
}

} // namespace pw
