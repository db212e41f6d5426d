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
    return table ? std::optional(std::move(*table)) : std::nullopt;
}

} // namespace

void BucketBase::AddKeys(Registry& keyBucketDict) {
    for (const std::string_view key : m_keys) {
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
    m_needsSaveToDisk |= m_data.Remove(key);
}

void BucketBase::DeleteAll() {
    m_data = {};
    Platform::Get().preferences.DeleteKey(m_bucketKey);
    m_needsSaveToDisk = true;
}

void BucketBase::SaveToDisk() {
    if (m_needsSaveToDisk) {
        Platform::Get().preferences.SetString(m_bucketKey, EncodeForStorage());
        m_needsSaveToDisk = false;
    }
}

void BucketBase::LoadFromDisk() {
    if (const std::string text = Platform::Get().preferences.GetString(m_bucketKey); !text.empty()) {
        const std::optional<JsonTable> stored = DecodeTable(text);
        const std::optional<JsonTable> data = stored ? BuildDecompressedData(*stored) : std::nullopt;
        if (!data) {
            SetAside(text);
        }
        m_data = data.value_or(JsonTable());
    }
    ProcessDataFromDisk();
}

JsonTable BucketBase::BuildCompressedData() const {
    return {{KEY_VERSION, AppVersion::GetApplicationVersion()},
            {KEY_COMPRESSED, true},
            {KEY_DATA, Compression::CompressStringGZip(EncodeData())}};
}

std::optional<JsonTable> BucketBase::BuildDecompressedData(const JsonTable& data) {
    if (!data[KEY_COMPRESSED].Or(false)) {
        return data;
    }
    const std::optional<std::string> text = Compression::DecompressStringGZip(data[KEY_DATA].Text());
    return text ? DecodeTable(*text) : std::nullopt;
}

void BucketBase::HandleServerData(const JsonTable& data) {
    const std::optional<JsonTable> table = BuildDecompressedData(data);
    if (!table) {
        return;
    }
    for (const auto& [key, value] : *table) {
        if (!m_data.Contains(key) && !m_keysToIgnoreOnServerLoad.contains(key)) {
            SetValue(key, value);
        }
    }
    HandleBucketServerData(*table);
}

void BucketBase::CompareKeysGreater(const JsonTable& serverData, std::string_view param, std::string_view append) {
    const std::string key = std::string(param).append(append);
    const int* theirs = serverData[key].As<int>();
    const int* ours = m_data[key].As<int>();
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
        return EncodeData();
    }
}

void BucketBase::SetAside(std::string_view unreadable) const {
    const std::string key = m_bucketKey + UNREADABLE_SUFFIX;
    Log::Warning("the saved bucket {} cannot be read and starts empty; its text is kept as {}", m_bucketKey, key);
    Platform::Get().preferences.SetString(key, unreadable);
}

} // namespace pw
