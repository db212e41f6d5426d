/*
 * Each late update drops the entries whose target or marker is gone and passes the others to
 * Follow, which fires the callbacks and decides whether the marker shows. Place then fits the
 * target's pixel into the parent's rectangle, and Scale sizes the marker by distance from the
 * centre. The static functions work through the current instance and do nothing while there is
 * none. All entries share m_wasOnScreen, so the order of the list decides which marker jumps.
 */
#include "kit/overlays/OnScreenIndicators.h"

#include "engine/fields/Fields.h"
#include "engine/input/Display.h"
#include "engine/render/Camera.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"

namespace pw {
namespace {

bool IsInView(Vec3 point, const Camera& camera) {
    const Vec2 viewport(camera.WorldToViewportPoint(point));
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

} // namespace

PW_REGISTER(OnScreenIndicators);

void OnScreenIndicators::Describe(Fields<OnScreenIndicators>& fields) {
    fields.Add("indicatorModel", &OnScreenIndicators::m_indicatorModel);
    fields.Add("rotate", &OnScreenIndicators::m_rotate);
    fields.Add("forceShowOnScreen", &OnScreenIndicators::m_forceShowOnScreen);
    fields.Add("clearOnScreenExit", &OnScreenIndicators::m_clearOnScreenExit);
    fields.Add("projectDirection", &OnScreenIndicators::m_projectDirection);
    fields.Add("scaleWithDistance", &OnScreenIndicators::m_scaleWithDistance);
    fields.Add("edgeBuffer", &OnScreenIndicators::m_edgeBuffer);
    fields.Add("projectionStep", &OnScreenIndicators::m_projectionStep);
    fields.Add("maxScale", &OnScreenIndicators::m_maxScale);
    fields.Add("minScale", &OnScreenIndicators::m_minScale);
}

void OnScreenIndicators::OnCreate() {
    // Reckoned once, so a later change of screen size does not alter the glide. At 1920 by 1080
    // the diagonal is about 2203, which gives a step of about 11 a frame.
    m_moveSpeedScaled = MOVE_SPEED * glm::length(Display::Size());
    *s_currentInstance = this;
}

void OnScreenIndicators::AddTarget(SceneObject& target, Callback<> enterScreenCallback, Callback<> exitScreenCallback) {
    if (const Ref<OnScreenIndicators> self = *s_currentInstance) {
        // Nothing looks for an earlier entry: a target added twice has two markers, and
        // RemoveTarget takes away the first it finds.
        self->m_targetData.push_back(
            std::make_shared<TargetData>(TargetData{target, Instantiate(self->m_indicatorModel, self->Object()),
                                                    std::move(enterScreenCallback), std::move(exitScreenCallback)}));
    }
}

void OnScreenIndicators::RemoveTarget(const SceneObject& target) {
    if (const Ref<OnScreenIndicators> self = *s_currentInstance) {
        const auto found =
            std::ranges::find(self->m_targetData, &target, [](const auto& data) { return data->target.Get(); });
        if (found != self->m_targetData.end()) {
            // Passes a copy of the pointer, because a reference into the list would change under
            // Remove while it erases.
            self->Remove(std::shared_ptr(*found));
        }
    }
}

void OnScreenIndicators::Remove(const std::shared_ptr<TargetData>& data) {
    // Empties the entry before it leaves the list, since OnLateUpdate or Follow may still be
    // holding it and tells by the missing marker that it is gone.
    if (const Ref<SceneObject> indicator = std::exchange(data->indicator, nullptr)) {
        indicator->Destroy();
    }
    std::erase(m_targetData, data);
}

Vec3 OnScreenIndicators::Vector3Maximize(Vec3 vector) {
    // The largest is taken by sign, not by size: (-8, 2, 0) is divided by 2 and becomes (-4, 1,
    // 0).
    const float largest = std::max({vector.x, vector.y, vector.z});
    return largest > 0 ? vector / largest : vector;
}

void OnScreenIndicators::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    for (const std::shared_ptr<TargetData>& data : std::vector(m_targetData)) { // callbacks may add and remove
        // An entry that an earlier callback removed in this same pass is still in the copy; it has
        // no marker left, and removing it again does nothing.
        if (!data->target || !data->indicator) {
            Remove(data);
        } else if (!*s_hidden && camera) {
            Follow(*data, *camera);
        } else {
            data->indicator->SetActive(false);
        }
    }
}

void OnScreenIndicators::Follow(TargetData& data, const Camera& camera) {
    const bool isOnScreen = IsInView(data.target->Position(), camera);
    const Vec3 point = !isOnScreen && m_projectDirection ? Project(data, camera) : data.target->Position();
    if (isOnScreen) {
        // Drops the stored projection, so that the next time the target is out of view it is
        // worked out from where the target then is.
        data.projectionCalculated = false;
        data.onceOnScreen = true;
        m_wasOnScreen = true;
        data.enterScreenCallback.CallOnce();
    } else if (data.onceOnScreen) {
        data.exitScreenCallback.CallOnce();
    }
    // The callbacks above may have removed this very target and its marker.
    if (!data.indicator) {
        return;
    }
    // With m_clearOnScreenExit the marker shows before the target's first entry and while it is in
    // view, but not after it has left. Without it, the marker shows whenever the target is out of
    // view, and in view only if forced.
    const bool shows =
        isOnScreen ? m_forceShowOnScreen || m_clearOnScreenExit : !(m_clearOnScreenExit && data.onceOnScreen);
    data.indicator->SetActive(shows);
    if (shows) {
        Place(*data.indicator, Vec2(camera.WorldToScreenPoint(point)));
        m_wasOnScreen = false;
    }
}

Vec3 OnScreenIndicators::Project(TargetData& data, const Camera& camera) const {
    // Walks from the target along its forward direction until a point is in view, and keeps that
    // point until the target itself comes into view. If the steps run out, the last point reached
    // is returned but not kept, so the next frame walks again.
    if (!data.projectionCalculated) {
        const Vec3 step = data.target->Forward() * m_projectionStep;
        int steps = 0;
        for (data.projectedPosition = data.target->Position();
             steps < MAX_ITERATIONS && !IsInView(data.projectedPosition, camera); ++steps) {
            data.projectedPosition += step;
        }
        data.projectionCalculated = steps < MAX_ITERATIONS;
    }
    return data.projectedPosition;
}

void OnScreenIndicators::Place(SceneObject& indicator, Vec2 pixel) const {
    const Vec2 room = RectTransform::Of(*Object().Parent()).GetSize();
    // On a 1920 by 1080 screen with a parent of 960 by 540 and a buffer of 50, pixel (1920, 540)
    // becomes (960, 270), is held to (910, 270), and lands at (430, 0) from the centre.
    const Vec2 inside = glm::clamp(pixel * room / Display::Size(), Vec2(m_edgeBuffer), room - m_edgeBuffer);
    const Vec3 place(inside - room / 2.0f, 0);
    indicator.SetLocalPosition(m_wasOnScreen ? place
                                             : MoveTowards(indicator.LocalPosition(), place, m_moveSpeedScaled));
    if (m_rotate) {
        // Zero degrees is straight up from the centre; a marker at (430, 0) turns to -90.
        indicator.SetLocalEulerAngles({0, 0, std::atan2(-place.x, place.y) * RAD_TO_DEG});
    }
    if (m_scaleWithDistance) {
        Scale(indicator, pixel);
    }
}

void OnScreenIndicators::Scale(SceneObject& indicator, Vec2 pixel) const {
    const float fromCentre = glm::length(pixel / Display::Size() - 0.5f);
    // Uses the pixel before it was held to the edge, so the scale goes on changing beyond the
    // screen. With scales from 1 to 2, a distance of up to half a screen gives 2, three quarters
    // give 1.5, and a whole screen or more gives 1.
    const float shrink = Clamp((m_maxScale - m_minScale) * DOUBLE_SCREEN_SIZE * fromCentre, m_minScale, m_maxScale);
    const Vec3 scale(m_maxScale - shrink + m_minScale);
    indicator.SetLocalScale(m_wasOnScreen ? scale : MoveTowards(indicator.LocalScale(), scale, SCALE_SPEED));
}

} // namespace pw
