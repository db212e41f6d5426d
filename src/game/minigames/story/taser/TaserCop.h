#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace pw {

class AnimationClip;
class AnimatorHelper;
class Camera;
class ObjectStateCopy;
class PickupDriver;

/// The officer's arms in first person once the taser is out: they take over from the cut-scene's arms at the camera,
/// and each shot casts a thin sphere along the view. The first hit on the target ends the level.
class TaserCop : public Component {
public:
    static constexpr float CAST_RADIUS = 0.1f;
    static constexpr float CAST_DISTANCE = 100; // metres
    static constexpr int ON_HIT_HAPTICS_COUNT = 3;
    static constexpr float HAPTICS_FREQUENCY = 0.5f; // seconds between bursts
    static constexpr std::string_view ANIM_HUMANOIDCHARACTER_DRAWWEAPONTOP = "HumanoidCharacter-DrawWeaponTop";

    static void Describe(Fields<TaserCop>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void OnTaserActivated();
    void OnTaserFired();
    void Miss();
    void Hit(PickupDriver& target);
    Routine CompleteAfter(float seconds, Ref<PickupDriver> target);
    void Complete();
    void PlayHitHaptics();

    Ref<ObjectStateCopy> m_objectStateCopy;
    Ref<SceneObject> m_mainCamera;
    std::shared_ptr<AnimationClip> m_shootClip;
    std::shared_ptr<AnimationClip> m_drawWeaponClip;
    bool m_disableRootMotion = false;
    Ref<AnimatorHelper> m_animator;
    bool m_taserEnabled = false;
    /// Set by the first hit: the level then completes once, whatever is fired after it.
    bool m_hasHit = false;
    bool m_doHitTargetHaptics = false;
    float m_hapticsTimer = 0;
    float m_hapticsCounter = 0;
    Ref<Camera> m_cam;
    std::string m_drawWeaponAnim;
    std::string m_shootWeaponAnim;
};

} // namespace pw
