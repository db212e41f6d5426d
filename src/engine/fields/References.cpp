/*
 * Turns the paths and component keys written in data files into live objects and components, and
 * finds the copy that stands for an original while a tree is copied. ResolveObject and
 * ResolveComponent both go through ResolvePath, which searches outward from the scope's object and
 * reports a miss through the node being read.
 */
#include "engine/fields/References.h"

#include "engine/fields/TypeInfo.h"

#include <charconv>

#include <fmt/format.h>

namespace pw {
namespace {

SceneObject& ResolvePath(const DataNode& node, const ReadScope& scope, std::string_view path) {
    SceneObject* object = scope.object ? FindNearest(*scope.object, path) : nullptr;
    if (!object) {
        node.Fail(fmt::format("there is no object \"{}\"", path));
    }
    return *object;
}

} // namespace

Tracked* Counterparts::Find(Lifetime original) const {
    // The binary search relies on the order that Seal gives the pairs.
    const auto found = std::ranges::lower_bound(m_pairs, original.Index(), {}, [](auto& pair) { return pair.first; });
    // A dead original yields null even when its index is listed, so Of leaves that reference as it
    // was.
    return original.IsAlive() && found != m_pairs.end() && found->first == original.Index() ? found->second : nullptr;
}

SceneObject* FindNearest(SceneObject& from, std::string_view path) {
    if (path == ".") {
        return &from;
    }
    if (path == ".." || path.starts_with("../")) {
        SceneObject* parent = from.Parent();
        // Each step drops "../" and moves up: "../../Door" becomes "../Door" at the parent and
        // "Door" at the grandparent. Climbing past the root gives null.
        return parent && path != ".." ? FindNearest(*parent, path.substr(3)) : parent;
    }
    for (SceneObject* around = &from; around; around = around->Parent()) {
        if (SceneObject* found = around->Find(path)) {
            return found;
        }
        if (around->Name() == path) {
            return around;
        }
    }
    return nullptr;
}

Component* FindComponentByKey(const SceneObject& object, std::string_view key) {
    const std::size_t mark = key.find('#');
    // With "AudioSource#2", the first AudioSource lowers this to 1 and the second to 0, which is
    // the one returned. Without a number it stays 1, the first match.
    int ordinal = 1;
    if (mark != std::string_view::npos) {
        std::from_chars(key.data() + mark + 1, key.data() + key.size(), ordinal);
    }
    for (const auto& component : object.Components()) {
        if (component->Type().Name() == key.substr(0, mark) && --ordinal == 0) {
            return component.get();
        }
    }
    return nullptr;
}

SceneObject& ResolveObject(const DataNode& node, const ReadScope& scope) {
    return ResolvePath(node, scope, node.AsText());
}

Component& ResolveComponent(const DataNode& node, const ReadScope& scope, const std::type_info& type,
                            bool (*matches)(Component&)) {
    const std::string_view text = node.AsText();
    const std::size_t colon = text.find(':');
    const SceneObject& object = ResolvePath(node, scope, text.substr(0, colon));
    const bool isKeyed = colon != std::string_view::npos;
    // A key that names nothing leaves this null, which equals no component, so the loop falls
    // through to the failure instead of taking another component.
    const Component* keyed = isKeyed ? FindComponentByKey(object, text.substr(colon + 1)) : nullptr;
    for (const auto& component : object.Components()) {
        if ((!isKeyed || component.get() == keyed) && matches(*component)) {
            return *component;
        }
    }
    node.Fail(fmt::format("\"{}\" has no {}", object.Path(), TypeInfo::Of(type).Name()));
}

} // namespace pw
