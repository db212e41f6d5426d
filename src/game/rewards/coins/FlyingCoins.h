#pragma once

#include "base/math/Random.h"
#include "engine/ui/graphics/Graphic.h"

namespace pw {

class Sprite;

/// Each time it is enabled, coins burst from it and then stream into the nearest coin counter, which jumps as they
/// land.
class FlyingCoins : public Graphic {
public:
    static void Describe(Fields<FlyingCoins>& fields);

    const Texture* GetTexture() const override;

private:
    struct Coin {
        Vec2 scatteredTo;
        float leavesAt = 0; // seconds
        float spin = 0;     // radians each second
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void BuildMesh(const Rect& area, UiMesh& mesh) override;

    Ref<SceneObject> FindCounter() const;
    /// From 0, until it leaves, to 1 as it lands.
    float Flight(const Coin& coin) const { return Clamp01((m_time - coin.leavesAt) / m_flightTime); }
    void SetCounterJump(float jump);

    std::shared_ptr<Sprite> m_sprite;
    int m_count = 18;
    float m_size = 104;
    float m_radius = 300;
    // In seconds: how long the burst takes, how long the coins take to leave it one by one, and each one's flight.
    float m_scatterTime = 0.5f;
    float m_streamTime = 0.6f;
    float m_flightTime = 0.55f;

    std::vector<Coin> m_coins;
    Ref<SceneObject> m_counter;
    RandomStream m_random;
    float m_time = 0;
    float m_jump = 0;
};

} // namespace pw
