/*
 * Numbers each change of a currency or item balance, keeps it in memory and in the preferences,
 * and uploads the pending ones when they fall due. New changes enter through AddMutation, which
 * checks the cap when offline, merges or appends, and may then send. RequestSendToServer saves the
 * preferences before it uploads, and OnUploaded removes what the back-end has acknowledged.
 * Records whose upload fails stay pending and go out with a later one. Initialise has to run
 * first, since it restores the two counters on which the numbering rests.
 */
#include "backend/economy/journal/MutationHistoryManager.h"

#include "backend/cache/ResponseObjectHandler.h"
#include "backend/economy/MarketEvents.h"
#include "backend/economy/journal/MutationHistoryData.h"
#include "backend/economy/journal/PartialOnlineData.h"
#include "base/Log.h"
#include "base/ParseNumber.h"
#include "core/Ruzevore.h"
#include "core/utils/TimeUtils.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "platform/Reachability.h"
#include "settings/GameSettings.h"

namespace pw {
namespace {

KeyValueStore& JournalStore() {
    return Platform::Get().preferences;
}

std::string RecordKey(int index) {
    return fmt::format("{}{}", MutationHistoryManager::TRANSACTION, index);
}

void StoreRecord(const Mutation& record) {
    JournalStore().SetString(RecordKey(record.mutationIndex), record.ToJson());
}

} // namespace

void MutationHistoryManager::Initialise() {
    if (const auto settings = Ruzevore::GameSettings()->GetGameSettings();
        settings && settings->mutationHistorySettings) {
        // The settings can raise these limits but not lower them: a time-out of 5000 still gives
        // 10000, while 30000 is taken as it is.
        m_timeOutMax = std::max(settings->mutationHistorySettings->defaultTimeOut, DEFAULT_TIMEOUT);
        m_mutationCountMax = std::max(settings->mutationHistorySettings->defaultPositiveMutationsCount,
                                      DEFAULT_POSITIVE_MUTATIONS_COUNT);
    }
    Load();
    RequestSendToServer(true);
}

/// Walks the keys and not the indices, which a damaged counter could make billions of.
void MutationHistoryManager::Load() {
    const KeyValueStore& store = JournalStore();
    m_currentMutationIndex = store.GetInt(MUTATION_INDEX, 1);
    m_lastMutationIndexSent = store.GetInt(LAST_MUTATION_INDEX, 0);
    for (const auto& [key, value] : store.All()) {
        const auto index =
            key.starts_with(TRANSACTION) ? ParseNumber<int>(key.substr(TRANSACTION.size())) : std::nullopt;
        // With 4 as the last acknowledged index and 8 as the next free one, only records 5, 6 and
        // 7 are loaded.
        if (index && *index > m_lastMutationIndexSent && *index < m_currentMutationIndex) {
            LoadRecord(*index, store.GetString(key));
        }
    }
}

void MutationHistoryManager::LoadRecord(int index, const std::string& text) {
    const std::optional<Mutation> record = Mutation::FromJson(text);
    if (!record || record->mutationIndex != index) {
        Log::Warning("record {} of the economy's journal is damaged, and is skipped", index);
    } else if (!record->type.empty()) {
        m_pending.emplace(index, *record);
    }
}

bool MutationHistoryManager::DoBankTransaction(const std::string& currencyId, int amount) {
    return amount != 0 && AddMutation(ObjectType::BANK, TYPE_TRANSACTION, currencyId, amount, std::nullopt);
}

bool MutationHistoryManager::DoInventoryTransaction(const std::string& inventoryCode, int amount) {
    return amount != 0 && AddMutation(ObjectType::INVENTORY, TYPE_TRANSACTION, inventoryCode, amount, std::nullopt);
}

bool MutationHistoryManager::AddMutation(ObjectType type, const std::string& mutationType, const std::string& objectKey,
                                         int amount, const std::optional<std::string>& description) {
    Mutation change{
        .amount = amount, .type = mutationType, .description = description, .objectType = type, .objectKey = objectKey};
    // Read once, so that the cap check and the upload below act on the same state of the network.
    const bool isOnline = Platform::Get().reachability.IsReachable();
    if (!isOnline && ExceedsCap(change)) {
        return false;
    }
    AddMutationInternal(std::move(change));
    if (isOnline) {
        RequestSendToServer(false);
    }
    // Has to come before the event, so that a listener that asks for the pending sum gets the new
    // one.
    Recalculate({type, objectKey});
    if (type == ObjectType::BANK) {
        MarketEvents::SendEventCurrencyUpdate();
    }
    return true;
}

int MutationHistoryManager::GetMutationCap(const std::string& key, ObjectType type) const {
    const auto cap = m_caps.find({type, key});
    return cap == m_caps.end() ? 0 : cap->second;
}

// With a cap of 100 and a pending sum of 80, a gain of 20 passes and one of 21 is refused.
// Spending always passes.
bool MutationHistoryManager::ExceedsCap(const Mutation& change) const {
    const int cap = GetMutationCap(change.objectKey, change.objectType);
    return cap != 0 && change.amount > 0 && Sum({change.objectType, change.objectKey}) + change.amount > cap;
}

void MutationHistoryManager::AddMutationInternal(Mutation change) {
    const bool isSpending = change.amount < 0;
    if (!TryMerge(change)) {
        Append(std::move(change));
    }
    // Spending is due at once, while gains wait for enough new records or for the time-out. Merged
    // gains do not count, as only Append raises the counter.
    if (isSpending || m_positiveMutationCount >= m_mutationCountMax || TimeOut()) {
        m_positiveMutationCount = 0;
        m_canSendToServer = true;
        m_lastMutation.reset();
    }
}

// Adds a currency gain to the newest record if that is still open and has the same currency and
// type: gains of 5 and 3 become one record of 8 under the first one's index.
bool MutationHistoryManager::TryMerge(const Mutation& change) {
    if (change.objectType != ObjectType::BANK || change.amount < 0 || !m_lastMutation ||
        !m_pending.contains(*m_lastMutation)) {
        return false;
    }
    Mutation& target = m_pending.at(*m_lastMutation);
    const bool isAlike =
        target.objectType == ObjectType::BANK && target.objectKey == change.objectKey && target.type == change.type;
    // Added in 64 bits, so a total that would overflow an int is noticed and the gain gets a
    // record of its own.
    if (!isAlike || !std::in_range<int>(std::int64_t{target.amount} + change.amount)) {
        return false;
    }
    target.amount += change.amount;
    // Two gains without a description end up as "none;", since Append has already put "none" into
    // the first.
    target.description = target.description.value_or("") + ';' + change.description.value_or("");
    StoreRecord(target);
    return true;
}

void MutationHistoryManager::Append(Mutation record) {
    record.mutationIndex = m_currentMutationIndex++;
    if (record.objectType == ObjectType::BANK && !record.description) {
        record.description = "none";
    }
    StoreRecord(record);
    JournalStore().SetInt(MUTATION_INDEX, m_currentMutationIndex);
    SetLastMutation(record);
    ++m_positiveMutationCount;
    // A record without a type uses up an index and is stored, but is never uploaded or summed.
    if (!record.type.empty()) {
        m_pending.emplace(record.mutationIndex, record);
    }
}

// The time stamp starts at 0, so until a first upload in this run each change counts as timed out.
bool MutationHistoryManager::TimeOut() const {
    return TimeUtils::GetEpochTimeMills() - m_timeStamp > m_timeOutMax;
}

void MutationHistoryManager::RequestSendToServer(bool force) {
    // The exchange stands first so that a forced upload clears the flag too.
    const bool isDue = std::exchange(m_canSendToServer, false) || force;
    // Saved first: were the game killed, the next run would reuse the indices, and the back-end drop those records.
    if (!isDue || m_pending.empty() || !JournalStore().Save()) {
        return;
    }
    m_timeStamp = TimeUtils::GetEpochTimeMills();
    m_lastMutation.reset();

    std::vector<Mutation> records;
    for (const auto& [index, record] : m_pending) {
        records.push_back(record);
    }
    // Read before the records are moved into the request. The map is ordered by index, so the last
    // one is the highest.
    const int highestSent = records.back().mutationIndex;
    PartialOnlineData::Send(
        {std::move(records), {PartialOnlineData::BANK_OBJECT, PartialOnlineData::INVENTORY_OBJECT}}, {},
        {this, [this, highestSent](const ResponseObjectHandler* answer) { OnUploaded(*answer, highestSent); }});
}

/// The cached balances now include the records, so the cache and the shortened journal go to disk together.
void MutationHistoryManager::OnUploaded(const ResponseObjectHandler& answer, int highestSent) {
    Ruzevore::Server()->WriteOutCache();
    if (const auto receipt = answer.GetHitFromIndex<MutationHistoryData>(0)) {
        // If 12 was the highest sent, a receipt of 15 clears up to 12, and one of 9 leaves 10 to
        // 12 pending.
        ClearQueue(std::min(receipt->currentMutationIndex, highestSent));
        JournalStore().Save();
        // Sends again only if a change fell due in the meantime, as one made offline does when its
        // flag stays set.
        RequestSendToServer(false);
    }
}

void MutationHistoryManager::ClearQueue(int untilMutationIndex) {
    m_lastMutationIndexSent = untilMutationIndex;
    JournalStore().SetInt(LAST_MUTATION_INDEX, untilMutationIndex);
    while (!m_pending.empty() && m_pending.begin()->first <= untilMutationIndex) {
        JournalStore().DeleteKey(RecordKey(m_pending.begin()->first));
        m_pending.erase(m_pending.begin());
    }
    // The removed records may have counted in any of the sums, so each is worked out anew when
    // next asked for.
    m_sums.clear();
}

std::int64_t MutationHistoryManager::Sum(const Account& account) const {
    std::int64_t sum = 0;
    for (const auto& [index, record] : m_pending) {
        if (record.objectType == account.first && record.objectKey == account.second) {
            sum += record.amount;
        }
    }
    return sum;
}

std::int64_t MutationHistoryManager::CachedSum(const Account& account) {
    const auto cached = m_sums.find(account);
    return cached == m_sums.end() ? Recalculate(account) : cached->second;
}

} // namespace pw
