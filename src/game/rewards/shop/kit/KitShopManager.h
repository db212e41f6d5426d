#pragma once

#include "game/rewards/shop/common/ShopCatalogue.h"
#include "game/rewards/shop/kit/KitShop.h"

namespace pw::Kit {

/// The catalogue of the kit's shop.
class ObjectCustomisationManager : public ShopCatalogue<KitShop> {
public:
    /// One category, and its items.
    struct ItemConfig {
        static void Describe(Fields<ItemConfig>& fields);

        Category category;
        Items items;
    };

    static void Describe(Fields<ObjectCustomisationManager>& fields);

private:
    void Init() override;
    Overrides ReadOverrides() const override;

    std::vector<ItemConfig> m_itemConfigs;
};

} // namespace pw::Kit
