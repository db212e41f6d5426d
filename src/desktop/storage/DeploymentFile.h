#pragma once

#include "platform/Deployment.h"

#include <filesystem>

namespace pw {

/// Replaces the settings that the file names. A relative "caFile" is taken from the file's own folder.
/// Throws, naming the file and the place, when anything in it is wrong.
void ApplyDeploymentFile(const std::filesystem::path& file, Deployment& deployment);

} // namespace pw
