#pragma once

#include "base/Callback.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// What does not change about the device during a run.
struct DeviceFacts {
    std::string model;
    std::string operatingSystem;
    std::string processorType;
    int memoryMegabytes = 0;
    /// 0 when unknown.
    float screenDpi = 0;
    /// "n/a" when the device will not tell.
    std::string uniqueIdentifier = "n/a";
    /// A tag such as "en-GB", "fr" or "zh-Hant-TW".
    std::string language;
    /// A code such as "GB"; empty when unknown.
    std::string country;
    /// The locale of each installed keyboard, such as "en_GB".
    std::vector<std::string> keyboards;
};

struct AdvertisingId {
    /// All zeros and dashes when the player has limited tracking.
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

/// The phone itself: what it is, and what it lets the game do.
class Device {
public:
    static constexpr std::string_view STORAGE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";

    virtual ~Device() = default;

    virtual const DeviceFacts& Facts() const = 0;
    /// The name of a tag's language, without its region: "English" for "en-GB". None for an unknown language.
    virtual std::optional<std::string> LanguageName(std::string_view tag) const = 0;

    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;

    /// Answers in a later frame.
    virtual void RequestAdvertisingId(Callback<const AdvertisingId&> answer) = 0;
    virtual void Poll() = 0;
};

} // namespace pw
