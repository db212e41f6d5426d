/*
 * Holds root objects through raw pointers, which it owns and deletes.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Lifecycle.h"

namespace pw {

Scene::~Scene() {
    for (const SceneObject* root : m_roots) {
        delete root;
    }
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> root) {
    SceneObject& adopted = *root.release();
    adopted.Link(nullptr, this);
    Lifecycle::Settle(adopted);
    return adopted;
}

void Scene::AdoptChildren(SceneObject& holder) {
    // Emptied first, because Link does not take the children off the holder, which would otherwise
    // delete them as well.
    const std::vector<SceneObject*> roots = std::exchange(holder.m_children, {});
    for (SceneObject* root : roots) {
        root->Link(nullptr, this);
    }
    Lifecycle::Settle(roots);
}

} // namespace pw
