/*
 * Defines the documents that make up the item catalogue. An item does not contain its category,
 * group or rarity, so a reader takes the id from the item and looks for the document with that
 * objectID. InventoryItemManager holds the lists and does this matching.
 */
#pragma once

#include "backend/economy/bank/Currency.h"

namespace pw {

/// An entry of the item catalogue. It names its category, group and rarity by their object ids.
struct InventoryItem : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "inventory_item";

    void AddMappings(KeyMap& keys) const override;

    std::string name;
    std::string description;
    bool consumable = false;
    // GetInventoryItemsByCategory turns a category code into this id before it filters.
    std::string categoryID;
    std::string groupId;
    std::string imageURL;
    // The key under which Inventory and the journal count the item.
    std::string code;
    // More than one entry may carry the same value; the rarity look-up by client id allows for
    // that.
    std::string clientID;
    int maxQuantity = 0;
    std::vector<std::shared_ptr<PurchaseRule>> purchaseRules;
    // Matched with the objectID of an ItemRarity.
    std::string itemRarityID;
};

struct InventoryGroup : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "inventory_group";

    void AddMappings(KeyMap& keys) const override;

    std::string name;
    std::string description;
    bool consumable = false; // the back-end does not send it
    std::string code;
    std::string imageURL;
};

struct InventoryCategory : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "inventory_item_category";

    void AddMappings(KeyMap& keys) const override;

    std::string name;
    std::string code;
};

struct ItemRarity : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "item_rarity";

    void AddMappings(KeyMap& keys) const override;

    std::string name;
    std::string description;
    std::string code;
    float weight = 0;
    int payback = 0;
};

} // namespace pw
