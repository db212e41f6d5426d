#pragma once

#include "engine/scene/Component.h"
#include "game/flow/Enums.h"

namespace pw {

class VirtualCamera;

/// Turns the pursuit's shot from the cab into the helicopter's view of the caught suspect, and back again.
class ChopperCam : public Component {
public:
    void Enable(bool enable);

private:
    void OnCreate() override;
    void OnMinigameStarted(MinigameType type);

    Ref<VirtualCamera> m_camera;
};

} // namespace pw
