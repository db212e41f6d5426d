#pragma once

#include "game/rewards/shop/CarShop.h"
#include "game/rewards/shop/common/ShopCatalogue.h"

namespace pw {

/// The car shop's catalogue of bodies, light bars, paints and wheels, and the way into its screen.
class ObjectCustomisationManager : public ShopCatalogue<CarShop> {
public:
    static void Describe(Fields<ObjectCustomisationManager>& fields);

    /// Replaces the current screen. When the player backs out, it is for `onComplete` to replace the shop in turn.
    static void ShowObjectCustomisation(Callback<> onComplete);

    std::shared_ptr<CategoryData> FindCategoryData(Category category) const { return GetCategoryData(category); }
    std::shared_ptr<Sprite> GetCategoryDisplayImage(Category category) const;
    std::shared_ptr<Item> GetEquippedItem(Category category) const;

private:
    void Init() override;
    Overrides ReadOverrides() const override;

    Items m_bodyItems;
    Items m_lightItems;
    Items m_paintItems;
    Items m_wheelItems;
};

} // namespace pw
