#pragma once

#include "engine/fields/FieldList.h"
#include "engine/scene/Component.h"

namespace pw {

/// While a tree is being copied: which copy stands for which original.
class Counterparts {
public:
    void Add(const Tracked& original, Tracked& copy) { m_pairs.emplace_back(original.Life().Index(), &copy); }
    /// Call once, after the last Add.
    void Seal() { std::ranges::sort(m_pairs); }

    /// A reference to something outside the tree stays as it is.
    template <class T>
    Ref<T> Of(const Ref<T>& original) const {
        Tracked* copy = Find(original.Life());
        return copy ? Ref<T>(dynamic_cast<T*>(copy)) : original;
    }

private:
    Tracked* Find(Lifetime original) const;

    std::vector<std::pair<std::uint32_t, Tracked*>> m_pairs;
};

/// The object that a path names, seen from another: "." is that object, ".." its parent, and anything else the nearest
/// object whose path ends so, looking below it first and then below each ancestor in turn.
SceneObject* FindNearest(SceneObject& from, std::string_view path);

/// The component that a key such as "AudioSource" or "AudioSource#2" names on an object.
Component* FindComponentByKey(const SceneObject& object, std::string_view key);

/// These read a path, for a component optionally followed by ":" and its key. They throw when nothing matches.
SceneObject& ResolveObject(const DataNode& node, const ReadScope& scope);
Component& ResolveComponent(const DataNode& node, const ReadScope& scope, const std::type_info& type,
                            bool (*matches)(Component&));

} // namespace pw
