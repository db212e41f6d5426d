#pragma once

#include "game/rewards/shop/common/ShopItemButton.h"
#include "game/rewards/shop/common/ShopPart.h"
#include "game/rewards/shop/common/ShopScreen.h"
#include "game/rewards/shop/common/ShopTab.h"
#include "game/rewards/shop/kit/KitShop.h"

/// The kit shop's screen and model parts. Whoever uses the shop pushes its screen and calls `SetOnComplete`.
namespace pw::Kit {

using ObjectCustomisationScreen = ShopScreen<KitShop>;
using ObjectCustomisationCategoryUIItem = ShopTab<KitShop>;
using ObjectCustomisationUIItem = ShopItemButton<KitShop>;
using ObjectCustomisationController = ShopPartController<KitShop>;
using ObjectCustomisationItem = ShopPart<KitShop>;

} // namespace pw::Kit
