#pragma once

#include "core/scene/MonoSingleton.h"

namespace pw {

/// A piece of a level that knows where it ends. The older form of `SceneRoot`, which new levels use.
class Chunk : public Component {
public:
    static void Describe(Fields<Chunk>& fields);

    // These two are turned as the chunk is, and measured from it.
    Vec3 EndPoint() const { return Object().TransformDirection(m_endPoint); }
    Vec3 EndPointForward() const { return Object().TransformDirection(m_endPointForward); }
    void SetEndPoint(Vec3 point) { m_endPoint = point; }
    void HandleCleanChunks() { Object().Destroy(); }

private:
    Vec3 m_endPoint{0};
    Vec3 m_endPointForward = Axis::FORWARD;
    Vec3 m_helperLinesOffset{0}; // this and the next are for an editor's guide lines
    bool m_drawGizmos = true;
};

/// The older form of `SceneHandler`.
class ScenarioManager : public MonoSingleton<ScenarioManager> {};

} // namespace pw
