/*
 * Feeds the car shop's parts into the shared catalogue and answers questions about a single
 * category. The parts are loaded as four lists, which Init joins before the catalogue sorts them,
 * while ReadOverrides supplies the remote prices and flags that the catalogue applies afterwards.
 */
#include "game/rewards/shop/ObjectCustomisationManager.h"

#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "game/common/screens/GameScreenManager.h"
#include "game/rewards/shop/ObjectCustomisationScreen.h"

namespace pw {

PW_REGISTER(ObjectCustomisationManager);

void ObjectCustomisationManager::Describe(Fields<ObjectCustomisationManager>& fields) {
    fields.Add("categories", &ObjectCustomisationManager::m_categories);
    fields.Add("bodyItems", &ObjectCustomisationManager::m_bodyItems);
    fields.Add("lightItems", &ObjectCustomisationManager::m_lightItems);
    fields.Add("paintItems", &ObjectCustomisationManager::m_paintItems);
    fields.Add("wheelItems", &ObjectCustomisationManager::m_wheelItems);
}

void ObjectCustomisationManager::Init() {
    // Must come before the base Init, which files m_items by category and would otherwise miss
    // these parts.
    for (const Items* items : {&m_bodyItems, &m_lightItems, &m_paintItems, &m_wheelItems}) {
        m_items.insert(m_items.end(), items->begin(), items->end());
    }
    ShopCatalogue::Init();
}

auto ObjectCustomisationManager::ReadOverrides() const -> Overrides {
    return RemoteTuning().objectCustomisationSettings;
}

void ObjectCustomisationManager::ShowObjectCustomisation(Callback<> onComplete) {
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::OBJECT_CUSTOMISATION_SCREEN)
        ->GetComponent<ObjectCustomisationScreen>()
        ->SetOnComplete(std::move(onComplete));
}

// Null when no tab has this category.
std::shared_ptr<Sprite> ObjectCustomisationManager::GetCategoryDisplayImage(Category category) const {
    const auto data = GetCategoryData(category);
    return data ? data->displayImage : nullptr;
}

// Gives the first valid item worn in the category, even where several can be worn at once, and
// null when there is none. The list is kept in a local because the iterator points into it.
auto ObjectCustomisationManager::GetEquippedItem(Category category) const -> std::shared_ptr<Item> {
    const Items equipped = GetEquippedItems();
    const auto found = std::ranges::find(equipped, category, &Item::category);
    return found == equipped.end() ? nullptr : *found;
}

} // namespace pw
