#pragma once

#include "base/Statics.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace pw {

class Camera;
class Template;

/// Keeps a marker at the edge of the screen for each target that is beyond it. The one created last is the current
/// one. It belongs at the centre of the rectangle within which the markers are to stay.
class OnScreenIndicators : public Component {
public:
    static constexpr int MAX_ITERATIONS = 1000;
    static constexpr float SCALE_SPEED = 0.05f; // a frame
    static constexpr float MOVE_SPEED = 0.005f; // screen diagonals a frame
    static constexpr float DOUBLE_SCREEN_SIZE = 2;

    static void Describe(Fields<OnScreenIndicators>& fields);

    /// Each callback comes at most once, and the exit only after the entry. A destroyed target removes itself.
    static void AddTarget(SceneObject& target, Callback<> enterScreenCallback = {}, Callback<> exitScreenCallback = {});
    static void RemoveTarget(const SceneObject& target);
    static void Show() { *s_hidden = false; }
    static void Hide() { *s_hidden = true; }
    /// Divides by the largest part; a vector with no positive part stays as it is.
    static Vec3 Vector3Maximize(Vec3 vector);

private:
    struct TargetData {
        Ref<SceneObject> target;
        Ref<SceneObject> indicator;
        Callback<> enterScreenCallback;
        Callback<> exitScreenCallback;
        bool onceOnScreen = false;
        bool projectionCalculated = false;
        Vec3 projectedPosition{0};
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    void Remove(const std::shared_ptr<TargetData>& data);
    void Follow(TargetData& data, const Camera& camera);
    Vec3 Project(TargetData& data, const Camera& camera) const;
    void Place(SceneObject& indicator, Vec2 pixel) const;
    void Scale(SceneObject& indicator, Vec2 pixel) const;

    static inline Static<bool> s_hidden;
    static inline Static<Ref<OnScreenIndicators>> s_currentInstance;

    std::shared_ptr<Template> m_indicatorModel;
    bool m_rotate = false;
    bool m_forceShowOnScreen = false;
    bool m_clearOnScreenExit = false; // a marker stays with its target on screen, and goes when that leaves
    bool m_projectDirection = false;  // marks where the target is heading onto the screen
    bool m_scaleWithDistance = false;
    float m_edgeBuffer = 50;
    float m_projectionStep = 1;
    float m_maxScale = 2;
    float m_minScale = 1;

    float m_moveSpeedScaled = 0;
    bool m_wasOnScreen = false; // of any target since a marker was last placed: the next one jumps, and does not glide
    std::vector<std::shared_ptr<TargetData>> m_targetData;
};

} // namespace pw
