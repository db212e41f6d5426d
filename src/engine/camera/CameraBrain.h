#pragma once

#include "engine/camera/VirtualCamera.h"

namespace pw {

/// Drives the Camera on its object from the best virtual camera, and cuts or blends when that changes.
class CameraBrain : public Component {
public:
    /// How long it takes to go between two cameras, by their objects' names; an empty name is any, and 0 is a cut.
    struct BlendRule {
        static void Describe(Fields<BlendRule>& fields);

        std::string from;
        std::string to;
        float seconds = 0;
    };

    static void Describe(Fields<CameraBrain>& fields);

    bool IsBlending() const { return m_takes.size() > 1; }
    Ref<VirtualCamera> LiveCamera() const { return m_takes.empty() ? nullptr : m_takes.back().camera; }
    /// Ends any blend, and makes a change of camera in this frame a cut.
    void Cut() { m_takes.clear(); }

private:
    friend class CameraSystem;

    /// A camera that is fading in over those before it, all of which go on moving.
    struct Take {
        Ref<VirtualCamera> camera;
        Shot shot;
        float elapsed = 0;
        float seconds = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Film(VirtualCamera* best);
    float BlendTime(const VirtualCamera& to) const;
    Shot AdvanceTakes();
    void Apply(const Shot& shot);

    float m_defaultBlend = 1;
    /// The first rule that matches counts.
    std::vector<BlendRule> m_blends;
    bool m_unscaledTime = false;
    /// On a narrower display the lens is widened to show as much from side to side; 0 for never.
    float m_referenceAspect = 9.0f / 16;

    std::vector<Take> m_takes;
};

} // namespace pw
