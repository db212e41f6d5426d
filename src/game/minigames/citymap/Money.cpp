/*
 * Takes one pile from idle to pickup and reports to its manager once the pickup animation has
 * ended. The pile pays nothing itself: the callback given to Config does, so Config must come
 * before a collect. Meanwhile it holds its force field at the money counter, whose place arrives
 * by event.
 */
#include "game/minigames/citymap/Money.h"

#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/WorldText.h"
#include "game/common/GameplayEvents.h"
#include "game/minigames/citymap/CityMapSounds.h"
#include "kit/AnimatorHelper.h"

namespace pw {

PW_REGISTER(Money);

void Money::Describe(Fields<Money>& fields) {
    fields.Inherit<CityElement>();
    fields.Add("forceField", &Money::m_forceField);
    fields.Add("animator", &Money::m_animator);
}

void Money::OnCreate() {
    GameplayEvents::MoneyUIPosition.Add(this, &Money::SetMoneyUIPosition);
}

void Money::OnDestroy() {
    GameplayEvents::MoneyUIPosition.Remove(this, &Money::SetMoneyUIPosition);
}

void Money::OnUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !m_forceField) {
        return;
    }
    // The counter's point at the depth of the pile, so that the coins head for it across the map.
    const float depth = camera->WorldToViewportPoint(Object().Position()).z;
    m_forceFieldPos = camera->ViewportToWorldPoint(Vec3(m_moneyUIPosition.x, m_moneyUIPosition.y, depth));
    m_forceField->SetPosition(m_forceFieldPos);
}

void Money::Config(Callback<Money&> onCollect, int index) {
    m_onCollect = std::move(onCollect);
    m_pressed = false;
    Size = 1;
    for (const Ref<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>(Inactive::INCLUDE)) {
        // Adds to the order that the sprite has: pile 2 shifts its parts by 40, and they keep
        // their order among themselves. A pile's parts must fit within 20 orders, or neighbouring
        // piles would mix.
        sprite->SetSortingOrder(sprite->GetSortingOrder() + index * NUM_SORTING_LAYERS);
    }
    if (const Ref<WorldText> label = GetComponentInChildren<WorldText>(Inactive::INCLUDE)) {
        label->SetSortingOrder(label->GetSortingOrder() + index * NUM_SORTING_LAYERS);
    }
    m_animator->Play(ANIM_MONEY_IDLE);
}

void Money::SetAmount(int coins) {
    // Changes the text only; the sum paid is the manager's own split.
    if (const Ref<WorldText> label = GetComponentInChildren<WorldText>(Inactive::INCLUDE)) {
        label->SetText(std::to_string(coins));
    }
}

void Money::OnPointerDown(const PointerEvent& /*event*/) {
    if (!m_pressed && !Ui::IsOver(Input::GetPointer().position, Layer("UI"))) {
        Collect();
    }
}

void Money::Collect() {
    CityMapSounds::Play(CityMapSounds::COINS);
    // Stops further taps while the animation plays. The flag is not tested here, so code can still
    // collect a pile closed by DeactivatePress.
    m_pressed = true;
    m_animator->Play(ANIM_MONEY_PICKUP, {this, [this] { m_onCollect(*this); }});
}

} // namespace pw
