/*
 * Makes the types of the kit's shop known by name, adds the category to its item's fields, and
 * supplies the animation call that the shared templates use.
 */
#include "game/rewards/shop/kit/KitShop.h"

#include "engine/fields/Fields.h"
#include "game/rewards/shop/kit/KitShopManager.h"
#include "game/rewards/shop/kit/KitShopViews.h"
#include "kit/AnimatorHelper.h"

namespace pw {

// Nothing reads the array: it exists so that its initialiser registers the types at start-up. The
// strings are the names used in files, so renaming one breaks the files that mention it.
[[maybe_unused]] static const std::array REGISTERED_KIT_SHOP_TYPES{
    RegisterType<Kit::ObjectCustomisationCategoryData>("Kit::ObjectCustomisationCategoryData"),
    RegisterType<Kit::ObjectCustomisationItemData>("Kit::ObjectCustomisationItemData"),
    RegisterType<Kit::ObjectCustomisationManager>("Kit::ObjectCustomisationManager"),
    RegisterType<Kit::ObjectCustomisationScreen>("Kit::ObjectCustomisationScreen"),
    RegisterType<Kit::ObjectCustomisationCategoryUIItem>("Kit::ObjectCustomisationCategoryUIItem"),
    RegisterType<Kit::ObjectCustomisationUIItem>("Kit::ObjectCustomisationUIItem"),
    RegisterType<Kit::ObjectCustomisationController>("Kit::ObjectCustomisationController"),
    RegisterType<Kit::ObjectCustomisationItem>("Kit::ObjectCustomisationItem"),
};

void Kit::ObjectCustomisationItemData::Describe(Fields<ObjectCustomisationItemData>& fields) {
    fields.Inherit<ShopItemData>();
    fields.Add("category", &ObjectCustomisationItemData::category);
}

// Defined here because the header only forward-declares `AnimatorHelper`.
void KitShop::Play(StatePlayer& animator, std::string_view state) {
    animator.Play(state);
}

} // namespace pw
