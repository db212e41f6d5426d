/*
 * Returns the first name, in the caller's order, that is the MAX provider and can be used, or
 * nothing.
 */
#include "ads/providers/AdsProviderChecker.h"

#include "ads/providers/AdsProviderMAX.h"

namespace pw {

std::optional<std::string> AdsProviderChecker::GetAvailableProvider(const std::vector<std::string>& providers) {
    for (const std::string& name : providers) {
        if (name == AdsProviderMAX::PROVIDER_NAME && AdsProviderMAX::CanUseProvider()) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace pw
