#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// Operations on an object together with its children.
namespace pw::TransformExtensions {

void DestroyAllChildren(SceneObject& parent);
void DisableAllChildren(SceneObject& parent);
void SetLayer(SceneObject& object, Layer layer, bool includeInactive = false, bool withChildren = false);
void SetLayer(SceneObject& object, std::string_view layerName, bool includeInactive = false, bool withChildren = false);
/// A copy, which is safe to walk while the children change.
std::vector<Ref<SceneObject>> GetFirstLevelChildren(const SceneObject& parent, bool includeInactive);

} // namespace pw::TransformExtensions

namespace pw::SceneObjectExtensions {

template <class T>
Ref<T> GetComponentInSelfOrFirstParent(const SceneObject& object) {
    return object.GetComponentInParent<T>();
}

} // namespace pw::SceneObjectExtensions
