#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pw {

/// Picks from a waterfall of provider names.
namespace AdsProviderChecker {

/// The first name of a provider that this build has and can use.
std::optional<std::string> GetAvailableProvider(const std::vector<std::string>& providers);

} // namespace AdsProviderChecker

} // namespace pw
