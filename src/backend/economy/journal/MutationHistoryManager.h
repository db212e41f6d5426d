#pragma once

#include "backend/economy/journal/Mutation.h"
#include "base/Tracked.h"

#include <cstdint>
#include <map>

namespace pw {

class ResponseObjectHandler;

/// The journal of the changes that the back-end has yet to acknowledge, kept in the preferences. It uploads all of them
/// each time; the back-end tells by its index whether it has seen a record. So a record never changes once it has been
/// sent, and an index is never used twice.
class MutationHistoryManager : public Tracked {
public:
    using Mutation = pw::Mutation;
    using ObjectType = Mutation::ObjectType;

    static constexpr const char* MUTATION_INDEX = "transhist_transaction_id";
    static constexpr const char* LAST_MUTATION_INDEX = "last_transhist_transaction_id";
    static constexpr std::string_view TRANSACTION = "transhist_transaction_";
    static constexpr const char* TYPE_TRANSACTION = "transaction";
    static constexpr int DEFAULT_TIMEOUT = 10000; // milliseconds
    static constexpr int DEFAULT_POSITIVE_MUTATIONS_COUNT = 10;

    /// Loads what earlier runs left, and uploads it.
    void Initialise();

    /// False when nothing was recorded.
    bool DoBankTransaction(const std::string& currencyId, int amount);
    bool DoInventoryTransaction(const std::string& inventoryCode, int amount);
    bool AddMutation(ObjectType type, const std::string& mutationType, const std::string& objectKey, int amount,
                     const std::optional<std::string>& description);

    /// The pending sums. The first two are cached, and the next two renew that cache.
    std::int64_t GetBankMutation(const std::string& currencyId) { return CachedSum({ObjectType::BANK, currencyId}); }
    std::int64_t GetInventoryMutation(const std::string& inventoryCode) {
        return CachedSum({ObjectType::INVENTORY, inventoryCode});
    }
    std::int64_t CalculateBankMutation(const std::string& currencyId) {
        return Recalculate({ObjectType::BANK, currencyId});
    }
    std::int64_t CalculateInventoryMutation(const std::string& inventoryCode) {
        return Recalculate({ObjectType::INVENTORY, inventoryCode});
    }
    std::int64_t GetInventoryItemBalance(const std::string& code) const { return Sum({ObjectType::INVENTORY, code}); }

    /// Without a network, a gain that would lift the pending sum above its cap is refused. A cap of 0 is none.
    int GetMutationCap(const std::string& key, ObjectType type) const;
    void SetMutationCap(const std::string& key, ObjectType type, int newCap) { m_caps[{type, key}] = newCap; }

    /// Lets further gains merge into that pending record, which must not have been sent.
    void SetLastMutation(const Mutation& mutation) { m_lastMutation = mutation.mutationIndex; }
    /// Whether the last upload is so long ago that the next change brings another.
    bool TimeOut() const;
    /// Forgets the records up to and including that one.
    void ClearQueue(int untilMutationIndex);

private:
    using Account = std::pair<ObjectType, std::string>;

    void Load();
    void LoadRecord(int index, const std::string& text);
    bool ExceedsCap(const Mutation& change) const;
    void AddMutationInternal(Mutation change);
    bool TryMerge(const Mutation& change);
    void Append(Mutation record);
    void RequestSendToServer(bool force);
    void OnUploaded(const ResponseObjectHandler& answer, int highestSent);

    std::int64_t Sum(const Account& account) const;
    std::int64_t CachedSum(const Account& account);
    std::int64_t Recalculate(const Account& account) { return m_sums[account] = Sum(account); }

    /// By index.
    std::map<int, Mutation> m_pending;
    std::map<Account, std::int64_t> m_sums;
    std::map<Account, int> m_caps;
    /// The newest record's index, while gains may still merge into it.
    std::optional<int> m_lastMutation;
    /// The highest index that was acknowledged.
    int m_lastMutationIndexSent = 0;
    int m_currentMutationIndex = 1;
    std::int64_t m_timeStamp = 0;
    bool m_canSendToServer = false;
    int m_positiveMutationCount = 0;
    int m_timeOutMax = DEFAULT_TIMEOUT;
    int m_mutationCountMax = DEFAULT_POSITIVE_MUTATIONS_COUNT;
};

} // namespace pw
