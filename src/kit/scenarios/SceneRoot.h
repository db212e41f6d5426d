#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// The top of a scene that is one link of a scenario. It moves the scene so that it starts where the last one ended.
class SceneRoot : public Component {
public:
    static void Describe(Fields<SceneRoot>& fields);

    // These are turned as the root is, and measured from it.
    Vec3 StartPoint() const { return Object().TransformDirection(m_startPosition); }
    Vec3 EndPoint() const { return Object().TransformDirection(m_endPosition); }
    Vec3 EndPointForward() const { return Object().TransformDirection(m_endPointForward); }

    // These are in the root's own axes.
    void SetStartPoint(Vec3 point) { m_startPosition = point; }
    void SetEndPoint(Vec3 point) { m_endPosition = point; }
    void SetEndPointForward(Vec3 forward) { m_endPointForward = forward; }

    // For placing the points by hand, in the world, on a root that is not turned.
    Vec3 StartPointEditor() const { return Object().Position() + m_startPosition; }
    void SetStartPointEditor(Vec3 point) { m_startPosition = point - Object().Position(); }
    Vec3 EndPointEditor() const { return Object().Position() + m_endPosition; }
    void SetEndPointEditor(Vec3 point) { m_endPosition = point - Object().Position(); }
    Vec3 EndPointForwardEditor() const { return m_endPointForward; }
    void SetEndPointForwardEditor(Vec3 forward) { m_endPointForward = forward; }

private:
    void OnCreate() override;

    Vec3 m_endPosition{0};
    Vec3 m_startPosition{0};
    Vec3 m_endPointForward = Axis::FORWARD;
};

/// Marks the object that holds a root's content.
class SceneRootHierarchy : public Component {};

} // namespace pw
