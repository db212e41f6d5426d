#pragma once

#include "base/math/AnimationCurve.h"
#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "kit/paths/DirectionVector.h"

namespace pw {

class Spline;

/// Turns, scales or moves an object between two values, or along a spline, in passes of a fixed length.
class PatternMovement : public Component {
public:
    enum class TYPE { DELAY, ROTATION, SCALE, POSITION, SPLINE };

    static void Describe(Fields<PatternMovement>& fields);

    /// The callback is told by how many seconds the last frame overshot the end.
    void Play(Callback<float> callback = {}, float timeOffset = 0, float speedMultiplier = 1);
    void PlayBackwards(Callback<float> callback = {}, float timeOffset = 0, float speedMultiplier = 1);
    /// There is no resuming: the next play starts afresh.
    void Pause() { m_active = false; }
    /// With reset, the target goes back to its start.
    void Stop(bool reset);

    Vec3 GetValue(float ratio) const;
    void SplineRotation(float distanceAlongSpline);
    Vec3 GetSplinePoint(float t) const;
    Vec3 GetSplineDirection(float t) const;
    int GetSplineCount() const;

    TYPE PatternType() const { return m_type; }
    TYPE GetPatternType() const { return m_type; }
    bool PlayAtStart() const { return m_playAtStart; }
    float Duration() const { return m_duration; }
    int Loops() const { return m_loops; }
    void SetLoops(int loops) { m_loops = loops; }
    Vec3 Initial() const { return m_initial; }
    Vec3 GetStart() const { return m_initial; }
    Vec3 End() const { return m_end; }
    Vec3 GetEnd() const { return m_end; }
    /// Its own object, unless it was given another that still exists.
    SceneObject& MovementTransform() const { return m_MovementTransform ? *m_MovementTransform : Object(); }
    void SetMovementTarget(Ref<SceneObject> target) { m_MovementTransform = target; }
    DirectionVector RotationDirectionVector() const { return m_rotationDirectionVector; }
    void SetRotationDirectionVector(DirectionVector up) { m_rotationDirectionVector = up; }
    bool Orientate() const { return m_orientateToSplineDirection; }
    void SetOrientate(bool orientate) { m_orientateToSplineDirection = orientate; }

    // For editors.
    void GrabRotationInitial() { m_initial = MovementTransform().LocalEulerAngles(); }
    void GrabRotationEnd() { m_end = MovementTransform().LocalEulerAngles(); }
    void GrabScaleInitial() { m_initial = MovementTransform().LocalScale(); }
    void GrabScaleEnd() { m_end = MovementTransform().LocalScale(); }
    void SetPositionInitial(Vec3 pos) { m_initial = pos; }
    void SetPositionEnd(Vec3 pos) { m_end = pos; }
    void ApplyOffset(Vec3 offset);
    Color GetSplineDirectionColour() const { return m_directionColour; }
    void SetEditorValues(Color direction) { m_directionColour = direction; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float Ratio() const;
    void Pose(float ratio);
    void PoseOnSpline(float ratio);
    void PoseAtStart();
    void EndPass(float leftOver);

    TYPE m_type = TYPE::DELAY;
    Vec3 m_initial{0};
    Vec3 m_end{1};
    bool m_pingpong = false;
    bool m_reversed = false;
    float m_duration = 0;
    int m_loops = 0; // passes after the first; negative is without end
    AnimationCurve m_curve = AnimationCurve::Linear(0, 0, 1, 1);
    float m_initialTime = 0; // the phase at which every pass starts and ends
    float m_timeOffset = 0;  // skipped, once, when it plays by itself
    bool m_playAtStart = false;
    Ref<Spline> m_spline;
    DirectionVector m_rotationDirectionVector = DirectionVector::UP;
    bool m_orientateToSplineDirection = false;
    Color m_directionColour{0, 1, 0, 1};

    float m_timer = 0;
    bool m_active = false;
    bool m_internalReversed = false;
    int m_currentLoops = 0;
    Callback<float> m_callback;
    float m_speedMultiplier = 1;
    Ref<SceneObject> m_MovementTransform;
};

} // namespace pw
