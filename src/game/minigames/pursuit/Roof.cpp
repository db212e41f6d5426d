#include "game/minigames/pursuit/Roof.h"

#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(Roof);

void Roof::OnCreate() {
    GameplayEvents::InFirstPersonView.Add(this, [this](bool inFirstPerson) { Object().SetActive(!inFirstPerson); });
}

void Roof::OnLateUpdate() {
    constexpr Vec3 MIDDLE{0, 1.7f, -0.4f};
    constexpr float CLEARANCE = 3.2f; // the camera has yet to move this frame, so it reads as a little farther back
    const Ref<Camera> camera = Camera::Main();
    const bool isInTheWay =
        camera && glm::distance(camera->Object().Position(), Object().TransformPoint(MIDDLE)) < CLEARANCE;
    if (std::exchange(m_isInTheWay, isInTheWay) != isInTheWay) {
        for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Inactive::INCLUDE)) {
            renderer->SetEnabled(!isInTheWay);
        }
    }
}

} // namespace pw
