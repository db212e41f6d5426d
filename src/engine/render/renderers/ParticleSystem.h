#pragma once

#include "base/math/AnimationCurve.h"
#include "base/math/Random.h"
#include "engine/render/renderers/ShapeRenderer.h"
#include "engine/render/renderers/Wake.h"

namespace pw {

/// Throws out sprites that face the camera, in a cone about its object's +y. A pair of numbers is a range to draw from.
/// An attractor, where one is given, pulls every particle towards wherever that object is now, and takes those that
/// come within its radius.
class ParticleSystem : public ShapeRenderer {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 1;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 1;
    };

    /// How a particle shows at its age.
    struct Look {
        Vec2 halfRight;
        Vec2 halfUp;
        Color color;
    };

    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts from the beginning; particles that are under way stay.
    void Play();
    /// Emits no more; particles that are under way stay.
    void Stop() { m_isEmitting = false; }
    void Clear() { m_particles.clear(); }
    void Emit(int count);
    /// Emitting, or with particles under way.
    bool IsPlaying() const { return m_isEmitting || !m_particles.empty(); }

    std::span<const Particle> Particles() const { return m_particles; }
    Look LookOf(const Particle& particle) const;
    /// For a system that something else draws.
    void HideFromCameras() { m_isHiddenFromCameras = true; }

    void Submit(const View& view, RenderQueue& queue) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Advance(float seconds, Wake::Step step);
    /// Before the particles move.
    void Attract(float seconds);
    void RunEmitter(float seconds, Vec3 travel);
    void Spawn(Vec3 offset, Vec3 emitterVelocity);
    float Draw(Vec2 range) { return m_random.Range(range.x, range.y); }
    Vec3 DrawDirection();

    bool m_playOnEnable = true;
    bool m_loop = true;
    bool m_prewarm = false; // starts as if it had run for a lifetime
    float m_duration = 1;
    float m_rate = 0; // each second
    int m_burst = 0;  // at the start of each pass
    int m_maxParticles = 200;
    bool m_local = false; // particles move, turn and scale with the object
    bool m_unscaledTime = false;

    Vec3 m_box{0};
    float m_spread = 25; // degrees from the axis; 180 is all round
    Vec2 m_speed{1};
    float m_inheritVelocity = 0;
    Vec2 m_lifetime{1};
    Vec2 m_size{0.5f};
    Vec2 m_rotation{0};
    Vec2 m_spin{0}; // degrees each second
    std::vector<Color> m_colors;

    Vec3 m_gravity{0};
    float m_drag = 0;
    float m_flutter = 0; // turns each second about its own axis, like paper
    float m_stretch = 0; // draws it as a streak, as long as the way that it goes in this many seconds
    AnimationCurve m_sizeOverLife;
    AnimationCurve m_alphaOverLife;
    std::optional<Color> m_endColor;
    Ref<SceneObject> m_attractor;
    float m_attraction = 0;      // metres each second, each second
    float m_attractorRadius = 0; // within it a particle has arrived, and goes

    std::vector<Particle> m_particles;
    RandomStream m_random;
    Wake m_wake;
    bool m_isEmitting = false;
    bool m_isBurstDue = false;
    bool m_isHiddenFromCameras = false;
    float m_time = 0;
    float m_owed = 0;
};

} // namespace pw
