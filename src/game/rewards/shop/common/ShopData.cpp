/*
 * Binds the names of the fields that items and categories of both shops have in common, and
 * reports purchases to analytics.
 */
#include "game/rewards/shop/common/ShopData.h"

#include "core/Ruzevore.h"
#include "core/analytics/ProgressSchemas.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"

namespace pw {

// A shop's own item type can take these over with `Inherit` and add its category, whose type
// differs from shop to shop.
void ShopItemData::Describe(Fields<ShopItemData>& fields) {
    fields.Add("clientID", &ShopItemData::clientID);
    fields.Add("displayImage", &ShopItemData::displayImage);
    fields.Add("price", &ShopItemData::price);
    fields.Add("isRewardVideo", &ShopItemData::isRewardVideo);
    fields.Add("isDefault", &ShopItemData::isDefault);
}

void ShopCategoryData::Describe(Fields<ShopCategoryData>& fields) {
    fields.Add("clientID", &ShopCategoryData::clientID);
    fields.Add("displayImage", &ShopCategoryData::displayImage);
    fields.Add("multiEquip", &ShopCategoryData::multiEquip);
    fields.Add("progressReward", &ShopCategoryData::progressReward);
}

// The label "shop_cosmetic" is fixed, so the event itself does not say which shop the item came
// from.
void ObjectCustomisationAnalyticsHandler::SendItemPurchased(std::string_view itemID, int itemValue) {
    Ruzevore::Analytics()->AddEvent(GameItemSchema(itemID, itemValue, "shop_cosmetic"));
}

} // namespace pw
