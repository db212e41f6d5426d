#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/rewards/cosmetics/CosmeticData.h"
#include "game/rewards/cosmetics/UnlockManager.h"

namespace pw {

/// The cosmetics that rewards hand out, in the order that the settings give. It knows nothing of the shops.
class CosmeticManager : public MonoSingleton<CosmeticManager> {
public:
    using Cosmetic = std::shared_ptr<CosmeticData>;
    using Cosmetics = std::vector<Cosmetic>;

    static void Describe(Fields<CosmeticManager>& fields);

    /// These two log an error for an id that is not in the list.
    void UnlockItemWithClientID(const std::string& clientID, bool equip);
    void SkipItemWithClientID(const std::string& clientID);
    void EquipCosmetic(const std::string& clientID) { m_cosmeticManager.Equip(clientID); }
    void RemoveUnlock(const std::string& clientID) { m_cosmeticManager.RemoveUnlock(clientID); }
    void CycleForwardsThroughCosmetics() { EquipCosmetic(GetNextCosmeticID()); }

    /// The first that is neither owned nor skipped; failing that, the last of the list if it was merely skipped.
    Cosmetic GetNextUnlock(bool ignoreAnyItemWithProgress) const;
    bool HasUnlockedAllItemsInCosmeticOrder() const;
    bool HasUnlockedCosmetic(std::string_view clientID) const { return m_cosmeticManager.HasUnlockedItem(clientID); }
    bool HasSkippedCosmetic(std::string_view clientID) const { return m_cosmeticManager.HasSkippedItem(clientID); }
    bool IsClientIDValid(std::string_view clientID) const;

    /// The default cosmetic stands in for an id that is not in the list.
    Cosmetic GetCosmeticFromClientID(std::string_view clientID) const;
    std::string GetClientIDOfCurrentCosmetic() const { return m_cosmeticManager.GetCurrentCosmetic(); }
    Cosmetic GetEquippedCosmetic() const { return GetCosmeticFromClientID(GetClientIDOfCurrentCosmetic()); }
    std::shared_ptr<Template> GetEquipped() const;

    /// The owned cosmetic after the equipped one, going round.
    std::string GetNextCosmeticID() const;
    Cosmetic GetNextCosmetic() const { return GetCosmeticFromClientID(GetNextCosmeticID()); }
    /// As above, among those that are owned or skipped.
    Cosmetic GetNextSkippableCosmetic() const;

    int NumberOfUnlocks() const;
    /// Not counting the default, and at least 1.
    int NumberOfCosmetics() const;
    const Cosmetics& GetAllCosmetics() const { return m_cosmetics; }
    /// The VIP cosmetics count as unlocked.
    Cosmetics GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const;
    /// Skipped cosmetics count as unlocked.
    Cosmetics GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const;

    // Positions in those two listings. An index out of range means the first; an unlisted cosmetic is at -1.
    std::string ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const;
    std::string ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const;
    int GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const;
    int GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const;

private:
    void Init() override;
    void OnStart() override;

    void RebuildList();
    void OfferSkippedAgainOnceAllAreSeen();

    std::string m_subKey;
    Cosmetics m_cosmetics; // authored in any order; then the ordered ones, followed by the VIP ones
    Cosmetic m_defaultCosmetic;
    Cosmetics m_VIPCosmetics;

    Cosmetics m_allCosmetics;
    Cosmetics m_orderedCosmetics;
    UnlockManager m_cosmeticManager;
};

} // namespace pw
