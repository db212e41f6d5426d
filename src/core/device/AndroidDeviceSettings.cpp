/*
 * Answers from the facts and permissions that the platform's device reports, reshaping its
 * language tags into the codes used by localisation files.
 */
#include "core/device/AndroidDeviceSettings.h"

#include "base/text/Strings.h"
#include "platform/Device.h"
#include "platform/Platform.h"

#include <optional>

namespace pw {

std::vector<InstalledKeyboard> AndroidDeviceSettings::GetKeyboards() const {
    const Device& device = Platform::Get().device;
    std::vector<InstalledKeyboard> keyboards;
    for (const std::string& locale : device.Facts().keyboards) {
        // Turns "en_GB" into "en-GB", the form used for the name lookup and kept as the keyboard's
        // id.
        const std::string language = Strings::Replace(locale, "_", "-");
        // Keyboards with an empty locale, or a language the device cannot name, are left out.
        if (const std::optional<std::string> name = language.empty() ? std::nullopt : device.LanguageName(language)) {
            keyboards.push_back({language, *name});
        }
    }
    return keyboards;
}

std::string AndroidDeviceSettings::GetLanguageCode() const {
    const std::string& code = Platform::Get().device.Facts().language;
    // Chinese is told apart by script, not country: "zh-Hant-TW" gives "zh_Hant".
    if (Strings::Contains(code, CHINESE)) {
        return Strings::Contains(code, TRADITIONAL) ? TRADITIONAL_CHINESE : SIMPLIFIED_CHINESE;
    }
    const std::vector<std::string> parts = Strings::Split(code, '-');
    // Only the first two parts count: "pt-BR" gives "pt_BR", while "en" passes unchanged.
    return parts.size() > 1 ? parts[0] + "_" + parts[1] : code;
}

std::string AndroidDeviceSettings::GetRegion() const {
    return Platform::Get().device.Facts().country;
}

bool AndroidDeviceSettings::HasStoragePermission() const {
    return Platform::Get().device.HasPermission(Device::STORAGE_PERMISSION);
}

// The texts go unused, and nothing is returned; HasStoragePermission tells the outcome.
void AndroidDeviceSettings::RequestStoragePermision(std::string_view /*title*/, std::string_view /*body*/,
                                                    std::string_view /*okay*/) {
    Platform::Get().device.RequestPermission(Device::STORAGE_PERMISSION);
}

} // namespace pw
