/*
 * Overrides the base's fixed answers with the device's own; what it leaves alone, such as the
 * advertising id queries, keeps the base's refusal.
 */
#pragma once

#include "core/device/DeviceSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// The answers of a phone.
class AndroidDeviceSettings : public DeviceSettings {
public:
    std::vector<InstalledKeyboard> GetKeyboards() const override;
    std::string GetLanguageCode() const override;
    std::string GetRegion() const override;
    // The product plays no part. The event is raised within the call, so listeners must subscribe
    // beforehand.
    void RequestProductLocale(std::string_view /*productID*/) override { RecievedCountryCode.Raise(GetRegion()); }
    bool HasStoragePermission() const override;
    void RequestStoragePermision(std::string_view title, std::string_view body, std::string_view okay) override;

private:
    // This and the next are searched for in the device's tag; the last two are results.
    static constexpr const char* CHINESE = "zh";
    static constexpr const char* TRADITIONAL = "Hant";
    static constexpr const char* TRADITIONAL_CHINESE = "zh_Hant";
    static constexpr const char* SIMPLIFIED_CHINESE = "zh_Hans";
};

} // namespace pw
