/*
 * Acts on an object's direct children through a copied list, so that destroying or disabling one
 * cannot upset the walk. Both take from the back of the list, so the last child goes first, and
 * both include inactive children. Setting a layer differs: it can visit the object and what lies
 * below it.
 */
#include "kit/helpers/TransformExtensions.h"

#include "kit/helpers/ListExtensions.h"

namespace pw::TransformExtensions {

void DestroyAllChildren(SceneObject& parent) {
    std::vector<Ref<SceneObject>> children = GetFirstLevelChildren(parent, true);
    ListExtensions::DestroyAllAndClear(children);
}

void DisableAllChildren(SceneObject& parent) {
    std::vector<Ref<SceneObject>> children = GetFirstLevelChildren(parent, true);
    while (!children.empty()) {
        if (const Ref<SceneObject> child = ListExtensions::Pop(children)) {
            child->SetActive(false);
        }
    }
}

void SetLayer(SceneObject& object, Layer layer, bool includeInactive, bool withChildren) {
    // The inactive choice matters only on this branch; without children, the object's layer is set
    // whether it is active or not.
    if (withChildren) {
        object.Visit([layer](SceneObject& each) { each.SetLayer(layer); },
                     includeInactive ? Inactive::INCLUDE : Inactive::SKIP);
    } else {
        object.SetLayer(layer);
    }
}

void SetLayer(SceneObject& object, std::string_view layerName, bool includeInactive, bool withChildren) {
    SetLayer(object, Layer(layerName), includeInactive, withChildren);
}

std::vector<Ref<SceneObject>> GetFirstLevelChildren(const SceneObject& parent, bool includeInactive) {
    std::vector<Ref<SceneObject>> children;
    for (SceneObject* child : parent.Children()) {
        if (includeInactive || child->IsActiveSelf()) {
            children.emplace_back(child);
        }
    }
    return children;
}

} // namespace pw::TransformExtensions
