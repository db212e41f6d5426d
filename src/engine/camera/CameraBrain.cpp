/*
 * Films through a list of takes, oldest first. CameraSystem calls Film with the best virtual
 * camera; a new one is added as a take with its blend time, AdvanceTakes mixes the takes into one
 * shot, and Apply writes that to the object and its Camera. With no best camera, the takes already
 * there go on.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraSystem.h"
#include "engine/fields/Fields.h"
#include "engine/input/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace pw {

PW_REGISTER(CameraBrain);

void CameraBrain::BlendRule::Describe(Fields<BlendRule>& fields) {
    fields.Add("from", &BlendRule::from);
    fields.Add("to", &BlendRule::to);
    fields.Add("seconds", &BlendRule::seconds);
}

void CameraBrain::Describe(Fields<CameraBrain>& fields) {
    fields.Add("defaultBlend", &CameraBrain::m_defaultBlend);
    fields.Add("blends", &CameraBrain::m_blends);
    fields.Add("unscaledTime", &CameraBrain::m_unscaledTime);
    fields.Add("referenceAspect", &CameraBrain::m_referenceAspect);
}

void CameraBrain::OnEnable() {
    World::Get<CameraSystem>().brains.Add(*this);
}

void CameraBrain::OnDisable() {
    World::Get<CameraSystem>().brains.Remove(*this);
    // With no takes left, the first camera after enabling comes in as a cut.
    Cut();
}

void CameraBrain::Film(VirtualCamera* best) {
    if (best && best != LiveCamera()) {
        m_takes.push_back({best, {}, 0, BlendTime(*best)});
    }
    if (!m_takes.empty()) {
        Apply(AdvanceTakes());
    }
}

float CameraBrain::BlendTime(const VirtualCamera& to) const {
    const VirtualCamera* from = LiveCamera();
    if (!from) {
        return 0;
    }
    const auto rule = std::ranges::find_if(m_blends, [&](const BlendRule& blend) {
        return (blend.from.empty() || blend.from == from->Name()) && (blend.to.empty() || blend.to == to.Name());
    });
    return rule == m_blends.end() ? m_defaultBlend : rule->seconds;
}

Shot CameraBrain::AdvanceTakes() {
    Shot shot;
    auto lastComplete = m_takes.begin();
    for (auto take = m_takes.begin(); take != m_takes.end(); ++take) {
        take->elapsed += m_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // A take whose camera is gone keeps its last shot, so a blend away from it can still
        // finish.
        if (take->camera) {
            take->shot = take->camera->CurrentShot();
        }
        // A complete take hides those before it, so the mix starts again from its shot and they
        // are erased below. The first take gets 0 seconds and is complete at once, which gives
        // later blends a real shot to begin from.
        if (take->elapsed >= take->seconds) {
            lastComplete = take;
            shot = take->shot;
        } else {
            shot = Shot::Blend(shot, take->shot, SmoothStep(0, 1, take->elapsed / take->seconds));
        }
    }
    m_takes.erase(m_takes.begin(), lastComplete);
    return shot;
}

void CameraBrain::Apply(const Shot& shot) {
    Object().SetPosition(shot.position);
    Object().SetRotation(shot.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        const float widening = std::max(1.0f, m_referenceAspect / Display::Aspect());
        // The tangent is scaled and not the angle, since the width shown goes with it. A reference
        // of 0.5625 on a display of 0.45 widens by 1.25, and 60 degrees become about 71.6.
        camera->SetFieldOfView(2 * RAD_TO_DEG * std::atan(widening * std::tan(shot.fieldOfView * DEG_TO_RAD / 2)));
        camera->SetNearClip(shot.nearClip);
        camera->SetFarClip(shot.farClip);
    }
}

} // namespace pw
