/*
 * Moves a timer through passes and poses the target from it. Play resets the state through Stop
 * and sets the timer going; OnUpdate advances it, Ratio turns it into a share of the pass, and
 * Pose writes the value that suits the type. EndPass then either begins another pass or stops and
 * calls back. A Pattern on the same object takes over the starting and the repeating.
 */
#include "kit/paths/PatternMovement.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "kit/paths/Pattern.h"
#include "kit/paths/Spline.h"

namespace pw {
namespace {

/// Keeps a distance the same in the world however the parent is scaled. An axis scaled to nothing is left alone.
Vec3 InParentsUnits(Vec3 position, const SceneObject& object) {
    const Vec3 scale = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
    // Puts 1 in place of a zero scale before dividing: with a parent scaled (2, 0, 4), (6, 5, 8)
    // becomes (3, 5, 2).
    return position / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

} // namespace

PW_REGISTER(PatternMovement);

void PatternMovement::Describe(Fields<PatternMovement>& fields) {
    fields.Add("type", &PatternMovement::m_type);
    fields.Add("initial", &PatternMovement::m_initial);
    fields.Add("end", &PatternMovement::m_end);
    fields.Add("pingpong", &PatternMovement::m_pingpong);
    fields.Add("reversed", &PatternMovement::m_reversed);
    fields.Add("duration", &PatternMovement::m_duration);
    fields.Add("loops", &PatternMovement::m_loops);
    fields.Add("curve", &PatternMovement::m_curve);
    fields.Add("initialTime", &PatternMovement::m_initialTime);
    fields.Add("timeOffset", &PatternMovement::m_timeOffset);
    fields.Add("playAtStart", &PatternMovement::m_playAtStart);
    fields.Add("spline", &PatternMovement::m_spline);
    fields.Add("rotationDirectionVector", &PatternMovement::m_rotationDirectionVector);
    fields.Add("orientateToSplineDirection", &PatternMovement::m_orientateToSplineDirection);
    fields.Add("directionColour", &PatternMovement::m_directionColour);
    fields.Action("Pause", &PatternMovement::Pause);
    fields.Action("Stop", &PatternMovement::Stop);
}

void PatternMovement::OnCreate() {
    // An endless movement would never call back, and one that started by itself would run outside
    // the chain, so the authored values give way.
    if (GetComponent<Pattern>()) { // it drives its movements one pass at a time
        m_playAtStart = false;
        m_loops = 0;
        m_timeOffset = 0;
        m_pingpong = false;
    }
}

void PatternMovement::OnStart() {
    if (m_playAtStart) {
        Play({}, m_timeOffset);
    }
}

void PatternMovement::Play(Callback<float> callback, float timeOffset, float speedMultiplier) {
    // Must come first, as it resets the timer, the direction and the loop count. A callback still
    // waiting from an earlier play is replaced without being called.
    Stop(false);
    m_callback = std::move(callback);
    m_speedMultiplier = speedMultiplier;
    m_timer += timeOffset;
    m_active = true;
}

void PatternMovement::PlayBackwards(Callback<float> callback, float timeOffset, float speedMultiplier) {
    Play(std::move(callback), timeOffset, speedMultiplier);
    // Set after Play, whose Stop puts the direction back to m_reversed. A reversed movement played
    // backwards therefore runs forwards.
    m_internalReversed = !m_reversed;
}

void PatternMovement::Stop(bool reset) {
    m_active = false;
    m_timer = m_initialTime;
    m_internalReversed = m_reversed;
    m_currentLoops = m_loops;
    if (reset) {
        PoseAtStart();
    }
}

void PatternMovement::OnUpdate() {
    if (!m_active) {
        return;
    }
    const float passEnd = m_duration + m_initialTime;
    // A time offset may already have put the timer past the end; the pass then ends without a
    // pose, and the excess is handed on.
    if (m_timer < passEnd) {
        m_timer += Time::DeltaTime() * m_speedMultiplier;
        Pose(Ratio());
    }
    // Not an alternative to the step above: a pass ends in the same frame in which it reaches its
    // end.
    if (m_timer >= passEnd) {
        EndPass(m_timer - passEnd);
    }
}

float PatternMovement::Ratio() const {
    // With a duration of 4 and an initial time of 1, the timer runs from 1 to 5: the ratio climbs
    // from 0.25 to 1, wraps, and ends at 0.25 again. With no initial time it does not wrap, and
    // the limit of 1 makes an overshooting frame land exactly on the end.
    const bool hasWrapped = m_timer > m_duration && m_initialTime > 0;
    return m_duration > 0 ? std::min((hasWrapped ? m_timer - m_duration : m_timer) / m_duration, 1.0f) : 1;
}

void PatternMovement::EndPass(float leftOver) {
    if (m_currentLoops == 0) {
        // Cleared before the callback, which may play this same movement again, as a Pattern does
        // at a turning point; clearing it afterwards would stop that new play.
        m_active = false;
        m_callback.CallOnce(leftOver);
        return;
    }
    // A count of 2 goes to 1 and then 0, which makes three passes. A negative count stays at -1
    // and so never reaches the end.
    m_currentLoops = std::max(m_currentLoops - 1, -1);
    m_timer = m_initialTime + leftOver;
    // Turns the direction round only when m_pingpong is set.
    m_internalReversed = m_internalReversed != m_pingpong;
}

void PatternMovement::Pose(float ratio) {
    SceneObject& target = MovementTransform();
    switch (m_type) {
    // Only time passes; the target is left as it is.
    case TYPE::DELAY: break;
    case TYPE::ROTATION: target.SetLocalEulerAngles(GetValue(ratio)); break;
    case TYPE::SCALE: target.SetLocalScale(GetValue(ratio)); break;
    case TYPE::POSITION: target.SetLocalPosition(InParentsUnits(GetValue(ratio), target)); break;
    case TYPE::SPLINE: PoseOnSpline(ratio); break;
    }
}

void PatternMovement::PoseOnSpline(float ratio) {
    // Reversing here reads the curve from its far end, so the easing is mirrored in time, unlike
    // in GetValue.
    const float along = m_curve.Evaluate(m_internalReversed ? 1 - ratio : ratio);
    MovementTransform().SetLocalPosition(GetSplinePoint(along));
    // Comes after the move, because SplineRotation reckons from the position the target now has.
    if (m_orientateToSplineDirection) {
        SplineRotation(along);
    }
}

void PatternMovement::PoseAtStart() {
    SceneObject& target = MovementTransform();
    switch (m_type) {
    case TYPE::DELAY: break;
    case TYPE::ROTATION: target.SetLocalEulerAngles(m_initial); break;
    case TYPE::SCALE: target.SetLocalScale(m_initial); break;
    case TYPE::POSITION: target.SetLocalPosition(m_initial); break;
    case TYPE::SPLINE:
        target.SetLocalPosition(GetSplinePoint(0));
        target.SetLocalRotation(NO_ROTATION);
        break;
    }
}

Vec3 PatternMovement::GetValue(float ratio) const {
    // Reversing swaps the ends but reads the curve forwards. If the curve gives 0.1, going from 0
    // to 10 yields 1 forwards and 9 reversed.
    const float share = m_curve.Evaluate(ratio);
    return m_internalReversed ? Lerp(m_end, m_initial, share) : Lerp(m_initial, m_end, share);
}

void PatternMovement::SplineRotation(float distanceAlongSpline) {
    SceneObject& target = MovementTransform();
    // The second direction is taken from the target's present rotation, so each turn depends on
    // the one before.
    target.LookAt(target.LocalPosition() + GetSplineDirection(distanceAlongSpline),
                  DirectionOf(target, m_rotationDirectionVector));
}

Vec3 PatternMovement::GetSplinePoint(float t) const {
    return m_spline->GetPoint(t);
}

Vec3 PatternMovement::GetSplineDirection(float t) const {
    return Normalized(m_spline->GetVelocity(t));
}

int PatternMovement::GetSplineCount() const {
    return m_spline->CurveCount();
}

// Shifts both ends alike, which keeps the length and direction of the movement; the spline is not
// touched.
void PatternMovement::ApplyOffset(Vec3 offset) {
    m_initial += offset;
    m_end += offset;
}

} // namespace pw
