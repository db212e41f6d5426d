/*
 * Adapts the shared shop screen to the car: it opens on the bodies tab, records the visit and
 * keeps the accessories panel out of the way.
 */
#include "game/rewards/shop/ObjectCustomisationScreen.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"

namespace pw {

PW_REGISTER(ObjectCustomisationScreen);
PW_REGISTER(ObjectCustomisationCategoryUIItem);
PW_REGISTER(ObjectCustomisationUIItem);

void ObjectCustomisationScreen::Describe(Fields<ObjectCustomisationScreen>& fields) {
    fields.Inherit<ShopScreen>();
    fields.Add("accessoriesPanel", &ObjectCustomisationScreen::m_accessoriesPanel);
}

void ObjectCustomisationScreen::OnStart() {
    ShopScreen::OnStart();
    // Each visit overwrites the last, so the save holds just the level of the latest one.
    Brelvo::SetInt(BucketGameplay::LAST_LEVEL_UPGRADES_WAS_OPEN, CurrentLevel());
}

auto ObjectCustomisationScreen::DefaultCategory() const -> std::shared_ptr<CategoryData> {
    return ObjectCustomisationManager::Instance()->GetCategoryData(DEFAULT_SELECTED_CATEGORY);
}

void ObjectCustomisationScreen::EnableUpgradePanel(const std::shared_ptr<CategoryData>& categoryData) {
    ShopScreen::EnableUpgradePanel(categoryData);
    // Runs after the base has opened the tab's panel; a screen without an accessories panel skips
    // it.
    if (m_accessoriesPanel) {
        m_accessoriesPanel->SetActive(false);
    }
}

} // namespace pw
