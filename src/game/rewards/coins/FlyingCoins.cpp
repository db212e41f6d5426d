/*
 * Draws a burst of coins as quads in a single mesh and steers them into a coin counter. Enabling
 * lays out where each coin scatters to and when it leaves; each update advances one shared clock
 * and drops landed coins, and the mesh is then rebuilt from that clock.
 */
#include "game/rewards/coins/FlyingCoins.h"

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "game/rewards/coins/CoinWidget.h"

namespace pw {

namespace {

constexpr float GOLDEN_ANGLE = 2.39996f; // radians; spreads any number of coins evenly over a disc
constexpr float COUNTER_JUMP = 0.14f;
constexpr float COUNTER_SETTLE_SPEED = 7;

} // namespace

PW_REGISTER(FlyingCoins);

void FlyingCoins::Describe(Fields<FlyingCoins>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &FlyingCoins::m_sprite);
    fields.Add("count", &FlyingCoins::m_count);
    fields.Add("size", &FlyingCoins::m_size);
    fields.Add("radius", &FlyingCoins::m_radius);
    fields.Add("scatterTime", &FlyingCoins::m_scatterTime);
    fields.Add("streamTime", &FlyingCoins::m_streamTime);
    fields.Add("flightTime", &FlyingCoins::m_flightTime);
}

const Texture* FlyingCoins::GetTexture() const {
    return m_sprite ? m_sprite->GetTexture().get() : nullptr;
}

void FlyingCoins::OnEnable() {
    Graphic::OnEnable();
    m_time = 0;
    m_counter = FindCounter();
    m_coins.clear();
    for (int index = 0; index < m_count; ++index) {
        // Runs from about 0.03 to 0.97 for 18 coins. The square root below keeps the coins evenly
        // dense, as area grows with the square of the radius, and inner coins leave first.
        const float share = (static_cast<float>(index) + 0.5f) / static_cast<float>(m_count);
        const float angle = static_cast<float>(index) * GOLDEN_ANGLE;
        const float distance = m_radius * std::sqrt(share) * m_random.Range(0.85f, 1.1f);
        m_coins.push_back({Vec2(std::cos(angle), std::sin(angle)) * distance, m_scatterTime + m_streamTime * share,
                           m_random.Range(5.0f, 11.0f)});
    }
}

void FlyingCoins::OnDisable() {
    Graphic::OnDisable();
    // Updates no longer settle the jump after this, so the counter would stay enlarged.
    SetCounterJump(0);
}

Ref<SceneObject> FlyingCoins::FindCounter() const {
    // Widens the search one ancestor at a time, so a counter in the closest enclosing branch wins.
    for (Ref<SceneObject> scope = Object().Parent(); scope; scope = scope->Parent()) {
        if (const auto counter = scope->GetComponentInChildren<CoinWidget>()) {
            return &counter->Object();
        }
    }
    return {};
}

void FlyingCoins::OnUpdate() {
    // Carries on after the last coin lands, until the counter is back to its normal size, about a
    // seventh of a second later.
    if (m_coins.empty() && m_jump == 0) {
        return;
    }
    m_time += Time::DeltaTime();
    const auto landed = std::erase_if(m_coins, [this](const Coin& coin) { return Flight(coin) == 1; });
    SetCounterJump(landed > 0 ? 1 : MoveTowards(m_jump, 0, COUNTER_SETTLE_SPEED * Time::DeltaTime()));
    InvalidateMesh();
}

void FlyingCoins::SetCounterJump(float jump) {
    m_jump = jump;
    if (m_counter) {
        m_counter->SetLocalScale(Vec3(1 + COUNTER_JUMP * jump));
    }
}

void FlyingCoins::BuildMesh(const Rect& /*area*/, UiMesh& mesh) {
    const Vec2 target = m_counter ? Vec2(Object().InverseTransformPoint(m_counter->Position())) : Vec2(0);
    // Fast at first, then easing out: halfway through the scatter time the coins are already 0.875
    // of the way out.
    const float burst = 1 - std::pow(1 - Clamp01(m_time / m_scatterTime), 3.0f);
    for (const Coin& coin : m_coins) {
        const float flight = Flight(coin) * Flight(coin);
        const Vec2 start = coin.scatteredTo * burst;
        // The start point drifts outwards while the pull to the target grows, which bends the
        // path. Without a counter the coins return to the centre.
        const Vec2 centre = Lerp(Lerp(start, start * 1.6f, flight), target, flight);
        // Narrows the quad to suggest a spinning coin, but keeps at least 0.35 of its width so
        // that it stays visible.
        const float turn = Lerp(0.35f, 1, std::abs(std::cos(m_time * coin.spin)));
        const Vec2 half = Vec2(turn, 1) * (m_size / 2 * burst * Lerp(1.0f, 0.7f, flight));
        mesh.AddQuad({centre - half, centre + half}, Sprite::UV);
    }
}

} // namespace pw
