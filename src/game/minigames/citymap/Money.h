#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "game/minigames/citymap/CityElement.h"

namespace pw {

class AnimatorHelper;

/// A pile of cash that gathered on the map while the player was away. A tap banks it, and its coins fly to the money
/// counter on the screen.
class Money : public CityElement, public IPointerHandler {
public:
    static constexpr int NUM_SORTING_LAYERS = 20;
    static constexpr std::string_view ANIM_MONEY_IDLE = "Money_Idle";
    static constexpr std::string_view ANIM_MONEY_PICKUP = "Money_Pickup";

    static void Describe(Fields<Money>& fields);

    /// Later piles draw over earlier ones.
    void Config(Callback<Money&> onCollect, int index);
    void Collect();
    /// What its label says it is worth.
    void SetAmount(int coins);
    /// From now on a tap does nothing.
    void DeactivatePress() { m_pressed = true; }
    bool IsPressed() const { return m_pressed; }

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void SetMoneyUIPosition(Vec3 viewport) { m_moneyUIPosition = viewport; }

    Ref<SceneObject> m_forceField;
    Ref<AnimatorHelper> m_animator;
    Callback<Money&> m_onCollect;
    bool m_pressed = false;
    Vec3 m_moneyUIPosition{0.5f, 0.9f, 0};
    Vec3 m_forceFieldPos{0};
};

} // namespace pw
