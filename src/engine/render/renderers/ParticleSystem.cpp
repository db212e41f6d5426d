/*
 * Moves particles on the CPU and draws each as one quad. In each late update Advance pulls, moves
 * and ages them, removes the expired and only then emits new ones; Submit reads the result and
 * leaves the particles as they are. The emitter's flags, m_time and m_owed carry its state from
 * one step to the next. Positions and velocities are in the object's space when m_local is set and
 * in the world's otherwise, and each step that mixes them with other vectors has to keep to that.
 */
#include "engine/render/renderers/ParticleSystem.h"

#include "base/Statics.h"
#include "engine/fields/Fields.h"
#include "engine/render/queue/RenderQueue.h"
#include "engine/scene/Time.h"

namespace pw {
namespace {

/// Seeds each system, so that no two look alike and none draws from the game's own generator.
Static<RandomStream> s_particleSeeds;

} // namespace

PW_REGISTER(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<ShapeRenderer>();
    fields.Add("playOnEnable", &ParticleSystem::m_playOnEnable);
    fields.Add("loop", &ParticleSystem::m_loop);
    fields.Add("prewarm", &ParticleSystem::m_prewarm);
    fields.Add("duration", &ParticleSystem::m_duration);
    fields.Add("rate", &ParticleSystem::m_rate);
    fields.Add("burst", &ParticleSystem::m_burst);
    fields.Add("maxParticles", &ParticleSystem::m_maxParticles);
    fields.Add("local", &ParticleSystem::m_local);
    fields.Add("unscaledTime", &ParticleSystem::m_unscaledTime);
    fields.Add("box", &ParticleSystem::m_box);
    fields.Add("spread", &ParticleSystem::m_spread);
    fields.Add("speed", &ParticleSystem::m_speed);
    fields.Add("inheritVelocity", &ParticleSystem::m_inheritVelocity);
    fields.Add("lifetime", &ParticleSystem::m_lifetime);
    fields.Add("size", &ParticleSystem::m_size);
    fields.Add("rotation", &ParticleSystem::m_rotation);
    fields.Add("spin", &ParticleSystem::m_spin);
    fields.Add("colors", &ParticleSystem::m_colors);
    fields.Add("gravity", &ParticleSystem::m_gravity);
    fields.Add("drag", &ParticleSystem::m_drag);
    fields.Add("flutter", &ParticleSystem::m_flutter);
    fields.Add("stretch", &ParticleSystem::m_stretch);
    fields.Add("sizeOverLife", &ParticleSystem::m_sizeOverLife);
    fields.Add("alphaOverLife", &ParticleSystem::m_alphaOverLife);
    fields.Add("endColor", &ParticleSystem::m_endColor);
    fields.Add("attractor", &ParticleSystem::m_attractor);
    fields.Add("attraction", &ParticleSystem::m_attraction);
    fields.Add("attractorRadius", &ParticleSystem::m_attractorRadius);
    fields.Action("Play", &ParticleSystem::Play);
    fields.Action("Stop", &ParticleSystem::Stop);
    fields.Action("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnEnable() {
    ShapeRenderer::OnEnable();
    m_random = RandomStream(s_particleSeeds->Next());
    // A new wake forgets where the object was before it was disabled.
    m_wake = {};
    if (m_playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    ShapeRenderer::OnDisable();
    Stop();
    // Prewarming needs an empty list, so particles left here would prevent it at the next start.
    Clear();
}

void ParticleSystem::Play() {
    m_isEmitting = true;
    m_isBurstDue = true;
    m_time = 0;
}

void ParticleSystem::Emit(int count) {
    // Works whether or not the system is emitting. The limit only saves idle turns, since Spawn
    // refuses when the system is full; a negative count does nothing.
    for (int index = 0; index < std::min(count, m_maxParticles); ++index) {
        Spawn(Vec3(0), Vec3(0));
    }
}

void ParticleSystem::OnLateUpdate() {
    // Runs when a burst is due and nothing is under way. A longest lifetime of 2 takes 20 steps of
    // 0.1, during which the emitter counts as standing still.
    if (m_prewarm && m_isBurstDue && m_particles.empty()) {
        constexpr float WARMING_STEP = 0.1f;
        for (int step = 0; step < RoundToInt(m_lifetime.y / WARMING_STEP); ++step) {
            Advance(WARMING_STEP, {});
        }
    }
    // The wake follows the object even for a local system, whose particles already move with the
    // object and so get an empty step.
    const Wake::Step step = m_wake.MoveTo(Object().Position());
    Advance(m_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime(), m_local ? Wake::Step() : step);
}

void ParticleSystem::Advance(float seconds, Wake::Step step) {
    Attract(seconds);
    // Exponential decay makes two half steps slow a particle as much as one whole step. Without
    // gravity, a drag of 1 leaves about 0.37 of the velocity after a second at any frame rate.
    const float slowing = std::exp(-m_drag * seconds);
    for (Particle& particle : m_particles) {
        particle.velocity = (particle.velocity + m_gravity * seconds) * slowing;
        // The jump is a distance, not a velocity, so it is not multiplied by the seconds.
        particle.position += particle.velocity * seconds + step.jump;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // The expired go before the emitter runs, so that their places under m_maxParticles are free
    // in the same step. New particles first move and age in the next one.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // RunEmitter divides by the seconds. While time stands still, a due burst stays due.
    if (m_isEmitting && seconds > 0) {
        RunEmitter(seconds, step.travel);
    }
}

void ParticleSystem::Attract(float seconds) {
    if (!m_attractor) {
        return;
    }
    // The pull is worked out in the space that the particles are stored in.
    const Vec3 point = m_local ? Object().InverseTransformPoint(m_attractor->Position()) : m_attractor->Position();
    std::erase_if(m_particles, [&](Particle& particle) {
        const Vec3 toward = point - particle.position;
        const float distance = glm::length(toward);
        // A particle exactly on the point has no direction to be pulled in, and its distance of 0
        // cannot be divided by.
        if (distance > 0) {
            particle.velocity += toward / distance * m_attraction * seconds;
        }
        return distance <= m_attractorRadius;
    });
}

void ParticleSystem::RunEmitter(float seconds, Vec3 travel) {
    // The flag is cleared as it is read, so each pass has one burst.
    for (int count = std::exchange(m_isBurstDue, false) ? m_burst : 0; count > 0; --count) {
        Spawn(Vec3(0), travel / seconds);
    }
    // Spread along the way that it has come, or a fast emitter would leave clumps.
    for (m_owed += m_rate * seconds; m_owed >= 1; --m_owed) {
        // The fraction left in m_owed carries over: a rate of 5 with steps of 0.1 owes 0.5 each
        // time, which makes one particle every second step. Those that a full system refuses are
        // not owed any longer.
        Spawn(-travel * m_random.Value(), travel / seconds);
    }
    m_time += seconds;
    if (m_time >= m_duration) {
        m_time = 0;
        // A looping system goes on to another burst; any other stops emitting, and its particles
        // live out their time.
        m_isBurstDue = m_isEmitting = m_loop;
    }
}

void ParticleSystem::Spawn(Vec3 offset, Vec3 emitterVelocity) {
    if (std::ssize(m_particles) >= m_maxParticles) {
        return;
    }
    // Taking off 0.5 centres the box on the object, so a box 2 wide reaches from -1 to 1.
    const Vec3 start = (Vec3{m_random.Value(), m_random.Value(), m_random.Value()} - 0.5f) * m_box;
    const Vec3 direction = DrawDirection();
    // The offset is already along the world's axes, so it is added after the transform. A local
    // system leaves it out.
    m_particles.push_back({
        .position = m_local ? start : Object().TransformPoint(start) + offset,
        .velocity = (m_local ? direction : Object().TransformDirection(direction)) * Draw(m_speed) +
                    emitterVelocity * m_inheritVelocity,
        .color = m_colors.empty() ? Color::WHITE : m_colors[m_random.Range(0, static_cast<int>(m_colors.size()))],
        .size = Draw(m_size),
        .angle = Draw(m_rotation),
        .spin = Draw(m_spin),
        .lifetime = Draw(m_lifetime),
    });
}

Vec3 ParticleSystem::DrawDirection() {
    // Drawing the height evenly, and not the angle, spreads the directions evenly over the cap of
    // the sphere, because slices of equal height have equal area. A spread of 90 draws from 0 to
    // 1, which is half the sphere.
    const float height = m_random.Range(std::cos(m_spread * DEG_TO_RAD), 1.0f);
    const float bearing = m_random.Range(0.0f, 2 * PI);
    const float radius = std::sqrt(std::max(1 - height * height, 0.0f));
    return {radius * std::cos(bearing), height, radius * std::sin(bearing)};
}

ParticleSystem::Look ParticleSystem::LookOf(const Particle& particle) const {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const auto factor = [=](const AnimationCurve& curve) { return curve.Keys().empty() ? 1 : curve.Evaluate(life); };
    const float radians = particle.angle * DEG_TO_RAD;
    const Vec2 right = Vec2(std::cos(radians), std::sin(radians)) * particle.size * factor(m_sizeOverLife) / 2.0f;
    // The cosine narrows the quad as if it turned about its upright axis, and below 0 it shows
    // mirrored. With a flutter of 1 and no angle, it is edge-on after a quarter of a second.
    const float turn = m_flutter > 0 ? std::cos(2 * PI * m_flutter * particle.age + radians) : 1;
    const Color color = Tinted(Lerp(particle.color, m_endColor.value_or(particle.color), life));
    // The upward half is the right one turned by 90 degrees, taken before the flutter so that the
    // height stays.
    return {right * turn, {-right.y, right.x}, color.WithAlpha(color.a * factor(m_alphaOverLife))};
}

void ParticleSystem::Submit(const View& view, RenderQueue& queue) {
    if (m_particles.empty() || m_isHiddenFromCameras) {
        return;
    }
    const Mat4 toWorld = m_local ? Object().LocalToWorld() : Mat4(1);
    // Starts at a particle, since an empty box at the origin would stretch the bounds to there.
    Bounds bounds{m_particles[0].position, m_particles[0].position};
    for (const Particle& particle : m_particles) {
        // The corner of an unstretched quad lies about 0.71 of its size from the centre, so this
        // leaves room for any rotation and for a size curve up to about 2.8.
        bounds = bounds.Union({particle.position - 2 * particle.size, particle.position + 2 * particle.size});
    }
    if (!BeginShape(view, queue, bounds.Transformed(toWorld))) {
        return;
    }
    // Carries offsets in the picture's plane into the world. The length of the first column is the
    // object's scale along x, which sizes the sprite both ways.
    const glm::mat2x3 facing = glm::mat2x3(view.right, view.up) * glm::length(toWorld[0]);
    for (const Particle& particle : m_particles) {
        const Look look = LookOf(particle);
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        Vec3 halfRight = facing * look.halfRight;
        Vec3 halfUp = facing * look.halfUp;
        if (m_stretch > 0) {
            // The 0 keeps the object's position out of a direction. A speed of 10 with a stretch
            // of 0.1 gives a streak 1 long; the cross product turns its broad side to the eye, and
            // the width stays that of the look.
            halfUp = toWorld * Vec4(particle.velocity * m_stretch / 2.0f, 0);
            halfRight = Normalized(glm::cross(halfUp, center - view.eye)) * glm::length(halfRight);
        }
        queue.AddQuad(center, halfRight, halfUp, look.color);
    }
}

} // namespace pw
