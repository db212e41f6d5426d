/*
 * Makes the car shop's item, paint and tab data loadable by field name, and plays UI states for
 * the shared shop code. Each Describe inherits its base's fields before adding its own, so a paint
 * carries the common item fields, its category and its material.
 */
#include "game/rewards/shop/CarShop.h"

#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "engine/render/Material.h"

namespace pw {

PW_REGISTER(ObjectCustomisationItemData);
PW_REGISTER(ColourObjectCustomisationItemData);
PW_REGISTER(ObjectCustomisationCategoryData);

void ObjectCustomisationItemData::Describe(Fields<ObjectCustomisationItemData>& fields) {
    fields.Inherit<ShopItemData>();
    fields.Add("category", &ObjectCustomisationItemData::category);
    fields.Add("isChrome", &ObjectCustomisationItemData::isChrome);
}

void ColourObjectCustomisationItemData::Describe(Fields<ColourObjectCustomisationItemData>& fields) {
    fields.Inherit<ObjectCustomisationItemData>();
    fields.Add("material", &ColourObjectCustomisationItemData::material);
}

void ObjectCustomisationCategoryData::Describe(Fields<ObjectCustomisationCategoryData>& fields) {
    fields.Inherit<ShopCategoryData>();
    fields.Add("category", &ObjectCustomisationCategoryData::category);
}

// Defined here because the header only forward-declares UIAnimator, and the call needs the full
// type.
void CarShop::Play(StatePlayer& animator, std::string_view state) {
    animator.PlayAnimation(state);
}

} // namespace pw
