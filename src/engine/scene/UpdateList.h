#pragma once

#include "engine/fields/TypeInfo.h"

#include <vector>

namespace pw {

class Component;

/// The started components that have one per-frame hook, by priority and then by creation.
class UpdateList {
public:
    explicit UpdateList(UpdateHook hook) : m_hook(hook) {}

    void Add(Component& component);
    void Run();
    /// Drops components that are destroyed, or whose type has turned out not to use the hook.
    void Prune();

private:
    UpdateHook m_hook;
    std::vector<Component*> m_components;
    bool m_hasNewcomers = false;
};

} // namespace pw
