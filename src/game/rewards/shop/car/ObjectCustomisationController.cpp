/*
 * Adds an effect to the shared part controller, spawned under a chosen parent at each equip event.
 */
#include "game/rewards/shop/car/ObjectCustomisationController.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(ObjectCustomisationController);

PW_REGISTER(ObjectCustomisationItem);

void ObjectCustomisationController::Describe(Fields<ObjectCustomisationController>& fields) {
    fields.Add("upgradeVFX", &ObjectCustomisationController::m_upgradeVFX);
    fields.Add("upgradeParentVFX", &ObjectCustomisationController::m_upgradeParentVFX);
}

void ObjectCustomisationController::OnCreate() {
    // The base does its own setup here, which this override would otherwise replace.
    ShopPartController::OnCreate();
    ObjectCustomisationEvents::ItemEquipped.Add(this, &ObjectCustomisationController::ShowUpgradeVFX);
}

// Taking off a multi-equip item sends the same event, so it sparks too.
void ObjectCustomisationController::ShowUpgradeVFX() {
    Instantiate(m_upgradeVFX, m_upgradeParentVFX);
}

} // namespace pw
