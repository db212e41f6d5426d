/*
 * Connects a track to the property it drives and moves values in and out as four numbers. Find
 * resolves the object, then the component and field, and stores the value found as the rest value.
 * Get and Set choose the accessor by the property and dereference the object or component
 * unchecked, so callers test IsAlive first.
 */
#include "engine/animation/TrackTarget.h"

#include "engine/fields/References.h"
#include "engine/fields/TypeInfo.h"

namespace pw {

std::optional<TrackTarget> TrackTarget::Find(const Track& track, SceneObject& root) {
    TrackTarget target;
    target.m_property = track.property;
    target.m_object = track.object.empty() ? Ref(root) : root.Find(track.object);
    if (!target.m_object) {
        return std::nullopt;
    }
    if (!track.component.empty()) {
        target.m_component = FindComponentByKey(*target.m_object, track.component);
        if (!target.m_component) {
            return std::nullopt;
        }
        target.m_field = target.m_component->Type().Members().FindField(track.field);
    }
    // Get needs the property, component and field, so this must come last.
    target.m_rest = target.Get();
    return target;
}

// The axis and isRelative play no part, so tracks for position.x and position.y share one target.
// Euler angles and quaternion rotation count as different targets even on the same object.
bool TrackTarget::IsSame(const TrackTarget& other) const {
    return m_object == other.m_object && m_property == other.m_property && m_component == other.m_component &&
           m_field == other.m_field;
}

Vec4 TrackTarget::Get() const {
    switch (m_property) {
    case Track::Property::POSITION: return {m_object->LocalPosition(), 0};
    case Track::Property::SCALE: return {m_object->LocalScale(), 0};
    case Track::Property::ACTIVE: return Vec4(m_object->IsActiveSelf() ? 1 : 0);
    case Track::Property::ENABLED: return Vec4(m_component->IsEnabled() ? 1 : 0);
    case Track::Property::FIELD: return m_field->GetNumbers(TypeInfo::AddressOf(*m_component));
    case Track::Property::EULER_ANGLES: {
        const Vec3 angles = m_object->LocalEulerAngles();
        return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z), 0};
    }
    case Track::Property::ROTATION: break;
    }
    // The order x, y, z, w matches the keys of a model's clip; Set has to put w first for the
    // constructor of Quat.
    const Quat rotation = m_object->LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void TrackTarget::Set(Vec4 value) const {
    switch (m_property) {
    case Track::Property::POSITION: m_object->SetLocalPosition(Vec3(value)); break;
    case Track::Property::EULER_ANGLES: m_object->SetLocalEulerAngles(Vec3(value)); break;
    case Track::Property::ROTATION: m_object->SetLocalRotation(Quat(value.w, value.x, value.y, value.z)); break;
    case Track::Property::SCALE: m_object->SetLocalScale(Vec3(value)); break;
    // In a fade between off and on the switch flips halfway, and exactly 0.5 counts as on.
    case Track::Property::ACTIVE: m_object->SetActive(value.x >= 0.5f); break;
    case Track::Property::ENABLED: m_component->SetEnabled(value.x >= 0.5f); break;
    case Track::Property::FIELD: {
        const Vec4 before = Get();
        m_field->SetNumbers(TypeInfo::AddressOf(*m_component), value);
        // Compares what the field holds before and after, so writing a held pose again does not
        // notify the component each time.
        if (Get() != before) {
            m_component->OnFieldsChanged();
        }
    }
    }
}

} // namespace pw
