/*
 * Forwards scene calls to the SceneStack of the current World, so everything here except Exists
 * throws std::logic_error when there is no world.
 */
#include "engine/scene/Scenes.h"

#include "engine/resources/Resources.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/World.h"

namespace pw {

bool Scenes::Exists(std::string_view name) {
    return Resources::Locate(SceneStack::PathOf(name), ".json").has_value();
}

void Scenes::Load(std::string name, LoadMode mode) {
    // The returned SceneLoad is dropped, so nobody can hold this load back: it is read and
    // activated within one ApplyPending.
    World::Current().Stack().RequestLoad(std::move(name), mode, false);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name, LoadMode mode) {
    return World::Current().Stack().RequestLoad(std::move(name), mode, true);
}

void Scenes::Unload(Ref<Scene> scene) {
    World::Current().Stack().RequestUnload(scene);
}

Ref<Scene> Scenes::Find(std::string_view name) {
    return World::Current().Stack().Find(name);
}

Scene& Scenes::Active() {
    return World::Current().Stack().Active();
}

void Scenes::SetActive(Scene& scene) {
    World::Current().Stack().SetActive(scene);
}

Scene& Scenes::Persistent() {
    return World::Current().Stack().Persistent();
}

} // namespace pw
