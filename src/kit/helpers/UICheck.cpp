/*
 * Asks the interface what lies under the pointer and searches the hits for a given layer.
 */
#include "kit/helpers/UICheck.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

#include <algorithm>

namespace pw::UICheck {

std::vector<Ref<SceneObject>> GetEventSystemRaycastResults() {
    return Ui::HitTestAll(Input::GetPointer().position);
}

bool IsPointerOverUIElement(std::span<const Ref<SceneObject>> results, Layer layer) {
    return std::ranges::any_of(results, [layer](const SceneObject* hit) { return hit && hit->GetLayer() == layer; });
}

bool IsPointerOverUIElement(Layer layer) {
    // This makes a new hit test on each call; to try several layers, fetch the hits once and pass
    // them in.
    return IsPointerOverUIElement(GetEventSystemRaycastResults(), layer);
}

} // namespace pw::UICheck
