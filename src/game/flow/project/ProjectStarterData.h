#pragma once

#include "backend/http/ServerData.h"
#include "base/json/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// One build configuration.
struct ProjectConfigSettings {
    std::vector<std::string> configName;
    std::string companyName;
    std::string bundleIDAndroid;
    std::string bundleIDIOS;
    std::string projectDefinitions;
    bool generateNewKeyStore = false;
};

/// The build tool's settings. The game itself never reads them.
struct ProjectStarterData : ServerData {
    /// None when the text is not a JSON object.
    std::shared_ptr<ServerData> CreateFromJSON(std::string_view jsonString) const override;

    std::vector<ProjectConfigSettings> projectConfigSettings;
    /// Only the tools know what these hold, so they are kept as they were read.
    JsonTable desktopToolSettings;
    JsonTable editorToolSettings;
};

} // namespace pw
