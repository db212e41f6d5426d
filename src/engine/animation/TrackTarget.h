#pragma once

#include "engine/animation/Track.h"
#include "engine/scene/Component.h"

#include <optional>

namespace pw {

class FieldInfo;

/// The live property that a track drives.
class TrackTarget {
public:
    /// None when the tree has no such object or component.
    static std::optional<TrackTarget> Find(const Track& track, SceneObject& root);

    bool IsSame(const TrackTarget& other) const;
    SceneObject& Object() const { return *m_object; }
    bool IsAlive() const { return m_object && (m_component || !m_component.Life().IsSet()); }
    Vec4 Get() const;
    void Set(Vec4 value) const;
    /// The value that it had when it was found.
    Vec4 Rest() const { return m_rest; }

private:
    Ref<SceneObject> m_object;
    Ref<Component> m_component;
    const FieldInfo* m_field = nullptr;
    Track::Property m_property = Track::Property::POSITION;
    Vec4 m_rest{0};
};

} // namespace pw
