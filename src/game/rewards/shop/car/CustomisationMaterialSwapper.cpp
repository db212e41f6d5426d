/*
 * Keeps one material slot of a set of renderers in step with the equipped paint. The saved
 * equipment is read afresh on creation and at each equip event, then matched against the switchers
 * to find the material.
 */
#include "game/rewards/shop/car/CustomisationMaterialSwapper.h"

#include "base/Lists.h"
#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"

namespace pw {

PW_REGISTER(CustomisationMaterialSwapper);

void CustomisationMaterialSwapper::MaterialSwitcher::Describe(Fields<MaterialSwitcher>& fields) {
    fields.Add("item", &MaterialSwitcher::item);
    fields.Add("material", &MaterialSwitcher::material);
}

void CustomisationMaterialSwapper::Describe(Fields<CustomisationMaterialSwapper>& fields) {
    fields.Add("renderers", &CustomisationMaterialSwapper::m_renderers);
    fields.Add("materialIndex", &CustomisationMaterialSwapper::m_materialIndex);
    fields.Add("switchers", &CustomisationMaterialSwapper::m_switchers);
    fields.Add("automaticallyUpdate", &CustomisationMaterialSwapper::m_automaticallyUpdate);
}

void CustomisationMaterialSwapper::OnCreate() {
    ObjectCustomisationEvents::ItemEquipped.Add(this, &CustomisationMaterialSwapper::UpdateMaterial);
    // Applies the saved paint at once, since no event announces what was equipped earlier.
    UpdateMaterial();
}

// The event's item is not used, so a change of wheels also brings a check of the paint.
void CustomisationMaterialSwapper::UpdateMaterial() {
    if (!m_automaticallyUpdate) {
        return;
    }
    const auto equipped = ObjectCustomisationManager::Instance()->GetEquippedItems(CarPartCategory::PAINT);
    for (const auto& [item, material] : m_switchers) {
        // Compared by id because the save holds ids, not items. A switcher without an item is
        // skipped.
        if (item && Lists::Contains(equipped, item->clientID)) {
            ManuallyUpdate(material);
        }
    }
}

// Ignores the automatic flag, so a caller can still set a material when that flag is off.
void CustomisationMaterialSwapper::ManuallyUpdate(const std::shared_ptr<Material>& materialToUse) {
    for (const Ref<MeshRenderer>& renderer : m_renderers) {
        renderer->SetMaterial(m_materialIndex, materialToUse);
    }
}

} // namespace pw
