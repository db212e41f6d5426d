#pragma once

#include "engine/scene/Component.h"
#include "game/rewards/shop/CarShop.h"

namespace pw {

/// Reports a visit to the car shop: its two ends, each tab and each purchase.
class ObjectCustomisationAnalytics : public Component {
private:
    void OnCreate() override;
    void OnScreenShown();
    void OnCategorySelected(const ObjectCustomisationCategoryData& categoryData);
    void OnItemPurchased(const ObjectCustomisationItemData& item);
};

} // namespace pw
