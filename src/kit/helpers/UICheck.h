#pragma once

#include "engine/scene/SceneObject.h"

#include <span>
#include <vector>

/// What of the interface is under the pointer.
namespace pw::UICheck {

std::vector<Ref<SceneObject>> GetEventSystemRaycastResults();
bool IsPointerOverUIElement(std::span<const Ref<SceneObject>> results, Layer layer);
bool IsPointerOverUIElement(Layer layer);

} // namespace pw::UICheck
