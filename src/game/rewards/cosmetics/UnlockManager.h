#pragma once

#include "base/Event.h"

#include <string>
#include <vector>

namespace pw {

struct CosmeticData;

/// Which cosmetics the player has unlocked, passed up or seen, and which one is equipped. Changes go straight to disk.
class UnlockManager {
public:
    // Each carries the cosmetic's id.
    static inline StaticEvent<const std::string&> CosmeticEquipped;
    static inline StaticEvent<const std::string&> CosmeticUnlocked;
    static inline StaticEvent<const std::string&> CosmeticSkipped;

    /// Reads the save. A player who owns nothing is given the default, when there is one.
    void ConfigureSystem(const CosmeticData* defaultCosmetic, std::string subKey);
    void Save() const;

    void UnlockItemWithClientID(const std::string& clientID, bool equip);
    /// Does nothing with one that is locked.
    void Equip(const std::string& clientID);
    void RemoveUnlock(const std::string& clientID);
    void SkipItemWithClientID(const std::string& clientID);
    void ClearSkippedItems();
    /// Does not save.
    void RemoveFromSeenCosmetics(const std::string& clientID);

    bool HasUnlockedItem(std::string_view clientID) const;
    bool HasSkippedItem(std::string_view clientID) const;
    std::string GetCurrentCosmetic() const;
    const std::vector<std::string>& GetUnlockedItems() const { return m_unlockedItems; }
    int NumberOfCosmeticsUnlocked() const { return static_cast<int>(m_unlockedItems.size()); }
    int NumberOfCosmeticsSkipped() const { return static_cast<int>(m_skippedItems.size()); }
    int GetSeenCosmeticCount() const { return static_cast<int>(m_seenCosmetics.size()); }

private:
    std::string m_defaultCosmetic;
    std::string m_subKey;
    std::vector<std::string> m_unlockedItems;
    std::vector<std::string> m_skippedItems;
    std::vector<std::string> m_seenCosmetics; // unlocked or skipped
    std::string m_currentCosmeticItem;
};

} // namespace pw
