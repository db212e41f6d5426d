#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/scene/Roster.h"
#include "engine/scene/System.h"

namespace pw {

/// Moves every virtual camera, and then lets the brains choose among them. Internal to the engine.
class CameraSystem final : public System {
public:
    void Run(Phase phase) override;

    Roster<VirtualCamera> cameras;
    Roster<CameraBrain> brains;
};

} // namespace pw
