/*
 * Shows or hides the optional parts of a model as items are equipped and taken off. The controller
 * finds the parts at creation and calls `Config` on each, which subscribes it and sets its first
 * state; disabling the controller unsubscribes them.
 */
#include "game/rewards/shop/common/ShopPart.h"

#include "engine/fields/Fields.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"
#include "game/rewards/shop/kit/KitShopManager.h"

namespace pw {

template <class Shop>
void ShopPart<Shop>::Describe(Fields<ShopPart>& fields) {
    fields.Add("data", &ShopPart::m_data);
    fields.Add("automaticallyUpdate", &ShopPart::m_automaticallyUpdate);
}

template <class Shop>
void ShopPart<Shop>::Config() {
    Shop::Events::ItemEquipped.Add(this, &ShopPart::UpdateItem);
    UpdateItem();
}

template <class Shop>
void ShopPart<Shop>::UpdateItem() {
    // A part with this switched off still listens, but changes only through `ManuallyUpdate`.
    if (m_automaticallyUpdate) {
        ManuallyUpdate(Shop::Manager::Instance()->IsEquipped(*m_data));
    }
}

template <class Shop>
void ShopPartController<Shop>::OrganiseCosmetics() {
    m_sortedCosmetics.clear();
    // Inactive parts must be included, since a part whose item is not worn is itself inactive.
    for (const auto& part : GetComponentsInChildren<ShopPart<Shop>>(Inactive::INCLUDE)) {
        // Several parts may show the same item, so each id holds a list.
        m_sortedCosmetics[part->Data()->clientID].push_back(part);
        part->Config();
    }
}

template <class Shop>
void ShopPartController<Shop>::OnDisable() {
    for (const auto& [id, parts] : m_sortedCosmetics) {
        for (const auto& part : parts) {
            // A part may have been destroyed before its controller is disabled.
            if (part) {
                part->Clean();
            }
        }
    }
}

template class ShopPart<CarShop>;
template class ShopPart<KitShop>;
template class ShopPartController<CarShop>;
template class ShopPartController<KitShop>;

} // namespace pw
