/*
 * Routes each read and write to the bucket that owns the key, and runs the start-up that makes
 * this possible. Initialise collects the buckets, indexes their keys, loads them and then migrates
 * old values. From then on the getters look in the bucket and, except for GetLong, fall back to a
 * preference of the same name, while the setters change only the bucket. SaveToDisk passes the
 * buckets on to the preference store, and Save also has that store write in the background.
 */
#include "core/save/SaveDataManager.h"

#include "base/ParseNumber.h"
#include "core/Ruzevore.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/save/KitBuckets.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

#include <algorithm>

namespace pw {
namespace {

// The fold runs from left to right, so the buckets are added in the order of the template
// arguments.
template <class... Bucket>
void AddBuckets(SaveDataManager& manager) {
    (manager.AddBucket(std::make_unique<Bucket>(), false), ...);
}

// Joins without a separator: "agreed_" and "7" give "agreed_7", and an empty sub-key leaves the
// key as it is.
std::string FullKey(std::string_view key, std::string_view subKey) {
    return std::string(key).append(subKey);
}

} // namespace

// The order matters. The index needs the final set of buckets, and the migration within
// LoadFromDisk reads and writes through the index. The delegate is used only while the buckets are
// created, and clearing it afterwards leaves no pointer to an object that may go away.
void SaveDataManager::Initialise(IDelegate* del) {
    m_delegate = del;
    CreateBuckets();
    m_delegate = nullptr;
    CreateBucketDictionary();
    LoadFromDisk();
}

void SaveDataManager::CreateBuckets() {
    AddBuckets<BucketDevice, BucketUseStats, BucketDebug, BucketGameCore, BucketCore, BucketAds, BucketGDPR,
               BucketProducts, BucketCrossPromotion, BucketXPromo, BucketAudio, BucketRating, BucketHaptic,
               BucketClientAB, BucketAnalyticsProviderLocalStorage, BucketAnalytics, BucketAttribution>(*this);
    // The game's buckets are gathered apart and added after the kit's, so one that reuses a bucket
    // key of the kit is discarded.
    Buckets projectBuckets;
    if (m_delegate) {
        m_delegate->CreateProjectBuckets(projectBuckets);
    }
    for (auto& bucket : projectBuckets) {
        AddBucket(std::move(bucket), false);
    }
}

// Takes ownership, and destroys the new bucket if it loses to one already there. The bucket must
// not be null. Its keys are registered later, by CreateBucketDictionary.
void SaveDataManager::AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket) {
    const auto rival = std::ranges::find(m_buckets, bucket->GetBucketKey(), &BucketBase::GetBucketKey);
    if (rival != m_buckets.end()) {
        if (!allowReplaceBucket) {
            return;
        }
        // The index holds plain pointers, so the entries of the old bucket must go before the
        // bucket itself is destroyed.
        std::erase_if(m_keyBucketDict, [&](const auto& entry) { return entry.second == rival->get(); });
        m_buckets.erase(rival);
    }
    m_buckets.push_back(std::move(bucket));
}

void SaveDataManager::CreateBucketDictionary() {
    for (const auto& bucket : m_buckets) {
        bucket->AddKeys(m_keyBucketDict);
    }
}

// Each bucket must be loaded before the first transfer, as a transfer may read from one bucket and
// write to another. Removal comes last because it deletes what the transfers read.
void SaveDataManager::LoadFromDisk() {
    std::ranges::for_each(m_buckets, &BucketBase::LoadFromDisk);
    TransferAnyDataBetweenBuckets();
    RemoveAnyOldKeys();
}

void SaveDataManager::TransferAnyDataBetweenBuckets() {
    for (const auto& bucket : m_buckets) {
        bucket->TransferAnyKeysToAnotherBucket(*this);
    }
}

void SaveDataManager::RemoveAnyOldKeys() {
    for (const auto& bucket : m_buckets) {
        bucket->RemoveAnyOldKeys(*this);
    }
}

// Expects the key without its sub-key; the joined form is not registered.
BucketBase* SaveDataManager::GetBucketForKey(Key key) const {
    const auto entry = m_keyBucketDict.find(key);
    return entry == m_keyBucketDict.end() ? nullptr : entry->second;
}

const Json* SaveDataManager::Find(Key key, Key subKey) const {
    const BucketBase* bucket = GetBucketForKey(key);
    return bucket ? bucket->GetValue(FullKey(key, subKey)) : nullptr;
}

/// Versions from before the buckets kept each value as a preference of its own, with no sub-key.
Json SaveDataManager::FindOrLegacy(Key key, Key subKey) const {
    // A value in the bucket wins, so an old preference counts only until the key is first set.
    if (const Json* value = Find(key, subKey)) {
        return *value;
    }
    const KeyValueStore::Values& preferences = Platform::Get().preferences.All();
    const auto legacy = preferences.find(key);
    // The owner is checked here too, so a preference that no bucket claims is not exposed.
    if (legacy == preferences.end() || !GetBucketForKey(key)) {
        return {};
    }
    return std::visit([](const auto& value) { return Json(value); }, legacy->second);
}

int SaveDataManager::GetInt(Key key, Key subKey, int defaultValue) const {
    // The decoder gives the lowest int as a 64-bit number.
    const std::optional<std::int64_t> value = FindOrLegacy(key, subKey).Integer();
    // A number outside the range of int gives the default rather than a wrapped value: 3000000000
    // is refused where int has 32 bits.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : defaultValue;
}

float SaveDataManager::GetFloat(Key key, Key subKey, float defaultValue) const {
    return static_cast<float>(FindOrLegacy(key, subKey).Number().value_or(defaultValue));
}

// Reads the text that SetLong writes and does not look at old preferences. Text that is no number
// gives 0, while a missing value or one of another type gives the default.
std::int64_t SaveDataManager::GetLong(Key key, Key subKey, std::int64_t defaultValue) const {
    const Json* value = Find(key, subKey);
    return value && value->Is<std::string>() ? ParseNumber<std::int64_t>(value->Text()).value_or(0) : defaultValue;
}

std::string SaveDataManager::GetString(Key key, Key subKey, std::string_view defaultValue) const {
    return FindString(key, subKey).value_or(std::string(defaultValue));
}

std::optional<std::string> SaveDataManager::FindString(Key key, Key subKey) const {
    const Json value = FindOrLegacy(key, subKey);
    return value.Is<std::string>() ? std::optional(value.Text()) : std::nullopt;
}

void SaveDataManager::SetValue(Key key, Key subKey, Json value) {
    if (BucketBase* bucket = GetBucketForKey(key)) {
        bucket->SetValue(FullKey(key, subKey), std::move(value));
    }
}

// A collection that could not be encoded leaves the earlier stored text in place.
void SaveDataManager::SetCollection(Key key, Key subKey, const std::optional<std::string>& text) {
    if (text) {
        SetString(key, subKey, *text);
    }
}

void SaveDataManager::DeleteKey(Key key, Key subKey) {
    if (BucketBase* bucket = GetBucketForKey(key)) {
        bucket->DeleteKey(FullKey(key, subKey));
    }
}

void SaveDataManager::DeleteAll() {
    std::ranges::for_each(m_buckets, &BucketBase::DeleteAll);
}

void SaveDataManager::SaveToDisk() {
    std::ranges::for_each(m_buckets, &BucketBase::SaveToDisk);
}

void SaveDataManager::Save() {
    // The buckets must reach the store first, or the background write would lack their latest
    // changes.
    SaveToDisk();
    KeyValueStore& preferences = Platform::Get().preferences;
    // A save in the background tells how it went by the time of the next one. The store goes on trying.
    if (preferences.IsFailing() && !std::exchange(m_hasToldProgressNotKept, true)) {
        // The exchange is reached only when the store is failing, so the flag is set by the first
        // such save and later ones in this run stay silent.
        Ruzevore::Core()->ShowPopUpInfo(
            {}, Ruzevore::Localisation()->GetLocalisedString(LocalisationKeys::PopupNoConnection_ProgressNotKept));
    }
    preferences.SaveInBackground();
}

void SaveDataManager::DoOnApplicationPause(bool pause) {
    if (pause) {
        Save();
    }
}

// An empty answer means that the bucket does not recognise the key. The first bucket that does
// decides, and a key unknown to all comes back unchanged.
std::string SaveDataManager::CutLegacyKey(std::string_view fullKey) const {
    for (const auto& bucket : m_buckets) {
        if (std::string key = bucket->CutLegacyKey(fullKey); !key.empty()) {
            return key;
        }
    }
    return std::string(fullKey);
}

} // namespace pw
