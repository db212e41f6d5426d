/*
 * Connects a category's tab to its screen. A click on the Button beside it is passed to the
 * screen, which decides on the selection and calls back to set the tab's highlight.
 */
#include "game/rewards/shop/common/ShopTab.h"

#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/rewards/shop/CarShop.h"
#include "game/rewards/shop/common/ShopScreen.h"
#include "game/rewards/shop/common/ShopSound.h"
#include "game/rewards/shop/kit/KitShop.h"
#include "kit/AnimatorHelper.h"

namespace pw {

template <class Shop>
void ShopTab<Shop>::Describe(Fields<ShopTab>& fields) {
    fields.Add("displayImage", &ShopTab::m_displayImage);
    fields.Add("animator", &ShopTab::m_animator);
}

template <class Shop>
void ShopTab<Shop>::OnCreate() {
    m_button = GetComponent<Button>();
    // The handler uses `m_screen`, so `Config` has to run before the first click.
    m_button->Clicked.Add(this, &ShopTab::TabClicked);
}

template <class Shop>
void ShopTab<Shop>::Config(ShopScreen<Shop>& screen, std::shared_ptr<CategoryData> categoryData) {
    m_screen = &screen;
    m_categoryData = std::move(categoryData);
    m_displayImage->SetSprite(m_categoryData->displayImage);
    Object().SetName(m_categoryData->clientID);
}

template <class Shop>
void ShopTab<Shop>::TabClicked() {
    PlayShopSound<Shop>(AudioPlayer::Sounds::MENU_SWITCH_TABS);
    // The tab does not highlight itself, because the screen must first deselect the previous one.
    m_screen->CategoryTabPressed(*this);
}

template class ShopTab<CarShop>;
template class ShopTab<KitShop>;

} // namespace pw
