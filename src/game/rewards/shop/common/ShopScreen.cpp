/*
 * Builds a shop's tabs once at the start, and rebuilds the item buttons each time a tab is
 * selected. Opening on a suggested category and pressing a tab both go through
 * `CategoryTabPressed`, which keeps one tab highlighted and fills the panel from the catalogue.
 * The screen also raises an event when it is shown and when it goes.
 */
#include "game/rewards/shop/common/ShopScreen.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/ui/controls/ScrollList.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"
#include "game/rewards/shop/common/ShopItemButton.h"
#include "game/rewards/shop/common/ShopSound.h"
#include "game/rewards/shop/common/ShopTab.h"
#include "game/rewards/shop/kit/KitShopManager.h"

namespace pw {

template <class Shop>
void ShopScreen<Shop>::Describe(Fields<ShopScreen>& fields) {
    fields.template Inherit<Screen>();
    fields.Add("upgradeTabsRoot", &ShopScreen::m_upgradeTabsRoot);
    fields.Add("upgradePanelsRoot", &ShopScreen::m_upgradePanelsRoot);
    fields.Add("tabPrefab", &ShopScreen::m_tabPrefab);
    fields.Add("buttonPrefab", &ShopScreen::m_buttonPrefab);
}

template <class Shop>
void ShopScreen<Shop>::OnStart() {
    SetShown(true);
    // The tabs must exist before one is selected, because `SelectUpgradePanel` looks its tab up
    // and dereferences it.
    UpdateUpgradePanels();
    auto& catalogue = *Shop::Manager::Instance();
    // Opens on the category of the dearest item that coins can buy now, or on the default one when
    // there is none.
    const auto suggestion = catalogue.FindMostExpensiveAffordableItem();
    SelectUpgradePanel(suggestion ? catalogue.GetCategoryData(suggestion->category) : DefaultCategory());
}

template <class Shop>
auto ShopScreen<Shop>::DefaultCategory() const -> std::shared_ptr<CategoryData> {
    const auto& categories = Shop::Manager::Instance()->Categories();
    return categories.empty() ? nullptr : categories.front();
}

template <class Shop>
void ShopScreen<Shop>::SetShown(bool shown) {
    // Raises the event only on a change: backing out and then being destroyed both pass false, but
    // listeners hear it once.
    if (std::exchange(m_isShown, shown) != shown) {
        Shop::Events::SendObjectCustomisationScreenShown(shown);
    }
}

template <class Shop>
void ShopScreen<Shop>::OnBackPressed() {
    SetShown(false);
    PlayShopSound<Shop>(AudioPlayer::Sounds::MENU_NEUTRAL_CHOICE);
    m_onComplete.CallOnce();
}

template <class Shop>
void ShopScreen<Shop>::UpdateUpgradePanels() {
    for (const auto& data : Shop::Manager::Instance()->Categories()) {
        const auto tab = Instantiate<ShopTab<Shop>>(m_tabPrefab, m_upgradeTabsRoot);
        tab->Config(*this, data);
        m_spawnedTabs[Shop::CategoryOf(data)] = tab;
    }
}

template <class Shop>
void ShopScreen<Shop>::SelectUpgradePanel(const std::shared_ptr<CategoryData>& categoryData) {
    // Null, as when the shop has no categories, leaves the selection as it is.
    if (categoryData) {
        CategoryTabPressed(*m_spawnedTabs[Shop::CategoryOf(categoryData)]);
    }
}

template <class Shop>
void ShopScreen<Shop>::CategoryTabPressed(ShopTab<Shop>& tabPressed) {
    // Pressing the tab that is already selected runs the whole sequence again, and so rebuilds its
    // buttons.
    if (m_currentSelectedTab) {
        m_currentSelectedTab->SetDeselected();
    }
    m_currentSelectedTab = &tabPressed;
    EnableUpgradePanel(tabPressed.GetCategoryData());
    tabPressed.SetSelected();
}

template <class Shop>
void ShopScreen<Shop>::EnableUpgradePanel(const std::shared_ptr<CategoryData>& categoryData) {
    // The exchange leaves the list empty, ready for the new category's buttons.
    for (const Ref<SceneObject>& button : std::exchange(m_spawnedButtons, {})) {
        button->SetActive(false); // so that it takes no cell for the rest of this frame
        button->Destroy();
    }
    for (const auto& item : Shop::Manager::Instance()->GetDataForCategory(Shop::CategoryOf(categoryData))) {
        const auto button = Instantiate<ShopItemButton<Shop>>(m_buttonPrefab, m_upgradePanelsRoot);
        button->Config(item);
        m_spawnedButtons.emplace_back(&button->Object());
    }
    if (const auto list = m_upgradePanelsRoot->GetComponentInParent<ScrollList>()) {
        // The previous category may have been scrolled some way along, so the new one starts from
        // the beginning.
        list->ScrollTo(0);
    }
    // Sent last, when the new buttons are in place.
    Shop::Events::SendCategorySelected(*categoryData);
}

template class ShopScreen<CarShop>;
template class ShopScreen<KitShop>;

} // namespace pw
