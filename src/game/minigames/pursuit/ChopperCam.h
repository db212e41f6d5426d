#pragma once

#include "engine/scene/Component.h"
#include "game/common/Enums.h"

namespace pw {

class VirtualCamera;

/// Turns the pursuit's shot from the cab into the helicopter's view of the caught suspect, and back again.
class ChopperCam : public Component {
public:
    static void Describe(Fields<ChopperCam>& fields);

    void Enable(bool enable);

private:
    void OnCreate() override;
    void OnMinigameStarted(MinigameType type);

    /// From the suspect to the middle of the picture, so that both cars stay clear of the text over it.
    Vec3 m_aimOffset{0};

    Ref<VirtualCamera> m_camera;
};

} // namespace pw
