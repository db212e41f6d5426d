/*
 * Carries out queued scene requests whenever ApplyPending is called. Unloads go first, then each
 * waiting load passes through Advance, which reads its content and, once allowed, has Activate
 * copy it into a new Scene. The caller and the queue share one SceneLoad, through which progress
 * and result are reported.
 */
#include "engine/scene/SceneStack.h"

#include "base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace pw {

std::shared_ptr<SceneLoad> SceneStack::RequestLoad(std::string name, LoadMode mode, bool inBackground) {
    m_loads.push_back({std::move(name), mode, inBackground, std::make_shared<SceneLoad>()});
    return m_loads.back().status;
}

void SceneStack::ApplyPending() {
    // Taking the list out first leaves m_unloads free for requests made by Unloaded handlers,
    // which then wait for the next call.
    for (Scene* scene : std::exchange(m_unloads, {})) {
        if (scene && scene != &m_persistent) {
            Unload(*scene);
        }
    }
    // What these loads request in turn waits for the next frame, behind those that are not finished.
    const std::size_t count = m_loads.size();
    // The index moves on only when a load is kept. With A waiting, B done and C waiting, B is
    // erased from slot 1, and C slides into that slot to be looked at next.
    for (std::size_t index = 0, seen = 0; seen < count; ++seen) {
        // Moved out because a Loaded handler may request another load, and that push_back can
        // reallocate m_loads under a reference.
        PendingLoad load = std::move(m_loads[index]);
        if (Advance(load)) {
            m_loads.erase(m_loads.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            m_loads[index++] = std::move(load);
        }
    }
}

bool SceneStack::Advance(PendingLoad& load) {
    if (!load.content) {
        load.content = Resources::Load<Template>(PathOf(load.name));
        if (!load.content) {
            Log::Error("the scene \"{}\" cannot be loaded", load.name);
            load.status->m_progress = 1;
            return true;
        }
        load.status->m_progress = SceneLoad::READY;
        // Returning here keeps the load queued, so it activates in a later call at the earliest.
        if (load.inBackground) {
            return false;
        }
    }
    if (load.status->m_mayActivate) {
        Activate(load);
    }
    return load.status->IsDone();
}

void SceneStack::Activate(const PendingLoad& load) {
    while (load.mode == LoadMode::SINGLE && !m_scenes.empty()) {
        Unload(*m_scenes.back());
    }
    Scene& scene = *m_scenes.emplace_back(std::make_unique<Scene>(load.name));
    if (load.mode == LoadMode::SINGLE) {
        m_active = scene;
    }
    scene.AdoptChildren(*CopyTree(load.content->Root()));
    // Result and progress are set before the event, so that a handler already sees the load as
    // done.
    load.status->m_result = scene;
    load.status->m_progress = 1;
    try {
        Scenes::Loaded.Raise(scene, load.mode);
    } catch (const std::exception& fault) {
        Log::Error("after loading the scene \"{}\": {}", load.name, fault.what());
    }
}

void SceneStack::Unload(Scene& scene) {
    while (!scene.Roots().empty()) {
        scene.Roots().front()->DestroyImmediate();
    }
    // The erase below frees the scene, so the event needs its own copy of the name.
    const std::string name = scene.Name();
    std::erase_if(m_scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
    try {
        Scenes::Unloaded.Raise(name);
    } catch (const std::exception& fault) {
        Log::Error("after unloading the scene \"{}\": {}", name, fault.what());
    }
}

Ref<Scene> SceneStack::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_scenes, name, &Scene::Name);
    return found == m_scenes.end() ? nullptr : found->get();
}

Scene& SceneStack::Active() {
    // There is no active scene before the first choice or after it was unloaded; the longest
    // loaded one then takes over.
    if (!m_active) {
        if (m_scenes.empty()) {
            m_scenes.push_back(std::make_unique<Scene>("Untitled"));
        }
        m_active = *m_scenes.front();
    }
    return *m_active;
}

std::vector<SceneObject*> SceneStack::Roots() const {
    std::vector<SceneObject*> roots(m_persistent.Roots().begin(), m_persistent.Roots().end());
    for (const auto& scene : m_scenes) {
        roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    }
    return roots;
}

} // namespace pw
