#include "engine/fields/ActionList.h"

#include "engine/fields/References.h"
#include "engine/fields/TypeInfo.h"
#include "engine/scene/Guard.h"

#include <fmt/format.h>

namespace pw {
namespace {

void CallGuarded(Component& target, const ActionInfo& action, const ActionArgument& argument) {
    Guard(target, [&] {
        if (!action.accepts(argument)) {
            throw AssetError(action.name + " was bound without the argument that it needs");
        }
        action.call(TypeInfo::AddressOf(target), argument);
    });
}

} // namespace

void ActionList::Invoke(const ActionArgument& argument) const {
    for (const Entry& entry : m_entries) {
        if (entry.target) {
            const bool hasOwn = !std::holds_alternative<std::monostate>(entry.argument);
            CallGuarded(*entry.target, *entry.action, hasOwn ? entry.argument : argument);
        }
    }
}

bool ActionList::Calls(std::string_view action) const {
    return std::ranges::any_of(m_entries, [&](const Entry& entry) { return entry.action->name == action; });
}

ActionList ActionList::Bind(SceneObject& from, std::string_view action, ActionArgument argument) {
    std::optional<Entry> entry = Find(&from, action);
    if (!entry) {
        throw AssetError(fmt::format("{} has no action \"{}\" at or above it", from.Path(), action));
    }
    if (!entry->action->accepts(argument)) {
        throw AssetError(fmt::format("the action \"{}\" does not take this argument", action));
    }
    entry->argument = std::move(argument);
    ActionList list;
    list.m_entries.push_back(std::move(*entry));
    return list;
}

bool ActionList::IsKnown(std::string_view action) {
    return TypeInfo::AnyComponentHasAction(action.substr(action.rfind('.') + 1));
}

std::optional<ActionList::Entry> ActionList::Find(SceneObject* from, std::string_view text) {
    const std::size_t dot = text.rfind('.');
    const bool namesObject = dot != std::string_view::npos;
    SceneObject* object = namesObject && from ? FindNearest(*from, text.substr(0, dot)) : from;
    for (; object; object = namesObject ? nullptr : object->Parent().Get()) {
        for (const auto& component : object->Components()) {
            if (const ActionInfo* action = component->Type().Members().FindAction(text.substr(dot + 1))) {
                return Entry{component.get(), action};
            }
        }
    }
    return std::nullopt;
}

ActionList::Entry ActionList::Bind(const DataNode& name, const ReadScope& scope) {
    if (std::optional<Entry> entry = Find(scope.object, name.AsText())) {
        return std::move(*entry);
    }
    name.Fail(fmt::format("there is no action \"{}\"", name.AsText()));
}

void ReadValue(ActionList& list, const DataNode& node, const ReadScope& scope) {
    list.m_entries.clear();
    for (const DataNode& item : node.Is(DataNode::Kind::TEXT) ? std::span(&node, 1) : node.Items()) {
        if (item.Is(DataNode::Kind::TEXT)) {
            list.m_entries.push_back(ActionList::Bind(item, scope));
            continue;
        }
        if (item.Items().size() != 2) {
            item.Fail("expected an action and its argument");
        }
        ActionList::Entry& entry = list.m_entries.emplace_back(ActionList::Bind(item.Items()[0], scope));
        entry.argument = ReadActionArgument(item.Items()[1]);
        if (!entry.action->accepts(entry.argument)) {
            item.Fail("the action does not take this argument");
        }
    }
}

void Remap(ActionList& list, const Counterparts& counterparts) {
    for (ActionList::Entry& entry : list.m_entries) {
        entry.target = counterparts.Of(entry.target);
    }
}

ActionArgument ReadActionArgument(const DataNode& node) {
    if (node.Is(DataNode::Kind::BOOL)) {
        return node.AsBool();
    }
    return node.Is(DataNode::Kind::NUMBER) ? ActionArgument(node.AsNumber()) : node.AsText();
}

bool CallAction(SceneObject& object, std::string_view name, const ActionArgument& argument) {
    bool called = false;
    for (Component* component : object.GetComponents<Component>()) {
        if (const ActionInfo* action = component ? component->Type().Members().FindAction(name) : nullptr) {
            CallGuarded(*component, *action, argument);
            called = true;
        }
    }
    return called;
}

} // namespace pw
