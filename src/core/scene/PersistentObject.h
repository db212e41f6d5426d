#pragma once

#include "engine/scene/SceneObject.h"

#include <string>

namespace pw {

/// Makes a service that is a component, on an object of its own that outlives scene loads.
template <class T>
Ref<T> CreatePersistent(std::string name, SceneObject* parent = nullptr) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->KeepAcrossScenes();
    return object->AddComponent<T>();
}

} // namespace pw
