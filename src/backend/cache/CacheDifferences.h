#pragma once

#include <string>
#include <vector>

namespace pw {

class ServerCache;

/// The packaged changes that each version makes to cached documents. They are all that reaches a frozen player.
namespace CacheDifferences {

/// In the order in which they are listed.
std::vector<std::string> VersionsAfter(const std::string& version);
void Apply(const std::string& version, ServerCache& cache);

} // namespace CacheDifferences
} // namespace pw
