/*
 * Decides which cosmetics exist, in what order, and which one comes next to unlock or to equip.
 * The list is rebuilt from the authored cosmetics whenever the game settings change, with the VIP
 * ones at the end, and lookups by id or position work on that list. Unlocked, skipped and seen
 * records are kept by an inner manager, which is configured once the first list stands.
 */
#include "game/rewards/cosmetics/CosmeticManager.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "core/Brelvo.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "settings/GameSettingsEvents.h"
#include "settings/rewards/GameplaySettingsGroup.h"

namespace pw {

namespace {

std::optional<std::vector<std::string>> UnlockOrder() {
    return RemoteSettings().gameplaySettings->cosmeticSettings->cosmeticUnlockOrder;
}

int IndexOfCosmetic(const CosmeticManager::Cosmetics& listing, std::string_view clientID) {
    return Lists::IndexOf(listing, clientID, &CosmeticData::clientID);
}

// An index outside the list gives the first entry, which is how stepping wraps round: with three
// entries, going on from index 2 asks for 3 and gets entry 0. An empty list gives an empty id.
std::string CosmeticIDAt(const CosmeticManager::Cosmetics& listing, int index) {
    return listing.empty() ? "" : listing[Lists::IsValidIndex(listing, index) ? index : 0]->clientID;
}

} // namespace

PW_REGISTER(CosmeticManager);

void CosmeticManager::Describe(Fields<CosmeticManager>& fields) {
    fields.Add("subKey", &CosmeticManager::m_subKey);
    fields.Add("cosmetics", &CosmeticManager::m_cosmetics);
    fields.Add("defaultCosmetic", &CosmeticManager::m_defaultCosmetic);
    fields.Add("VIPCosmetics", &CosmeticManager::m_VIPCosmetics);
}

void CosmeticManager::Init() {
    GameSettingsEvents::GameSettingsUpdated.Add(this, &CosmeticManager::RebuildList);
    // RebuildList overwrites m_cosmetics, so the authored list is kept apart here as the source
    // for each later rebuild.
    m_orderedCosmetics = m_allCosmetics = m_cosmetics;
}

void CosmeticManager::OnStart() {
    RebuildList();
    m_cosmeticManager.ConfigureSystem(m_defaultCosmetic.get(), m_subKey);
}

// With a remote order, only the cosmetics it names stay, in its sequence: authored a, b, c with
// the order c, a gives c, a and then the VIP ones. Without one, the last ordering is kept.
void CosmeticManager::RebuildList() {
    if (const auto order = UnlockOrder()) {
        m_orderedCosmetics.clear();
        for (const std::string& id : *order) {
            std::ranges::copy_if(m_allCosmetics, std::back_inserter(m_orderedCosmetics),
                                 [&](const Cosmetic& cosmetic) { return cosmetic->clientID == id; });
        }
    }
    m_cosmetics = m_orderedCosmetics;
    m_cosmetics.insert(m_cosmetics.end(), m_VIPCosmetics.begin(), m_VIPCosmetics.end());
}

void CosmeticManager::UnlockItemWithClientID(const std::string& clientID, bool equip) {
    // Checked against the current list, so a cosmetic that the remote order leaves out is refused
    // even though it was authored.
    if (!IsClientIDValid(clientID)) {
        Log::Error("{}  is not a valid unlock id", clientID);
        return;
    }
    m_cosmeticManager.UnlockItemWithClientID(clientID, equip);
    OfferSkippedAgainOnceAllAreSeen();
}

void CosmeticManager::SkipItemWithClientID(const std::string& clientID) {
    if (!IsClientIDValid(clientID)) {
        Log::Error("{}  is not a valid client id to skip", clientID);
        return;
    }
    m_cosmeticManager.SkipItemWithClientID(clientID);
    OfferSkippedAgainOnceAllAreSeen();
}

// Called after each unlock and each skip. While some listed cosmetic is still unseen nothing
// happens; when the counts match, the skipped ones become unseen again and can be offered once
// more.
void CosmeticManager::OfferSkippedAgainOnceAllAreSeen() {
    if (m_cosmeticManager.GetSeenCosmeticCount() != std::ssize(m_cosmetics)) {
        return;
    }
    for (const Cosmetic& cosmetic : m_cosmetics) {
        if (HasSkippedCosmetic(cosmetic->clientID)) {
            m_cosmeticManager.RemoveFromSeenCosmetics(cosmetic->clientID);
        }
    }
    // Has to follow the loop, which relies on the skip records to know what to take out of the
    // seen ones.
    m_cosmeticManager.ClearSkippedItems();
}

// Walks the list from the saved unlock index and stops at the first cosmetic that is neither taken
// nor skipped. The result is null when every entry from there on is taken, or when the index lies
// past the end.
CosmeticManager::Cosmetic CosmeticManager::GetNextUnlock(bool ignoreAnyItemWithProgress) const {
    Cosmetic candidate;
    for (int index = std::max(Brelvo::GetInt(BucketGameplaySubmodule::COSMETIC_UNLOCK_INDEX), 0);
         index < std::ssize(m_cosmetics); ++index) {
        const std::string& id = m_cosmetics[index]->clientID;
        // Unlocked cosmetics count as taken. On request so do those with saved reward progress
        // above zero, so that a reward already under way is not picked again.
        const bool isTaken = HasUnlockedCosmetic(id) ||
                             (ignoreAnyItemWithProgress &&
                              Brelvo::GetFloat(BucketGameplaySubmodule::PROGRESS_REWARD_CURRENT_PROGRESS, 0, id) > 0);
        candidate = isTaken ? nullptr : GetCosmeticFromClientID(id);
        if (candidate && !HasSkippedCosmetic(id)) {
            break;
        }
    }
    return candidate;
}

bool CosmeticManager::HasUnlockedAllItemsInCosmeticOrder() const {
    const auto order = UnlockOrder();
    // With no remote order, or an empty one, there is nothing left to unlock and the answer is
    // true.
    return !order || std::ranges::all_of(*order, [this](const std::string& id) { return HasUnlockedCosmetic(id); });
}

bool CosmeticManager::IsClientIDValid(std::string_view clientID) const {
    return !clientID.empty() && IndexOfCosmetic(m_cosmetics, clientID) >= 0;
}

CosmeticManager::Cosmetic CosmeticManager::GetCosmeticFromClientID(std::string_view clientID) const {
    const int index = IndexOfCosmetic(m_cosmetics, clientID);
    // An unknown id gives the default cosmetic rather than null, so this cannot serve to test
    // whether an id exists; IsClientIDValid does that.
    return index < 0 ? m_defaultCosmetic : m_cosmetics[index];
}

std::shared_ptr<Template> CosmeticManager::GetEquipped() const {
    const Cosmetic equipped = GetEquippedCosmetic();
    return equipped ? equipped->gameObject : nullptr;
}

std::string CosmeticManager::GetNextCosmeticID() const {
    // The position and the id are looked up in the same filtered list, so both calls need the same
    // flag. If the equipped cosmetic is not in it, the position is -1 and the next one is the
    // first entry.
    return ClientIDFromUnlockedIndex(GetIndexBasedOnCurrentEquipped(true) + 1, true);
}

CosmeticManager::Cosmetic CosmeticManager::GetNextSkippableCosmetic() const {
    return GetCosmeticFromClientID(ClientIDFromUnlockedSkipIndex(GetIndexBasedOnSkippableEquipped(true) + 1, true));
}

int CosmeticManager::NumberOfUnlocks() const {
    // Capped so that the number shown cannot exceed the length of the current list.
    return std::min(m_cosmeticManager.NumberOfCosmeticsUnlocked(), static_cast<int>(m_cosmetics.size()));
}

int CosmeticManager::NumberOfCosmetics() const {
    // One less than the list but at least 1, so eight entries give 7.
    return std::max(static_cast<int>(m_cosmetics.size()) - 1, 1);
}

CosmeticManager::Cosmetics CosmeticManager::GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const {
    Cosmetics listing = m_cosmetics;
    if (onlyIncludeUnlocked) {
        std::erase_if(listing, [this](const Cosmetic& cosmetic) { return !HasUnlockedCosmetic(cosmetic->clientID); });
        // VIP cosmetics are offered whether or not they are unlocked. The filter above may have
        // removed them, so the missing ones are put back at the end, and the check avoids listing
        // one twice.
        for (const Cosmetic& vip : m_VIPCosmetics) {
            if (!Lists::Contains(listing, vip)) {
                listing.push_back(vip);
            }
        }
    }
    return listing;
}

CosmeticManager::Cosmetics CosmeticManager::GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const {
    Cosmetics listing = m_cosmetics;
    std::erase_if(listing, [&](const Cosmetic& cosmetic) {
        // A skipped cosmetic stays in even while it is locked. Unlike in GetAllCosmeticsInGame, a
        // VIP one gets no special treatment.
        return onlyIncludeUnlocked && !HasUnlockedCosmetic(cosmetic->clientID) &&
               !HasSkippedCosmetic(cosmetic->clientID);
    });
    return listing;
}

std::string CosmeticManager::ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const {
    return CosmeticIDAt(GetAllCosmeticsInGame(onlyIncludeUnlocked), index);
}

std::string CosmeticManager::ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const {
    return CosmeticIDAt(GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked), index);
}

int CosmeticManager::GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const {
    return IndexOfCosmetic(GetAllCosmeticsInGame(onlyIncludeUnlocked), GetClientIDOfCurrentCosmetic());
}

int CosmeticManager::GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const {
    return IndexOfCosmetic(GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked), GetClientIDOfCurrentCosmetic());
}

} // namespace pw
