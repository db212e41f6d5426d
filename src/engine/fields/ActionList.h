#pragma once

#include "engine/fields/FieldList.h"
#include "engine/scene/Component.h"

namespace pw {

/// Methods of components, bound in a file and called in order. An entry is "Action", which finds the nearest component
/// at or above the object that has one of that name; or "Object.Action"; or either of those and an argument, as a list.
class ActionList {
public:
    /// Entries without an argument of their own get this one. Destroyed targets are skipped.
    void Invoke(const ActionArgument& argument = {}) const;
    bool Calls(std::string_view action) const;
    bool IsEmpty() const { return m_entries.empty(); }

private:
    friend void ReadValue(ActionList& list, const DataNode& node, const ReadScope& scope);
    friend void Remap(ActionList& list, const Counterparts& counterparts);

    struct Entry {
        Ref<Component> target;
        const ActionInfo* action = nullptr;
        ActionArgument argument;
    };

    static Entry Bind(const DataNode& name, const ReadScope& scope);

    std::vector<Entry> m_entries;
};

ActionArgument ReadActionArgument(const DataNode& node);

/// Calls the action of this name on each of the object's components that has it; false when none has.
bool CallAction(SceneObject& object, std::string_view name, const ActionArgument& argument = {});

} // namespace pw
