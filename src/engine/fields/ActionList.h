#pragma once

#include "engine/fields/FieldList.h"
#include "engine/scene/Component.h"

#include <optional>

namespace pw {

/// Methods of components, bound in a file and called in order. An entry is "Action", which finds the nearest component
/// at or above the object that has one of that name; or "Object.Action"; or either of those and an argument, as a list.
class ActionList {
public:
    /// One entry, bound from code as a file would bind it from this object. Throws when nothing has the action.
    static ActionList Bind(SceneObject& from, std::string_view action, ActionArgument argument = {});
    /// Whether any type of component has an action of this name; an "Object." before it is left out.
    static bool IsKnown(std::string_view action);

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

    static std::optional<Entry> Find(SceneObject* from, std::string_view text);
    static Entry Bind(const DataNode& name, const ReadScope& scope);

    std::vector<Entry> m_entries;
};

ActionArgument ReadActionArgument(const DataNode& node);

/// Calls the action of this name on each of the object's components that has it; false when none has.
bool CallAction(SceneObject& object, std::string_view name, const ActionArgument& argument = {});

} // namespace pw
