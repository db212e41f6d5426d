/*
 * Ties the item catalogue's four document types to the back-end's keys. Each type adds its own
 * keys after those of the base document, whose object id the items use to point at categories,
 * groups and rarities. A key is the back-end's spelling and can differ from the member's name.
 */
#include "backend/economy/inventory/InventoryItem.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void InventoryItem::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &InventoryItem::name);
    keys.Add("description", &InventoryItem::description);
    keys.Add("consumable", &InventoryItem::consumable);
    // This key, like those for the group and the rarity, carries an object id.
    // InventoryItemManager compares it with the objectID of the other documents, never with their
    // code.
    keys.Add("item_category_id", &InventoryItem::categoryID);
    keys.Add("inventory_group_id", &InventoryItem::groupId);
    keys.Add("image_url", &InventoryItem::imageURL);
    keys.Add("code", &InventoryItem::code);
    keys.Add("client_id", &InventoryItem::clientID);
    keys.Add("max_quantity", &InventoryItem::maxQuantity);
    keys.Add("purchase_rules", &InventoryItem::purchaseRules);
    keys.Add("item_rarity_id", &InventoryItem::itemRarityID);
}

// The member consumable has no key here, so it is not filled through this mapping.
void InventoryGroup::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &InventoryGroup::name);
    keys.Add("description", &InventoryGroup::description);
    keys.Add("code", &InventoryGroup::code);
    keys.Add("image_url", &InventoryGroup::imageURL);
}

// The code is what callers search by, while items refer to the object id.
void InventoryCategory::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &InventoryCategory::name);
    keys.Add("code", &InventoryCategory::code);
}

void ItemRarity::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &ItemRarity::name);
    keys.Add("description", &ItemRarity::description);
    keys.Add("code", &ItemRarity::code);
    keys.Add("weight", &ItemRarity::weight);
    keys.Add("payback", &ItemRarity::payback);
}

} // namespace pw
