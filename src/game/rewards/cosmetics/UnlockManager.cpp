/*
 * Keeps lists of cosmetic ids in memory and mirrors them to the save under one sub-key.
 * ConfigureSystem has to run first, as it sets the sub-key that the reads and writes use and fills
 * the lists. Unlocking, equipping and skipping then change the lists, save them and raise events,
 * which are static and so shared by all instances.
 */
#include "game/rewards/cosmetics/UnlockManager.h"

#include "base/Lists.h"
#include "core/Brelvo.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "game/rewards/cosmetics/CosmeticData.h"

namespace pw {

namespace {

// An empty id counts as not held, whatever the list contains, so a caller may ask about one
// without checking it first.
bool HoldsID(const std::vector<std::string>& ids, std::string_view id) {
    return !id.empty() && Lists::Contains(ids, id);
}

void AddIDOnce(std::vector<std::string>& ids, const std::string& id) {
    if (!HoldsID(ids, id)) {
        ids.push_back(id);
    }
}

} // namespace

void UnlockManager::ConfigureSystem(const CosmeticData* defaultCosmetic, std::string subKey) {
    if (defaultCosmetic) {
        m_defaultCosmetic = defaultCosmetic->clientID;
    }
    // Set before the reads below, which look under it.
    m_subKey = std::move(subKey);
    m_seenCosmetics = Brelvo::GetList<std::string>(BucketGameplaySubmodule::SEEN_COSMETICS, m_subKey);
    m_unlockedItems = Brelvo::GetList<std::string>(BucketGameplaySubmodule::UNLOCKED_ITEMS, m_subKey);
    m_skippedItems = Brelvo::GetList<std::string>(BucketGameplaySubmodule::SKIPPED_ITEMS, m_subKey);
    if (!m_unlockedItems.empty()) {
        m_currentCosmeticItem = GetCurrentCosmetic();
        return;
    }
    if (defaultCosmetic) {
        m_unlockedItems.push_back(m_defaultCosmetic);
        AddIDOnce(m_seenCosmetics, m_defaultCosmetic);
        // Equip ignores an id that is not in m_unlockedItems, so the push above has to come first.
        Equip(m_defaultCosmetic);
    }
    Save();
}

void UnlockManager::Save() const {
    Brelvo::SetList(BucketGameplaySubmodule::UNLOCKED_ITEMS, m_unlockedItems, m_subKey);
    Brelvo::SetString(BucketGameplaySubmodule::CURRENT_COSMETIC, m_currentCosmeticItem, m_subKey);
    Brelvo::SetList(BucketGameplaySubmodule::SKIPPED_ITEMS, m_skippedItems, m_subKey);
    Brelvo::SetList(BucketGameplaySubmodule::SEEN_COSMETICS, m_seenCosmetics, m_subKey);
    Brelvo::Save();
}

void UnlockManager::UnlockItemWithClientID(const std::string& clientID, bool equip) {
    if (clientID.empty() || HasUnlockedItem(clientID)) {
        return;
    }
    // Added before Equip, which would ignore a locked id. With `equip` set, listeners hear
    // CosmeticEquipped before CosmeticUnlocked.
    m_unlockedItems.push_back(clientID);
    if (equip) {
        Equip(clientID);
    }
    AddIDOnce(m_seenCosmetics, clientID);
    CosmeticUnlocked.Raise(clientID);
    Save();
}

void UnlockManager::Equip(const std::string& clientID) {
    if (HasUnlockedItem(clientID)) {
        m_currentCosmeticItem = clientID;
        // Saved before the event, because GetCurrentCosmetic reads the save and not
        // m_currentCosmeticItem; a listener that asked would otherwise get the previous cosmetic.
        Save();
        CosmeticEquipped.Raise(clientID);
    }
}

void UnlockManager::RemoveUnlock(const std::string& clientID) {
    // Writes to disk only if an entry was removed. The seen list keeps the id.
    if (std::erase(m_unlockedItems, clientID) > 0) {
        Save();
    }
}

void UnlockManager::SkipItemWithClientID(const std::string& clientID) {
    if (!clientID.empty() && !HasUnlockedItem(clientID)) {
        AddIDOnce(m_skippedItems, clientID);
        AddIDOnce(m_seenCosmetics, clientID);
        CosmeticSkipped.Raise(clientID);
    }
    Save();
}

void UnlockManager::ClearSkippedItems() {
    m_skippedItems.clear();
    Save();
}

void UnlockManager::RemoveFromSeenCosmetics(const std::string& clientID) {
    std::erase(m_seenCosmetics, clientID);
}

bool UnlockManager::HasUnlockedItem(std::string_view clientID) const {
    return HoldsID(m_unlockedItems, clientID);
}

bool UnlockManager::HasSkippedItem(std::string_view clientID) const {
    return HoldsID(m_skippedItems, clientID);
}

std::string UnlockManager::GetCurrentCosmetic() const {
    return Brelvo::GetString(BucketGameplaySubmodule::CURRENT_COSMETIC, m_defaultCosmetic, m_subKey);
}

} // namespace pw
