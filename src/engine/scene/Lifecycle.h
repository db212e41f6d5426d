#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace pw {

/// Takes objects and components through create, enable, start, disable and destroy. Internal to the engine.
class Lifecycle {
public:
    /// Changes whenever an object is added, moved, reordered, switched on or off, or gains or loses a component.
    static std::uint64_t HierarchyRevision() { return s_hierarchyRevision; }
    static void NoteHierarchyChange() { ++s_hierarchyRevision; }

    static void Attach(Component& component, SceneObject& object);
    /// Brings the hooks of these trees into line with their active flags. All flags change before any hook runs.
    static void Settle(std::span<SceneObject* const> roots);
    static void Settle(SceneObject& root);
    static void Settle(Component& component);

    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    /// Tells every created component of an active object, enabled or not.
    static void SendTrigger(SceneObject& object, Collider& other, bool entered);

    void RunStarts();
    /// Destroys what is marked, and frees everything that has been destroyed.
    void EndFrame();

private:
    static void SettleFlags(SceneObject& object, std::vector<Component*>& changed);
    static void MarkDying(SceneObject& object, std::vector<Component*>& components);
    static void Finish(std::span<Component* const> components);

    static inline std::uint64_t s_hierarchyRevision = 0;

    std::uint64_t m_lastSerial = 0;
    std::vector<Ref<Component>> m_toStart;
    std::vector<Ref<SceneObject>> m_markedObjects;
    std::vector<Ref<Component>> m_markedComponents;
    std::vector<std::unique_ptr<SceneObject>> m_deadObjects;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
};

} // namespace pw
