#pragma once

#include "base/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace pw {

struct InstalledKeyboard {
    std::string languageID;
    std::string languageDisplayName;

    bool operator==(const InstalledKeyboard&) const = default;
};

/// What a device says of its owner's language, country and permissions. This base answers for one that says nothing.
class DeviceSettings {
public:
    static inline StaticEvent<const std::string&> RecievedCountryCodeNetwork;
    static inline StaticEvent<const std::string&> RecievedCountryCode;
    /// With whether tracking is allowed.
    static inline StaticEvent<bool> IDFAReceived;

    static void SendRecievedCountryCodeNetworkEvent(const std::string& code) { RecievedCountryCodeNetwork.Raise(code); }
    /// The nearest of the languages that games are usually translated into.
    static std::string GetLanguageCodeFromEngineSystemLanguage();

    virtual ~DeviceSettings() = default;

    virtual std::vector<InstalledKeyboard> GetKeyboards() const { return {{"en_GB", "English"}}; }
    /// In the form by which localisation files are named.
    virtual std::string GetLanguageCode() const { return "en_GB"; }
    virtual std::string GetRegion() const { return {}; }
    virtual void RequestProductLocale(std::string_view /*productID*/) { RecievedCountryCode.Raise("GB"); }
    virtual void RequestCountryCodeFromNetwork() {}

    virtual bool HasStoragePermission() const { return false; }
    virtual void RequestStoragePermision(std::string_view /*title*/, std::string_view /*body*/,
                                         std::string_view /*okay*/) {}

    virtual bool IsHardIDFAAvailable() const { return false; }
    virtual bool IsSoftIDFAAvailable() const { return false; }
    virtual void RequestIDFA() {}
    virtual void HandleIDFAResponseReceived(std::string_view /*status*/) {}
    virtual void SetAdvertiserTrackingEnabled(bool /*trackingEnabled*/) {}

    virtual float OSVersionNumberAsFloat() const { return 0; }
    virtual std::string ShortOSVersionNumber() const { return {}; }
};

} // namespace pw
