#include "kit/scene/CameraAutoFit.h"

#include "engine/fields/Fields.h"
#include "engine/input/Display.h"
#include "engine/render/Camera.h"

namespace pw {

PW_REGISTER(CameraAutoFit);

void CameraAutoFit::OnStart() {
    constexpr float PICTURE_ASPECT = 0.56097174f;
    const float excess = Display::Aspect() / PICTURE_ASPECT;
    const Vec2 size = excess < 1 ? Vec2(1, excess) : Vec2(1 / excess, 1);
    GetComponent<Camera>()->SetViewport({(1.0f - size) / 2.0f, (1.0f + size) / 2.0f});
}

} // namespace pw
