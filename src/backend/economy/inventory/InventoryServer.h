#pragma once

#include "backend/economy/Documents.h"
#include "backend/economy/inventory/InventoryItem.h"
#include "backend/requests/BaseServer.h"

namespace pw {

/// Asks the back-end for the player's inventory and for the item catalogue.
class InventoryServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void InventorySuccess(const ResponseObjectHandler& answer) = 0;
        virtual void InventoryCacheSuccess(const ResponseObjectHandler& answer) = 0;
        virtual void FailedInventory() = 0;
        /// From the cache and from the network alike. No entry is null.
        virtual void SetInventoryItems(const Documents<InventoryItem>& items, const Documents<InventoryGroup>& groups,
                                       const Documents<InventoryCategory>& categories,
                                       const Documents<ItemRarity>& rarities) = 0;
        virtual void FailedInventoryItems() = 0;
    };

    /// The delegate owns this client.
    explicit InventoryServer(IDelegate& delegate) : BaseServer("InventoryServer"), m_delegate(delegate) {}

    void GetInventory(int cacheTime);
    void GetInventoryItems(int cacheTime);

private:
    void UnpackCatalogue(const ResponseObjectHandler* answer);

    IDelegate& m_delegate;
};

} // namespace pw
