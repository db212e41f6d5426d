#pragma once

#include "base/json/Json.h"
#include "platform/KeyValueStore.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Declares a bucket whose keys are each written once. `LIST(KEY)` calls `KEY(NAME, "spelling")` for each key; every
/// one becomes a constant of the bucket and is owned by it.
#define PW_BUCKET(Type, bucketKey, LIST)                                                                               \
    struct Type : ::pw::BucketBase {                                                                                   \
        static constexpr std::string_view BUCKET_KEY = bucketKey;                                                      \
        LIST(PW_BUCKET_CONSTANT)                                                                                       \
        Type() : BucketBase(BUCKET_KEY, {LIST(PW_BUCKET_NAME)}) {}                                                     \
    }
#define PW_BUCKET_CONSTANT(NAME, spelling) static constexpr std::string_view NAME = spelling;
#define PW_BUCKET_NAME(NAME, spelling) NAME,

namespace pw {

class SaveDataManager;

/// A table of saved values that is stored as one preference string. A subclass declares the keys that it owns, and may
/// migrate old ones.
class BucketBase {
public:
    using Registry = std::map<std::string, BucketBase*, std::less<>>;

    static constexpr const char* KEY_VERSION = "version";
    static constexpr const char* KEY_COMPRESSED = "compressed";
    static constexpr const char* KEY_DATA = "data";
    /// Added to the bucket key, this names the preference that keeps a text which could not be loaded.
    static constexpr const char* UNREADABLE_SUFFIX = "_UNREADABLE";

    virtual ~BucketBase() = default;

    const std::string& GetBucketKey() const { return m_bucketKey; }
    /// Throws when another bucket has one of the keys already.
    void AddKeys(Registry& keyBucketDict);

    /// These take full keys: a key followed by its sub-key. None when there is no such value.
    const Json* GetValue(std::string_view key) const { return m_data.Find(key); }
    void SetValue(std::string key, Json value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    const JsonTable& GetData() const { return m_data; }

    /// Updates the preference when anything has changed; it does not flush the store.
    void SaveToDisk();
    /// A stored bucket that cannot be read is taken from the store's copy from before when that one reads.
    void LoadFromDisk();

    JsonTable GetCompressedData() const { return BuildCompressedData(); }
    JsonTable BuildCompressedData() const;
    /// Takes the compressed form or the plain one. None when it is damaged.
    static std::optional<JsonTable> BuildDecompressedData(const JsonTable& data);

    /// Takes from the server's copy only what is missing here.
    void HandleServerData(const JsonTable& data);
    void SetRecievedServerDataFlag(bool recieved) { m_recievedRecentServerData = recieved; }
    bool GetRecievedServerDataFlag() const { return m_recievedRecentServerData; }

    virtual void TransferAnyKeysToAnotherBucket(SaveDataManager& /*saveData*/) {}
    virtual void RemoveAnyOldKeys(SaveDataManager& /*saveData*/) {}
    virtual void HandleLegacyServerData(const JsonTable& /*data*/) {}
    /// Empty when this bucket does not know the key.
    virtual std::string CutLegacyKey(std::string_view /*fullKey*/) const { return {}; }
    /// Merges a counter by keeping the greater value.
    virtual void CompareKeysGreater(const JsonTable& serverData, std::string_view param, std::string_view append);

protected:
    BucketBase(std::string_view bucketKey, std::vector<std::string_view> keys)
        : m_bucketKey(bucketKey), m_keys(std::move(keys)) {}

    virtual void ProcessDataFromDisk() {}
    virtual void HandleBucketServerData(const JsonTable& /*data*/) {}

    std::set<std::string, std::less<>> m_keysToIgnoreOnServerLoad;

private:
    std::string EncodeData() const;
    std::string EncodeForStorage() const;
    JsonTable TakeEarlierCopy(const KeyValueStore::Value& unreadable);
    void SetAside(const KeyValueStore::Value& unreadable, bool isRecovered) const;

    std::string m_bucketKey;
    std::vector<std::string_view> m_keys;
    JsonTable m_data;
    bool m_needsSaveToDisk = false;
    bool m_recievedRecentServerData = false;
};

} // namespace pw
