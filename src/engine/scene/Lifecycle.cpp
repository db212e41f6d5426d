/*
 * Drives the hooks of components from a few flags. Settle compares what a component should be with
 * what it was last told, and calls OnCreate, OnEnable or OnDisable for the difference; RunStarts
 * later runs OnStart for those that were queued. A flag changes before the hook it leads to, so a
 * hook can call back into this code without being run again for the same change. Destruction runs
 * the last hooks at once but parks the memory of what was in the world until EndFrame, so pointers
 * held further up the stack stay good.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/fields/TypeInfo.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace pw {

void Lifecycle::Attach(Component& component, SceneObject& object) {
    component.m_object = &object;
    // Set here and not in a constructor, where typeid would not yet see the derived type.
    component.m_type = &TypeInfo::Of(typeid(component));
    NoteHierarchyChange();
    Settle(component);
}

void Lifecycle::Settle(SceneObject& root) {
    Settle(std::array{&root});
}

void Lifecycle::Settle(std::span<SceneObject* const> roots) {
    // Plain pointers are safe here: nothing is freed before the end of the frame.
    std::vector<Component*> changed;
    for (SceneObject* root : roots) {
        SettleFlags(*root, changed);
    }
    for (Component* component : changed) {
        Settle(*component);
    }
}

void Lifecycle::SettleFlags(SceneObject& object, std::vector<Component*>& changed) {
    const bool supported = object.m_parent ? object.m_parent->m_active : object.m_scene != nullptr;
    const bool active = supported && object.m_activeSelf && !object.m_dying;
    // An unchanged flag ends the descent, since the objects below depend on nothing else higher
    // up.
    if (std::exchange(object.m_active, active) == active) {
        return;
    }
    NoteHierarchyChange();
    for (const auto& component : object.m_components) {
        changed.push_back(component.get());
        if (!active) {
            // Switching off the object stops routines; merely disabling a component leaves them
            // running.
            component->StopAllRoutines();
        }
    }
    for (SceneObject* child : object.m_children) {
        SettleFlags(*child, changed);
    }
}

void Lifecycle::Settle(Component& component) {
    // Asked again after OnCreate, which may itself have switched off the object or destroyed the
    // component.
    const auto isLive = [&] { return component.m_object->m_active && !component.m_dying; };
    if (isLive() && !std::exchange(component.m_created, true)) {
        component.m_serial = ++World::Current().m_lifecycle->m_lastSerial;
        Guard(component, [&] { component.OnCreate(); });
    }
    const bool running = isLive() && component.m_enabled;
    if (std::exchange(component.m_running, running) == running) {
        return;
    }
    // Disabling and enabling again before the start queues it twice; m_started keeps OnStart to
    // one run.
    if (running && !component.m_started) {
        World::Current().m_lifecycle->m_toStart.emplace_back(component);
    }
    Guard(component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::RunStarts() {
    // A start may create further components, which then start in this same pass.
    for (std::size_t index = 0; index < m_toStart.size(); ++index) {
        Component* component = m_toStart[index];
        // One that is disabled by now is passed over, and queued again when it is next enabled.
        if (component && component->m_running && !std::exchange(component->m_started, true)) {
            World::Current().Enlist(*component);
            Guard(*component, [&] { component->OnStart(); });
        }
    }
    m_toStart.clear();
}

void Lifecycle::DestroyLater(SceneObject& object) {
    World::Current().m_lifecycle->m_markedObjects.emplace_back(object);
}

void Lifecycle::DestroyLater(Component& component) {
    World::Current().m_lifecycle->m_markedComponents.emplace_back(component);
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (object.m_dying) {
        return;
    }
    std::vector<Component*> components;
    MarkDying(object, components);
    Finish(components);
    object.Visit([](SceneObject& dead) { dead.Expire(); });
    // Read before the scene is cleared below, which in turn has to wait for Unlink, because a root
    // finds its list of siblings through its scene.
    const bool inWorld = object.m_scene != nullptr;
    object.Unlink();
    object.Visit([](SceneObject& dead) { dead.m_scene = nullptr; });
    std::unique_ptr<SceneObject> remains(&object);
    if (inWorld) {
        World::Current().m_lifecycle->m_deadObjects.push_back(std::move(remains));
    }
}

void Lifecycle::DestroyNow(Component& component) {
    if (std::exchange(component.m_dying, true)) {
        return;
    }
    Finish(std::array{&component});
    auto& siblings = component.m_object->m_components;
    const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    std::unique_ptr<Component> remains = std::move(*slot);
    siblings.erase(slot);
    NoteHierarchyChange();
    if (component.m_created || component.m_object->m_scene) {
        World::Current().m_lifecycle->m_deadComponents.push_back(std::move(remains));
    }
}

void Lifecycle::MarkDying(SceneObject& object, std::vector<Component*>& components) {
    object.m_marked = true;
    object.m_dying = true;
    object.m_active = false;
    for (const auto& component : object.m_components) {
        // A component that is already dying has its hooks run by its own DestroyNow, so it is not
        // collected again.
        if (!std::exchange(component->m_dying, true)) {
            components.push_back(component.get());
        }
    }
    for (SceneObject* child : object.m_children) {
        MarkDying(*child, components);
    }
}

/// References among the components stay good until the last of their hooks has run.
void Lifecycle::Finish(std::span<Component* const> components) {
    // Callers have set m_dying, so Settle can only disable here. For A and B the order is disable
    // A, disable B, destroy A, destroy B.
    for (Component* component : components) {
        component->StopAllRoutines();
        Settle(*component);
    }
    for (Component* component : components) {
        if (component->m_created) {
            Guard(*component, [&] { component->OnDestroy(); });
        }
    }
    for (Component* component : components) {
        component->Expire();
    }
}

void Lifecycle::SendTrigger(SceneObject& object, Collider& other, bool entered) {
    // Both conditions are read afresh each time, because a hook may remove components or switch
    // off the object.
    for (std::size_t index = 0; index < object.m_components.size() && object.m_active; ++index) {
        Component& component = *object.m_components[index];
        Guard(component, [&] { entered ? component.OnTriggerEnter(other) : component.OnTriggerExit(other); });
    }
}

void Lifecycle::EndFrame() {
    // Destroy hooks may mark more, so this repeats until both lists stay empty; the exchange lets
    // them add to a fresh list during the walk.
    while (!m_markedObjects.empty() || !m_markedComponents.empty()) {
        for (Component* component : std::exchange(m_markedComponents, {})) {
            if (component) {
                DestroyNow(*component);
            }
        }
        for (SceneObject* object : std::exchange(m_markedObjects, {})) {
            if (object) {
                DestroyNow(*object);
            }
        }
    }
    if (!m_deadObjects.empty() || !m_deadComponents.empty()) {
        World::Current().ForgetDestroyed();
        // Components go first, while the objects that they point to still exist.
        m_deadComponents.clear();
        m_deadObjects.clear();
    }
}

} // namespace pw
