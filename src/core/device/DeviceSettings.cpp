/*
 * Maps the device's language tag to a localisation code, with "en_GB" for what the table lacks.
 */
#include "core/device/DeviceSettings.h"

#include "platform/Device.h"
#include "platform/Platform.h"

#include <algorithm>
#include <map>

namespace pw {

std::string DeviceSettings::GetLanguageCodeFromEngineSystemLanguage() {
    static const std::map<std::string, std::string> CODES = {
        {"ar", "ar"},         {"da", "da"},           {"de", "de"},         {"es", "es"}, {"fr", "fr"},
        {"it", "it"},         {"ja", "ja"},           {"ko", "ko"},         {"nl", "nl"}, {"pl", "pl"},
        {"pt", "pt_BR"},      {"ru", "ru"},           {"sv", "sv"},         {"tr", "tr"}, {"zh-Hans", "zh_Hans"},
        {"zh-CN", "zh_Hans"}, {"zh-Hant", "zh_Hant"}, {"zh-TW", "zh_Hant"},
    };
    // The added hyphen makes keys match whole parts: "pt-PT" matches "pt" and gives "pt_BR", but
    // "arn" does not match "ar". A bare "zh" matches nothing and gives "en_GB".
    const std::string tag = Platform::Get().device.Facts().language + "-";
    const auto match =
        std::ranges::find_if(CODES, [&](const auto& entry) { return tag.starts_with(entry.first + "-"); });
    return match == CODES.end() ? "en_GB" : match->second;
}

} // namespace pw
