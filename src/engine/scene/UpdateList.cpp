/*
 * Keeps the components that use one hook sorted, so that Run can call them in a fixed order
 * without looking at the rest. The pointers are not owned, and Prune has to drop a dying component
 * before it is freed.
 */
#include "engine/scene/UpdateList.h"

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace pw {

void UpdateList::Add(Component& component) {
    if (!component.m_type->IsIdle(m_hook)) {
        // Sorts by priority, then serial: a component with (0, 5) goes between (0, 3) and (0, 7),
        // and before (1, 2).
        const auto order = [](const Component* c) { return std::pair(c->m_type->UpdatePriority(), c->m_serial); };
        m_components.insert(std::ranges::upper_bound(m_components, order(&component), {}, order), &component);
        m_hasNewcomers = true;
    }
}

void UpdateList::Run() {
    // The order must match the values of UpdateHook, which index this array.
    static constexpr std::array HOOKS{&Component::OnPhysicsStep, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto hook = HOOKS[static_cast<int>(m_hook)];
    for (Component* component : m_components) {
        if (component->m_running) {
            Guard(*component, [&] { (component->*hook)(); });
        }
    }
    // A type may prove idle only once its hook has run, so newcomers are checked again after their
    // first pass.
    if (std::exchange(m_hasNewcomers, false)) {
        Prune();
    }
}

void UpdateList::Prune() {
    std::erase_if(m_components, [&](const Component* c) { return c->m_dying || c->m_type->IsIdle(m_hook); });
}

} // namespace pw
