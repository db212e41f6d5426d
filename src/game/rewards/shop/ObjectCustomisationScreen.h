#pragma once

#include "game/rewards/shop/CarShop.h"
#include "game/rewards/shop/common/ShopItemButton.h"
#include "game/rewards/shop/common/ShopScreen.h"
#include "game/rewards/shop/common/ShopTab.h"

namespace pw {

using ObjectCustomisationCategoryUIItem = ShopTab<CarShop>;
using ObjectCustomisationUIItem = ShopItemButton<CarShop>;

/// The car shop's screen. It notes the level of each visit, so that the nudge knows how long it has been.
class ObjectCustomisationScreen : public ShopScreen<CarShop> {
public:
    static constexpr CarPartCategory DEFAULT_SELECTED_CATEGORY = CarPartCategory::BODIES;

    static void Describe(Fields<ObjectCustomisationScreen>& fields);

    void EnableUpgradePanel(const std::shared_ptr<CategoryData>& categoryData) override;

private:
    void OnStart() override;
    std::shared_ptr<CategoryData> DefaultCategory() const override;

    Ref<SceneObject> m_accessoriesPanel; // optional
};

} // namespace pw
