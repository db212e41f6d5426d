/*
 * Ties the JSON keys of products and their categories to the members that hold them. The two
 * documents first add the mappings of ServerObjectDocument, while the nested parts have only their
 * own keys. A key has to match the back-end's spelling exactly, and that spelling is not uniform.
 */
#include "backend/economy/products/Product.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void Product::Cost::AddMappings(KeyMap& keys) const {
    keys.Add("value", &Cost::value);
    keys.Add("related_object_type", &Cost::relatedObjectType);
    keys.Add("related_code", &Cost::relatedCode);
    // The cost's own id, not that of the currency, which is named by "related_code".
    keys.Add("id", &Cost::id);
}

void Product::SideEffect::AddMappings(KeyMap& keys) const {
    keys.Add("quantity", &SideEffect::quantity);
    keys.Add("related_object_type", &SideEffect::relatedObjectType);
    // ProductExtensions compares this code with a currency's code, and also lists it as an item
    // code.
    keys.Add("related_code", &SideEffect::relatedCode);
    keys.Add("related_object_id", &SideEffect::relatedObjectID);
}

void Product::ExtraData::AddMappings(KeyMap& keys) const {
    keys.Add("cost_url", &ExtraData::costUrl);
    keys.Add("cost_facebook_share", &ExtraData::costFacebookShare);
    keys.Add("cost_facebook_invite", &ExtraData::costFacebookInvite);
    keys.Add("cost_facebook_like", &ExtraData::costFacebookLike);
    keys.Add("cost_twitter_follow", &ExtraData::costTwitterFollow);
    keys.Add("cost_challenge_count", &ExtraData::costChallengeCount);
    keys.Add("cost_point_count", &ExtraData::costPointCount);
    keys.Add("cost_star_count", &ExtraData::costStarCount);
    // This key and the next are in camel case, unlike the others of this object, so they must not
    // be brought into line with them.
    keys.Add("rewardVideoRequirement", &ExtraData::rewardVideoRequirement);
    keys.Add("levelUnlockRequirement", &ExtraData::levelUnlockRequirement);
}

// These keys belong to the nested "descriptions" object. Its "description_2" and "description_3"
// are separate from the keys of the same name on the product itself.
void Product::Descriptions::AddMappings(KeyMap& keys) const {
    keys.Add("description_1", &Descriptions::description1);
    keys.Add("description_2", &Descriptions::description2);
    keys.Add("description_3", &Descriptions::description3);
    keys.Add("description_4", &Descriptions::description4);
    keys.Add("banner_text_1", &Descriptions::bannerText1);
    keys.Add("banner_text_2", &Descriptions::bannerText2);
    keys.Add("rosette_text_1", &Descriptions::rosetteText1);
    keys.Add("rosette_text_2", &Descriptions::rosetteText2);
}

void Product::AddMappings(KeyMap& keys) const {
    // Without this call the fields of the base document would go unmapped, among them whatever it
    // maps for the object id by which categories are found.
    ServerObjectDocument::AddMappings(keys);
    keys.Add("client_id", &Product::clientID);
    keys.Add("consumable", &Product::consumable);
    keys.Add("active", &Product::active);
    keys.Add("code", &Product::code);
    keys.Add("name", &Product::name);
    keys.Add("image_url", &Product::imageUrl);
    keys.Add("currencyCode", &Product::currencyCode);
    keys.Add("priceCountry", &Product::priceCountry);
    keys.Add("description", &Product::description);
    keys.Add("description_2", &Product::description2);
    keys.Add("description_3", &Product::description3);
    // Holds the object id of a category and not its code, so it has to be looked up among the
    // categories before it is compared with a code.
    keys.Add("category_id", &Product::category);
    keys.Add("sub_category", &Product::subcategory);
    keys.Add("product_type", &Product::productType);
    keys.Add("order", &Product::order);
    keys.Add("costs", &Product::costs);
    keys.Add("side_effects", &Product::sideEffects);
    keys.Add("extra_data", &Product::extraData);
    keys.Add("descriptions", &Product::descriptions);
    keys.Add("show_in_shop", &Product::showInShop);
}

void ProductCategory::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &ProductCategory::name);
    keys.Add("code", &ProductCategory::code);
}

} // namespace pw
