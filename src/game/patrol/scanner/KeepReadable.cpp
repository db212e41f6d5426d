#include "game/patrol/scanner/KeepReadable.h"

#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"

namespace pw {

PW_REGISTER(KeepReadable);

void KeepReadable::Describe(Fields<KeepReadable>& fields) {
    fields.Add("fullSizeWithin", &KeepReadable::m_fullSizeWithin);
    fields.Add("reach", &KeepReadable::m_reach);
    fields.Add("strength", &KeepReadable::m_strength);
}

void KeepReadable::OnLateUpdate() {
    if (const Ref<Camera> camera = Camera::Main()) {
        const float distance = glm::distance(camera->Object().Position(), Object().Position());
        // Capped, because in the frame in which the world is moved back the camera has not followed yet.
        Object().SetLocalScale(Vec3(std::pow(Clamp(distance / m_fullSizeWithin, 1, m_reach), m_strength)));
    }
}

} // namespace pw
