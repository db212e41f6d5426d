/*
 * Converts a counter's place on its screen into a point of a camera's view and sends it out.
 */
#include "game/minigames/citymap/MoneyCounterPoint.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/common/GameplayEvents.h"

namespace pw {

void AnnounceMoneyCounter(const SceneObject& counter, SceneObject& screen) {
    // Half the size moves the origin from the centre to a corner: on 1080 by 1920, (400, 860)
    // becomes (940, 1820).
    Vec3 position = counter.LocalPosition() + Vec3(RectTransform::Of(screen).GetSize() / 2.0f, 0);
    for (const Camera* camera : World::FindComponents<Camera>()) {
        if (camera->Object().GetLayer() == Layer("UI")) {
            position = camera->ScreenToViewportPoint(position);
            break;
        }
    }
    GameplayEvents::SendMoneyUIPositionEvent(position);
}

} // namespace pw
