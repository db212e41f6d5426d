/*
 * Requests the player's inventory and the item catalogue, and hands the answers to the delegate.
 * The inventory goes on as the whole answer, which the manager keeps and reads later. The
 * catalogue is unpacked here into four typed lists.
 */
#include "backend/economy/inventory/InventoryServer.h"

#include "backend/economy/Economy.h"
#include "backend/economy/inventory/Inventory.h"

namespace pw {

// Separate callbacks keep network and cache answers apart, since the manager sends its event for
// the network's alone.
void InventoryServer::GetInventory(int cacheTime) {
    Economy::GetInventory(
        Options(cacheTime), CacheSearchCriteria::Of<Inventory>(), {CacheSearchCriteria::Of<Inventory>()},
        {this, [this] { m_delegate.FailedInventory(); }},
        {this, [this](const ResponseObjectHandler* answer) { m_delegate.InventorySuccess(*answer); }},
        {this, [this](const ResponseObjectHandler* answer) { m_delegate.InventoryCacheSuccess(*answer); }});
}

// Items are the main search; groups, categories and rarities come along as helpers. The same
// callback handles both sources.
void InventoryServer::GetInventoryItems(int cacheTime) {
    const AnswerCallback unpack(this, &InventoryServer::UnpackCatalogue);
    Economy::GetInventoryItems(Options(cacheTime), CacheSearchCriteria::Of<InventoryItem>(),
                               {CacheSearchCriteria::Of<InventoryGroup>(), CacheSearchCriteria::Of<InventoryCategory>(),
                                CacheSearchCriteria::Of<ItemRarity>()},
                               {this, [this] { m_delegate.FailedInventoryItems(); }}, unpack, unpack);
}

// Passes the four lists in one call, so the ids in the items are resolved against documents from
// the same answer.
void InventoryServer::UnpackCatalogue(const ResponseObjectHandler* answer) {
    m_delegate.SetInventoryItems(HitsOf<InventoryItem>(*answer), answer->GetHelperObjects<InventoryGroup>(),
                                 answer->GetHelperObjects<InventoryCategory>(), answer->GetHelperObjects<ItemRarity>());
}

} // namespace pw
