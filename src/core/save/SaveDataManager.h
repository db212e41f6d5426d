#pragma once

#include "base/Tracked.h"
#include "core/save/BucketBase.h"
#include "core/save/SavedCollections.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// All saved progress: typed values, addressed by a key and an optional sub-key, in the bucket that owns the key. A key
/// that no bucket owns stores nothing, and a value that is read as another type gives the default. Changes stay in
/// memory until a save.
class SaveDataManager : public Tracked {
public:
    using Buckets = std::vector<std::unique_ptr<BucketBase>>;
    using Key = std::string_view;

    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void CreateProjectBuckets(Buckets& bucketsToAdd) = 0;
    };

    /// Creates, loads and migrates the buckets. Without a delegate there are only the kit's.
    void Initialise(IDelegate* del);

    int GetInt(Key key, Key subKey, int defaultValue) const;
    bool GetBool(Key key, Key subKey, bool defaultValue) const { return GetInt(key, subKey, defaultValue) == 1; }
    float GetFloat(Key key, Key subKey, float defaultValue) const;
    std::int64_t GetLong(Key key, Key subKey, std::int64_t defaultValue) const;
    std::string GetString(Key key, Key subKey, std::string_view defaultValue) const;
    /// Tells an absent text from an empty one.
    std::optional<std::string> FindString(Key key, Key subKey) const;

    void SetInt(Key key, Key subKey, int value) { SetValue(key, subKey, value); }
    void SetBool(Key key, Key subKey, bool value) { SetInt(key, subKey, value ? 1 : 0); }
    void SetFloat(Key key, Key subKey, float value) { SetValue(key, subKey, value); }
    void SetLong(Key key, Key subKey, std::int64_t value) { SetValue(key, subKey, std::to_string(value)); }
    void SetString(Key key, Key subKey, std::string_view value) { SetValue(key, subKey, value); }

    template <class T>
    std::vector<T> GetList(Key key, Key subKey) const {
        std::vector<T> list;
        for (const Json& element : SavedCollections::DecodeList(GetString(key, subKey, ""))) {
            list.push_back(SavedCollections::ToElement<T>(element));
        }
        return list;
    }

    template <class T>
    void SetList(Key key, Key subKey, const std::vector<T>& list) {
        SetCollection(key, subKey, SavedCollections::EncodeList(JsonList(list.begin(), list.end())));
    }

    template <class K, class V>
    std::map<K, V> GetDictionary(Key key, Key subKey) const {
        std::map<K, V> dictionary;
        for (const auto& [name, value] : SavedCollections::DecodeDictionary(GetString(key, subKey, ""))) {
            dictionary.emplace(SavedCollections::ToElement<K>(name), SavedCollections::ToElement<V>(value));
        }
        return dictionary;
    }

    template <class K, class V>
    void SetDictionary(Key key, Key subKey, const std::map<K, V>& dictionary) {
        JsonList names;
        JsonList values;
        for (const auto& [name, value] : dictionary) {
            names.emplace_back(name);
            values.emplace_back(value);
        }
        SetCollection(key, subKey, SavedCollections::EncodeDictionary(names, values));
    }

    void DeleteKey(Key key, Key subKey);
    void DeleteAll();

    /// Hands the changed buckets to the preference store.
    void SaveToDisk();
    /// Also flushes the store, which waits for the disk away from this thread. A pause or quit of the application
    /// waits for it. The first save of a run that finds progress not being kept tells the player so.
    void Save();
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit() { Save(); }

    /// Of two buckets with the same bucket key the first stays, unless the second may replace it.
    void AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket);
    BucketBase* GetBucketForKey(Key key) const;
    std::string CutLegacyKey(std::string_view fullKey) const;
    void RemoveAnyOldKeys();
    virtual bool WantsServerTransfer() const { return false; }

protected:
    virtual void CreateBuckets();
    virtual void TransferAnyDataBetweenBuckets();

private:
    void CreateBucketDictionary();
    void LoadFromDisk();
    const Json* Find(Key key, Key subKey) const;
    Json FindOrLegacy(Key key, Key subKey) const;
    void SetValue(Key key, Key subKey, Json value);
    void SetCollection(Key key, Key subKey, const std::optional<std::string>& text);

    IDelegate* m_delegate = nullptr; // only while it initialises
    BucketBase::Registry m_keyBucketDict;
    Buckets m_buckets;
    bool m_hasToldProgressNotKept = false;
};

} // namespace pw
