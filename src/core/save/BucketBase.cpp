/*
 * Keeps a bucket of saved values in memory and moves it to and from one preference string. Changes
 * only raise a flag, and SaveToDisk writes the bucket as JSON, compressed inside a small outer
 * table. Loading reverses those steps; if that fails, it turns to the store's earlier copy and
 * sets the unreadable value aside. Server data comes through the same decoding and fills gaps
 * without replacing local values.
 */
#include "core/save/BucketBase.h"

#include "base/Log.h"
#include "base/json/JsonCodec.h"
#include "core/utils/AppVersion.h"
#include "core/utils/Compression.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

#include <stdexcept>

namespace pw {
namespace {

std::optional<JsonTable> DecodeTable(std::string_view text) {
    Json decoded = JSON::JsonDecode(text);
    JsonTable* table = decoded.As<JsonTable>();
    // Valid JSON that is not a table, such as a bare number, is refused like broken text.
    return table ? std::optional(std::move(*table)) : std::nullopt;
}

/// A bucket is kept as a text; a value of another type is as damaged as a text that does not decode.
std::optional<JsonTable> DecodeStored(const KeyValueStore::Value& stored) {
    const std::string* text = std::get_if<std::string>(&stored);
    const std::optional<JsonTable> table = text ? DecodeTable(*text) : std::nullopt;
    return table ? BucketBase::BuildDecompressedData(*table) : std::nullopt;
}

// An empty text counts as nothing saved, not as damage, so it starts no recovery.
bool IsEmptyText(const KeyValueStore::Value& stored) {
    const std::string* text = std::get_if<std::string>(&stored);
    return text && text->empty();
}

} // namespace

void BucketBase::AddKeys(Registry& keyBucketDict) {
    for (const std::string_view key : m_keys) {
        // The registry keeps a plain pointer to this bucket, which must therefore outlive it. A
        // key listed twice in the same bucket throws as well.
        if (!keyBucketDict.emplace(key, this).second) {
            throw std::logic_error(fmt::format("the save key {} is in two buckets", key));
        }
    }
}

void BucketBase::SetValue(std::string key, Json value) {
    m_data.Set(std::move(key), std::move(value));
    m_needsSaveToDisk = true;
}

void BucketBase::DeleteKey(std::string_view key) {
    // Combined with the old flag, so removing an absent key does not cancel a change that still
    // waits to be saved.
    m_needsSaveToDisk |= m_data.Remove(key);
}

void BucketBase::DeleteAll() {
    m_data = {};
    // The stored text goes at once, without waiting for a save. The flag then makes the next
    // SaveToDisk write an empty bucket.
    Platform::Get().preferences.DeleteKey(m_bucketKey);
    m_needsSaveToDisk = true;
}

void BucketBase::SaveToDisk() {
    if (m_needsSaveToDisk) {
        Platform::Get().preferences.SetString(m_bucketKey, EncodeForStorage());
        // Cleared after the write, so an exception on the way leaves the change pending.
        m_needsSaveToDisk = false;
    }
}

void BucketBase::LoadFromDisk() {
    const KeyValueStore& preferences = Platform::Get().preferences;
    if (const auto stored = preferences.All().find(m_bucketKey); stored != preferences.All().end()) {
        if (!IsEmptyText(stored->second)) {
            std::optional<JsonTable> data = DecodeStored(stored->second);
            m_data = data ? *std::move(data) : TakeEarlierCopy(stored->second);
        }
    }
    // Runs in every case, even with nothing stored, so a subclass can rely on it for setting up
    // its data.
    ProcessDataFromDisk();
}

/// A save may have lost what this bucket held, but the store's copy from before may still have it. Either way the
/// store must keep that copy, and the text that cannot be read is kept beside the bucket.
JsonTable BucketBase::TakeEarlierCopy(const KeyValueStore::Value& unreadable) {
    KeyValueStore& preferences = Platform::Get().preferences;
    const auto earlier = preferences.Earlier().find(m_bucketKey);
    std::optional<JsonTable> data =
        earlier == preferences.Earlier().end() ? std::nullopt : DecodeStored(earlier->second);
    SetAside(unreadable, data.has_value());
    preferences.ReportDamage();
    // Else the next save would write the damaged text again.
    m_needsSaveToDisk |= data.has_value();
    // With no readable copy, the bucket starts empty and no save is requested here, so the stored
    // text stays until something else marks a change.
    return data.value_or(JsonTable());
}

JsonTable BucketBase::BuildCompressedData() const {
    return {{KEY_VERSION, AppVersion::GetApplicationVersion()},
            {KEY_COMPRESSED, true},
            {KEY_DATA, Compression::CompressStringGZip(EncodeData())}};
}

std::optional<JsonTable> BucketBase::BuildDecompressedData(const JsonTable& data) {
    const Json& compressed = data[KEY_COMPRESSED];
    // A missing mark is allowed and means the plain form, where the table itself is the data. A
    // mark of another type, such as the text "true", means damage.
    if (!compressed.Is<bool>() && !compressed.IsNull()) {
        return std::nullopt;
    }
    if (!compressed.Or(false)) {
        return data;
    }
    const std::optional<std::string> text = Compression::DecompressStringGZip(data[KEY_DATA].Text());
    return text ? DecodeTable(*text) : std::nullopt;
}

void BucketBase::HandleServerData(const JsonTable& data) {
    const std::optional<JsonTable> table = BuildDecompressedData(data);
    // Damaged server data changes nothing, and the subclass hook is not called.
    if (!table) {
        return;
    }
    for (const auto& [key, value] : *table) {
        // Local values win: with {a: 5} here and {a: 1, b: 2} from the server, the result is {a:
        // 5, b: 2}.
        if (!m_data.Contains(key) && !m_keysToIgnoreOnServerLoad.contains(key)) {
            SetValue(key, value);
        }
    }
    // The hook receives the whole table, including keys skipped above, so a subclass can merge
    // those by its own rule.
    HandleBucketServerData(*table);
}

void BucketBase::CompareKeysGreater(const JsonTable& serverData, std::string_view param, std::string_view append) {
    const std::string key = std::string(param).append(append);
    const int* theirs = serverData[key].As<int>();
    const int* ours = m_data[key].As<int>();
    // Both sides must hold an integer. With 4 here and 7 on the server the value becomes 7; if
    // either is missing or of another type, nothing changes.
    if (theirs && ours && *theirs > *ours) {
        SetValue(key, *theirs);
    }
}

std::string BucketBase::EncodeData() const {
    if (std::optional<std::string> text = JSON::JsonEncode(m_data)) {
        return *std::move(text);
    }
    // JSON has no NaN or infinity, and one such number must not cost the other values.
    JsonTable writable;
    for (const auto& [key, value] : m_data) {
        // Each top-level value is tried alone: {a: 1, b: NaN, c: 3} is written as {a: 1, c: 3}. A
        // nested table with one such number is left out whole, while the data in memory keeps
        // everything.
        if (JSON::JsonEncode(value)) {
            writable.Set(key, value);
        }
    }
    return JSON::JsonEncode(writable).value();
}

std::string BucketBase::EncodeForStorage() const {
    try {
        return JSON::JsonEncode(BuildCompressedData()).value();
    } catch (const std::exception&) {
        // If compressing or encoding the outer table throws, the plain table is stored instead. It
        // can be loaded again because BuildDecompressedData accepts data without the compressed
        // mark.
        return EncodeData();
    }
}

void BucketBase::SetAside(const KeyValueStore::Value& unreadable, bool isRecovered) const {
    const std::string key = m_bucketKey + UNREADABLE_SUFFIX;
    Log::Warning("the saved bucket {} cannot be read, {}; its text is kept as {}", m_bucketKey,
                 isRecovered ? "so it is taken from the copy from before"
                             : "nor can the copy from before, so it starts empty",
                 key);
    // The stored value may be of any type the store supports, so it is formatted as text. There is
    // one such key for each bucket, so later damage overwrites what was set aside before.
    Platform::Get().preferences.SetString(
        key, std::visit([](const auto& value) { return fmt::format("{}", value); }, unreadable));
}

} // namespace pw
