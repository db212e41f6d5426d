#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Marks the middle of one lane.
class Lane : public Component {};

/// One chunk of the endless road.
class Road : public Component {
public:
    static void Describe(Fields<Road>& fields);

    float Length() const { return std::abs(GetEndPos().z - GetStartPos().z); }
    Vec3 GetStartPos() const { return m_start->Position(); }
    Vec3 GetEndPos() const { return m_end->Position(); }
    int LaneCount() const { return static_cast<int>(m_lanes.size()); }
    /// From the lowest x upwards.
    const std::vector<Ref<Lane>>& GetLanes() const { return m_lanes; }

private:
    void OnCreate() override;

    Ref<SceneObject> m_start;
    Ref<SceneObject> m_end;
    std::vector<Ref<Lane>> m_lanes;
};

} // namespace pw
