/*
 * Holds the item catalogue and the player's inventory, and answers questions about both. Two
 * requests fill them separately, so either can be there without the other. Counts join the
 * back-end's inventory with the journal's changes, while catalogue questions use the lists from
 * the last catalogue answer. Grants from a purchase go into the journal and not into the stored
 * inventory.
 */
#include "backend/economy/inventory/InventoryItemManager.h"

#include "backend/ServerEvents.h"
#include "backend/economy/MarketEvents.h"
#include "backend/economy/journal/MutationHistoryManager.h"
#include "backend/economy/products/Product.h"
#include "core/Ruzevore.h"
#include "core/analytics/ProgressSchemas.h"

namespace pw {

// The journal is set before Fetch, so that whoever reacts to an answer can already ask for counts.
void InventoryItemManager::Initialise(MutationHistoryManager& mutationHistoryManager) {
    m_mutationHistoryManager = mutationHistoryManager;
    Fetch();
    ServerEvents::NewPlayer.Add(this, &InventoryItemManager::Fetch);
}

// The journal is asked only when the back-end's count is 0. With 2 from the back-end and -2
// pending, this is true although the quantity is 0.
bool InventoryItemManager::GetPlayerOwnsInventoryItem(const Item& item) const {
    return item &&
           (ServerBalance(item->code) != 0 || m_mutationHistoryManager->GetInventoryItemBalance(item->code) != 0);
}

int InventoryItemManager::GetPlayerInventoryQuantityOfInventoryItem(const Item& item) const {
    return item
               ? SaturateBalance(ServerBalance(item->code) + m_mutationHistoryManager->GetInventoryMutation(item->code))
               : 0;
}

// Each side effect that is not null gives one journal entry and one analytics event. Effects of 2
// of one item, a null and 1 of another therefore make two entries and two events.
void InventoryItemManager::PurchaseInventoryItemsFromProduct(const Product& product) {
    for (const auto& effect : product.sideEffects) {
        if (effect) {
            m_mutationHistoryManager->DoInventoryTransaction(effect->relatedCode, effect->quantity);
            Ruzevore::Analytics()->AddEvent(
                GameItemSchema(effect->relatedCode, effect->quantity, "purchase from product " + product.code));
        }
    }
}

InventoryItemManager::Item InventoryItemManager::GetInventoryItem(const std::string& code) const {
    const auto item = m_inventoryItemsByCode.find(code);
    return item == m_inventoryItemsByCode.end() ? nullptr : item->second;
}

InventoryItemManager::Item InventoryItemManager::GetInventoryItemWithClientID(const std::string& clientID) const {
    return FirstWith(m_inventoryItems, &InventoryItem::clientID, clientID);
}

// Items hold the category's object id, so the code is first translated to that id. An unknown code
// gives an empty list.
Documents<InventoryItem> InventoryItemManager::GetInventoryItemsByCategory(const std::string& categoryCode) const {
    const auto category = FirstWith(m_inventoryCategories, &InventoryCategory::code, categoryCode);
    return category ? ItemsWith(&InventoryItem::categoryID, category->objectID) : std::vector<Item>();
}

// Searches the rarities from the back: if two share a code, the later one supplies the object id
// that the items are filtered by.
Documents<InventoryItem> InventoryItemManager::GetInventoryItemsByRarity(const std::string& rarity) const {
    const auto last = std::find_if(m_itemRarities.rbegin(), m_itemRarities.rend(),
                                   [&](const auto& known) { return known->code == rarity; });
    return last == m_itemRarities.rend() ? std::vector<Item>()
                                         : ItemsWith(&InventoryItem::itemRarityID, (*last)->objectID);
}

std::string InventoryItemManager::GetCategoryCode(const std::string& categoryID) const {
    const auto category = FirstWith(m_inventoryCategories, &InventoryCategory::objectID, categoryID);
    return category ? category->code : "";
}

std::shared_ptr<ItemRarity>
InventoryItemManager::GetInventoryItemRarietyWithClientID(const std::string& clientID) const {
    // Several items can share a client id. If the first has an unknown rarity id and the second a
    // known one, the second's rarity is returned.
    for (const Item& item : ItemsWith(&InventoryItem::clientID, clientID)) {
        if (auto rarity = GetInventoryItemRarietyWithID(item->itemRarityID)) {
            return rarity;
        }
    }
    return nullptr;
}

std::shared_ptr<ItemRarity> InventoryItemManager::GetInventoryItemRarietyWithID(const std::string& id) const {
    return FirstWith(m_itemRarities, &ItemRarity::objectID, id);
}

std::shared_ptr<InventoryGroup>
InventoryItemManager::GetInventoryItemGroupWithGroupID(const std::string& groupID) const {
    return FirstWith(m_inventoryGroups, &InventoryGroup::objectID, groupID);
}

// Also runs for each new player. The data already held stays in use until the answers replace it.
void InventoryItemManager::Fetch() {
    m_inventoryServer.GetInventoryItems(0);
    m_inventoryServer.GetInventory(0);
}

// 0 covers both an inventory that has not arrived and a code that it does not list.
int InventoryItemManager::ServerBalance(const std::string& code) const {
    const std::shared_ptr<Inventory> inventory = GetInventoryObjectFromCache();
    return inventory ? InventoryExtensions::GetInventoryItemBalance(*inventory, code) : 0;
}

Documents<InventoryItem> InventoryItemManager::ItemsWith(std::string InventoryItem::* field,
                                                         const std::string& text) const {
    // Filters a copy of the list, so the catalogue stays whole and its order is kept. The copied
    // pointers still share the items.
    std::vector<Item> items = m_inventoryItems;
    std::erase_if(items, [&](const Item& item) { return (*item).*field != text; });
    return items;
}

// Stored before the event, so listeners read the new counts. The cache's answer is stored without
// an event.
void InventoryItemManager::InventorySuccess(const ResponseObjectHandler& answer) {
    m_responseObjectHandler = answer;
    MarketEvents::SendInventoryFetchedEvent();
}

void InventoryItemManager::SetInventoryItems(const Documents<InventoryItem>& items,
                                             const Documents<InventoryGroup>& groups,
                                             const Documents<InventoryCategory>& categories,
                                             const Documents<ItemRarity>& rarities) {
    m_inventoryItems = items;
    // The index must be emptied first, because emplace never overwrites: old entries would
    // otherwise survive a new catalogue. For the same reason the first of two items with one code
    // stays in the index.
    m_inventoryItemsByCode.clear();
    for (const Item& item : items) {
        m_inventoryItemsByCode.emplace(item->code, item);
    }
    m_inventoryGroups = groups;
    m_inventoryCategories = categories;
    m_itemRarities = rarities;
    // Sent last, when the items, the index and the three other lists all belong to the same
    // answer.
    MarketEvents::SendInventoryItemsFetchedEvent();
}

} // namespace pw
