#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pw {

/// The version by which saves and the back-end know this build.
namespace AppVersion {

/// In epoch milliseconds.
inline constexpr std::int64_t BUILD_TIME = 1645121083086;

std::string GetApplicationVersion();
/// Cut, or padded with zeros, to this many parts; never fewer than one.
std::string GetApplicationVersion(int depth);
/// Looks only at as many parts as versionToCompare has. A part that is missing or no number counts as 0.
bool PrecedesVersion(std::string_view version, std::string_view versionToCompare);

} // namespace AppVersion

} // namespace pw
